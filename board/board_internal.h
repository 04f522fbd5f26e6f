#pragma once
// Pieces that several of the board's concerns share. The board's controls
// are public members, so these are plain functions on the board.
#include "game_data/palette.h"
#include "toolkit/toolkit.h"

class frmVesko;

namespace board {

// The colours that carry the board's state: the playing scheme of a reset,
// the green one of a win, the red one of a loss.
struct Scheme {
    tk::Color strikes;   // back of the eight strike boxes
    tk::Color players;   // back of the player label and the strip above it
    tk::Color keyAndOk;  // back of "+" and OK
    tk::Color lines;     // the two separator lines
    tk::Color theme;     // back of the theme bar, its label and its editor
    tk::Color letter;    // back of the letter box
    tk::Color frames;    // border of the three step frames
    tk::Color status;    // text of the status line
};
void Paint(frmVesko& b, const Scheme& s);

// Both separator lines at once: flashes and schemes always colour the pair.
void SetSeparators(frmVesko& b, tk::Color c);
constexpr tk::Color SeparatorRest = palette::Rest;

// Puts the knot, head, face, body, arms and legs where they stand as built
// (dropped false) or after the drop of a lost round (dropped true). Only the
// geometry: visibility and the face's text are left to the caller.
void PlaceFigure(frmVesko& b, bool dropped);

// The OK operation while the answer box is open: upper-case the answer,
// check its characters, confirm, and hand it to Analiza.
void JudgeAnswer(frmVesko& b);

}  // namespace board
