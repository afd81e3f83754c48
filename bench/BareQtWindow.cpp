// The reference for start-up time: a Qt program that shows one empty window, says so as the
// program does, and ends.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(521, 481);
    window.show();
    QTimer::singleShot(0, &app, [] {
        std::fprintf(stderr, "shown\n");
        QApplication::quit();
    });
    return app.exec();
}
