// Hover highlights: a place lights up in its own MouseMove and is put back
// when the mouse crosses the board's background. Colours are compared
// exactly, which is how the player panel and the theme bar light up only
// from the playing blue.
#include "board/PlayerShow.h"
#include "board/frmVesko.h"
#include "game_data/palette.h"

using palette::Rest;
constexpr tk::Color Lit = palette::Hover;

void frmVesko::setupHover() {
    cmdGame.MouseMove = [this] { cmdGame_MouseMove(); };
    cmdOk.MouseMove = [this] { cmdOk_MouseMove(); };
    lblKey.MouseMove = [this] { lblKey_MouseMove(); };
    lblPlayer.MouseMove = [this] { lblPlayer_MouseMove(); };
    lblPlayer2.MouseMove = [this] { lblPlayer2_MouseMove(); };
    txtTheme.MouseMove = [this] { txtTheme_MouseMove(); };
    lblShape.MouseMove = [this] { lblShape_MouseMove(); };
}

void frmVesko::cmdGame_MouseMove() {
    cmdGame.setBackColor(Rest);
}

void frmVesko::cmdOk_MouseMove() {
    cmdOk.setBackColor(Lit);
}

void frmVesko::lblKey_MouseMove() {
    lblKey.setBackColor(Lit);
}

void frmVesko::lblPlayer_MouseMove() {
    if (lblPlayer.BackColor() == Rest) {
        lblPlayer.setBackColor(Lit);
        lblPlayer2.setBackColor(Lit);
    }
    // The name on the panel is brought up to date by every pass over it.
    basVariables::PlayerShow();
}

void frmVesko::lblPlayer2_MouseMove() {
    lblPlayer_MouseMove();
}

void frmVesko::txtTheme_MouseMove() {
    if (lblShape.BackColor() == Rest) {
        lblShape.setBackColor(Lit);
        txtTheme.setBackColor(Lit);
    }
}

void frmVesko::lblShape_MouseMove() {
    txtTheme_MouseMove();
}

void frmVesko::Form_MouseMove() {
    cmdGame.setBackColor(tk::vbWhite);
    if (cmdOk.BackColor() == Lit) cmdOk.setBackColor(Rest);
    if (lblKey.BackColor() == Lit) lblKey.setBackColor(Rest);
    if (lblPlayer.BackColor() == Lit) {
        lblPlayer.setBackColor(Rest);
        lblPlayer2.setBackColor(Rest);
    }
    if (lblShape.BackColor() == Lit) {
        lblShape.setBackColor(Rest);
        txtTheme.setBackColor(Rest);
    }
}
