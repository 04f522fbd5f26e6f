#pragma once
// A round started as the players start one: "JUGAR" on the board opens the
// phrase window, whose OK hands the phrase over; then the board's next tick
// lays it into the cells. The program itself never calls it: the tests and
// the benchmarks start their rounds with it, through the very windows a
// player uses.
#include <QString>

#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "phrase/ThemePicker.h"
#include "phrase/frmWord1.h"
#include "phrase/frmWord2.h"

namespace roundstart {

namespace detail {
inline void FirstTick(frmVesko& board) {
    board.tmrWord_Timer();
    board.tmrPermit_Timer();
}
}  // namespace detail

// A drawn phrase: the drawn phrase window's draw, then its word replaced by
// the given one. Every player guesses; the theme is the draw's.
inline frmVesko& Drawn(const QString& phrase) {
    using namespace basVariables;
    frmVesko& board = frmVesko::instance();
    PhraseByPlayer = False;
    // A fixed draw: the same theme in every run.
    phrase::SetRandomSource([] { return 0.0; });
    board.cmdGame_Click();
    phrase::SetRandomSource({});
    frmWord2& window = frmWord2::instance();
    window.txtWord.setText(phrase);
    window.cmdOk_Click();
    detail::FirstTick(board);
    return board;
}

// A typed phrase in the player phrase window ("LIBRE"), with the theme that
// `Theme` puts in its theme box. The setter sits the round out.
inline frmVesko& Typed(const QString& phrase) {
    using namespace basVariables;
    frmVesko& board = frmVesko::instance();
    PhraseByPlayer = True;
    board.cmdGame_Click();
    frmWord1& window = frmWord1::instance();
    window.Option1.setValue(true);  // "LIBRE", whatever the last round was
    window.txtWord.setText(phrase);
    window.cmdOk_Click();
    detail::FirstTick(board);
    return board;
}

}  // namespace roundstart
