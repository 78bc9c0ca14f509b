/*
 * Turns numbers, unit codes and series kinds into text, conversion factors, colours and icons for
 * display. Number text goes through CFormat, which holds the thread in the C locale for one call,
 * while FormatNumber picks the exponent, trimmed or large-value form. The colour counter and the
 * registered icon source are atomics at file scope; KindIconPath reads that source, and its path
 * is the key of GetKindIcon's picture cache.
 */
#include "Base/Helpers.h"
#include "Base/Constants.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <array>
#include <atomic>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <locale.h>

namespace {

// printf in the classic locale whatever the user's locale is: the
// application object switches LC_NUMERIC to the user's on start-up.
QString CFormat(const char* format, ...)
{
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // uselocale switches the calling thread only; the locale it returns must be put back before
    // leaving, or later formatting on this thread stays in the C locale.
    locale_t previous = uselocale(cLocale);
    char stackBuffer[128];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up args, so the second pass for long text needs its own copy.
    va_copy(copy, args);
    int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    QString result;
    // Up to 127 characters fit beside the terminator; longer text takes the heap path, and a
    // negative result leaves the string empty.
    if (needed >= 0 && needed < static_cast<int>(sizeof stackBuffer)) {
        result = QString::fromLatin1(stackBuffer, needed);
    } else if (needed >= 0) {
        QByteArray big(needed + 1, '\0');
        std::vsnprintf(big.data(), big.size(), format, copy);
        result = QString::fromLatin1(big.constData(), needed);
    }
    va_end(copy);
    uselocale(previous);
    return result;
}

// True where fixed form would show few or no digits of the value: 0.0005 with p = 2 would print as
// 0.00. From p = 7 on the answer is always false.
bool UseExponentForm(double v, int p)
{
    const double a = std::fabs(v);
    return (a < 0.001 && p < 3) || (a < 0.0001 && p < 4) || (a < 0.00001 && p < 5)
        || (a < 0.000001 && p < 6) || (a < 0.0000001 && p < 7);
}

const std::array<QColor, DefaultPaletteSize> kPalette = {{
    QColor(238, 30, 70), QColor(244, 128, 48), QColor(105, 191, 255), QColor(0, 169, 163),
    QColor(241, 129, 179), QColor(253, 194, 14), QColor(128, 88, 164), QColor(168, 211, 231),
    QColor(233, 211, 135), QColor(205, 78, 156), QColor(47, 119, 188), QColor(253, 235, 95),
}};

// Advanced from the GUI thread and from the protocol parser thread.
std::atomic<unsigned> g_colorCounter{0};

std::atomic<SensorIconPathFn> g_sensorIconPath{nullptr};

}  // namespace

QString FormatNumber(double v, int p, bool plusSign, bool exponent)
{
    // A negative precision has no printf meaning; very large ones only pad.
    p = qBound(0, p, 30);
    const char* head = plusSign ? "%+.*" : "%.*";
    // Zero lies below every limit in UseExponentForm, so it is kept out here and gets the exponent
    // form only on request.
    if (exponent || (v != 0.0 && UseExponentForm(v, p))) {
        QString text = CFormat((QByteArray(head) + 'e').constData(), p, v);
        return text.replace(QLatin1Char('e'), QLatin1Char('E'));
    }

    // Scaling to a whole number exposes the trailing zeros: 2.5 with p = 3 gives 2500, the loop
    // below drops two zeros, and p = 1 prints 2.5.
    const QString scaledText = CFormat("%.0f", v * std::pow(10.0, p));
    bool fits = false;
    int n = scaledText.toInt(&fits);
    if (!fits) {
        // Too large for an int: keep the decimals and trim their trailing zeros
        // rather than dropping every decimal.
        QString text = CFormat((QByteArray(head) + 'f').constData(), p, v);
        // Without a point the zeros belong to the whole number, so 3000000000 with p = 0 keeps
        // them. Infinity and NaN also land here, since their text is no int.
        if (text.contains(QLatin1Char('.')) && std::isfinite(v)) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
        return text;
    }
    while (p > 0 && n % 10 == 0) {
        n /= 10;
        --p;
    }
    return CFormat((QByteArray(head) + 'f').constData(), p, v);
}

double UnitPrefixFactor(short from, short to)
{
    auto column = [](short code) -> int {
        switch (code) {
        case 0: return 0;
        case 1: return 1;
        case 2: return 2;
        case 3: return 3;
        case -1: return 4;
        default: return -1;
        }
    };
    static const double table[4][5] = {
        {1, 0.001, 1000, 1000000, 0.25},
        {1000, 1, 1000000, 1000000000, 1},
        {0.001, 0.000001, 1, 1000, 1},
        {0.000001, 0.000000001, 0.001, 1, 1},
    };
    const int r = column(from);
    const int c = column(to);
    // Code -1 has a column but no row: it converts only as a target, and as a source gives 1 like
    // an unknown code.
    if (r < 0 || r > 3 || c < 0)
        return 1.0;
    return table[r][c];
}

QString UnitPrefixName(short code)
{
    switch (code) {
    case 1: return QObject::tr("k", "kilo unit");
    case 2: return QObject::tr("m", "mili unit");
    case 3: return QString(QChar(0x03BC));
    default: return QString();
    }
}

double TimeUnitFactor(unsigned short code, unsigned short direction)
{
    if (direction == 0) {
        switch (code) {
        case 1: return 1000;
        case 2: return 60000;
        case 3: return 3600000;
        default: return 1;
        }
    }
    if (direction == 1) {
        switch (code) {
        case 0: return 0.001;
        case 1: return 1;
        case 2: return 60;
        case 3: return 3600;
        default: return 1;
        }
    }
    return 1;
}

// Strictly beyond, even from an exact multiple: with step 5, 12 and 10 both give 15, and -12 gives
// -15. Zero stays zero. The step must be positive.
float NextStepMultiple(float value, float step)
{
    if (value == 0.0f)
        return value;
    const double q = static_cast<double>(value) / static_cast<double>(step);
    const double i = std::trunc(q);
    const double s = value < 0 ? -1.0 : 1.0;
    return static_cast<float>((i + s) * static_cast<double>(step));
}

int TextWidth(QPainter* painter, const QString& text)
{
    return QFontMetrics(painter->font()).horizontalAdvance(text);
}

const QColor& PaletteColor(int index)
{
    // The second modulo wraps negative indexes too: -1 becomes 11.
    const int i = ((index % DefaultPaletteSize) + DefaultPaletteSize) % DefaultPaletteSize;
    return kPalette[static_cast<size_t>(i)];
}

const QColor& NextDefaultColor()
{
    // fetch_add returns the count before the step, so the first call gives entry 0 and concurrent
    // callers each take their own count.
    return kPalette[g_colorCounter.fetch_add(1, std::memory_order_relaxed) % DefaultPaletteSize];
}

// Peeks without advancing: this is the colour the next NextDefaultColor call would hand out.
const QColor& CurrentDefaultColor()
{
    return kPalette[g_colorCounter.load(std::memory_order_relaxed) % DefaultPaletteSize];
}

void SetSensorIconPathSource(SensorIconPathFn fn)
{
    g_sensorIconPath.store(fn);
}

QString KindIconPath(int kind)
{
    switch (kind) {
    case MathFunctionKind:
    case MathFunctionKind2:
        return QStringLiteral(":/images/History/Function_normal.png");
    case VideoTrackKind:
        return QStringLiteral(":/images/Video/VideoTrack_Normal.png");
    case TimerKind:
        return QStringLiteral(":/images/Setup/watch-Icon.png");
    default:
        break;
    }
    if (kind >= 0 && kind < SensorKindCount) {
        // Loaded once into a local, so the pointer tested is the one called.
        if (SensorIconPathFn fn = g_sensorIconPath.load()) {
            const QString path = fn(kind);
            if (!path.isEmpty())
                return path;
        }
    }
    // The generic sensor icon also serves kinds no series should carry.
    return QStringLiteral("://images/Sensors/Sensor-Icon.png");
}

QPixmap GetKindIcon(int kind)
{
    // Windows ask for icons row by row and paint by paint: each picture is
    // loaded once and shared (pixmaps live on the GUI thread only).
    static QHash<QString, QPixmap> loaded;
    // Keyed by path rather than kind, so kinds with the same icon share one pixmap, and a source
    // registered later takes effect through its new paths.
    const QString path = KindIconPath(kind);
    auto it = loaded.constFind(path);
    if (it == loaded.constEnd())
        it = loaded.insert(path, QPixmap(path));
    return it.value();
}
