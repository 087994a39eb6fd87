// A bare Qt window, against which the bench times how soon the program shows its menu: it opens one window, says
// "shown" on its standard output once that window is on the screen, the same moment by which the program is timed,
// and quits.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "app/first_shown.h"

int main(int count, char** arguments) {
    const QApplication application(count, arguments);
    QWidget window;
    window.resize(640, 480);
    stock::whenFirstShown(window, [] {
        std::puts("shown");
        std::fflush(stdout);
        QApplication::quit();
    });
    window.show();
    return QApplication::exec();
}
