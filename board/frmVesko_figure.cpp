#include "board/frmVesko.h"

void frmVesko::setupFigure() {}

void frmVesko::tmrTarvik_Timer() {}
