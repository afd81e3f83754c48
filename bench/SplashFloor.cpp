// The least a start that puts up the splash first can cost: the bare window's program, preceded by
// the splash's window (its size, its two labels in its fonts) shown and painted at once. What Quellix
// spends beyond this is its own; what this spends beyond the bare window, every such start spends.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash.resize(294, 67);
    QLabel title(QStringLiteral("Quellix"), &splash);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(19);
    title.setFont(titleFont);
    title.move(70, 8);
    QLabel message(QStringLiteral("Checking for updates ..."), &splash);
    QFont messageFont(QStringLiteral("Trebuchet MS"));
    messageFont.setPixelSize(12);
    message.setFont(messageFont);
    message.move(70, 37);
    splash.show();
    splash.repaint();

    QWidget window;
    window.resize(521, 481);
    window.show();
    splash.hide();
    QTimer::singleShot(0, &app, [] {
        std::fprintf(stderr, "shown\n");
        QApplication::quit();
    });
    return app.exec();
}
