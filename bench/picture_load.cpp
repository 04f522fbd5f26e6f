// Loads one background picture as the game does, to measure what a file
// costs: at the board's start (the settings file names it as line 1) or as a
// pick in the appearance window. Prints one line: the time of the load, its
// outcome, the size of the board's picture, and the process's resident
// memory after the load and at its peak. `-` as FILE starts the board with
// no picture, for the memory the board takes without one.
//
//   bench_picture_load --startup FILE
//   bench_picture_load --pick FILE
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "app/application.h"
#include "appearance/frmDiseno.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "platform/paths.h"
#include "toolkit/toolkit.h"

using namespace basVariables;

namespace {

// A figure of /proc/self/status in MB; -1 when it cannot be read.
double StatusMegabytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

void Report(const char* mode, qint64 ns, bool taken) {
    const QPixmap shown = frmVesko::instance().Picture();
    std::printf("%s: %.1f ms, %s, shown %dx%d, resident %.1f MB, peak %.1f MB\n", mode, double(ns) / 1e6,
                taken ? "taken" : "refused", shown.width(), shown.height(), StatusMegabytes("VmRSS:"),
                StatusMegabytes("VmHWM:"));
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    program::InitApplication(app);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[1] != "--startup" && args[1] != "--pick")) {
        std::fprintf(stderr, "usage: bench_picture_load --startup|--pick FILE\n");
        return 2;
    }
    const bool none = args[2] == "-";
    const QString file = none ? QString() : QFileInfo(args[2]).absoluteFilePath();
    SetDefaultPlayerNames();
    PlayerTotal = PlayerCount = 2;
    GuesserCount = 1;
    CurrentPlayer = 1;

    QElapsedTimer t;
    if (args[1] == "--startup") {
        const QString settings = platform::SettingsFilePath();
        QDir().mkpath(QFileInfo(settings).absolutePath());
        QFile f(settings);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(QFile::encodeName(file) + "\r\n/\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
        f.close();
        t.start();
        frmVesko& board = frmVesko::instance();
        const qint64 ns = t.nsecsElapsed();
        Report("start-up", ns, board.lblStatus.BackColor() != tk::RGB(255, 0, 0));
    } else {
        frmVesko::instance();
        DesignFolder = QFileInfo(file).absolutePath();
        frmDiseño& f = frmDiseño::instance();
        const QList<QListWidgetItem*> found =
            f.File1.list()->findItems(QFileInfo(file).fileName(), Qt::MatchExactly);
        if (found.size() != 1) {
            std::fprintf(stderr, "not in the file list: %s\n", qPrintable(file));
            return 1;
        }
        f.File1.list()->setCurrentItem(found[0]);
        t.start();
        f.File1_Click();
        const qint64 ns = t.nsecsElapsed();
        Report("pick", ns, DesignPicture == file);
    }
    tk::UnloadAll();
    return 0;
}
