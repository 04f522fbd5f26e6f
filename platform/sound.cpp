#include "platform/sound.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <dlfcn.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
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
constexpr auto RetryPause = std::chrono::seconds(1);

// A device that stops taking data must not hang the game, and SDL cannot be
// told to give up: closing a device waits for SDL's audio thread, which may
// sit in a write() that never returns; shutting audio down closes the device
// first; a sound server that stops answering holds SDL's start and open too.
// So each play talks to SDL on a thread of its own, and the board waits for
// it at most until the play's deadline. A play thread that outlives its
// deadline keeps SDL to itself: until it ends, plays are skipped at once and
// no other thread calls SDL, so nothing else can wait on that device. Once
// it ends (the device took its data or failed), the play counts as failed
// and the retry above starts audio afresh. A thread still stuck at exit is
// left behind: nothing at exit calls SDL, and EndAtOnceIfStuck keeps the C
// library from waiting on it.
//
// The margin of the deadline covers a sound server that takes its time to
// start a stream (an idle PulseAudio sink waits about 2 s before it takes
// the second buffer), so a slow start never cuts the end of a sound; its
// last half second is kept for the close.
constexpr auto DeadlineMargin = std::chrono::milliseconds(5000);
constexpr auto CloseAllowance = std::chrono::milliseconds(500);

struct Player {
    std::mutex lock;
    std::condition_variable ended;
    bool playing = false;       // a play thread has not ended
    Clock::time_point nextTry;  // plays before this are skipped
};

// Never destroyed: a play thread stuck in SDL may outlive main().
Player& ThePlayer() {
    static auto* player = new Player;
    return *player;
}

// Touched only by play threads, one after the other.
bool audioStarted = false;

bool AudioReady() {
    if (!audioStarted) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL's own notes (the disk driver announces itself on every open)
        // are not for the player's terminal.
        SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
        SDL_SetMainReady();
        audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!audioStarted) return false;
        SilenceAlsa();
    }
    return true;
}

void StopAudio() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted = false;
}

// The whole play, on its play thread; false when the device failed or
// stalled, so that audio is started afresh by a later try.
bool PlayOnDevice(const Decoded& sound, Clock::time_point deadline) {
    if (!AudioReady()) return false;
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
        StopAudio();
        return false;
    }
    // Past the deadline the board has gone on without this sound, which
    // would now come out of place.
    bool stalled = Clock::now() >= deadline;
    const Uint32 bytes = Uint32(sound.samples.size() * sizeof(int16_t));
    if (!stalled && SDL_QueueAudio(device, sound.samples.data(), bytes) == 0) {
        SDL_PauseAudioDevice(device, 0);
        const Uint32 buffer_ms = Uint32(uint64_t(have.samples) * 1000 / uint64_t(std::max(have.freq, 1)));
        const auto drained = deadline - CloseAllowance;
        while (SDL_GetQueuedAudioSize(device) > 0 && Clock::now() < drained) SDL_Delay(5);
        stalled = SDL_GetQueuedAudioSize(device) > 0;
        // The last buffer handed to the device is still sounding.
        SDL_Delay(2 * buffer_ms + 10);
    }
    SDL_CloseAudioDevice(device);
    stalled = stalled || Clock::now() >= deadline;
    if (stalled) StopAudio();
    return !stalled;
}

// At exit the C library writes out what every open C stream still holds,
// whoever else is writing to it; SDL's disk driver writes through one, so a
// play thread stuck in that write would hold the exit forever. While a play
// thread is stuck, the process ends at once instead, with its status, once
// the program's own output is out.
void EndAtOnceIfStuck(int status, void*) {
    Player& player = ThePlayer();
    std::unique_lock<std::mutex> hold(player.lock);
    if (!player.playing) return;
    hold.unlock();
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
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
    Player& player = ThePlayer();
    {
        std::lock_guard<std::mutex> hold(player.lock);
        if (player.playing || Clock::now() < player.nextTry) return;
    }
    Decoded sound;
    if (!Decode(image, sound)) return;
    const auto length = std::chrono::milliseconds(uint64_t(sound.samples.size() / size_t(sound.channels)) *
                                                  1000 / uint64_t(sound.rate));
    const auto deadline = Clock::now() + length + DeadlineMargin;

    std::unique_lock<std::mutex> hold(player.lock);
    player.playing = true;
    try {
        std::thread([sound = std::move(sound), deadline, &player] {
            const bool played = PlayOnDevice(sound, deadline);
            std::lock_guard<std::mutex> done(player.lock);
            if (!played) player.nextTry = Clock::now() + RetryPause;
            player.playing = false;
            player.ended.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: this sound is skipped, as with no device.
        player.playing = false;
        return;
    }
    // Synchronous as the board needs it: back when the sound has ended, or
    // at the deadline when the device stopped taking it.
    if (player.ended.wait_until(hold, deadline, [&player] { return !player.playing; })) return;
    static std::once_flag guarded;
    std::call_once(guarded, [] { on_exit(EndAtOnceIfStuck, nullptr); });
}

}  // namespace platform
