#include "board/frmVesko.h"

void frmVesko::setupHover() {}

void frmVesko::cmdGame_MouseMove() {}
void frmVesko::cmdOk_MouseMove() {}
void frmVesko::lblKey_MouseMove() {}
void frmVesko::lblPlayer_MouseMove() {}
void frmVesko::lblPlayer2_MouseMove() {}
void frmVesko::txtTheme_MouseMove() {}
void frmVesko::lblShape_MouseMove() {}
void frmVesko::Form_MouseMove() {}
