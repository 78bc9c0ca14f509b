// The yardstick of the start-up benchmark: an empty widgets window, shown
// and timed the same way as the program's main window.
#include "App/StartupMark.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    StartupMark::QuitWhenShown(&window);
    return app.exec();
}
