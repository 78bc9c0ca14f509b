#pragma once
#include "App/Window/DataKeyDrag.h"
#include "App/Window/SciventaWindow.h"
#include "Gui/Table/TableDataView.h"

#include <QFont>
#include <QList>
#include <QModelIndex>
#include <QSize>
#include <QTableView>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>

class CDataManager;
class CSetupInfo;
class CTableColumn;
class CTableDelegate;
class CTableDelegate_Header;
class CTableModel;
class CWorkspaceBase;
class Dialog_printTable;
class MultiAction;
class QBoxLayout;
class QCheckBox;
class QDrag;
class QDropEvent;
class QGroupBox;
class QHBoxLayout;
class QMenu;
class QPainter;
class QPrinter;
class QPushButton;
class QTimer;
class QToolBar;
class QVBoxLayout;

// The form of the table window.
class Ui_CTableWindow
{
public:
    void setupUi(QWidget* form);

    QVBoxLayout* verticalLayout = nullptr;
    QWidget* tableWidget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QTableView* tableView_header = nullptr;
    CTableDataView* tableView_data = nullptr;
    QGroupBox* hl_bottomBar = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QHBoxLayout* hl_toolBar = nullptr;
    QPushButton* btn_toggleToolBar = nullptr;
    QCheckBox* cb_trackData = nullptr;
};

// A table of recorded series, one column per series key: row numbers, the
// index column ("Time" or "Samples"), then the data columns. The current
// table window is filled by runs, downloads, video analysis and playback;
// every table follows new data and drops the columns of deleted series.
class CTableWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    enum BlockTag : qint16 {
        TagDataColumn = 14,
        TagRowNumberColumn = 15,
        TagIndexColumn = 16,
        TagBlockEnd = 1108,
    };
    // A block from a file adds at most this many data columns; further
    // records are read and dropped.
    static constexpr int MaxLoadedColumns = 1024;
    // The live repaint runs at most this often, however fast samples come.
    static constexpr int RefreshIntervalMs = 50;
    static constexpr int MaxPrintPointSize = 36;

    CTableWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CTableWindow() override;

    void SetupWindow() override;
    int SaveToStream(QDataStream& stream) override;
    int LoadFromStream(QDataStream& stream) override;

    bool AddColumn(int key, const QColor* color);
    void AddFolderColumns(int folderId);
    void ClearColumns(bool refresh);
    void ResetModelSize(int columns, int rows);
    void RefreshViews();
    int RowsPerPage() const;
    bool HasColumnForKey(int key) const;
    void ConfirmRemoveColumn(int viewColumn);

    QSize ComputeColumnWidths(const QFontMetrics& fm, int viewColumn) const;
    void ResizeToContents();
    void SetCellSize(int width, int height);
    void ApplyFontSizes(int width, int height);

    int LargestPointSize() const;
    static QFont CapFontSize(const QFont& font);
    void DrawPageHeader(QPainter* painter, const QRect& page, int pageNumber);
    void PrintRow(QPainter* painter, int x0, int y, int lineHeight, int row);

    // Keeps the model at least as large as the data and the column list:
    // RowCountNeeded rows and max(columns + 2, 50) columns.
    void EnsureModelSize();
    // The pending live repaint, now (the timer calls it).
    void RefreshNow();

    const QList<CTableColumn*>& Columns() const { return m_Columns; }

    CWorkspaceBase* m_pWorkspace = nullptr;
    Ui_CTableWindow* m_pUi = nullptr;
    bool m_bRunning = false;
    CDataManager* m_pDataManager = nullptr;
    CTableDelegate* m_pDataDelegate = nullptr;
    CTableDelegate_Header* m_pHeaderDelegate = nullptr;
    CTableModel* m_pDataModel = nullptr;
    CTableModel* m_pHeaderModel = nullptr;
    Dialog_printTable* m_pPrintDialog = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QList<MultiAction*> m_Actions;
    bool m_bFollowPlayback = false;

    // Seams that replace what cannot run headless. The header drag: gets the
    // drag and returns the object it was dropped on (null: nowhere or outside
    // the program). The column menu: gets the menu and returns the chosen
    // action (null: closed).
    std::function<QObject*(QDrag* drag)> m_RunHeaderDrag;
    std::function<QAction*(QMenu* menu)> m_RunColumnMenu;

    // What the last print laid out, for the preview's own check: one entry
    // per printed row.
    struct PrintedRow {
        int page;
        int row;
        int y;
    };
    QVector<PrintedRow> m_LastPrint;
    QFont m_LastPrintFont;

public Q_SLOTS:
    void StartRunning();
    void EndRunning();
    void UpdateNewData();
    void onClearTable();
    void onVerticalSliderPressed();
    void onTableHeaderPressed(QModelIndex index);
    void onTableHeaderClicked(QModelIndex index);
    void removeColumnByKey(int key);
    void onTableDataPressed(QModelIndex index);
    void onTableDataClicked(QModelIndex index);
    void onTableIndexColumnPressed(QModelIndex index);
    void onSwitchTableColumns(int a, int b);
    void onTableHeaderMouseEntered(QModelIndex index);
    void onTableHeaderContextMenuRequested(const QPoint& pos);
    void onTableDataContextMenuRequested(const QPoint& pos);
    void onTableContextMenuRequested(QModelIndex index);
    void onTableWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void LoggerDownloadNewData();
    void on_btn_print_clicked();
    void on_print(QPrinter* printer);
    void onFilePrintPreview();
    void onFilePrinterSetupDialog();
    void on_btn_font_clicked();
    void OnToolBarToggle();
    void StartVideoAnalysisRun(int folderId);
    void StopVideoAnalysisRun();
    void OnVideoPlaybackStart(int folderId);
    void OnVideoPlaybackSample(int sample);
    void OnVideoPlaybackStop();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool IsCurrentTable() const;
    // The window itself or one of its widgets.
    bool IsOwnWidget(const QObject* object) const;
    // The payload of a drag over the window; false when there is none to
    // read, the event then handled (a header of this table taken, anything
    // else refused).
    bool TakeDrag(QDropEvent* event, DataKeyDrag::Payload* payload);
    CSetupInfo* SetupRecord() const;
    CTableColumn* RecordOfViewColumn(int viewColumn) const;
    bool ChooseFont(const QFont& start, QFont* chosen);
    void SetToolBarEnabled(bool enabled);
    void StartFilling();
    void BuildToolBar();

    QList<CTableColumn*> m_Columns;
    QTimer* m_pRefreshTimer = nullptr;
    // Set by every new-data notification, on whichever thread announces it;
    // the refresh timer takes it. Shared with the hub's connection, which
    // may still be running on a logger thread while the window goes.
    std::shared_ptr<std::atomic<bool>> m_pNewData = std::make_shared<std::atomic<bool>>(false);
    // Rows with data at the last live repaint: only rows from its last one
    // on are painted again.
    int m_nShownRows = 0;
    QMetaObject::Connection m_NewDataConnection;
};
