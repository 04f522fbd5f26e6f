#include "board/frmVesko.h"

void frmVesko::setupCells() {}

void frmVesko::Pasos() {}
void frmVesko::tmrWord_Timer() {}
void frmVesko::tmrPermit_Timer() {}
void frmVesko::txtLetter_KeyPress(int& KeyAscii) { (void)KeyAscii;}
void frmVesko::txtLetter_GotFocus() {}
