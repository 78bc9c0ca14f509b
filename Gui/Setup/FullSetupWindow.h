#pragma once
#include "App/Window/SciventaWindow.h"

#include <QButtonGroup>
#include <QColor>

class CSetupWindow;
class CWorkspaceBase;
class QTableWidget;
namespace Ui {
class CFullSetupWindow;
}

// The set-up as a table, one row per logger port and one cell per column,
// with the detection, sampling, rate, samples and X-axis choices. It holds no
// set-up data of its own: the controller rebuilds its rows and receives every
// edit. GUI thread only.
class CFullSetupWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    enum Column {
        PortColumn, NameColumn, RangeColumn, IconColumn, MeasurementsColumn, ColorColumn, PlotColumn,
        ScaleColumn, ReadingColumn, TriggerColumn, CalibrateColumn, ColumnCount
    };
    static constexpr int RowHeight = 70;
    static constexpr int MeasurementHeight = 37;

    CFullSetupWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFullSetupWindow() override;

    void SetupWindow() override;
    // Sets the texts taken in the constructor again, in the language
    // installed since (the window is built before the translations).
    void Retranslate();
    int SaveToStream(QDataStream&) override { return 0; }
    int LoadFromStream(QDataStream&) override { return 0; }

    void ShowFull();
    void HideFull();
    void ClearRows();
    void RebuildSensorRows();
    void RebuildFromSetup();
    void UpdateDetectionCombo();
    int SensorIdAtRow(int row) const;
    QColor ColorAtRow(int row) const;
    int PenStyleAtRow(int row) const;
    void SetRowMeasurementsActive(int row, int kind, bool checkFirst);
    void UncheckMeasurement(int row, int measurement, bool on);

    void FillRateCombos();
    int SelectedRateCode() const;
    // The next fill takes the logger's own set-up again, as at program start.
    static void ForgetFirstFill();
    // Seconds a run of `count` samples at `rate` takes on the active logger
    // with the set-up's channels; negative without a logger.
    double RunSeconds(int rate, int count) const;
    // The set-up shown when what is restored does not fit: automatic
    // sampling at 10 samples per second (or the offered rate nearest to it)
    // and the fifth sample count.
    static constexpr int DefaultRateCode = 6;
    static constexpr int DefaultCountIndex = 4;
    // A logger's own set-up that would run longer than this is not taken
    // over at program start.
    static constexpr double LongestRestoredRun = 31.0 * 86400.0;

    void InsertRow(int row);
    void CreatePortCell(int row);
    void CreateNameCell(int row, bool fixed);
    void UpdateNameCell(int row, int kind, bool fixed);
    void CreateRangeCell(int row);
    void UpdateRangeCell(int row, int kind);
    void CreateIconCell(int row);
    void UpdateIconCell(int row, int kind);
    void CreateMeasurementsCell(int row);
    void UpdateMeasurementsCell(int row, int kind);
    void CreateColorCell(int row);
    void UpdateColorCell(int row, int kind, int measurement);
    void CreatePenStyleCell(int row);
    void UpdatePenStyleCell(int row, int kind, int measurement);
    void CreateScaleCell(int row);
    void UpdateScaleCell(int row, int kind, int measurement);
    void CreateZeroCell(int row);
    void UpdateZeroCell(int row, int kind, int measurement);
    void CreateTriggerCell(int row);
    void UpdateTriggerCell(int row, int kind);
    void CreateCalibrateCell(int row);
    void UpdateCalibrateCell(int row, int kind);

    // The cell of a row and column, or null.
    template <class T>
    T* Cell(int row, int column) const;
    QTableWidget* Table() const;

    Ui::CFullSetupWindow* m_pUi;
    QWidget* m_pMainWidget = nullptr;
    QButtonGroup m_TriggerGroup;
    QColor m_OddRowColor;
    QColor m_EvenRowColor;
    QColor m_ActiveCellColor;
    CSetupWindow* m_pSetupWindow = nullptr;
    bool m_bCalibrationDialogOpen = false;

public Q_SLOTS:
    void snapshotHasArrived();
    void updateXAxisCombo();
    void updateDurationLabel();
    void on_MinimalSetupButton_pressed();
    void highlightMeasurementInfo(int row, int measurement);
    void updateFullSetupWindow(int kind, int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QColor RowColor(int row) const;
    void SetItemColor(int row, int column, const QColor& color);
    void SetRowHeightForKind(int row, int kind);
    void CreateRowCells(int row, bool fixedName);
    void FitArrowCursor();
    void FitHeaderSections(const QStringList& titles);

    // Each column's width: the form's, or more where its translated title needs it.
    int m_SectionWidths[ColumnCount] = {};
};
