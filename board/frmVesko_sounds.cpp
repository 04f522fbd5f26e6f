// The six sounds: held in memory while the board is loaded, each started by
// its own 50 ms one-shot timer so that a play never runs inside the handler
// that asked for it.
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "platform/resources.h"
#include "platform/sound.h"

using namespace basVariables;

void frmVesko::setupSounds() {
    tmrSound1.Tick = [this] { tmrSound1_Timer(); };
    tmrSound2.Tick = [this] { tmrSound2_Timer(); };
    tmrSound3.Tick = [this] { tmrSound3_Timer(); };
    tmrSound4.Tick = [this] { tmrSound4_Timer(); };
    tmrSound5.Tick = [this] { tmrSound5_Timer(); };
    tmrSound6.Tick = [this] { tmrSound6_Timer(); };
}

void frmVesko::LoadSoundBank() {
    for (int id = SoundSeventhMiss; id <= SoundHit; ++id) Sound(id) = platform::LoadResourceData(id);
}

void frmVesko::RequestSound(int soundId) {
    // The option counts when the sound is asked for, not when it plays.
    if (OptSounds != True) return;
    switch (soundId) {
        case SoundSeventhMiss:
            tmrSound1.setEnabled(true);
            break;
        case SoundRoundStart:
            tmrSound2.setEnabled(true);
            break;
        case SoundLoss:
            tmrSound3.setEnabled(true);
            break;
        case SoundMiss:
            tmrSound4.setEnabled(true);
            break;
        case SoundWin:
            tmrSound5.setEnabled(true);
            break;
        case SoundHit:
            tmrSound6.setEnabled(true);
            break;
        default:
            break;
    }
}

void frmVesko::Reproducir_Sonido(QByteArray& Sonido) {
    // Returns when the sound has ended; a sound that cannot be played is
    // skipped silently by the platform.
    if (Sonido.isEmpty()) return;
    platform::PlaySoundImage(Sonido);
}

void frmVesko::tmrSound1_Timer() {
    Reproducir_Sonido(Sound(SoundSeventhMiss));
    tmrSound1.setEnabled(false);
}

void frmVesko::tmrSound2_Timer() {
    Reproducir_Sonido(Sound(SoundRoundStart));
    tmrSound2.setEnabled(false);
}

void frmVesko::tmrSound3_Timer() {
    Reproducir_Sonido(Sound(SoundLoss));
    tmrSound3.setEnabled(false);
}

void frmVesko::tmrSound4_Timer() {
    Reproducir_Sonido(Sound(SoundMiss));
    tmrSound4.setEnabled(false);
}

void frmVesko::tmrSound5_Timer() {
    Reproducir_Sonido(Sound(SoundWin));
    tmrSound5.setEnabled(false);
}

void frmVesko::tmrSound6_Timer() {
    // The letter that completed the phrase is heard through the win sound.
    if (RevealedCount != LettersToReveal) Reproducir_Sonido(Sound(SoundHit));
    tmrSound6.setEnabled(false);
}
