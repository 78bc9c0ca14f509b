#include "App/Window/VideoWindow.h"

#include "Base/Trace.h"
#include "App/Window/Modal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

#include <cstring>
#include <elf.h>
#include <link.h>

int g_nVideoAnalysisRunCount = 0;

namespace {
IVideoModule* s_pModule = nullptr;
QString s_SearchFolder;

// The GNU build id (hex) of the loaded object this code is part of: the
// shell library, or a program that links the shell's code itself. Empty
// where the linker gave it none.
QString ShellBuildId()
{
    struct Search {
        ElfW(Addr) code;
        QByteArray id;
    } search{reinterpret_cast<ElfW(Addr)>(&ShellBuildId), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* object, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            bool here = false;
            for (int i = 0; i < object->dlpi_phnum && !here; ++i) {
                const ElfW(Phdr)& seg = object->dlpi_phdr[i];
                const ElfW(Addr) start = object->dlpi_addr + seg.p_vaddr;
                here = seg.p_type == PT_LOAD && s->code >= start && s->code < start + seg.p_memsz;
            }
            if (!here)
                return 0;
            for (int i = 0; i < object->dlpi_phnum; ++i) {
                const ElfW(Phdr)& seg = object->dlpi_phdr[i];
                if (seg.p_type != PT_NOTE)
                    continue;
                const char* note = reinterpret_cast<const char*>(object->dlpi_addr + seg.p_vaddr);
                const char* end = note + seg.p_memsz;
                while (note + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* head = reinterpret_cast<const ElfW(Nhdr)*>(note);
                    const char* name = note + sizeof(ElfW(Nhdr));
                    const char* desc = name + ((head->n_namesz + 3) & ~3u);
                    if (desc + head->n_descsz > end)
                        break;
                    if (head->n_type == NT_GNU_BUILD_ID && head->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                        s->id = QByteArray(desc, int(head->n_descsz)).toHex();
                        return 1;
                    }
                    note = desc + ((head->n_descsz + 3) & ~3u);
                }
            }
            return 1;
        },
        &search);
    return QString::fromLatin1(search.id);
}

// Why the plug-in at `loader` is not for this shell, or empty when it is;
// read from its metadata without loading it. A file without Qt's metadata
// is left to the loader, which says what is wrong with it.
QString Stranger(QPluginLoader& loader)
{
    const QJsonObject meta = loader.metaData();
    if (meta.isEmpty())
        return {};
    const QString iid = meta.value(QLatin1String("IID")).toString();
    const QString build = meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("shellBuildId")).toString();
    QString detail;
    if (iid != QLatin1String(SV_VIDEO_MODULE_IID))
        detail = QStringLiteral("interface %1, the shell's %2").arg(iid, QLatin1String(SV_VIDEO_MODULE_IID));
    else if (build != ShellBuildId())
        detail = QStringLiteral("made for shell build %1, this is %2").arg(build, ShellBuildId());
    if (!detail.isEmpty())
        Trace(qPrintable(QStringLiteral("Video plug-in %1 refused: %2").arg(loader.fileName(), detail)), 2);
    return detail;
}

// A file beside the plug-in that Qt's loader would map instead of it. On a
// CPU with AVX2, QLibrary tries "<file>.avx2" before the file itself and
// reports neither the swap nor the sibling's metadata: the build check above
// would have read the one file while the other's code runs. Qt 6 adds
// ".avx512" in the same way.
QString HardwareVariant(const QString& path)
{
    for (const char* suffix : {".avx2", ".avx512"}) {
        const QFileInfo sibling(path + QLatin1String(suffix));
        if (sibling.exists() || sibling.isSymLink())
            return sibling.filePath();
    }
    return {};
}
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
    else if (!Stranger(loader).isEmpty())
        reason = QCoreApplication::translate("VideoModule", "the file is not a Sciventa4 video part");
    else if (const QString variant = HardwareVariant(path); !variant.isEmpty()) {
        Trace(qPrintable(QStringLiteral("Video plug-in %1 refused: %2 beside it").arg(path, variant)), 2);
        reason = QCoreApplication::translate("VideoModule",
                                             "the file %1 beside it would be loaded in its place; remove that file")
                     .arg(QDir::toNativeSeparators(variant));
    }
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
