// The window's block in a project file and the copy of its video beside it.
#include "Video/VideoAnlysisWindow.h"

#include "Base/SafeFileWriter.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "Video/VideoPlayer.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>

namespace {
enum : qint16 {
    TagEnd = 1112,
    TagBase = 1113,
    TagVideoName = 1701,
    TagTrailStart = 1702,
    TagTrailCount = 1703,
    TagTrailPoint = 1704,
    TagTrailEnd = 1705,
    TagOrigin = 1706,
    TagAngle = 1707,
    TagLinkedRun = 1708,
};
constexpr int Truncated = -4;

bool SameContent(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16))
            return false;
    }
    return true;
}

bool SameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// A video in the project's folder under a name its copies take: the
// project's stem, alone or with a number ("_2" as earlier versions named
// a second window's copy, "-2" when the plain name was taken).
bool IsProjectCopy(const QFileInfo& video, const QDir& projectDir, const QString& stem)
{
    const QString folder = QFileInfo(video.absolutePath()).canonicalFilePath();
    if (!video.isFile() || folder.isEmpty() || folder != QFileInfo(projectDir.absolutePath()).canonicalFilePath())
        return false;
    static const QRegularExpression number(QStringLiteral("^[_-][0-9]+$"));
    const QString base = video.completeBaseName();
    return base.startsWith(stem) && (base.size() == stem.size() || number.match(base.mid(stem.size())).hasMatch());
}
}  // namespace

int CVideoAnlysisWindow::SaveToStream(QDataStream& stream)
{
    CSciventaWindow::SaveToStream(stream);
    if (!m_VideoFileName.isEmpty()) {
        CProjectSaver& saver = CProjectSaver::Instance();
        const QFileInfo project(saver.m_FileName);
        const QDir dir(project.absolutePath());
        QString stem = project.completeBaseName();
        const QString suffix = project.suffix();
        if (!suffix.isEmpty())
            stem.remove(suffix, Qt::CaseSensitive);
        const QFileInfo video(m_VideoFileName);
        const QString ext = video.suffix();
        QString name;
        QString full;
        if (IsProjectCopy(video, dir, stem)) {
            // Opened from the project or saved there before: the project's own
            // copy, written once and kept under its name.
            name = video.fileName();
            full = dir.filePath(name);
        } else {
            // The name depends on the project alone, never on how many windows
            // were opened. A file already there is used only when it is this
            // video; another file of that name is left alone and the copy
            // takes a fresh name.
            name = stem + QLatin1Char('.') + ext;
            full = dir.filePath(name);
            for (int n = 1; QFileInfo::exists(full) && !SameFile(full, m_VideoFileName) &&
                            !SameContent(full, m_VideoFileName);
                 ++n) {
                name = stem + QStringLiteral("-%1.").arg(n) + ext;
                full = dir.filePath(name);
            }
        }
        QString stored;
        QString copyError;
        const QString before = m_VideoFileName;
        CDataFolder* run = DataStore() ? DataStore()->GetFolder(m_nLinkedFolderId) : nullptr;
        QPointer<CVideoAnlysisWindow> self(this);
        if (QFileInfo::exists(full)) {
            m_VideoFileName = full;
            stored = name;
            // Nothing was written: a failed save only points the window back.
            saver.AddUndo(QString(), [self, before] {
                if (self)
                    self->m_VideoFileName = before;
            });
        } else if (CSafeFileWriter::Copy(m_VideoFileName, full, &copyError)) {  // a full disk leaves no cut copy
            const int runId = m_nLinkedFolderId;
            const QString runVideo = run ? run->m_VideoFile : QString();
            if (run)
                run->m_VideoFile = name;
            if (m_pMediaPlayer)
                m_pMediaPlayer->SetMedia(full);
            m_VideoFileName = full;
            stored = name;
            // A save that fails after this removes the copy; the window, its
            // player and its run go back to the video they had.
            saver.AddUndo(full, [self, before, runId, runVideo] {
                if (!self)
                    return;
                if (CDataFolder* r = self->DataStore() ? self->DataStore()->GetFolder(runId) : nullptr)
                    r->m_VideoFile = runVideo;
                if (self->m_pMediaPlayer)
                    self->m_pMediaPlayer->SetMedia(before);
                self->m_VideoFileName = before;
            });
        } else if (!copyError.isEmpty()) {
            // The copy could not be written (a full disk, no permission): the
            // save fails like any other write, the window keeps its video.
            saver.SetWriterError(tr("The video %1 could not be copied beside the project: %2")
                                     .arg(QDir::toNativeSeparators(m_VideoFileName), copyError));
            return CProjectSaver::WriteFailed;
        }
        stream << TagVideoName << stored;
        stream << TagOrigin << qint16(m_AxisOrigin.x()) << qint16(m_AxisOrigin.y());
        stream << TagAngle << m_dAxisAngle;
        stream << TagTrailStart << TagTrailCount << qint16(m_Trail.size());
        for (const QPoint& p : m_Trail)
            stream << TagTrailPoint << qint16(p.x()) << qint16(p.y());
        stream << TagTrailEnd << TagLinkedRun << qint32(m_nLinkedFolderId);
    }
    stream << TagEnd;
    return 0;
}

int CVideoAnlysisWindow::LoadFromStream(QDataStream& stream)
{
    const QString projectPath = CProjectLoader::Instance().m_FileName;
    QString stored;
    auto cut = [&stream] { return stream.status() != QDataStream::Ok; };
    for (;;) {
        if (stream.atEnd())
            return Truncated;
        qint16 tag = 0;
        stream >> tag;
        if (cut())
            return Truncated;
        if (tag == TagEnd)
            return 0;
        switch (tag) {
        case TagBase:
            if (CSciventaWindow::LoadFromStream(stream) != 0)
                return Truncated;
            break;
        case TagVideoName: {
            stream >> stored;
            if (cut())
                return Truncated;
            // Only the file-name part, and only inside the project's folder.
            const QString path = CProjectLoader::ResolveVideoFile(projectPath, stored);
            m_VideoFileName = path;
            if (path.isEmpty() || !LoadVideoFile(path))
                m_VideoFileName = QString();
            else
                m_bKeepAxes = true;
            break;
        }
        case TagOrigin: {
            qint16 x = 0, y = 0;
            stream >> x >> y;
            if (cut())
                return Truncated;
            m_AxisOrigin = QPoint(x, y);
            break;
        }
        case TagAngle: {
            double angle = 0.0;
            stream >> angle;
            if (cut())
                return Truncated;
            m_dAxisAngle = std::isfinite(angle) ? qBound(-45.0, angle, 80.0) : 0.0;
            break;
        }
        case TagTrailStart: {
            m_Trail.clear();
            qint16 t = 0;
            while (t != TagTrailEnd) {
                if (stream.atEnd())
                    return Truncated;
                stream >> t;
                if (t == TagTrailCount) {
                    qint16 unused = 0;
                    stream >> unused;
                } else if (t == TagTrailPoint) {
                    qint16 x = 0, y = 0;
                    stream >> x >> y;
                    if (!cut())
                        m_Trail.append(QPoint(x, y));
                }
                if (cut())
                    return Truncated;
            }
            break;
        }
        case TagLinkedRun: {
            qint32 id = -1;
            stream >> id;
            if (cut())
                return Truncated;
            m_nLinkedFolderId = id;
            if (CDataFolder* run = DataStore() ? DataStore()->GetFolder(id) : nullptr)
                run->m_VideoFile = CProjectLoader::ResolveVideoFile(projectPath, stored);
            break;
        }
        default:
            break;
        }
    }
}
