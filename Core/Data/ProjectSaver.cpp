/*
 * Writes the open project to disk as a tagged binary stream and puts things back when that fails.
 * Save opens a file writer on the path and hands it to WriteProject, which emits a header, then
 * folder records, branch records and the workspace's window blocks. A folder record runs from tag
 * 10 to tag 11, a branch record from 12 to 13. Zero means success throughout; a nonzero result
 * from a record or window ends the writing and travels back to Save, which cancels the file and
 * runs the registered undo steps.
 */
#include "Core/Data/ProjectSaver.h"

#include "Base/Constants.h"
#include "Base/SafeFileWriter.h"
#include "Base/Trace.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/ProjectFormat.h"
#include "Core/Data/ProjectWorkspace.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <vector>

CProjectSaver& CProjectSaver::Instance()
{
    // One instance serves every caller, so the remembered name, last error and pending undo steps
    // are shared state.
    static CProjectSaver saver;
    return saver;
}

QString CProjectSaver::SuggestedFileName(const QString& dataDir, const QDateTime& now)
{
    if (dataDir.isEmpty())
        return QString();
    // Dots separate the time parts because Windows forbids colons in file names: 14:07:09 becomes
    // "14.07.09".
    const QString file = QStringLiteral("sciventa data") +
                         QStringLiteral(" %1 %2.")
                             .arg(now.date().toString(QStringLiteral("yyyy-MM-dd")),
                                  now.time().toString(QStringLiteral("hh.mm.ss"))) +
                         ProjectFileExtension;
    return QDir(dataDir).filePath(file);
}

QString CProjectSaver::CompleteFileName(const QString& chosen)
{
    // An empty choice stays empty, which Save then answers with NoName.
    if (chosen.isEmpty() || chosen.contains(ProjectFileExtension))
        return chosen;
    return chosen + QLatin1Char('.') + ProjectFileExtension;
}

namespace {

// Values go out in blocks of raw big-endian bytes: one stream call per
// block instead of one per value.
void WriteArray(QDataStream& s, const CLockedList<double>& list)
{
    // One lock for the copy; the count written is the one copied, so the
    // array always holds exactly what it announces even if the list grows.
    const QList<double> values = list.copy();
    // The count goes out before the values, and the loader refuses an array whose markers are
    // wrong (-5 or -6). With 10000 values the loop below writes blocks of 4096, 4096 and 1808.
    s << ProjectFormat::ArrayStart << qint32(values.size()) << ProjectFormat::ArrayValues;
    constexpr int Block = 4096;
    std::vector<quint64> buffer;
    buffer.reserve(Block);
    for (int i = 0; i < values.size(); i += Block) {
        const int n = qMin(Block, values.size() - i);
        buffer.resize(size_t(n));
        for (int j = 0; j < n; ++j) {
            quint64 bits;
            const double v = values.at(i + j);
            memcpy(&bits, &v, sizeof bits);
            buffer[size_t(j)] = qToBigEndian(bits);
        }
        // Raw writes bypass the stream's own byte swapping, hence the conversion above; each value
        // takes 8 bytes.
        s.writeRawData(reinterpret_cast<const char*>(buffer.data()), n * 8);
    }
}

void WriteKeys(QDataStream& s, qint16 tag, const CLockedList<int>& keys)
{
    // The tag is repeated per key, with no count: keys 3 and 7 under tag 702 give 702 3 702 7, and
    // an empty list writes nothing.
    for (int key : keys.copy())
        s << tag << qint32(key);
}

}  // namespace

int CProjectSaver::SaveFolder(CDataFolder* folder, QDataStream& s)
{
    s << qint16(700) << folder->m_Name << qint16(701) << qint32(folder->m_Id);
    WriteKeys(s, 702, folder->m_Keys);
    if (!folder->m_FrameMarks.isEmpty()) {
        s << qint16(703);
        for (const FrameMark& m : folder->m_FrameMarks)
            s << qint32(704) << m.m_FrameKey << m.m_DataKey;  // this entry tag is 32 bits wide
        s << qint16(705);
    }
    s << qint16(706) << folder->m_VideoAnalysis << qint16(707) << ProjectFormat::VideoFileName(folder->m_VideoFile)
      << qint16(11);
    return 0;
}

int CProjectSaver::SaveBranch(CDataBranch* b, QDataStream& s)
{
    s << qint16(800) << b->m_Name << qint16(801) << b->m_Rate << qint16(802) << b->m_SeriesKind
      << qint16(804) << b->m_Unit << qint16(820) << b->m_UnitPrefix;
    // Each array carries its own count, so x and y are written independently, whatever their
    // lengths.
    s << qint16(806);
    WriteArray(s, b->m_XValues);
    s << qint16(807);
    WriteArray(s, b->m_YValues);
    s << qint16(809) << b->m_Key << qint16(815) << b->m_FunctionSourceKey;
    WriteKeys(s, 816, b->m_FunctionResultKeys);
    s << qint16(817) << b->m_ParentKey;
    WriteKeys(s, 818, b->m_DerivedKeys);
    s << qint16(819) << b->m_ResultText << qint16(821) << b->m_Rate << qint16(13);
    return 0;
}

int CProjectSaver::SaveAllBranchesAndFoldersToFile(CDataManager* store, QDataStream& s)
{
    Trace("SaveAllBranchesAndFoldersToFile", 5);
    // The count is taken afresh at every step and each element fetched under
    // the list's lock; no lock is held from one record to the next.
    for (int i = 0; i < store->m_Folders.count(); ++i) {
        s << qint16(10);
        CDataFolder* folder = store->m_Folders.at(i);
        const int r = folder ? SaveFolder(folder, s) : 0;
        if (r != 0)
            return r;
    }
    for (int i = 0; i < store->m_Branches.count(); ++i) {
        s << qint16(12);
        CDataBranch* branch = store->m_Branches.at(i);
        const int r = branch ? SaveBranch(branch, s) : 0;
        if (r != 0)
            return r;
    }
    return 0;
}

// The device must already be open for writing. Returns 0, WriteFailed, or the first nonzero result
// of a record or window block.
int CProjectSaver::WriteProject(IProjectWorkspace* workspace, QIODevice* device, const QDateTime& when)
{
    QDataStream s(device);
    const QDate d = when.date();
    const QTime t = when.time();
    s << qint16(0) << QStringLiteral("sciventa4 project") << qint16(1) << ProjectFileMagic
      << qint16(2) << qint32(0) << qint32(0) << qint16(3) << qint32(0) << qint32(0)
      << qint16(5) << qint32(d.day()) << qint32(d.month()) << qint32(d.year())
      << qint16(6) << qint32(t.hour()) << qint32(t.minute()) << qint32(t.second())
      << qint16(7) << QStringLiteral("this is a comment");
    CDataManager* store = workspace->DataStore();
    int r = store ? SaveAllBranchesAndFoldersToFile(store, s) : 0;
    if (r != 0)
        return r;
    const QVector<qint16> tags = workspace->WindowTags();
    // The index ties a tag to its block, so WindowTags and SaveWindowBlock must agree on the order
    // of the windows.
    for (int i = 0; i < tags.size(); ++i) {
        s << tags.at(i);
        r = workspace->SaveWindowBlock(i, s);
        if (r != 0)
            return r;
    }
    // A stream keeps its first error and ignores later writes, so one check here covers everything
    // written above.
    return s.status() == QDataStream::Ok ? 0 : int(WriteFailed);
}

void CProjectSaver::AddUndo(const QString& writtenFile, std::function<void()> undo)
{
    m_Undo.emplace_back(writtenFile, std::move(undo));
}

// Runs newest first: after steps A and B, B's file is removed and its callback called before A's.
void CProjectSaver::Undo()
{
    for (auto it = m_Undo.rbegin(); it != m_Undo.rend(); ++it) {
        if (!it->first.isEmpty())
            QFile::remove(it->first);
        if (it->second)
            it->second();
    }
    m_Undo.clear();
}

int CProjectSaver::Save(IProjectWorkspace* workspace, const QString& path)
{
    m_LastError.clear();
    // Steps left from before this call are dropped, so a failure undoes just what was registered
    // during this save.
    m_Undo.clear();
    if (path.isEmpty())
        return NoName;
    m_FileName = path;  // kept even when the file cannot be written
    // Replaces the old file only once every byte is on the disk: a failed
    // save never costs the previous project.
    CSafeFileWriter file(path);
    if (!file.Open()) {
        m_LastError = file.ErrorText();
        return CannotOpen;
    }
    int r = WriteProject(workspace, &file, QDateTime::currentDateTime());
    // Commit is reached only after a complete write; its failure takes the same path as a failed
    // write.
    if (r == 0 && !file.Commit())
        r = WriteFailed;
    if (r != 0) {
        // A disk error outranks the code a window returned, so the caller sees WriteFailed and the
        // name is kept.
        if (file.Error() != CSafeFileWriter::NoFailure) {
            r = WriteFailed;  // a writer that stopped because the disk did
            m_LastError = file.ErrorText();
        }
        file.Cancel();
        Undo();
    }
    m_Undo.clear();
    // The name survives a disk failure but is forgotten when a record or window refused with its
    // own code.
    if (r != 0 && r != WriteFailed)
        m_FileName.clear();
    return r;
}
