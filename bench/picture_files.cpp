// Writes the background pictures that bench/picture_table.sh measures: photos
// of the sizes cameras and phones write, and files made to cost as much as a
// picture of their kind can. Each is made here, with libjpeg, so every run
// measures the same bytes.
//
//   bench_picture_files DIR
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

// libjpeg's header needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace {

struct Photo {
    const char* name;
    int width;
    int height;
    int quality;
    bool progressive;
    int scans = 0;                  // with progressive: a script of this many scans (0: libjpeg's own;
                                    // -1: the most costly script of 64 scans)
    int noise = 24;                 // amplitude of the grain over the gradients
    J_COLOR_SPACE space = JCS_RGB;  // or grey, or CMYK as print workflows write it
    bool arithmetic = false;
    int orientation = 0;      // EXIF orientation, 0 for no EXIF block
    bool headerOnly = false;  // cut after the header of the first scan
};

// A photo-like picture: broad gradients, a few hard edges and grain, which
// compresses about as a camera's picture does.
void FillRow(const Photo& p, int y, std::mt19937& random, std::vector<JSAMPLE>& row, int components) {
    std::uniform_int_distribution<int> grain(-p.noise, p.noise);
    for (int x = 0; x < p.width; ++x) {
        const int band = ((x / 97) + (y / 61)) % 5 == 0 ? 60 : 0;
        int v[4] = {(x * 255) / p.width, (y * 255) / p.height, ((x + y) * 127) / (p.width + p.height) + band,
                    (x ^ y) & 0x3F};
        for (int c = 0; c < components; ++c)
            row[size_t(x * components + c)] = JSAMPLE(std::clamp(v[c] + grain(random), 0, 255));
    }
}

// A progressive script of `count` scans: the DC of all components in one
// scan, then the AC coefficients of each component in narrow bands, with
// the luminance getting twice the bands of each chrominance component.
std::vector<jpeg_scan_info> Script(int count, int components) {
    std::vector<jpeg_scan_info> scans;
    jpeg_scan_info dc{};
    dc.comps_in_scan = components;
    for (int c = 0; c < components; ++c) dc.component_index[c] = c;
    scans.push_back(dc);
    const int left = count - 1;
    const int chromaBands = left / (components + 1);
    for (int c = 0; c < components; ++c) {
        const int bands = c == 0 ? left - chromaBands * (components - 1) : chromaBands;
        for (int b = 0; b < bands; ++b) {
            jpeg_scan_info s{};
            s.comps_in_scan = 1;
            s.component_index[0] = c;
            s.Ss = 1 + (63 * b) / bands;
            s.Se = (63 * (b + 1)) / bands;
            scans.push_back(s);
        }
    }
    return scans;
}

// Big-endian 16-bit value, as the markers store lengths and sizes.
QByteArray Be16(int v) {
    QByteArray b(2, '\0');
    b[0] = char((v >> 8) & 0xFF);
    b[1] = char(v & 0xFF);
    return b;
}

QByteArray Segment(int marker, const QByteArray& body) {
    return QByteArray("\xFF") + char(marker) + Be16(int(body.size()) + 2) + body;
}

// An EXIF block whose only entry is the orientation.
QByteArray ExifOrientation(int orientation) {
    QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);
    tiff += Be16(1);                                               // one entry
    tiff += Be16(0x0112) + Be16(3) + QByteArray("\0\0\0\x01", 4);  // SHORT, count 1
    tiff += Be16(orientation) + Be16(0);
    tiff += QByteArray(4, '\0');  // no next directory
    return Segment(0xE1, QByteArray("Exif\0\0", 6) + tiff);
}

// 64 scans, each as costly as a scan can be: every band of every component
// is coded in successive approximation, the first pass and six refinements,
// each of which the decoder must apply to every coefficient of the picture.
std::vector<jpeg_scan_info> CostlyScript(int components) {
    std::vector<jpeg_scan_info> scans;
    jpeg_scan_info dc{};
    dc.comps_in_scan = components;
    for (int c = 0; c < components; ++c) dc.component_index[c] = c;
    scans.push_back(dc);
    const int bands = 63 / (7 * components);
    for (int c = 0; c < components; ++c) {
        for (int b = 0; b < bands; ++b) {
            for (int pass = 0; pass < 7; ++pass) {
                jpeg_scan_info s{};
                s.comps_in_scan = 1;
                s.component_index[0] = c;
                s.Ss = 1 + (63 * b) / bands;
                s.Se = (63 * (b + 1)) / bands;
                s.Ah = pass == 0 ? 0 : 7 - pass;
                s.Al = 6 - pass;
                scans.push_back(s);
            }
        }
    }
    return scans;
}

bool WritePhoto(const QString& folder, const Photo& p) {
    const QByteArray path = QFile::encodeName(folder + "/" + p.name);
    FILE* out = std::fopen(path.constData(), "wb");
    if (!out) return false;
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, out);
    c.image_width = JDIMENSION(p.width);
    c.image_height = JDIMENSION(p.height);
    c.input_components = p.space == JCS_GRAYSCALE ? 1 : p.space == JCS_CMYK ? 4 : 3;
    c.in_color_space = p.space;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, p.quality, TRUE);
    c.arith_code = p.arithmetic ? TRUE : FALSE;
    std::vector<jpeg_scan_info> script;
    if (p.progressive) {
        if (p.scans != 0) {
            script = p.scans > 0 ? Script(p.scans, c.num_components) : CostlyScript(c.num_components);
            c.scan_info = script.data();
            c.num_scans = int(script.size());
        } else {
            jpeg_simple_progression(&c);
        }
    }
    jpeg_start_compress(&c, TRUE);
    if (p.orientation != 0) {
        const QByteArray exif = ExifOrientation(p.orientation).mid(4);  // the segment's body
        jpeg_write_marker(&c, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.constData()),
                          unsigned(exif.size()));
    }
    std::mt19937 random(7);
    std::vector<JSAMPLE> row(size_t(p.width) * size_t(c.input_components));
    while (c.next_scanline < c.image_height) {
        FillRow(p, int(c.next_scanline), random, row, c.input_components);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return std::fclose(out) == 0;
}

// The file cut after the header of its first scan: all the decoder can do
// is lay out the whole picture and find that no data follows.
bool CutAfterFirstScanHeader(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    const QByteArray start = f.read(1 << 20);
    const qsizetype sos = start.indexOf("\xFF\xDA");
    if (sos < 0 || sos + 4 > start.size()) return false;
    return f.resize(sos + 2 + ((uchar(start[sos + 2]) << 8) | uchar(start[sos + 3])));
}

// A small picture after `count` segments of the given marker, each as long
// as a segment can be.
QByteArray WithSegments(const QByteArray& picture, int marker, int count) {
    const QByteArray body = QByteArray("Exif\0\0", 6) + QByteArray(65527, 'A');
    return picture.left(2) + Segment(marker, body).repeated(count) + picture.mid(2);
}

bool WriteBytes(const QString& folder, const char* name, const QByteArray& bytes) {
    QFile f(folder + "/" + name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_picture_files DIR\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) return 1;
    const Photo photos[] = {
        // What cameras, phones and editors write.
        {"camera-45mp-baseline.jpg", 8256, 5504, 92, false},
        {"camera-24mp-baseline.jpg", 6000, 4000, 92, false},
        {"camera-24mp-baseline-exif6.jpg", 6000, 4000, 92, false, 0, 24, JCS_RGB, false, 6},
        {"photo-24mp-progressive.jpg", 6000, 4000, 92, true},
        {"photo-24mp-grey.jpg", 6000, 4000, 92, false, 0, 24, JCS_GRAYSCALE},
        {"photo-100mp-baseline.jpg", 12000, 8400, 85, false, 0, 16},
        {"photo-12mp-cmyk.jpg", 4000, 3000, 90, false, 0, 24, JCS_CMYK},
        {"photo-12mp-arithmetic.jpg", 4000, 3000, 92, false, 0, 24, JCS_RGB, true},
        {"photo-1080p.jpg", 1920, 1080, 92, false},
        {"photo-small.jpg", 640, 480, 92, false},
        // The costliest files of each kind: all noise, every scan a
        // refinement, as many bytes, pixels or scans as the bounds allow,
        // and just past them.
        {"noise-33mp-progressive-57-scans.jpg", 5790, 5790, 100, true, 57, 255},
        {"costly-25mp-progressive-noise.jpg", 6144, 4096, 100, true, 0, 255},
        {"costly-12mp-progressive-64-refinements.jpg", 4000, 3000, 100, true, -1, 255},
        {"costly-25mp-progressive-64-refinements.jpg", 6144, 4096, 100, true, -1, 255},
        {"costly-12mp-arithmetic-64-refinements.jpg", 4000, 3000, 96, true, -1, 19, JCS_RGB, true},
        {"costly-100mp-arithmetic.jpg", 12000, 8400, 75, false, 0, 10, JCS_RGB, true},
        {"costly-29mp-baseline-noise-63mb.jpg", 6000, 4900, 100, false, 0, 255},
        // Headers that claim what no data backs.
        {"header-cmyk-progressive-5790.jpg", 5790, 5790, 90, true, 0, 0, JCS_CMYK, false, 0, true},
        {"header-exif6-baseline-5790.jpg", 5790, 5790, 90, false, 0, 0, JCS_RGB, false, 6, true},
        {"header-baseline-16384x8192.jpg", 16384, 8192, 90, false, 0, 0, JCS_RGB, false, 0, true},
        {"header-arithmetic-16384x8192.jpg", 16384, 8192, 90, false, 0, 0, JCS_RGB, true, 0, true},
    };
    for (const Photo& p : photos) {
        if (!WritePhoto(folder, p) || (p.headerOnly && !CutAfterFirstScanHeader(folder + "/" + p.name))) {
            std::fprintf(stderr, "could not write %s\n", p.name);
            return 1;
        }
    }
    QFile small(folder + "/photo-small.jpg");
    if (!small.open(QIODevice::ReadOnly)) return 1;
    const QByteArray picture = small.readAll();
    const bool ok = WriteBytes(folder, "segments-1000-comments.jpg", WithSegments(picture, 0xFE, 1000)) &&
                    WriteBytes(folder, "segments-1000-exif.jpg", WithSegments(picture, 0xE1, 1000));
    return ok ? 0 : 1;
}
