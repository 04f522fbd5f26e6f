#pragma once
// The marker segments that the picture suite and the picture benchmark put
// into JPEG files by hand: EXIF orientations and runs of segments that no
// picture needs.
#include <QByteArray>
#include <QtEndian>

namespace pictures {

// A big-endian 16-bit value, as the markers store lengths and sizes.
inline QByteArray Be16(int v) {
    QByteArray b(2, '\0');
    qToBigEndian(quint16(v), b.data());
    return b;
}

inline QByteArray Segment(int marker, const QByteArray& body) {
    return QByteArray("\xFF") + char(marker) + Be16(int(body.size()) + 2) + body;
}

// The body of an APP1 segment: an EXIF block whose only entry that counts
// is the orientation, in the last directory of a chain of `before` + 1.
inline QByteArray ExifBody(int orientation, int before = 0) {
    QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);
    auto entry = [](int tag, int value) {
        return Be16(tag) + Be16(3) + QByteArray("\0\0\0\x01", 4) + Be16(value) + Be16(0);
    };
    for (int i = 0; i < before; ++i) {
        const int next = int(tiff.size()) + 18;
        tiff += Be16(1) + entry(0x0100, 40) + Be16(0) + Be16(next);  // the picture's width, then the next
    }
    tiff += Be16(1) + entry(0x0112, orientation);
    tiff += QByteArray(4, '\0');  // no further directory
    return QByteArray("Exif\0\0", 6) + tiff;
}

// The JPEG with `count` segments of the given marker, each as long as a
// segment can be, after its start: nearly 64 MB of what no picture needs.
inline QByteArray WithSegments(const QByteArray& jpeg, int marker, int count) {
    const QByteArray body =
        marker == 0xE1 ? QByteArray("Exif\0\0", 6) + QByteArray(65527, 'A') : QByteArray(65533, 'A');
    return jpeg.left(2) + Segment(marker, body).repeated(count) + jpeg.mid(2);
}

}  // namespace pictures
