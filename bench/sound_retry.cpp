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
//   bench_sound_retry stuck [later-plays]
//       SDL's disk driver writing into a pipe whose far end is held open
//       and not read, after its first 4 KiB: a device that stops taking
//       data. In a child process, so that its exit can be timed: the first
//       play (it ends at its deadline), `later-plays` plays 20 ms apart
//       (default 50) while the device stays stuck, and the time from the
//       child's quit to its exit. Then a second child, stuck the same way,
//       until the far end is read again: how long until a play wrote the
//       sound.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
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

// The child of `stuck`: plays from the event loop and quits as the game
// does. With "read-again" it waits for a line on its standard input (the far
// end is being read from then on) and plays until a play lasts the sound.
int StuckChild(QCoreApplication& app, int laterPlays, bool readAgain) {
    QTimer::singleShot(0, [laterPlays, readAgain] {
        const QByteArray image = platform::LoadResourceData(104);
        QElapsedTimer clock;
        clock.start();
        platform::PlaySoundImage(image);
        std::printf("first play on the stuck device: %.3f ms\n", double(clock.nsecsElapsed()) / 1e6);
        std::vector<double> ms;
        for (int i = 0; i < laterPlays; ++i) {
            QThread::msleep(20);
            clock.start();
            platform::PlaySoundImage(image);
            ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        if (!ms.empty())
            std::printf("%d later plays: median %.1f us, max %.1f us\n", laterPlays, 1000 * ms[ms.size() / 2],
                        1000 * ms.back());
        std::fflush(stdout);
        if (readAgain) {
            char line[64];
            if (!std::fgets(line, sizeof line, stdin)) return QCoreApplication::exit(1);
            clock.start();
            QElapsedTimer play;
            int plays = 0;
            bool back = false;
            while (!back && clock.elapsed() < 20000) {
                play.start();
                platform::PlaySoundImage(image);
                ++plays;
                back = play.elapsed() >= 500;  // the sound's 0.53 s
                if (!back) QThread::msleep(20);
            }
            std::printf("sound back %.3f ms after the far end was read again, at play %d%s\n",
                        double(clock.nsecsElapsed() - play.nsecsElapsed()) / 1e6, plays,
                        back ? "" : " (never)");
        }
        std::printf("quit\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}

// Prints the child's lines as they come, up to the first that starts with
// `until`; false when none did within the time.
bool Relay(QProcess& child, const QByteArray& until, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (!child.canReadLine() && !child.waitForReadyRead(50)) continue;
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            std::printf("  %s\n", line.constData());
            if (line.startsWith(until)) return true;
        }
    }
    return false;
}

int Stuck(int laterPlays) {
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("device"));
    if (mkfifo(fifo.constData(), 0600) != 0) return 1;
    for (const bool readAgain : {false, true}) {
        const int farEnd = open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        fcntl(farEnd, F_SETPIPE_SZ, 4096);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SDL_AUDIODRIVER", "disk");
        env.insert("SDL_DISKAUDIOFILE", QFile::decodeName(fifo));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"stuck-child", QString::number(laterPlays), readAgain ? "read-again" : "quit"});
        std::printf("%s\n", readAgain ? "stuck, then read again:" : "stuck until the child quits:");
        std::fflush(stdout);
        std::atomic<bool> reading{false}, done{false};
        std::thread drain([&] {
            char block[65536];
            while (!done) {
                if (!reading || read(farEnd, block, sizeof block) <= 0) QThread::msleep(2);
            }
        });
        if (readAgain) {
            Relay(child, QByteArray::number(laterPlays) + " later plays", 60000);
            reading = true;
            child.write("reading\n");
        }
        const bool quit = Relay(child, "quit", 60000);
        QElapsedTimer exit;
        exit.start();
        const bool ended = quit && child.waitForFinished(10000);
        std::printf("  exit: %s %.3f ms after the quit, status %d\n", ended ? "ended" : "not ended",
                    double(exit.nsecsElapsed()) / 1e6, child.exitCode());
        done = true;
        drain.join();
        close(farEnd);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == "stuck-child")
        return StuckChild(app, args.value(2).toInt(), args.value(3) == "read-again");
    if (args.value(1) == "stuck") return Stuck(args.value(2, "50").toInt());
    if (args.value(1) == "comeback") return Comeback();
    if (args.value(1) == "timeline") return Timeline(args.value(2, "30").toInt());
    if (args.value(1) == "plays") return Plays(args.value(2, "200").toInt(), args.value(3, "20").toInt());
    std::fprintf(stderr,
                 "usage: bench_sound_retry plays [count] [gap-ms] | timeline [seconds] | comeback | stuck "
                 "[later-plays]\n");
    return 2;
}
