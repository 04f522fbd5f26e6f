#include "board/frmVesko.h"

void frmVesko::setupRound() {}

void frmVesko::cmdOk_Click() {}
void frmVesko::cmdReLetra_Click() {}
void frmVesko::cmdStrikes_Click() {}
void frmVesko::cmdWin_Click() {}
void frmVesko::lblPlayer_Click() {}
void frmVesko::lblPlayer2_Click() {}
