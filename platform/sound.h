#pragma once
#include <QByteArray>

namespace platform {

// Plays a whole RIFF/WAVE image (PCM or MPEG layer 3) from memory and
// returns when it has ended. With no audio device, or an image that cannot
// be decoded, it returns at once and silently; a device that could not be
// opened is tried again by a later play, so sound comes back with it.
void PlaySoundImage(const QByteArray& image);

}  // namespace platform
