/*
 * Builds the choices and texts a set-up shows from the arguments alone, keeping nothing between
 * calls. The list builders clear the caller's lists, then fill a value list and a text list in
 * step, so a position in one finds its partner in the other. Rates narrows the rate codes to those
 * its enabled measurements share and takes fixed texts from RateText. The result of DisplayNames,
 * indexed by sensor kind, is what NameCellItems sorts into combo order. DurationText stands apart
 * and turns seconds into translated parts.
 */
#include "Gui/Setup/SetupLists.h"

#include "Core/Data/SetupInfo.h"
#include "Core/Sensors/SensorInfo.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>

namespace SetupLists {

void SampleCounts(double loggerType, QList<int>* counts, QStringList* texts)
{
    counts->clear();
    texts->clear();
    QList<int> values{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 15000, 20000};
    // Comparing doubles exactly works here because the type constants are whole numbers, which a
    // double holds without rounding.
    if (loggerType == QordaneType)
        values << 32000;
    else
        values << 100000 << 250000;
    for (int v : values) {
        *counts << v;
        *texts << QString::number(v);
    }
}

QString RateText(int code)
{
    // The position in this table is the rate code, so the order must not change. The macro only
    // marks the texts for extraction; translation happens at the call and follows the language
    // then installed.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("CSetupWindow", "Every hour"),
        QT_TRANSLATE_NOOP("CSetupWindow", "Every 30 minutes"),
        QT_TRANSLATE_NOOP("CSetupWindow", "Every 10 minutes"),
        QT_TRANSLATE_NOOP("CSetupWindow", "Every minute"),
        QT_TRANSLATE_NOOP("CSetupWindow", "Every 10 seconds"),
        QT_TRANSLATE_NOOP("CSetupWindow", "Every second"),
        QT_TRANSLATE_NOOP("CSetupWindow", "10 samples per second"),
        QT_TRANSLATE_NOOP("CSetupWindow", "25 samples per second"),
        QT_TRANSLATE_NOOP("CSetupWindow", "50 samples per second"),
        QT_TRANSLATE_NOOP("CSetupWindow", "100 samples per second"),
        QT_TRANSLATE_NOOP("CSetupWindow", "500 samples per second"),
        QT_TRANSLATE_NOOP("CSetupWindow", "1000 samples per second"),
        QT_TRANSLATE_NOOP("CSetupWindow", "10000 samples per second"),
        QT_TRANSLATE_NOOP("CSetupWindow", "100000 samples per second"),
    };
    // SharedRateCode (14) also ends here with an empty text, since its wording depends on the
    // channel count.
    if (code < 0 || code > 13)
        return QString();
    return QCoreApplication::translate("CSetupWindow", texts[code]);
}

namespace {
QString SharedRateText(int perChannel)
{
    // One text with its count: the word's form follows the number.
    return QCoreApplication::translate("CSetupWindow", "%n samples per second", nullptr, perChannel);
}
}  // namespace

// Intersects the rate ranges of the enabled measurements, then limits the result to what the
// logger type reaches. If the ranges don't overlap, say codes 0 to 5 and 8 to 11, slowest exceeds
// fastest and both lists stay empty.
void Rates(const CSetupInfo& setup, const CSensorInfo& catalogue, double loggerType, QList<int>* codes,
           QStringList* texts)
{
    codes->clear();
    texts->clear();
    const int channels = setup.CountChannels();
    // Widest range to start with: with no enabled measurement nothing narrows it, and the logger's
    // cap alone decides.
    int fastest = SharedRateCode, slowest = 0;
    for (const CSelectedSensor* sensor : setup.m_SelectedSensorList) {
        // The kind indexes the catalogue array below, so an entry outside it must be skipped
        // first.
        if (!sensor || sensor->m_nSensorKind < 0 || sensor->m_nSensorKind >= SensorKindCount)
            continue;
        const CSensorRecord& record = catalogue.m_Sensors[sensor->m_nSensorKind];
        for (const CSelectedMeasurement* m : sensor->m_Measurements) {
            if (!m || !m->m_bEnabled)
                continue;
            // The cast reads the index as a signed 16-bit number, so 65535 would count as -1.
            fastest = std::min(fastest, int(qint16(record.m_MaxRateIndex)));
            slowest = std::max(slowest, int(qint16(record.m_MinRateIndex)));
        }
    }
    const int cap = loggerType == TallyonType ? 13 : 12;
    const int top = std::min(fastest, cap);
    for (int k = 0; k <= SharedRateCode; ++k) {
        if (k < slowest || k > top)
            continue;
        if (k <= 11) {
            *codes << k;
            *texts << RateText(k);
        } else if (k == 12) {
            // The shared code replaces code 12 here. With 3 channels the text gives 10000 / 3 =
            // 3333 samples per second, the division dropping the remainder.
            if (channels >= 1 && loggerType == QordaneType) {
                *codes << SharedRateCode;
                *texts << SharedRateText(10000 / channels);
            } else {
                *codes << 12;
                *texts << RateText(12);
            }
        } else if (k == 13) {
            // Reached only for TallyonType, as the cap is 12 otherwise; the shared code therefore
            // enters the list at most once.
            if (channels < 1) {
                *codes << 13;
                *texts << RateText(13);
            } else {
                *codes << SharedRateCode;
                *texts << SharedRateText(100000 / channels);
            }
        }
    }
}

// Picks the largest unit by size and appends the smaller ones only when they aren't zero. 90061
// gives 1 day, 1 hour, 1 minute and 1 second, while 86405 gives just 1 day and 5 seconds. From 60
// seconds on, fractions are dropped.
QString DurationText(float t)
{
    // Each part is one text with its count, so that every language puts the
    // number and the word in its own order and picks the word's plural form.
    auto count = [](const char* text, qint64 n) {
        if (n <= INT_MAX)
            return QCoreApplication::translate("CFullSetupWindow", text, nullptr, int(n));
        // Beyond an int the form follows the last six digits, as plural rules do.
        const int formCount = int(n % 1000000) + 1000000;
        // The translated text contains formCount as digits, which are then swapped for the real
        // number: 3000000005 is translated as 1000005 and then replaced.
        return QCoreApplication::translate("CFullSetupWindow", text, nullptr, formCount)
            .replace(QString::number(formCount), QString::number(n));
    };
    const char* const days = QT_TRANSLATE_N_NOOP("CFullSetupWindow", "%n days");
    const char* const hours = QT_TRANSLATE_N_NOOP("CFullSetupWindow", "%n hours");
    const char* const minutes = QT_TRANSLATE_N_NOOP("CFullSetupWindow", "%n minutes");
    const char* const seconds = QT_TRANSLATE_N_NOOP("CFullSetupWindow", "%n seconds");
    // NaN, infinity and negative runs all read as 0 seconds; the casts to an integer below need a
    // finite value.
    if (!std::isfinite(t) || t < 0.0f)
        t = 0.0f;
    if (t < 60.0f) {
        if (t == std::floor(t))
            return count(seconds, qint64(t));
        // A fraction of a second takes no plural form of its own.
        return QCoreApplication::translate("CFullSetupWindow", "%1 seconds", "fractional count")
            .arg(QString::number(double(t)));
    }
    // Whole parts of a float; far beyond any run the cast is still defined.
    auto whole = [](double v) { return static_cast<qint64>(std::min(v, 9.0e15)); };
    // Remainders within the next larger unit: for 5400 seconds s is 0, m is 90 % 60 = 30 and h is
    // 1.
    const qint64 s = whole(t) % 60;
    const qint64 m = whole(t / 60.0f) % 60;
    const qint64 h = whole(t / 3600.0f) % 24;
    QString text;
    auto part = [&text, &count](qint64 value, const char* unit, bool first) {
        if (!first)
            text += QLatin1Char(' ');
        text += count(unit, value);
    };
    if (t < 3600.0f) {
        part(whole(t / 60.0f), minutes, true);
    } else if (t < 86400.0f) {
        part(whole(t / 3600.0f), hours, true);
        if (m > 0)
            part(m, minutes, false);
    } else {
        part(whole(t / 86400.0f), days, true);
        if (h > 0)
            part(h, hours, false);
        if (m > 0)
            part(m, minutes, false);
    }
    if (s > 0)
        part(s, seconds, false);
    return text;
}

// Appends exactly one name per kind, even if it is empty, because NameCellItems looks names up by
// position.
QStringList DisplayNames(const CSensorInfo& catalogue)
{
    QStringList names;
    for (int kind = 0; kind < SensorKindCount; ++kind) {
        const CSensorRecord& record = catalogue.m_Sensors[kind];
        const QString name = QCoreApplication::translate("QObject", record.m_Name.toUtf8().constData());
        if (kind == 0) {
            names << name;
            continue;
        }
        const QString range =
            QCoreApplication::translate("QObject", record.m_Measurements[0].m_RangeText.toUtf8().constData());
        names << name + QLatin1Char(' ') + range;
    }
    return names;
}

// Sorts by insertion, placing names and kinds at the same index so that a combo row still leads to
// its kind.
void NameCellItems(const QStringList& displayNames, const QString& noSensorName, double loggerType,
                   bool keepAllKinds, QStringList* names, QList<int>* kinds)
{
    names->clear();
    kinds->clear();
    // A kind beyond the end of displayNames gets an empty text, which sorts to the front, instead
    // of an access out of range.
    auto nameOf = [&displayNames](int kind) { return kind < displayNames.size() ? displayNames.at(kind) : QString(); };
    *names << nameOf(1);
    *kinds << 1;
    const bool tallyon = loggerType == TallyonType;
    for (int k = 2; k <= 69; ++k) {
        // Kind 25 is left out for this logger even when keepAllKinds is set; the four kinds tested
        // next come back with that flag.
        if (k == 25 && tallyon)
            continue;
        if (tallyon && !keepAllKinds && (k == 21 || k == 23 || k == 48 || k == 61))
            continue;
        const QString s = nameOf(k);
        const QString key = s.toUpper();
        int i = 0;
        // Upper-case keys make the order ignore case. The strict comparison stops at an equal
        // name, so of two kinds with the same name the higher one comes first.
        while (i < names->size() && names->at(i).toUpper() < key)
            ++i;
        names->insert(i, s);
        kinds->insert(i, k);
    }
    // Added after the sort so that it stays on top whatever its text.
    names->insert(0, noSensorName);
    kinds->insert(0, 0);
}

}  // namespace SetupLists
