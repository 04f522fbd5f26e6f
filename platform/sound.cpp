#include "platform/sound.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <dlfcn.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {

namespace {

// libsndfile reads the image in place through these callbacks.
struct MemoryFile {
    const char* data;
    sf_count_t size;
    sf_count_t pos = 0;
};

sf_count_t MemLength(void* user) {
    return static_cast<MemoryFile*>(user)->size;
}

sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->size : 0;
    sf_count_t to = base + offset;
    if (to < 0 || to > f->size) return -1;
    f->pos = to;
    return f->pos;
}

sf_count_t MemRead(void* ptr, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t n = std::clamp<sf_count_t>(f->size - f->pos, 0, std::max<sf_count_t>(count, 0));
    std::memcpy(ptr, f->data + f->pos, size_t(n));
    f->pos += n;
    return n;
}

sf_count_t MemWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t MemTell(void* user) {
    return static_cast<MemoryFile*>(user)->pos;
}

struct Decoded {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved
};

// The whole image as 16-bit samples; false when libsndfile cannot read it.
bool Decode(const QByteArray& image, Decoded& out) {
    if (image.isEmpty()) return false;
    MemoryFile file{image.constData(), image.size()};
    SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) return false;
    bool ok = info.channels > 0 && info.channels <= 8 && info.samplerate > 0;
    if (ok) {
        out.rate = info.samplerate;
        out.channels = info.channels;
        // The frame count of an MPEG stream is only an estimate: read to the end.
        std::vector<int16_t> block(size_t(4096) * size_t(info.channels));
        sf_count_t got;
        while ((got = sf_readf_short(sf, block.data(), 4096)) > 0)
            out.samples.insert(out.samples.end(), block.begin(), block.begin() + got * info.channels);
        ok = !out.samples.empty();
    }
    sf_close(sf);
    return ok;
}

// ALSA writes its own complaints (no sound card, no "default" device) to
// stderr on every open that fails, and SDL has no switch for them: its error
// handler is replaced by one that says nothing. Looked up at run time in the
// copy SDL has loaded, so the program needs no ALSA of its own.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    if (auto set = reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
    dlclose(alsa);
}

// No failure is final: a sound server that restarts or a device that is
// busy for a moment must not silence the rest of the run. After a failure
// SDL's audio is shut down and the plays of the next second are skipped at
// no cost; the first play after that starts audio afresh, so it may pick
// another driver too (while a sound server restarts, SDL falls back to ALSA,
// and would stay there). On a machine without sound such a try costs about
// 3 ms (bench/sound_retry.cpp). The shutdown waits for SDL's ALSA
// device-watching thread, which stops at once only while it has just been
// started: so audio is started right before the open, and about one try in
// twenty-five still waits up to 0.1 s for it.
using Clock = std::chrono::steady_clock;
constexpr auto kRetryPause = std::chrono::seconds(1);

bool audioStarted = false;
Clock::time_point nextTry;  // plays before this are skipped

bool AudioReady() {
    if (!audioStarted) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL's own notes (the disk driver announces itself on every open)
        // are not for the player's terminal.
        SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
        SDL_SetMainReady();
        audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!audioStarted) {
            nextTry = Clock::now() + kRetryPause;
            return false;
        }
        SilenceAlsa();
    }
    return true;
}

void OpenFailed() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted = false;
    nextTry = Clock::now() + kRetryPause;
}

SoundPlayer installedPlayer;

}  // namespace

void SetSoundPlayer(SoundPlayer player) {
    installedPlayer = std::move(player);
}

void PlaySoundImage(const QByteArray& image) {
    if (installedPlayer) {
        installedPlayer(image);
        return;
    }
    if (Clock::now() < nextTry) return;
    Decoded sound;
    if (!Decode(image, sound)) return;
    if (!AudioReady()) return;

    SDL_AudioSpec want{};
    want.freq = sound.rate;
    want.format = AUDIO_S16SYS;
    want.channels = Uint8(sound.channels);
    want.samples = 1024;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the hardware differs, so what it is
    // handed is exactly the decoded image.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        OpenFailed();
        return;
    }
    const Uint32 bytes = Uint32(sound.samples.size() * sizeof(int16_t));
    if (SDL_QueueAudio(device, sound.samples.data(), bytes) == 0) {
        SDL_PauseAudioDevice(device, 0);
        const Uint32 frames = Uint32(sound.samples.size() / size_t(sound.channels));
        const Uint32 length_ms = Uint32(uint64_t(frames) * 1000 / uint64_t(sound.rate));
        const Uint32 buffer_ms = Uint32(uint64_t(have.samples) * 1000 / uint64_t(std::max(have.freq, 1)));
        // A device that stops consuming must not hang the game. The margin
        // covers a sound server that takes its time to start a stream (an
        // idle PulseAudio sink waits about 2 s before it takes the second
        // buffer), so a slow start never cuts the end of a sound.
        const Uint64 deadline = SDL_GetTicks64() + length_ms + 5000;
        while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetTicks64() < deadline) SDL_Delay(5);
        // The last buffer handed to the device is still sounding.
        SDL_Delay(2 * buffer_ms + 10);
    }
    SDL_CloseAudioDevice(device);
}

}  // namespace platform
