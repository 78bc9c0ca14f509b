#include "App/Startup.h"

#include "Base/Constants.h"
#include "App/Window/WhenShown.h"
#include "App/MainWindow.h"
#include "App/Window/TextFit.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

// The icon lives in a static library; naming its resource keeps the linker
// from dropping it.
static void InitAppIconResource() { Q_INIT_RESOURCE(appicon); }

namespace Startup {
void InstallTranslations(QApplication& app, const QString& code, QTranslator& qtTranslator,
                         QTranslator& appTranslator, const QString& folder)
{
    const QDir programDir(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
    if (qtTranslator.load(programDir.filePath(QStringLiteral("qt_") + code))
        || qtTranslator.load(QStringLiteral("qt_") + code,
                             QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);
    if (appTranslator.load(programDir.filePath(QStringLiteral("sciventa_") + code)))
        app.installTranslator(&appTranslator);
}

void ApplyApplicationSettings()
{
    QCoreApplication::setApplicationVersion(ApplicationVersion);
    QCoreApplication::setOrganizationName(OrganisationName);
    QCoreApplication::setOrganizationDomain(OrganisationDomain);
    // Every window without an icon of its own shows the program's; the desktop
    // file name lets the desktop match running windows to the menu entry.
    InitAppIconResource();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/sciventa4.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("sciventa4"));
    // Dialogs and workspace windows were laid out for narrower fonts and
    // shorter texts than many desktops and translations give: their texts
    // wrap or shrink rather than being cut.
    TextFit::KeepWindowsFitted();
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, true);
}

void ShowMainWindow(QApplication& app, MainWindow& window, QTranslator& qtTranslator, QTranslator& appTranslator)
{
    window.m_MultiLanguage.LoadSelectedLanguage();
    // Translations go in after construction and before Init, so texts built in
    // Init are translated while those taken in constructors are not.
    InstallTranslations(app, window.m_MultiLanguage.SelectedCode(), qtTranslator, appTranslator);
    ApplyApplicationSettings();
    window.setWindowTitle(window.m_Title);
    window.Init(MainWindow::Loggers::Later);
    // The window asks to be maximized; where no window manager grants that,
    // it still opens over the whole screen instead of at its minimum size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.show();
    // The logger search reads the port list: it starts once the window is on
    // screen, or after a second where the display never exposes it.
    WhenShown(&window, [&window] { window.StartLoggerSearch(); });
    QTimer::singleShot(1000, &window, [&window] { window.StartLoggerSearch(); });
}
}  // namespace Startup
