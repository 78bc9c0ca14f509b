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
}  // namespace

int CVideoAnlysisWindow::SaveToStream(QDataStream& stream)
{
    CSciventaWindow::SaveToStream(stream);
    if (!m_VideoFileName.isEmpty()) {
        const QFileInfo project(CProjectSaver::Instance().m_FileName);
        const QString dir = project.absolutePath();
        QString stem = project.completeBaseName();
        const QString suffix = project.suffix();
        if (!suffix.isEmpty())
            stem.remove(suffix, Qt::CaseSensitive);
        if (m_nInstanceNumber > 0)
            stem += QLatin1Char('_') + QString::number(m_nInstanceNumber);
        const QString ext = QFileInfo(m_VideoFileName).suffix();
        QString name = stem + QLatin1Char('.') + ext;
        QString full = QDir(dir).filePath(name);
        // A file already there is used only when it is this video; another
        // file of that name is left alone and the copy takes a fresh name.
        for (int n = 1; QFileInfo::exists(full) && !SameFile(full, m_VideoFileName) &&
                        !SameContent(full, m_VideoFileName);
             ++n) {
            name = stem + QStringLiteral("-%1.").arg(n) + ext;
            full = QDir(dir).filePath(name);
        }
        QString stored;
        QString copyError;
        if (QFileInfo::exists(full)) {
            m_VideoFileName = full;
            stored = name;
        } else if (CSafeFileWriter::Copy(m_VideoFileName, full, &copyError)) {  // a full disk leaves no cut copy
            if (CDataFolder* run = DataStore() ? DataStore()->GetFolder(m_nLinkedFolderId) : nullptr)
                run->m_VideoFile = name;
            if (m_pMediaPlayer)
                m_pMediaPlayer->SetMedia(full);
            m_VideoFileName = full;
            stored = name;
        } else if (!copyError.isEmpty()) {
            // The copy could not be written (a full disk, no permission): the
            // save fails like any other write, the window keeps its video.
            CProjectSaver::Instance().SetWriterError(
                tr("The video %1 could not be copied beside the project: %2")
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
