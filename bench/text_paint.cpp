// Repaints the board and the keyboard in full during a round whose phrase
// and theme carry marks (Ñ, Á, Í), to measure what drawing text whole costs
// on every paint.
//
//   bench_text_paint [--repaints N]
//
// Prints the time of one repaint of both windows. For a count that repeats,
// count the instructions of the repaints alone:
//
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='repaintAll*'
//            build/bench/bench_text_paint --repaints 20
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "app/application.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "startup/frmMenu.h"
#include "testing/round_start.h"
#include "toolkit/toolkit.h"

using namespace basVariables;

// Kept out of line so that callgrind can count it alone.
[[gnu::noinline]] void repaintAll(QWidget& board, QWidget& keys, int times) {
    for (int i = 0; i < times; ++i) {
        board.repaint();
        keys.repaint();
    }
}

int main(int argc, char** argv) {
    // A round's start saves the settings: the bench keeps its own folder.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    program::InitApplication(app);

    int repaints = 100;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == "--repaints") repaints = args[i + 1].toInt();

    // Three players who type the phrase, chosen on the menu as the players
    // choose; the names the splash window gives them.
    SetDefaultPlayerNames();
    frmMenu::instance().cmdOption3_Click();
    frmVesko& board = frmVesko::instance();
    Theme = QStringLiteral("PAÍS DEL MUNDO");
    roundstart::Typed(QStringLiteral("EL ÑANDU Y LA PIÑA DE ANDALUCIA"));
    // Cells with "Ñ" and plain letters revealed, two strikes.
    for (QChar c : QStringLiteral("ÑALXZ")) {
        board.txtLetter.setText(QString(c));
        board.tmrPermit_Timer();
        board.cmdOk_Click();
    }
    board.tmrWord_Timer();
    frmKey& keys = frmKey::instance();
    keys.Show();
    app.processEvents();

    repaintAll(board, keys, 1);  // glyph caches filled
    QElapsedTimer t;
    t.start();
    repaintAll(board, keys, repaints);
    std::printf("%d repaints of the board and the keyboard: %.3f ms each, %ld paints in all\n", repaints,
                double(t.nsecsElapsed()) / 1e6 / repaints, tk::PaintCount());
    tk::UnloadAll();
    return 0;
}
