#pragma once
// Picture files made at test time, good and hostile, for the suites that
// load background pictures. JPEGs are written with libjpeg itself, so every
// kind a camera or an editor writes can be made: progressive, grey, CMYK,
// arithmetic-coded, with an EXIF orientation, with extra scans; and headers
// that claim what no data backs.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

// libjpeg's header needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "testing/jpeg_segments.h"

namespace pictures {

// How a picture is coded.
struct Coding {
    int quality = 90;
    bool progressive = false;
    bool arithmetic = false;
    // The picture's red, green and blue as inverted C, M and Y, and a K that
    // darkens it by up to a half: a reader that ignores K shows it lighter.
    bool cmyk = false;
    int lumaH = 2, lumaV = 2;  // the luminance's sampling: 4:2:0; 1, 1 is 4:4:4
    int orientation = 0;       // the EXIF orientation written; 0: no EXIF block
    // The colours as the file keeps them: YCbCr from RGB and CMYK as it is
    // unless told (JCS_RGB keeps RGB, JCS_YCCK turns CMYK into YCCK).
    J_COLOR_SPACE stored = JCS_UNKNOWN;
    int restartRows = 0;        // a restart marker after every this many rows of blocks
    bool xmpFirst = false;      // an XMP block in an APP1 segment before the EXIF one
    int secondOrientation = 0;  // a second EXIF block after the first, with this orientation
    int directoriesBefore = 0;  // EXIF directories chained before the one of the orientation
    // With progressive, 64: one scan of the DC coefficients, then one of
    // each AC coefficient of the first component; 65: the same with the DC
    // coefficients in two passes. 0: libjpeg's own script.
    int scans = 0;
};

// A picture that shows at once if it is turned, mirrored, shifted or
// scaled: gradients, a grid of coloured blocks and a little grain.
inline QImage Photo(QSize size, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 random(size.width() * 31 + size.height());
    std::uniform_int_distribution<int> grain(-12, 12);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int block = ((x / 37) * 7 + (y / 23) * 3) % 5;
            const int r = (x * 255) / size.width() + grain(random);
            const int g = (y * 255) / size.height() + grain(random);
            const int b = block * 50 + grain(random);
            line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return format == QImage::Format_Grayscale8 ? image.convertToFormat(format) : image;
}

// A picture as quick to make and to code as a picture can be that still
// shows at once if it is turned, shifted or decoded wrongly: gradients, the
// grid of coloured blocks and a light grain.
inline QImage Smooth(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    quint32 seed = quint32(size.width()) * 31u + quint32(size.height());
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int g = (y * 255) / size.height();
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 29) - 4;
            const int block = ((x / 37) * 7 + (y / 23) * 3) % 5;
            line[x] = qRgb(std::clamp((x * 255) / size.width() + grain, 0, 255),
                           std::clamp(g - grain, 0, 255), std::clamp(block * 50 + grain, 0, 255));
        }
    }
    return image;
}

// The body of an APP1 segment holding XMP data, as editors write it.
inline QByteArray XmpBody() {
    return QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" tiff:Orientation=\"1\"/>"
           "</rdf:RDF></x:xmpmeta>";
}

// The progressive script of Coding::scans.
inline std::vector<jpeg_scan_info> NarrowScans(int scans, int components) {
    std::vector<jpeg_scan_info> script;
    jpeg_scan_info dc{};
    dc.comps_in_scan = components;
    for (int c = 0; c < components; ++c) dc.component_index[c] = c;
    dc.Al = scans > 64 ? 1 : 0;
    script.push_back(dc);
    for (int k = 1; k <= 63; ++k) {
        jpeg_scan_info ac{};
        ac.comps_in_scan = 1;
        ac.Ss = ac.Se = k;
        script.push_back(ac);
    }
    if (scans > 64) {
        dc.Ah = 1;
        dc.Al = 0;
        script.push_back(dc);
    }
    return script;
}

// The picture as a JPEG file's bytes; a Grayscale8 picture is coded grey.
inline QByteArray Encode(const QImage& picture, const Coding& how = {}) {
    const bool grey = picture.format() == QImage::Format_Grayscale8;
    const QImage image = grey ? picture : picture.convertToFormat(QImage::Format_RGB32);
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = JDIMENSION(image.width());
    c.image_height = JDIMENSION(image.height());
    c.input_components = grey ? 1 : how.cmyk ? 4 : 3;
    c.in_color_space = grey ? JCS_GRAYSCALE : how.cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&c);
    if (how.stored != JCS_UNKNOWN) jpeg_set_colorspace(&c, how.stored);
    jpeg_set_quality(&c, how.quality, TRUE);
    if (c.jpeg_color_space == JCS_YCbCr) {
        c.comp_info[0].h_samp_factor = how.lumaH;
        c.comp_info[0].v_samp_factor = how.lumaV;
    }
    c.restart_in_rows = how.restartRows;
    c.arith_code = how.arithmetic ? TRUE : FALSE;
    std::vector<jpeg_scan_info> script;
    if (how.progressive && how.scans > 0) {
        script = NarrowScans(how.scans, c.num_components);
        c.scan_info = script.data();
        c.num_scans = int(script.size());
    } else if (how.progressive) {
        jpeg_simple_progression(&c);
    }
    jpeg_start_compress(&c, TRUE);
    auto app1 = [&](const QByteArray& body) {
        jpeg_write_marker(&c, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(body.constData()),
                          unsigned(body.size()));
    };
    if (how.xmpFirst) app1(XmpBody());
    if (how.orientation != 0) app1(ExifBody(how.orientation, how.directoriesBefore));
    if (how.secondOrientation != 0) app1(ExifBody(how.secondOrientation));
    std::vector<JSAMPLE> row(size_t(image.width()) * size_t(c.input_components));
    while (c.next_scanline < c.image_height) {
        const uchar* from = image.constScanLine(int(c.next_scanline));
        for (int x = 0; x < image.width(); ++x) {
            if (grey) {
                row[size_t(x)] = from[x];
                continue;
            }
            const QRgb p = reinterpret_cast<const QRgb*>(from)[x];
            JSAMPLE* to = &row[size_t(x) * size_t(c.input_components)];
            to[0] = JSAMPLE(qRed(p));
            to[1] = JSAMPLE(qGreen(p));
            to[2] = JSAMPLE(qBlue(p));
            if (how.cmyk) to[3] = JSAMPLE(255 - (x + int(c.next_scanline)) % 128);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

// The same JPEG with its last scan given `times` more times: each one is
// another pass over every coefficient of the band it carries.
inline QByteArray RepeatLastScan(const QByteArray& jpeg, int times) {
    const qsizetype last = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    if (last < 0 || end < last) return {};
    return jpeg.left(end) + jpeg.mid(last, end - last).repeated(times) + jpeg.mid(end);
}

// A JPEG's markers up to its first scan, for a frame of the given size,
// with no coded data: the decoder lays the picture out and then finds
// nothing to fill it with.
inline QByteArray Header(int width, int height, int components, bool progressive, bool arithmetic = false,
                         int orientation = 0) {
    QByteArray dqt(1, '\0');
    dqt += QByteArray(64, '\x01');
    QByteArray sof(1, '\x08');
    sof += Be16(height) + Be16(width) + char(components);
    for (int c = 0; c < components; ++c)
        sof += QByteArray() + char(c + 1) + char(c == 0 ? 0x22 : 0x11) + char(0);
    QByteArray dht(1, '\0');  // DC table 0: one code, of one bit, for a difference of 0
    dht += QByteArray(1, '\x01') + QByteArray(15, '\0') + QByteArray(1, '\0');
    QByteArray sos(1, char(components));
    for (int c = 0; c < components; ++c) sos += QByteArray() + char(c + 1) + char(0);
    sos += QByteArray(1, '\0') + QByteArray(1, progressive ? '\0' : '\x3F') + QByteArray(1, '\0');
    const int frame = (progressive ? 0xC2 : 0xC0) + (arithmetic ? 8 : 0);
    const QByteArray exif = orientation ? Segment(0xE1, ExifBody(orientation)) : QByteArray();
    return QByteArray("\xFF\xD8") + exif + Segment(0xDB, dqt) + Segment(frame, sof) + Segment(0xC4, dht) +
           Segment(0xDA, sos);
}

inline bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The bytes, then zeros to `total` bytes, which take no disk: a file that
// long holding a picture at its start.
inline bool WritePadded(const QString& path, const QByteArray& bytes, qint64 total) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.resize(total);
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

// Writes the picture file of one kind; false when it could not.
//   jpeg                a 40 x 30 JPEG
//   png bomb            PngDeclaringTwoGigabytes()
//   sparse              a JPEG start and then zeros, 64 GiB of them
//   claims WxH          a baseline header claiming W x H, with no data
//   many scans          a progressive JPEG with 200 scans more
inline bool Make(const QString& kind, const QString& path) {
    if (kind == QLatin1String("jpeg")) return Write(path, Encode(Photo(QSize(40, 30))));
    if (kind == QLatin1String("png bomb")) return Write(path, PngDeclaringTwoGigabytes());
    if (kind == QLatin1String("sparse")) return WritePadded(path, "\xFF\xD8", qint64(64) << 30);
    if (kind.startsWith(QLatin1String("claims "))) {
        const QStringList size = kind.mid(7).split(QLatin1Char('x'));
        return Write(path, Header(size.value(0).toInt(), size.value(1).toInt(), 3, false));
    }
    if (kind == QLatin1String("many scans"))
        return Write(path, RepeatLastScan(Encode(Photo(QSize(64, 64)), {90, true}), 200));
    return false;
}

// The peak resident memory of this process so far, in kB; -1 when the
// system does not say.
inline qint64 PeakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("VmHWM:")) continue;
        bool ok = false;
        const qint64 kb = line.mid(6).trimmed().split(' ').value(0).toLongLong(&ok);
        return ok && kb > 0 ? kb : -1;
    }
    return -1;
}

}  // namespace pictures
