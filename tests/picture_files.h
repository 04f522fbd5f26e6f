#pragma once
// Picture files made at test time, good and hostile, for the suites that
// load background pictures: each writes one file and says whether it could.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <QtGlobal>

namespace pictures {

// The bytes of a JPEG of the given size: baseline, or progressive with the
// usual handful of scans; in colour, or grey (one byte a pixel decoded).
inline QByteArray Jpeg(QSize size, Qt::GlobalColor fill, bool progressive = false,
                       QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    image.fill(fill);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

inline bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A small grey JPEG whose frame header claims width x height.
inline QByteArray JpegClaiming(int width, int height) {
    QByteArray bytes = Jpeg(QSize(16, 16), Qt::gray, false, QImage::Format_Grayscale8);
    const qsizetype sof = bytes.indexOf("\xFF\xC0");
    if (sof < 0) return {};
    qToBigEndian(quint16(height), bytes.data() + sof + 5);
    qToBigEndian(quint16(width), bytes.data() + sof + 7);
    return bytes;
}

// A progressive JPEG whose last scan is repeated: the decoder goes over
// the whole picture once per scan.
inline QByteArray JpegWithScans(int extraScans) {
    const QByteArray bytes = Jpeg(QSize(64, 64), Qt::darkGreen, true);
    const qsizetype last = bytes.lastIndexOf("\xFF\xDA");
    const qsizetype end = bytes.lastIndexOf("\xFF\xD9");
    if (last < 0 || end < last) return {};
    const QByteArray scan = bytes.mid(last, end - last);
    return bytes.left(end) + scan.repeated(extraScans) + bytes.mid(end);
}

// 54 bytes named as a JPEG: a PNG signature, a 1 x 1 header, then a text
// chunk that declares 2 GiB of text.
inline QByteArray PngDeclaringTwoGigabytes() {
    auto chunk = [](const QByteArray& type, const QByteArray& data, quint32 length) {
        QByteArray c(4, '\0');
        qToBigEndian(length, c.data());
        c += type + data;
        return c;
    };
    QByteArray header(13, '\0');
    qToBigEndian(quint32(1), header.data());
    qToBigEndian(quint32(1), header.data() + 4);
    header[8] = 8;  // bit depth
    header[9] = 2;  // truecolour
    QByteArray png = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header, 13);
    QByteArray crc(4, '\0');
    qToBigEndian(quint32(0x907753DE), crc.data());  // of IHDR for 1 x 1 truecolour
    png += crc;
    return png + chunk("tEXt", QByteArray("Comment\0aaaaa", 13), 0x7FFFFFFF);
}

// A file of 64 GiB that takes a few bytes of disk: a JPEG start, then
// nothing but zeros, which the decoder reads looking for the next marker.
inline bool WriteSparseJpeg(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("\xFF\xD8", 2) == 2 && f.resize(qint64(64) << 30);
}

// Writes the picture file of one kind; false when it could not.
//   jpeg, progressive   40 x 30 JPEGs, baseline and progressive
//   photo               a JPEG of a camera's 6000 x 4000
//   png                 a real PNG, named as whatever the caller names it
//   png bomb            PngDeclaringTwoGigabytes()
//   sparse              WriteSparseJpeg()
//   claims WxH          a small grey JPEG that claims W x H pixels
//   many scans          a progressive JPEG with 200 scans more
inline bool Make(const QString& kind, const QString& path) {
    if (kind == QLatin1String("jpeg")) return Write(path, Jpeg(QSize(40, 30), Qt::red));
    if (kind == QLatin1String("progressive")) return Write(path, Jpeg(QSize(40, 30), Qt::red, true));
    if (kind == QLatin1String("photo")) return Write(path, Jpeg(QSize(6000, 4000), Qt::cyan));
    if (kind == QLatin1String("png")) {
        QImage image(QSize(40, 30), QImage::Format_RGB32);
        image.fill(Qt::red);
        return image.save(path, "PNG");
    }
    if (kind == QLatin1String("png bomb")) return Write(path, PngDeclaringTwoGigabytes());
    if (kind == QLatin1String("sparse")) return WriteSparseJpeg(path);
    if (kind.startsWith(QLatin1String("claims "))) {
        const QStringList size = kind.mid(7).split(QLatin1Char('x'));
        return Write(path, JpegClaiming(size.value(0).toInt(), size.value(1).toInt()));
    }
    if (kind == QLatin1String("many scans")) return Write(path, JpegWithScans(200));
    return false;
}

// The peak resident memory of this process so far, in kB.
inline qint64 PeakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

}  // namespace pictures
