#include "board/frmVesko.h"

void frmVesko::setupReset() {}

void frmVesko::Nuevo() {}
void frmVesko::mnuMenuNew_Click() {}
void frmVesko::cmdGame_Click() {}
