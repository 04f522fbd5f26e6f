// Background pictures: every JPEG a camera, a phone or an editor writes is
// taken and looks as Qt's own reader shows it; what the windows keep of it
// is what they can show; and no file, however it is made, costs more than
// the bounds, each of which is tried at its edge and just past it.
#include "platform/picture.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "tests/picture_files.h"
#include "tests/support.h"

Q_DECLARE_METATYPE(pictures::Coding)

namespace {

const char LoadAndReportPeak[] = "--load-and-report-peak";

// The largest window that draws the picture from its corner (wider than
// the offscreen screen), and the appearance window's preview frame.
const QSize WindowsSize(817, 393);
const QSize PreviewFrame(401, 175);

platform::Picture Load(const QString& path) {
    return platform::LoadPicture(path, WindowsSize, PreviewFrame);
}

// The part of a picture that a window can show: as large as the screen,
// or the window where that is larger.
QSize Shown() {
    return QGuiApplication::primaryScreen()->geometry().size().expandedTo(WindowsSize);
}

// The picture as Qt's reader gives it, as stored or turned upright, and as
// a pixmap shows it.
QImage QtReads(const QString& path, bool upright) {
    QImageReader reader(path, "jpeg");
    reader.setAutoTransform(upright);
    return QPixmap::fromImage(reader.read()).toImage();
}

// The picture at every `step`-th pixel, from its top-left corner.
QImage EveryNth(const QImage& image, int step) {
    QImage out((image.width() + step - 1) / step, (image.height() + step - 1) / step, image.format());
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, image.pixel(x * step, y * step));
    return out;
}

// What a child process that loads the file reports: "taken" or "refused",
// and its peak resident memory.
struct ChildLoad {
    QByteArray outcome;
    qint64 peakKb = -1;
};

ChildLoad LoadInChild(const QString& path) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {LoadAndReportPeak, path});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit) return {};
    const QList<QByteArray> report = child.readAllStandardOutput().trimmed().split(' ');
    if (report.size() != 2) return {};
    bool read = false;
    const qint64 peakKb = report[1].toLongLong(&read);
    if (!read || peakKb <= 0) return {};
    return {report[0], peakKb};
}

// The peak of a child process that loads no picture.
qint64 NoPicturePeakKb() {
    static const qint64 peakKb = LoadInChild(QStringLiteral("/nonexistent/none.jpg")).peakKb;
    return peakKb;
}

// As the turn of an EXIF orientation (1 to 8) puts a stored picture upright.
QImage Turned(const QImage& stored, int orientation) {
    static const struct {
        bool mirror, flip, quarter;
    } turns[9] = {{},
                  {},
                  {true, false, false},
                  {true, true, false},
                  {false, true, false},
                  {false, true, true},
                  {false, false, true},
                  {true, false, true},
                  {true, true, true}};
    const auto t = turns[orientation];
    QImage image = stored.mirrored(t.mirror, t.flip);
    return t.quarter ? image.transformed(QTransform().rotate(90)) : image;
}

}  // namespace

class PictureSuite : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    QString file(const QString& name) const { return dir->filePath(name); }

private slots:
    void initTestCase() { support::initSuite(); }
    void init() {
        support::initCase();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() {
        dir.reset();
        support::cleanupCase();
    }

    void lookAsQtReadsThem_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<pictures::Coding>("coding");
        const QSize small(120, 90);
        const QSize large = Shown() + QSize(230, 170);
        for (const QSize& size : {small, large}) {
            const char* which = size == small ? "fits" : "larger than the screen";
            auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s, %s", which, name); };
            row("baseline 4:2:0") << size << false << pictures::Coding{};
            row("baseline 4:2:2") << size << false << pictures::Coding{90, false, false, false, 2, 1};
            row("baseline 4:4:4") << size << false << pictures::Coding{90, false, false, false, 1, 1};
            row("baseline 4:4:0") << size << false << pictures::Coding{90, false, false, false, 1, 2};
            row("baseline 4:1:1") << size << false << pictures::Coding{90, false, false, false, 4, 1};
            row("progressive") << size << false << pictures::Coding{90, true};
            row("progressive 4:4:4") << size << false << pictures::Coding{90, true, false, false, 1, 1};
            row("grey") << size << true << pictures::Coding{};
            row("CMYK") << size << false << pictures::Coding{90, false, false, true};
            row("CMYK progressive") << size << false << pictures::Coding{90, true, false, true};
            row("YCCK") << size << false << pictures::Coding{90, false, false, true, 2, 2, 0, JCS_YCCK};
            row("RGB kept as RGB") << size << false
                                   << pictures::Coding{90, true, false, false, 2, 2, 0, JCS_RGB};
            row("restart markers") << size << false
                                   << pictures::Coding{90, true, false, false, 2, 2, 0, JCS_UNKNOWN, 1};
            row("quality 100") << size << false << pictures::Coding{100, false, false, false, 1, 1};
            row("arithmetic") << size << false << pictures::Coding{90, false, true};
            row("arithmetic progressive") << size << false << pictures::Coding{90, true, true};
            for (int orientation = 1; orientation <= 8; ++orientation) {
                pictures::Coding turned;
                turned.orientation = orientation;
                QTest::addRow("%s, EXIF orientation %d", which, orientation) << size << false << turned;
            }
        }
        // Qt's reader takes the orientation from the data of all APP1
        // segments one after the other, which must start with EXIF data,
        // and walks ten directories at most.
        const QSize size = small;
        pictures::Coding exif;
        exif.orientation = 6;
        exif.xmpFirst = true;
        QTest::newRow("XMP before EXIF") << size << false << exif;
        exif.xmpFirst = false;
        exif.secondOrientation = 8;
        QTest::newRow("two EXIF segments") << size << false << exif;
        exif.secondOrientation = 0;
        exif.directoriesBefore = 9;
        QTest::newRow("EXIF orientation in the 10th directory") << size << false << exif;
        exif.directoriesBefore = 10;
        QTest::newRow("EXIF orientation in the 11th directory") << size << false << exif;
    }
    // A picture that fits the screen is exactly the picture Qt's reader
    // gives, turned as it turns it, and serves as its own preview. Of a
    // larger one the windows get exactly its top-left corner as large as
    // the screen, and the preview every n-th pixel of it, as coarse as the
    // frame allows.
    void lookAsQtReadsThem() {
        QFETCH(QSize, size);
        QFETCH(bool, grey);
        QFETCH(pictures::Coding, coding);
        const QString path = file("photo.jpg");
        QVERIFY(pictures::Write(path, pictures::Encode(pictures::Photo(size, grey ? QImage::Format_Grayscale8
                                                                                  : QImage::Format_RGB32),
                                                       coding)));
        const QImage upright = QtReads(path, true);
        QVERIFY(!upright.isNull());

        const platform::Picture picture = Load(path);
        QVERIFY(!picture.isNull());
        const QImage shown = picture.shown.toImage();
        QCOMPARE(shown.format(), upright.format());
        if (upright.width() <= Shown().width() && upright.height() <= Shown().height()) {
            QCOMPARE(shown, upright);
            QCOMPARE(picture.whole.cacheKey(), picture.shown.cacheKey());
            return;
        }
        QCOMPARE(shown, upright.copy(QRect(QPoint(0, 0), upright.size().boundedTo(Shown()))));

        const QImage whole = picture.whole.toImage();
        QVERIFY(whole.width() >= PreviewFrame.width() && whole.height() >= PreviewFrame.height());
        const QImage stored = QtReads(path, false);
        const int orientation = coding.orientation ? coding.orientation : 1;
        const bool quarter = orientation >= 5;
        const int wide = quarter ? whole.height() : whole.width();
        int step = 1;
        while ((stored.width() + step - 1) / step > wide) ++step;
        QCOMPARE(whole, Turned(EveryNth(stored, step), orientation));
        // One step coarser would no longer fill the frame.
        const QSize coarser((upright.width() + step) / (step + 1), (upright.height() + step) / (step + 1));
        QVERIFY(coarser.width() < PreviewFrame.width() || coarser.height() < PreviewFrame.height());
    }

    // A panorama whose preview would need all its pixels in one direction
    // gets a coarser one instead of a large one.
    void panoramaKeepsItsPreviewSmall() {
        const QString path = file("panorama.jpg");
        QVERIFY(pictures::Write(path, pictures::Encode(pictures::Photo(QSize(60000, 96)))));
        const platform::Picture picture = Load(path);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.shown.size(), QSize(Shown().width(), 96));
        QVERIFY(qint64(picture.whole.width()) * picture.whole.height() <= 4 * 1024 * 1024);
        QCOMPARE(picture.whole.width(), 30000);
        QCOMPARE(picture.whole.height(), 48);
    }

    void bounds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("length");  // the file's length; 0: that of the bytes
        QTest::addColumn<bool>("taken");
        const QByteArray small = pictures::Encode(pictures::Photo(QSize(40, 30)));
        const QByteArray progressive = pictures::Encode(pictures::Photo(QSize(64, 64)), {90, true});
        const QByteArray arithmetic = pictures::Encode(pictures::Photo(QSize(40, 30)), {90, false, true});
        auto scans = [](int count) {
            pictures::Coding coding{90, true};
            coding.scans = count;
            return pictures::Encode(pictures::Photo(QSize(64, 64)), coding);
        };
        // libjpeg's script visits each coefficient of a grey picture 191
        // times in 64, and those of the luminance of a colour one; each
        // repeat of the last scan, 63 more.
        const QByteArray grey =
            pictures::Encode(pictures::Photo(QSize(256, 160), QImage::Format_Grayscale8), {90, true});
        const qint64 MB = 1024 * 1024;
        QTest::newRow("64 MB file") << "file.jpg" << small << 64 * MB << true;
        QTest::newRow("file past 64 MB") << "file.jpg" << small << 64 * MB + 1 << false;
        QTest::newRow("64 GiB sparse file")
            << "sparse.jpg" << QByteArray("\xFF\xD8", 2) << (qint64(64) << 30) << false;
        QTest::newRow("128 Mi pixels")
            << "big.jpg" << pictures::Header(16384, 8192, 3, false) << qint64(0) << true;
        QTest::newRow("past 128 Mi pixels")
            << "big.jpg" << pictures::Header(16384, 8193, 3, false) << qint64(0) << false;
        QTest::newRow("65000 x 65000")
            << "big.jpg" << pictures::Header(65000, 65000, 3, false) << qint64(0) << false;
        QTest::newRow("64 scans") << "scans.jpg" << scans(64) << qint64(0) << true;
        QTest::newRow("65 scans") << "scans.jpg" << scans(65) << qint64(0) << false;
        QTest::newRow("200 scans more")
            << "scans.jpg" << pictures::RepeatLastScan(progressive, 200) << qint64(0) << false;
        QTest::newRow("grey, 254 visits a block")
            << "visits.jpg" << pictures::RepeatLastScan(grey, 1) << qint64(0) << true;
        QTest::newRow("grey, 317 visits a block")
            << "visits.jpg" << pictures::RepeatLastScan(grey, 2) << qint64(0) << false;
        QTest::newRow("colour, luminance visited 254 times a block")
            << "visits.jpg" << pictures::RepeatLastScan(progressive, 1) << qint64(0) << true;
        QTest::newRow("colour, luminance visited 317 times a block")
            << "visits.jpg" << pictures::RepeatLastScan(progressive, 2) << qint64(0) << false;
        // Two bytes a coefficient: the decoder holds all of them, with the
        // picture's kept parts, in 204 MiB. The files hold a bit for each
        // block, as a flat picture does.
        QTest::newRow("progressive held in 202 MiB")
            << "held.jpg" << pictures::Header(8192, 12928, 1, true) << qint64(1024 * 1616 / 8) << true;
        QTest::newRow("progressive held in 204 MiB")
            << "held.jpg" << pictures::Header(8192, 13056, 1, true) << qint64(1024 * 1632 / 8) << false;
        // A header alone may claim the coefficients of a small picture, and
        // a file eight blocks for each of its bytes.
        QTest::newRow("progressive header claiming 256 Ki blocks")
            << "claims.jpg" << pictures::Header(4096, 4096, 1, true) << qint64(0) << true;
        QTest::newRow("progressive header claiming past 256 Ki blocks")
            << "claims.jpg" << pictures::Header(4096, 4104, 1, true) << qint64(0) << false;
        QTest::newRow("arithmetic progressive header claiming 256 Ki blocks")
            << "claims.jpg" << pictures::Header(4096, 4096, 1, true, true) << qint64(0) << true;
        QTest::newRow("arithmetic progressive header claiming past 256 Ki blocks")
            << "claims.jpg" << pictures::Header(4096, 4104, 1, true, true) << qint64(0) << false;
        QTest::newRow("512 Ki blocks in 64 KiB")
            << "claims.jpg" << pictures::Header(8192, 4096, 1, true) << qint64(64 * 1024) << true;
        QTest::newRow("512 Ki blocks in a byte less")
            << "claims.jpg" << pictures::Header(8192, 4096, 1, true) << qint64(64 * 1024 - 1) << false;
        // 4:2:0: 256 Ki blocks of luminance and 64 Ki of each chrominance.
        QTest::newRow("4:2:0, 384 Ki blocks in 48 KiB")
            << "claims.jpg" << pictures::Header(4096, 4096, 3, true) << qint64(48 * 1024) << true;
        QTest::newRow("4:2:0, 384 Ki blocks in a byte less")
            << "claims.jpg" << pictures::Header(4096, 4096, 3, true) << qint64(48 * 1024 - 1) << false;
        QTest::newRow("CMYK progressive header claiming 4000 x 4000")
            << "cmyk.jpg" << pictures::Header(4000, 4000, 4, true) << qint64(0) << false;
        QTest::newRow("CMYK progressive header claiming 5790 x 5790")
            << "cmyk.jpg" << pictures::Header(5790, 5790, 4, true) << qint64(0) << false;
        QTest::newRow("arithmetic in 16 MiB") << "arith.jpg" << arithmetic << 16 * MB << true;
        QTest::newRow("arithmetic past 16 MiB") << "arith.jpg" << arithmetic << 16 * MB + 1 << false;
        QTest::newRow("Huffman past 16 MiB") << "huff.jpg" << small << 16 * MB + 1 << true;
        QTest::newRow("PNG named .jpg") << "png.jpg" << QByteArray() << qint64(-1) << false;
        QTest::newRow("PNG declaring 2 GiB")
            << "bomb.jpg" << pictures::PngDeclaringTwoGigabytes() << qint64(0) << false;
        QTest::newRow("empty file") << "empty.jpg" << QByteArray() << qint64(0) << false;
        QTest::newRow("JPEG start and nothing")
            << "start.jpg" << QByteArray("\xFF\xD8\xFF", 3) << qint64(0) << false;
        QTest::newRow("two-component JPEG")
            << "two.jpg" << pictures::Header(64, 64, 2, false) << qint64(0) << false;
    }
    // Each bound refuses the file just past it and takes the one at it; a
    // refused file is given up at once.
    void bounds() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, length);
        QFETCH(bool, taken);
        const QString path = file(name);
        if (length < 0)
            QVERIFY(pictures::Photo(QSize(40, 30)).save(path, "PNG"));
        else if (length > 0)
            QVERIFY(pictures::WritePadded(path, bytes, length));
        else
            QVERIFY(pictures::Write(path, bytes));
        QElapsedTimer clock;
        clock.start();
        const platform::Picture picture = Load(path);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        QCOMPARE(!picture.isNull(), taken);
        QCOMPARE(picture.whole.isNull(), picture.shown.isNull());
    }

    // What the path names is opened without waiting and looked at as
    // opened: a pipe with no writer and a device are refused at once.
    void whatIsNoPictureFileIsRefused() {
        QVERIFY(Load(dir->path()).isNull());
        QVERIFY(Load(file("none.jpg")).isNull());
        const QString fifo = file("fifo.jpg");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(Load(fifo).isNull());
        QVERIFY(Load(QStringLiteral("/dev/zero")).isNull());
    }

    void memoryStaysBounded_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("taken");
        // A baseline header that claims 33.5 megapixels and a turn.
        QTest::newRow("turned header claiming 5790 x 5790")
            << pictures::Header(5790, 5790, 3, false, false, 6) << true;
        QTest::newRow("CMYK progressive header claiming 5790 x 5790")
            << pictures::Header(5790, 5790, 4, true) << false;
        QTest::newRow("CMYK progressive header claiming 4000 x 4000")
            << pictures::Header(4000, 4000, 4, true) << false;
        QTest::newRow("progressive header claiming 256 Ki blocks")
            << pictures::Header(4096, 4096, 1, true) << true;
        QTest::newRow("arithmetic progressive header claiming 256 Ki blocks")
            << pictures::Header(4096, 4096, 1, true, true) << true;
        QTest::newRow("128 Mi pixels, turned") << pictures::Header(8192, 16384, 3, false, false, 8) << true;
        QTest::newRow("a photo, progressive")
            << pictures::Encode(pictures::Photo(QSize(4000, 3000)), {90, true}) << true;
        // Qt's reader kept every such segment, and each comment twice more
        // as text.
        const QByteArray small = pictures::Encode(pictures::Photo(QSize(40, 30)));
        QTest::newRow("1000 comment segments") << pictures::WithSegments(small, 0xFE, 1000) << true;
        QTest::newRow("1000 EXIF segments") << pictures::WithSegments(small, 0xE1, 1000) << true;
    }
    // The whole process stays far below the bound while the file is taken
    // or refused, the decoder's memory and every copy of the picture
    // included; a file of under 4 kB costs at most 64 MB more than no
    // picture. Measured in a child process of its own, whose peak is that
    // of this load alone.
    void memoryStaysBounded() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, taken);
        const QString path = file("picture.jpg");
        QVERIFY(pictures::Write(path, bytes));
        const ChildLoad load = LoadInChild(path);
        QCOMPARE(load.outcome, QByteArray(taken ? "taken" : "refused"));
        QVERIFY2(load.peakKb < 160 * 1024, qPrintable(QString::number(load.peakKb / 1024) + " MB"));
        if (bytes.size() < 4096) {
            const qint64 more = load.peakKb - NoPicturePeakKb();
            QVERIFY2(more <= 64 * 1000, qPrintable(QString::number(more / 1024) + " MB more"));
        }
    }

    void photosOfEveryEncodingAreTaken_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<pictures::Coding>("coding");
        QTest::addColumn<bool>("taken");
        const struct {
            const char* name;
            bool grey;
            pictures::Coding coding;
        } encodings[] = {
            {"4:2:0", false, {}},
            {"4:2:2", false, {90, false, false, false, 2, 1}},
            {"4:4:4", false, {90, false, false, false, 1, 1}},
            {"4:4:0", false, {90, false, false, false, 1, 2}},
            {"4:1:1", false, {90, false, false, false, 4, 1}},
            {"grey", true, {}},
            {"RGB", false, {90, false, false, false, 2, 2, 0, JCS_RGB}},
            {"CMYK", false, {90, false, false, true}},
            {"YCCK", false, {90, false, false, true, 2, 2, 0, JCS_YCCK}},
            {"arithmetic", false, {90, false, true}},
            {"restart markers", false, {90, false, false, false, 2, 2, 0, JCS_UNKNOWN, 1}},
            {"quality 100, 4:4:4", false, {100, false, false, false, 1, 1}},
        };
        for (const QSize size : {QSize(6000, 4000), QSize(6928, 4619)}) {
            for (const bool progressive : {false, true}) {
                for (const auto& e : encodings) {
                    pictures::Coding coding = e.coding;
                    coding.progressive = progressive;
                    // The decoder would hold 256 MB of coefficients.
                    const bool taken =
                        !(progressive && coding.cmyk && coding.stored != JCS_YCCK && size.width() > 6000);
                    QTest::addRow("%d MP %s %s", size.width() * size.height() / 1000000,
                                  progressive ? "progressive" : "baseline", e.name)
                        << size << e.grey << coding << taken;
                }
            }
        }
    }
    // Every encoding that cameras, phones and editors write is taken at 24
    // and at 32 megapixels, and the whole process stays below a quarter of
    // a gigabyte; a 32-megapixel progressive CMYK picture would need more.
    void photosOfEveryEncodingAreTaken() {
        QFETCH(QSize, size);
        QFETCH(bool, grey);
        QFETCH(pictures::Coding, coding);
        QFETCH(bool, taken);
        static QImage picture;
        if (picture.size() != size) picture = pictures::Smooth(size);
        const QString path = file("photo.jpg");
        QVERIFY(pictures::Write(
            path,
            pictures::Encode(grey ? picture.convertToFormat(QImage::Format_Grayscale8) : picture, coding)));
        const ChildLoad load = LoadInChild(path);
        QCOMPARE(load.outcome, QByteArray(taken ? "taken" : "refused"));
        QVERIFY2(load.peakKb < 256 * 1024, qPrintable(QString::number(load.peakKb / 1024) + " MB"));
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == LoadAndReportPeak) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        const platform::Picture picture = Load(QString::fromLocal8Bit(argv[2]));
        std::printf("%s %lld\n", picture.isNull() ? "refused" : "taken", pictures::PeakResidentKb());
        return 0;
    }
    QApplication app(argc, argv);
    PictureSuite test;
    return QTest::qExec(&test, argc, argv);
}

#include "picture_test.moc"
