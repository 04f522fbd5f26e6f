// What a play costs when no sound can be played, and how soon sound comes
// back once the device does.
//
//   bench_sound_retry plays [count] [gap-ms]
//       plays the miss sound `count` times (default 200), `gap-ms` apart
//       (default 20), with whatever SDL_AUDIODRIVER says, and prints the
//       time per play: median, 99th percentile, largest, mean, and when the
//       three slowest plays came.
//   bench_sound_retry timeline [seconds]
//       plays the miss sound over and over for `seconds` (default 30), 100 ms
//       apart, and prints when each play started and how long it took: a
//       play that reached a device takes the sound's 0.53 s, one that found
//       none returns at once. Restart the sound server meanwhile to see when
//       sound stops and comes back.
//   bench_sound_retry comeback
//       SDL's disk driver with an output file whose folder is missing: one
//       play fails; then the folder is made and a play every 20 ms follows
//       until one writes the file. Prints how long after the folder appeared
//       the sound came back.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/resources.h"
#include "platform/sound.h"

namespace {

int Plays(int count, int gapMs) {
    const QByteArray image = platform::LoadResourceData(104);
    std::vector<double> ms;
    std::vector<std::pair<double, qint64>> slowest;  // time of a play, when it started
    QElapsedTimer run, clock;
    run.start();
    for (int i = 0; i < count; ++i) {
        const qint64 at = run.elapsed();
        clock.start();
        platform::PlaySoundImage(image);
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        slowest.emplace_back(ms.back(), at);
        QThread::msleep(gapMs);
    }
    std::sort(slowest.rbegin(), slowest.rend());
    slowest.resize(std::min<size_t>(slowest.size(), 3));
    const double mean = [&] {
        double sum = 0;
        for (double m : ms) sum += m;
        return sum / double(ms.size());
    }();
    std::sort(ms.begin(), ms.end());
    std::printf("driver %s, %d plays %d ms apart: median %.3f ms, p99 %.3f ms, max %.3f ms, mean %.3f ms\n",
                qgetenv("SDL_AUDIODRIVER").isEmpty() ? "(default)" : qgetenv("SDL_AUDIODRIVER").constData(),
                count, gapMs, ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back(), mean);
    for (const auto& [took, at] : slowest)
        std::printf("  %.3f ms at %lld ms\n", took, static_cast<long long>(at));
    return 0;
}

int Timeline(int seconds) {
    const QByteArray image = platform::LoadResourceData(104);
    QElapsedTimer run, clock;
    run.start();
    while (run.elapsed() < seconds * 1000) {
        const qint64 at = run.elapsed();
        clock.start();
        platform::PlaySoundImage(image);
        std::printf("%8.3f s  %8.3f ms\n", double(at) / 1000, double(clock.nsecsElapsed()) / 1e6);
        std::fflush(stdout);
        QThread::msleep(100);
    }
    return 0;
}

int Comeback() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("later");
    const QString file = folder + "/played.raw";
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file));
    const QByteArray image = platform::LoadResourceData(104);
    QElapsedTimer clock;
    clock.start();
    platform::PlaySoundImage(image);
    std::printf("failing play: %.3f ms, file %s\n", double(clock.nsecsElapsed()) / 1e6,
                QFile::exists(file) ? "written" : "not written");
    QDir().mkpath(folder);
    clock.start();
    int plays = 0;
    qint64 lastStart = 0;
    while (!QFile::exists(file) && clock.elapsed() < 10000) {
        lastStart = clock.elapsed();
        platform::PlaySoundImage(image);
        ++plays;
        if (!QFile::exists(file)) QThread::msleep(20);
    }
    std::printf("sound back %lld ms after the folder appeared, at play %d (%lld bytes written)\n",
                static_cast<long long>(lastStart), plays, static_cast<long long>(QFile(file).size()));
    return QFile::exists(file) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == "comeback") return Comeback();
    if (args.value(1) == "timeline") return Timeline(args.value(2, "30").toInt());
    if (args.value(1) == "plays") return Plays(args.value(2, "200").toInt(), args.value(3, "20").toInt());
    std::fprintf(stderr, "usage: bench_sound_retry plays [count] [gap-ms] | timeline [seconds] | comeback\n");
    return 2;
}
