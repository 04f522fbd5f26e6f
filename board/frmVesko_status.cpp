#include "board/frmVesko.h"

void frmVesko::setupStatus() {}

void frmVesko::tmrSusp_Timer() {}
void frmVesko::tmrStrike_Timer() {}
