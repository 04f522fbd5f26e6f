#include "platform/picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cstring>

namespace platform {

namespace {

// The largest picture held: 32 million pixels at four bytes each is the
// 128 MB that Qt's reader allows by default, pinned here so that it holds
// whatever the Qt version, and counted in pixels because the pixmap takes
// four bytes a pixel even for a grey picture that decodes into one.
constexpr int MaxDecodedMegabytes = 128;
constexpr qint64 MaxPixels = qint64(MaxDecodedMegabytes) * 1024 * 1024 / 4;
// A JPEG of that many pixels at the highest quality, with its camera data,
// stays well below this; a longer file only costs the time to read it.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
// Each scan of a progressive JPEG is one more pass over the whole picture.
// Encoders write about ten; a file with hundreds takes seconds to decode.
constexpr int MaxScans = 64;

// The number of scans (SOS markers) up to the end of the picture, walking
// the markers as the decoder does: a segment's length skips its header, and
// in the coded data 0xFF 0x00 is a data byte and 0xFF 0xD0..0xD7 a restart.
int ScanCount(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    int scans = 0;
    qsizetype i = 2;  // past the start-of-image marker
    while (i < n) {
        const void* ff = std::memchr(data + i, 0xFF, size_t(n - i));
        if (!ff) break;
        i = static_cast<const unsigned char*>(ff) - data + 1;
        while (i < n && data[i] == 0xFF) ++i;  // fill bytes
        if (i >= n) break;
        const unsigned char marker = data[i++];
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        if (marker == 0xD9) break;  // end of image
        if (marker == 0xDA && ++scans > MaxScans) break;
        if (i + 2 > n) break;
        i += (qsizetype(data[i]) << 8) | data[i + 1];
    }
    return scans;
}

// The file's bytes when it can be a JPEG of a size worth decoding; empty
// otherwise. Never more than the cap is read, even from a file that grows
// or reports a wrong size.
QByteArray ReadJpegFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes) return {};
    QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes || !bytes.startsWith("\xFF\xD8\xFF")) return {};
    if (ScanCount(bytes) > MaxScans) return {};
    return bytes;
}

}  // namespace

QPixmap LoadPicture(const QString& path) {
    QImage image;
    {
        const QByteArray bytes = ReadJpegFile(path);
        if (bytes.isEmpty()) return {};
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // The JPEG decoder alone: no other decoder gets to judge the content
        // (some trust sizes a file declares and allocate them).
        QImageReader reader(&buffer, "jpeg");
        reader.setDecideFormatFromContent(false);
        reader.setAllocationLimit(MaxDecodedMegabytes);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (size.isEmpty() || qint64(size.width()) * size.height() > MaxPixels) return {};
        image = reader.read();
    }
    return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}

}  // namespace platform
