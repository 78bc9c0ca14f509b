/*
 * Draws four kinds of meter (dial, colour patch, number and bar) onto the parent widget: the
 * meters hide themselves, and Paint opens its painter on parentWidget(), so it has to run while
 * the parent is being painted. Each Paint begins with BeginMeterPaint and then adds its own parts
 * in drawing order. The dial and the bar take step and tick values from the same two functions,
 * which their LabelTexts use as well, so the listed texts follow the drawn scale. Texts that are
 * too wide shrink: the number and the bar keep the smaller size in their font member, while the
 * dial caches its fitted labels until an input changes.
 */
#include "Gui/Meters/Meters.h"

#include "Base/Helpers.h"
#include "App/Window/TextFit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {
const char* const MeterFontFamily = "Helvetica [Cronyx]";

// Background centred in the view, halves truncated.
QPoint CentredOrigin(const QWidget* view, const QImage* image)
{
    if (!view || !image)
        return QPoint();
    // A view 301 wide and an image 200 wide give 150 - 100 = 50. An image larger than the view
    // gets a negative origin and is cut on both sides.
    return QPoint(view->width() / 2 - image->width() / 2, view->height() / 2 - image->height() / 2);
}

// Every meter starts its paint alike: a painter on the view, the whole view
// filled, the background centred on it. False when there is no view.
bool BeginMeterPaint(QPainter& painter, QWidget* view, bool antialias, const QColor& fill, const QImage* image)
{
    // begin also fails when the widget cannot be painted on at the moment; the caller must then
    // draw nothing.
    if (!view || !painter.begin(view))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    painter.fillRect(0, 0, view->width(), view->height(), fill);
    if (image && !image->isNull())
        painter.drawImage(CentredOrigin(view, image), *image);
    return true;
}

// The strip is decoded once; every bar paint tiles the same pixmap.
const QPixmap& BarStrip()
{
    // Made on the first paint and not at program start, because a pixmap needs the GUI application
    // to exist.
    static const QPixmap strip(QStringLiteral(":/images/meters/bar_strip.png"));
    return strip;
}
}  // namespace

int MeterPixel(double v)
{
    // Only NaN differs from itself. It has to be caught here, since clamp would let it through to
    // the cast.
    if (!(v == v))
        return 0;
    constexpr double limit = 1e6;
    // Converting a double outside the range of int is undefined, so the value is bounded first.
    // The cast cuts toward zero: 3.9 gives 3, -3.9 gives -3, and infinity ends at 1000000.
    return static_cast<int>(std::clamp(v, -limit, limit));
}

// Tries one point less at a time until the text fits, and never returns more than the size it was
// given. The font is a copy, so the caller's stays as it is. If nothing fits the result is 1.
int FitFont(const QString& text, QFont font, int maxWidth)
{
    int size = font.pointSize();
    if (QFontMetrics(font).horizontalAdvance(text) <= maxWidth)
        return size;
    while (size > 1) {
        size = font.pointSize() - 1;
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= maxWidth)
            break;
    }
    return std::max(size, 1);
}

// Starts from a power of ten near a tenth of the range and doubles it until at most maxIntervals
// steps fit. For 0 to 100 with 7 intervals the start is 10, which gives ten steps, so the result
// is 20 with five. Zero means that no scale can be drawn.
float MeterScaleStep(float fmin, float fmax, int maxIntervals)
{
    // Written as a negation so that a NaN limit ends here too.
    if (!(fmax > fmin))
        return 0.0f;
    const float range = fmax - fmin;
    // Two finite limits can lie so far apart that their difference overflows to infinity.
    if (!std::isfinite(range) || range <= 0.0f)
        return 0.0f;
    const float lg = static_cast<float>(std::log10(range));
    int e = static_cast<int>(std::floor(lg));
    // Rounds the exponent up in the upper part of a decade: a range of 50 has the logarithm 1.7,
    // so e becomes 2 and the step starts at 10. For ranges below 1 the difference is zero or
    // negative and e stays at the floor.
    if (lg - std::trunc(lg) > 0.5f)
        ++e;
    float step = static_cast<float>(std::pow(10.0, e - 1));
    // A very small range can push the power of ten below what a float holds, and a step of 0 would
    // break the division below.
    if (!(step > 0.0f) || !std::isfinite(step))
        return 0.0f;
    // Bounded: a step that cannot grow any more ends the doubling too.
    for (int i = 0; i < 64 && range / step > maxIntervals; ++i) {
        const float next = step * 2.0f;
        if (!std::isfinite(next))
            break;
        step = next;
    }
    return step;
}

// Ticks start at fmin itself and not at a round number: 3 to 103 with step 20 gives 3, 23, 43, 63,
// 83, 103. A step that is zero, negative or NaN gives an empty list.
QList<float> MeterScaleValues(float fmin, float fmax, float step)
{
    QList<float> values;
    if (!(step > 0.0f))
        return values;
    float v = fmin;
    for (int tick = 0; tick < MaxMeterTicks && v <= fmax; ++tick) {
        values << v;
        const float next = v + step;
        // At large values a small step can vanish in float precision: 100000000 + 1 is 100000000
        // again. Without this test the same tick would repeat up to the limit.
        if (!(next > v))
            break;
        v = next;
    }
    return values;
}

namespace {
// The dial writes an exact 0 where accumulated error leaves a tiny value.
float DialLabel(float v, float range)
{
    // Such a leftover below zero could print as -0.00. On a scale whose whole range is that small
    // the value is a real reading and is kept.
    return std::fabs(v) < 0.0001f && range > 0.0001f ? 0.0f : v;
}
}  // namespace

// ---- Analog meter ----

CAnalogMeter::CAnalogMeter(QWidget* parent)
    : QWidget(parent), m_LabelFont(QString::fromLatin1(MeterFontFamily), 10), m_ScaleColor(255, 255, 255, 255),
      m_NeedleColor(255, 164, 8, 255), m_BackgroundColor(255, 255, 255, 255)
{
    hide();
}

void CAnalogMeter::Paint()
{
    QWidget* view = parentWidget();
    QPainter painter;
    if (!BeginMeterPaint(painter, view, true, m_BackgroundColor, m_pBackground))
        return;
    if (!m_Icon.isNull())
        painter.drawImage(QPoint(10, 10), m_Icon.toImage());
    DrawScale(&painter);
    // Drawn after the scale so that the needle lies on top of it.
    DrawNeedle(&painter, m_Pivot, m_NeedleLength, m_Angle);
    painter.end();
}

void CAnalogMeter::DrawScale(QPainter* painter)
{
    painter->setPen(m_ScaleColor);
    const float fmin = static_cast<float>(m_Min);
    const float fmax = static_cast<float>(m_Max);
    const float step = MeterScaleStep(fmin, fmax, 7);
    if (step <= 0.0f)
        return;
    const float range = fmax - fmin;
    const double cx = m_Center.x(), cy = m_Center.y(), r = m_Radius;
    // Maps the range to a half circle, with 0 at the left end, 90 at the top and 180 at the right.
    // On a scale from 0 to 100 the value 25 lies at 45 degrees.
    auto angleOf = [&](float v) { return std::clamp(180.0 * ((v - fmin) / range), 0.0, 180.0); };
    auto point = [&](double radius, double degrees) {
        const double a = degrees * M_PI / 180.0;
        // The sine is subtracted because y grows downwards on the screen, which puts the arc above
        // the centre.
        return QPoint(MeterPixel(cx - radius * std::cos(a)), MeterPixel(cy - radius * std::sin(a)));
    };
    for (float v : MeterScaleValues(fmin, fmax, step)) {
        const double a = angleOf(v);
        painter->drawLine(point(r, a), point(r - 10, a));
        const float m = DialLabel(v, range) + step / 2.0f;
        // The half-way tick after the last value would lie past the end of the scale: from 0 to 50
        // with step 10 the one at 55 is left out.
        if (m < fmax)
            painter->drawLine(point(r, angleOf(m)), point(r - 4, angleOf(m)));
    }
    // Finding a font means measuring all labels again and again, so the result is kept until a
    // limit, the geometry or the requested font changes. Any new input of ScaleLabels has to be
    // compared here too. The request is stored apart from the font found, which may be smaller.
    LabelFit& fit = m_LabelFit;
    if (!fit.valid || fit.min != m_Min || fit.max != m_Max || fit.radius != m_Radius || fit.center != m_Center
        || fit.request != m_LabelFont) {
        fit.labels = ScaleLabels(&fit.font);
        fit.min = m_Min;
        fit.max = m_Max;
        fit.radius = m_Radius;
        fit.center = m_Center;
        fit.request = m_LabelFont;
        fit.valid = true;
    }
    painter->setFont(fit.font);
    for (const ScaleLabel& label : fit.labels)
        painter->drawText(label.baseline, label.text);
}

QList<CAnalogMeter::ScaleLabel> CAnalogMeter::ScaleLabels(QFont* font) const
{
    const float fmin = static_cast<float>(m_Min), fmax = static_cast<float>(m_Max);
    const float step = MeterScaleStep(fmin, fmax, 7);
    *font = m_LabelFont;
    if (step <= 0.0f)
        return {};
    const QList<float> values = MeterScaleValues(fmin, fmax, step);
    const float range = fmax - fmin;
    const double cx = m_Center.x(), cy = m_Center.y(), r = m_Radius;
    // The labels along the inside of the arc, as a list for one font and one
    // stride (every stride-th tick labelled).
    auto place = [&](const QFontMetrics& metrics, int stride) {
        QList<ScaleLabel> labels;
        for (int i = 0; i < values.size(); i += stride) {
            const float v = values.at(i);
            const float t = (v - fmin) / range;
            const double rad = std::clamp(M_PI * ((v - fmin) / range), 0.0, M_PI);
            const QString text = QString::number(DialLabel(v, range), 'f', 2);
            const int w = metrics.horizontalAdvance(text);
            // The text slides left by its share of the scale: at the left end it begins at the
            // point, in the middle it is centred on it, and at the right end it finishes there,
            // each 3 pixels further right. End labels thus stay inside the arc.
            const int x = MeterPixel(cx - (r - 10) * std::cos(rad) + 3 - w * double(t));
            // Above the end ticks, which run level with the centre: a minus
            // sign on a tick's line would read as part of the tick.
            const int y = std::min(MeterPixel(cy - (r - 20) * std::sin(rad)) + metrics.height() / 4,
                                   MeterPixel(cy) - metrics.descent() - 2);
            labels.append({text, QPoint(x, y), QRect(x, y - metrics.ascent(), w, metrics.ascent() + metrics.descent())});
        }
        return labels;
    };
    // Numbers side by side read as one unless a blank's width parts them.
    auto apart = [](const QList<ScaleLabel>& labels, int gap) {
        // Compares every pair, because labels at opposite ends of the arc can meet as well as
        // neighbours. Growing one rectangle by the gap is enough to demand that distance between
        // the two.
        for (int i = 0; i < labels.size(); ++i)
            for (int j = i + 1; j < labels.size(); ++j)
                if (labels.at(i).rect.adjusted(-gap, -1, gap, 1).intersects(labels.at(j).rect))
                    return false;
        return true;
    };
    // Smaller first, down to the smallest size texts are fitted to; then
    // every second label, every third, ...
    QList<ScaleLabel> labels;
    // At the largest stride a single label is left, which has nothing to collide with, so the
    // search ends there once a size has been tried.
    for (int stride = 1; stride <= values.size(); ++stride) {
        for (qreal points = m_LabelFont.pointSizeF(); points >= TextFit::MinimumPointSize; points -= 0.5) {
            QFont sized = m_LabelFont;
            sized.setPointSizeF(points);
            const QFontMetrics metrics(sized);
            labels = place(metrics, stride);
            if (apart(labels, metrics.horizontalAdvance(QLatin1Char(' ')))) {
                *font = sized;
                return labels;
            }
        }
    }
    return labels;
}

// Gives the text of every tick, including those that ScaleLabels leaves out when it labels with a
// larger stride.
QStringList CAnalogMeter::LabelTexts() const
{
    const float fmin = static_cast<float>(m_Min), fmax = static_cast<float>(m_Max);
    QStringList texts;
    for (float v : MeterScaleValues(fmin, fmax, MeterScaleStep(fmin, fmax, 7)))
        texts << QString::number(DialLabel(v, fmax - fmin), 'f', 2);
    return texts;
}

QList<float> CAnalogMeter::MinorTicks() const
{
    const float fmin = static_cast<float>(m_Min), fmax = static_cast<float>(m_Max);
    const float step = MeterScaleStep(fmin, fmax, 7);
    QList<float> ticks;
    for (float v : MeterScaleValues(fmin, fmax, step)) {
        // The same rule as in DrawScale; the two must change together for this list to match the
        // drawn ticks.
        const float m = DialLabel(v, fmax - fmin) + step / 2.0f;
        if (m < fmax)
            ticks << m;
    }
    return ticks;
}

void CAnalogMeter::DrawNeedle(QPainter* painter, const QPoint& pivot, double length, double angle)
{
    // Shifted by half a turn so that the angle runs like the scale: 0 points left, 90 up, 180
    // right. With length 100 and angle 90 the offset is (0, -100).
    const double radians = (angle - 180.0) * M_PI / 180.0;
    const int dx = MeterPixel(length * std::cos(radians));
    const int dy = MeterPixel(length * std::sin(radians));
    painter->setPen(QPen(m_NeedleColor, 3));
    painter->drawLine(pivot, pivot + QPoint(dx, dy));
}

// ---- Colour meter ----

CColorMeter::CColorMeter(QWidget* parent)
    : QWidget(parent), m_BackgroundColor(Qt::white), m_BaseColor(Qt::red)
{
    hide();
}

QRect CColorMeter::PatchRect(const QPoint& origin, const QSize& image)
{
    // The float constant lies slightly under 0.42, so an image 200 wide gives an offset just below
    // 42, which is cut to 41. The patch is then 120 wide.
    const double factor = double(0.42f) * 0.5;
    return QRect(origin.x() + MeterPixel(image.width() * factor), origin.y() + MeterPixel(image.height() * factor),
                 MeterPixel(image.width() * 0.6), MeterPixel(image.height() * 0.6));
}

void CColorMeter::Paint()
{
    QWidget* view = parentWidget();
    QPainter painter;
    if (!BeginMeterPaint(painter, view, false, m_BackgroundColor, m_pBackground))
        return;
    QColor colour;
    // Hue and saturation come from the base colour and the level sets the brightness: 0 is black
    // and 255 the brightest. setHsv accepts nothing outside that range, hence the clamp.
    colour.setHsv(m_BaseColor.hue(), m_BaseColor.saturation(), std::clamp(m_Level, 0, 255), 255);
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    const QImage* image = m_pBackground;
    const QPoint origin = CentredOrigin(view, image);
    // Without a usable background the patch is sized as if there were one of 200 by 200.
    const QSize size = image && !image->isNull() ? image->size() : QSize(200, 200);
    painter.drawRoundedRect(PatchRect(origin, size), m_CornerRadius, m_CornerRadius, Qt::AbsoluteSize);
    painter.end();
}

// ---- Digital meter ----

CDigitalMeter::CDigitalMeter(QWidget* parent)
    : QWidget(parent), m_BackgroundColor(Qt::white), m_TextColor(Qt::white),
      m_Font(QString::fromLatin1(MeterFontFamily), 36)
{
    hide();
}

QString CDigitalMeter::Text() const { return FormatNumber(m_Value, 3, false, false); }

void CDigitalMeter::Paint()
{
    QWidget* view = parentWidget();
    QPainter painter;
    if (!BeginMeterPaint(painter, view, false, m_BackgroundColor, m_pBackground))
        return;
    painter.setPen(m_TextColor);
    painter.setFont(m_Font);
    const QString text = Text();
    const int fitted = FitFont(text, m_Font, m_TextRect.width());
    if (fitted != m_Font.pointSize()) {
        // Kept smaller until the next layout sets the size class's size again.
        m_Font.setPointSize(fitted);
        painter.setFont(m_Font);
    }
    painter.drawText(m_TextRect, Qt::AlignCenter, text);
    painter.end();
}

// ---- Bar meter ----

CBarMeter::CBarMeter(QWidget* parent)
    : QWidget(parent), m_BackgroundColor(255, 255, 255, 255), m_LabelColor(Qt::white),
      m_OverlayColor(255, 0, 0, 100), m_LabelFont(QString::fromLatin1(MeterFontFamily), 10)
{
    hide();
}

QRect CBarMeter::BarRect() const
{
    const int bottom = MeterPixel(m_BarTop + m_BarHeight);
    const int right = MeterPixel(m_BarLeft + m_BarWidth);
    // A QRect made from two corners includes both, so left 10 and width 30 give right 40 and a
    // width() of 31.
    return QRect(QPoint(m_BarLeft, m_BarTop), QPoint(right, bottom));
}

void CBarMeter::Paint()
{
    QWidget* view = parentWidget();
    QPainter painter;
    if (!BeginMeterPaint(painter, view, true, m_BackgroundColor, m_pBackground))
        return;
    const int bottom = MeterPixel(m_BarTop + m_BarHeight);
    const int right = MeterPixel(m_BarLeft + m_BarWidth);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    const double fill = std::clamp(m_FillLevel, 0.0, std::max(m_BarHeight, 0.0));
    // The bar fills from the bottom: with top 20, height 100 and level 30 it covers 90 to 120.
    // Level 0 still leaves a line one pixel high, as both corners are included.
    const int top = MeterPixel(m_BarTop + m_BarHeight - fill);
    const QRect fillRect(QPoint(m_BarLeft, top), QPoint(right, bottom));
    painter.fillRect(fillRect, QBrush(BarStrip()));
    // The overlay colour set in the constructor is translucent, so it tints the strip and must
    // come after it.
    painter.fillRect(fillRect, m_OverlayColor);
    DrawLabels(&painter, BarRect(), m_LabelColor);
    painter.end();
}

// Allows as many intervals as text lines fit, between 5 and 10: with a font height of 15 a bar of
// 120 gets 8, one of 40 gets 5 and one of 200 gets 10. The first test also avoids a division by
// zero.
int CBarMeter::MaxIntervals(int fontHeight, int barHeight) const
{
    if (fontHeight <= 0)
        return 10;
    if (barHeight >= 10 * fontHeight)
        return 10;
    return std::max(5, barHeight / fontHeight);
}

void CBarMeter::DrawLabels(QPainter* painter, const QRect& bar, const QColor& color)
{
    painter->setPen(color);
    painter->setFont(m_LabelFont);
    const int x = bar.left(), y1 = bar.top(), x2 = bar.right(), y2 = bar.bottom();
    // The 9 pixels at the right edge belong to the tick lines; texts must fit in what is left.
    const int lw = (x2 - 9) - x;
    int h = QFontMetrics(m_LabelFont).height();
    const int hb = y2 - y1;
    const float fmin = static_cast<float>(m_Min);
    const float fmax = static_cast<float>(m_Max);
    const float step = MeterScaleStep(fmin, fmax, MaxIntervals(h, hb));
    if (step <= 0.0f)
        return;
    const float range = fmax - fmin;
    // fmin lies at the bottom edge: with y2 = 120 and hb = 100 on a scale from 0 to 100, the value
    // 25 is drawn at 95.
    auto yOf = [&](float u) { return MeterPixel(y2 - double((u - fmin) / range) * hb); };
    QTextOption option(Qt::AlignRight | Qt::AlignHCenter);
    for (float v : MeterScaleValues(fmin, fmax, step)) {
        const int yv = yOf(v);
        const int yn = yOf(v + step);
        if (y1 <= yv && yv <= y2) {
            const QString text = QString::number(v, 'f', 2);
            const int fitted = FitFont(text, m_LabelFont, lw);
            if (fitted != m_LabelFont.pointSize()) {
                // Stored in the member, so later labels and later paints start from the smaller
                // size.
                m_LabelFont.setPointSize(fitted);
                painter->setFont(m_LabelFont);
                // The height places the text around its tick, so it has to follow the new size.
                h = QFontMetrics(m_LabelFont).height();
            }
            painter->drawLine(x2 - 9, yv, x2, yv);
            painter->drawText(QRectF(x, yv - h / 2, lw, h), text, option);
        }
        // The next tick lies higher, so the difference is negative: 95 and 70 give 95 - 12 = 83.
        // After the last value this point can fall outside the bar, which the test below catches.
        const int mid = yv + (yn - yv) / 2;
        if (y1 <= mid && mid <= y2)
            painter->drawLine(x2 - 6, mid, x2, mid);
    }
}

QStringList CBarMeter::LabelTexts(const QFontMetrics& metrics) const
{
    const QRect bar = BarRect();
    const float fmin = static_cast<float>(m_Min), fmax = static_cast<float>(m_Max);
    // The number of intervals depends on the font height, so the texts match the drawn ones only
    // when the metrics belong to the font DrawLabels starts with.
    const float step = MeterScaleStep(fmin, fmax, MaxIntervals(metrics.height(), bar.bottom() - bar.top()));
    QStringList texts;
    for (float v : MeterScaleValues(fmin, fmax, step))
        texts << QString::number(v, 'f', 2);
    return texts;
}
