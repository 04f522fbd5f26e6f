#include "board/frmVesko.h"

void frmVesko::setupStyles() {}

void frmVesko::tmrDiseño_Timer() {}
