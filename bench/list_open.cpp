// Opens the appearance window as the player does, from the board's
// "Cambiar diseño", on a folder of many names, to measure what its folder
// and file lists cost. Prints one line: the time from the menu entry's
// choice until the window is shown with both lists painted, the rows of
// each list, and the process's peak resident memory.
//
//   bench_list_open --files N --folders N --kind plain|marked
//
// plain names are "IMG_00001.jpg" (a folder "IMG_00001"), marked ones
// "ÑANDÚ ÁRBOL ÉPICO 00001.jpg" (a folder "ÑANDÚ ÁRBOL ÉPICO 00001"). The
// program uses nothing but the windows, so the same source built against
// an earlier tree measures that tree (bench/other_tree.cmake).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>

#include "app/application.h"
#include "appearance/frmDiseno.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "toolkit/toolkit.h"

using namespace basVariables;

namespace {

// The process's peak resident memory in MB; -1 when it cannot be read.
double PeakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// Paints of a list's rows: its viewport's paint events.
class PaintWatch : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    program::InitApplication(app);
    int files = 5000, folders = 0;
    bool marked = false;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--files") {
            files = args[i + 1].toInt();
        } else if (args[i] == "--folders") {
            folders = args[i + 1].toInt();
        } else if (args[i] == "--kind" && (args[i + 1] == "plain" || args[i + 1] == "marked")) {
            marked = args[i + 1] == "marked";
        } else {
            std::fprintf(stderr, "usage: bench_list_open --files N --folders N --kind plain|marked\n");
            return 2;
        }
    }

    QTemporaryDir names;
    const QString stem = marked ? QStringLiteral("ÑANDÚ ÁRBOL ÉPICO %1") : QStringLiteral("IMG_%1");
    for (int i = 1; i <= files; ++i) {
        QFile f(QDir(names.path()).filePath(stem.arg(i, 5, 10, QLatin1Char('0')) + ".jpg"));
        if (!f.open(QIODevice::WriteOnly)) return 1;
    }
    for (int i = 1; i <= folders; ++i)
        if (!QDir(names.path()).mkdir(stem.arg(i, 5, 10, QLatin1Char('0')))) return 1;

    PlayerTotal = PlayerCount = 2;
    GuesserCount = 1;
    CurrentPlayer = 1;
    PlayerName[1] = QStringLiteral("Jugador 1");
    PlayerName[2] = QStringLiteral("Jugador 2");
    frmVesko& board = frmVesko::instance();
    board.Show();
    app.processEvents();
    DesignFolder = names.path() + "/";

    PaintWatch dirPaints, filePaints;
    QElapsedTimer t;
    t.start();
    board.mnuMenuColors_Click();
    frmDiseño& window = frmDiseño::instance();
    window.Dir1.list()->viewport()->installEventFilter(&dirPaints);
    window.File1.list()->viewport()->installEventFilter(&filePaints);
    while (!(window.windowHandle() && window.windowHandle()->isExposed() && dirPaints.paints > 0 &&
             filePaints.paints > 0)) {
        if (t.elapsed() > 60000) return 1;
        app.processEvents(QEventLoop::AllEvents, 5);
    }
    const qint64 ns = t.nsecsElapsed();
    std::printf("%.1f ms, %d folder rows, %d file rows, ratio %.2f, peak %.1f MB\n", double(ns) / 1e6,
                window.Dir1.list()->count(), window.File1.list()->count(), window.devicePixelRatioF(),
                PeakMegabytes());
    tk::UnloadAll();
    return 0;
}
