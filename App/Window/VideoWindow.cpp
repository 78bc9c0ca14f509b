#include "App/Window/VideoWindow.h"

#include "App/Window/Modal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

int g_nVideoAnalysisRunCount = 0;

namespace {
IVideoModule* s_pModule = nullptr;
QString s_SearchFolder;
}  // namespace

namespace VideoModule {
QString FileName() { return QStringLiteral(SV_VIDEO_PLUGIN_FILE); }

IVideoModule* Loaded() { return s_pModule; }

QStringList SearchPaths()
{
    if (!s_SearchFolder.isEmpty())
        return {QDir(s_SearchFolder).filePath(FileName())};
    const QDir bin(QCoreApplication::applicationDirPath());
    return {bin.filePath(FileName()),
            QDir::cleanPath(bin.filePath(QStringLiteral(SV_VIDEO_PLUGIN_INSTALL_DIR "/") + FileName()))};
}

IVideoModule* Load(QWidget* messageParent)
{
    if (s_pModule)
        return s_pModule;
    const QStringList paths = SearchPaths();
    QString path = paths.first();
    for (const QString& candidate : paths)
        if (QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    // Kept loaded for the rest of the run: its windows and threads use it.
    QPluginLoader loader(path);
    QString reason;
    if (!QFileInfo::exists(path))
        reason = QCoreApplication::translate("VideoModule", "the file does not exist");
    else if (QObject* instance = loader.instance()) {
        s_pModule = qobject_cast<IVideoModule*>(instance);
        if (!s_pModule)
            reason = QCoreApplication::translate("VideoModule", "the file is not a Sciventa4 video part");
    } else
        reason = loader.errorString();
    if (!s_pModule)
        Modal::Ask(messageParent, QString(),
                   QCoreApplication::translate("VideoModule",
                                               "The video part could not be loaded from %1: %2\n"
                                               "Video windows, the camera and video recording are not available.")
                       .arg(QDir::toNativeSeparators(path), reason),
                   QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Warning);
    return s_pModule;
}

void SetSearchFolder(const QString& folder) { s_SearchFolder = folder; }

void UseBuiltIn(IVideoModule* module) { s_pModule = module; }

int WindowCount() { return s_pModule ? s_pModule->WindowCount() : 0; }
}  // namespace VideoModule
