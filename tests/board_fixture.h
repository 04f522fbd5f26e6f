#pragma once
// Small helpers shared by the board's extra suites: a round placed in the
// shared state as a phrase window places it, and the sound output file of
// SDL's disk driver.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "board_round.h"
#include "game_data/basVariables.h"
#include "tests/support.h"

namespace fixture {

// Starts a round on the loaded board with a typed phrase, as the phrase
// hand-over does, and lays it into the cells.
inline frmVesko& StartRound(const QString& phrase) {
    frmVesko& board = frmVesko::instance();
    boardround::Start(board, phrase);
    return board;
}

// The shared state of a fresh run, with the default names and a roster of
// the given count, the first player's turn.
inline void InitRoster(int players) {
    using namespace basVariables;
    ResetAll();
    for (int i = 1; i <= 9; ++i) PlayerName[size_t(i)] = QString("Jugador %1").arg(i);
    PlayerTotal = PlayerCount = int16_t(players);
    GuesserCount = int16_t(players - 1);
    CurrentPlayer = 1;
}

// The message boxes of the case so far, each as "prompt|style".
inline QStringList Messages() {
    QStringList shown;
    for (const support::MsgBoxCall& box : support::msgBoxes())
        shown << QString("%1|%2").arg(box.prompt).arg(box.style);
    return shown;
}

// Where SDL's disk driver writes the samples of the last play.
inline QString SoundOutputPath() {
    return QString::fromLocal8Bit(qgetenv("SDL_DISKAUDIOFILE"));
}

}  // namespace fixture
