#include "board/frmVesko.h"

void frmVesko::setupSounds() {}

void frmVesko::LoadSoundBank() {}
void frmVesko::RequestSound(int soundId) { (void)soundId;}
void frmVesko::Reproducir_Sonido(QByteArray& Sonido) { (void)Sonido;}
void frmVesko::tmrSound1_Timer() {}
void frmVesko::tmrSound2_Timer() {}
void frmVesko::tmrSound3_Timer() {}
void frmVesko::tmrSound4_Timer() {}
void frmVesko::tmrSound5_Timer() {}
void frmVesko::tmrSound6_Timer() {}
