/*
 * Keeps a graph window's plots, axis ranges, scale selectors, cursors, tools and playback position
 * in step with one another. The plots are records that name their data series by key, and several
 * members hold indices into that list, so removing a plot has to adjust them too. SetupWindow
 * connects the logger, store and video signals to slots; live frames are drawn from a timer while
 * m_bNewDataPending is set, whereas playback samples are drawn at once. The tool slots change
 * m_ToolMode and then let UpdateButtons bring the buttons into line. Refilling the selectors fires
 * their change slots, which is why some state is saved before and restored after.
 */
#include "Gui/Graph/GraphWindow.h"
#include "Gui/Graph/GraphCurveCache.h"

#include "Base/CoreAccess.h"
#include "Base/Helpers.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "App/Window/MultiAction.h"
#include "App/Window/WorkspaceBase.h"
#include "Base/Constants.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SeriesNames.h"
#include "Base/Lock.h"
#include "Core/Data/ProtocolTables.h"
#include "Gui/Graph/GraphToolIcons.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>

const QColor g_GraphStripColour(192, 192, 192);
const QColor g_GraphTitleBandColour(232, 232, 232);
const QColor g_GraphGridColour(233, 211, 135);
const QColor g_GraphDarkGray(128, 128, 128);
const QColor g_GraphTextColour(48, 48, 48);
const QColor g_GraphLightBlue(168, 211, 231);

namespace {
constexpr int ToolBarHeight = 40;
constexpr int ComboSize = 20;

// Sample period of a rate code, from the link device's rate tables (they
// answer without a logger).
double RatePeriod(int rateCode)
{
    // The tables are filled on the first call and kept for the rest of the program, so later calls
    // cost just the look-up.
    static const CQordaneProtocolTables tables = [] {
        CQordaneProtocolTables t;
        t.InitTables();
        return t;
    }();
    return tables.GetSamplePeriod(qint16(rateCode), 1).m_Period;
}

// %1 is the background of the drop-down button. CreateScaleCombos fills it in, light for the two Y
// selectors and dark for the X selector, to go with the areas they sit on.
const char* const kComboStyle =
    "QComboBox { border: 0px; width: 100px; }"
    "QComboBox::down-arrow { image: url(:/images/GraphToolbar/down_arrow.png); width: 12px; height: 12px;"
    " border: 0px; background: transparent; }"
    "QComboBox::down-arrow:on { top: 1px; left: 1px; }"
    "QComboBox::drop-down { border: 0px; border-width: 0px; width: 20px; background-color: %1; }";
}  // namespace

CGraphWindow::CGraphWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags) : CSciventaWindow(workspace, flags)
{
    m_PlotRect = QRect();
    m_ZoomRect = QRect();
    m_PrevZoomRect = QRect();
    // Closing destroys the object, so a pointer to this window must not be used after a close that
    // was accepted.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setWindowTitle(tr("Graph"));
    setAcceptDrops(true);
    // Called from a constructor, this runs this class's own version even when the object being
    // built is of a derived class.
    SetupWindow();
}

CGraphWindow::~CGraphWindow() = default;

void CGraphWindow::SetupWindow()
{
    CSciventaWindow::SetupWindow();
    m_SourceMode = SourceTime;
    m_XMin = 0.0f;
    m_XMax = 10.0f;
    m_bShowGrid = 1;
    m_LeftScalePlot = 0;
    m_RightScalePlot = 1;
    m_PlaybackSample = -1;
    m_bYAutoscalePending = m_bXUpdatePending = m_bRunning = m_bTimingRun = m_bBusy = false;
    m_ToolMode = ToolNone;
    m_bZoomDragging = m_bPanDragging = false;
    m_Cursor1Plot = m_Cursor2Plot = m_Cursor1Sample = m_Cursor2Sample = -1;
    m_CursorSpan = 0;
    m_CursorDragState = 0;
    m_bSlopeMode = m_bAreaMode = false;
    m_bDrawOverlays = m_bShowAnnotations = true;
    m_bAnnotationDragging = false;
    m_AxisDragTarget = -2;
    m_bPredictMode = false;
    m_PlaybackFolderId = -1;
    m_bVideoPlayback = false;
    m_pDataManager = DataStore();

    if (CSciventaSignals* hub = Signals()) {
        // These connections are matched by text at run time. A slot that is renamed or given other
        // arguments still compiles, but then the connection fails with just a warning, so the
        // strings must change with the declarations.
        connect(hub, SIGNAL(LoggerStartedRun()), this, SLOT(StartRunning()));
        connect(hub, SIGNAL(LoggerExperimentEnd()), this, SLOT(EndRunning()));
        connect(hub, SIGNAL(LoggerNewDataArrived()), this, SLOT(UpdateNewData()));
    }
    connect(this, SIGNAL(destroyed(QObject*)), this, SLOT(windowDeleted(QObject*)));
    if (CSciventaSignals* hub = Signals()) {
        connect(hub, SIGNAL(dataKeyIsDeleted(int)), this, SLOT(DataDeleted(int)));
        connect(hub, SIGNAL(newFunctionData(int,int,int)), this, SLOT(NewFunctionData(int,int,int)));
        connect(hub, SIGNAL(LoggerDownloadFinshed()), this, SLOT(LoggerDownloadNewData()));
    }
    connect(this, SIGNAL(windowStateChanged(Qt::WindowStates,Qt::WindowStates)), this,
            SLOT(onGraphWindowStateChanged(Qt::WindowStates,Qt::WindowStates)));
    if (CSciventaSignals* hub = Signals()) {
        connect(hub, SIGNAL(VideoAnalysisStart(int)), this, SLOT(StartVideoAnalysisRun(int)));
        connect(hub, SIGNAL(VideoAnalysisStop()), this, SLOT(StopVideoAnalysisRun()));
    }
    // The frame timer is created here but not started; the button timer below is started within
    // this method.
    m_pUpdateTimer = new QTimer(this);
    // A coarse timer may fire each frame up to 5 % late, and does: the
    // frames of a live run would come every 52.5 ms instead of every 50.
    m_pUpdateTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pUpdateTimer, SIGNAL(timeout()), this, SLOT(UpdateTimer()));
    m_pButtonTimer = new QTimer(this);
    connect(m_pButtonTimer, SIGNAL(timeout()), this, SLOT(UpdateButtons()));
    if (CSciventaSignals* hub = Signals()) {
        connect(hub, SIGNAL(VideoPlaybackStart(int)), this, SLOT(OnVideoPlaybackStart(int)));
        connect(hub, SIGNAL(VideoPlaybackSample(int)), this, SLOT(OnVideoPlaybackSample(int)));
        connect(hub, SIGNAL(VideoPlaybackStop()), this, SLOT(OnVideoPlaybackStop()));
    }
    // The tool slots refresh the buttons themselves. The timer covers state that changes
    // elsewhere, such as the arrival of plots or the end of a run, which shows at the next tick.
    m_pButtonTimer->start(Timing::Ms(500));

    // resizeEvent uses the tool bar, its toggle button and the three selectors without checking
    // their pointers, so they must exist before the window gets its first size.
    CreateToolBar();
    CreateScaleCombos();
    resize(600, 500);
    setMinimumSize(500, 300);
}

// ---- Store, set-up and the workspace ----

CDataManager* CGraphWindow::Store() const { return m_pDataManager; }

CSetupInfo* CGraphWindow::SetupRecord() const { return CoreAccess::SetupInfo(); }

// Null means the shared store, so passing it undoes an earlier choice of another store.
void CGraphWindow::SetDataManager(CDataManager* store) { m_pDataManager = store ? store : DataStore(); }

bool CGraphWindow::IsCurrentGraphWindow() const
{
    return m_pWindowsManager && m_pWindowsManager->CurrentGraphWindow() == this;
}

void CGraphWindow::onGraphWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    if (GainsActive(oldState, newState) && m_pWindowsManager)
        m_pWindowsManager->MakeCurrentWindow(this);
}

void CGraphWindow::ASubWindowActivated(QMdiSubWindow* window)
{
    if (window == this && m_pWindowsManager)
        m_pWindowsManager->MakeCurrentWindow(this);
}

void CGraphWindow::windowDeleted(QObject*) {}

// ---- Plot list ----

CPlotRecord CGraphWindow::GetPlot(int i) const
{
    // Returns a copy, or a default record for a bad index, so callers need no range check. A
    // change to the copy has no effect until SetPlot writes it back.
    return i >= 0 && i < m_Plots.size() ? m_Plots.at(i) : CPlotRecord();
}

void CGraphWindow::SetPlot(const CPlotRecord& record, int i)
{
    if (i < 0 || i >= m_Plots.size())
        return;
    m_Plots[i] = record;
    FollowSourceScale(i);
}

// Reads the store's list once under its mutex, then counts the plotted fits by the key of their
// source: two plotted fits of series 7 make fits[7] equal 2. The branch pointers are borrowed and
// stay valid only as long as the store keeps those branches, so an index is meant for one pass and
// not for keeping.
CGraphWindow::PlotSeriesIndex CGraphWindow::MakePlotSeriesIndex() const
{
    PlotSeriesIndex index;
    if (CDataManager* store = Store()) {
        CLock lock(store->m_Branches.Mutex());
        const QList<CDataBranch*>& all = store->m_Branches.LockedList();
        index.series.reserve(all.size());
        // The first of equal keys, as the store's own look-up finds it.
        for (CDataBranch* b : all)
            if (b && !index.series.contains(b->m_Key))
                index.series.insert(b->m_Key, b);
    }
    for (const CPlotRecord& p : m_Plots) {
        const CDataBranch* b = index.series.value(p.key);
        if (b && b->m_SeriesKind == MathFunctionKind2)
            ++index.fits[b->m_FunctionSourceKey];
    }
    return index;
}

// Works in both directions. When plot i is a fit, it takes the scale of its plotted source; when
// it is the source, its plotted fits take the scale from it. SetPlot calls this after each write,
// so the two can't drift apart through that path.
void CGraphWindow::FollowSourceScale(int i)
{
    if (!Store() || i < 0 || i >= m_Plots.size())
        return;
    // Without an index of a pass over all plots, one of its own: one pass
    // over the store instead of a look-up for every plot.
    PlotSeriesIndex own;
    if (!m_pSeriesIndex)
        own = MakePlotSeriesIndex();
    const PlotSeriesIndex& index = m_pSeriesIndex ? *m_pSeriesIndex : own;
    // A fit lies on its data only on the data's own Y scale.
    const auto take = [this](int fit, int source) {
        // Writes straight into the list. Going through SetPlot would call FollowSourceScale again
        // from inside its own loop.
        CPlotRecord& f = m_Plots[fit];
        const CPlotRecord& s = m_Plots.at(source);
        f.autoScale = false;
        f.yMin = s.yMin;
        f.yMax = s.yMax;
        f.logScale = s.logScale;
        f.nativePrefix = s.nativePrefix;
        f.displayPrefix = s.displayPrefix;
    };
    const auto sourceOf = [&](int plot) {
        const CDataBranch* b = index.series.value(m_Plots.at(plot).key);
        return b && b->m_SeriesKind == MathFunctionKind2 ? b->m_FunctionSourceKey : -1;
    };
    const int source = sourceOf(i);
    const int key = m_Plots.at(i).key;
    // Neither a fit nor the source of a plotted one: nothing follows.
    if (source < 0 && (key == -1 || index.fits.value(key) == 0))
        return;
    // Say plot 0 has key 7 and plots 1 and 2 are fits of 7. For i = 0 the second branch runs
    // twice, and both fits copy plot 0. For i = 1 source is 7, so only plot 1 copies plot 0, and
    // plot 2 is left alone.
    for (int k = 0; k < m_Plots.size(); ++k) {
        if (k == i)
            continue;
        if (source >= 0 && m_Plots.at(k).key == source)
            take(i, k);
        else if (key != -1 && sourceOf(k) == key)
            take(k, i);
    }
}

// Null is a normal answer here: for a bad index, a record without data (key -1), no store, or a
// key not found in the index. While a pass has set m_pSeriesIndex, the look-up uses that map and
// doesn't ask the store.
CDataBranch* CGraphWindow::GetPlotBranch(int i) const
{
    const int key = i >= 0 && i < m_Plots.size() ? m_Plots.at(i).key : -1;
    if (key == -1 || !Store())
        return nullptr;
    return m_pSeriesIndex ? m_pSeriesIndex->series.value(key) : Store()->GetBranch(key);
}

CDataBranch* CGraphWindow::FindLongestPlotBranch() const
{
    CDataBranch* longest = nullptr;
    int most = -1;
    for (int i = 0; i < m_Plots.size(); ++i) {
        if (!m_Plots.at(i).visible)
            continue;
        CDataBranch* b = GetPlotBranch(i);
        if (!b)
            continue;
        const int n = b->m_XValues.count();
        // With >= a later plot wins a tie: lengths 50, 80, 80 give the third plot. Because most
        // starts at -1, a visible plot whose series is still empty can be chosen as well; null
        // comes back when no visible plot has a branch.
        if (n >= most) {
            most = n;
            longest = b;
        }
    }
    return longest;
}

double CGraphWindow::GetFirstPlotRate() const
{
    const CDataBranch* b = GetPlotBranch(0);
    return b ? b->m_Rate : 1.0;
}

int CGraphWindow::GetXAxisKind() const { return m_Plots.isEmpty() ? 5 : m_Plots.first().rateIndex; }

void CGraphWindow::GetPlotKeys(QList<int>* keys) const
{
    if (!keys)
        return;
    keys->clear();
    for (const CPlotRecord& p : m_Plots)
        keys->append(p.key);
}

QString CGraphWindow::PlotDisplayName(int i) const
{
    const CPlotRecord p = GetPlot(i);
    const CDataManager* store = Store();
    return SeriesNames::Display(store, Catalogue(), store ? store->GetBranch(p.key) : nullptr, p.name);
}

QString CGraphWindow::PlotTitle(int i) const
{
    const CPlotRecord p = GetPlot(i);
    const QString name = PlotDisplayName(i);
    if (p.unit.isEmpty())
        return name;
    return name + QLatin1Char('(') + UnitPrefixName(qint16(p.displayPrefix)) + p.unit + QLatin1Char(')');
}

QString CGraphWindow::PlotLegend(int i) const
{
    const QString fit = SeriesNames::FitText(GetPlotBranch(i));
    return fit.isEmpty() ? PlotTitle(i) : PlotTitle(i) + QStringLiteral("  ") + fit;
}

QColor CGraphWindow::UnusedPaletteColour() const
{
    for (int c = 0; c < DefaultPaletteSize; ++c) {
        const QColor& colour = PaletteColor(c);
        if (std::none_of(m_Plots.begin(), m_Plots.end(), [&](const CPlotRecord& p) { return p.colour == colour; }))
            return colour;
    }
    // Once each default colour is in use, the plot count picks the colour, with no further check
    // against the plots.
    return PaletteColor(m_Plots.size());
}

void CGraphWindow::RemovePlot(int i)
{
    if (i < 0 || i >= m_Plots.size())
        return;
    // Removal comes first, so the size tests and the range checks further down already see the
    // shorter list.
    m_Plots.removeAt(i);
    // An index past the removed plot moves down by one; one naming it is
    // cleared, so nothing is left pointing past the end of the list.
    auto shift = [i](int& index, int cleared) {
        if (index == i)
            index = cleared;
        else if (index > i)
            --index;
    };
    // Saved because shift overwrites m_XAxisPlot with -1 when it names the removed plot, after
    // which it could no longer be told from an X axis that was on time all along. The first
    // cursor's plot is saved below for the same reason.
    const int xPlot = m_XAxisPlot;
    shift(m_XAxisPlot, -1);
    if (xPlot == i) {
        SelectXAxisPlot(nullptr, true);
        if (m_SourceMode == SourceXYPlot)
            m_SourceMode = SourceTime;
    }
    shift(m_LeftScalePlot, 0);
    // With plots 0 to 2, removing plot 1 while the right scale shows it leaves the index at 1,
    // which now names the former plot 2. When just one plot remains, the right scale falls back to
    // 0.
    shift(m_RightScalePlot, m_Plots.size() > 1 ? 1 : 0);
    const int cursorPlot = m_Cursor1Plot;
    shift(m_Cursor1Plot, -1);
    shift(m_Cursor2Plot, -1);
    // Losing the plot under the first cursor ends the cursors with the same two calls that
    // OnCursor makes to switch them off.
    if (cursorPlot == i) {
        SetCursorPosition(-1, false, nullptr);
        PlaceCursor(nullptr, true);
    }
    shift(m_AnnotationPlot, -1);
    shift(m_AxisDragPlot, -1);
}

// ---- X axis and ranges ----

void CGraphWindow::SetAxisRange(short axis, float a, float b, bool autoScale)
{
    // A range from a corrupt file or a runaway scan never reaches the axes.
    if (!std::isfinite(a) || !std::isfinite(b))
        return;
    // Axis -1 is X. Its ends may come in either order, so 8 and 2 become the range 2 to 8; equal
    // ends are taken as they are.
    if (axis == -1) {
        m_XAxisRecord.autoScale = autoScale;
        m_XMin = std::min(a, b);
        m_XMax = std::max(a, b);
        return;
    }
    if (axis < 0 || axis >= m_Plots.size())
        return;
    CPlotRecord p = m_Plots.at(axis);
    // A Y range is stricter than an X range: reversed or equal ends are ignored without a message,
    // and the plot keeps its old range.
    if (p.key == -1 || !(b > a))
        return;
    p.autoScale = autoScale;
    p.yMin = a;
    p.yMax = b;
    // SetPlot also passes the range on to plotted fits of this series. If the plot is itself a fit
    // whose source is plotted, the source's range replaces the one just set.
    SetPlot(p, axis);
}

void CGraphWindow::ResetXRange()
{
    m_bYAutoscalePending = true;
    m_bXUpdatePending = false;
    m_LeftScalePlot = 0;
    m_RightScalePlot = 1;
    m_XAxisPlot = -1;
    // In a timing run the upper end becomes the number of sample periods that go into 10: a period
    // of 0.5 gives 20, and 0.01 gives 1000. Periods of 60 or more keep the plain 0 to 10.
    const double p = RatePeriod(GetXAxisKind());
    m_XMin = 0.0f;
    m_XMax = 10.0f;
    // A rate code without a period (such as -1) keeps the plain range.
    if (m_bTimingRun && std::isfinite(p) && p > 0.0 && p < 60.0)
        m_XMax = float(10.0 / p);
    // A period close to zero can make the quotient too large for a float, and an infinite end must
    // not reach the axis.
    if (!std::isfinite(m_XMax))
        m_XMax = 10.0f;
}

void CGraphWindow::SelectXAxisPlot(const CPlotRecord* record, bool reset)
{
    // A reset wins over a record passed along with it. Null without a reset changes nothing.
    if (reset)
        m_XAxisRecord.SetDefaults();
    else if (record)
        SetXAxisRecord(*record);
}

// Takes over the key, name, unit, range and colour only. The plot's log scale and unit prefixes
// are not copied, so a field added to the record has to be added here too if the X axis needs it.
void CGraphWindow::SetXAxisRecord(const CPlotRecord& record)
{
    m_XAxisRecord.key = record.key;
    m_XAxisRecord.name = record.name;
    m_XAxisRecord.unit = record.unit;
    m_XAxisRecord.autoScale = record.autoScale;
    m_XAxisRecord.yMin = record.yMin;
    m_XAxisRecord.yMax = record.yMax;
    m_XAxisRecord.colour = record.colour;
}

void CGraphWindow::RepaintWithReason(int reason)
{
    // The reason must be stored first, since repaint() on a visible window paints before it
    // returns. With update() the painting would wait, and a later reason could replace this one.
    m_RepaintReason = reason;
    repaint();
}

QRect CGraphWindow::InsideRect()
{
    const QMargins m = contentsMargins();
    return QRect(QPoint(m.left(), TitleBarHeight()), QPoint(width() - 1 - m.right(), height() - m.bottom()));
}

// ---- Scale selectors ----

void CGraphWindow::CreateScaleCombos()
{
    m_pLeftScaleCombo = new QComboBox(this);
    m_pRightScaleCombo = new QComboBox(this);
    m_pXScaleCombo = new QComboBox(this);
    const QString light = QString::fromLatin1(kComboStyle).arg(QStringLiteral("rgb(232,232,232)"));
    const QString dark = QString::fromLatin1(kComboStyle).arg(QStringLiteral("rgb(128,128,128)"));
    for (QComboBox* c : {m_pLeftScaleCombo, m_pRightScaleCombo, m_pXScaleCombo}) {
        c->hide();
        c->setStyleSheet(c == m_pXScaleCombo ? dark : light);
        c->view()->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    }
    connect(m_pLeftScaleCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(OnLeftScaleComboChanged(int)));
    connect(m_pRightScaleCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(OnRightScaleComboChanged(int)));
    connect(m_pXScaleCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(OnXScaleComboChanged(int)));
    // An index of -1, or an item without tooltip data, gives an empty string, so the tooltip of
    // the previous choice doesn't linger.
    for (QComboBox* c : {m_pLeftScaleCombo, m_pRightScaleCombo, m_pXScaleCombo})
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), c,
                [c](int i) { c->setToolTip(c->itemData(i, Qt::ToolTipRole).toString()); });
    repaint();
}

void CGraphWindow::ClearCombos()
{
    for (QComboBox* c : {m_pLeftScaleCombo, m_pRightScaleCombo, m_pXScaleCombo})
        c->hide();
    // Clearing a selector that has a current item emits currentIndexChanged(-1), so the change
    // slots run from here. OnXScaleComboChanged returns early for that index and doesn't
    // autoscale.
    for (QComboBox* c : {m_pLeftScaleCombo, m_pRightScaleCombo, m_pXScaleCombo})
        c->clear();
}

void CGraphWindow::UpdateAxisTitles()
{
    // Saved because the refill runs OnXScaleComboChanged, with -1 from clear() and with 0 when the
    // first item is added, and both set m_XAxisPlot to -1.
    const int xPlot = m_XAxisPlot;
    m_pLeftScaleCombo->clear();
    m_pRightScaleCombo->clear();
    m_pXScaleCombo->clear();
    m_pXScaleCombo->addItem(GetXAxisKind() == -1 ? tr("Samples") : tr("Time"));
    for (int i = 0; i < m_Plots.size(); ++i) {
        const QString title = PlotTitle(i);
        // A fit names its equation and quality where it is listed.
        const QString fit = SeriesNames::FitText(GetPlotBranch(i));
        for (QComboBox* c : {m_pLeftScaleCombo, m_pRightScaleCombo, m_pXScaleCombo}) {
            c->addItem(PlotLegend(i));
            if (!fit.isEmpty())
                c->setItemData(c->count() - 1, title + QLatin1Char('\n') + fit, Qt::ToolTipRole);
        }
    }
    // This restores the index but not the XY mode, which the refill's signals have set back to
    // time. PlaceScaleCombos completes it: selecting item xPlot + 1 fires OnXScaleComboChanged,
    // which takes the plot up as X again.
    m_XAxisPlot = xPlot;
    m_LeftScalePlot = 0;
    m_RightScalePlot = 1;
    m_pXScaleCombo->setEnabled(m_SourceMode != SourceTimingSeries);
}

void CGraphWindow::PlaceScaleCombos()
{
    for (QComboBox* c : {m_pLeftScaleCombo, m_pRightScaleCombo, m_pXScaleCombo})
        c->hide();
    if (m_Plots.isEmpty())
        return;
    // The selectors are placed relative to m_PlotRect, so the layout has to be current before
    // MoveScaleCombos reads it.
    LayoutPlotRect();
    for (QComboBox* c : {m_pLeftScaleCombo, m_pRightScaleCombo, m_pXScaleCombo})
        c->resize(ComboSize, ComboSize);
    MoveScaleCombos();
    m_pLeftScaleCombo->setCurrentIndex(m_LeftScalePlot);
    m_pLeftScaleCombo->show();
    if (m_Plots.size() > 1) {
        m_pRightScaleCombo->setCurrentIndex(m_RightScalePlot);
        m_pRightScaleCombo->show();
    }
    // Item 0 is time or samples, so a plot's item is its index plus one: plot 2 is item 3, and -1,
    // for no X plot, selects item 0.
    m_pXScaleCombo->setCurrentIndex(m_XAxisPlot + 1);
    m_pXScaleCombo->show();
}

// Changes positions only. Unlike PlaceScaleCombos it selects no item, so UpdateTimer can call it
// after a live frame without setting off the change slots.
void CGraphWindow::MoveScaleCombos()
{
    if (m_Plots.isEmpty())
        return;
    m_pLeftScaleCombo->move(m_PlotRect.left(), m_PlotRect.top() - 28);
    if (m_Plots.size() > 1)
        m_pRightScaleCombo->move(m_PlotRect.right() - 20, m_PlotRect.top() - 28);
    m_pXScaleCombo->move(m_PlotRect.left(), m_PlotRect.bottom() + 22);
}

void CGraphWindow::OnLeftScaleComboChanged(int index)
{
    // The index is -1 while the selector is being emptied. UpdateAxisTitles sets the left and
    // right plots to 0 and 1 after its refill, overriding what these signals stored.
    m_LeftScalePlot = index;
    update();
    SetModified();
}

void CGraphWindow::OnRightScaleComboChanged(int index)
{
    m_RightScalePlot = index;
    update();
    SetModified();
}

void CGraphWindow::OnXScaleComboChanged(int index)
{
    if (m_SourceMode == SourceTimingSeries)
        return;
    // Only an item naming a plot makes an XY graph; an emptied selector (-1)
    // or a stale index leaves X on time, never XY without an X series.
    if (index > 0 && index - 1 < m_Plots.size()) {
        // Item 3 names plot 2, hence the minus one. The plot's values now run along X, so its Y
        // range is taken as the starting X range.
        const CPlotRecord record = GetPlot(index - 1);
        SelectXAxisPlot(&record, false);
        m_SourceMode = SourceXYPlot;
        SetAxisRange(-1, record.yMin, record.yMax, true);
        m_XAxisPlot = index - 1;
    } else {
        SelectXAxisPlot(nullptr, true);
        m_SourceMode = SourceTime;
        m_XAxisPlot = -1;
        if (index < 0)
            return;  // the selector was emptied for a refill
    }
    DoAutoscale(m_bRunning);
    update();
}

// ---- Read-out switches and cursors ----

void CGraphWindow::SetSlopeMode(bool on)
{
    m_RepaintReason = RepaintFull;
    m_bSlopeMode = on;
    repaint();
}

void CGraphWindow::SetAreaMode(bool on)
{
    m_RepaintReason = RepaintFull;
    m_bAreaMode = on;
    repaint();
}

// Returns the key of the series that carries the first cursor, or -1 with the outputs untouched
// when there is no such cursor. The positions are sample numbers, not X values, and second becomes
// -1 without a second cursor. A caller may pass null for a value it doesn't need.
int CGraphWindow::GetCursorRange(int* first, int* second, int* xKey) const
{
    if (m_Cursor1Plot < 0 || m_Cursor1Plot >= m_Plots.size())
        return -1;
    if (first)
        *first = m_Cursor1Sample;
    if (second)
        *second = m_Cursor2Plot != -1 ? m_Cursor2Sample : -1;
    if (xKey)
        *xKey = m_XAxisRecord.key;
    return m_Plots.at(m_Cursor1Plot).key;
}

int CGraphWindow::HitTestScaleArea(int x, int y) const
{
    const QMargins m = contentsMargins();
    // The answers are -1 for the X scale, 1 for the left, 2 for the right and -2 for none. Edges
    // count as inside and X is tested first, so the plot's lower left corner belongs to the X
    // scale.
    const QRect& r = m_PlotRect;
    if (x >= r.left() && x <= r.right() && y >= r.bottom() && y <= height() - 72)
        return -1;
    if (x >= m.left() && x <= r.left() && y >= r.top() && y <= r.bottom())
        return 1;
    if (x >= r.right() && x <= width() - 1 - m.right() && y >= r.top() && y <= r.bottom())
        return 2;
    return -2;
}

// ---- Tool bar and tool switches ----

void CGraphWindow::CreateToolBar()
{
    m_pToolBar = new QToolBar(this);
    QPalette palette = m_pToolBar->palette();
    for (QPalette::ColorRole role : {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Mid,
                                     QPalette::Shadow, QPalette::Window, QPalette::Button})
        palette.setBrush(QPalette::All, role, QBrush(g_GraphStripColour));
    m_pToolBar->setPalette(palette);
    m_pToolBar->setAutoFillBackground(true);
    m_pToolBar->setMovable(false);
    m_pToolBar->resize(200, 26);
    m_pToolBar->setStyleSheet(QStringLiteral("QToolBar { border:none;}"));
    m_pToolBar->setIconSize(QSize(24, 24));

    struct Tool {
        const char* text;
        bool checkable;
        const char* slot;
    };
    // The row number is the tool's identity: it picks the pictures in GraphToolIcon, and
    // UpdateButtons finds the action under the same number through the Act constants. A row moved
    // here has to move in both of those as well. The texts are only marked for translation; tr()
    // in the loop below looks them up.
    static const Tool tools[ToolCount] = {
        {QT_TR_NOOP("Zoom"), true, SLOT(OnZoom())},
        {QT_TR_NOOP("Pan"), true, SLOT(OnPan())},
        {QT_TR_NOOP("Autoscale"), false, SLOT(OnAutoscale())},
        {QT_TR_NOOP("Cursor"), true, SLOT(OnCursor())},
        {QT_TR_NOOP("Second Cursor"), true, SLOT(OnCursor2())},
        {QT_TR_NOOP("Add Annotation"), false, SLOT(OnAddAnnotation())},
        {QT_TR_NOOP("Move Annotation"), true, SLOT(OnMoveAnnotation())},
        {QT_TR_NOOP("Properties"), false, SLOT(OnProperties())},
        {QT_TR_NOOP("Copy Graph"), false, SLOT(OnCopyGraph())},
        {QT_TR_NOOP("Export"), false, SLOT(OnExportGraph())},
        {QT_TR_NOOP("Predict"), true, SLOT(OnPredict())},
        {QT_TR_NOOP("Add Prediction"), false, SLOT(OnAddPredict())},
        {QT_TR_NOOP("Erase Prediction"), true, SLOT(OnErasePredict())},
        {QT_TR_NOOP("Print"), false, SLOT(OnPrint())},
    };
    for (int i = 0; i < ToolCount; ++i) {
        auto* action = new MultiAction(GraphToolIcon(i, ToolIconDisabled), tr(tools[i].text), this);
        action->SetPressedIcon(GraphToolIcon(i, ToolIconPressed));
        action->SetRolloverIcon(GraphToolIcon(i, ToolIconRollover));
        action->SetNormalIcon(GraphToolIcon(i, ToolIconNormal));
        action->SetDisabledIcon(GraphToolIcon(i, ToolIconDisabled));
        action->setCheckable(tools[i].checkable);
        connect(action, SIGNAL(triggered()), this, tools[i].slot);
        m_ToolActions.append(action);
    }
    for (MultiAction* action : m_ToolActions) {
        m_pToolBar->addAction(action);
        // The tool bar makes a button for an action when the action is added, so asking for it
        // earlier would give null. The action then watches that button's events as a filter.
        QWidget* button = m_pToolBar->widgetForAction(action);
        action->SetFilterWidget(button);
        if (button)
            button->installEventFilter(action);
    }

    m_pToolBarToggle = new QPushButton(QIcon(GraphToggleIcon(true)), tr(""), this);
    m_pToolBarToggle->setFlat(true);
    m_pToolBarToggle->setCheckable(true);
    m_pToolBarToggle->setAutoFillBackground(true);
    m_pToolBarToggle->setPalette(palette);
    connect(m_pToolBarToggle, SIGNAL(clicked()), this, SLOT(OnGraphToggle()));
}

void CGraphWindow::UpdateButtons()
{
    // The code below indexes the list by fixed tool numbers, so it runs only once the full set of
    // actions has been built.
    if (m_ToolActions.size() != ToolCount)
        return;
    const bool S3 = m_SourceMode == SourceTimingSeries;
    const bool plots = !m_Plots.isEmpty();
    const bool cursor1 = m_Cursor1Plot != -1;
    const QList<MultiAction*>& a = m_ToolActions;
    // Sets a common starting point: active when there are plots and no run is on. The lines after
    // it override single tools and so must follow the loop; the cursors, for instance, stay active
    // during a run.
    for (MultiAction* action : m_ToolActions)
        action->SetActive(!m_bRunning && plots);
    a[ActZoom]->setChecked(m_ToolMode == ToolZoom);
    a[ActZoom]->setEnabled(!S3);
    a[ActPan]->setChecked(m_ToolMode == ToolPan);
    a[ActAutoscale]->setEnabled(!S3);
    // A cursor button shows as chosen while the cursors are the active tool.
    const bool cursorTool = m_ToolMode == ToolNone;
    a[ActCursor]->setChecked(cursor1 && cursorTool);
    a[ActCursor]->SetActive(plots && !S3);
    a[ActCursor2]->setChecked(m_Cursor2Plot != -1 && cursorTool);
    // The second cursor is offered only once the first is placed.
    a[ActCursor2]->SetActive(cursor1 && !S3);
    a[ActAddAnnotation]->SetActive(cursor1);
    bool annotations = false;
    for (const CPlotRecord& p : m_Plots)
        annotations = annotations || p.GetAnnotationCount() > 0;
    a[ActMoveAnnotation]->SetActive(annotations);
    a[ActMoveAnnotation]->setChecked(m_ToolMode == ToolMoveAnnotation);
    a[ActPredict]->SetActive(!S3);
    a[ActPredict]->setChecked(m_ToolMode == ToolPredict);
    a[ActAddPrediction]->SetActive(m_bPredictMode && !m_Predictions.isEmpty() && !S3);
    a[ActErasePrediction]->SetActive(m_bPredictMode && !S3);
    a[ActErasePrediction]->setChecked(m_ToolMode == ToolErasePrediction);
}

void CGraphWindow::OnGraphToggle()
{
    const bool hide = m_pToolBar->isVisible();
    m_pToolBar->setVisible(!hide);
    m_pToolBarToggle->setIcon(QIcon(GraphToggleIcon(!hide)));
}

void CGraphWindow::OnZoom()
{
    // m_ToolMode holds one tool at a time, so choosing zoom ends pan or another tool, and choosing
    // zoom again returns to ToolNone, in which the cursors are handled.
    m_ToolMode = m_ToolMode == ToolZoom ? ToolNone : ToolZoom;
    UpdateButtons();
}

void CGraphWindow::OnPan()
{
    m_ToolMode = m_ToolMode == ToolPan ? ToolNone : ToolPan;
    UpdateButtons();
}

void CGraphWindow::OnErasePredict()
{
    // Leaving the eraser goes back to ToolNone, not to ToolPredict; m_bPredictMode stays as it
    // was, so the prediction buttons remain usable.
    m_ToolMode = m_ToolMode == ToolErasePrediction ? ToolNone : ToolErasePrediction;
    UpdateButtons();
}

void CGraphWindow::OnMoveAnnotation()
{
    m_ToolMode = m_ToolMode == ToolMoveAnnotation ? ToolNone : ToolMoveAnnotation;
    UpdateButtons();
    RepaintWithReason(RepaintFull);
}

void CGraphWindow::OnPredict()
{
    TogglePredict();
    UpdateButtons();
}

void CGraphWindow::OnAddPredict() { AddPredict(); }

void CGraphWindow::TogglePredict()
{
    if (m_bPredictMode) {
        // Leaving the mode keeps the curves in m_Predictions. On the next entry they are found
        // again, and a new curve is started only when the list is empty.
        m_bPredictMode = false;
        m_ToolMode = ToolNone;
        m_PlaybackSample = -1;
        RepaintWithReason(RepaintPrediction);
        return;
    }
    m_bPredictMode = true;
    m_ToolMode = ToolPredict;
    // The position is set to the first plot's sample count, one past its last sample: 200 rows
    // give 200. If that plot has no branch, the old position stays.
    if (m_Plots.isEmpty())
        m_PlaybackSample = -1;
    else if (const CDataBranch* b = GetPlotBranch(0))
        m_PlaybackSample = b->m_XValues.count();
    if (m_Predictions.isEmpty())
        AddPredict();
}

void CGraphWindow::AddPredict()
{
    CPredictionCurve curve;
    curve.style.colour = NextDefaultColor();
    curve.style.autoScale = false;
    // The curve copies the first plot's Y range once, with autoscale off, so a later change to
    // that plot's range isn't carried over from here.
    if (!m_Plots.isEmpty()) {
        curve.style.yMin = m_Plots.first().yMin;
        curve.style.yMax = m_Plots.first().yMax;
    }
    curve.style.dragStartMax = curve.style.yMax;
    m_Predictions.append(curve);
}

// The cursors are placed and dragged with no other tool active: choosing a
// cursor ends zoom, pan, annotation moving or prediction drawing, so that a
// drag for a cursor does nothing else. A cursor already shown while another
// tool was active only becomes the active tool again.
bool CGraphWindow::TakeCursorTool()
{
    const bool otherTool = m_ToolMode != ToolNone;
    m_ToolMode = ToolNone;
    return otherTool;
}

void CGraphWindow::OnCursor()
{
    const bool fromOtherTool = TakeCursorTool();
    // With a cursor shown while zoom is active, the first click only ends zoom and the next one
    // removes the cursors. With no cursor shown, one click places it, whatever tool was active.
    if (m_Cursor1Plot != -1) {
        if (!fromOtherTool) {
            SetCursorPosition(-1, false, nullptr);
            PlaceCursor(nullptr, true);
        }
    } else {
        SetCursorPosition(-1, true, nullptr);
    }
    UpdateButtons();
    RepaintWithReason(RepaintFull);
}

void CGraphWindow::OnCursor2()
{
    const bool fromOtherTool = TakeCursorTool();
    // The second argument asks for removal: a missing cursor is placed, and a shown one is removed
    // unless the click merely took over from another tool.
    if (m_Cursor2Plot == -1 || !fromOtherTool)
        PlaceCursor(nullptr, m_Cursor2Plot != -1);
    RepaintWithReason(RepaintFull);
    UpdateButtons();
}

void CGraphWindow::OnAutoscale()
{
    DoAutoscale(false);
    RepaintWithReason(RepaintFull);
}


// ---- Timers and playback ----

void CGraphWindow::UpdateTimer()
{
    // A frame only for rows that came since the last one: a live window
    // whose logger pauses, or a run that has stopped sending, costs nothing.
    if (!m_bNewDataPending)
        return;
    // Scales come first so that the frame is drawn with ranges that fit the new rows. The flag is
    // cleared before painting, so a request made while the frame is drawn isn't lost.
    ApplyPendingScales();
    m_bNewDataPending = false;
    RepaintLiveFrame();
    MoveScaleCombos();
}

void CGraphWindow::OnVideoPlaybackStart(int folderId)
{
    for (int i = 0; i < m_Plots.size(); ++i) {
        const CDataBranch* b = GetPlotBranch(i);
        // One plot from the folder is enough to take part in the playback. If none matches,
        // m_bVideoPlayback isn't set here, and the samples that follow are ignored unless it was
        // already on.
        if (b && b->m_ParentKey == folderId) {
            m_PlaybackFolderId = folderId;
            m_bVideoPlayback = true;
            ResetXRange();
            return;
        }
    }
}

void CGraphWindow::OnVideoPlaybackSample(int sample)
{
    if (!m_bVideoPlayback)
        return;
    // The position is stored before the update and the repaint so that both can work from it.
    // Playback applies its scales here directly and doesn't wait for the frame timer.
    m_PlaybackSample = sample;
    UpdateNewData();
    ApplyPendingScales();
    RepaintWithReason(RepaintFull);
}

void CGraphWindow::OnVideoPlaybackStop()
{
    // The position is cleared before the autoscale and the repaint, so neither runs with a
    // playback position that is no longer in force.
    m_PlaybackSample = -1;
    m_bVideoPlayback = false;
    DoAutoscale(false);
    RepaintWithReason(RepaintFull);
}

// ---- Window events ----

void CGraphWindow::closeEvent(QCloseEvent* event) { CloseTrackedWindow(event, m_bRunning); }

void CGraphWindow::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    // Numbers and titles may take other widths: the bands are measured again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange) {
        for (AxisWidth& a : m_AxisWidth)
            a.key.clear();
        m_AxesKey.clear();
        m_AxesLastKey.clear();
        update();
    }
}

int CGraphWindow::BandHeight() const { return ToolBarHeight; }

void CGraphWindow::resizeEvent(QResizeEvent* event)
{
    CSciventaWindow::resizeEvent(event);
    // A minimised window has no useful size to lay out for; the resize that comes with restoring
    // it does the work.
    if (isMinimized())
        return;
    const QMargins m = contentsMargins();
    const int w = geometry().width(), h = geometry().height();
    // The bar is placed from the bottom edge: at a height of 500 it starts at 459 and the toggle
    // button at 460. The 40 pixels kept free on the left are the toggle's width.
    m_pToolBar->move(m.left() + 40, h - 41);
    m_pToolBar->resize(w - m.left() - m.right(), ToolBarHeight);
    m_pToolBarToggle->move(m.left(), h - 40);
    m_pToolBarToggle->resize(40, 40 - m.bottom());
    // PlaceScaleCombos lays the plot area out too, but returns before that when there are no
    // plots, so an empty graph relies on this call.
    LayoutPlotRect();
    PlaceScaleCombos();
}

void CGraphWindow::dragMoveEvent(QDragMoveEvent*) {}
void CGraphWindow::dragLeaveEvent(QDragLeaveEvent*) {}
