// The platform layer: sounds from memory, resources, settings path, network
// and browser hooks, the About box; and one board sound played through the
// real player, where every other suite only records what the board plays.
#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "platform/about.h"
#include "platform/browser.h"
#include "platform/network.h"
#include "platform/paths.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "toolkit/toolkit.h"

namespace {

const char PlayWithoutDevice[] = "--play-without-device";
const char PlayUntilSoundReturns[] = "--play-until-sound-returns";
const char PlayOnStuckDevice[] = "--play-on-stuck-device";

struct Decoded {
    int rate = 0, channels = 0, format = 0;
    std::vector<int16_t> samples;  // interleaved
    double seconds() const { return channels ? double(samples.size()) / channels / rate : 0; }
};

// Decodes through a file, independently of the player's in-memory reader.
Decoded DecodeFile(const QByteArray& image, const QString& folder) {
    const QString path = folder + "/image.wav";
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(image) != image.size()) return {};
    f.close();
    Decoded d;
    SF_INFO info{};
    SNDFILE* sf = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!sf) return d;
    d.rate = info.samplerate;
    d.channels = info.channels;
    d.format = info.format;
    std::vector<int16_t> block(4096 * size_t(info.channels));
    sf_count_t got;
    while ((got = sf_readf_short(sf, block.data(), 4096)) > 0)
        d.samples.insert(d.samples.end(), block.begin(), block.begin() + got * info.channels);
    sf_close(sf);
    return d;
}

// The RIFF chunks of a WAVE image: id -> size.
QMap<QByteArray, quint32> Chunks(const QByteArray& image) {
    QMap<QByteArray, quint32> chunks;
    qsizetype pos = 12;
    while (pos + 8 <= image.size()) {
        const QByteArray id = image.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(image.constData() + pos + 4);
        chunks.insert(id, size);
        pos += 8 + size + (size & 1);
    }
    return chunks;
}

std::vector<int16_t> ReadRaw(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray raw = f.readAll();
    std::vector<int16_t> samples(size_t(raw.size()) / 2);
    std::memcpy(samples.data(), raw.constData(), samples.size() * 2);
    return samples;
}

std::vector<int16_t> WithoutLeadingSilence(const std::vector<int16_t>& s) {
    size_t i = 0;
    while (i < s.size() && s[i] == 0) ++i;
    i -= i % 2;  // keep the frames whole (stereo)
    return {s.begin() + qsizetype(i), s.end()};
}

// Empty when the file written by the disk driver holds the sound whole and
// unchanged, else what is wrong. The device may have played silence before
// the sound was queued and after it ran out.
QString NotPlayedWhole(const QString& path, const Decoded& expected) {
    const auto played = WithoutLeadingSilence(ReadRaw(path));
    const auto sound = WithoutLeadingSilence(expected.samples);
    if (sound.empty()) return "nothing to compare";
    if (played.size() < sound.size()) return QString("%1 of %2 samples").arg(played.size()).arg(sound.size());
    if (!std::equal(sound.begin(), sound.end(), played.begin())) return "other samples";
    return {};
}

// A WAVE image of a 50 ms tone (16-bit PCM, stereo, 44,100 Hz): a sound to
// play when only the playing matters, not which sound it is.
QByteArray ShortTone() {
    const quint32 frames = 2205, rate = 44100, channels = 2, dataBytes = frames * channels * 2;
    QByteArray image;
    const auto put = [&image](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) image.append(char((value >> (8 * i)) & 0xff));
    };
    image.append("RIFF");
    put(36 + dataBytes, 4);
    image.append("WAVEfmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    image.append("data");
    put(dataBytes, 4);
    for (quint32 f = 0; f < frames; ++f) {
        const auto sample = quint16(qint16(12000 * std::sin(2 * M_PI * 440 * f / rate)));
        put(sample, 2);
        put(sample, 2);
    }
    return image;
}

// Reads everything written into a pipe, on a thread of its own, until
// Finish(); a writer may come and go meanwhile.
class PipeDrain {
public:
    explicit PipeDrain(int fd) : fd_(fd), reader_([this] { Run(); }) {}
    ~PipeDrain() { Finish(); }
    QByteArray Finish() {
        stop_ = true;
        if (reader_.joinable()) reader_.join();
        return read_;
    }

private:
    void Run() {
        char block[65536];
        for (;;) {
            const bool last = stop_;
            ssize_t got;
            while ((got = read(fd_, block, sizeof block)) > 0) read_.append(block, got);
            if (last) return;
            QThread::msleep(2);
        }
    }
    const int fd_;
    std::atomic<bool> stop_{false};
    QByteArray read_;
    std::thread reader_;
};

// One line of a child's standard output, without its line end, or a note
// that none came within the time.
QByteArray LineFrom(QProcess& child, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!child.canReadLine() && clock.elapsed() < ms) child.waitForReadyRead(50);
    if (!child.canReadLine()) return "(no line within " + QByteArray::number(ms) + " ms)";
    return child.readLine().trimmed();
}

// The number after a child's word on its line ("first 5534"), -1 when the
// line is another.
qint64 Reported(const QByteArray& line, const QByteArray& word) {
    return line.startsWith(word + ' ') ? line.mid(word.size() + 1).toLongLong() : -1;
}

// Everything written to the standard error stream while fn runs.
template <typename Fn>
QByteArray CaptureStderr(const QString& folder, Fn fn) {
    const QString path = folder + "/stderr.txt";
    std::fflush(stderr);
    const int saved = dup(2);
    FILE* sink = std::fopen(QFile::encodeName(path).constData(), "w");
    dup2(fileno(sink), 2);
    fn();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(sink);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString diskAudio;

private slots:
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "disk"); }

    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir->filePath("config")));
        // SDL's disk driver writes every sample it plays to this file.
        diskAudio = dir->filePath("played.raw");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(diskAudio));
    }

    void cleanup() {
        platform::SetAboutResponder({});
        platform::SetNetworkProbe({});
        platform::SetBrowserOpener({});
        tk::UnloadAll();
        dir.reset();
    }

    void soundResourcesLoadByNumber_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("bytes");
        QTest::newRow("101 seventh miss") << 101 << 26716;
        QTest::newRow("102 round start") << 102 << 23060;
        QTest::newRow("103 loss") << 103 << 159276;
        QTest::newRow("104 miss") << 104 << 94252;
        QTest::newRow("105 win") << 105 << 285228;
        QTest::newRow("106 hit") << 106 << 15744;
    }
    void soundResourcesLoadByNumber() {
        QFETCH(int, number);
        QFETCH(int, bytes);
        const QByteArray image = platform::LoadResourceData(number);
        QCOMPARE(image.size(), bytes);
        QVERIFY(image.startsWith("RIFF"));
        QCOMPARE(image.mid(8, 4), QByteArray("WAVE"));
        QCOMPARE(qFromLittleEndian<quint32>(image.constData() + 4), quint32(bytes - 8));
    }

    void unknownResourceIsEmpty_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("100") << 100;
        QTest::newRow("107") << 107;
        QTest::newRow("0") << 0;
        QTest::newRow("-101") << -101;
    }
    void unknownResourceIsEmpty() {
        QFETCH(int, number);
        QVERIFY(platform::LoadResourceData(number).isEmpty());
    }

    void soundsDecodeWithTheirFormat_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("formatTag");
        QTest::addColumn<int>("fmtSize");
        QTest::addColumn<bool>("hasFact");
        QTest::addColumn<double>("seconds");
        QTest::newRow("101 mpeg") << 101 << 0x55 << 30 << true << 1.33;
        QTest::newRow("102 mpeg") << 102 << 0x55 << 30 << true << 1.15;
        QTest::newRow("103 pcm") << 103 << 1 << 16 << false << 0.90;
        QTest::newRow("104 pcm") << 104 << 1 << 16 << false << 0.53;
        QTest::newRow("105 pcm") << 105 << 1 << 16 << false << 1.62;
        QTest::newRow("106 mpeg") << 106 << 0x55 << 30 << true << 0.78;
    }
    void soundsDecodeWithTheirFormat() {
        QFETCH(int, number);
        QFETCH(int, formatTag);
        QFETCH(int, fmtSize);
        QFETCH(bool, hasFact);
        QFETCH(double, seconds);
        const QByteArray image = platform::LoadResourceData(number);
        const auto chunks = Chunks(image);
        QCOMPARE(chunks.value("fmt "), quint32(fmtSize));
        QCOMPARE(chunks.contains("fact"), hasFact);
        QVERIFY(chunks.contains("data"));
        QCOMPARE(int(qFromLittleEndian<quint16>(image.constData() + 20)), formatTag);

        const Decoded d = DecodeFile(image, dir->path());
        QCOMPARE(d.rate, 44100);
        QCOMPARE(d.channels, 2);
        QCOMPARE(d.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
        QCOMPARE(d.format & SF_FORMAT_SUBMASK, formatTag == 1 ? SF_FORMAT_PCM_16 : SF_FORMAT_MPEG_LAYER_III);
        QVERIFY2(qAbs(d.seconds() - seconds) < 0.03, qPrintable(QString::number(d.seconds())));
        // Not silence: something to hear.
        int16_t peak = 0;
        for (int16_t s : d.samples) peak = std::max<int16_t>(peak, int16_t(std::abs(s)));
        QVERIFY(peak > 8000);
    }

    void playingWritesTheDecodedSamples_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("104 pcm") << 104;
        QTest::newRow("106 mpeg") << 106;
    }
    void playingWritesTheDecodedSamples() {
        QFETCH(int, number);
        const QByteArray image = platform::LoadResourceData(number);
        const Decoded expected = DecodeFile(image, dir->path());
        QVERIFY(!expected.samples.empty());

        QElapsedTimer clock;
        clock.start();
        platform::PlaySoundImage(image);
        const double elapsed = clock.elapsed() / 1000.0;

        const QString wrong = NotPlayedWhole(diskAudio, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Synchronous: the call returns only once the sound has been played.
        QVERIFY2(elapsed >= 0.8 * expected.seconds(), qPrintable(QString::number(elapsed)));
    }

    void twoPlaysFollowEachOther() {
        const QByteArray image = platform::LoadResourceData(104);
        const Decoded expected = DecodeFile(image, dir->path());
        platform::PlaySoundImage(image);
        const QString second = dir->filePath("second.raw");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(second));
        platform::PlaySoundImage(image);
        const QString wrong = NotPlayedWhole(second, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void undecodableImageIsSilent_data() {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray(1, 'R');
        QTest::newRow("text") << QByteArray("no sound here, only words");
        QTest::newRow("riff header only") << QByteArray("RIFF\x04\x00\x00\x00WAVE", 12);
        QByteArray badFormat = platform::LoadResourceData(104).left(44);
        badFormat[20] = '\x99';  // unknown format tag
        badFormat[21] = '\x7f';
        QTest::newRow("unknown format tag") << badFormat;
        QTest::newRow("zeros") << QByteArray(4096, '\0');
    }
    void undecodableImageIsSilent() {
        QFETCH(QByteArray, image);
        const QByteArray printed = CaptureStderr(dir->path(), [&] { platform::PlaySoundImage(image); });
        QCOMPARE(printed, QByteArray());
        // No device was opened: the disk driver made no file.
        QVERIFY(!QFile::exists(diskAudio));
    }

    // With no audio at all the game goes on at once and prints nothing, not
    // even on the first play. Run in a child process: this process already
    // has its audio set up.
    void noAudioDeviceIsSilent() {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SDL_AUDIODRIVER", "no-such-driver");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {PlayWithoutDevice});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardError(), QByteArray());
        QCOMPARE(child.readAllStandardOutput(), QByteArray("played 6\n"));
    }

    // A failure is not final: plays that find no device go on at once and
    // silently; once SDL's disk driver can write its file, a later play
    // writes the sound. In a child process, so that audio starts there with
    // the driver of the row. While a sound server restarts, SDL falls back
    // to ALSA: every failed try must start audio afresh, or the first
    // driver that started would be kept for good.
    void soundComesBackWithTheDevice_data() {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<int>("awayMs");  // plays go on, failing, for this long
        QTest::newRow("device can't be opened") << "disk" << 0;
        QTest::newRow("no audio driver") << "no-such-driver" << 0;
        QTest::newRow("ALSA without a device, two tries") << "alsa" << 1200;
    }
    void soundComesBackWithTheDevice() {
        QFETCH(QString, driver);
        QFETCH(int, awayMs);
        // The disk driver's file lies in a folder that the child makes only
        // after its first play; a missing folder stops root as well.
        const QString output = dir->filePath("later/played.raw");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SDL_AUDIODRIVER", driver);
        env.insert("SDL_DISKAUDIOFILE", output);
        // ALSA with a configuration that names no device, on any machine.
        const QString alsaConfig = dir->filePath("alsa.conf");
        QFile(alsaConfig).open(QIODevice::WriteOnly);
        env.insert("ALSA_CONFIG_PATH", alsaConfig);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {PlayUntilSoundReturns, QString::number(awayMs)});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.readAllStandardError(), QByteArray());
        QCOMPARE(child.readAllStandardOutput(), QByteArray("silent\nback\n"));
        const QString wrong = NotPlayedWhole(output, DecodeFile(ShortTone(), dir->path()));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A device that stops taking data never hangs the game: the play that
    // finds it out ends at its deadline (the sound's 0.53 s and 5 s), later
    // plays return at once, and the player can still quit. When the device
    // takes data again, so does a later play. The device is SDL's disk
    // driver writing into a pipe whose far end is held open and not read
    // (it takes the first 4 KiB: a sound server that hangs mid-stream), or
    // is not open at all (the open itself never returns). In a child process
    // with a time bound, so that a hang fails the case instead of the suite.
    void stuckDeviceNeverHangsTheGame_data() {
        QTest::addColumn<bool>("heldOpen");
        QTest::addColumn<bool>("readAgain");
        QTest::newRow("takes the first bytes, then no more") << true << false;
        QTest::newRow("never opens") << false << false;
        QTest::newRow("takes data again") << true << true;
    }
    void stuckDeviceNeverHangsTheGame() {
        QFETCH(bool, heldOpen);
        QFETCH(bool, readAgain);
        const QString fifo = dir->filePath("device");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const int farEnd = heldOpen ? open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK) : -1;
        const auto closeFarEnd = qScopeGuard([farEnd] {
            if (farEnd >= 0) close(farEnd);
        });
        if (heldOpen) QVERIFY(farEnd >= 0 && fcntl(farEnd, F_SETPIPE_SZ, 4096) >= 0);

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SDL_AUDIODRIVER", "disk");
        env.insert("SDL_DISKAUDIOFILE", fifo);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {PlayOnStuckDevice, readAgain ? "read-again" : "quit"});

        const QByteArray first = LineFrom(child, 20000);
        const qint64 firstMs = Reported(first, "first");
        QVERIFY2(firstMs >= 0 && firstMs < 5530 + 1500, first.constData());
        const QByteArray later = LineFrom(child, 5000);
        const qint64 laterMs = Reported(later, "later");
        QVERIFY2(laterMs >= 0 && laterMs < 500, later.constData());

        std::unique_ptr<PipeDrain> drain;
        if (readAgain) {
            drain = std::make_unique<PipeDrain>(farEnd);
            child.write("reading\n");
            const QByteArray back = LineFrom(child, 25000);
            QVERIFY2(Reported(back, "back") >= 0, back.constData());
        }
        // The child quits as the game does; nothing may hold it.
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardError(), QByteArray());
        if (readAgain) {
            const Decoded tone = DecodeFile(ShortTone(), dir->path());
            const QByteArray samples(reinterpret_cast<const char*>(tone.samples.data()),
                                     qsizetype(tone.samples.size() * sizeof(int16_t)));
            QVERIFY(!samples.isEmpty());
            QVERIFY(drain->Finish().contains(samples));
        }
    }

    // The board's sounds reach the device: a request, its timer's tick, the
    // samples written by SDL's disk driver.
    void boardSoundReachesTheDevice() {
        using namespace basVariables;
        frmVesko& board = frmVesko::instance();
        OptSounds = True;
        board.RequestSound(SoundMiss);
        QTRY_VERIFY(!board.tmrSound4.Enabled());
        const QString wrong = NotPlayedWhole(diskAudio, DecodeFile(board.Sound(SoundMiss), dir->path()));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        ResetAll();
    }

    void picturesAreCarried_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (int size : platform::ProgramIconSizes)
            QTest::addRow("icon %d", size) << platform::ProgramIconPath(size) << QSize(size, size);
        QTest::newRow("splash white") << platform::SplashWhite << QSize(233, 217);
        QTest::newRow("splash grey") << platform::SplashGrey << QSize(233, 217);
        QTest::newRow("sound on") << platform::SoundOnPicture << QSize(20, 16);
        QTest::newRow("sound off") << platform::SoundOffPicture << QSize(20, 16);
        QTest::newRow("go") << platform::GoPicture << QSize(33, 33);
        QTest::newRow("refresh") << platform::RefreshPicture << QSize(33, 33);
        QTest::newRow("exchange") << platform::ExchangePicture << QSize(45, 37);
        QTest::newRow("other word") << platform::OtherWordPicture << QSize(32, 32);
    }
    void picturesAreCarried() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QPixmap picture(path);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), size);
    }

    void splashPicturesHaveTheirBackgrounds() {
        const QImage white = QImage(platform::SplashWhite).convertToFormat(QImage::Format_RGB32);
        const QImage grey = QImage(platform::SplashGrey).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(white.pixel(0, 0), qRgb(255, 255, 255));
        QVERIFY(qGray(grey.pixel(0, 0)) < 230 && qGray(grey.pixel(0, 0)) > 100);
        QVERIFY(white != grey);
    }

    void settingsFilePath_data() {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath();
        QTest::newRow("set") << QByteArray("/tmp/cfg") << "/tmp/cfg/PlinvoroOstrevan/Plinvoro.txt";
        QTest::newRow("empty") << QByteArray() << home + "/.config/PlinvoroOstrevan/Plinvoro.txt";
        QTest::newRow("relative is ignored")
            << QByteArray("cfg") << home + "/.config/PlinvoroOstrevan/Plinvoro.txt";
        QTest::newRow("blanks kept") << QByteArray("/tmp/my cfg")
                                     << "/tmp/my cfg/PlinvoroOstrevan/Plinvoro.txt";
    }
    void settingsFilePath() {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, expected);
        qputenv("XDG_CONFIG_HOME", xdg);
        QCOMPARE(platform::SettingsFilePath(), expected);
    }

    void helpAddress() {
        const QString address = platform::HelpAddress();
        QCOMPARE(address, QStringLiteral("http://" PLINVORO_HELP_HOST "/plinv-ov-help.html"));
        QVERIFY(QUrl(address, QUrl::StrictMode).isValid());
    }

    void browserAndNetworkHooks() {
        QStringList opened;
        platform::SetBrowserOpener([&](const QString& a) {
            opened << a;
            return true;
        });
        QVERIFY(platform::OpenInBrowser(platform::HelpAddress()));
        QCOMPARE(opened, QStringList{platform::HelpAddress()});

        platform::SetNetworkProbe([] { return false; });
        QVERIFY(!platform::IsNetworkAlive());
        platform::SetNetworkProbe([] { return true; });
        QVERIFY(platform::IsNetworkAlive());
    }

    void aboutResponderGetsTheTexts() {
        QString title, text;
        platform::SetAboutResponder([&](const QString& t, const QString& x) {
            title = t;
            text = x;
        });
        const QString about = QStringLiteral("QUELVO\r\nPlinvoro Ostrevan: Versión 4.2");
        platform::ShellAbout(nullptr, "Plinvoro Ostrevan", about, platform::ProgramIcon());
        QCOMPARE(title, QStringLiteral("Plinvoro Ostrevan"));
        QCOMPARE(text, about);
    }

    void aboutBoxShowsTitleLinesAndIcon() {
        QString caption, shown;
        bool wasModal = false;
        QSize iconSize;
        // Answered from the box's own event loop; gives up after a while so a
        // box that never shows cannot hang the suite.
        QTimer poll;
        int tries = 0;
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) {
                if (++tries > 200) QApplication::closeAllWindows();
                return;
            }
            poll.stop();
            wasModal = true;
            caption = box->windowTitle();
            auto* title = box->findChild<QLabel*>("aboutTitle");
            auto* text = box->findChild<QLabel*>("aboutText");
            auto* icon = box->findChild<QLabel*>("aboutIcon");
            if (title && text) shown = title->text() + "\n" + text->text();
            if (icon && !icon->pixmap().isNull()) iconSize = icon->pixmap().deviceIndependentSize().toSize();
            box->accept();
        });
        poll.start(10);
        platform::ShellAbout(nullptr, "Plinvoro Ostrevan",
                             QStringLiteral("QUELVO\r\nPlinvoro Ostrevan: Versión 4.2"),
                             platform::ProgramIcon());
        QVERIFY(wasModal);
        QCOMPARE(caption, QStringLiteral("Acerca de Plinvoro Ostrevan"));
        QCOMPARE(shown, QStringLiteral("Plinvoro Ostrevan\nQUELVO\nPlinvoro Ostrevan: Versión 4.2"));
        // The system's size, although the icon comes in larger ones too.
        QCOMPARE(iconSize, QSize(32, 32));
    }
};

int main(int argc, char** argv) {
    if (argc == 2 && QByteArray(argv[1]) == PlayWithoutDevice) {
        QCoreApplication app(argc, argv);
        int played = 0;
        for (int round = 0; round < 3; ++round)
            for (int number : {104, 106}) {
                platform::PlaySoundImage(platform::LoadResourceData(number));
                ++played;
            }
        std::printf("played %d\n", played);
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == PlayUntilSoundReturns) {
        QCoreApplication app(argc, argv);
        const QByteArray image = ShortTone();
        const QString output = QFile::decodeName(qgetenv("SDL_DISKAUDIOFILE"));
        QElapsedTimer away, clock;
        away.start();
        bool silent = true;
        do {
            clock.start();
            platform::PlaySoundImage(image);
            // At once: a play that waited for a device would take longer.
            silent = silent && !QFile::exists(output) && clock.elapsed() < 500;
            QThread::msleep(20);
        } while (away.elapsed() < QByteArray(argv[2]).toInt());
        std::printf("%s\n", silent ? "silent" : "not silent");
        // The device comes back; so must the sound, soon.
        QDir().mkpath(QFileInfo(output).path());
        qputenv("SDL_AUDIODRIVER", "disk");
        clock.start();
        while (!QFile::exists(output) && clock.elapsed() < 20000) {
            platform::PlaySoundImage(image);
            QThread::msleep(20);
        }
        std::printf("%s\n", QFile::exists(output) ? "back" : "still silent");
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == PlayOnStuckDevice) {
        QCoreApplication app(argc, argv);
        const bool readAgain = QByteArray(argv[2]) == "read-again";
        // The plays run from the event loop, and the child leaves it as the
        // game does when the player quits.
        QTimer::singleShot(0, [readAgain] {
            const QByteArray miss = platform::LoadResourceData(104);
            QElapsedTimer clock;
            clock.start();
            platform::PlaySoundImage(miss);
            std::printf("first %lld\n", static_cast<long long>(clock.elapsed()));
            clock.start();
            platform::PlaySoundImage(miss);
            std::printf("later %lld\n", static_cast<long long>(clock.elapsed()));
            std::fflush(stdout);
            if (readAgain) {
                char line[64];
                if (!std::fgets(line, sizeof line, stdin)) return QCoreApplication::exit(1);
                // A play that reached a device lasts at least the tone's 50 ms.
                const QByteArray tone = ShortTone();
                QElapsedTimer play;
                bool back = false;
                clock.start();
                while (!back && clock.elapsed() < 20000) {
                    play.start();
                    platform::PlaySoundImage(tone);
                    back = play.elapsed() >= 45;
                    if (!back) QThread::msleep(20);
                }
                if (back)
                    std::printf("back %lld\n", static_cast<long long>(clock.elapsed()));
                else
                    std::printf("still silent\n");
                std::fflush(stdout);
            }
            QCoreApplication::exit(0);
        });
        return app.exec();
    }
    QApplication app(argc, argv);
    PlatformTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "platform_test.moc"
