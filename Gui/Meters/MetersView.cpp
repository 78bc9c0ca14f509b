/*
 * Turns the newest reading of one series into a picture on one of four meters. TakeNewest looks
 * the series up by key, widens the range if the reading lies outside it, and stores an angle, fill
 * height, colour level or number in the current meter; paintEvent then lets that meter draw.
 * UpdateNewData requests the repaint at once, while NewDataArrived goes through a single-shot
 * timer that spaces repaints a frame apart. Geometry is separate: onWindowResized picks the
 * background size and places the parts, so it must run after the view's size or m_MeterType
 * changes.
 */
#include "Gui/Meters/MetersView.h"

#include "Base/Helpers.h"
#include "Base/Pictures.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Meters/Meters.h"

#include "Base/Timing.h"
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// Image rows in load order: analog, digital, colour, bar.
int ImageRow(int kind)
{
    // MeterKind counts bar as 1 and digital as 3, but the images are stored in another order, so a
    // kind must not index m_Backgrounds directly: Bar, kind 1, is row 3.
    switch (kind) {
    case CMetersView::Analog: return 0;
    case CMetersView::Digital: return 1;
    case CMetersView::Colour: return 2;
    case CMetersView::Bar: return 3;
    default: return -1;
    }
}

const char* const ImageNames[4] = {"analog", "digital", "color", "bar"};
const char* const SizeNames[3] = {"small", "medium", "large"};
const int NominalSizes[3] = {200, 400, 600};

bool IsSensorKind(int kind) { return kind >= 0 && kind < SensorKindCount; }
bool HasKindIcon(int kind) { return IsSensorKind(kind) || kind == 0x5000 || kind == 0x5001 || kind == 0x5003; }
}  // namespace

namespace {
// As often as the graph's live frames.
constexpr int FrameMs = 50;
}  // namespace

CMetersView::CMetersView(QWidget* parent) : QWidget(parent)
{
    RegisterPictures();
    // Every meter fills the whole view before drawing: nothing behind it needs
    // painting, which a reading's repaint would otherwise cost the window and
    // the workspace under it several times a second.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pDataPaintTimer = new QTimer(this);
    m_pDataPaintTimer->setSingleShot(true);
    connect(m_pDataPaintTimer, &QTimer::timeout, this, &CMetersView::PaintNewData);
    // Both %1 marks take the size name and %2 the kind, so row 2, size 1 loads
    // :images/meters/medium/meter_color_bg_medium.png. Loading comes before the LayoutMeters calls
    // below, which hand out these images and read the analog one's width.
    for (int row = 0; row < 4; ++row)
        for (int size = 0; size < 3; ++size)
            m_Backgrounds[row][size].load(QStringLiteral(":images/meters/%1/meter_%2_bg_%1.png")
                                              .arg(QLatin1String(SizeNames[size]), QLatin1String(ImageNames[row])));
    m_pColorMeter = new CColorMeter(this);
    LayoutMeters(Colour, Small);
    m_pDigitalMeter = new CDigitalMeter(this);
    LayoutMeters(Digital, Small);
    m_pBarMeter = new CBarMeter(this);
    LayoutMeters(Bar, Small);
    m_pAnalogMeter = new CAnalogMeter(this);
    LayoutMeters(Analog, Small);
}

// The pointer leads into m_Backgrounds, so the meters may keep it as long as the view lives. An
// image that failed to load still gives a non-null pointer to a null QImage, hence the isNull
// tests in the callers.
const QImage* CMetersView::Background(int kind, int sizeClass) const
{
    const int row = ImageRow(kind);
    if (row < 0 || sizeClass < 0 || sizeClass > 2)
        return nullptr;
    return &m_Backgrounds[row][sizeClass];
}

// The meters hold copies of the range, so a change has to come through here to keep the drawn
// scales in step with the span TakeNewest divides by. The digital meter has no scale and gets
// none.
void CMetersView::SetRange(double min, double max)
{
    m_Min = min;
    m_Max = max;
    for (double* pair : {&m_pAnalogMeter->m_Min, &m_pColorMeter->m_Min, &m_pBarMeter->m_Min})
        *pair = min;
    for (double* pair : {&m_pAnalogMeter->m_Max, &m_pColorMeter->m_Max, &m_pBarMeter->m_Max})
        *pair = max;
}

void CMetersView::SetBranch(int key)
{
    CDataBranch* branch = m_pDataStore && key >= 0 ? m_pDataStore->GetBranch(key) : nullptr;
    const int kind = branch ? branch->m_SeriesKind : -1;
    if (!branch || kind == VideoTrackKind) {
        m_BranchKey = -1;
        SetRange(0.0, 100.0);
        return;
    }
    m_BranchKey = key;
    double min = 0.0, max = 100.0;
    // Only sensor kinds have a catalogue row; analysis kinds start from 0 to 100.
    if (IsSensorKind(kind) && m_pCatalogue) {
        // The first measurement's limits serve the whole kind. Truncation goes toward zero, so
        // -40.5 to 125.9 becomes -40 to 125; a reading in the part cut off widens the range again
        // through ExtendRange.
        const CSensorMeasurement& first = m_pCatalogue->m_Sensors[kind].m_Measurements[0];
        if (std::isfinite(first.m_Min) && std::isfinite(first.m_Max)) {
            min = std::trunc(first.m_Min);
            max = std::trunc(first.m_Max);
        }
    }
    m_pAnalogMeter->m_Icon = HasKindIcon(kind) ? GetKindIcon(kind) : QPixmap();
    SetRange(min, max);
}

void CMetersView::StartRunning(int key)
{
    SetBranch(key);
    update();
}

void CMetersView::EndRunning() {}

void CMetersView::DataKeyDeleted(int key)
{
    if (key == m_BranchKey && key >= 0)
        m_BranchKey = -1;
}

// The margin is a tenth of the old span, so the range does not have to grow for every slightly
// higher reading: with 0 to 100, a value of 120 gives 0 to 130.
bool CMetersView::ExtendRange(double value)
{
    if (!std::isfinite(value))
        return false;
    const double span = m_Max - m_Min;
    double min = m_Min, max = m_Max;
    if (m_Min > value)
        min = value - 0.1 * span;
    else if (value > m_Max)
        max = value + 0.1 * span;
    else
        return false;
    // The range stays finite, whatever the values.
    if (!std::isfinite(min) || !std::isfinite(max))
        return false;
    SetRange(min, max);
    return true;
}

void CMetersView::UpdateNewData()
{
    if (TakeNewest())
        update();
}

void CMetersView::NewDataArrived()
{
    if (TakeNewest())
        ScheduleDataPaint();
}

bool CMetersView::TakeNewest()
{
    if (m_BranchKey < 0)
        return false;
    CDataBranch* branch = m_pDataStore ? m_pDataStore->GetBranch(m_BranchKey) : nullptr;
    if (!branch) {
        m_BranchKey = -1;
        return false;
    }
    const int n = branch->Count();
    if (n <= 0)
        return false;
    const double value = branch->GetValue(n - 1);
    // Marks and non-numbers leave the meter and its range as they were.
    if (!std::isfinite(value) || value == NoValueMark)
        return false;
    // Widening comes before the division so that the reading falls inside the scale: 120 on 0 to
    // 130 gives t = 0.923 and an angle of about 166 degrees. The clamps below still matter when
    // ExtendRange refuses a range that would overflow.
    ExtendRange(value);
    const double span = m_Max - m_Min;
    double t = span > 0.0 ? (value - m_Min) / span : 0.0;
    // Two finite limits can still be so far apart that their difference overflows, and infinity
    // over infinity is not a number.
    if (!std::isfinite(t))
        t = 0.0;
    // The other three meters keep their old state, so after a change of m_MeterType the newest
    // value has to be taken again.
    switch (m_MeterType) {
    case Analog: m_pAnalogMeter->m_Angle = std::clamp(t * 180.0, 0.0, 180.0); break;
    case Bar: m_pBarMeter->m_FillLevel = std::clamp(t * m_pBarMeter->m_BarHeight, 0.0, m_pBarMeter->m_BarHeight); break;
    case Colour: m_pColorMeter->m_Level = std::clamp(MeterPixel(t * 255.0), 0, 255); break;
    case Digital: m_pDigitalMeter->m_Value = value; break;
    default: return false;
    }
    return true;
}

// A booked timer is left running, not restarted, so a steady stream of readings cannot push the
// paint back. With a 50 ms frame and 20 ms gone since the last paint, the timer waits 30 ms;
// before the first paint there is no wait.
void CMetersView::ScheduleDataPaint()
{
    if (m_pDataPaintTimer->isActive())
        return;  // the frame's paint is booked and shows the newest reading
    const int frame = Timing::Ms(FrameMs);
    const qint64 since = m_SinceDataPaint.isValid() ? m_SinceDataPaint.elapsed() : frame;
    if (since >= frame)
        PaintNewData();
    else
        m_pDataPaintTimer->start(int(frame - since));
}

void CMetersView::PaintNewData()
{
    m_SinceDataPaint.start();
    update();
}

// A background fits when neither its width nor its height exceeds the view's. With 400 and 600
// pixel squares, a view of 500 by 450 gets Medium. Small is the fallback and is not tested, so it
// may be larger than the view.
int CMetersView::SizeClassFor(int kind) const
{
    auto larger = [this](const QImage* image, int nominal) {
        const QSize s = image && !image->isNull() ? image->size() : QSize(nominal, nominal);
        return s.width() > width() || s.height() > height();
    };
    if (larger(Background(kind, Medium), NominalSizes[Medium]))
        return Small;
    if (larger(Background(kind, Large), NominalSizes[Large]))
        return Medium;
    return Large;
}

void CMetersView::onWindowResized()
{
    const int kind = m_MeterType;
    if (kind < Analog || kind > Digital)
        return;
    m_SizeClass = SizeClassFor(kind);
    LayoutMeters(kind, m_SizeClass);
    // The bar's fill is held in pixels of the bar's height, which the layout may just have
    // changed, so it is worked out again. The dial's angle and the colour level do not depend on
    // size.
    if (kind == Bar)
        UpdateNewData();
    update();
}

void CMetersView::LayoutMeters(int kind, int sizeClass)
{
    if (sizeClass < Small || sizeClass > Large)
        return;
    const int halfW = width() / 2, halfH = height() / 2;
    const QImage* background = Background(kind, sizeClass);
    switch (kind) {
    case Analog: {
        const int imageWidth = background && !background->isNull() ? background->width() : NominalSizes[sizeClass];
        m_pAnalogMeter->m_pBackground = background;
        // A background 400 pixels wide gives a radius of 120. The dial's centre is not set here
        // but at each paint.
        m_pAnalogMeter->m_Radius = (imageWidth / 2) * 0.6;
        m_pAnalogMeter->m_NeedleLength = static_cast<int>(m_pAnalogMeter->m_Radius);
        break;
    }
    case Bar: {
        static const int fontSizes[3] = {6, 12, 16};
        // These are half the widths and heights below, which centres the bar in the view: 19 of
        // 38, 75 of 150.
        static const int left[3] = {19, 36, 54};
        static const int top[3] = {75, 150, 225};
        static const double widths[3] = {38, 74, 114};
        static const double heights[3] = {150, 300, 450};
        m_pBarMeter->m_pBackground = background;
        m_pBarMeter->m_LabelFont.setPointSize(fontSizes[sizeClass]);
        m_pBarMeter->m_BarLeft = halfW - left[sizeClass];
        m_pBarMeter->m_BarTop = halfH - top[sizeClass];
        m_pBarMeter->m_BarWidth = widths[sizeClass];
        m_pBarMeter->m_BarHeight = heights[sizeClass];
        break;
    }
    case Colour: {
        static const int radii[3] = {25, 50, 75};
        m_pColorMeter->m_pBackground = background;
        m_pColorMeter->m_CornerRadius = radii[sizeClass];
        break;
    }
    case Digital: {
        static const double fontSizes[3] = {16.0, 24.0, 36.0};
        // The left offsets are half the widths, but the top ones are nearly the full heights, so
        // the text sits mostly above the middle: at Small it starts 22 pixels above it and is 24
        // high.
        static const int left[3] = {55, 110, 165};
        static const int top[3] = {22, 44, 66};
        static const int w[3] = {110, 220, 330};
        static const int h[3] = {24, 48, 72};
        m_pDigitalMeter->m_pBackground = background;
        m_pDigitalMeter->m_Font.setPointSizeF(fontSizes[sizeClass]);
        m_pDigitalMeter->SetTextRect(
            QRect(halfW - left[sizeClass], halfH - top[sizeClass], w[sizeClass], h[sizeClass]));
        break;
    }
    default: break;
    }
}

void CMetersView::paintEvent(QPaintEvent*)
{
    ++m_PaintCount;
    switch (m_MeterType) {
    case Analog:
        m_pAnalogMeter->m_Center = QPoint(width() / 2, height() / 2);
        m_pAnalogMeter->m_Pivot = m_pAnalogMeter->m_Center;
        m_pAnalogMeter->Paint();
        break;
    case Bar: m_pBarMeter->Paint(); break;
    case Colour: m_pColorMeter->Paint(); break;
    case Digital: m_pDigitalMeter->Paint(); break;
    // The view is marked opaque, so Qt clears nothing beforehand and an unknown kind must still
    // fill the whole area.
    default: {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        break;
    }
    }
}
