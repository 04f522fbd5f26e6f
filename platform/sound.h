#pragma once
#include <QByteArray>
#include <functional>

namespace platform {

// Plays a whole RIFF/WAVE image (PCM or MPEG layer 3) from memory and
// returns when it has ended. With no audio device, or an image that cannot
// be decoded, it returns at once and silently; a device that could not be
// opened is tried again by a later play, so sound comes back with it. A
// device that stops taking data holds a play at most 5 s past the sound's
// length, and the plays after it return at once until the device is free
// again.
void PlaySoundImage(const QByteArray& image);

// While installed, the player is handed every image instead of the sound
// device and nothing waits for a sound to end (tests); an empty function
// removes it.
using SoundPlayer = std::function<void(const QByteArray& image)>;
void SetSoundPlayer(SoundPlayer player);

}  // namespace platform
