// Painting of the graph window: pixel mapping, ticks, axes, curves, the X
// band, cursor read-outs and prediction curves.
#include "Gui/Graph/GraphWindow.h"
#include "Gui/Graph/GraphCurveCache.h"

#include "Base/Helpers.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QToolBar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {
const float NoValueF = float(GraphNoValue);
const QColor MajorGridColour(233, 211, 135);
const QColor XGridColour(168, 211, 231);
const QColor XTickColour(48, 48, 48);
const QColor XBandColour(128, 128, 128);

QFont GraphFont()
{
    QFont f(QStringLiteral("Helvetica"));
    f.setPointSize(10);
    return f;
}

bool Drawable(float y) { return y != NoValueF; }

// Columns taller than this many pixels are filled rather than stroked.
constexpr int SpanFillHeight = 3;

// The coverage of a solid 2-pixel line with square caps from (0, 0) to
// (dx, dy), as the raster engine draws it with antialiasing. A dense
// curve's joins and short columns repeat a few such shapes thousands of
// times; blending a kept coverage costs a fraction of stroking the line
// again. The engine draws a line moved by whole pixels with the same
// coverage, except one at exactly 45 degrees, which is always stroked.
struct CStrokeMask {
    int left = 0, top = 0, width = 0, height = 0;  // relative to the line's start
    std::vector<uchar> alpha;
    std::vector<std::pair<int, int>> rows;  // each row's covered columns [first, end)
    std::vector<std::pair<int, int>> cols;  // each column's covered rows [first, end)
};

class CStrokeMasks
{
public:
    static constexpr int MostDx = 8;
    static constexpr int MostDy = 1024;

    // Null where the line is to be stroked by the painter.
    const CStrokeMask* Get(int dx, int dy)
    {
        if (std::abs(dx) > MostDx || std::abs(dy) > MostDy || (dx != 0 && std::abs(dx) == std::abs(dy)))
            return nullptr;
        const quint64 key = (quint64(quint32(dx)) << 32) | quint32(dy);
        auto it = m_Masks.find(key);
        if (it != m_Masks.end())
            return &it->second;
        // A bounded store: the shapes of a few windows' curves.
        if (m_Bytes > MostBytes) {
            m_Masks.clear();
            m_Bytes = 0;
        }
        const int margin = 4;
        const int ox = margin - std::min(0, dx), oy = margin - std::min(0, dy);
        QImage image(std::abs(dx) + 2 * margin + 1, std::abs(dy) + 2 * margin + 1,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(ox, oy, ox + dx, oy + dy);
        }
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]))
                    box |= QRect(x, y, 1, 1);
        }
        CStrokeMask& m = m_Masks[key];
        m.left = box.left() - ox;
        m.top = box.top() - oy;
        m.width = box.width();
        m.height = box.height();
        m.alpha.resize(size_t(m.width) * size_t(m.height));
        m.rows.assign(size_t(m.height), {0, 0});
        for (int y = 0; y < m.height; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(box.top() + y));
            int first = m.width, end = 0;
            for (int x = 0; x < m.width; ++x) {
                const uchar a = uchar(qAlpha(line[box.left() + x]));
                m.alpha[size_t(y) * size_t(m.width) + size_t(x)] = a;
                if (a) {
                    first = std::min(first, x);
                    end = x + 1;
                }
            }
            m.rows[size_t(y)] = {std::min(first, end), end};
        }
        m.cols.assign(size_t(m.width), {0, 0});
        for (int x = 0; x < m.width; ++x) {
            int first = m.height, end = 0;
            for (int y = 0; y < m.height; ++y) {
                if (m.alpha[size_t(y) * size_t(m.width) + size_t(x)]) {
                    first = std::min(first, y);
                    end = y + 1;
                }
            }
            m.cols[size_t(x)] = {std::min(first, end), end};
        }
        m_Bytes += m.alpha.size() + 64;
        return &m;
    }

private:
    static constexpr size_t MostBytes = size_t(32) << 20;
    std::unordered_map<quint64, CStrokeMask> m_Masks;
    size_t m_Bytes = 0;
};

class CSpanCover;

// Painting runs on the GUI thread only: one store for every window.
CStrokeMasks& StrokeMasks()
{
    static CStrokeMasks masks;
    return masks;
}

// x times a / 255 in each 8-bit channel, rounded as the raster engine's
// blending rounds it.
inline QRgb ChannelMul(QRgb x, uint a)
{
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return QRgb(t) | QRgb(t >> 24);
}

// Fills opaque rectangles straight into the image a raster painter draws
// on: a curve of a million samples fills a tall 2-pixel span per column,
// and the painter's own fill treats each of its rows as a span to blend.
// Only where the result is the painter's to the pixel: an image of 32-bit
// pixels at scale 1, moved by whole pixels, clipped by rectangles.
class CSpanWriter
{
public:
    CSpanWriter(QPainter& painter, const QRect& clip, const QColor& colour)
    {
        QPaintEngine* engine = painter.paintEngine();
        if (!engine || engine->type() != QPaintEngine::Raster || colour.alpha() != 255 ||
            painter.compositionMode() != QPainter::CompositionMode_SourceOver)
            return;
        QPaintDevice* device = engine->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            return;
        m_pImage = static_cast<QImage*>(device);
        const QImage::Format f = m_pImage->format();
        // A shared image would be copied on the first write, away from
        // the painter's pixels.
        if (!m_pImage->isDetached() || m_pImage->devicePixelRatioF() != 1.0 ||
            (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)) {
            m_pImage = nullptr;
            return;
        }
        const QTransform t = painter.deviceTransform();
        if (t.type() > QTransform::TxTranslate || t.dx() != std::trunc(t.dx()) || t.dy() != std::trunc(t.dy())) {
            m_pImage = nullptr;
            return;
        }
        m_Offset = QPoint(int(t.dx()), int(t.dy()));
        if (painter.opacity() != 1.0) {
            m_pImage = nullptr;
            return;
        }
        // Kept coverage is blended as the engine blends a solid pen, on
        // pixels that need no conversion.
        m_bStrokes = painter.testRenderHint(QPainter::Antialiasing) &&
                     (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied);
        QRect area = clip;
        if (painter.hasClipping()) {
            const QRegion own = painter.clipRegion();
            if (own.rectCount() > 1) {
                m_pImage = nullptr;
                return;
            }
            area &= own.boundingRect();
        }
        const QRect clipped = area.translated(m_Offset) & m_pImage->rect();
        // The system clip (the part of the window being painted, without
        // its children) may be several rectangles, already in pixels.
        const QRegion system = engine->systemClip();
        if (system.isEmpty()) {
            m_Clips.append(clipped);
        } else {
            for (const QRect& r : system)
                if (!(r & clipped).isEmpty())
                    m_Clips.append(r & clipped);
        }
        m_Pixel = colour.rgba();
        // Not bits(): the painter's image is detached already, and bits()
        // would count as a change of the image for its cache key.
        m_pBits = const_cast<uchar*>(m_pImage->constBits());
        m_Stride = m_pImage->bytesPerLine();
    }
    bool Usable() const { return m_pImage; }
    void Fill(const QRect& r)
    {
        const QRect moved = r.translated(m_Offset);
        for (const QRect& clip : m_Clips) {
            const QRect d = moved & clip;
            if (!d.isEmpty())
                FillPixels(d);
        }
    }

    // Spans with nothing blended between them give every pixel they reach
    // the same colour in any order: they wait here until a stroke is to
    // blend over them or the curve ends. A dense curve's spans stand side
    // by side and share most of their rows: those rows are filled once
    // across a whole group, a few cache lines a row, instead of span by span.
    void Queue(const QRect& r)
    {
        const QRect moved = r.translated(m_Offset);
        for (const QRect& clip : m_Clips) {
            const QRect d = moved & clip;
            if (!d.isEmpty())
                m_Queued.push_back(d);
        }
    }
    void Flush()
    {
        if (m_Queued.empty())
            return;
        const size_t count = m_Queued.size();
        for (size_t i = 0; i < count;) {
            // Spans each touching the one before, with rows all of them hold.
            int left = m_Queued[i].left(), right = m_Queued[i].right();
            int top = m_Queued[i].top(), bottom = m_Queued[i].bottom();
            size_t j = i + 1;
            for (; j < count; ++j) {
                const QRect& r = m_Queued[j];
                const int t = std::max(top, r.top()), b = std::min(bottom, r.bottom());
                if (r.left() < m_Queued[j - 1].left() || r.left() > m_Queued[j - 1].right() + 1 || t > b)
                    break;
                top = t;
                bottom = b;
                right = std::max(right, r.right());
            }
            if (j - i > 1) {
                FillPixels(QRect(QPoint(left, top), QPoint(right, bottom)));
                for (size_t k = i; k < j; ++k) {
                    const QRect& r = m_Queued[k];
                    if (r.top() < top)
                        FillPixels(QRect(QPoint(r.left(), r.top()), QPoint(r.right(), top - 1)));
                    if (r.bottom() > bottom)
                        FillPixels(QRect(QPoint(r.left(), bottom + 1), QPoint(r.right(), r.bottom())));
                }
            } else {
                FillPixels(m_Queued[i]);
            }
            i = j;
        }
        m_Queued.clear();
    }

    // The pen's 2-pixel line from a to b, from its kept coverage; false
    // where the painter is to stroke it (a shape not kept, or a line that
    // reaches past the clip, where the engine cuts it). With `cover`, the
    // pixels the curve's own spans hold are left as they are.
    bool Stroke(QPoint a, QPoint b, const CSpanCover* cover = nullptr)
    {
        if (!m_bStrokes)
            return false;
        const CStrokeMask* m = StrokeMasks().Get(b.x() - a.x(), b.y() - a.y());
        if (!m)
            return false;
        const QRect box(a + m_Offset + QPoint(m->left, m->top), QSize(m->width, m->height));
        bool inside = false;
        for (const QRect& clip : m_Clips)
            inside = inside || clip.contains(box);
        if (!inside)
            return false;
        if (cover && StrokeOutside(a, *m, *cover))
            return true;
        // The pen is opaque: a pixel becomes colour x c + pixel x (255 - c),
        // which leaves it as it is where c is 0 and gives the colour where
        // c is 255.
        for (int y = 0; y < box.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(m_pBits + qsizetype(box.top() + y) * m_Stride) + box.left();
            const uchar* cover = m->alpha.data() + size_t(y) * size_t(m->width);
            int x = m->rows[size_t(y)].first;
            const int end = m->rows[size_t(y)].second;
#if defined(__SSE2__)
            const __m128i zero = _mm_setzero_si128();
            const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(int(m_Pixel)), zero);
            const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(0x80);
            // The same rounding as ChannelMul, eight channels at a time.
            auto mul = [&](__m128i v, __m128i a) {
                __m128i t = _mm_mullo_epi16(v, a);
                t = _mm_add_epi16(t, _mm_srli_epi16(t, 8));
                return _mm_srli_epi16(_mm_add_epi16(t, half), 8);
            };
            for (; x + 4 <= end; x += 4) {
                quint32 four;
                std::memcpy(&four, cover + x, 4);
                if (four == 0)
                    continue;
                const __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero);
                const __m128i pairs = _mm_unpacklo_epi16(c, c);
                const __m128i cLo = _mm_unpacklo_epi32(pairs, pairs), cHi = _mm_unpackhi_epi32(pairs, pairs);
                __m128i* at = reinterpret_cast<__m128i*>(line + x);
                const __m128i d = _mm_loadu_si128(at);
                const __m128i lo = _mm_add_epi16(mul(colour, cLo), mul(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, cLo)));
                const __m128i hi = _mm_add_epi16(mul(colour, cHi), mul(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, cHi)));
                _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
            }
#endif
            for (; x < end; ++x) {
                const uint c = cover[x];
                if (c == 0)
                    continue;
                const QRgb src = ChannelMul(m_Pixel, c);
                line[x] = src + ChannelMul(line[x], 255 - qAlpha(src));
            }
        }
        return true;
    }

private:
    bool StrokeOutside(QPoint a, const CStrokeMask& m, const CSpanCover& cover);

    // An opaque rectangle in the image's pixels, inside the clip.
    void FillPixels(const QRect& d)
    {
        // Locals: the writes through the image's pointer could reach
        // the members as far as the compiler knows.
        const QRgb pixel = m_Pixel;
        const qsizetype stride = m_Stride;
        uchar* row = m_pBits + qsizetype(d.top()) * stride + qsizetype(d.left()) * 4;
        const int width = d.width();
        if (width == 2) {
            const quint64 two = quint64(pixel) | (quint64(pixel) << 32);
            for (int y = d.top(); y <= d.bottom(); ++y, row += stride)
                std::memcpy(row, &two, sizeof two);
        } else {
            for (int y = d.top(); y <= d.bottom(); ++y, row += stride)
                std::fill(reinterpret_cast<QRgb*>(row), reinterpret_cast<QRgb*>(row) + width, pixel);
        }
    }

    QImage* m_pImage = nullptr;
    bool m_bStrokes = false;
    uchar* m_pBits = nullptr;
    qsizetype m_Stride = 0;
    QPoint m_Offset;
    QVector<QRect> m_Clips;
    QRgb m_Pixel = 0;
    std::vector<QRect> m_Queued;  // in the image's pixels, clipped
};

// The pixel rows each column of the plot area gets from a curve's filled
// spans. A join between two tall columns of a dense curve mostly runs
// inside the spans on either side; where it lies wholly inside them,
// stroking it (the bulk of a dense curve's cost) changes no pixel beyond
// the last bit of a colour channel.
class CSpanCover
{
public:
    explicit CSpanCover(const QRect& area) : m_Area(area), m_Cols(std::max(0, area.width())) {}
    void Add(const QRect& span)
    {
        const QRect r = span & m_Area;
        for (int x = r.left(); x <= r.right() && !r.isEmpty(); ++x)
            m_Cols[x - m_Area.left()].Add(r.top(), r.bottom());
        m_bAny = m_bAny || !r.isEmpty();
    }
    // Whether every pixel a 2-pixel-wide stroke from a to b with square caps
    // touches is covered; with some room for the rasteriser's rounding.
    bool Covers(QPoint a, QPoint b) const
    {
        if (!m_bAny)
            return false;  // a stroke of some length reaches a column
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double len = std::hypot(dx, dy);
        if (len == 0.0 || std::abs(a.y()) > 30000 || std::abs(b.y()) > 30000 ||
            std::abs(a.x()) > 30000 || std::abs(b.x()) > 30000)
            return false;
        const double e = 1.1;  // half the width, and the cap, with room
        // Most joins of a dense curve lie deep inside its spans: a box
        // round the stroke (its corners lie within e times the root of two
        // of the ends) that the spans hold answers without the outline.
        const double r = 1.56;
        const int b0 = int(std::floor(std::min(a.x(), b.x()) - r)), b1 = int(std::ceil(std::max(a.x(), b.x()) + r)) - 1;
        const int r0 = int(std::floor(std::min(a.y(), b.y()) - r)), r1 = int(std::ceil(std::max(a.y(), b.y()) + r)) - 1;
        if (b0 >= m_Area.left() && b1 <= m_Area.right()) {
            bool held = true;
            for (int c = b0; c <= b1 && held; ++c)
                held = m_Cols[c - m_Area.left()].Holds(r0, r1);
            if (held)
                return true;
        }
        const double ux = dx / len * e, uy = dy / len * e;
        const double px[4] = {a.x() - ux - uy, a.x() - ux + uy, b.x() + ux + uy, b.x() + ux - uy};
        const double py[4] = {a.y() - uy + ux, a.y() - uy - ux, b.y() + uy - ux, b.y() + uy + ux};
        const int c0 = int(std::floor(*std::min_element(px, px + 4)));
        const int c1 = int(std::ceil(*std::max_element(px, px + 4))) - 1;
        for (int c = c0; c <= c1; ++c) {
            if (c < m_Area.left() || c > m_Area.right())
                return false;
            // The stroke's extent in Y within the pixel column [c, c + 1].
            double lo = 1e9, hi = -1e9;
            for (int i = 0; i < 4; ++i) {
                const int j = (i + 1) % 4;
                double xa = px[i], ya = py[i], xb = px[j], yb = py[j];
                if (xa > xb) {
                    std::swap(xa, xb);
                    std::swap(ya, yb);
                }
                const double l = std::max(xa, double(c)), r = std::min(xb, double(c + 1));
                if (l > r)
                    continue;
                auto yAt = [&](double x) { return xb == xa ? ya : ya + (yb - ya) * (x - xa) / (xb - xa); };
                const double y1 = xb == xa ? std::min(ya, yb) : yAt(l), y2 = xb == xa ? std::max(ya, yb) : yAt(r);
                lo = std::min({lo, y1, y2});
                hi = std::max({hi, y1, y2});
            }
            if (lo > hi)
                continue;
            if (!m_Cols[c - m_Area.left()].Holds(int(std::floor(lo)), int(std::ceil(hi)) - 1))
                return false;
        }
        return true;
    }

private:
    // A few disjoint row intervals; more are not kept (a join over them is
    // then stroked as before).
    struct Column {
        int n = 0;
        int lo[4], hi[4];
        void Add(int a, int b)
        {
            for (int i = 0; i < n; ++i) {
                if (a <= hi[i] + 1 && b >= lo[i] - 1) {
                    a = std::min(a, lo[i]);
                    b = std::max(b, hi[i]);
                    lo[i] = lo[--n];
                    hi[i] = hi[n];
                    i = -1;  // the grown interval may now meet another
                }
            }
            if (n < 4) {
                lo[n] = a;
                hi[n++] = b;
            }
        }
        bool Holds(int a, int b) const
        {
            for (int i = 0; i < n; ++i)
                if (lo[i] <= a && b <= hi[i])
                    return true;
            return false;
        }
    };

public:
    // Whether a span holds a pixel of r.
    bool Meets(const QRect& r) const
    {
        if (!m_bAny)
            return false;
        const int left = std::max(r.left(), m_Area.left()), right = std::min(r.right(), m_Area.right());
        for (int x = left; x <= right; ++x) {
            const Column& col = m_Cols[x - m_Area.left()];
            for (int i = 0; i < col.n; ++i)
                if (col.lo[i] <= r.bottom() && col.hi[i] >= r.top())
                    return true;
        }
        return false;
    }
    // The runs of rows in [a, b] of column x that no span holds, each
    // handed to f(first, last).
    template <typename F>
    void Uncovered(int x, int a, int b, F f) const
    {
        if (x < m_Area.left() || x > m_Area.right()) {
            f(a, b);
            return;
        }
        const Column& col = m_Cols[x - m_Area.left()];
        while (a <= b) {
            int next = b + 1;  // where the next held run starts
            bool held = false;
            for (int i = 0; i < col.n && !held; ++i) {
                if (col.lo[i] <= a && a <= col.hi[i]) {
                    a = col.hi[i] + 1;
                    held = true;
                } else if (col.lo[i] > a) {
                    next = std::min(next, col.lo[i]);
                }
            }
            if (held)
                continue;
            f(a, next - 1);
            a = next;
        }
    }

private:
    QRect m_Area;
    std::vector<Column> m_Cols;
    bool m_bAny = false;  // a span was added
};

// A join over the curve's spans: of the pixels the spans hold, those of a
// span drawn before keep the curve's colour (a blend of the colour over
// itself, to the last bit of a channel) and those of a span drawn after
// are filled again, so only the rest is blended, a column at a time.
bool CSpanWriter::StrokeOutside(QPoint a, const CStrokeMask& m, const CSpanCover& cover)
{
    // Where no span reaches, the rows are blended whole, a few pixels at a time.
    if (!cover.Meets(QRect(a + QPoint(m.left, m.top), QSize(m.width, m.height))))
        return false;
    const int top = a.y() + m.top;
    for (int i = 0; i < m.width; ++i) {
        const std::pair<int, int> rows = m.cols[size_t(i)];
        if (rows.first >= rows.second)
            continue;
        const int x = a.x() + m.left + i;
        const uchar* alpha = m.alpha.data() + size_t(i);
        QRgb* column = reinterpret_cast<QRgb*>(m_pBits) + (x + m_Offset.x());
        cover.Uncovered(x, top + rows.first, top + rows.second - 1, [&](int first, int last) {
            for (int y = first; y <= last; ++y) {
                const uint c = alpha[size_t(y - top) * size_t(m.width)];
                if (c == 0)
                    continue;
                QRgb* p = reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(column) + qsizetype(y + m_Offset.y()) * m_Stride);
                if (c == 255) {
                    *p = m_Pixel;
                } else {
                    const QRgb src = ChannelMul(m_Pixel, c);
                    *p = src + ChannelMul(*p, 255 - qAlpha(src));
                }
            }
        });
    }
    return true;
}

// Doubles the step until (b - a) / step fits `limit`, as the scales lay out
// their ticks; a bounded number of tries for a room too small for one label.
void FitStep(float lo, float hi, int limit, float* a, float* b, float* step)
{
    for (int i = 0; i < CGraphWindow::MaxStepLoops && (double(*b) - *a) / *step > limit && std::isfinite(*step * 2.0f);
         ++i) {
        *a = NextStepMultiple(lo, *step);
        *b = NextStepMultiple(hi, *step);
        *step *= 2.0f;
    }
}

// Ticks from t while t <= end, ending also where the step no longer moves t.
QVector<double> CollectTicks(double t, double end, float step)
{
    QVector<double> ticks;
    for (int i = 0; i < CGraphWindow::MaxTickCount && t <= end; ++i) {
        ticks.append(t);
        if (t + step == t)
            break;
        t += step;
    }
    return ticks;
}
}  // namespace

const CCurveCache* CGraphWindow::CachedSeries(int key, bool refresh) const
{
    CDataManager* store = m_pDataManager;
    if (!store || key < 0)
        return nullptr;
    std::unique_ptr<CCurveCache>& slot = m_CurveCache[key];
    if (!slot)
        slot.reset(new CCurveCache);
    CCurveCache* c = slot.get();
    if (refresh)
        c->Clear();
    // Read in blocks up to where the series stood at the start: the copy
    // in flight stays small however long the series is.
    const CDataBranch* series = store->GetBranch(key);
    if (!series) {
        m_CurveCache.erase(key);
        return nullptr;
    }
    const int end = series->Count();
    constexpr int Block = 1 << 16;
    QVector<double> xs, ys;
    CCurveCache::XRun run;
    while (c->Count() < end) {
        const int got = store->CopyRange(key, c->Count(), std::min(Block, end - c->Count()), &xs, &ys);
        if (got <= 0)
            break;
        // Asked after the read: a run that still holds covers what was read.
        run.count = series->FixedRateX(&run.first, &run.step);
        c->Append(xs, ys, run);
    }
    return c;
}

// ---- Mapping ----

namespace {
inline int ClampPixel(double v)
{
    if (!std::isfinite(v))
        return -32000;
    if (v > 32000.0)
        return 32000;
    if (v < -32000.0)
        return -32000;
    return int(std::trunc(v));
}

inline int PixelX(float value, float min, float max, const QRect& area)
{
    const double span = double(max) - double(min);
    if (span == 0.0)
        return -32000;
    return ClampPixel(area.left() + (double(value) - min) / span * (area.right() - area.left()));
}

inline int PixelY(float value, float min, float max, const QRect& area)
{
    const double span = double(max) - double(min);
    if (span == 0.0)
        return -32000;
    const double share = (double(value) - min) / span * (area.bottom() - area.top());
    if (!std::isfinite(share))
        return -32000;
    return ClampPixel(area.bottom() - std::trunc(std::max(-1e9, std::min(1e9, share))));
}
}  // namespace

int CGraphWindow::PixelClamp(double v) { return ClampPixel(v); }

int CGraphWindow::ValueToPixelX(float value, float min, float max, const QRect& area)
{
    return PixelX(value, min, max, area);
}

int CGraphWindow::ValueToPixelY(float value, float min, float max, const QRect& area)
{
    return PixelY(value, min, max, area);
}

double CGraphWindow::PixelToValueX(int x, float min, float max, const QRect& area)
{
    const int w = area.right() - area.left();
    return w == 0 ? double(min) : min + double(x - area.left()) / w * (double(max) - min);
}

double CGraphWindow::PixelToValueY(int y, float min, float max, const QRect& area)
{
    const int h = area.bottom() - area.top();
    return h == 0 ? double(min) : min + double(area.bottom() - y) / h * (double(max) - min);
}

// ---- Ticks ----

float CGraphWindow::FirstTickStep(double range)
{
    if (!(range > 0.0) || !std::isfinite(range))
        return 1.0f;
    const double l = std::log10(range);
    double e = std::floor(l);
    if (l - std::trunc(l) > 0.5)
        e += 1.0;
    e -= 1.0;
    const float step = float(std::pow(10.0, e));
    return step > 0.0f && std::isfinite(step) ? step : 1.0f;
}

QVector<double> CGraphWindow::YTickValues(float lo, float hi, int maxTicks, bool fromZero, float* stepOut)
{
    QVector<double> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return ticks;
    if (lo > hi)
        std::swap(lo, hi);
    if (lo == 0.0f && hi == 0.0f) {
        lo = -0.1f;
        hi = 0.1f;
    }
    float step = FirstTickStep(double(hi) - lo);
    float a = NextStepMultiple(lo, step), b = NextStepMultiple(hi, step);
    if (a == b) {
        const float oa = a;
        a = oa * 0.9f;
        b = oa * 1.1f;
        if (a > b)
            std::swap(a, b);
    }
    // Doubling ends at the first step that fits, or after a bounded number
    // of tries for an area too low for one label.
    FitStep(lo, hi, maxTicks, &a, &b, &step);
    if (stepOut)
        *stepOut = step;
    const double span = fromZero ? b : double(b) - a;
    return CollectTicks(fromZero ? 0.0 : a, b < 0 ? b - span / 100 : b + span / 100, step);
}

QVector<double> CGraphWindow::XTickValues(float lo, float hi, float minSpacing, int maxLabels, float* stepOut)
{
    QVector<double> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return ticks;
    float step = FirstTickStep(double(hi) - lo);
    float a = lo, b = hi;
    if (std::isfinite(minSpacing) && minSpacing > 0.0f) {
        a = NextStepMultiple(lo, minSpacing);
        b = NextStepMultiple(hi, minSpacing);
    }
    if (a == b) {
        a *= 0.9f;
        b *= 1.1f;
    }
    FitStep(lo, hi, maxLabels, &a, &b, &step);
    if (stepOut)
        *stepOut = step;
    return CollectTicks(a, b, step);
}

QString CGraphWindow::FormatAxisValue(double ratePeriod, int unitCode, float value) const
{
    double f = 1.0;
    switch (unitCode) {
    case 0: f = 0.001; break;
    case 2: f = 60.0; break;
    case 3: f = 3600.0; break;
    default: f = 1.0; break;
    }
    return FormatNumber(double(value) * ratePeriod * f, 5, false, false);
}

QRect CGraphWindow::GetRemoveButtonRect(int plot) const
{
    const CPlotRecord p = GetPlot(plot);
    const CDataBranch* b = GetPlotBranch(plot);
    if (!b)
        return QRect();
    const int px = ValueToPixelX(float(b->GetTime(0)), m_XMin, m_XMax, m_PlotRect);
    const int py = ValueToPixelY(float(b->GetValue(0)), p.yMin, p.yMax, m_PlotRect);
    return QRect(QPoint(px + 3, py - 16), QPoint(px + 16, py - 3));
}

// ---- Paint pipeline ----

void CGraphWindow::paintEvent(QPaintEvent* event)
{
    const QRect bar(m_pToolBar->mapTo(this, QPoint(0, 0)), m_pToolBar->size());
    m_bToolbarOutside = !bar.contains(event->rect());
    // The frame only where the paint reaches it; the inside is all ours.
    if (!InsideRect().contains(event->rect()))
        QMdiSubWindow::paintEvent(event);
    if (isMinimized())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A live frame continues the last whole paint; a paint of the whole
    // window starts a new one; the pixmap shown under a drag ends it.
    // The border and title bar are not ours: a paint of the inside is whole.
    const bool whole = event->rect().contains(InsideRect());
    bool shown = false;
    switch (m_RepaintReason) {
    case RepaintCursorDrag:
        painter.drawPixmap(0, 0, m_Pixmap);
        DrawCursorReadout(&painter);
        DrawTwoCursorReadout(&painter);
        m_bLiveShown = false;
        break;
    case RepaintZoomRect:
        painter.drawPixmap(0, 0, m_Pixmap);
        painter.fillRect(m_ZoomRect, QColor(128, 128, 164, 128));
        m_bLiveShown = false;
        break;
    case RepaintGrab:
        m_bDrawOverlays = false;
        PaintContents(painter);
        m_bDrawOverlays = true;
        break;
    default:
        PaintContents(painter);
        shown = whole || (m_RepaintReason == RepaintTimer && m_bLiveShown);
        break;
    }
    painter.end();
    if (shown && !whole) {
        // Samples that came after the frame's columns were chosen fell
        // outside them: the next frame starts where this one was meant to end.
        m_LiveCounts = m_LiveTarget;
        if (!(CurrentView() == m_LiveShown)) {
            m_bLiveShown = false;
            update();
        }
    } else if (shown) {
        m_bLiveShown = m_bPaintPlots && m_bToolbarOutside;
        m_LiveShown = CurrentView();
        m_LiveCounts.clear();
        for (const CPlotRecord& p : m_Plots) {
            auto c = m_CurveCache.find(p.key);
            if (c != m_CurveCache.end() && c->second)
                m_LiveCounts.insert(p.key, c->second->Count());
        }
    } else if (whole && m_RepaintReason != RepaintGrab) {
        m_bLiveShown = false;
    }
    m_RepaintReason = RepaintFull;
}

CGraphWindow::LiveView CGraphWindow::CurrentView() const
{
    LiveView v;
    v.size = size();
    v.plot = m_PlotRect;
    v.xMin = m_XMin;
    v.xMax = m_XMax;
    v.mode = m_SourceMode;
    v.xKey = m_XAxisRecord.key;
    v.playback = m_PlaybackSample;
    v.grid = m_bShowGrid;
    for (const CPlotRecord& p : m_Plots)
        v.plots << p.key << p.yMin << p.yMax << p.visible << double(p.colour.rgba()) << p.penStyle << p.markerSize;
    return v;
}

QRect CGraphWindow::LiveFrameRect(QHash<int, int>* counts) const
{
    if (!m_bLiveShown || m_SourceMode != SourceTime || !(m_XMax > m_XMin) || !(m_LiveShown == CurrentView()))
        return QRect();
    const QRect& pr = m_PlotRect;
    int from = pr.right() + 1, to = pr.left() - 1;
    for (const CPlotRecord& p : m_Plots) {
        if (!p.visible)
            continue;
        const auto drawn = m_LiveCounts.constFind(p.key);
        const CCurveCache* c = CachedSeries(p.key, false);
        if (drawn == m_LiveCounts.constEnd() || !c || !c->sorted || c->Count() < *drawn)
            return QRect();
        if (counts)
            counts->insert(p.key, c->Count());
        if (c->Count() == *drawn)
            continue;
        // The old end's column is drawn anew (its last stroke went to the
        // old last sample), with the joins whose leaving out a new span may
        // decide, and room for the anti-aliased edges.
        const int a = *drawn > 0 ? ValueToPixelX(c->X(*drawn - 1), m_XMin, m_XMax, pr) - 16 : pr.left();
        const int b = ValueToPixelX(c->X(c->Count() - 1), m_XMin, m_XMax, pr) + 4;
        from = std::min(from, a);
        to = std::max(to, b);
    }
    // Nothing new in view: the whole paint, which also looks whether the
    // new samples call for another scale.
    const QRect r = QRect(QPoint(from, pr.top()), QPoint(to, pr.bottom())) & pr;
    return r.isEmpty() ? QRect() : r;
}

QRect CGraphWindow::RepaintLiveFrame(QPaintDevice* device)
{
    m_LiveTarget.clear();
    const QRect r = LiveFrameRect(&m_LiveTarget);
    m_RepaintReason = RepaintTimer;
    if (device)
        render(device, r.isNull() ? QPoint() : r.topLeft(), r.isNull() ? QRegion(rect()) : QRegion(r));
    else if (r.isNull())
        repaint(InsideRect());  // the border and title bar stay as they are
    else
        repaint(r);
    return r;
}

void CGraphWindow::LayoutPlotRect()
{
    const QMargins m = contentsMargins();
    const int L = m.left();
    const int T = TitleBarHeight();
    const int R = width() - 1 - m.right();
    const int B = height() - m.bottom();
    int leftWidth = 44;
    if (!m_bBusy && !m_Plots.isEmpty() && m_LeftScalePlot >= 0)
        leftWidth = std::max(44, MeasuredAxisWidth(true, m_LeftScalePlot));
    int rightWidth = 0;
    if (m_Plots.size() >= 2)
        rightWidth = std::max(44, MeasuredAxisWidth(false, m_RightScalePlot));
    int left = L + 1 + leftWidth, right = R - 1 - rightWidth;
    if (m_SourceMode == SourceXYPlot) {
        left += 4;
        right -= 4;
    }
    m_PlotRect = QRect(QPoint(left, T + 44), QPoint(right, B - 40 - 50));
}

int CGraphWindow::MeasuredAxisWidth(bool left, int plot)
{
    // Everything the measurement reads: the scale, the number format, the
    // plot area's height (the number of ticks) and whether the series is there.
    QVector<double> key{double(plot), double(m_PlotRect.height()), double(m_SourceMode), double(m_Plots.size())};
    if (plot >= 0 && plot < m_Plots.size()) {
        const CPlotRecord& p = m_Plots.at(plot);
        key << p.key << p.yMin << p.yMax << p.decimals << p.nativePrefix << p.displayPrefix << p.expNotation
            << (GetPlotBranch(plot) != nullptr);
    }
    AxisWidth& kept = m_AxisWidth[left ? 0 : 1];
    if (kept.key != key) {
        QImage scratch(1, 1, QImage::Format_ARGB32);
        QPainter measure(&scratch);
        kept.width = DrawAxis(measure, QRect(), left, plot, true);
        kept.key = key;
    }
    return kept.width;
}

bool CGraphWindow::PaintsPlotAreaOnly(QPainter& painter) const
{
    const QPaintEngine* engine = painter.paintEngine();
    const QTransform t = painter.deviceTransform();
    if (!engine || engine->systemClip().isEmpty() || t.type() > QTransform::TxTranslate ||
        t.dx() != std::trunc(t.dx()) || t.dy() != std::trunc(t.dy()))
        return false;
    const QRect painted = engine->systemClip().boundingRect().translated(-int(t.dx()), -int(t.dy()));
    // The right band's minor marks reach into the plot area's last column.
    const QRect inner(m_PlotRect.topLeft(), QPoint(m_PlotRect.right() - 1, m_PlotRect.bottom()));
    return inner.contains(painted);
}

void CGraphWindow::PaintContents(QPainter& painter)
{
    const QMargins m = contentsMargins();
    const int L = m.left();
    const int T = TitleBarHeight();
    const int R = width() - 1 - m.right();
    const int B = height() - m.bottom();
    const QRect graph(QPoint(L, T), QPoint(R, B - 40));
    LayoutPlotRect();
    if (m_Plots.isEmpty()) {
        m_XMin = 0.0f;
        m_XMax = 10.0f;
    }
    // A paint inside the plot area (a live frame) leaves the bands, titles
    // and strips as they are shown: of the axes only the grid is drawn.
    m_bGridOnly = PaintsPlotAreaOnly(painter);
    if (!PaintKeptAxes(painter, graph))
        DrawAxesPicture(painter, graph);
    DrawGraph(painter, graph);
    m_bGridOnly = false;
}

void CGraphWindow::DrawAxesPicture(QPainter& painter, const QRect& graph)
{
    if (!m_bGridOnly) {
        painter.fillRect(QRect(QPoint(graph.left(), graph.bottom() + 1), QPoint(graph.right(), graph.bottom() + 40)),
                         g_GraphStripColour);
        painter.fillRect(QRect(QPoint(m_PlotRect.left(), graph.top()), QPoint(m_PlotRect.right(), m_PlotRect.top())),
                         g_GraphTitleBandColour);
    }
    painter.fillRect(m_PlotRect, Qt::white);
    DrawAxes(painter, graph);
    DrawXAxisArea(painter, graph);
    if (!m_bGridOnly)
        DrawAxisTitles(&painter);
}

QByteArray CGraphWindow::AxesKey(qreal ratio) const
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << size() << ratio << contentsMargins().left() << contentsMargins().right() << m_PlotRect << m_XMin
        << m_XMax << m_SourceMode << m_bShowGrid << m_bBusy << m_Plots.size() << m_LeftScalePlot << m_RightScalePlot
        << QLocale().name() << GetFirstPlotRate() << GetXAxisKind();
    // How a scale writes its numbers: a file keeps none of it, the labels
    // show all of it.
    const auto numberForm = [&out](const CPlotRecord& r) {
        out << r.decimals << r.nativePrefix << r.displayPrefix << r.expNotation << r.logScale;
    };
    // Each record as saved, the series' kind (its icon) and the titles.
    for (int plot : {m_LeftScalePlot, m_RightScalePlot}) {
        if (plot < 0 || plot >= m_Plots.size())
            continue;
        m_Plots.at(plot).Save(out);
        numberForm(m_Plots.at(plot));
        const CDataBranch* b = GetPlotBranch(plot);
        out << (b ? b->m_SeriesKind : -2) << m_Plots.at(plot).colour << PlotLegend(plot);
    }
    m_XAxisRecord.Save(out);
    numberForm(m_XAxisRecord);
    const CDataBranch* xs =
        m_XAxisRecord.key != -1 && m_pDataManager ? m_pDataManager->GetBranch(m_XAxisRecord.key) : nullptr;
    out << m_XAxisRecord.colour << (xs ? xs->m_SeriesKind : -2) << tr("Samples") << tr("Time") << tr("s");
    return key;
}

bool CGraphWindow::PaintKeptAxes(QPainter& painter, const QRect& graph)
{
    // Only onto pixels at whole positions: a printer or a scaled painter
    // gets the axes drawn.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    const QTransform t = painter.deviceTransform();
    if (!m_bKeepAxesImage || !engine || engine->type() != QPaintEngine::Raster || !device ||
        (device->devType() != QInternal::Widget && device->devType() != QInternal::Image &&
         device->devType() != QInternal::Pixmap) ||
        t.type() > QTransform::TxTranslate || t.dx() != std::trunc(t.dx()) || t.dy() != std::trunc(t.dy())) {
        m_AxesKey.clear();
        m_AxesImage = QImage();
        return false;
    }
    const qreal ratio = device->devicePixelRatioF();
    const QByteArray key = AxesKey(ratio);
    if (key != m_AxesKey) {
        // The picture is kept from the second paint of the same view on: a
        // view that changes on every paint is drawn as before.
        const bool again = key == m_AxesLastKey;
        m_AxesLastKey = key;
        m_AxesKey.clear();
        if (!again)
            return false;
        // The buffer is kept while the size stays: a few MB at a large
        // window, not worth handing back and taking again.
        QImage& image = m_AxesImage;
        if (image.size() != size() * ratio || image.devicePixelRatio() != ratio)
            image = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // Text takes its pixel size from the device's resolution.
        image.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        const bool gridOnly = m_bGridOnly;
        m_bGridOnly = false;
        DrawAxesPicture(p, graph);
        m_bGridOnly = gridOnly;
        p.end();
        m_AxesKey = key;
    }
    painter.drawImage(0, 0, m_AxesImage);
    return true;
}

void CGraphWindow::DrawGraph(QPainter& painter, const QRect&)
{
    if (m_SourceMode == SourceTime || m_SourceMode == SourceXYPlot) {
        DrawPlotArea(painter);
        if (m_bDrawOverlays) {
            DrawCursorReadout(&painter);
            DrawTwoCursorReadout(&painter);
        }
        DrawAnnotations(painter);
    } else if (m_SourceMode == SourceTimingSeries) {
        DrawPlotArea(painter);
    }
}

void CGraphWindow::DrawPlotArea(QPainter& painter)
{
    DrawPlots(painter, m_PlaybackSample);
    DrawPredictionsClipped(&painter);
}

void CGraphWindow::DrawPlots(QPainter& painter, int lastSample)
{
    if (!m_bToolbarOutside || !m_bPaintPlots)
        return;
    painter.setClipRect(m_PlotRect);
    for (int i = 0; i < m_Plots.size(); ++i) {
        if (!m_Plots.at(i).visible)
            continue;
        if (m_SourceMode == SourceXYPlot)
            DrawPlotCurve(painter, i, 0, lastSample);
        else
            DrawPlotCurveStyled(painter, i, 0, lastSample);
        if (m_SourceMode == SourceTimingSeries)
            break;
    }
    painter.setClipping(false);
}

void CGraphWindow::GrabPixmap()
{
    m_RepaintReason = RepaintGrab;
    m_Pixmap = grab();
    m_RepaintReason = RepaintFull;
}

// ---- Y axes ----

void CGraphWindow::DrawAxes(QPainter& painter, const QRect& graph)
{
    if (m_Plots.isEmpty()) {
        DrawAxis(painter, QRect(graph.topLeft(), QPoint(graph.left() + 44, graph.bottom())), true, -1, false);
        return;
    }
    int lw = 44;
    if (!m_bBusy && m_LeftScalePlot >= 0)
        lw = std::max(44, MeasuredAxisWidth(true, m_LeftScalePlot));
    DrawAxis(painter, QRect(graph.topLeft(), QPoint(graph.left() + lw, graph.bottom())), true, m_LeftScalePlot, false);
    // Only the left band draws grid lines.
    if (m_Plots.size() >= 2 && !m_bGridOnly) {
        const int rw = std::max(44, MeasuredAxisWidth(false, m_RightScalePlot));
        DrawAxis(painter, QRect(QPoint(graph.right() - rw, graph.top()), graph.bottomRight()), false,
                 m_RightScalePlot, false);
    }
}

int CGraphWindow::DrawAxis(QPainter& painter, const QRect& band, bool left, int plot, bool measure)
{
    painter.setFont(GraphFont());
    CPlotRecord rec;
    const CDataBranch* series = nullptr;
    if (plot >= 0) {
        if (plot >= m_Plots.size())
            return 0;
        rec = m_Plots.at(plot);
        series = m_pDataManager ? m_pDataManager->GetBranch(rec.key) : nullptr;
        if (!series)
            return 0;
    }
    float lo = std::min(rec.yMin, rec.yMax), hi = std::max(rec.yMin, rec.yMax);
    const QFontMetrics fm(painter.font());
    const int maxTicks = (m_PlotRect.bottom() - m_PlotRect.top()) / (fm.height() + 5);
    const bool grid = !measure && m_bGridOnly;
    if (!measure && !grid) {
        painter.fillRect(band, rec.colour);
        if (series)
            painter.drawPixmap(band.left() + 2, band.top() + 4, GetKindIcon(series->m_SeriesKind));
    }
    if (lo == 0.0f && hi == 0.0f) {
        lo = -0.1f;
        hi = 0.1f;
    }
    const double range = double(hi) - lo;
    float step = 1.0f;
    const bool fromZero = m_SourceMode == SourceTimingSeries && !m_Plots.isEmpty();
    const QVector<double> ticks = YTickValues(lo, hi, maxTicks, fromZero, &step);
    int d = 0;
    double factor = 1.0;
    if (plot >= 0) {
        d = rec.decimals;
        factor = UnitPrefixFactor(short(rec.nativePrefix), short(rec.displayPrefix));
        while (std::pow(10.0, -d) > factor * step && d <= 5)
            ++d;
    }
    const QRect& pr = m_PlotRect;
    auto pixel = [&](double t) { return ValueToPixelY(float(t), lo, lo + float(range), pr); };
    int widest = 0;
    for (double t : ticks) {
        const int py = pixel(t);
        float v = float(t * factor);
        if (py > pr.top() && py <= pr.bottom()) {
            if (measure) {
                if (std::fabs(v) < 0.000001f)
                    v = 0.0f;
                widest = std::max(widest, fm.horizontalAdvance(FormatNumber(v, d, true, rec.expNotation)) + 9);
            } else {
                if (!grid)
                    DrawAxisTicks(&painter, short(py), v, left, short(d), rec.expNotation, band);
                if (left && m_bShowGrid) {
                    painter.setRenderHint(QPainter::Antialiasing, false);
                    painter.setPen(MajorGridColour);
                    painter.drawLine(pr.left(), py, pr.right(), py);
                    painter.setRenderHint(QPainter::Antialiasing, true);
                }
            }
        }
        if (!measure) {
            const int py2 = pixel(t + step);
            const int dd = std::max(1, py - py2);
            const double mid = qint16(py) + dd * 0.5;
            if (mid > pr.top() && mid < pr.bottom()) {
                const int m = int(mid);
                if (left) {
                    painter.setPen(QColor(160, 160, 164));
                    if (!grid)
                        painter.drawLine(band.right() - 1, m, band.right() - 3, m);
                    if (m_bShowGrid) {
                        painter.setRenderHint(QPainter::Antialiasing, false);
                        painter.drawLine(pr.left(), m, pr.right(), m);
                        painter.setRenderHint(QPainter::Antialiasing, true);
                    }
                } else if (!grid) {
                    painter.drawLine(band.left(), m, band.left() + 2, m);
                }
            }
        }
    }
    return measure ? widest : 0;
}

void CGraphWindow::DrawAxisTicks(QPainter* painter, short y, float value, bool leftStrip, short decimals, bool flag,
                                 const QRect& strip)
{
    painter->setFont(GraphFont());
    painter->setPen(Qt::black);
    if (y < strip.top())
        return;
    if (std::fabs(value) < 1e-6f)
        value = 0.0f;
    const QString text = FormatNumber(value, decimals, false, flag);
    const QFontMetrics fm(painter->font());
    const int w = fm.horizontalAdvance(text);
    const int baseline = y + fm.ascent() / 2;
    if (leftStrip) {
        painter->drawLine(strip.right() - 1, y, strip.right() - 5, y);
        painter->drawText(strip.right() - 6 - w, baseline, text);
    } else {
        painter->drawLine(strip.left() + 2, y, strip.left() + 6, y);
        painter->drawText(strip.left() + 9, baseline, text);
    }
}

void CGraphWindow::DrawAxisTitles(QPainter* painter)
{
    painter->setFont(GraphFont());
    painter->setPen(Qt::black);
    if (m_Plots.isEmpty())
        return;
    painter->drawText(m_PlotRect.left() + 20, m_PlotRect.top() - 14, PlotLegend(m_LeftScalePlot));
    if (m_Plots.size() >= 2) {
        const QString t = PlotLegend(m_RightScalePlot);
        painter->drawText(m_PlotRect.right() - TextWidth(painter, t) - 20, m_PlotRect.top() - 14, t);
    }
}

// ---- X band ----

void CGraphWindow::DrawXScale(QPainter* painter, short x, float value, short tickSpacing, const QRect& area)
{
    painter->setFont(GraphFont());
    painter->setPen(XTickColour);
    if (x > area.right())
        return;
    const double rate = GetFirstPlotRate();
    QString text;
    if (m_SourceMode == SourceTime) {
        painter->drawLine(x, area.bottom() + 2, x, area.bottom() + 6);
        text = rate > 0.0 ? FormatAxisValue(rate, 1, value) : FormatNumber(value, 5);
    } else if (m_SourceMode == SourceTimingSeries) {
        text = FormatNumber(std::floor(value), 5);
    } else {
        painter->drawLine(x, area.bottom() + 2, x, area.bottom() + 6);
        text = FormatNumber(value, 3);
    }
    const QFontMetrics fm(painter->font());
    const int w = fm.horizontalAdvance(text);
    int left = x - w / 2;
    if (m_SourceMode == SourceTimingSeries)
        left = int(x + 0.75 * tickSpacing - w / 2);
    painter->drawText(QRect(left, area.bottom() + 6, w, fm.height()), Qt::AlignCenter, text);
}

void CGraphWindow::DrawXAxisArea(QPainter& painter, const QRect& graph)
{
    const QRect& pr = m_PlotRect;
    const QRect band(QPoint(graph.left(), pr.bottom() + 1), graph.bottomRight());
    const bool grid = m_bGridOnly;
    if (!grid)
        painter.fillRect(band, m_XAxisRecord.key != -1 ? m_XAxisRecord.colour : XBandColour);
    painter.setFont(GraphFont());
    painter.setPen(Qt::black);
    QVector<double> ticks;
    float step = 1.0f;
    if (m_Plots.isEmpty()) {
        m_XMin = 0.0f;
        m_XMax = 10.0f;
        for (int i = 0; i <= 10; ++i)
            ticks.append(i);
    } else {
        if (grid) {
        } else if (m_XAxisRecord.key == -1) {
            painter.drawPixmap(graph.left() + 2, pr.bottom() + 5, QPixmap(QStringLiteral(":/images/Setup/watch-Icon.png")));
        } else if (const CDataBranch* xs = m_pDataManager ? m_pDataManager->GetBranch(m_XAxisRecord.key) : nullptr) {
            if (xs->m_SeriesKind >= 0)
                painter.drawPixmap(graph.left() + 2, pr.bottom() + 5, GetKindIcon(xs->m_SeriesKind));
        }
        const QFontMetrics fm(painter.font());
        int room = 0;
        if (m_SourceMode == SourceXYPlot)
            room = fm.horizontalAdvance(QString::asprintf("%5.2f", double(m_XMax))) + 10;
        else
            room = fm.horizontalAdvance(FormatNumber(std::trunc(double(m_XMax)), 5)) + 25;
        const int w = pr.right() - pr.left();
        float lo = m_XMin, hi = m_XMax;
        if (m_XAxisRecord.key != -1) {
            const float f = float(UnitPrefixFactor(short(m_XAxisRecord.nativePrefix), short(m_XAxisRecord.displayPrefix)));
            lo *= f;
            hi *= f;
        }
        const float minSpacing = w > 0 ? float(room) / w * (m_XMax - m_XMin) : 0.0f;
        const int maxLabels = w > 0 ? w / (room + 10) + 1 : 1;
        ticks = XTickValues(lo, hi, minSpacing, maxLabels, &step);
        if (m_SourceMode == SourceTimingSeries && std::isfinite(m_XMin) && std::isfinite(m_XMax)) {
            ticks.clear();
            step = 1.0f;
            const double a = std::floor(m_XMin), b = std::floor(m_XMax);
            for (double t = a; t <= b && ticks.size() < MaxTickCount; t += 1.0)
                ticks.append(t);
        }
    }
    for (double t : ticks) {
        const int px = ValueToPixelX(float(t), m_XMin, m_XMax, pr);
        const int spacing = ValueToPixelX(float(t + step), m_XMin, m_XMax, pr) - px;
        if (px >= pr.left() && px < pr.right()) {
            if (!grid)
                DrawXScale(&painter, short(px), float(t), short(std::max(-32000, std::min(32000, spacing))), pr);
            if (m_bShowGrid) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(XGridColour);
                painter.drawLine(px, pr.top(), px, pr.bottom());
                painter.setRenderHint(QPainter::Antialiasing, true);
            }
        }
        const double mid = px - spacing * 0.5;
        if (mid > pr.left() && mid < pr.right()) {
            if (m_SourceMode != SourceTimingSeries && !grid) {
                painter.setPen(XTickColour);
                painter.drawLine(int(mid), pr.bottom() + 2, int(mid), pr.bottom() + 4);
            }
            if (m_bShowGrid) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(XGridColour);
                painter.drawLine(int(mid), pr.top(), int(mid), pr.bottom());
                painter.setRenderHint(QPainter::Antialiasing, true);
            }
        }
    }
    if (m_Plots.isEmpty() || grid)
        return;
    QString title;
    if (m_SourceMode == SourceXYPlot) {
        title = m_XAxisRecord.name;
        if (!m_XAxisRecord.unit.isEmpty())
            title += QStringLiteral("(") + m_XAxisRecord.unit + QStringLiteral(")");
    } else if (GetXAxisKind() == -1) {
        title = tr("Samples");
    } else {
        title = tr("Time") + QStringLiteral(" (") + tr("s") + QStringLiteral(")");
    }
    painter.setPen(Qt::black);
    painter.setFont(GraphFont());
    painter.drawText(pr.left() + 20, graph.bottom() - 14, title);
}

// ---- Curves ----

void CGraphWindow::DrawPlotCurveStyled(QPainter& painter, int plot, int, int last)
{
    m_ToolTipPoints.clear();
    const CPlotRecord rec = m_Plots.at(plot);
    const bool live = m_bRunning || m_bVideoPlayback;
    const CCurveCache* c = CachedSeries(rec.key, !live);
    if (!c)
        return;
    const int count = c->Count();
    const int n = last < 0 || last > count ? count : last;
    const QRect& pr = m_PlotRect;
    auto pxOf = [&](float x) { return PixelX(x, m_XMin, m_XMax, pr); };
    auto pyOf = [&](float y) { return PixelY(y, rec.yMin, rec.yMax, pr); };
    const float y0 = count > 0 ? c->y.at(0) : 0.0f;
    QPoint prev(pxOf(count > 0 ? c->X(0) : 0.0f),
                pyOf(Drawable(y0) ? y0 : (count > 1 ? c->y.at(1) : 0.0f)));
    if (n == 0)
        return;
    const int h = rec.markerSize / 2;
    const int xLimit = int(pr.left() + 0.7 * (pr.right() - pr.left()));

    if (m_SourceMode == SourceTimingSeries) {
        painter.setPen(QPen(rec.colour, 1));
        painter.setBrush(QBrush(rec.colour));
        bool first = true;
        for (int k = 0; k < n; ++k) {
            const float y = c->y.at(k);
            if (!Drawable(y))
                continue;
            if (first && count <= 3)
                m_bYAutoscalePending = true;
            first = false;
            const int px = pxOf(float(k)), pxNext = pxOf(float(k + 1)), py = pyOf(y);
            const QRect bar(QPoint(int(px + (pxNext - px) * 0.5), py), QPoint(pxNext, pr.bottom() + 1));
            m_ToolTipPoints.append({bar, double(y)});
            if (bar.right() >= pr.left() - 2 && bar.left() <= pr.right() + 2)
                painter.drawRect(bar);
            if (py < pr.top() || py > pr.bottom())
                m_bYAutoscalePending = true;
            if (live && (px < pr.left() || pxNext > pr.left() + 0.9 * (pr.right() - pr.left())))
                m_bXUpdatePending = true;
        }
        painter.setBrush(Qt::NoBrush);
        return;
    }

    painter.setPen(QPen(rec.colour, 2, rec.penStyle > 0 ? Qt::DashLine : Qt::SolidLine));
    bool inCol = false;
    int low = 0, high = 0;
    bool firstDrawn = true;
    const bool fast = c->sorted && m_XMax > m_XMin;
    auto addCol = [&](int a, int b) {
        if (!inCol) {
            low = a;
            high = b;
            inCol = true;
        } else {
            low = std::min(low, a);
            high = std::max(high, b);
        }
    };
    // A tall column of a solid opaque curve is its 2-pixel-wide stroke filled
    // as a plain rectangle: the same pixels as the anti-aliased stroke on
    // whole pixel positions (square caps reach one pixel past each end), at
    // a fraction of the cost. Short columns keep the stroke.
    const bool fillSpans = rec.penStyle <= 0 && rec.colour.alpha() == 255;
    CSpanWriter spans(painter, pr, rec.colour);
    // Where the spans go straight into the image, a sorted curve's strokes
    // and spans are listed first and drawn after, in the same order, so the
    // joins that the curve's spans cover can be left out.
    struct Op {
        QPoint a, b;
        char kind;  // 0 a join, 1 a filled span (corners), 2 a short column
    };
    std::vector<Op> ops;
    const bool listOps = fast && fillSpans && spans.Usable() && m_bSkipCoveredJoins;
    if (listOps)
        ops.reserve(size_t(std::max(0, 2 * pr.width() + 8)));
    auto join = [&](QPoint a, QPoint b) {
        if (listOps)
            ops.push_back({a, b, 0});
        else
            painter.drawLine(a, b);
    };
    auto lineTo = [&](int px, int py) {
        join(prev, QPoint(px - h, py - h));
        prev = QPoint(px, py);
        inCol = false;
        low = high = 0;
        if (live && !fast) {
            if (py < pr.top() || py > pr.bottom())
                m_bYAutoscalePending = true;
            if (px < pr.left() || px > xLimit)
                m_bXUpdatePending = true;
        }
    };
    auto vertical = [&](int px, int lo, int hi) {
        if (!fillSpans || hi - lo <= SpanFillHeight || lo <= -32000 || hi >= 32000) {
            if (listOps)
                ops.push_back({QPoint(px, lo), QPoint(px, hi), 2});
            else
                painter.drawLine(px, lo, px, hi);
            return;
        }
        const QRect span(px - 1, lo - 1, 2, hi - lo + 2);
        if (listOps)
            ops.push_back({span.topLeft(), span.bottomRight(), 1});
        else if (spans.Usable())
            spans.Fill(span);
        else
            painter.fillRect(span, rec.colour);
    };
    // One sample by the per-sample rules.
    auto step = [&](int k) {
        if (firstDrawn && count <= 3)
            m_bYAutoscalePending = true;
        firstDrawn = false;
        const int px = pxOf(c->X(k)), py = pyOf(c->y.at(k));
        if (px == prev.x()) {
            addCol(py, py);
            if (k < n - 1)
                return;
            vertical(px, low, high);
        } else if (inCol) {
            vertical(px, low, high);
        }
        lineTo(px, py);
    };
    // Pixel rows of the drawable values in [a, b): false when none.
    auto colRange = [&](int a, int b, int* lo, int* hi) {
        float vlo = 0, vhi = 0;
        bool odd = false;
        if (!c->Range(a, b, &vlo, &vhi, &odd))
            return false;
        bool any = false;
        if (vlo <= vhi) {
            const int p1 = pyOf(vlo), p2 = pyOf(vhi);
            *lo = std::min(p1, p2);
            *hi = std::max(p1, p2);
            any = true;
        }
        if (odd) {
            *lo = any ? std::min(*lo, -32000) : -32000;
            *hi = any ? *hi : -32000;
        }
        return true;
    };
    // First index in [from, n) whose pixel column is beyond px. Columns of
    // a dense curve hold about as many samples as the one before: the
    // search looks at the end of a column of that many first, then steps
    // away from it by doubling, so a column costs two or three look-ups,
    // not a search of the whole rest of the series.
    int guess = 1;
    auto columnEnd = [&](int from, int px) {
        auto beyond = [&](int i) { return pxOf(c->X(i)) > px; };
        int a = from, b = n;  // the end lies in [a, b]
        const int last = std::min(n, from + guess) - 1;
        if (last >= a && beyond(last)) {
            b = last;
            for (int stride = 1; b - stride >= a; stride *= 2) {
                if (!beyond(b - stride)) {
                    a = b - stride + 1;
                    break;
                }
                b -= stride;
            }
        } else if (last >= a) {
            a = last + 1;
            for (int stride = 1; a < b; stride *= 2) {
                const int probe = std::min(b, a + stride) - 1;
                if (beyond(probe)) {
                    b = probe;
                    break;
                }
                a = probe + 1;
            }
        }
        while (a < b) {
            const int mid = a + (b - a) / 2;
            if (pxOf(c->X(mid)) <= px)
                a = mid + 1;
            else
                b = mid;
        }
        guess = std::max(1, a - from);
        return a;
    };

    int k = 0;
    if (fast) {
        // Skip what lies left of the area: only the last column before it
        // and the point the next line starts from can show.
        // A live frame paints only its columns: what lies left of them
        // is skipped the same way.
        int left = pr.left();
        const QPaintEngine* engine = painter.paintEngine();
        const QTransform t = painter.deviceTransform();
        if (engine && !engine->systemClip().isEmpty() && t.type() <= QTransform::TxTranslate)
            left = std::max(left, engine->systemClip().boundingRect().left() - int(std::floor(t.dx())) - 16);
        const int i0 = columnEnd(0, left - 4);
        if (i0 >= n) {
            k = n;
        } else if (i0 > 0) {
            int j = i0 - 1;
            while (j >= 0 && !Drawable(c->y.at(j)))
                --j;
            if (j >= 0) {
                firstDrawn = false;
                if (count <= 3)
                    m_bYAutoscalePending = true;
                const int cj = pxOf(c->X(j));
                const int s = columnEnd(0, cj - 1);
                int lo = 0, hi = 0;
                if (s == 0 && prev.x() == cj) {
                    if (colRange(0, j + 1, &lo, &hi))
                        addCol(lo, hi);
                } else {
                    int f = s;
                    while (!Drawable(c->y.at(f)))
                        ++f;
                    prev = QPoint(cj, pyOf(c->y.at(f)));
                    if (f < j && colRange(f + 1, j + 1, &lo, &hi))
                        addCol(lo, hi);
                }
                k = j + 1;
            }
        }
    }
    while (k < n) {
        if (!Drawable(c->y.at(k))) {
            ++k;
            continue;
        }
        step(k);
        if (fast && !inCol && prev.x() > pr.right() + 4)
            break;
        if (!fast) {
            ++k;
            continue;
        }
        const int e = columnEnd(k + 1, prev.x());
        if (e > k + 1) {
            int lo = 0, hi = 0;
            if (e == n) {
                const bool any = colRange(k + 1, n, &lo, &hi);
                if (any)
                    addCol(lo, hi);
                if (Drawable(c->y.at(n - 1)) && n - 1 > k) {
                    vertical(prev.x(), low, high);
                    lineTo(pxOf(c->X(n - 1)), pyOf(c->y.at(n - 1)));
                }
                break;
            }
            if (colRange(k + 1, e, &lo, &hi))
                addCol(lo, hi);
        }
        k = e;
    }
    if (listOps) {
        CSpanCover cover(pr);
        for (const Op& op : ops)
            if (op.kind == 1)
                cover.Add(QRect(op.a, op.b));
        // A join drawn from its kept coverage changes only pixels no span
        // holds: the spans waiting need not be written before it.
        for (const Op& op : ops) {
            if (op.kind == 1) {
                spans.Queue(QRect(op.a, op.b));
            } else if (op.kind == 2 || (!cover.Covers(op.a, op.b) && !spans.Stroke(op.a, op.b, &cover))) {
                spans.Flush();
                if (op.kind == 0 || !spans.Stroke(op.a, op.b))
                    painter.drawLine(op.a, op.b);
            }
        }
        spans.Flush();
    }
    if (fast && live && c->anyValue | c->anyOdd) {
        int lo = 0, hi = 0;
        if (colRange(0, n, &lo, &hi) && (lo < pr.top() || hi > pr.bottom()))
            m_bYAutoscalePending = true;
        int f = 0, l = n - 1;
        while (f < n && !Drawable(c->y.at(f)))
            ++f;
        while (l >= 0 && !Drawable(c->y.at(l)))
            --l;
        if (f < n && (pxOf(c->X(f)) < pr.left() || pxOf(c->X(l)) > xLimit || pxOf(c->X(l)) < pr.left()))
            m_bXUpdatePending = true;
    }
}

void CGraphWindow::DrawPlotCurve(QPainter& painter, int plot, int, int last)
{
    const CPlotRecord rec = m_Plots.at(plot);
    const bool live = m_bRunning || m_bVideoPlayback;
    const CCurveCache* c = CachedSeries(rec.key, !live);
    const CCurveCache* xc = m_XAxisRecord.key != -1 ? CachedSeries(m_XAxisRecord.key, !live) : nullptr;
    // Without its X series (gone or empty) an XY plot has nothing to draw.
    if (!c || !xc || xc->Count() == 0)
        return;
    const int count = c->Count();
    const int n = last < 0 || last > count ? count : last;
    const QRect& pr = m_PlotRect;
    auto pxOf = [&](float x) { return ValueToPixelX(x, m_XMin, m_XMax, pr); };
    auto pyOf = [&](float y) { return ValueToPixelY(y, rec.yMin, rec.yMax, pr); };
    const float y0 = count > 0 ? c->y.at(0) : 0.0f;
    QPoint prev(pxOf(xc->Count() == 0 ? 0.0f : xc->y.at(0)),
                pyOf(Drawable(y0) ? y0 : (count > 1 ? c->y.at(1) : 0.0f)));
    if (n == 0)
        return;
    const float t0 = c->X(0);
    const int m = xc->Count();
    const int h = rec.markerSize / 2;
    painter.setPen(QPen(rec.colour, 2));
    bool first = true;
    for (int k = 0; k < n; ++k) {
        const float y = c->y.at(k);
        if (!Drawable(y))
            continue;
        int xi = k < m ? int(std::trunc(k + double(t0))) : m - 1;
        if (xi < 0 || xi >= m)
            xi = m - 1;
        const float x = xc->y.at(xi);
        if (!Drawable(x))
            continue;
        if (first && count <= 3)
            m_bYAutoscalePending = true;
        first = false;
        const int px = pxOf(x), py = pyOf(y);
        painter.drawLine(prev, QPoint(px - h, py - h));
        prev = QPoint(px, py);
        if (live) {
            if (py < pr.top() || py > pr.bottom())
                m_bYAutoscalePending = true;
            if (px < pr.left() || px > pr.left() + 0.7 * (pr.right() - pr.left()))
                m_bXUpdatePending = true;
        }
    }
}

// ---- Predictions ----

void CGraphWindow::DrawPredictionsClipped(QPainter* painter)
{
    if (m_Predictions.isEmpty())
        return;
    painter->setClipRect(m_PlotRect);
    for (int i = 0; i < m_Predictions.size(); ++i)
        DrawPredictions(painter, i);
    painter->setClipping(false);
}

void CGraphWindow::DrawPredictions(QPainter* painter, int curve)
{
    const CPredictionCurve& c = m_Predictions.at(curve);
    painter->setPen(QPen(c.style.colour, 2, Qt::SolidLine));
    bool havePrev = false;
    QPoint prev;
    for (int i = 0; i < c.xValues.size() && i < c.yValues.size(); ++i) {
        if (!Drawable(c.yValues.at(i)))
            continue;
        const QPoint p(ValueToPixelX(c.xValues.at(i), m_XMin, m_XMax, m_PlotRect),
                       ValueToPixelY(c.yValues.at(i), c.style.yMin, c.style.yMax, m_PlotRect));
        painter->drawLine(havePrev ? prev : p, p);
        prev = p;
        havePrev = true;
    }
}
