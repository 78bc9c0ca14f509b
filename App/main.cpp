#include "App/StartupMark.h"
#include "App/MainWindow.h"
#include "App/Startup.h"

#include <QApplication>
#include <QSharedMemory>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // Attached only; the result is not used and a second copy starts as the first.
    QSharedMemory sharedMemory;
    sharedMemory.setKey(QStringLiteral("Vantorq_Education_SV4"));
    sharedMemory.attach(QSharedMemory::ReadWrite);

    MainWindow window;
    QTranslator qtTranslator;
    QTranslator appTranslator;
    Startup::ShowMainWindow(app, window, qtTranslator, appTranslator);
    StartupMark::QuitWhenShown(&window);
    return app.exec();
}
