#include "board/frmVesko.h"

void frmVesko::setupAnswer() {}

void frmVesko::Analiza() {}
int frmVesko::Verificar_Tecla(int Tecla_Presionada) { (void)Tecla_Presionada; return 0; }
void frmVesko::cmdMore_Click() {}
void frmVesko::cmdCancel_Click() {}
void frmVesko::txtWord_KeyPress(int& KeyAscii) { (void)KeyAscii;}
void frmVesko::txtWord_DblClick() {}
void frmVesko::Form_KeyPress(int& KeyAscii) { (void)KeyAscii;}
