#include "App/Base/StartupMark.h"
#include "App/Base/WhenShown.h"
#include "App/MainWindow.h"
#include "App/Startup.h"

#include <QApplication>
#include <QScreen>
#include <QSharedMemory>
#include <QTimer>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // Attached only; the result is not used and a second copy starts as the first.
    QSharedMemory sharedMemory;
    sharedMemory.setKey(QStringLiteral("Vantorq_Education_SV4"));
    sharedMemory.attach(QSharedMemory::ReadWrite);

    MainWindow window;
    // Translations go in after construction and before Init, so texts built in
    // Init are translated while those taken in constructors are not.
    window.m_MultiLanguage.LoadSelectedLanguage();
    QTranslator qtTranslator;
    QTranslator appTranslator;
    Startup::InstallTranslations(app, window.m_MultiLanguage.SelectedCode(), qtTranslator, appTranslator);
    Startup::ApplyApplicationSettings();

    window.setWindowTitle(window.m_Title);
    window.Init(MainWindow::Loggers::Later);
    // The window asks to be maximized; where no window manager grants that,
    // it still opens over the whole screen instead of at its minimum size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.show();
    StartupMark::QuitWhenShown(&window);
    // The logger search reads the port list: it starts once the window is on
    // screen, or after a second where the display never exposes it.
    WhenShown(&window, [&window] { window.StartLoggerSearch(); });
    QTimer::singleShot(1000, &window, [&window] { window.StartLoggerSearch(); });
    return app.exec();
}
