#pragma once
#include "Base/ShellExport.h"
#include <QDateTime>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class CDataBranch;
class CDataFolder;
class CDataManager;
class IProjectWorkspace;
class QDataStream;
class QIODevice;

// Writes project files: the header, the data tree and one block per window.
// Path based: the caller asks for a name and shows any message.
class CProjectSaver
{
public:
    enum Result {
        Ok = 0,
        NoName = -1,       // empty path: nothing written
        CannotOpen = -2,   // the file (or its temporary) could not be created
        WriteFailed = -7,  // the bytes did not all reach the disk (disk full, I/O error)
    };

    SV_SHELL_EXPORT static CProjectSaver& Instance();

    // Writes the project to `path` through a temporary file that replaces
    // the old one only when everything was written and synced; a failed save
    // leaves the previous file byte for byte. Remembers the path (also when opening fails);
    // empties it when a record or window writer fails. 0, a Result, or the
    // first non-zero result of a window's SaveToStream.
    int Save(IProjectWorkspace* workspace, const QString& path);

    // The whole project onto an open device; `when` fills the header's
    // date and time. 0 or the first non-zero writer result.
    static int WriteProject(IProjectWorkspace* workspace, QIODevice* device, const QDateTime& when);
    static int SaveAllBranchesAndFoldersToFile(CDataManager* store, QDataStream& stream);
    static int SaveFolder(CDataFolder* folder, QDataStream& stream);
    static int SaveBranch(CDataBranch* branch, QDataStream& stream);

    // "<dataDir>/sciventa data yyyy-MM-dd hh.mm.ss.svb"; empty when dataDir is.
    static QString SuggestedFileName(const QString& dataDir, const QDateTime& now);
    // A chosen name without "svb" anywhere gets ".svb" appended.
    static QString CompleteFileName(const QString& chosen);

    // Why the last Save failed, in words for the user; empty after a
    // success or when no reason is known (a window's writer failed).
    QString LastError() const { return m_LastError; }
    // A window's writer that fails tells the reason here before it returns.
    void SetWriterError(const QString& reason) { m_LastError = reason; }
    // A window's writer that wrote a file beside the project (the copy of
    // its video; empty for none) and changed itself to refer to it says how
    // to take that back: a Save that fails afterwards removes the file and
    // runs `undo`, newest first, so a failed save leaves no copy behind.
    SV_SHELL_EXPORT void AddUndo(const QString& writtenFile, std::function<void()> undo);

    QString m_FileName;  // remembered project file name, null at first

private:
    // Takes back what the window writers did during a Save that failed.
    void Undo();

    QString m_LastError;
    std::vector<std::pair<QString, std::function<void()>>> m_Undo;
};
