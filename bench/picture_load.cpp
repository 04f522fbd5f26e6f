// Loads one background picture as the game does, to measure what a file
// costs: at the board's start (the settings file names it as line 1) or as a
// pick in the appearance window. Run under /usr/bin/time -v for the peak
// resident memory; the program prints the time of the load and its outcome.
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
    const QString file = QFileInfo(args[2]).absoluteFilePath();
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
        const bool red = board.lblStatus.BackColor() == tk::RGB(255, 0, 0);
        std::printf("start-up: board Load %.1f ms, light %s, picture %dx%d\n", double(ns) / 1e6,
                    red ? "red" : "blue", board.Picture().width(), board.Picture().height());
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
        std::printf("pick: %.1f ms, %s, picture %dx%d\n", double(ns) / 1e6,
                    DesignPicture == file ? "taken" : "refused", frmVesko::instance().Picture().width(),
                    frmVesko::instance().Picture().height());
    }
    tk::UnloadAll();
    return 0;
}
