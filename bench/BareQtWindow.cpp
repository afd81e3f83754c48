// The reference for start-up time: a Qt program that shows one empty window and ends.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(521, 481);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
