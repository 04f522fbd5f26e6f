#pragma once
// Small helpers shared by the board's extra suites: the roster and the
// messages shown; rounds start through the phrase windows
// (testing/round_start.h).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "testing/round_start.h"
#include "tests/support.h"

namespace fixture {

// The default names and a roster of the given count, the first player's
// turn.
inline void InitRoster(int players) {
    using namespace basVariables;
    SetDefaultPlayerNames();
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

}  // namespace fixture
