#include "Core/Data/ProjectLoader.h"

#include "Base/Constants.h"
#include "Base/Helpers.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/MobileImport.h"
#include "Core/Data/ProjectFormat.h"
#include "Core/Data/ProjectWorkspace.h"
#include "Base/Lock.h"
#include "Base/Paths.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <memory>
#include <vector>

CProjectLoader& CProjectLoader::Instance()
{
    static CProjectLoader loader;
    return loader;
}

namespace {

qint64 Remaining(QDataStream& s)
{
    QIODevice* d = s.device();
    return d->size() - d->pos();
}

bool Ended(QDataStream& s) { return s.status() != QDataStream::Ok || s.atEnd(); }

// Far above any name, unit, formula or header text a project holds, far
// below what would strain the memory.
constexpr quint32 MaxTextBytes = 1u << 20;
// The window blocks of a project together: far above any real workspace.
constexpr qint64 MaxWindowSectionBytes = qint64(256) << 20;
// Fields of the header, repeated ones counted: far above any real header.
constexpr int MaxHeaderFields = 256;
// One list cannot hold more (its bytes are counted in an int).
constexpr qint32 MaxArrayValues = 1 << 27;

// A text of the file. Its length is checked against the sane maximum and
// against what the file still holds before anything is allocated.
int ReadText(QDataStream& s, QString* out)
{
    quint32 bytes = 0;
    s >> bytes;
    if (s.status() != QDataStream::Ok)
        return CProjectLoader::Truncated;
    if (bytes == 0xFFFFFFFFu) {
        *out = QString();
        return 0;
    }
    if (qint64(bytes) > Remaining(s))
        return CProjectLoader::Truncated;
    if ((bytes & 1u) != 0 || bytes > MaxTextBytes)
        return CProjectLoader::Damaged;
    if (bytes == 0) {
        *out = QLatin1String("");  // empty, not null: a resave writes it back as read
        return 0;
    }
    QString text(int(bytes / 2), Qt::Uninitialized);
    if (s.readRawData(reinterpret_cast<char*>(text.data()), int(bytes)) != int(bytes))
        return CProjectLoader::Truncated;
    qFromBigEndian<quint16>(text.constData(), text.size(), text.data());
    *out = text;
    return 0;
}

// Grows `values` by `n` slots and answers the first of them, for the caller
// to fill in place. A double sits directly in each slot of a QList<double>,
// so the slots are one plain array; they are made by a few block copies of
// the list onto itself instead of n appends.
double* GrowBy(QList<double>& values, int n)
{
    static_assert(sizeof(double) == sizeof(void*) && !QTypeInfo<double>::isLarge && !QTypeInfo<double>::isStatic,
                  "a QList<double> must hold its values in place");
    const int start = values.size();
    const int target = start + n;
    values.reserve(target);
    if (values.isEmpty())
        values.append(0.0);
    while (values.size() * 2 <= target)
        values.append(values);  // within the reserved room: copied, never moved
    if (values.size() < target)
        values.append(values.mid(0, target - values.size()));
    return &values[start];
}

// An array straight into its list: the room for every value is taken once,
// the file's bytes are read into it and turned from big-endian in place.
int ReadArray(QDataStream& s, CLockedList<double>& list)
{
    qint16 marker = 0;
    qint32 count = 0;
    s >> marker;
    if (s.status() != QDataStream::Ok)
        return CProjectLoader::Truncated;
    if (marker != ProjectFormat::ArrayStart)
        return CProjectLoader::BadArrayStart;
    s >> count >> marker;
    if (s.status() != QDataStream::Ok)
        return CProjectLoader::Truncated;
    if (marker != ProjectFormat::ArrayValues)
        return CProjectLoader::BadArrayMarker;
    if (count < 0)
        return CProjectLoader::Damaged;  // no writer counts below none
    if (count == 0)
        return 0;
    // Checked against what the file still holds before anything is allocated.
    if (qint64(count) * 8 > Remaining(s))
        return CProjectLoader::Truncated;
    if (count > MaxArrayValues)
        return CProjectLoader::Damaged;
    CLock lock(list.Mutex());
    QList<double>& values = list.LockedList();
    const int start = values.size();
    if (count > MaxArrayValues - start)
        return CProjectLoader::Damaged;
    double* room = GrowBy(values, count);
    const int bytes = count * 8;
    if (s.readRawData(reinterpret_cast<char*>(room), bytes) != bytes) {
        values.erase(values.begin() + start, values.end());
        return CProjectLoader::Truncated;
    }
    qFromBigEndian<quint64>(room, count, room);
    // A fixed-rate X read back is kept as its run again, as it was stored
    // before the save.
    list.LockedKeepRunImplicit();
    return 0;
}

}  // namespace

QString CProjectLoader::ResolveVideoFile(const QString& projectPath, const QString& stored)
{
    // No video (null) and an empty name stay as they are, so a resave
    // writes back what was read.
    if (stored.isEmpty())
        return stored;
    const QString name = ProjectFormat::VideoFileName(stored);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("");
    return QDir(QFileInfo(projectPath).absolutePath()).filePath(name);
}

int CProjectLoader::LoadFolder(CDataFolder* folder, QDataStream& s, int keyOffset,
                               const QString& projectPath, FolderRecord* record)
{
    *record = FolderRecord();
    for (;;) {
        if (Ended(s))
            return Truncated;
        qint16 tag = 0;
        int r = 0;
        s >> tag;
        switch (tag) {
        case 700:
            r = ReadText(s, &folder->m_Name);
            record->m_bNamed = true;
            break;
        case 701:
            s >> folder->m_Id;
            folder->m_Id += keyOffset;
            record->m_bNumbered = true;
            break;
        case 702: {
            qint32 key = 0;
            s >> key;
            if (s.status() == QDataStream::Ok)
                folder->m_Keys.append(key + keyOffset);
            break;
        }
        case 703:
            folder->ClearFrameMarks();
            for (;;) {
                if (Ended(s))
                    return Truncated;
                s >> tag;
                if (tag == 705)
                    break;
                if (tag == 704) {
                    FrameMark m;
                    s >> m.m_FrameKey >> m.m_DataKey;
                    if (s.status() != QDataStream::Ok)
                        return Truncated;
                    folder->m_FrameMarks.append(m);
                } else if (tag != 0) {
                    // A 32-bit 704 arrives as the tag 0 followed by 704; any
                    // other tag means the list is not what it claims.
                    return Damaged;
                }
            }
            break;
        case 704:
        case 705:
            break;
        case 706:
            s >> folder->m_VideoAnalysis;
            record->m_bVideoAnalysis = folder->m_VideoAnalysis;
            break;
        case 707: {
            QString name;
            r = ReadText(s, &name);
            folder->m_VideoFile = ResolveVideoFile(projectPath, name);
            break;
        }
        case 11:
            return s.status() == QDataStream::Ok ? 0 : int(Truncated);
        default:
            // A field this version does not know: its value cannot be
            // stepped over, so the rest cannot be followed.
            return s.status() == QDataStream::Ok ? int(UnknownTag) : int(Truncated);
        }
        if (r != 0)
            return r;
    }
}

int CProjectLoader::LoadBranch(CDataBranch* b, QDataStream& s, int keyOffset)
{
    b->m_Color = NextDefaultColor();
    for (;;) {
        if (Ended(s))
            return Truncated;
        qint16 tag = 0;
        qint32 key = 0;
        int r = 0;
        s >> tag;
        switch (tag) {
        case 800: r = ReadText(s, &b->m_Name); break;
        case 804: r = ReadText(s, &b->m_Unit); break;
        case 819: r = ReadText(s, &b->m_ResultText); break;
        case 801:
        case 821: s >> b->m_Rate; break;
        case 802: s >> b->m_SeriesKind; break;
        case 820: s >> b->m_UnitPrefix; break;
        case 806:
        case 807: r = ReadArray(s, tag == 806 ? b->m_XValues : b->m_YValues); break;
        case 809: s >> b->m_Key; b->m_Key += keyOffset; break;
        case 815: s >> b->m_FunctionSourceKey; b->m_FunctionSourceKey += keyOffset; break;
        case 817: s >> b->m_ParentKey; b->m_ParentKey += keyOffset; break;
        case 816:
        case 818:
            s >> key;
            if (s.status() == QDataStream::Ok)
                (tag == 816 ? b->m_FunctionResultKeys : b->m_DerivedKeys).append(key + keyOffset);
            break;
        case 13:
            if (s.status() != QDataStream::Ok)
                return Truncated;
            ProjectFormat::TrimToShorter(b);
            return 0;
        default:
            // The unused tags of the series range carry nothing; a tag
            // outside it is a field this version does not know.
            if (tag < 800 || tag > 821)
                return s.status() == QDataStream::Ok ? int(UnknownTag) : int(Truncated);
            break;
        }
        if (r != 0)
            return r;
    }
}

namespace {

bool IsWindowTag(qint16 tag)
{
    switch (tag) {
    case ProjectTag::GraphWindow:
    case ProjectTag::TableWindow:
    case ProjectTag::NotesWindow:
    case ProjectTag::VideoAnalysisWindow:
    case ProjectTag::HistoryWindow:
    case ProjectTag::FullSetupWindow:
    case ProjectTag::MinimalSetupWindow:
        return true;
    default:
        return false;
    }
}

// The header's fields, tag 4 (a tag and one pad byte) among them.
bool IsHeaderTag(qint16 tag) { return tag >= 0 && tag <= 7; }

// One header field: 0 when read. Each field has a fixed form, so the
// fields may come in any order and a repeated one simply replaces the
// value before it.
int ReadHeaderField(QDataStream& s, qint16 tag, bool* magicSeen)
{
    QString text;
    qint32 dummy;
    quint8 pad;
    switch (tag) {
    case 1: {
        const int r = ReadText(s, &text);
        if (r != 0)
            return r;
        if (text != ProjectFileMagic)  // a wrong one after the right one is damage, not another kind of file
            return *magicSeen ? int(CProjectLoader::Damaged) : int(CProjectLoader::BadMagic);
        *magicSeen = true;
        return 0;
    }
    case 4:
        s >> pad;
        return s.status() == QDataStream::Ok ? 0 : int(CProjectLoader::Truncated);
    case 2:
    case 3:
        s >> dummy >> dummy;
        break;
    case 5:
    case 6:
        s >> dummy >> dummy >> dummy;
        break;
    default:  // 0 and 7
        return ReadText(s, &text);
    }
    // A header cut inside a value is an incomplete file, not an empty project.
    return s.status() == QDataStream::Ok ? 0 : int(CProjectLoader::Truncated);
}

}  // namespace

// The header and the data tree as read, before the workspace is touched.
struct CProjectLoader::StagedProject {
    struct Run {
        std::unique_ptr<CDataFolder> m_pFolder;
        FolderRecord m_Record;
    };
    std::vector<Run> m_Folders;
    std::vector<std::unique_ptr<CDataBranch>> m_Branches;
    bool m_bMagicSeen = false;
    bool m_bOddEnd = false;  // one byte after the last record: half a tag
    qint16 m_WindowTag = 0;  // the first window tag, read but not yet acted on
    int m_Result = 0;
};

int CProjectLoader::ReadRecord(QDataStream& s, qint16 tag, StagedProject& staged, const QString& projectPath)
{
    if (tag == 10) {
        StagedProject::Run run{std::make_unique<CDataFolder>(), FolderRecord()};
        const int r = LoadFolder(run.m_pFolder.get(), s, 0, projectPath, &run.m_Record);
        staged.m_Folders.push_back(std::move(run));  // a run stays whatever its reader answers
        return r;
    }
    auto branch = std::make_unique<CDataBranch>();
    const int r = LoadBranch(branch.get(), s, 0);
    if (r == 0)
        staged.m_Branches.push_back(std::move(branch));  // a series that failed is dropped
    return r;
}

void CProjectLoader::ReadDataTree(QDataStream& s, StagedProject& staged, const QString& projectPath,
                                  const std::atomic<bool>& cancel, std::atomic<qint64>& done)
{
    // Up to the first window: the windows must be made on the GUI thread,
    // everything before them may be read on any.
    bool pastHeader = false;
    int headerFields = 0;
    unsigned headerSeen = 0;  // a bit for each header field read
    while (!s.atEnd() && s.status() == QDataStream::Ok) {
        if (cancel.load()) {
            staged.m_Result = Cancelled;
            return;
        }
        qint16 tag = 0;
        s >> tag;
        if (s.status() != QDataStream::Ok) {
            staged.m_bOddEnd = staged.m_bMagicSeen;
            break;
        }
        int r = 0;
        if (IsHeaderTag(tag)) {
            // The header comes before any record, with seven fields and an
            // odd one repeated a few times at most: header fields after a
            // record, or thousands of them, are zeros or damage.
            r = pastHeader || ++headerFields > MaxHeaderFields ? int(Damaged)
                                                                : ReadHeaderField(s, tag, &staged.m_bMagicSeen);
            headerSeen |= 1u << tag;
        } else {
            // The writer always puts all seven header fields first: a tag
            // met before they are all there is the header's damage (a
            // value cut short or too long), not a newer version's part.
            constexpr unsigned WholeHeader = 0xEFu;  // fields 0 to 7 but 4
            const bool headerWhole = pastHeader || (headerSeen & WholeHeader) == WholeHeader;
            pastHeader = true;
            if (!staged.m_bMagicSeen) {
                // Not a project: a text file or anything else is refused at
                // its first word instead of being walked byte by byte.
                staged.m_Result = BadMagic;
                return;
            }
            if (IsWindowTag(tag)) {
                staged.m_WindowTag = tag;
                return;
            }
            // Any other tag is data this version does not know how to step
            // over; no version writes a negative tag.
            if (tag == 10 || tag == 12)
                r = ReadRecord(s, tag, staged, projectPath);
            else
                r = tag < 0 || !headerWhole ? int(Damaged) : int(UnknownTag);
        }
        if (r != 0) {
            // A data tree that cannot be read whole is refused before
            // anything of the workspace is given up; a file that fails
            // before its magic is no project at all.
            staged.m_Result = staged.m_bMagicSeen ? r : int(BadMagic);
            return;
        }
        done.store(s.device()->pos());
    }
    if (!staged.m_bMagicSeen)
        staged.m_Result = BadMagic;
}

int CProjectLoader::ReadProjectStream(QIODevice& device) { return ReadProject(device, false); }

int CProjectLoader::ReadProject(QIODevice& device, bool inBackground)
{
    IProjectWorkspace* ws = m_pWorkspace;
    m_Warning = NoWarning;
    QDataStream s(&device);
    StagedProject staged;
    std::atomic<bool> cancel{false};
    std::atomic<qint64> done{0};
    const QString projectPath = m_FileName;
    const auto readTree = [&]() { ReadDataTree(s, staged, projectPath, cancel, done); };
    if (inBackground)
        ws->RunInBackground(readTree, done, device.size(), cancel);
    else
        readTree();
    if (staged.m_Result != 0)
        return staged.m_Result;  // nothing read is kept; the workspace is as it was
    // The windows are read on the GUI thread by their own readers, whose texts
    // are bounded only by the file: a window part far beyond any real one
    // (a notes text with pictures is a few megabytes) is refused before it
    // could hold the program up.
    if (staged.m_WindowTag != 0 && device.size() - device.pos() > MaxWindowSectionBytes)
        return Damaged;

    bool workspaceEmptied = false;
    // Runs read without their own number: numbered once every number of the
    // file is known, so theirs can collide with none.
    QList<CDataFolder*> unnumbered;
    // Hands what was read to the store; the first call empties the workspace.
    const auto commit = [&]() {
        if (!workspaceEmptied) {
            ws->ResetWorkspace();
            ws->CloseAllDataWindows();
            workspaceEmptied = true;
            m_bWorkspaceTouched = true;
        }
        CDataManager* store = ws->DataStore();
        if (!store) {  // nowhere to put the data: it is dropped, not leaked
            staged.m_Folders.clear();
            staged.m_Branches.clear();
            return;
        }
        // Ids and keys stay as read; only the store's counter is capped.
        for (StagedProject::Run& run : staged.m_Folders) {
            CDataFolder* f = run.m_pFolder.release();
            if (run.m_Record.m_bNumbered) {
                store->NoteLoadedId(f->m_Id);
            } else {
                f->m_Id = -1;  // unset until finish: no window may take it for run 0
                unnumbered.append(f);
            }
            for (int key : f->m_Keys.copy())
                store->NoteLoadedId(key);
            store->AppendNamedFolder(f, run.m_Record.m_bNamed);
            if (run.m_Record.m_bVideoAnalysis)
                ws->NoteVideoAnalysisRun();
        }
        for (auto& b : staged.m_Branches)
            store->AdoptLoadedBranch(b.release());
        staged.m_Folders.clear();
        staged.m_Branches.clear();
    };
    // The runs without a number take the next ones; a run for which none is
    // left is not kept (the store has told the user).
    const auto finish = [&](int result) {
        commit();
        CDataManager* store = ws->DataStore();
        if (!store)
            return result;
        for (CDataFolder* f : unnumbered) {
            if (!store->TakeNumber(&f->m_Id)) {
                {
                    CLock lock(store->m_Folders.Mutex());
                    store->m_Folders.LockedList().removeOne(f);
                }
                delete f;
            }
        }
        return result;
    };

    // Past the data tree the project is on screen, so nothing there refuses
    // the file: what was read stays, and the user is told which part was not.
    const auto openedWithWarning = [&](int result) {
        m_Warning = result == UnknownTag ? NewerPartsWarning : DamagedEndWarning;
        return finish(0);
    };
    // The windows, and whatever follows them, on this thread.
    qint16 tag = staged.m_WindowTag;
    while (tag != 0) {
        commit();
        const int r = ws->LoadWindowBlock(tag, s);
        if (r != 0)
            return openedWithWarning(r);  // the windows read so far stay
        tag = 0;
        while (tag == 0 && !s.atEnd() && s.status() == QDataStream::Ok) {
            s >> tag;
            if (s.status() != QDataStream::Ok)
                return openedWithWarning(Truncated);  // a lone byte at the end
            int fieldResult = 0;
            if (tag == 10 || tag == 12) {
                fieldResult = ReadRecord(s, tag, staged, projectPath);
                tag = 0;
            } else if (IsHeaderTag(tag) || tag < 0) {
                fieldResult = Damaged;  // the header was long ago; zeros are no tag
            } else if (!IsWindowTag(tag)) {
                // After a whole window block: a part a later version added.
                fieldResult = UnknownTag;
            }
            if (fieldResult != 0)
                return openedWithWarning(fieldResult);
        }
    }
    if (staged.m_bOddEnd)
        return openedWithWarning(Truncated);
    return finish(0);
}

int CProjectLoader::ImportMobileFile(QIODevice& device)
{
    m_LastMessage = NoMessage;
    // Refused before it is read: a file far beyond any real one would only
    // fill the memory.
    if (device.size() > CMobileImporter::MaxFileBytes) {
        m_LastMessage = TooLargeMessage;
        return -1;
    }
    // The whole file is read, checked and counted away from the GUI thread,
    // under the same progress and Cancel as a project; every refusal comes
    // before the workspace is touched.
    CMobileImporter importer(m_pWorkspace->DataStore());
    std::atomic<bool> cancel{false};
    std::atomic<qint64> done{0};
    int r = -1;
    m_pWorkspace->RunInBackground(
        [&]() {
            device.seek(0);
            r = importer.Read(device.readAll(), &cancel, &done);
        },
        done, device.size(), cancel);
    if (importer.m_bCancelled)
        return Cancelled;
    m_LastMessage = ImportMessage(importer.m_Message);
    if (r != 0)
        return r;
    if (importer.m_bEndedEarly) {
        // A cut file shows what it held up to the cut, with a word; one cut
        // before its first run holds nothing to show.
        if (importer.m_Runs.empty())
            return Truncated;
        m_Warning = PartialImportWarning;
    }
    m_bWorkspaceTouched = true;
    m_pWorkspace->ResetWorkspace();
    m_pWorkspace->CloseAllDataWindows();
    if (!m_pWorkspace->DataStore())
        return -1;
    importer.Commit();
    m_nImportedRuns = importer.m_nCommittedRuns;
    m_nImportedSeries = importer.m_nCommittedSeries;
    if (importer.m_bRunCreated) {
        m_pWorkspace->ShowImportedRun(importer.m_LastRunKeys);
        if (!importer.m_Note.isEmpty())
            m_pWorkspace->ShowImportedNote(importer.m_Note);
    }
    return 0;
}

int CProjectLoader::Open(IProjectWorkspace* workspace, const QString& path)
{
    m_pWorkspace = workspace;
    m_LastMessage = NoMessage;
    m_bWorkspaceTouched = false;  // a file refused at the open touches nothing
    if (path.isEmpty())
        return NoName;
    // A pipe would keep the open waiting for a writer for ever, a device
    // would be read without end: only files are opened.
    QFile file(path);
    if (!Paths::OpenRegularFile(file))
        return QFileInfo::exists(path) && !QFileInfo(path).isFile() ? NotAFile : CannotOpen;
    const QString previous = m_FileName;
    m_Warning = NoWarning;
    m_nImportedRuns = m_nImportedSeries = 0;
    m_FileName = path;  // the run reader joins video names to its folder
    const bool mobile = IsMobileFile(path);
    const int r = mobile ? ImportMobileFile(file) : ReadProject(file, true);
    if (r == 0) {
        if (m_Warning != NoWarning)
            m_FileName.clear();  // a save would drop what was not read: it asks for a new name
        else if (mobile)
            m_FileName = ProjectNameForImport(path);
        return 0;
    }
    // A file refused before the workspace was touched leaves the current
    // project, and its name, as they were.
    const bool untouched = !m_bWorkspaceTouched;
    m_FileName = untouched ? previous : QString();
    return r;
}

bool CProjectLoader::IsMobileFile(const QString& path)
{
    // The file's own suffix, not a folder that happens to hold ".osb".
    return QFileInfo(path).suffix().compare(MobileFileExtension, Qt::CaseInsensitive) == 0;
}

QString CProjectLoader::ProjectNameForImport(const QString& path)
{
    // Only the file's own suffix changes: folders named "osborne" stay, and
    // a name without the suffix gets one, so a save never overwrites the
    // imported file.
    const QString suffix = QLatin1Char('.') + MobileFileExtension;
    QString name = path;
    if (name.endsWith(suffix, Qt::CaseInsensitive))
        name.chop(suffix.size());
    return name + QLatin1Char('.') + ProjectFileExtension;
}

namespace {
#ifndef SV_SUPPORT_ADDRESS
#define SV_SUPPORT_ADDRESS ""
#endif
QString& SupportAddressSetting()
{
    static QString address = QStringLiteral(SV_SUPPORT_ADDRESS);
    return address;
}
}  // namespace

QString CProjectLoader::DefaultSupportAddress() { return QStringLiteral("support@") + OrganisationDomain; }

QString CProjectLoader::SupportAddress()
{
    const QString address = SupportAddressSetting().trimmed();
    return address.isEmpty() ? DefaultSupportAddress() : address;
}

void CProjectLoader::SetSupportAddress(const QString& address) { SupportAddressSetting() = address; }

namespace {
// The support address as the "cannot open" message offers it: a mail link.
QString SupportLink(const QString& supportAddress)
{
    const QString address =
        supportAddress.trimmed().isEmpty() ? CProjectLoader::SupportAddress() : supportAddress.trimmed();
    return QStringLiteral("<a href=\"mailto:%1\"> %1 </a>").arg(address.toHtmlEscaped());
}
}  // namespace

QString CProjectLoader::CannotOpenText(const QString& supportAddress)
{
    return QCoreApplication::translate("CProjectLoader",
                                       "Sorry, Sciventa4 cannot open this file. Try upgrading to a more recent "
                                       "version of Sciventa4. If that doesn't help you can contact support at %1")
        .arg(SupportLink(supportAddress));
}

QString CProjectLoader::NotSupportedText()
{
    return QCoreApplication::translate("CProjectLoader",
                                       "Sorry, this file is not supported by your version of Sciventa4.") +
           QStringLiteral("\r\n") +
           QCoreApplication::translate("CProjectLoader",
                                       " Try upgrading to the most recent version of Sciventa4 and try again");
}

QString CProjectLoader::TooLargeText()
{
    return QCoreApplication::translate("CProjectLoader",
                                       "Sorry, Sciventa4 cannot open this file: it is far larger, or holds far "
                                       "more runs or data series, than any Ostra file. It may be damaged.");
}

QString CProjectLoader::WarningText(OpenWarning warning, int runs, int series)
{
    switch (warning) {
    case DamagedEndWarning:
        return QCoreApplication::translate("CProjectLoader",
                                           "The end of the file is damaged and was not read; what came before it "
                                           "is shown. The file is left as it is: saving asks for a new name.");
    case NewerPartsWarning:
        return NewerPartsText();
    case PartialImportWarning:
        return QCoreApplication::translate("CProjectLoader",
                                           "The file ends early, in the middle of its data. What it held up to "
                                           "there is shown: runs read: %1, data series read: %2. Saving asks for "
                                           "a new name.")
            .arg(runs)
            .arg(series);
    case NoWarning:
        break;
    }
    return QString();
}

QString CProjectLoader::NotMobileText(const QString& path)
{
    return QCoreApplication::translate("CProjectLoader", "Sciventa4 cannot open the file %1: it is not an Ostra file.")
        .arg(path);
}

QString CProjectLoader::NewerPartsText()
{
    return QCoreApplication::translate("CProjectLoader",
                                       "Parts of this project were made by a newer version of Sciventa4 and were "
                                       "not read. The file is left as it is: saving asks for a new name.");
}

QString CProjectLoader::RefusalText(int result, const QString& path)
{
    const char* reason;
    switch (result) {
    case CannotOpen:
        reason = QT_TRANSLATE_NOOP("CProjectLoader",
                                   "The file cannot be read. You may not have permission to open it.");
        break;
    case NotAFile:
        reason = QT_TRANSLATE_NOOP("CProjectLoader", "It is not a file but a pipe, a device or a folder.");
        break;
    case BadMagic:
        reason = QT_TRANSLATE_NOOP("CProjectLoader", "It is not a Sciventa4 project file.");
        break;
    case Truncated:
        reason = QT_TRANSLATE_NOOP("CProjectLoader",
                                   "The file is incomplete: it ends in the middle of its data. It may not have "
                                   "been copied whole.");
        break;
    case UnknownTag:
        reason = QT_TRANSLATE_NOOP("CProjectLoader",
                                   "It was made by a newer version of Sciventa4, or it is damaged.");
        break;
    default:
        reason = QT_TRANSLATE_NOOP("CProjectLoader", "The file is damaged: part of it is not project data.");
        break;
    }
    // Rich text for the mail link; the path and the reason are plain text.
    return QStringLiteral("<qt>") +
           QCoreApplication::translate("CProjectLoader", "Sciventa4 cannot open the file %1.")
               .arg(path.toHtmlEscaped()) +
           QStringLiteral("<br>") + QCoreApplication::translate("CProjectLoader", reason).toHtmlEscaped() +
           QStringLiteral("<br>") +
           QCoreApplication::translate("CProjectLoader", "If you need help, you can contact support at %1")
               .arg(SupportLink(QString())) +
           QStringLiteral("</qt>");
}
