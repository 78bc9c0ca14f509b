// How the plot list is filled from the store: runs, downloads, video-analysis
// runs, analysis results, drops and the importer, and how it follows new
// data, the end of a run and deleted series.
#include "Gui/Graph/GraphWindow.h"

#include "Base/Constants.h"
#include "Base/Helpers.h"
#include "Base/Timing.h"
#include "Base/Trace.h"
#include "App/Window/DataKeyDrag.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Sensors/SensorInfo.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include <cmath>

namespace {
// Builds the window's plot list from series in the data store and keeps it in step with them. The
// entry methods look series up by key, turn them into plot records through MakePlotRecord, append
// those to m_Plots and then bring ranges, titles and selectors up to date. Runs and downloads
// first empty the list through BeginRebuild, while drops and analysis results add to what is
// there. New rows only raise m_bNewDataPending, and ApplyPendingScales later uses it with one flag
// per axis to rescale. Records name their series by key, so a deleted series has to be taken out
// through DataDeleted.
bool IsSensorKind(int kind) { return kind >= 0 && kind < SensorKindCount; }
// 0x5000 is the first analysis kind. A negative kind is neither sensor nor analysis, and
// StartRunning then treats it as a sensor series.
bool IsAnalysisKind(int kind) { return kind > 0x4FFF; }
}  // namespace

// Returns false and leaves both outputs as they were when there is no series or its kind is no
// sensor kind, so callers can preset them. A true result has set both.
bool CGraphWindow::SensorUnit(const CDataBranch* series, QString* unit, int* prefix) const
{
    if (!series || !IsSensorKind(series->m_SeriesKind))
        return false;
    // Sensor series keep their values in the measurement's prefix and their
    // unit text carries it already ("mV"): the plot takes the bare unit and
    // shows the prefix through its codes, so it never reads "mmV".
    const CSensorInfo* catalogue = Catalogue();
    const int m = series->m_MeasurementIndex;
    // The index is checked before the array is read, and an empty catalogue unit falls through to
    // the series' own text below.
    if (catalogue && m >= 0 && m < MaxMeasurements && !catalogue->m_Sensors[series->m_SeriesKind].m_Measurements[m].m_Unit.isEmpty()) {
        const CSensorMeasurement& cm = catalogue->m_Sensors[series->m_SeriesKind].m_Measurements[m];
        *unit = cm.m_Unit;
        *prefix = qint16(cm.m_UnitPrefix);
        return true;
    }
    // A series read from a project knows its prefix but not its measurement.
    const QString name = UnitPrefixName(series->m_UnitPrefix);
    *prefix = series->m_UnitPrefix;
    *unit = !name.isEmpty() && series->m_Unit.startsWith(name) ? series->m_Unit.mid(name.size()) : series->m_Unit;
    // With the prefix name "m", a unit text "mV" has become "V" here; a text that does not start
    // with the prefix name was handed out whole.
    return true;
}

// The fields common to all sources are filled first, so each case below states only what differs.
// The record is returned, not appended, and a null series gives a default record.
CPlotRecord CGraphWindow::MakePlotRecord(PlotSource source, const CDataBranch* series, const QString& runName) const
{
    CPlotRecord r;
    if (!series)
        return r;
    r.key = series->m_Key;
    r.name = series->m_Name;
    r.unit = series->m_Unit;
    r.colour = series->m_Color;
    r.rateIndex = series->m_RateIndex;
    r.autoScale = true;
    r.yMin = 1.0f;  // low above high: no range until the first autoscale
    r.yMax = -1.0f;

    // Stays null without a catalogue or with an index out of range; the plot name then falls back
    // to the series' own.
    const CSensorMeasurement* measurement = nullptr;
    const CSensorInfo* catalogue = Catalogue();
    if (catalogue && IsSensorKind(series->m_SeriesKind) && series->m_MeasurementIndex >= 0 &&
        series->m_MeasurementIndex < MaxMeasurements)
        measurement = &catalogue->m_Sensors[series->m_SeriesKind].m_Measurements[series->m_MeasurementIndex];
    // Display and native prefix start out equal. If SensorUnit declines, the unit copied from the
    // series stays and the prefixes keep their defaults.
    auto takeCatalogueUnit = [&] {
        int prefix = 0;
        if (SensorUnit(series, &r.unit, &prefix))
            r.displayPrefix = r.nativePrefix = prefix;
    };

    switch (source) {
    case PlotSource::RunSensor: {
        // A run "Run 1" with a measurement "Voltage" gives the name "Run 1-Voltage".
        r.name = runName + QLatin1Char('-') + (measurement ? measurement->m_Name : series->m_Name);
        takeCatalogueUnit();
        const CSetupInfo* setup = SetupRecord();
        const CSelectedMeasurement* entry =
            setup ? setup->FindMeasurement(series->m_PortIndex, series->m_SeriesKind, series->m_MeasurementIndex)
                  : nullptr;
        if (entry) {
            // The limits are tested after narrowing to float, since that is the type the record
            // stores.
            const float lo = float(entry->m_dScaleMin), hi = float(entry->m_dScaleMax);
            if (std::isfinite(lo) && std::isfinite(hi)) {
                r.yMin = lo;
                r.yMax = hi;
            }
            // Limits that are not finite force autoscaling, because yMin and yMax then still hold
            // the inverted 1 and -1, which is no usable range.
            r.autoScale = entry->m_nScaleType == 0 || !std::isfinite(lo) || !std::isfinite(hi);
            if (entry->m_Color.isValid())
                r.colour = entry->m_Color;
            r.penStyle = entry->m_nPenStyle;
        }
        break;
    }
    case PlotSource::RunAnalysis:
        // Only a starting range: autoScale stays true, so the next fit replaces it.
        if (series->m_SeriesKind == TimerKind) {
            r.yMin = 0.0f;
            r.yMax = 1.0f;
        }
        break;
    case PlotSource::Download: break;
    // A positive rate index on the first plot also keeps AutoscaleX from working out its least
    // live width from the rate.
    case PlotSource::VideoRun: r.rateIndex = 6; break;
    case PlotSource::Drop: takeCatalogueUnit(); break;
    case PlotSource::AnalysisResult:
        // The result's own unit (g/s for a derivative of g), so that the
        // axis title and the CSV header state it.
        r.yMin = 0.0f;
        r.yMax = 10.0f;
        r.rateIndex = 6;
        break;
    }
    return r;
}

// Brings the window back to an empty time graph before the caller refills it. With resetTiming
// false, m_bTimingRun survives.
void CGraphWindow::BeginRebuild(bool resetTiming)
{
    m_SourceMode = SourceTime;
    // Cursors refer to plots by index, so they are switched off before the list they point into is
    // cleared.
    m_Cursor2Plot = -1;
    m_Cursor1Plot = -1;
    m_pDataManager = DataStore();
    m_Plots.clear();
    if (resetTiming)
        m_bTimingRun = false;
    ClearCombos();
    m_XAxisRecord.SetDefaults();
    m_ToolMode = ToolNone;
    m_XAxisPlot = -1;
}

// Fills the graph from the store's last folder and starts the live timer. The X axis choice is
// only noted in the loop and applied after the titles and the X range have been reset.
void CGraphWindow::StartRunning()
{
    if (!IsCurrentGraphWindow())
        return;
    m_bRunning = true;
    BeginRebuild(true);
    int xPlot = -1;
    CDataManager* store = Store();
    if (store && store->GetFolderCount() > 0) {
        const CDataFolder* folder = store->GetLastFolder();
        const CSetupInfo* setup = SetupRecord();
        const int n = folder ? folder->GetKeyCount() : 0;
        for (int i = 0; i < n; ++i) {
            const CDataBranch* b = store->GetBranch(folder->m_Keys.at(i));
            if (!b)
                continue;  // a key naming no series adds nothing
            const int kind = b->m_SeriesKind;
            CPlotRecord rec = MakePlotRecord(IsAnalysisKind(kind) ? PlotSource::RunAnalysis : PlotSource::RunSensor,
                                             b, folder->m_Name);
            // The size before the append is the index this record is about to get. If several
            // series match, the last one wins.
            if (setup && !setup->m_bXAxisTime && setup->m_nXAxisRow == b->m_PortIndex &&
                setup->m_nXAxisMeasurement == b->m_MeasurementIndex)
                xPlot = m_Plots.size();
            // One timer series is enough to turn the whole graph into a timing graph.
            if (kind == TimerKind) {
                m_SourceMode = SourceTimingSeries;
                m_bTimingRun = true;
            }
            m_Plots.append(rec);
        }
        SetModified();
    }
    UpdateAxisTitles();
    ResetXRange();
    m_XAxisPlot = xPlot;
    // A timing graph takes precedence over the X measurement chosen in the setup, so the mode is
    // not changed to XY then.
    if (xPlot >= 0 && m_SourceMode != SourceTimingSeries) {
        const CPlotRecord& x = m_Plots.at(xPlot);
        m_XAxisRecord.key = x.key;
        m_XAxisRecord.yMin = x.yMin;
        m_XAxisRecord.yMax = x.yMax;
        m_XAxisRecord.colour = x.colour;
        m_SourceMode = SourceXYPlot;
    }
    RepaintWithReason(RepaintFull);
    // Runs until EndRunning stops it.
    m_pUpdateTimer->start(Timing::Ms(50));
    UpdateButtons();
    PlaceScaleCombos();
}

// The flag is cleared before anything else, so a second call only refreshes the buttons.
void CGraphWindow::EndRunning()
{
    if (m_bRunning) {
        m_bRunning = false;
        // The last fit covers the whole data instead of the live stretch. A timing graph keeps the
        // range its live scaling left.
        if (m_SourceMode != SourceTimingSeries)
            DoAutoscale(false);
        update();
        m_pUpdateTimer->stop();
    }
    UpdateButtons();
}

// Both kinds of run set m_bRunning and start the same timer, so they end the same way.
void CGraphWindow::StopVideoAnalysisRun() { EndRunning(); }

void CGraphWindow::UpdateNewData()
{
    // The hub reports every stored row: only note it here; the live timer
    // and the playback step do the rescaling, at most once per look.
    if (m_bRunning || m_bVideoPlayback)
        m_bNewDataPending = true;
}

// The data flag opens the gate and each axis flag decides whether that axis is served; a flag is
// cleared once used, so one batch of rows causes one rescale.
void CGraphWindow::ApplyPendingScales()
{
    if (!m_bNewDataPending || !(m_bRunning || m_bVideoPlayback))
        return;
    m_bNewDataPending = false;
    if (m_bYAutoscalePending) {
        // Hidden plots are refitted here too, while DoAutoscale passes over them.
        for (int i = 0; i < m_Plots.size(); ++i)
            if (m_Plots.at(i).autoScale)
                AutoscaleY(short(i));
        update();
        m_bYAutoscalePending = false;
    }
    if (m_bXUpdatePending) {
        // With X autoscaling off the range stays put, but the repaint below still shows the new
        // points.
        if (m_XAxisRecord.autoScale)
            AutoscaleX(true);
        Trace("graph update x", 44);
        update();
        m_bXUpdatePending = false;
    }
}

// Like StartRunning it shows the last folder, but it starts no timer and leaves m_bRunning and
// m_bTimingRun alone. Without a folder the graph stays empty, since the rebuild has already
// cleared it.
void CGraphWindow::LoggerDownloadNewData()
{
    if (!IsCurrentGraphWindow())
        return;
    BeginRebuild(false);
    CDataManager* store = Store();
    if (!store || store->GetFolderCount() == 0)
        return;
    const CDataFolder* folder = store->GetLastFolder();
    const int n = folder ? folder->GetKeyCount() : 0;
    for (int i = 0; i < n; ++i)
        if (const CDataBranch* b = store->GetBranch(folder->m_Keys.at(i)))
            m_Plots.append(MakePlotRecord(PlotSource::Download, b, folder->m_Name));
    RepaintWithReason(RepaintFull);
    UpdateAxisTitles();
    PlaceScaleCombos();
    SetModified();
}

// Takes the folder by id, not the last one. An unknown id still starts the run, with an empty plot
// list.
void CGraphWindow::StartVideoAnalysisRun(int folderId)
{
    if (!IsCurrentGraphWindow())
        return;
    m_bRunning = true;
    BeginRebuild(false);
    CDataManager* store = Store();
    if (const CDataFolder* folder = store ? store->GetFolder(folderId) : nullptr) {
        const int n = folder->GetKeyCount();
        for (int i = 0; i < n; ++i)
            if (const CDataBranch* b = store->GetBranch(folder->m_Keys.at(i)))
                m_Plots.append(MakePlotRecord(PlotSource::VideoRun, b, folder->m_Name));
    }
    SetModified();
    UpdateAxisTitles();
    ResetXRange();
    RepaintWithReason(RepaintFull);
    m_pUpdateTimer->start(Timing::Ms(50));
    UpdateButtons();
    PlaceScaleCombos();
}

void CGraphWindow::NewFunctionData(int key, int sourceKey, int xKey)
{
    Q_UNUSED(xKey);
    if (!IsCurrentGraphWindow())
        return;
    const CDataBranch* b = Store() ? Store()->GetBranch(key) : nullptr;
    if (!b)
        return;
    CPlotRecord rec = MakePlotRecord(PlotSource::AnalysisResult, b, QString());
    // A colour no curve of the window shows, kept by the series too so the
    // table and the history show it alike.
    rec.colour = UnusedPaletteColour();
    // Looked up again because b is const and the colour has to be written to the series itself.
    if (CDataBranch* series = Store()->GetBranch(key))
        series->m_Color = rec.colour;
    Q_UNUSED(sourceKey);
    m_Plots.append(rec);
    const int last = m_Plots.size() - 1;
    FollowSourceScale(last);  // a fit: its source's scale, not a scale of its own
    // AutoscaleY returns at once for a record with autoScale off, so the source's scale has to be
    // settled before it.
    AutoscaleY(short(last));
    UpdateAxisTitles();
    // Set after UpdateAxisTitles, the same order in which DataDeleted and LoadFromStream put their
    // scale choices back.
    m_RightScalePlot = last;
    PlaceScaleCombos();
    RepaintWithReason(RepaintFull);
    SetModified();
}

void CGraphWindow::DataDeleted(int key)
{
    m_bBusy = true;
    bool removed = false;
    // Walking down keeps the indices still to be visited valid while plots are removed. A series
    // dropped twice has two plots and loses both.
    for (int i = m_Plots.size() - 1; i >= 0; --i) {
        if (m_Plots.at(i).key == key) {
            RemovePlot(i);
            removed = true;
        }
    }
    // An X record set by a drop on the X band may name the series without a plot index.
    if (m_XAxisRecord.key == key && key != -1) {
        // Key -1 means that no series is on the X axis, so it must not count as a match here.
        SelectXAxisPlot(nullptr, true);
        m_XAxisPlot = -1;
        if (m_SourceMode == SourceXYPlot)
            m_SourceMode = SourceTime;
    }
    if (removed) {
        // The first cursor goes off, then the second, because their plot indices may now name a
        // different plot or none.
        SetCursorPosition(-1, false, nullptr);
        PlaceCursor(nullptr, true);
        const int left = m_LeftScalePlot, right = m_RightScalePlot;
        UpdateAxisTitles();
        // The scale choices that survived the removal stay.
        if (left >= 0 && left < m_Plots.size())
            m_LeftScalePlot = left;
        // With three plots left, a saved index 3 no longer fits, and the value set by
        // UpdateAxisTitles stays.
        if (right >= 0 && right < m_Plots.size())
            m_RightScalePlot = right;
        PlaceScaleCombos();
    }
    m_bBusy = false;
}

// ---- Drops and the importer ----

void CGraphWindow::AppendComboItems(const QString& text)
{
    // A window whose selectors were never filled lacks the X selector's time
    // item; without it every later item would name the plot after its own.
    if (m_pXScaleCombo->count() == 0)
        m_pXScaleCombo->addItem(GetXAxisKind() == -1 ? tr("Samples") : tr("Time"));
    // The left and right selectors hold plots only, so plot i is item i there, but item i + 1 in
    // the X selector.
    m_pLeftScaleCombo->addItem(text);
    m_pRightScaleCombo->addItem(text);
    m_pXScaleCombo->addItem(text);
}

void CGraphWindow::dragEnterEvent(QDragEnterEvent* event)
{
    DataKeyDrag::Payload payload;
    if (!DataKeyDrag::Read(event->mimeData(), event->source(), &payload) || m_bRunning || m_bVideoPlayback) {
        event->ignore();
        return;
    }
    // The payload is compared with the first plot alone, so an empty graph accepts whatever series
    // are dragged in.
    const CDataBranch* first = GetPlotBranch(0);
    if (first) {
        const int k0 = first->m_SeriesKind;
        for (int key : payload.m_Keys) {
            const CDataBranch* b = Store()->GetBranch(key);
            // Different sensor kinds may share a graph: kinds 3 and 4 mix, while kind 0x5001 is
            // refused over a first plot of kind 3. A key without a series does not block the drag.
            if (b && b->m_SeriesKind != k0 && (IsAnalysisKind(k0) || IsAnalysisKind(b->m_SeriesKind))) {
                event->ignore();
                return;
            }
        }
    }
    event->acceptProposedAction();
}

void CGraphWindow::dropEvent(QDropEvent* event)
{
    DataKeyDrag::Payload payload;
    if (m_bRunning || !DataKeyDrag::Read(event->mimeData(), event->source(), &payload)) {
        event->ignore();
        return;
    }
    const QPoint pos = event->posF().toPoint();
    CDataManager* store = Store();
    CPlotRecord rec;
    int added = 0;
    bool videoOpened = false;
    for (int key : payload.m_Keys) {
        const CDataBranch* b = store ? store->GetBranch(key) : nullptr;
        if (!b)
            continue;  // a key naming no series adds nothing
        // Accepted here rather than up front, so a payload in which no key names a series adds
        // nothing and is not accepted.
        event->acceptProposedAction();
        rec = MakePlotRecord(PlotSource::Drop, b, payload.m_RunName);
        m_Plots.append(rec);
        const QString text = payload.m_RunName + QLatin1Char('-') + rec.name;
        if (b->m_SeriesKind == TimerKind)
            m_SourceMode = SourceTimingSeries;
        AppendComboItems(text);
        ++added;
        SetModified();
        // The flag makes one drop open at most one video window, even when several of its series
        // belong to runs with a video. Both a video file and frame marks are required.
        if (!videoOpened && m_pWindowsManager) {
            const CDataFolder* folder = store->GetFolder(b->m_ParentKey);
            if (folder && !folder->m_VideoFile.isEmpty() && !folder->m_FrameMarks.isEmpty()) {
                videoOpened = true;
                m_pWindowsManager->GetOrCreateVideoAnalysisWindow(folder->m_VideoFile, folder->m_Id);
            }
        }
    }
    if (added == 0)
        return;
    ResetXRange();
    DoAutoscale(false);
    RepaintWithReason(RepaintFull);
    PlaceScaleCombos();
    // A single series dropped where the hit test answers -1 also becomes the X axis. With two or
    // more there would be no telling which one to take.
    if (added == 1 && HitTestScaleArea(pos.x(), pos.y()) == -1) {
        SetXAxisRecord(m_Plots.last());
        PlaceScaleCombos();
        update();
    }
}

void CGraphWindow::AddBranchPlots(const QList<int>& keys)
{
    CDataManager* store = Store();
    for (int key : keys) {
        const CDataBranch* b = key != -1 && store ? store->GetBranch(key) : nullptr;
        if (!b)
            continue;
        const CPlotRecord rec = MakePlotRecord(PlotSource::Drop, b, QString());
        m_Plots.append(rec);
        // Without a run name the selector text is just the dash and the name, as in "-Fit", while
        // the record itself keeps "Fit".
        const QString text = QLatin1Char('-') + rec.name;
        AppendComboItems(text);
        SetModified();
    }
    ResetXRange();
    DoAutoscale(false);
    RepaintWithReason(RepaintFull);
    PlaceScaleCombos();
}
