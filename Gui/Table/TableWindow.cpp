/*
 * Shows data series as table columns, with a header view above a data view that work from one list
 * of column records. View columns 0 and 1 are the row number and the time, and view column c from
 * 2 on is m_Columns[c - 2]. SetupWindow builds models, delegates and connections and must run
 * before the table can be filled. A starting run replaces the columns and starts a timer; arriving
 * samples just set a flag, which RefreshNow consumes to add rows and repaint. Methods that change
 * the list leave resizing and repainting to their callers or do it afterwards.
 */
#include "Gui/Table/TableWindow.h"

#include "Base/Constants.h"
#include "Base/CoreAccess.h"
#include "Base/Helpers.h"
#include "Base/SciventaSignals.h"
#include "App/Window/DataKeyDrag.h"
#include "App/Window/Modal.h"
#include "App/Window/MultiAction.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataFolder.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SeriesNames.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Table/PrintTableDialog.h"
#include "Gui/Table/TableColumn.h"
#include "Gui/Table/TableDelegate.h"
#include "Gui/Table/TableModel.h"
#include "Gui/Table/TableToolIcons.h"

#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
const QColor GridGrey(192, 192, 192);

bool IsAnalysis(int kind) { return kind >= MathFunctionKind; }
}  // namespace

// ---- The form ----

void Ui_CTableWindow::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("CTableWindow"));
    form->resize(463, 626);
    form->setWindowTitle(QStringLiteral("Form"));
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    tableWidget = new QWidget(form);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    verticalLayout_2 = new QVBoxLayout(tableWidget);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    // The titles are a view of their own rather than a row of the data, so they stay in place
    // while the data scrolls vertically.
    tableView_header = new QTableView(tableWidget);
    tableView_header->setObjectName(QStringLiteral("tableView_header"));
    tableView_header->setMouseTracking(true);
    tableView_header->setFrameShape(QFrame::NoFrame);
    tableView_header->setFrameShadow(QFrame::Plain);
    tableView_header->setShowGrid(false);
    tableView_header->setGridStyle(Qt::NoPen);
    verticalLayout_2->addWidget(tableView_header);
    tableView_data = new CTableDataView(tableWidget);
    tableView_data->setObjectName(QStringLiteral("tableView_data"));
    tableView_data->setFrameShape(QFrame::NoFrame);
    tableView_data->setFrameShadow(QFrame::Plain);
    tableView_data->setShowGrid(false);
    tableView_data->setGridStyle(Qt::NoPen);
    verticalLayout_2->addWidget(tableView_data);
    hl_bottomBar = new QGroupBox(tableWidget);
    hl_bottomBar->setObjectName(QStringLiteral("hl_bottomBar"));
    horizontalLayout = new QHBoxLayout(hl_bottomBar);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(1, 1, 0, 1);
    hl_toolBar = new QHBoxLayout();
    btn_toggleToolBar = new QPushButton(hl_bottomBar);
    btn_toggleToolBar->setObjectName(QStringLiteral("btn_toggleToolBar"));
    btn_toggleToolBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    btn_toggleToolBar->setMinimumSize(36, 36);
    btn_toggleToolBar->setMaximumSize(36, 36);
    hl_toolBar->addWidget(btn_toggleToolBar);
    horizontalLayout->addLayout(hl_toolBar);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    cb_trackData = new QCheckBox(hl_bottomBar);
    cb_trackData->setObjectName(QStringLiteral("cb_trackData"));
    cb_trackData->setMaximumSize(16000, 16000);
    cb_trackData->setText(QStringLiteral("CheckBox"));
    horizontalLayout->addWidget(cb_trackData);
    verticalLayout_2->addWidget(hl_bottomBar);
    verticalLayout->addWidget(tableWidget);
}

// ---- Construction and set-up ----

CTableWindow::CTableWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CSciventaWindow(workspace, flags), m_pWorkspace(workspace), m_pUi(new Ui_CTableWindow)
{
    auto* form = new QWidget(this);
    m_pUi->setupUi(form);
    setWidget(form);
    // Closing the window deletes it, so a pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowTitle(tr("Table Window"));
    setAcceptDrops(true);
    m_pPrintDialog = new Dialog_printTable(this);
    connect(m_pPrintDialog, SIGNAL(btnPrintPreviewClicked()), this, SLOT(onFilePrintPreview()));
    connect(m_pPrintDialog, SIGNAL(btnPrintClicked()), this, SLOT(onFilePrinterSetupDialog()));
    if (CSciventaSignals* hub = Signals()) {
        connect(hub, SIGNAL(VideoPlaybackStart(int)), this, SLOT(OnVideoPlaybackStart(int)));
        connect(hub, SIGNAL(VideoPlaybackSample(int)), this, SLOT(OnVideoPlaybackSample(int)));
        connect(hub, SIGNAL(VideoPlaybackStop()), this, SLOT(OnVideoPlaybackStop()));
    }
    // The timer is only prepared here; StartFilling starts it and EndRunning stops it, so an idle
    // table does no periodic work.
    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setInterval(RefreshIntervalMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &CTableWindow::RefreshNow);
}

CTableWindow::~CTableWindow()
{
    // This connection goes to a lambda with no receiver object, so Qt would not break it when the
    // window is destroyed.
    disconnect(m_NewDataConnection);
    while (!m_Columns.isEmpty())
        delete m_Columns.takeLast();
    // The data delegate points at these same two records, so they are deleted through the header
    // delegate alone.
    if (m_pHeaderDelegate) {
        delete m_pHeaderDelegate->m_pRowNumberColumn;
        delete m_pHeaderDelegate->m_pIndexColumn;
    }
    delete m_pUi;
}

void CTableWindow::SetupWindow()
{
    CSciventaWindow::SetupWindow();
    m_pDataManager = DataStore();
    m_pDataModel = new CTableModel(this);
    // Both models must be given the same number of columns, since the two views are scrolled
    // horizontally by the same value; the header model has a single row.
    m_pHeaderModel = new CTableModel(this);
    m_pHeaderModel->SetRowCount(1);

    QPalette barPalette = palette();
    barPalette.setColor(QPalette::All, QPalette::Window, GridGrey);
    m_pUi->hl_bottomBar->setPalette(barPalette);
    m_pUi->hl_bottomBar->setAutoFillBackground(true);
    QPalette viewPalette = palette();
    viewPalette.setColor(QPalette::All, QPalette::Base, GridGrey);
    for (QTableView* v : {m_pUi->tableView_header, static_cast<QTableView*>(m_pUi->tableView_data)}) {
        v->setPalette(viewPalette);
        v->setAutoFillBackground(true);
    }

    // The header delegate comes first because it creates the row number and time records that the
    // data delegate later takes over through ShareColumns.
    m_pHeaderDelegate = new CTableDelegate_Header(this);
    m_pHeaderDelegate->m_GridColor = GridGrey;
    m_pHeaderDelegate->m_pColumns = &m_Columns;
    m_pHeaderDelegate->NewColumnRecord();
    m_pHeaderDelegate->NewTimeColumn();
    m_pHeaderDelegate->m_pDataManager = m_pDataManager;
    m_pHeaderDelegate->m_pCatalogue = Catalogue();

    QTableView* header = m_pUi->tableView_header;
    header->verticalHeader()->hide();
    header->horizontalHeader()->hide();
    header->setModel(m_pHeaderModel);
    header->horizontalScrollBar()->hide();
    header->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    header->verticalScrollBar()->setEnabled(false);
    header->verticalScrollBar()->hide();
    header->setItemDelegate(m_pHeaderDelegate);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, SIGNAL(pressed(QModelIndex)), this, SLOT(onTableHeaderPressed(QModelIndex)));
    connect(header, SIGNAL(clicked(QModelIndex)), this, SLOT(onTableHeaderClicked(QModelIndex)));
    connect(header, SIGNAL(customContextMenuRequested(QPoint)), this,
            SLOT(onTableHeaderContextMenuRequested(QPoint)));
    connect(header, SIGNAL(entered(QModelIndex)), this, SLOT(onTableHeaderMouseEntered(QModelIndex)));

    m_pDataDelegate = new CTableDelegate(this);
    m_pDataDelegate->m_GridColor = GridGrey;
    CTableDataView* data = m_pUi->tableView_data;
    data->verticalHeader()->hide();
    data->horizontalHeader()->hide();
    m_pDataDelegate->m_pDataManager = m_pDataManager;
    data->setItemDelegate(m_pDataDelegate);
    data->m_pFrameDelegate = m_pDataDelegate;
    // The view holds a window of the model's rows, so rows cost it nothing.
    data->SetRowSource(m_pDataModel);
    data->setEditTriggers(QAbstractItemView::DoubleClicked);
    data->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(data, SIGNAL(pressed(QModelIndex)), this, SLOT(onTableDataPressed(QModelIndex)));
    connect(data, SIGNAL(clicked(QModelIndex)), this, SLOT(onTableDataClicked(QModelIndex)));
    connect(data, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(onTableDataContextMenuRequested(QPoint)));
    // A stored edit is a change of the project.
    connect(m_pDataDelegate, &CTableDelegate::cellValChanged, this, [this] { SetModified(); });

    m_pDataDelegate->ShareColumns(*m_pHeaderDelegate);
    m_pHeaderDelegate->m_pIndexColumn->m_Icon = QPixmap(QStringLiteral(":/images/Setup/watch-Icon.png"));

    ApplyFontSizes(100, 40);

    // The two scroll bars drive each other. This does not loop, because a scroll bar set to the
    // value it already has emits no valueChanged.
    connect(data->horizontalScrollBar(), SIGNAL(valueChanged(int)), header->horizontalScrollBar(),
            SLOT(setValue(int)));
    connect(header->horizontalScrollBar(), SIGNAL(valueChanged(int)), data->horizontalScrollBar(),
            SLOT(setValue(int)));

    if (CSciventaSignals* hub = Signals()) {
        connect(hub, SIGNAL(LoggerStartedRun()), this, SLOT(StartRunning()));
        connect(hub, SIGNAL(LoggerExperimentEnd()), this, SLOT(EndRunning()));
        // One notification per stored sample, up to 100,000 a second: each
        // only sets a flag, on the announcing thread, with no event queued
        // for the window; the refresh timer does the rest.
        m_NewDataConnection = connect(hub, &CSciventaSignals::LoggerNewDataArrived,
                                      [flag = m_pNewData] { flag->store(true, std::memory_order_relaxed); });
        connect(hub, SIGNAL(LoggerDownloadFinshed()), this, SLOT(LoggerDownloadNewData()));
        connect(hub, SIGNAL(dataKeyIsDeleted(int)), this, SLOT(removeColumnByKey(int)));
    }
    connect(data->verticalScrollBar(), SIGNAL(sliderPressed()), this, SLOT(onVerticalSliderPressed()));
    if (CSciventaSignals* hub = Signals()) {
        connect(hub, SIGNAL(VideoAnalysisStart(int)), this, SLOT(StartVideoAnalysisRun(int)));
        connect(hub, SIGNAL(VideoAnalysisStop()), this, SLOT(StopVideoAnalysisRun()));
    }

    resize(461, 500);
    m_pUi->cb_trackData->setChecked(true);
    m_pUi->cb_trackData->setText(tr("Track Data"));
    // The box takes no room on screen, but its checked state still decides whether the view
    // follows new rows. Pressing the vertical slider clears it and a starting run sets it again.
    m_pUi->cb_trackData->setFixedSize(0, 0);
    // By signature, as the base's own tracking: the base still emits while
    // it is being destroyed, when this part of the object is gone already.
    connect(this, SIGNAL(windowStateChanged(Qt::WindowStates,Qt::WindowStates)), this,
            SLOT(onTableWindowStateChanged(Qt::WindowStates,Qt::WindowStates)), Qt::UniqueConnection);

    ResizeToContents();
    BuildToolBar();
}

void CTableWindow::BuildToolBar()
{
    m_pToolBar = new QToolBar(this);
    QPalette bar;
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark,
                                     QPalette::Mid, QPalette::Shadow, QPalette::Window})
        bar.setColor(QPalette::All, role, GridGrey);
    m_pToolBar->setPalette(bar);
    m_pToolBar->setAutoFillBackground(true);
    m_pToolBar->setMovable(false);
    m_pToolBar->resize(200, 26);
    m_pToolBar->setStyleSheet(QStringLiteral("QToolBar { border:none;}"));
    m_pToolBar->setIconSize(QSize(24, 24));
    struct Entry {
        QString text;
        int id;
        TableToolIcon icon;
        const char* slot;
    };
    const Entry entries[] = {
        {tr("Font Settings"), 43, TableToolIcon::Font, SLOT(on_btn_font_clicked())},
        {tr("Print"), 42, TableToolIcon::Print, SLOT(on_btn_print_clicked())},
    };
    for (const Entry& e : entries) {
        auto* action = new MultiAction(QIcon(TableToolPixmap(e.icon, TableIconState::Normal)), e.text, this);
        action->SetId(e.id);
        action->SetNormalIcon(QIcon(TableToolPixmap(e.icon, TableIconState::Normal)));
        action->SetPressedIcon(QIcon(TableToolPixmap(e.icon, TableIconState::Pressed)));
        action->SetRolloverIcon(QIcon(TableToolPixmap(e.icon, TableIconState::Rollover)));
        action->SetDisabledIcon(QIcon(TableToolPixmap(e.icon, TableIconState::Disabled)));
        connect(action, SIGNAL(triggered()), this, e.slot);
        m_Actions.append(action);
    }
    for (MultiAction* action : m_Actions) {
        m_pToolBar->addAction(action);
        // The tool bar makes a button for an action when the action is added, so it can be fetched
        // only after addAction. The action then watches that button's events as its event filter.
        QWidget* button = m_pToolBar->widgetForAction(action);
        action->SetFilterWidget(button);
        if (button)
            button->installEventFilter(action);
    }
    QPushButton* toggle = m_pUi->btn_toggleToolBar;
    toggle->setText(QString());
    toggle->setIcon(QIcon(TableTogglePixmap(true)));
    toggle->setFlat(true);
    toggle->setCheckable(true);
    toggle->setAutoFillBackground(true);
    toggle->setPalette(bar);
    m_pUi->hl_toolBar->addWidget(m_pToolBar);
    connect(toggle, SIGNAL(clicked()), this, SLOT(OnToolBarToggle()));
}

void CTableWindow::OnToolBarToggle()
{
    const bool shown = m_pToolBar->isVisible();
    m_pToolBar->setVisible(!shown);
    // The icon is chosen for the state just entered, hence the negated value.
    m_pUi->btn_toggleToolBar->setIcon(QIcon(TableTogglePixmap(!shown)));
}

void CTableWindow::SetToolBarEnabled(bool enabled)
{
    if (m_pToolBar)
        m_pToolBar->setEnabled(enabled);
}

// ---- Current window, close, mouse ----

bool CTableWindow::IsCurrentTable() const
{
    // Guards the slots for starting runs, downloads and video analysis, so that with several
    // tables open just the workspace's current one is refilled.
    return m_pWorkspace && m_pWorkspace->CurrentTableWindow() == this;
}

void CTableWindow::onTableWindowStateChanged(Qt::WindowStates, Qt::WindowStates newState)
{
    // Activated in its normal state the table becomes the one runs fill; one
    // activated maximized or minimized does not, as for the video window.
    if (newState == Qt::WindowActive && m_pWindowsManager)
        m_pWindowsManager->MakeCurrentWindow(this);
}

void CTableWindow::closeEvent(QCloseEvent* event) { CloseTrackedWindow(event, m_bRunning); }

void CTableWindow::mousePressEvent(QMouseEvent* event) { CSciventaWindow::mousePressEvent(event); }
void CTableWindow::mouseReleaseEvent(QMouseEvent* event) { CSciventaWindow::mouseReleaseEvent(event); }
void CTableWindow::mouseMoveEvent(QMouseEvent* event) { CSciventaWindow::mouseMoveEvent(event); }

CSetupInfo* CTableWindow::SetupRecord() const
{
    // The set-up kept with the data takes precedence over the application's. The result can be
    // null, and callers then go on without a sample count or measurement colours.
    if (m_pDataManager && m_pDataManager->m_pSetupInfo)
        return m_pDataManager->m_pSetupInfo;
    return CoreAccess::SetupInfo();
}

// ---- Columns ----

bool CTableWindow::AddColumn(int key, const QColor* color)
{
    // Copies the name, run name, unit and colour into a new record owned by m_Columns; cell values
    // are not copied. An unknown key adds nothing and returns false. Duplicates are not checked,
    // and neither the models nor the views are updated, so callers do that once after adding their
    // columns.
    const CDataBranch* b = m_pDataManager ? m_pDataManager->GetBranch(key) : nullptr;
    if (!b)
        return false;
    const CDataFolder* folder = m_pDataManager->FindFolderOfBranch(key);
    auto* c = new CTableColumn;
    c->m_DataKey = key;
    c->m_Name = b->m_Name;
    c->m_RunName = folder ? folder->m_Name : QString();
    c->m_Unit = b->m_Unit;
    c->m_Icon = GetKindIcon(b->m_SeriesKind == GenericSensorKind ? 0 : b->m_SeriesKind);
    c->m_Color = color ? *color : b->m_Color;
    c->SetFont(m_pDataDelegate ? m_pDataDelegate->m_DefaultFont : DefaultTableFont());
    // Rows share one height, so a new column takes the height already in use.
    if (m_pDataDelegate)
        c->m_Height = m_pDataDelegate->m_pRowNumberColumn->m_Height;
    m_Columns.append(c);
    return true;
}

void CTableWindow::AddFolderColumns(int folderId)
{
    if (!m_pDataManager || !m_pDataManager->GetFolder(folderId))
        return;
    QList<int> keys;
    m_pDataManager->GetFolderBranches(folderId, &keys);
    for (int key : keys)
        AddColumn(key, nullptr);
}

void CTableWindow::ClearColumns(bool refresh)
{
    // The delegates read this same list, so a removed column is gone for both views at their next
    // paint. Callers that repaint later themselves pass false.
    while (!m_Columns.isEmpty())
        delete m_Columns.takeLast();
    if (refresh)
        RefreshViews();
}

void CTableWindow::ResetModelSize(int columns, int rows)
{
    if (!m_pDataModel)
        return;
    // Resets the data model, which drops the scroll position, so it serves for a fresh fill. A
    // sample count of 99 or less, including the -1 passed when there is no set-up, gives 100 rows;
    // columns are at least 50.
    const int cols = std::max(columns, int(CTableModel::DefaultColumns));
    m_pDataModel->SetSize(cols, rows <= 99 ? CTableModel::DefaultRows : rows);
    m_pHeaderModel->SetColumnCount(cols);
}

void CTableWindow::EnsureModelSize()
{
    if (!m_pDataModel)
        return;
    // Call this after the columns are in the list, since both counts derive from it. It only grows
    // the models, so an open editor and the scroll position survive.
    const int cols = std::max<int>(m_Columns.size() + 2, CTableModel::DefaultColumns);
    m_pDataModel->GrowTo(cols, m_pDataDelegate->RowCountNeeded());
    m_pHeaderModel->GrowTo(cols, 1);
}

void CTableWindow::RefreshViews()
{
    if (!m_pUi)
        return;
    m_pUi->tableView_header->viewport()->update();
    m_pUi->tableView_data->viewport()->update();
}

int CTableWindow::RowsPerPage() const
{
    const QTableView* v = m_pUi->tableView_data;
    // Row 0 has no height while the view holds no rows; the stored height or 40 then stands in,
    // which also rules out a division by zero. A view 400 high with rows of 40 gives 10.
    int h = v->rowHeight(0);
    if (h <= 0 && m_pHeaderDelegate)
        h = m_pHeaderDelegate->m_pRowNumberColumn->m_Height;
    if (h <= 0)
        h = 40;
    return v->height() / h;
}

bool CTableWindow::HasColumnForKey(int key) const
{
    const QList<CTableColumn*> copy = m_Columns;
    for (const CTableColumn* c : copy)
        if (c->m_DataKey == key)
            return true;
    return false;
}

void CTableWindow::removeColumnByKey(int key)
{
    // A project can show one series in several columns: all of them go.
    bool removed = false;
    // Walking from the end keeps the indexes still to be visited valid when a column is taken out.
    for (int i = m_Columns.size() - 1; i >= 0; --i) {
        if (m_Columns.at(i)->m_DataKey == key) {
            delete m_Columns.takeAt(i);
            removed = true;
        }
    }
    if (!removed)
        return;
    RefreshViews();
    SetModified();
}

void CTableWindow::onSwitchTableColumns(int a, int b)
{
    // The arguments are view columns: 2 and 4 swap records 0 and 2. The row number and time
    // columns cannot be moved, and out-of-range or equal arguments do nothing.
    const int i = a - 2, j = b - 2;
    if (a == b || i < 0 || j < 0 || i >= m_Columns.size() || j >= m_Columns.size())
        return;
    m_Columns.swapItemsAt(i, j);
    RefreshViews();
}

void CTableWindow::onClearTable() { ClearColumns(true); }

void CTableWindow::onVerticalSliderPressed() { m_pUi->cb_trackData->setChecked(false); }

void CTableWindow::onTableHeaderClicked(QModelIndex) {}
void CTableWindow::onTableDataPressed(QModelIndex) {}
void CTableWindow::onTableDataClicked(QModelIndex) {}
void CTableWindow::onTableIndexColumnPressed(QModelIndex) {}

// ---- Runs, downloads, analysis, playback ----

void CTableWindow::StartFilling()
{
    // The flag is cleared and the shown row count set to 0 before the timer starts, so a notice
    // left from earlier data causes no refresh and the first refresh begins at row 0.
    SetToolBarEnabled(false);
    m_pUi->cb_trackData->setChecked(true);
    m_bRunning = true;
    m_pNewData->store(false);
    m_nShownRows = 0;
    m_pRefreshTimer->start();
}

void CTableWindow::StartRunning()
{
    if (!IsCurrentTable() || !m_pDataManager)
        return;
    StartFilling();
    CSetupInfo* setup = SetupRecord();
    // The newest folder is taken as the run being started. Without one, the table stays in its
    // running state but its columns are left as they are.
    const CDataFolder* folder = m_pDataManager->GetLastFolder();
    if (!folder) {
        ResizeToContents();
        return;
    }
    const int n = folder->GetKeyCount();
    // The announced sample count sizes the grid in advance, so a run that keeps to it needs no
    // further rows while it fills. The 2 stands for the row number and time columns.
    ResetModelSize(n + 2, setup ? setup->m_nSampleCount : -1);
    ClearColumns(true);
    if (n < 1) {
        ResizeToContents();
        return;
    }
    for (int i = 0; i < n; ++i) {
        const int key = folder->m_Keys.at(i);
        const CDataBranch* b = m_pDataManager->GetBranch(key);
        if (!b)
            continue;
        QColor color = b->m_Color;
        const int kind = b->m_SeriesKind;
        // Sensor series take the colour chosen in the set-up where a matching measurement is
        // found. The two math kinds and the timer kind keep the colour of their own series.
        if (kind != MathFunctionKind && kind != MathFunctionKind + 1 && kind != TimerKind && setup) {
            if (const CSelectedMeasurement* m = setup->FindMeasurement(b->m_PortIndex, kind, b->m_MeasurementIndex))
                color = m->m_Color;
        }
        AddColumn(key, &color);
        // Set again for each added column, so the last one decides whether the heading reads
        // "Samples" or "Time".
        m_pHeaderDelegate->m_pIndexColumn->m_Name = b->m_RateIndex == -1 ? tr("Samples") : tr("Time");
        m_pHeaderDelegate->m_pIndexColumn->m_RunName.clear();
    }
    // Runs after the loop because the rows needed are worked out from the columns now in the list.
    EnsureModelSize();
    ResizeToContents();
}

void CTableWindow::UpdateNewData()
{
    // Only noted: the refresh timer repaints while the window is running.
    m_pNewData->store(true, std::memory_order_relaxed);
}

void CTableWindow::RefreshNow()
{
    // The flag is read and cleared in one atomic step, so a sample that arrives during the refresh
    // sets it again and is picked up at the next tick. Reading and clearing separately could lose
    // it.
    if (!m_pNewData->exchange(false) || !m_bRunning || !m_pDataModel)
        return;
    // Data past the announced length still gets its rows.
    const int needed = m_pDataDelegate->RowCountNeeded();
    if (needed > m_pDataModel->rowCount())
        m_pDataModel->GrowTo(m_pDataModel->columnCount(), needed);
    // The last row shown before may have been partly filled; the rows above
    // it have not changed.
    const int from = std::max(0, std::min(m_nShownRows, needed) - 1);
    // With 50 rows shown before and 80 needed now, from is 49, so rows 49 to 79 are passed on for
    // painting.
    m_nShownRows = needed;
    // When tracking is on and a page holds 10 rows, 80 rows give 70 as the row to scroll to, which
    // brings the newest rows into view; -1 is passed when tracking is off.
    m_pUi->tableView_data->ShowNewRows(from, needed,
                                       m_pUi->cb_trackData->isChecked() ? std::max(0, needed - RowsPerPage()) : -1);
}

void CTableWindow::EndRunning()
{
    SetToolBarEnabled(true);
    // The last samples of the run are shown at once, and rows are there for
    // every one of them, whatever the set-up's count said.
    if (m_bRunning) {
        // RefreshNow returns at once unless both the flag and m_bRunning are set. The flag is
        // therefore forced here, and m_bRunning is cleared only after the call.
        m_pNewData->store(true);
        RefreshNow();
    }
    m_pRefreshTimer->stop();
    m_bRunning = false;
    EnsureModelSize();
    m_pUi->tableView_data->viewport()->update();
}

void CTableWindow::LoggerDownloadNewData()
{
    if (!IsCurrentTable() || !m_pDataManager)
        return;
    const CDataFolder* folder = m_pDataManager->GetLastFolder();
    if (!folder)
        return;
    const CSetupInfo* setup = SetupRecord();
    // The downloaded data is already in the store, so the columns are built in one go, without the
    // running state or the timer.
    ResetModelSize(folder->GetKeyCount() + 2, setup ? setup->m_nSampleCount : -1);
    ClearColumns(true);
    AddFolderColumns(folder->m_Id);
    EnsureModelSize();
}

void CTableWindow::StartVideoAnalysisRun(int folderId)
{
    if (!IsCurrentTable() || !m_pDataManager)
        return;
    StartFilling();
    if (const CDataFolder* folder = m_pDataManager->GetFolder(folderId)) {
        const int n = folder->GetKeyCount();
        const CSetupInfo* setup = SetupRecord();
        ResetModelSize(n + 2, setup ? setup->m_nSampleCount : -1);
        ClearColumns(true);
        for (int i = 0; i < n; ++i) {
            const int key = folder->m_Keys.at(i);
            const CDataBranch* b = m_pDataManager->GetBranch(key);
            // The grid is sized for the whole folder, but just its video track series become
            // columns; other series in the folder are passed over.
            if (b && b->m_SeriesKind == VideoTrackKind) {
                const QColor color = b->m_Color;
                AddColumn(key, &color);
            }
        }
        EnsureModelSize();
    }
    ResizeToContents();
}

void CTableWindow::StopVideoAnalysisRun() { EndRunning(); }

void CTableWindow::OnVideoPlaybackStart(int folderId)
{
    // Playback is followed if at least one column shown at this point belongs to the played
    // folder, so a table that is not the current one can follow it too. The check has to come
    // before the columns are replaced below.
    m_bFollowPlayback = false;
    for (int i = m_Columns.size() - 1; i >= 0; --i) {
        const CDataBranch* b = m_pDataManager ? m_pDataManager->GetBranch(m_Columns.at(i)->m_DataKey) : nullptr;
        if (b && b->m_ParentKey == folderId) {
            m_bFollowPlayback = true;
            break;
        }
    }
    // The current table then shows the played run's columns (a window not
    // yet set up has no views to fill).
    if (!m_pDataDelegate || !IsCurrentTable())
        return;
    // No repaint is asked for here, as RefreshViews follows once the new columns are in.
    ClearColumns(false);
    AddFolderColumns(folderId);
    EnsureModelSize();
    RefreshViews();
}

void CTableWindow::OnVideoPlaybackSample(int sample)
{
    if (!m_bFollowPlayback || !m_pDataDelegate)
        return;
    m_pDataDelegate->m_PlaybackRow = sample;
    m_pUi->tableView_data->viewport()->update();
    if (m_pUi->cb_trackData->isChecked())
        m_pUi->tableView_data->ScrollToRow(std::max(sample - RowsPerPage() + 1, RowsPerPage()));
}

void CTableWindow::OnVideoPlaybackStop()
{
    if (m_pDataDelegate) {
        // With -1 no row is marked as the playback position.
        m_pDataDelegate->m_PlaybackRow = -1;
        m_pUi->tableView_data->viewport()->update();
    }
    m_bFollowPlayback = false;
}


// ---- Drag and drop ----

bool CTableWindow::IsOwnWidget(const QObject* object) const
{
    // A null object gives false, so a drag that ended on no widget of this application counts as
    // having left the table.
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && (widget == this || isAncestorOf(widget));
}

bool CTableWindow::TakeDrag(QDropEvent* event, DataKeyDrag::Payload* payload)
{
    // A header dragged back onto its own table: taken, nothing changes.
    if (IsOwnWidget(event->source())) {
        event->acceptProposedAction();
        return false;
    }
    // A running table refuses drops, as its columns belong to the run being filled. When this
    // method returns false the event has already been answered, so callers simply return.
    if (m_bRunning || !DataKeyDrag::Read(event->mimeData(), event->source(), payload)) {
        event->ignore();
        return false;
    }
    return true;
}

void CTableWindow::dragEnterEvent(QDragEnterEvent* event)
{
    DataKeyDrag::Payload payload;
    if (!TakeDrag(event, &payload))
        return;
    // Only the first column's kind is compared with the dragged ones. An empty table, or one whose
    // first series is no longer in the store, takes every kind.
    const CDataBranch* first =
        (!m_Columns.isEmpty() && m_pDataManager) ? m_pDataManager->GetBranch(m_Columns.first()->m_DataKey) : nullptr;
    if (first) {
        const int k0 = first->m_SeriesKind;
        for (int key : payload.m_Keys) {
            const CDataBranch* b = m_pDataManager->GetBranch(key);
            // Two different sensor kinds may stand side by side, but an analysis series is
            // accepted only beside a first column of its own kind. One mismatching key refuses the
            // whole drag.
            if (b && b->m_SeriesKind != k0 && (IsAnalysis(k0) || IsAnalysis(b->m_SeriesKind))) {
                event->ignore();
                return;
            }
        }
    }
    event->acceptProposedAction();
}

void CTableWindow::dragMoveEvent(QDragMoveEvent* event) { event->accept(); }

void CTableWindow::dropEvent(QDropEvent* event)
{
    DataKeyDrag::Payload payload;
    if (!TakeDrag(event, &payload))
        return;
    bool reached = false;
    for (int key : payload.m_Keys) {
        // Series already shown are skipped. If that leaves nothing new, the rows stay as they are
        // and the project is not marked as modified.
        if (HasColumnForKey(key))
            continue;
        event->acceptProposedAction();
        AddColumn(key, nullptr);
        reached = true;
    }
    if (!reached)
        return;
    const int needed = m_pDataDelegate->RowCountNeeded();
    // Unlike GrowTo this can also lower the row count, so the grid fits the columns now present.
    // EnsureModelSize then adds columns if they exceed the grid.
    m_pDataModel->SetRowCount(needed == 0 ? CTableModel::DefaultRows : needed);
    EnsureModelSize();
    RefreshViews();
    SetModified();
}

void CTableWindow::onTableHeaderPressed(QModelIndex index)
{
    const int c = index.column();
    // With three data columns, view columns 2 to 4 can be dragged: c = 4 passes because 3 is not
    // above 3, and it maps to record 2. A right press is left to the context menu.
    if (QApplication::mouseButtons() == Qt::RightButton || c <= 1 || c - 1 > m_Columns.size())
        return;
    const CTableColumn* column = m_Columns.at(c - 2);
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setText(column->m_Name + QLatin1Char(',') + column->m_RunName);
    drag->setMimeData(mime);
    if (!column->m_Icon.isNull())
        drag->setPixmap(column->m_Icon);
    QObject* target = nullptr;
    // When m_RunHeaderDrag is set it runs in place of the real drag and returns the target, so the
    // steps after the drag can be exercised without a mouse.
    if (m_RunHeaderDrag) {
        target = m_RunHeaderDrag(drag);
    } else {
        drag->exec(Qt::MoveAction);
        target = drag->target();
    }
    // Dropping the header anywhere outside this table, on another window or on nothing, leads to
    // the question whether to remove the column.
    if (!IsOwnWidget(target))
        ConfirmRemoveColumn(c);
    delete drag;
}

void CTableWindow::ConfirmRemoveColumn(int viewColumn)
{
    if (viewColumn <= 1)
        return;
    if (Modal::Ask(nullptr, QString(), tr("Remove column?"), QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // Checked again after the question, because the list may have become shorter while it was
    // open, for example when a series was deleted.
    if (viewColumn - 2 >= m_Columns.size())
        return;
    delete m_Columns.takeAt(viewColumn - 2);
    RefreshViews();
    SetModified();
}

// ---- Column menu and tool tips ----

void CTableWindow::onTableHeaderContextMenuRequested(const QPoint& pos)
{
    // Without data columns there is no menu, even over the row number and time columns.
    if (m_Columns.isEmpty())
        return;
    onTableContextMenuRequested(m_pUi->tableView_header->indexAt(pos));
}

void CTableWindow::onTableDataContextMenuRequested(const QPoint& pos)
{
    if (m_Columns.isEmpty())
        return;
    onTableContextMenuRequested(m_pUi->tableView_data->indexAt(pos));
}

CTableColumn* CTableWindow::RecordOfViewColumn(int c) const
{
    // Returns null for an index outside the table and before set-up. The records stay owned by the
    // window, so callers must not delete them.
    if (!m_pHeaderDelegate)
        return nullptr;
    if (c == 0)
        return m_pHeaderDelegate->m_pRowNumberColumn;
    if (c == 1)
        return m_pHeaderDelegate->m_pIndexColumn;
    if (c >= 2 && c - 2 < m_Columns.size())
        return m_Columns.at(c - 2);
    return nullptr;
}

bool CTableWindow::ChooseFont(const QFont& start, QFont* chosen)
{
    QFontDialog dialog(start, this);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QString());
    // On cancel the caller's font is left untouched, so the return value must be tested before
    // using it.
    if (Modal::Exec(&dialog) != QDialog::Accepted)
        return false;
    *chosen = dialog.currentFont();
    return true;
}

void CTableWindow::onTableContextMenuRequested(QModelIndex index)
{
    // A click beside the cells gives column -1. The menu then offers just the font entry, and a
    // font picked there is dropped, as no record belongs to that column.
    const int c = index.isValid() ? index.column() : -1;
    if (c - 1 > m_Columns.size())
        return;
    QMenu menu;
    QAction* fontEntry = menu.addAction(tr("Change Column Font"));
    QAction* removeEntry = c > 1 ? menu.addAction(tr("Remove Column")) : nullptr;
    CTableColumn* record = RecordOfViewColumn(c);
    const QFont start = record ? record->Font() : QFont();
    QAction* chosen = m_RunColumnMenu ? m_RunColumnMenu(&menu) : menu.exec(QCursor::pos());
    if (!chosen)
        return;
    // removeEntry is null for the row number and time columns; chosen is not null at this point,
    // so the two cannot match by accident.
    if (chosen == removeEntry) {
        ConfirmRemoveColumn(c);
        return;
    }
    if (chosen != fontEntry)
        return;
    QFont font;
    if (!ChooseFont(start, &font) || !record)
        return;
    record->SetFont(font);
    const QSize size = ComputeColumnWidths(QFontMetrics(font), c);
    // The 30 pixels are room around the measured text.
    record->m_Width = size.width() + 30;
    const int h = size.height();
    // A larger font raises the height of the whole table, while a smaller one leaves it alone,
    // since other columns may still need it. The records, both views' default section sizes and
    // the header's fixed height have to change together, or the rows would no longer match what is
    // painted.
    if (record->m_Height < h) {
        SetCellSize(-1, h);
        m_pUi->tableView_header->verticalHeader()->setDefaultSectionSize(h);
        m_pUi->tableView_data->verticalHeader()->setDefaultSectionSize(h);
        m_pUi->tableView_header->setFixedHeight(h + CTableDelegate_Header::IconBand);
        // Rows are uniform: the default section size is their height.
        m_pUi->tableView_header->resizeRowsToContents();
    }
    m_pUi->tableView_data->resizeColumnToContents(c);
    m_pUi->tableView_header->resizeColumnToContents(c);
    RefreshViews();
    SetModified();
}

void CTableWindow::onTableHeaderMouseEntered(QModelIndex index)
{
    const int c = index.column();
    if (c == 1) {
        QToolTip::showText(QCursor::pos(), tr("Time"));
    } else if (c >= 2 && c - 2 < m_Columns.size()) {
        const CTableColumn* col = m_Columns.at(c - 2);
        const QString text = col->m_RunName + QLatin1Char('\n') + m_pHeaderDelegate->ColumnTitle(col);
        // With the cell's rectangle given, Qt hides the tip once the mouse leaves that cell.
        QToolTip::showText(QCursor::pos(), text, this, m_pUi->tableView_header->visualRect(index));
    } else {
        // An empty text hides a tip that is still showing.
        QToolTip::showText(QCursor::pos(), QString());
    }
}

// ---- Fonts and sizes ----

QSize CTableWindow::ComputeColumnWidths(const QFontMetrics& fm, int viewColumn) const
{
    // With three data columns the valid view columns are 0 to 4; others give an empty size, as
    // does a window that is not set up. The width has no margin, so callers add their own.
    if (viewColumn < 0 || viewColumn > m_Columns.size() + 1 || !m_pDataDelegate)
        return QSize(0, 0);
    const int height = 2 * fm.height();
    // The highest row number stands for the whole column, so no cells need to be measured.
    if (viewColumn == 0)
        return QSize(fm.horizontalAdvance(QString::number(m_pDataDelegate->RowCountNeeded())), height);
    if (viewColumn == 1) {
        const CTableColumn* index = m_pDataDelegate->m_pIndexColumn;
        return QSize(std::max(fm.horizontalAdvance(index->m_Name), fm.horizontalAdvance(index->m_RunName)), height);
    }
    const CTableColumn* record = m_Columns.at(viewColumn - 2);
    const CDataBranch* b = m_pDataManager ? m_pDataManager->GetBranch(record->m_DataKey) : nullptr;
    const CSensorInfo* catalogue = Catalogue();
    // Analysis kinds and vanished series have no catalogue range: "0".
    QString sample = QStringLiteral("0");
    // Measures one typical value instead of the stored data: the wider of the two range ends of
    // the sensor's first measurement, cut to whole numbers. For a range of -10 to 100 it compares
    // "-10" with "100".
    if (b && catalogue && b->m_SeriesKind >= 0 && b->m_SeriesKind < SensorKindCount) {
        const CSensorMeasurement& m = catalogue->m_Sensors[b->m_SeriesKind].m_Measurements[0];
        // Converting a double that does not fit into qint64 is undefined, so the value is limited
        // to 9e15 either way first and a non-finite one reads "0".
        auto text = [](double v) {
            return std::isfinite(v) ? QString::number(qint64(std::trunc(std::clamp(v, -9e15, 9e15))))
                                    : QStringLiteral("0");
        };
        const QString lo = text(m.m_Min), hi = text(m.m_Max);
        sample = fm.horizontalAdvance(lo) >= fm.horizontalAdvance(hi) ? lo : hi;
    }
    // With two decimals, "-10" becomes "-10.00". The limits keep a stored decimal count from
    // making a negative or huge string.
    sample += QLatin1Char('.') + QString(std::clamp(record->m_Decimals, 0, CTableColumn::MaxDecimals), '0');
    const int wName = fm.horizontalAdvance(record->m_Name);
    const int wSample = fm.horizontalAdvance(sample);
    const int width = wName > wSample ? wName : std::max(fm.horizontalAdvance(record->m_RunName), wSample);
    return QSize(width, height);
}

void CTableWindow::ResizeToContents()
{
    if (!m_pDataDelegate)
        return;
    // The width has to be stored before the views resize column 0, because they ask their
    // delegates for the size.
    m_pDataDelegate->m_pRowNumberColumn->m_Width = m_pDataDelegate->ColumnWidth();
    m_pUi->tableView_data->resizeColumnToContents(0);
    m_pUi->tableView_header->resizeRowsToContents();
    m_pUi->tableView_header->resizeColumnToContents(0);
}

void CTableWindow::SetCellSize(int, int height)
{
    // Just the height is used; the unnamed width is ignored. A height of 0 or less changes
    // nothing. The data delegate shares these records and so sees the new height as well.
    if (height <= 0 || !m_pHeaderDelegate)
        return;
    m_pHeaderDelegate->m_pRowNumberColumn->m_Height = height;
    m_pHeaderDelegate->m_pIndexColumn->m_Height = height;
    for (CTableColumn* c : m_Columns)
        c->m_Height = height;
}

void CTableWindow::ApplyFontSizes(int width, int height)
{
    SetCellSize(width, height);
    QTableView* header = m_pUi->tableView_header;
    header->verticalHeader()->setDefaultSectionSize(height);
    header->horizontalHeader()->setDefaultSectionSize(width);
    // A height of 40 makes the header 90 pixels high: the icon band of 50 plus one row.
    header->setFixedHeight(CTableDelegate_Header::IconBand + height);
    QTableView* data = m_pUi->tableView_data;
    data->verticalHeader()->setDefaultSectionSize(height);
    data->horizontalHeader()->setDefaultSectionSize(width);
}

void CTableWindow::on_btn_font_clicked()
{
    if (!m_pDataDelegate)
        return;
    QFont font;
    if (!ChooseFont(m_pDataDelegate->m_DefaultFont, &font))
        return;
    // Kept as the default, so that columns added later by AddColumn get the same font.
    m_pDataDelegate->m_DefaultFont = font;
    m_pDataDelegate->m_pRowNumberColumn->SetFont(font);
    m_pDataDelegate->m_pIndexColumn->SetFont(font);
    const QFontMetrics fm(font);
    m_pDataDelegate->m_pRowNumberColumn->m_Width = ComputeColumnWidths(fm, 0).width() + 30;
    int w = ComputeColumnWidths(fm, 1).width() + 30;
    m_pDataDelegate->m_pIndexColumn->m_Width = w;
    for (int i = 0; i < m_Columns.size(); ++i) {
        m_Columns.at(i)->SetFont(font);
        w = ComputeColumnWidths(fm, i + 2).width() + 30;
        m_Columns.at(i)->m_Width = w;
    }
    // By now w holds the width of the last column handled, or of the time column when there are no
    // data columns. A font 20 pixels high gives rows of 70.
    ApplyFontSizes(w, 2 * fm.height() + 30);
    ResizeToContents();
    RefreshViews();
    SetModified();
}

// ---- Project block ----

int CTableWindow::SaveToStream(QDataStream& s)
{
    CSciventaWindow::SaveToStream(s);
    // A window never set up has default records.
    const CTableColumn defaults;
    // Each record follows a 16-bit tag that tells the loader what to read, and TagBlockEnd closes
    // the block. Data columns are written in list order, which is their order on screen, so moving
    // these writes changes the project format.
    s << qint16(TagRowNumberColumn);
    (m_pHeaderDelegate ? *m_pHeaderDelegate->m_pRowNumberColumn : defaults).Save(s);
    s << qint16(TagIndexColumn);
    (m_pHeaderDelegate ? *m_pHeaderDelegate->m_pIndexColumn : defaults).Save(s);
    for (const CTableColumn* c : m_Columns) {
        s << qint16(TagDataColumn);
        c->Save(s);
    }
    s << qint16(TagBlockEnd);
    return 0;
}

int CTableWindow::LoadFromStream(QDataStream& s)
{
    // A window read only to pass over its block (never set up) reads into
    // records of its own.
    CTableColumn spareRowNumber, spareIndex;
    CTableColumn* rowNumber = m_pHeaderDelegate ? m_pHeaderDelegate->m_pRowNumberColumn : &spareRowNumber;
    CTableColumn* index = m_pHeaderDelegate ? m_pHeaderDelegate->m_pIndexColumn : &spareIndex;
    for (;;) {
        qint16 tag = 0;
        // A stream that ends before TagBlockEnd gives TruncatedRecord; the columns read up to then
        // stay in the list, and the views are not resized.
        if (!ReadTableTag(s, &tag))
            return TruncatedRecord;
        if (tag == TagBlockEnd)
            break;
        switch (tag) {
        case TagRecordStart: CSciventaWindow::LoadFromStream(s); break;
        case TagRowNumberColumn: rowNumber->Load(s, 0); break;
        case TagIndexColumn:
            index->Load(s, 0);
            index->m_Icon = QPixmap(QStringLiteral(":/images/Setup/watch-Icon.png"));
            break;
        case TagDataColumn: {
            auto* c = new CTableColumn;
            // Loaded before the limit is tested, so that a column over the limit is still consumed
            // and the stream stands at the next tag.
            c->Load(s, 0);
            if (m_Columns.size() >= MaxLoadedColumns) {
                delete c;  // read and dropped
                break;
            }
            // The icon is looked up from the series in the store. If the series is gone, the
            // column is still kept with the name and settings it was saved with.
            if (const CDataBranch* b = m_pDataManager ? m_pDataManager->GetBranch(c->m_DataKey) : nullptr)
                c->m_Icon = GetKindIcon(b->m_SeriesKind);
            if (m_pHeaderDelegate)
                c->m_Height = rowNumber->m_Height;
            m_Columns.append(c);
            break;
        }
        default: break;
        }
    }
    // A window that was not set up has no models or views to adjust, so reading its block is the
    // whole job.
    if (!m_pDataDelegate)
        return 0;
    // Done after the loop, as the width of the row number depends on how many rows the loaded
    // columns need.
    rowNumber->m_Width = ComputeColumnWidths(QFontMetrics(rowNumber->Font()), 0).width() + 30;
    const int needed = m_pDataDelegate->RowCountNeeded();
    m_pDataModel->SetRowCount(needed == 0 ? CTableModel::DefaultRows : needed);
    EnsureModelSize();
    m_pUi->tableView_data->resizeColumnToContents(0);
    m_pUi->tableView_header->resizeRowsToContents();
    m_pUi->tableView_header->resizeColumnToContents(0);
    RefreshViews();
    return 0;
}
