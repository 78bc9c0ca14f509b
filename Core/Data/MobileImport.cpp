/*
 * Parses measurement files in two binary layouts, one big-endian and one little-endian, and turns
 * them into runs and series of the data store. Read checks the header, picks the layout and fills
 * the importer's own m_Runs; Commit then moves these into the store, and Import does both in a
 * row. Both layout readers walk a sequence of 16-bit tags and share CImportState, which tracks the
 * open series and the limits. Since reading touches no store object, a file that is refused leaves
 * the project as it was.
 */
#include "Core/Data/MobileImport.h"

#include "Core/Data/DataManager.h"
#include "Core/Data/ProjectFormat.h"
#include "Base/Lock.h"
#include "Core/Data/ProtocolTables.h"

#include <QtEndian>
#include <cstring>

namespace {

// Answers 0 for a position outside the data. The layout readers rely on this: they read lengths
// and counts without a bounds check and compare the field's end with the data size afterwards.
quint8 ByteAt(const QByteArray& data, qint64 pos)
{
    return pos >= 0 && pos < data.size() ? quint8(data.at(int(pos))) : 0;
}

// Fields of one layout differ only in where their values sit; the run and
// series they make and fill are the same. Nothing reaches the store here:
// the runs and series are counted and bounded as they are read.
class CImportState
{
public:
    explicit CImportState(CMobileImporter* importer) : m_pImporter(importer) {}

    // Tag 10 opens a run, tag 8 a series in it (both layouts).
    void Structure(int tag)
    {
        if (tag == 10)
            NewRun();
        else
            NewSeries();
    }
    void NewRun()
    {
        // Closes the series of the previous run, so values that arrive before the next tag 8 are
        // dropped. The new run has no series yet, and Series() must not ask for its last one.
        m_bSeriesOpen = false;
        if (int(m_pImporter->m_Runs.size()) >= CMobileImporter::MaxRuns) {
            m_bTooLarge = true;
            return;
        }
        m_pImporter->m_Runs.emplace_back();
    }
    void NewSeries()
    {
        // Closed first, so that when the series is refused below, its values do not end up in the
        // series before it.
        m_bSeriesOpen = false;
        if (m_pImporter->m_Runs.empty())
            return;  // a series before any run has nowhere to go
        if (m_pImporter->m_nSeries >= CMobileImporter::MaxSeries) {
            m_bTooLarge = true;
            return;
        }
        m_pImporter->m_Runs.back().m_Series.emplace_back();
        ++m_pImporter->m_nSeries;
        m_bSeriesOpen = true;
    }
    // More runs or series than any real file holds: the import stops.
    bool TooLarge() const { return m_bTooLarge; }
    // Null while no series is open, which callers must test. Use the pointer before the next run
    // or series is added, and do not keep it.
    CMobileImporter::Series* Series() const
    {
        return m_bSeriesOpen ? &m_pImporter->m_Runs.back().m_Series.back() : nullptr;
    }
    // Takes the values over: after the usual swap the caller's list is empty. A second block with
    // the same tag in one series is joined to the first.
    void Append(bool x, QList<double>& values)
    {
        CMobileImporter::Series* s = Series();
        if (!s || values.isEmpty())
            return;
        QList<double>& target = x ? s->m_XValues : s->m_YValues;
        if (target.isEmpty())
            target.swap(values);  // the usual case: no second copy of the values
        else
            target.append(values);
    }
    // 0, or -1 when the file held too much (nothing of it is kept).
    int Finish()
    {
        // The limits set only a flag while reading, since Structure has no result. This is where
        // the flag becomes a failure, so both readers must leave their loops through Finish unless
        // they already answer -1.
        if (!m_bTooLarge)
            return 0;
        m_pImporter->m_Runs.clear();
        m_pImporter->m_nSeries = 0;
        m_pImporter->m_Message = CMobileImporter::TooLargeMessage;
        return -1;
    }

private:
    CMobileImporter* m_pImporter;
    bool m_bTooLarge = false;
    bool m_bSeriesOpen = false;
};

void ApplyText(CMobileImporter::Series* series, int tag, const QString& text)
{
    if (!series)
        return;
    if (tag == 800)
        series->m_Name = text;
    else if (tag == 810)
        series->m_Unit = text;
    else if (tag == 801)
        CMobileImporter::ParseDurationOrRate(text, &series->m_Rate, &series->m_RateIndex);
}

}  // namespace

quint16 CMobileImporter::ReadUInt16LE(const QByteArray& d, qint64 p)
{
    return quint16(ByteAt(d, p) | (ByteAt(d, p + 1) << 8));
}

quint32 CMobileImporter::ReadUInt32LE(const QByteArray& d, qint64 p)
{
    // The high half is widened before the shift: a quint16 is promoted to int, where 0x8000
    // shifted by 16 would overflow.
    return quint32(ReadUInt16LE(d, p)) | (quint32(ReadUInt16LE(d, p + 2)) << 16);
}

quint16 CMobileImporter::ReadUInt16BE(const QByteArray& d, qint64 p)
{
    return quint16((ByteAt(d, p) << 8) | ByteAt(d, p + 1));
}

quint32 CMobileImporter::ReadUInt32BE(const QByteArray& d, qint64 p)
{
    // The high half comes first here: the bytes 00 01 00 02 give 65538.
    return (quint32(ReadUInt16BE(d, p)) << 16) | ReadUInt16BE(d, p + 2);
}

// Answers the text up to the first zero byte, or up to the given length or the end of the data,
// whichever comes first. With 15 bytes of data, position 10 and length 20, at most 5 bytes are
// used.
QString CMobileImporter::BytesToString(const QByteArray& d, qint64 pos, qint64 length)
{
    if (pos < 0 || length <= 0 || pos >= d.size())
        return QString();
    const qint64 n = qMin<qint64>(length, d.size() - pos);  // bytes past the end are zeros
    const char* begin = d.constData() + pos;
    const void* zero = memchr(begin, 0, size_t(n));
    const qint64 used = zero ? static_cast<const char*>(zero) - begin : n;
    return QString::fromUtf8(begin, int(used));
}

void CMobileImporter::ParseDurationOrRate(const QString& text, double* period, int* rateIndex)
{
    struct Rule {
        const char* m_First;
        const char* m_Second;
        double m_Period;
        int m_Index;
    };
    // The first match wins, so a longer number must stand before the shorter ones it contains. A
    // text with "100" and "sec" also contains "10" and "1"; because the "100" rule comes earlier,
    // it gets period 0.01 and index 9. Moving "1" up would catch nearly all the others. Text that
    // no rule matches gets period 1 and index -1.
    static const Rule rules[] = {
        {"1 hour", nullptr, 3600, 0},  {"30 min", nullptr, 1800, 1},
        {"10 min", nullptr, 600, 2},   {"1 min", nullptr, 60, 3},
        {"100,000", "sec", 0.00001, 13}, {"10,000", "sec", 0.0001, 12},
        {"1,000", "sec", 0.001, 11},   {"500", "sec", 0.002, 10},
        {"100", "sec", 0.01, 9},       {"50", "sec", 0.02, 8},
        {"25", "sec", 0.04, 7},        {"10", "sec", 0.1, 4},
        {"1", "sec", 1, 5},
    };
    for (const Rule& r : rules) {
        if (text.contains(QLatin1String(r.m_First)) &&
            (!r.m_Second || text.contains(QLatin1String(r.m_Second)))) {
            *period = r.m_Period;
            *rateIndex = r.m_Index;
            return;
        }
    }
    *period = 1;
    *rateIndex = -1;
}

int CMobileImporter::CheckFormat(const QByteArray& d, Message* message, bool* firstLayout)
{
    *message = NoMessage;
    *firstLayout = d.size() >= 2 && ByteAt(d, 0) == 0xAC && ByteAt(d, 1) == 0xED;
    // The big-endian header is checked in steps, each with its own message: 5 at byte 2, 0 at byte
    // 6 and 1 at byte 8. The fields then start at byte 10, which is where Read begins.
    if (*firstLayout) {
        if (d.size() <= 2 || ReadUInt16BE(d, 2) != 5) {
            *message = CannotOpenMessage;
            return -1;
        }
        if (d.size() <= 6) {
            *message = NotSupportedMessage;
            return -1;
        }
        if (ReadUInt16BE(d, 6) != 0) {
            *message = NotMobileMessage;
            return -1;
        }
        if (d.size() <= 8 || ReadUInt16BE(d, 8) != 1) {
            *message = NotSupportedMessage;
            return -1;
        }
        return 0;
    }
    // The little-endian header is 0 at byte 0 and 1 at byte 2, with fields from byte 4. Empty data
    // needs its own test, as bytes past the end read as 0 and would pass for the first value.
    if (d.isEmpty() || ReadUInt16LE(d, 0) != 0) {
        *message = NotMobileMessage;
        return -1;
    }
    if (ReadUInt16LE(d, 2) != 1) {
        *message = NotSupportedMessage;
        return -1;
    }
    return 0;
}

int CMobileImporter::Read(const QByteArray& data, const std::atomic<bool>* cancel, std::atomic<qint64>* done)
{
    // Everything from an earlier read is reset before the first possible return, so a failed call
    // cannot leave old runs for Commit to store.
    m_Runs.clear();
    m_nSeries = 0;
    m_Note.clear();
    m_Message = NoMessage;
    m_bCancelled = false;
    m_bEndedEarly = false;
    m_pCancel = cancel;
    m_pDone = done;
    if (data.size() > MaxFileBytes) {
        m_Message = TooLargeMessage;
        return -1;
    }
    bool first = false;
    if (CheckFormat(data, &m_Message, &first) != 0)
        return -1;
    const int r = first ? ReadMobileFileV1(data, 10) : ReadMobileFileV2(data, 4);
    // A reader that stops halfway answers -1 with part of the runs filled in; they are dropped
    // here. Data that merely ends early counts as success and keeps its runs, with m_bEndedEarly
    // set.
    if (r != 0) {
        m_Runs.clear();
        m_nSeries = 0;
    }
    return r;
}

// Moves the runs that Read left into the store and empties m_Runs, so a second call adds nothing.
// If the numbers run out midway, what was created so far stays, and the committed counts tell how
// much that is.
void CMobileImporter::Commit()
{
    m_LastRunKeys.clear();
    m_bRunCreated = false;
    m_nCommittedRuns = 0;
    m_nCommittedSeries = 0;
    for (Run& run : m_Runs) {
        CDataFolder* folder = m_pStore->CreateFolder();
        if (!folder)  // no number left: the store has told the user
            break;
        m_bRunCreated = true;
        ++m_nCommittedRuns;
        for (Series& s : run.m_Series) {
            // The series is made with placeholder values, and the fields below replace them with
            // what the file held.
            const int key = m_pStore->CreateBranch(-1, -1.0, -1, -1, folder->m_Id);
            CDataBranch* b = key < 0 ? nullptr : m_pStore->GetBranch(key);
            // Ends only this run, which keeps the series it has. If the cause was a lack of
            // numbers, CreateFolder fails for the next run and ends the outer loop too.
            if (!b)
                break;
            folder->m_Keys.append(key);
            ++m_nCommittedSeries;
            b->m_SeriesKind = -1;
            b->m_Name = s.m_Name;
            b->m_Unit = s.m_Unit;
            b->m_Rate = s.m_Rate;
            b->m_RateIndex = s.m_RateIndex;
            b->m_UnitPrefix = s.m_UnitPrefix;
            for (CLockedList<double>* list : {&b->m_XValues, &b->m_YValues}) {
                // The branch is already in the store, where other threads can find it, so each
                // list is swapped under its own lock. The swap moves the values without copying
                // them.
                CLock lock(list->Mutex());
                list->LockedList().swap(list == &b->m_XValues ? s.m_XValues : s.m_YValues);
            }
            ProjectFormat::TrimToShorter(b);
        }
        // Overwritten for each run, so in the end it holds the keys of the last run stored.
        m_LastRunKeys = folder->m_Keys.copy();
    }
    m_Runs.clear();
    m_nSeries = 0;
}

int CMobileImporter::Import(const QByteArray& data)
{
    const int r = Read(data);
    if (r == 0)
        Commit();
    return r;
}

// Reads the big-endian layout from pos. Each case sets two positions: `end`, where the field's own
// bytes stop, and `pos`, where the next tag is expected. Only `end` is held against the data size;
// `pos` may pass it after the last field, which simply ends the loop.
int CMobileImporter::ReadMobileFileV1(const QByteArray& d, qint64 pos)
{
    CImportState state(this);
    QString lastText[3];  // back-references reuse the last text of the same tag
    const qint64 size = d.size();
    while (pos < size && !state.TooLarge()) {
        if (Stopped(pos))
            return -1;
        const qint64 p = pos;
        if (p + 2 > size) {  // half a tag
            m_bEndedEarly = true;
            break;
        }
        const int tag = ReadUInt16BE(d, p);
        // Where the field's own bytes end. The block-data headers the stream
        // puts between fields are stepped over but not needed: the stream's
        // last field has none after it.
        qint64 end = p + 2;
        // A new string's length is a signed 16-bit number; <= 0 is empty.
        const auto stringLength = [&](qint64 at) { return qMax<qint64>(0, qint16(ReadUInt16BE(d, at))); };
        switch (tag) {
        case 1:
            // The length sits at p + 3 and the text starts at p + 5. With p = 20 and a length of
            // 4, the field ends at 29 and the next tag is at 31.
            end = p + 5 + stringLength(p + 3);
            pos = end + 2;
            break;
        case 10:
        case 8:
            state.Structure(tag);
            pos = p + 2;
            break;
        case 800:
        case 801:
        case 810: {
            QString& last = lastText[tag == 800 ? 0 : tag == 801 ? 1 : 2];
            // 0x71 marks a back-reference: no text follows, and the field takes 7 bytes with its
            // tag. The text last read for this tag is applied again.
            if (ByteAt(d, p + 2) == 0x71) {
                end = p + 7;
                pos = p + 9;
            } else {
                const qint64 len = stringLength(p + 3);
                last = BytesToString(d, p + 5, len);
                end = p + 5 + len;
                pos = end + 2;
            }
            ApplyText(state.Series(), tag, last);
            break;
        }
        case 804:
            if (state.Series())
                state.Series()->m_UnitPrefix = qint16(ReadUInt16BE(d, p + 4));
            end = pos = p + 6;
            break;
        case 806:
        case 807: {
            // Without this test the missing byte would read as 0, and the whole file would be
            // refused instead of keeping what came before the cut.
            if (p + 2 >= size) {
                end = p + 3;  // cut right after the tag
                break;
            }
            if (ByteAt(d, p + 2) != 0x75) {
                m_Message = CannotOpenMessage;
                return -1;
            }
            // Where the count sits depends on the array's description: after a back-reference it
            // is at p + 8, otherwise a name of stated length shifts it. A name of 2 characters
            // puts the count at p + 21 and the first value at p + 25.
            const qint64 countAt = ByteAt(d, p + 3) == 0x71 ? p + 8 : p + 19 + ReadUInt16BE(d, p + 4);
            const qint32 count = qint32(ReadUInt32BE(d, countAt));
            const qint64 start = countAt + 4;
            end = start;
            if (count <= 0) {
                pos = start + 6;
                break;
            }
            // Only values wholly inside the data; a count beyond it ends the import.
            const qint64 fit = qMax<qint64>(0, (size - start) / 4);
            // The count comes from the file, so it is bounded before memory is reserved. With 10
            // bytes left and a count of 5, two values are read; `end` then lies 20 bytes after
            // `start`, past the data, and the import ends early with those two kept.
            const qint64 n = qMin<qint64>(count, fit);
            QList<double> values;
            values.reserve(int(n));
            for (qint64 i = 0; i < n; ++i) {
                const quint32 bits = ReadUInt32BE(d, start + 4 * i);
                float f;
                memcpy(&f, &bits, sizeof f);
                values.append(double(f));
            }
            state.Append(tag == 806, values);
            // Widened before the multiplication, since a large count times 4 would overflow 32
            // bits.
            end = start + 4 * qint64(count);
            pos = end + 6;
            break;
        }
        case 1008: {
            const qint64 len = stringLength(p + 3);
            // An empty note is only 5 bytes long, with no two bytes to step over after it, and it
            // leaves a note read earlier in place.
            if (len > 0) {
                m_Note = BytesToString(d, p + 5, len);
                end = p + 5 + len;
                pos = end + 2;
            } else {
                end = pos = p + 5;
            }
            break;
        }
        case 1009:
            end = ByteAt(d, p + 2) == 0x71 ? p + 7 : p + 87 + stringLength(p + 85);
            pos = end + 2;
            break;
        case 808:
        case 809:
        case 811:
            end = pos = p + 6;
            break;
        case 812:
            end = pos = p + 3;
            break;
        default:
            // An unknown tag is stepped over by its own two bytes alone, and the search for a
            // known one goes on from there.
            pos = p + 2;
            break;
        }
        if (end > size) {
            // The data ends inside this field: what came before stays.
            m_bEndedEarly = true;
            break;
        }
    }
    return state.Finish();
}

// Reads one block of 64-bit values and answers the position after it. The block is 1000, a 32-bit
// count, 1001 and then the values; if a marker or the count does not fit, no values are added and
// only the bytes examined are skipped. From pos 102 with a count of 3, the values start at 110 and
// the answer is 134. If the data ends at 130, two values are read and 134 tells the caller that
// the block was cut.
qint64 CMobileImporter::ReadSamplesBlock(const QByteArray& d, qint64 pos, QList<double>* values)
{
    if (ReadUInt16LE(d, pos) != 1000)
        return pos + 2;
    const qint32 count = qint32(ReadUInt32LE(d, pos + 2));
    if (ReadUInt16LE(d, pos + 6) != 1001 || count <= 0)
        return pos + 8;
    const qint64 start = pos + 8;
    const qint64 fit = qMax<qint64>(0, (qint64(d.size()) - start) / 8);
    const qint64 n = qMin<qint64>(count, fit);
    values->reserve(int(n));
    for (qint64 i = 0; i < n; ++i) {
        const quint64 bits = quint64(ReadUInt32LE(d, start + 8 * i)) |
                             (quint64(ReadUInt32LE(d, start + 8 * i + 4)) << 32);
        double v;
        memcpy(&v, &bits, sizeof v);
        values->append(v);
    }
    return start + 8 * qint64(count);  // past the end when the count was too large
}

// Reads the little-endian layout from pos. No extra bytes stand between the fields here, so `pos`
// itself marks the end of a field and is compared with the size after each one.
int CMobileImporter::ReadMobileFileV2(const QByteArray& d, qint64 pos)
{
    CImportState state(this);
    const qint64 size = d.size();
    while (pos < size && !state.TooLarge()) {
        if (Stopped(pos))
            return -1;
        const qint64 p = pos;
        if (p + 2 > size) {  // half a tag
            m_bEndedEarly = true;
            break;
        }
        const int tag = ReadUInt16LE(d, p);
        switch (tag) {
        case 1:
        case 1009:
        case 800:
        case 801:
        case 810:
        case 1008: {
            // The unsigned 32-bit length is kept in 64 bits, so even the largest cannot wrap `pos`
            // back into the data. A text that is cut off is still applied as far as it goes, and
            // then the loop ends.
            const qint64 len = ReadUInt32LE(d, p + 2);
            const QString text = BytesToString(d, p + 6, len);
            if (tag == 1008)
                m_Note = text;
            else if (tag != 1 && tag != 1009)
                ApplyText(state.Series(), tag, text);
            pos = p + 6 + len;
            break;
        }
        case 10:
        case 8:
            state.Structure(tag);
            pos = p + 2;
            break;
        case 804:
            if (state.Series())
                state.Series()->m_UnitPrefix = qint16(ReadUInt16BE(d, p + 4));
            pos = p + 6;
            break;
        case 806:
        case 807: {
            QList<double> values;
            pos = ReadSamplesBlock(d, p + 2, &values);
            state.Append(tag == 806, values);
            break;
        }
        case 813:
            if (Series* s = state.Series()) {
                const qint32 index = qint32(ReadUInt32LE(d, p + 2));
                s->m_RateIndex = index;
                // Tag 801 sets the same two values from its text, so whichever of the two tags
                // comes last in the series decides its rate.
                s->m_Rate = CGlobalTable().GetRateTiming(quint16(index), 1).m_Period;
            }
            pos = p + 6;
            break;
        case 808:
        case 809:
            pos = p + 10;
            break;
        case 811:
            pos = p + 6;
            break;
        case 812:
            pos = p + 3;
            break;
        default:
            pos = p + 2;
            break;
        }
        if (pos > size) {
            // The data ends inside this field: what came before stays.
            m_bEndedEarly = true;
            break;
        }
    }
    return state.Finish();
}
