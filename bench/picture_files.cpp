// Writes the background pictures that bench/picture_table.sh measures: photos
// of the sizes cameras and phones write, and files made to cost as much as a
// picture of their kind can. Each is made here, with libjpeg, so every run
// measures the same bytes.
//
//   bench_picture_files DIR [NAME-PART]      (NAME-PART: only the files whose names hold it)
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

// libjpeg's header needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "testing/jpeg_segments.h"

namespace {

struct Photo {
    std::string name{};
    int width = 0;
    int height = 0;
    int quality = 92;
    bool progressive = false;
    int scans = 0;                  // with progressive: a script of this many scans (0: libjpeg's own;
                                    // -n: the most costly script of n passes over each coefficient)
    int noise = 24;                 // amplitude of the grain over the gradients
    J_COLOR_SPACE space = JCS_RGB;  // or grey, or CMYK as print workflows write it
    bool arithmetic = false;
    int orientation = 0;       // EXIF orientation, 0 for no EXIF block
    bool headerOnly = false;   // cut after the header of the first scan
    int lumaH = 2, lumaV = 2;  // the sampling of the first component: 4:2:0 unless told
    // How the file stores the colours: YCbCr from RGB, YCCK from CMYK
    // (libjpeg's defaults), or as they come (RGB, CMYK).
    J_COLOR_SPACE stored = JCS_UNKNOWN;
    int restartRows = 0;  // a restart marker after every this many MCU rows
    bool flat = false;    // one colour all over
};

// A photo-like picture: broad gradients, a few hard edges and grain, which
// compresses about as a camera's picture does.
void FillRow(const Photo& p, int y, std::mt19937& random, std::vector<JSAMPLE>& row, int components) {
    std::uniform_int_distribution<int> grain(-p.noise, p.noise);
    if (p.flat) {
        const int v[4] = {170, 120, 60, 30};
        for (int x = 0; x < p.width; ++x)
            for (int c = 0; c < components; ++c) row[size_t(x * components + c)] = JSAMPLE(v[c]);
        return;
    }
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

// Up to 64 scans, each as costly as a scan can be: every band of every
// component is coded in successive approximation, a first pass and then
// refinements to `passes` in all, each of which the decoder must apply to
// every coefficient of the picture.
std::vector<jpeg_scan_info> CostlyScript(int components, int passes) {
    std::vector<jpeg_scan_info> scans;
    jpeg_scan_info dc{};
    dc.comps_in_scan = components;
    for (int c = 0; c < components; ++c) dc.component_index[c] = c;
    scans.push_back(dc);
    const int bands = 63 / (passes * components);
    for (int c = 0; c < components; ++c) {
        for (int b = 0; b < bands; ++b) {
            for (int pass = 0; pass < passes; ++pass) {
                jpeg_scan_info s{};
                s.comps_in_scan = 1;
                s.component_index[0] = c;
                s.Ss = 1 + (63 * b) / bands;
                s.Se = (63 * (b + 1)) / bands;
                s.Ah = pass == 0 ? 0 : passes - pass;
                s.Al = passes - 1 - pass;
                scans.push_back(s);
            }
        }
    }
    return scans;
}

bool WritePhoto(const QString& folder, const Photo& p) {
    const QByteArray path = QFile::encodeName(folder + "/" + QString::fromStdString(p.name));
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
    if (p.stored != JCS_UNKNOWN) jpeg_set_colorspace(&c, p.stored);
    if (c.jpeg_color_space == JCS_YCbCr) {
        c.comp_info[0].h_samp_factor = p.lumaH;
        c.comp_info[0].v_samp_factor = p.lumaV;
    }
    jpeg_set_quality(&c, p.quality, TRUE);
    c.restart_in_rows = p.restartRows;
    c.arith_code = p.arithmetic ? TRUE : FALSE;
    std::vector<jpeg_scan_info> script;
    if (p.progressive) {
        if (p.scans != 0) {
            script =
                p.scans > 0 ? Script(p.scans, c.num_components) : CostlyScript(c.num_components, -p.scans);
            c.scan_info = script.data();
            c.num_scans = int(script.size());
        } else {
            jpeg_simple_progression(&c);
        }
    }
    jpeg_start_compress(&c, TRUE);
    if (p.orientation != 0) {
        const QByteArray exif = pictures::ExifBody(p.orientation);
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

bool WriteBytes(const QString& folder, const char* name, const QByteArray& bytes) {
    QFile f(folder + "/" + name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: bench_picture_files DIR [NAME-PART]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) return 1;
    std::vector<Photo> photos = {
        // What cameras, phones and editors write.
        {"camera-45mp-baseline.jpg", 8256, 5504, 92, false},
        {"camera-24mp-baseline.jpg", 6000, 4000, 92, false},
        {"camera-24mp-baseline-exif6.jpg", 6000, 4000, 92, false, 0, 24, JCS_RGB, false, 6},
        {"photo-24mp-progressive.jpg", 6000, 4000, 92, true},
        {"photo-24mp-progressive-exif6.jpg", 6000, 4000, 92, true, 0, 24, JCS_RGB, false, 6},
        {"photo-24mp-grey.jpg", 6000, 4000, 92, false, 0, 24, JCS_GRAYSCALE},
        {"photo-100mp-baseline.jpg", 12000, 8400, 85, false, 0, 16},
        {"photo-12mp-cmyk.jpg", 4000, 3000, 90, false, 0, 24, JCS_CMYK},
        {"photo-12mp-arithmetic.jpg", 4000, 3000, 92, false, 0, 24, JCS_RGB, true},
        {"photo-1080p.jpg", 1920, 1080, 92, false},
        {"photo-small.jpg", 640, 480, 92, false},
        // What editors export at quality 90 and above.
        {.name = "photo-16mp-progressive-444.jpg",
         .width = 4928,
         .height = 3264,
         .quality = 92,
         .progressive = true,
         .lumaH = 1,
         .lumaV = 1},
        {.name = "photo-12mp-progressive-cmyk.jpg",
         .width = 4000,
         .height = 3000,
         .quality = 90,
         .progressive = true,
         .space = JCS_CMYK},
        {.name = "flat-32mp-progressive-444.jpg",
         .width = 6928,
         .height = 4619,
         .quality = 92,
         .progressive = true,
         .lumaH = 1,
         .lumaV = 1,
         .flat = true},
        // The costliest files of each kind: all noise, every scan a
        // refinement, as many bytes, pixels or scans as the bounds allow,
        // and just past them.
        {"noise-33mp-progressive-57-scans.jpg", 5790, 5790, 100, true, 57, 255},
        {"costly-25mp-progressive-noise.jpg", 6144, 4096, 100, true, 0, 255},
        {"costly-12mp-progressive-64-refinements.jpg", 4000, 3000, 100, true, -7, 255},
        {"costly-25mp-progressive-64-refinements.jpg", 6144, 4096, 100, true, -7, 255},
        {"costly-12mp-arithmetic-64-refinements.jpg", 4000, 3000, 96, true, -7, 19, JCS_RGB, true},
        {"costly-100mp-arithmetic.jpg", 12000, 8400, 75, false, 0, 10, JCS_RGB, true},
        {"costly-100mp-arithmetic-16mb.jpg", 12000, 8400, 86, false, 0, 14, JCS_RGB, true},
        {"costly-29mp-baseline-noise-63mb.jpg", 6000, 4900, 100, false, 0, 255},
        {.name = "costly-18mp-progressive-444-noise-4-passes.jpg",
         .width = 5200,
         .height = 3500,
         .quality = 100,
         .progressive = true,
         .scans = -4,
         .noise = 255,
         .lumaH = 1,
         .lumaV = 1},
        {.name = "costly-32mp-progressive-444-grain-4-passes.jpg",
         .width = 6928,
         .height = 4619,
         .quality = 98,
         .progressive = true,
         .scans = -4,
         .noise = 40,
         .lumaH = 1,
         .lumaV = 1},
        {.name = "costly-32mp-progressive-444-flat-64-refinements.jpg",
         .width = 6928,
         .height = 4619,
         .progressive = true,
         .scans = -7,
         .lumaH = 1,
         .lumaV = 1,
         .flat = true},
        {.name = "costly-32mp-progressive-cmyk-flat-64-refinements.jpg",
         .width = 6928,
         .height = 4619,
         .progressive = true,
         .scans = -7,
         .space = JCS_CMYK,
         .flat = true},
        // Headers that claim what no data backs.
        {"header-cmyk-progressive-5790.jpg", 5790, 5790, 90, true, 0, 0, JCS_CMYK, false, 0, true},
        {"header-cmyk-progressive-4000.jpg", 4000, 4000, 90, true, 0, 0, JCS_CMYK, false, 0, true},
        {"header-exif6-baseline-5790.jpg", 5790, 5790, 90, false, 0, 0, JCS_RGB, false, 6, true},
        {"header-baseline-16384x8192.jpg", 16384, 8192, 90, false, 0, 0, JCS_RGB, false, 0, true},
        {"header-arithmetic-16384x8192.jpg", 16384, 8192, 90, false, 0, 0, JCS_RGB, true, 0, true},
    };
    // Every encoding a camera, a phone or an editor writes, baseline and
    // progressive, at 24 and at 32 megapixels.
    struct Encoding {
        const char* name;
        Photo how;
    };
    const Encoding encodings[] = {
        {"420", {}},
        {"422", {.lumaH = 2, .lumaV = 1}},
        {"444", {.lumaH = 1, .lumaV = 1}},
        {"440", {.lumaH = 1, .lumaV = 2}},
        {"411", {.lumaH = 4, .lumaV = 1}},
        {"grey", {.space = JCS_GRAYSCALE}},
        {"rgb", {.stored = JCS_RGB}},
        {"cmyk", {.space = JCS_CMYK}},
        {"ycck", {.space = JCS_CMYK, .stored = JCS_YCCK}},
        {"arithmetic", {.arithmetic = true}},
        {"restarts", {.restartRows = 1}},
        {"q100-444", {.quality = 100, .noise = 10, .lumaH = 1, .lumaV = 1}},
    };
    const struct {
        const char* name;
        int width, height;
    } sizes[] = {{"24mp", 6000, 4000}, {"32mp", 6928, 4619}};
    for (const auto& size : sizes) {
        for (const bool progressive : {false, true}) {
            for (const Encoding& e : encodings) {
                Photo p = e.how;
                p.name = std::string("enc-") + size.name + (progressive ? "-progressive-" : "-baseline-") +
                         e.name + ".jpg";
                p.width = size.width;
                p.height = size.height;
                p.progressive = progressive;
                photos.push_back(p);
            }
        }
    }
    for (const Photo& p : photos) {
        if (argc == 3 && p.name.find(argv[2]) == std::string::npos) continue;
        const QString path = folder + "/" + QString::fromStdString(p.name);
        if (!WritePhoto(folder, p) || (p.headerOnly && !CutAfterFirstScanHeader(path))) {
            std::fprintf(stderr, "could not write %s\n", p.name.c_str());
            return 1;
        }
    }
    if (argc == 3) return 0;
    QFile small(folder + "/photo-small.jpg");
    if (!small.open(QIODevice::ReadOnly)) return 1;
    const QByteArray picture = small.readAll();
    const bool ok =
        WriteBytes(folder, "segments-1000-comments.jpg", pictures::WithSegments(picture, 0xFE, 1000)) &&
        WriteBytes(folder, "segments-1000-exif.jpg", pictures::WithSegments(picture, 0xE1, 1000));
    return ok ? 0 : 1;
}
