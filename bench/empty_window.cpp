// The yardstick for the start-up benchmark: an empty Qt Widgets window of
// the splash window's size, started the way the game starts (one
// QApplication, one frameless window shown, the event loop).
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    window.setWindowTitle("bench_empty_window");
    window.setFixedSize(409, 321);  // 6135 x 4815 twips
    window.setAutoFillBackground(true);
    window.show();
    return app.exec();
}
