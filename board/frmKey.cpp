#include "board/frmKey.h"

frmKey::frmKey() {}

void frmKey::AllWhite() {}
void frmKey::Form_Load() {}
void frmKey::Form_Unload(int& Cancel) { (void)Cancel; }
void frmKey::Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }
void frmKey::cmd_Click(int Index) { (void)Index; }
void frmKey::cmd_MouseDown(int Index) { (void)Index; }
void frmKey::cmd_MouseMove(int Index) { (void)Index; }
void frmKey::cmdAns_Click() {}
void frmKey::cmdAns_MouseDown() {}
void frmKey::cmdAns_MouseMove() {}
void frmKey::Frame1_MouseMove() {}
