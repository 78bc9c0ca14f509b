#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

class CDataBranch;
class CDataFolder;
class CDataManager;

// Imports the mobile product's ".osb" files (the object-serialization layout
// and the little-endian tagged layout) into runs and series of a store.
// Every read is bounded by the data: bytes past the end count as zero and no
// value past the end is ever appended.
class CMobileImporter
{
public:
    enum Message { NoMessage = 0, CannotOpenMessage, NotSupportedMessage, TooLargeMessage };

    // Bounds far above any file the mobile product writes (a few runs of a
    // few series, kilobytes to megabytes); a file beyond them is refused
    // with TooLargeMessage. The size bound keeps the import within a few
    // times the file in memory.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
    static constexpr int MaxRuns = 1000;
    static constexpr int MaxSeries = 4000;

    explicit CMobileImporter(CDataManager* store) : m_pStore(store) {}

    // Checks the prefix and format word without touching the store: 0 when
    // the fields may be read (`firstLayout` tells which layout), else -1
    // with `message` set to what the user should see (or NoMessage).
    static int CheckFormat(const QByteArray& data, Message* message, bool* firstLayout);
    // Checks the format and imports the fields. 0 or -1 (see m_Message);
    // a file refused for its size or its count of runs or series leaves
    // the store empty.
    int Import(const QByteArray& data);
    int ReadMobileFileV1(const QByteArray& data, qint64 start);
    int ReadMobileFileV2(const QByteArray& data, qint64 start);

    // Results, valid after Import: the keys of the last created run (empty
    // when none was created), the note text, and the message to show.
    QList<int> m_LastRunKeys;
    bool m_bRunCreated = false;
    QString m_Note;
    Message m_Message = NoMessage;

    static void ParseDurationOrRate(const QString& text, double* period, int* rateIndex);
    static quint16 ReadUInt16LE(const QByteArray& data, qint64 pos);
    static quint32 ReadUInt32LE(const QByteArray& data, qint64 pos);
    static quint16 ReadUInt16BE(const QByteArray& data, qint64 pos);
    static quint32 ReadUInt32BE(const QByteArray& data, qint64 pos);
    // The second layout's value block at `pos` (its first marker); answers
    // the position after it. Values past the end of the data are not read.
    static qint64 ReadSamplesBlock(const QByteArray& data, qint64 pos, QList<double>* values);
    static QString BytesToString(const QByteArray& data, qint64 pos, qint64 length);

private:
    CDataManager* m_pStore;
};
