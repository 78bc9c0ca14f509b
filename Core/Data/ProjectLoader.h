#pragma once
#include "Base/ShellExport.h"
#include <QByteArray>
#include <QString>

#include <atomic>

class CDataBranch;
class CDataFolder;
class CDataManager;
class IProjectWorkspace;
class QDataStream;
class QIODevice;

// Reads project files and imports the mobile product's files. Path based:
// the caller asks for the name and shows the messages.
class CProjectLoader
{
public:
    enum Result {
        Ok = 0,
        NoName = -1,        // empty path
        CannotOpen = -2,    // the file cannot be opened or read
        BadMagic = -3,      // not a project file: no or a wrong magic before the data
        Truncated = -4,     // a record ran into the end of the file
        BadArrayStart = -5, // an array does not start with 1000
        BadArrayMarker = -6, // an array's second marker is not 1001
        Damaged = -8,       // a tag that has no place where it stands, or a text
                            // longer than the file or any sane text
        UnknownTag = -9,    // a tag this version does not know, inside the data tree
        Cancelled = -10,    // the user stopped the reading
        NotAFile = -11,     // a pipe, a device or a folder: never opened
        // any other value: a window's LoadFromStream result
    };

    // Message the importer asks the caller to show after a refusal.
    // The same values as CMobileImporter::Message.
    enum ImportMessage { NoMessage = 0, CannotOpenMessage, NotSupportedMessage, TooLargeMessage, NotMobileMessage };
    // How an open that put a project on screen went: wholly, or with a part
    // not read (the name is then not kept, so a save asks for a new one).
    enum OpenWarning {
        NoWarning = 0,
        DamagedEndWarning,     // the file is damaged after its data tree
        NewerPartsWarning,     // after the windows, a part a later version added
        PartialImportWarning,  // a mobile file that ends early: what it held up to there
    };

    SV_SHELL_EXPORT static CProjectLoader& Instance();

    // Opens a project (or a mobile-product ".osb" file). The file is read and
    // checked before the workspace is emptied: every failure leaves the
    // workspace, and the remembered name, as they were. On 0 the remembered
    // name is the path (".osb" replaced by ".svb" for an import), or empty
    // when Warning() says a part was not read.
    int Open(IProjectWorkspace* workspace, const QString& path);

    // A project file from the device's position to its end: the header and
    // the data tree are read first; only then is the workspace emptied and
    // the windows created. 0; or -3, -4, -5, -6, -8 or -9 for a header or
    // data tree that could not be read whole (workspace untouched).
    // Whatever fails after the data tree (a window block, a record or field
    // after the windows, a lone byte at the end) ends the reading with 0,
    // what was read kept, and Warning() says so. Window blocks far larger
    // than any real workspace's are refused (-8) before any window is made.
    int ReadProjectStream(QIODevice& device);
    // The same; with `inBackground` the header and data tree are read through
    // the workspace's RunInBackground (a cancel there gives -10, workspace
    // untouched).
    int ReadProject(QIODevice& device, bool inBackground);
    // Mobile-product file in either layout; 0 or -1 (see LastImportMessage).
    // A file refused before its first field leaves the workspace untouched.
    int ImportMobileFile(QIODevice& device);

    // What a run record held besides its fields: its own name (700) and
    // number (701), and the video-analysis flag.
    struct FolderRecord {
        bool m_bVideoAnalysis = false;
        bool m_bNamed = false;
        bool m_bNumbered = false;
    };

    // Record readers with the key offset added to every key and id, each
    // kept as read. 0, -4, -5 or -6. They never allocate more than the
    // stream still holds.
    static int LoadFolder(CDataFolder* folder, QDataStream& stream, int keyOffset,
                          const QString& projectPath, FolderRecord* record);
    static int LoadBranch(CDataBranch* branch, QDataStream& stream, int keyOffset);

    // The video file of a run read from a project: only the file-name part of
    // `stored` is kept and joined to the project's folder; empty for a name
    // that does not resolve inside it; null (no video) stays null.
    SV_SHELL_EXPORT static QString ResolveVideoFile(const QString& projectPath, const QString& stored);

    ImportMessage LastImportMessage() const { return m_LastMessage; }
    // Whether the last Open emptied the workspace: a failure that did not
    // leaves the current project, and its name, as they were.
    bool WorkspaceTouched() const { return m_bWorkspaceTouched; }
    // How the last Open that gave 0 went.
    OpenWarning Warning() const { return m_Warning; }
    // Runs and series the last mobile import put into the store.
    int ImportedRuns() const { return m_nImportedRuns; }
    int ImportedSeries() const { return m_nImportedSeries; }
    static QString NewerPartsText();
    // The warning's text; `runs` and `series` count a partial import.
    static QString WarningText(OpenWarning warning, int runs = 0, int series = 0);
    // A file opened as a mobile one whose first bytes are no such file's.
    static QString NotMobileText(const QString& path);
    // The name a save uses after importing the mobile file `path`: its
    // ".osb" suffix (any case) replaced by ".svb", or ".svb" appended.
    static QString ProjectNameForImport(const QString& path);
    // A mobile-product file, told by its own suffix (".osb", any case).
    static bool IsMobileFile(const QString& path);

    // The support address offered by the "cannot open" message: a setting
    // (built in with SV_SUPPORT_ADDRESS, or set at run time), never empty.
    static QString SupportAddress();
    static QString DefaultSupportAddress();
    static void SetSupportAddress(const QString& address);

    // The user-facing texts of the import messages (translated); an empty
    // `supportAddress` takes the setting.
    static QString CannotOpenText(const QString& supportAddress = QString());
    static QString NotSupportedText();
    static QString TooLargeText();
    // The message for a project file that Open refused with `result`: what
    // was wrong, in plain words, and the support address (rich text).
    static QString RefusalText(int result, const QString& path);

    IProjectWorkspace* m_pWorkspace = nullptr;
    QString m_FileName;  // remembered name of the opened file, null at first
    ImportMessage m_LastMessage = NoMessage;

private:
    struct StagedProject;
    static int ReadRecord(QDataStream& s, qint16 tag, StagedProject& staged, const QString& projectPath);
    // Any thread: the header and the records up to the first window.
    static void ReadDataTree(QDataStream& s, StagedProject& staged, const QString& projectPath,
                             const std::atomic<bool>& cancel, std::atomic<qint64>& done);

    bool m_bWorkspaceTouched = false;
    OpenWarning m_Warning = NoWarning;
    int m_nImportedRuns = 0;
    int m_nImportedSeries = 0;
};
