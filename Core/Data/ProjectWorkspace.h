#pragma once
#include <QList>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

class CDataManager;
class QDataStream;

// Kind tags of the window blocks of a project file.
namespace ProjectTag {
constexpr qint16 GraphWindow = 1105;
constexpr qint16 TableWindow = 1107;
constexpr qint16 NotesWindow = 1109;
constexpr qint16 VideoAnalysisWindow = 1111;
constexpr qint16 HistoryWindow = 1115;
constexpr qint16 FullSetupWindow = 1117;
constexpr qint16 MinimalSetupWindow = 1119;
}

// What the project writer, reader and importer need of the workspace. The
// core holds no widgets: the application implements this over its windows
// manager, tests with a fake.
class IProjectWorkspace
{
public:
    virtual ~IProjectWorkspace() = default;

    // The data store the project is written from and read into.
    virtual CDataManager* DataStore() = 0;

    // Kind tags of the sub-windows that the project keeps, oldest first
    // (ProjectTag values; windows without a tag are left out).
    virtual QVector<qint16> WindowTags() = 0;
    // Writes the block of entry `index` of WindowTags() (after the saver has
    // written its tag): the window's SaveToStream, nothing for the bare set-up
    // tags. 0 or the window's non-zero result.
    virtual int SaveWindowBlock(int index, QDataStream& stream) = 0;

    // Empties the workspace for a project being read: closes the data
    // windows, clears the data store and the history.
    virtual void ResetWorkspace() = 0;
    virtual void CloseAllDataWindows() = 0;

    // Creates the window of a kind tag and lets it read its block (the
    // history and set-up tags read nothing). 0 or the window's result.
    virtual int LoadWindowBlock(qint16 tag, QDataStream& stream) = 0;

    // A run flagged as video analysis was read: new video-analysis runs
    // take their number after it.
    virtual void NoteVideoAnalysisRun() = 0;

    // Runs `work` away from the GUI thread and waits for it while the
    // program stays responsive; `done` bytes of `total` tell how far it got,
    // and a user who gives up sets `cancel`, which the work polls. The
    // default runs it in place.
    virtual void RunInBackground(const std::function<void()>& work, const std::atomic<qint64>& done, qint64 total,
                                 std::atomic<bool>& cancel)
    {
        Q_UNUSED(done);
        Q_UNUSED(total);
        Q_UNUSED(cancel);
        work();
    }

    // The mobile-file importer's results: a graph window plotting the series
    // of `keys` (the last imported run) and a notes window with plain text.
    virtual void ShowImportedRun(const QList<int>& keys) = 0;
    virtual void ShowImportedNote(const QString& plainText) = 0;
};
