#include "board/frmVesko.h"

void frmVesko::setupTheme() {}

void frmVesko::lblTheme_Click() {}
void frmVesko::txtTheme_Change() {}
void frmVesko::txtTheme_DblClick() {}
void frmVesko::txtTheme_GotFocus() {}
void frmVesko::txtTheme_KeyPress(int& KeyAscii) { (void)KeyAscii;}
void frmVesko::txtTheme_LostFocus() {}
