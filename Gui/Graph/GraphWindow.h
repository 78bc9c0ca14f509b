#pragma once
#include "App/Window/SciventaWindow.h"
#include "Gui/Graph/PlotRecord.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <memory>
#include <unordered_map>

class CDataBranch;
class CDataManager;
class CSetupInfo;
class MultiAction;
class QComboBox;
class QMdiSubWindow;
class QPrinter;
class QPushButton;
class QTimer;
class QToolBar;
class QPainter;
class QMouseEvent;
struct CCurveCache;

// What the graph's X axis shows (m_SourceMode).
enum GraphSourceMode { SourceTime = 1, SourceXYPlot = 2, SourceTimingSeries = 3 };
// The active tool (m_ToolMode).
enum GraphToolMode {
    ToolNone = 0,
    ToolZoom = 1,
    ToolPan = 4,
    ToolPredict = 8,
    ToolErasePrediction = 9,
    ToolMoveAnnotation = 10,
};
// What the next paint renders (m_RepaintReason); every paint resets it.
enum GraphRepaintReason {
    RepaintFull = 0,
    RepaintGrab = 1,
    RepaintPrediction = 2,
    RepaintTimer = 3,
    RepaintCursorDrag = 4,
    RepaintZoomRect = 5,
};

// Colours of the graph's own surfaces.
extern const QColor g_GraphStripColour;
extern const QColor g_GraphTitleBandColour;
extern const QColor g_GraphGridColour;
extern const QColor g_GraphDarkGray;
extern const QColor g_GraphTextColour;
extern const QColor g_GraphLightBlue;

// The no-value mark of a series' lists.
constexpr double GraphNoValue = -9999999.0;

// Where a plot record comes from: each source fills its fields its own way.
enum class PlotSource { RunSensor, RunAnalysis, Download, VideoRun, Drop, AnalysisResult };

// The multi-document window that plots series of the data store against
// time, sample number or another series. It keeps series keys only and looks
// each series up in its store at every use.
class CGraphWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    struct ToolTipPoint {
        QRect m_Rect;
        double m_Value = 0.0;
    };
    static constexpr int ToolCount = 14;
    enum ToolIndex {
        ActZoom, ActPan, ActAutoscale, ActCursor, ActCursor2, ActAddAnnotation, ActMoveAnnotation,
        ActProperties, ActCopyGraph, ActExport, ActPredict, ActAddPrediction, ActErasePrediction, ActPrint,
    };

    CGraphWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CGraphWindow() override;

    void SetupWindow() override;
    int SaveToStream(QDataStream& stream) override;
    int LoadFromStream(QDataStream& stream) override;

    // Store and set-up.
    void SetDataManager(CDataManager* store);
    CDataManager* GetDataManager() const { return m_pDataManager; }
    bool IsRunning() const { return m_bRunning; }
    bool IsCurrentGraphWindow() const;

    // Plot list.
    int GetPlotCount() const { return m_Plots.size(); }
    CPlotRecord GetPlot(int i) const;
    void SetPlot(const CPlotRecord& record, int i);
    void AppendPlot(const CPlotRecord& record) { m_Plots.append(record); }
    CDataBranch* GetPlotBranch(int i) const;
    CDataBranch* FindLongestPlotBranch() const;
    // Seconds per X unit of the first plot's series (1.0 without one).
    double GetFirstPlotRate() const;
    int GetXAxisKind() const;
    void GetPlotKeys(QList<int>* keys) const;
    // The plot title: name, then "(" prefix unit ")" when there is a unit.
    QString PlotTitle(int i) const;
    // The title with a fit's equation and quality after it, as the selectors
    // and the axis titles show it.
    QString PlotLegend(int i) const;
    // The first palette colour no plot of the window shows.
    QColor UnusedPaletteColour() const;
    // A fit plot takes the Y scale of its source's plot, and follows it.
    void FollowSourceScale(int i);
    // The plots' series found in one pass over the store, for work over
    // every plot (an autoscale of thousands of plots): the series by key,
    // and how many plots show a fit of each key.
    struct PlotSeriesIndex {
        QHash<int, CDataBranch*> series;
        QHash<int, int> fits;
    };
    PlotSeriesIndex MakePlotSeriesIndex() const;
    // The plot's name as listed: with its sensor's name where another plot
    // of the run has the same one.
    QString PlotDisplayName(int i) const;
    // Removes plot i and moves every index that named a later plot; the X
    // axis returns to time when its plot goes, a cursor on it is removed.
    void RemovePlot(int i);
    // Plots of the series of `keys` (the importer's), keys naming nothing skipped.
    void AddBranchPlots(const QList<int>& keys);
    // A record for the series as `source` shows it.
    CPlotRecord MakePlotRecord(PlotSource source, const CDataBranch* series, const QString& runName) const;
    // The bare unit and prefix code of a sensor series; false for other kinds.
    bool SensorUnit(const CDataBranch* series, QString* unit, int* prefix) const;

    // X axis and ranges.
    void SetAxisRange(short axis, float a, float b, bool autoScale);
    void ResetXRange();
    void SelectXAxisPlot(const CPlotRecord* record, bool reset);
    void SetXAxisRecord(const CPlotRecord& record);
    void RepaintWithReason(int reason);
    // What PaintContents covers: the window inside its border and title bar.
    QRect InsideRect();
    // A live frame: where the view is as last painted and the series only
    // grew, the plot area's columns from the old ends of the curves to the
    // new ones; a null rectangle when the whole window is to be painted.
    // `counts` gets the sample counts the rectangle is for.
    QRect LiveFrameRect(QHash<int, int>* counts = nullptr) const;
    // Into `device` instead of the screen: the frame a test compares.
    QRect RepaintLiveFrame(QPaintDevice* device = nullptr);

    // Autoscale.
    // Min and max of list entries [first, last) (X or values), skipping the
    // no-value mark, times `factor`; answers how many entries counted.
    int GetBranchMinMax(const CDataBranch* series, bool xList, int first, int last, float* min, float* max,
                         float factor) const;
    void AutoscaleY(short plot);
    void AutoscaleX(bool live);
    void DoAutoscale(bool live);

    // Selectors and titles.
    void CreateScaleCombos();
    void UpdateAxisTitles();
    void PlaceScaleCombos();
    void MoveScaleCombos();

    // Tool bar.
    void CreateToolBar();
    void TogglePredict();
    void AddPredict();

    // Read-out switches and queries of the workspace.
    void SetSlopeMode(bool on);
    void SetAreaMode(bool on);
    bool IsNotTimingMode() const { return m_SourceMode != SourceTimingSeries; }
    // Cursor 1's plot key with the cursor samples and the X key, or -1.
    int GetCursorRange(int* first, int* second, int* xKey) const;

    // Cursors and bands, as far as binding and drops use them.
    void SetCursorPosition(int plot, bool show, const QPoint* point);
    void PlaceCursor(const QPoint* point, bool remove);
    // -1 the X-axis band, 1 the left and 2 the right Y band, -2 elsewhere.
    int HitTestScaleArea(int x, int y) const;

    // ---- Pixel mapping (one conversion for every pixel drawn or hit) ----
    // A value's pixel, truncated toward zero and clamped to +-32000 in floating
    // point; an empty span or a non-finite result gives -32000.
    static int PixelClamp(double v);
    static int ValueToPixelX(float value, float min, float max, const QRect& area);
    static int ValueToPixelY(float value, float min, float max, const QRect& area);
    static double PixelToValueX(int x, float min, float max, const QRect& area);
    static double PixelToValueY(int y, float min, float max, const QRect& area);
    // The first tick step of a range: a power of ten near a tenth of it.
    static float FirstTickStep(double range);
    // Tick values of a Y scale from lo to hi with at most maxTicks steps; never
    // more than MaxTickCount values whatever the inputs.
    static QVector<double> YTickValues(float lo, float hi, int maxTicks, bool fromZero, float* step);
    // Tick values of the X band; spacing is the X width of the label room.
    static QVector<double> XTickValues(float lo, float hi, float minSpacing, int maxLabels, float* step);
    static constexpr int MaxTickCount = 1000;
    static constexpr int MaxStepLoops = 64;
    QString FormatAxisValue(double ratePeriod, int unitCode, float value) const;
    QRect GetRemoveButtonRect(int plot) const;

    // ---- Painting ----
    void PaintContents(QPainter& painter);
    void DrawGraph(QPainter& painter, const QRect& graph);
    int DrawAxis(QPainter& painter, const QRect& band, bool left, int plot, bool measure);
    void DrawAxes(QPainter& painter, const QRect& graph);
    void DrawXAxisArea(QPainter& painter, const QRect& graph);
    void DrawAxisTicks(QPainter* painter, short y, float value, bool leftStrip, short decimals, bool flag,
                       const QRect& strip);
    void DrawXScale(QPainter* painter, short x, float value, short tickSpacing, const QRect& area);
    void DrawAxisTitles(QPainter* painter);
    void DrawPlotArea(QPainter& painter);
    void DrawPlots(QPainter& painter, int lastSample);
    void DrawPlotCurveStyled(QPainter& painter, int plot, int first, int last);
    void DrawPlotCurve(QPainter& painter, int plot, int first, int last);
    void DrawCursorReadout(QPainter* painter);
    void DrawTwoCursorReadout(QPainter* painter);
    void DrawRemovePlotMarker(QPainter* painter);
    void DrawAnnotations(QPainter& painter);
    void DrawPredictionsClipped(QPainter* painter);
    void DrawPredictions(QPainter* painter, int curve);
    void GrabPixmap();
    // The read-out texts (no painting), for the boxes and the tests.
    QString CursorReadoutText(int cursor) const;
    QString AreaText() const;
    float ComputeSlope(int k, int plot) const;
    const CDataBranch* CursorPixel(int plot, float x, float y, QPoint* pos) const;
    float SumPlotArea(int plot, int first, int last, bool skip) const;
    // A copy of a series kept by the window so a frame copies only new samples.
    const CCurveCache* CachedSeries(int key, bool refresh) const;

    // ---- Searches ----
    int HitTestAnnotation(const QPoint& p, int* annotation) const;
    CPlotRecord FindNearestPoint(const QPoint* click, int* plot) const;
    static float FindSampleNearX(const CDataBranch* series, float x, float tol, int* index, int start);
    static float FindSampleIndexForX(const CDataBranch* series, float x, int* index, float estimate);
    static float FindNearestValueIndex(const CDataBranch* series, float v, int* index);
    static float FindNearestPointXY(const QVector<double>& xs, const QVector<double>& ys, float px, float py,
                                    int* index);

    // ---- Mouse tools ----
    void HandleMouseClick(int x, int y, bool doubleClick);
    void UpdateZoomRect(const QPoint& p);
    void FinishZoomRect(const QPoint& p);
    void PanDrag(const QPoint& p);
    void DragAxisBand(int x, int y);
    void RescaleLinkedPlots(int plot, float xRatio, float yRatio, QList<int>* done);
    void DragCursor(int x, int y);
    void ShowPointToolTip(int x, int y);
    void HandlePredictionClick(int x, int y);
    void AddPredictionPoint(double x, double y);
    void ErasePredictionPoints(int x, int y);
    void PressAnnotation(int x, int y, bool doubleClick);
    void DragAnnotation(int x, int y);
    // Label centre and point of an annotation in pixels; false without a series.
    bool AnnotationPoint(int plot, const CPlotAnnotation& a, QPoint* point) const;

    // Fields (the drawing and mouse code read and write them directly).
    int m_RepaintReason = RepaintFull;
    bool m_bToolbarOutside = false;
    int m_SourceMode = SourceTime;
    CDataManager* m_pDataManager = nullptr;
    int m_bShowGrid = 1;
    QRect m_PlotRect;
    int m_LeftScalePlot = 0;
    int m_RightScalePlot = 1;
    int m_XAxisPlot = -1;
    int m_PlaybackSample = -1;
    float m_XMin = 0.0f;
    float m_XMax = 10.0f;
    CPlotRecord m_XAxisRecord;
    QList<CPlotRecord> m_Plots;
    bool m_bYAutoscalePending = false;
    bool m_bXUpdatePending = false;
    bool m_bRunning = false;
    bool m_bTimingRun = false;
    bool m_bBusy = false;
    QTimer* m_pUpdateTimer = nullptr;
    QTimer* m_pButtonTimer = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QList<MultiAction*> m_ToolActions;
    QPushButton* m_pToolBarToggle = nullptr;
    QComboBox* m_pLeftScaleCombo = nullptr;
    QComboBox* m_pRightScaleCombo = nullptr;
    QComboBox* m_pXScaleCombo = nullptr;
    int m_ToolMode = ToolNone;
    QPoint m_LastMousePos;
    QPoint m_PressPos;
    QRect m_ZoomRect;
    QRect m_PrevZoomRect;
    bool m_bZoomDragging = false;
    bool m_bPanDragging = false;
    QPixmap m_Pixmap;
    int m_AxisDragTarget = -2;
    int m_AxisDragPlot = -1;
    float m_XDragStartMin = 0.0f;
    float m_XDragStartMax = 0.0f;
    QList<ToolTipPoint> m_ToolTipPoints;
    int m_Cursor1Plot = -1;
    int m_Cursor2Plot = -1;
    QPoint m_Cursor1Pos;
    float m_Cursor1X = 0.0f;
    float m_Cursor1Y = 0.0f;
    QPoint m_Cursor2Pos;
    float m_Cursor2X = 0.0f;
    float m_Cursor2Y = 0.0f;
    qint16 m_CursorDragState = 0;
    int m_Cursor1Sample = -1;
    int m_Cursor2Sample = -1;
    int m_CursorSpan = 0;
    bool m_bSlopeMode = false;
    bool m_bAreaMode = false;
    bool m_bDrawOverlays = true;
    QPoint m_DragPressPos;
    bool m_bShowAnnotations = true;
    int m_SelectedAnnotation = -1;
    int m_AnnotationPlot = -1;
    bool m_bAnnotationDragging = false;
    bool m_bPredictMode = false;
    QList<CPredictionCurve> m_Predictions;
    int m_PlaybackFolderId = -1;
    bool m_bVideoPlayback = false;
    // New samples arrived since the live timer last looked.
    bool m_bNewDataPending = false;
    bool m_bPaintPlots = true;
    // Joins that a dense curve's filled spans cover are left out; off only
    // to compare against every join stroked.
    bool m_bSkipCoveredJoins = true;
    // What the window showed after its last whole paint or live frame: the
    // view, and how many samples of each plotted series the curves drew.
    struct LiveView {
        QSize size;
        QRect plot;
        float xMin = 0, xMax = 0;
        int mode = -1, xKey = -1, playback = -1;
        bool grid = false;
        QVector<double> plots;  // key, Y range, visibility, colour, pen and marker of each
        bool operator==(const LiveView& o) const
        {
            return size == o.size && plot == o.plot && xMin == o.xMin && xMax == o.xMax && mode == o.mode &&
                   xKey == o.xKey && playback == o.playback && grid == o.grid && plots == o.plots;
        }
    };
    LiveView CurrentView() const;
    bool m_bLiveShown = false;  // m_LiveShown and m_LiveCounts hold
    LiveView m_LiveShown;
    QHash<int, int> m_LiveCounts, m_LiveTarget;
    // XY series copied at a cursor grab (no run is live during a drag).
    QVector<double> m_DragXs, m_DragYs;
    mutable std::unordered_map<int, std::unique_ptr<CCurveCache>> m_CurveCache;
    // The measured widths of the left and right Y bands, with what each was
    // measured for; a font or language change measures again.
    struct AxisWidth {
        QVector<double> key;
        int width = 0;
    };
    AxisWidth m_AxisWidth[2];
    // The picture under the curves as last drawn, and the view it shows;
    // off only to compare against the axes drawn directly.
    bool m_bKeepAxesImage = true;
    QImage m_AxesImage;
    QByteArray m_AxesKey, m_AxesLastKey;
    // Set for a paint that lies inside the plot area (a live frame): the
    // axes draw only their grid lines there, the bands around stay as shown.
    bool m_bGridOnly = false;
    // Set while a pass over every plot runs: GetPlotBranch and
    // FollowSourceScale look the series up here instead of in the store.
    const PlotSeriesIndex* m_pSeriesIndex = nullptr;

public Q_SLOTS:
    void StartRunning();
    void EndRunning();
    void UpdateNewData();
    void UpdateTimer();
    void UpdateButtons();
    void windowDeleted(QObject* object);
    void ASubWindowActivated(QMdiSubWindow* window);
    void OnGraphToggle();
    void OnZoom();
    void OnPan();
    void OnAutoscale();
    void OnCursor();
    void OnCursor2();
    void OnAddAnnotation();
    void OnMoveAnnotation();
    void OnProperties();
    void OnCopyGraph();
    void OnExportGraph();
    void OnPredict();
    void OnAddPredict();
    void OnErasePredict();
    void OnPrint();
    void on_print(QPrinter* printer);
    void OnLeftScaleComboChanged(int index);
    void OnRightScaleComboChanged(int index);
    void OnXScaleComboChanged(int index);
    void DataDeleted(int key);
    void NewFunctionData(int key, int sourceKey, int xKey);
    void onGraphWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void LoggerDownloadNewData();
    void StartVideoAnalysisRun(int folderId);
    void StopVideoAnalysisRun();
    void OnVideoPlaybackStart(int folderId);
    void OnVideoPlaybackSample(int sample);
    void OnVideoPlaybackStop();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool TakeCursorTool();
    CDataManager* Store() const;
    CSetupInfo* SetupRecord() const;
    // The autoscales that new data asked for since the last look.
    void ApplyPendingScales();
    // Clears the plot list and the state tied to it for a rebuild.
    void BeginRebuild(bool resetTiming);
    void ClearCombos();
    // One new plot's item at the end of each selector.
    void AppendComboItems(const QString& text);
    // Plot rectangle of the layout (the drawing issue measures the axes).
    void LayoutPlotRect();
    // The width a Y band needs for its numbers (DrawAxis measuring), kept
    // while the scale, the plot area's height and the font stay the same.
    int MeasuredAxisWidth(bool left, int plot);
    // Whether the painter paints only inside the plot area (bands excluded).
    bool PaintsPlotAreaOnly(QPainter& painter) const;
    // The picture under the curves: strips, bands, ticks, labels, titles and grid.
    void DrawAxesPicture(QPainter& painter, const QRect& graph);
    // Everything that picture is drawn from, at a device pixel ratio.
    QByteArray AxesKey(qreal ratio) const;
    // Draws the kept picture where the view is the one it was drawn for
    // (drawing it anew once the view has stayed for a second paint); false
    // where the painter is to draw the axes itself.
    bool PaintKeptAxes(QPainter& painter, const QRect& graph);
    int BandHeight() const;
};
