/*
 * Shows the current player's name on the board's label and gives both player labels the same
 * player-count tooltip.
 */
#include "board/PlayerShow.h"

#include "board/frmVesko.h"
#include "game_data/basVariables.h"

namespace basVariables {

void PlayerShow() {
    frmVesko& board = frmVesko::instance();
    // A number outside 1 to MaxPlayers leaves the old caption standing; the tooltips are still
    // refreshed.
    if (CurrentPlayer >= 1 && CurrentPlayer <= MaxPlayers)
        board.lblPlayer.setCaption(PlayerName[CurrentPlayer]);
    const QString tip = PlayerCount == 1 ? QStringLiteral(" Jugando solo ")
                                         : QStringLiteral(" ") + QString::number(PlayerCount) +
                                               QStringLiteral(" Jugadores están jugando ");
    board.lblPlayer.setToolTipText(tip);
    board.lblPlayer2.setToolTipText(tip);
}

}  // namespace basVariables
