#include "Core/Data/ProjectLoader.h"

#include "App/Base/Constants.h"
#include "App/Base/Helpers.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/MobileImport.h"
#include "Core/Data/ProjectFormat.h"
#include "Core/Data/ProjectWorkspace.h"
#include "Core/Data/StoreLock.h"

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
    if (count <= 0)
        return 0;
    // Checked against what the file still holds before anything is allocated.
    if (qint64(count) * 8 > Remaining(s))
        return CProjectLoader::Truncated;
    QByteArray raw(count * 8, Qt::Uninitialized);
    if (s.readRawData(raw.data(), raw.size()) != raw.size())
        return CProjectLoader::Truncated;
    QList<double> values;
    values.reserve(count);
    const char* p = raw.constData();
    for (qint32 i = 0; i < count; ++i) {
        const quint64 bits = qFromBigEndian<quint64>(p + 8 * qint64(i));
        double v;
        memcpy(&v, &bits, sizeof v);
        values.append(v);
    }
    list.append(values);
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
        s >> tag;
        switch (tag) {
        case 700:
            s >> folder->m_Name;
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
                }
                // A 32-bit 704 arrives as the tag 0 followed by 704: 0 is dropped.
            }
            break;
        case 706:
            s >> folder->m_VideoAnalysis;
            record->m_bVideoAnalysis = folder->m_VideoAnalysis;
            break;
        case 707: {
            QString name;
            s >> name;
            folder->m_VideoFile = ResolveVideoFile(projectPath, name);
            break;
        }
        case 11:
            return s.status() == QDataStream::Ok ? 0 : int(Truncated);
        default:
            break;
        }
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
        s >> tag;
        switch (tag) {
        case 800: s >> b->m_Name; break;
        case 804: s >> b->m_Unit; break;
        case 819: s >> b->m_ResultText; break;
        case 801:
        case 821: s >> b->m_Rate; break;
        case 802: s >> b->m_SeriesKind; break;
        case 820: s >> b->m_UnitPrefix; break;
        case 806:
        case 807: {
            const int r = ReadArray(s, tag == 806 ? b->m_XValues : b->m_YValues);
            if (r != 0)
                return r;
            break;
        }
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
            break;
        }
    }
}

int CProjectLoader::ReadProjectStream(QIODevice& device)
{
    IProjectWorkspace* ws = m_pWorkspace;
    QDataStream s(&device);
    bool magicSeen = false;
    bool workspaceEmptied = false;
    int recordError = 0;  // the first record that could not be read whole
    struct StagedRun {
        std::unique_ptr<CDataFolder> m_pFolder;
        FolderRecord m_Record;
    };
    std::vector<StagedRun> folders;
    std::vector<std::unique_ptr<CDataBranch>> branches;
    // Runs read without their own number: numbered once every number of the
    // file is known, so theirs can collide with none.
    QList<CDataFolder*> unnumbered;

    // Hands what was read to the store; the first call empties the
    // workspace, which happens only once the header and the data tree have
    // been read and accepted.
    const auto commit = [&]() {
        if (!workspaceEmptied) {
            ws->ResetWorkspace();
            ws->CloseAllDataWindows();
            workspaceEmptied = true;
            m_bWorkspaceTouched = true;
        }
        CDataManager* store = ws->DataStore();
        if (!store) {  // nowhere to put the data: it is dropped, not leaked
            folders.clear();
            branches.clear();
            return;
        }
        // Ids and keys stay as read; only the store's counter is capped.
        for (StagedRun& run : folders) {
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
        for (auto& b : branches)
            store->AdoptLoadedBranch(b.release());
        folders.clear();
        branches.clear();
    };
    // The runs without a number take the next ones; a run for which none is
    // left is not kept (the store has told the user).
    const auto finish = [&](int result) {
        CDataManager* store = ws->DataStore();
        if (!store)
            return result;
        for (CDataFolder* f : unnumbered) {
            if (!store->TakeNumber(&f->m_Id)) {
                {
                    CStoreLock lock(store->m_Folders.Mutex());
                    store->m_Folders.LockedList().removeOne(f);
                }
                delete f;
            }
        }
        return result;
    };

    while (!s.atEnd() && s.status() == QDataStream::Ok) {
        qint16 tag = 0;
        s >> tag;
        if (s.status() != QDataStream::Ok)
            break;
        QString text;
        qint32 dummy;
        switch (tag) {
        case 0:
        case 7:
            s >> text;
            break;
        case 1:
            s >> text;
            if (text != ProjectFileMagic)
                return BadMagic;  // nothing read is kept
            magicSeen = true;
            break;
        case 2:
        case 3:
            s >> dummy >> dummy;
            break;
        case 5:
        case 6:
            s >> dummy >> dummy >> dummy;
            break;
        case 10: {
            if (!magicSeen)
                return BadMagic;
            StagedRun run{std::make_unique<CDataFolder>(), FolderRecord()};
            // A run stays whatever its reader answers.
            const int r = LoadFolder(run.m_pFolder.get(), s, 0, m_FileName, &run.m_Record);
            recordError = recordError ? recordError : r;
            folders.push_back(std::move(run));
            if (workspaceEmptied)
                commit();
            break;
        }
        case 12: {
            if (!magicSeen)
                return BadMagic;
            auto branch = std::make_unique<CDataBranch>();
            const int r = LoadBranch(branch.get(), s, 0);
            if (r == 0)
                branches.push_back(std::move(branch));
            else
                recordError = recordError ? recordError : r;  // a series that failed is dropped
            if (workspaceEmptied)
                commit();
            break;
        }
        case ProjectTag::GraphWindow:
        case ProjectTag::TableWindow:
        case ProjectTag::NotesWindow:
        case ProjectTag::VideoAnalysisWindow:
        case ProjectTag::HistoryWindow:
        case ProjectTag::FullSetupWindow:
        case ProjectTag::MinimalSetupWindow: {
            if (!magicSeen)
                return BadMagic;
            // A data tree that could not be read whole is refused before
            // anything of the workspace is given up.
            if (!workspaceEmptied && recordError != 0)
                return recordError;
            commit();
            const int r = ws->LoadWindowBlock(tag, s);
            if (r != 0)
                return finish(r);
            break;
        }
        default:
            s.skipRawData(1);
            break;
        }
    }
    if (!magicSeen)
        return BadMagic;
    if (!workspaceEmptied && recordError != 0)
        return recordError;
    commit();
    return finish(recordError);
}

int CProjectLoader::ImportMobileFile(QIODevice& device)
{
    m_LastMessage = NoMessage;
    device.seek(0);
    const QByteArray data = device.readAll();
    CMobileImporter::Message message = CMobileImporter::NoMessage;
    bool firstLayout = false;
    // Refused before the first field: the workspace stays as it was.
    if (CMobileImporter::CheckFormat(data, &message, &firstLayout) != 0) {
        m_LastMessage = ImportMessage(message);
        return -1;
    }
    m_bWorkspaceTouched = true;
    m_pWorkspace->ResetWorkspace();
    m_pWorkspace->CloseAllDataWindows();
    if (!m_pWorkspace->DataStore())
        return -1;
    CMobileImporter importer(m_pWorkspace->DataStore());
    const int r = importer.Import(data);
    m_LastMessage = ImportMessage(importer.m_Message);
    if (r != 0)
        return r;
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
    if (path.isEmpty())
        return NoName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CannotOpen;
    const QString previous = m_FileName;
    m_bWorkspaceTouched = false;
    m_FileName = path;  // the run reader joins video names to its folder
    const QString mobileSuffix = QStringLiteral(".%1").arg(QStringLiteral("osb"));
    const bool mobile = path.contains(mobileSuffix);
    const int r = mobile ? ImportMobileFile(file) : ReadProjectStream(file);
    if (r == 0) {
        if (mobile)
            m_FileName = ProjectNameForImport(path);
        return 0;
    }
    // A file refused before the workspace was touched leaves the current
    // project, and its name, as they were.
    const bool untouched = !m_bWorkspaceTouched;
    m_FileName = untouched ? previous : QString();
    return r;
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

QString CProjectLoader::CannotOpenText(const QString& supportAddress)
{
    const QString address = supportAddress.trimmed().isEmpty() ? SupportAddress() : supportAddress.trimmed();
    const QString link = QStringLiteral("<a href=\"mailto:%1\"> %1 </a>").arg(address.toHtmlEscaped());
    return QCoreApplication::translate("CProjectLoader",
                                       "Sorry, Sciventa4 cannot open this file. Try upgrading to a more recent "
                                       "version of Sciventa4. If that doesn't help you can contact support at %1")
        .arg(link);
}

QString CProjectLoader::NotSupportedText()
{
    return QCoreApplication::translate("CProjectLoader",
                                       "Sorry, this file is not supported by your version of Sciventa4.") +
           QStringLiteral("\r\n") +
           QCoreApplication::translate("CProjectLoader",
                                       " Try upgrading to the most recent version of Sciventa4 and try again");
}
