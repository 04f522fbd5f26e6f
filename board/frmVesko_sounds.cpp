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
    for (int id = FirstSound; id <= LastSound; ++id) Sound(id) = platform::LoadResourceData(id);
}

tk::Timer& frmVesko::SoundTimer(int soundId) {
    // The timers follow the sounds' numbers: tmrSound1 plays 101 ... tmrSound6 plays 106.
    const std::array<tk::Timer*, SoundCount> timers{&tmrSound1, &tmrSound2, &tmrSound3,
                                                    &tmrSound4, &tmrSound5, &tmrSound6};
    return *timers.at(size_t(soundId - FirstSound));
}

void frmVesko::RequestSound(int soundId) {
    // The option counts when the sound is asked for, not when it plays.
    if (OptSounds != True) return;
    if (soundId >= FirstSound && soundId <= LastSound) SoundTimer(soundId).setEnabled(true);
}

void frmVesko::PlayPending(int soundId) {
    Reproducir_Sonido(Sound(soundId));
    SoundTimer(soundId).setEnabled(false);
}

void frmVesko::Reproducir_Sonido(QByteArray& Sonido) {
    // Returns when the sound has ended; a sound that cannot be played is
    // skipped silently by the platform.
    if (Sonido.isEmpty()) return;
    platform::PlaySoundImage(Sonido);
}

void frmVesko::tmrSound1_Timer() {
    PlayPending(SoundSeventhMiss);
}
void frmVesko::tmrSound2_Timer() {
    PlayPending(SoundRoundStart);
}
void frmVesko::tmrSound3_Timer() {
    PlayPending(SoundLoss);
}
void frmVesko::tmrSound4_Timer() {
    PlayPending(SoundMiss);
}
void frmVesko::tmrSound5_Timer() {
    PlayPending(SoundWin);
}

void frmVesko::tmrSound6_Timer() {
    // The letter that completed the phrase is heard through the win sound.
    if (RevealedCount != LettersToReveal) Reproducir_Sonido(Sound(SoundHit));
    tmrSound6.setEnabled(false);
}
