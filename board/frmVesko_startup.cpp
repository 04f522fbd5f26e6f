#include "board/frmVesko.h"

void frmVesko::setupStartup() {}

void frmVesko::ConfLoad() {}
void frmVesko::Form_Load() {}
void frmVesko::Form_Resize() {}
void frmVesko::Form_Unload(int& Cancel) { (void)Cancel;}
