#pragma once
// A routine of the shared module that draws on the board.
namespace basVariables {

// The board's player label and its tooltips, from the roster.
void PlayerShow();

}  // namespace basVariables
