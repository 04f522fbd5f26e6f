#include "board/frmVesko.h"

void frmVesko::setupMenus() {}

void frmVesko::lblKey_Click() {}
void frmVesko::mnuKeyBoard_Click() {}
void frmVesko::mnuNames_Click() {}
void frmVesko::mnuMenuColors_Click() {}
void frmVesko::mnuHelpAyuda_Click() {}
void frmVesko::mnuHelpAbout_Click() {}
void frmVesko::mnuMenuBack_Click() {}
void frmVesko::mnuMenuExit_Click() {}
