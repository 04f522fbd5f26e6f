#pragma once
// Routines of the shared module that draw on the board and the keyboard.
namespace basVariables {

// The board's player label and its tooltips, from the roster.
void PlayerShow();

// Which keys of the on-screen keyboard show, from the tried characters.
void KeysRefresh();

}  // namespace basVariables
