#include "board/frmVesko.h"

void frmVesko::setupOptions() {}

void frmVesko::mnuMenuLessons_Click() {}
void frmVesko::mnuSounds_Click() {}
void frmVesko::mnuMenuAuto_Click() {}
void frmVesko::mnuMenuTime_Click() {}
void frmVesko::cmdVoz_Click() {}
