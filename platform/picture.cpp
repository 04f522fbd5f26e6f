#include "platform/picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageIOHandler>
#include <QRect>
#include <QScreen>
#include <QTransform>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <memory>

// libjpeg's header needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace platform {

namespace {

// A JPEG of the largest picture a camera writes, at its highest quality and
// with its camera data, stays well below this.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
// Decoding costs time for every pixel, whether the file holds data for it
// or not: this is a 128-megapixel photo, about half a second here.
constexpr qint64 MaxPixels = qint64(128) * 1024 * 1024;
// Each scan of a progressive JPEG is one more pass over the picture, or over
// one component of it, for the coefficients the scan carries. Encoders write
// about ten scans that visit each coefficient three times at most: a first
// pass and two refinements. A file whose scans would visit the coefficients
// of a component more than four times on average costs time that no
// picture needs: one of 64 refinement scans takes two seconds for 25
// megapixels, one of a thousand scans seconds however small.
constexpr int MaxScans = 64;
constexpr qint64 MaxPassesPerCoefficient = 4;
// What one load may hold at once: the decoder's own memory and the parts of
// the picture that are kept. A baseline JPEG needs a few rows of any size at
// a time; a progressive one holds all of its coefficients until the last
// scan, two bytes for each sample of each component: 192 MB for a
// 32-megapixel photo in 4:4:4, and a header alone can claim gigabytes. The
// decoder is given what the kept parts leave, so libjpeg refuses a file
// that needs more before it allocates anything for the picture, and the
// whole program stays below a quarter of a gigabyte.
constexpr qint64 MaxHeldBytes = qint64(204) * 1024 * 1024;
// A file that holds all of its picture pays at least a bit for each block,
// in the first scan of the block's component (no Huffman code is shorter),
// so a file of several scans whose header claims more than eight blocks for
// each of the file's bytes holds no such picture: the decoder would lay out
// and fill coefficients that no data backs. Any file may claim this many,
// whatever its length: the coefficients of a 4-megapixel picture in 4:4:4,
// 32 MiB, as an arithmetic-coded block can take less than a bit and a flat
// picture so coded is tiny.
constexpr qint64 MaxBlocksPerByte = 8;
constexpr qint64 MaxBlocksOfAnyFile = qint64(256) * 1024;
// Arithmetic coding takes about 0.15 s for each megabyte here, twenty times
// as long as Huffman coding: a 32-megapixel photo so coded, 12 MB, takes
// 1.6 s, and a file of this many bytes about 2 s.
constexpr qint64 MaxArithmeticBytes = 16 * 1024 * 1024;
// The preview of an oddly shaped picture (a panorama) can need every pixel
// in one direction; it is taken coarser rather than held larger than this.
constexpr qint64 MaxPreviewPixels = 4 * 1024 * 1024;

// libjpeg's picture rows in the order QImage::Format_RGB32 keeps them in
// memory, with the padding byte set to 0xFF.
constexpr J_COLOR_SPACE Rgb32Space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// The file as libjpeg reads it: in blocks, never past the size it had when
// it was opened, even where it grows while it is read. Where the data ends
// early an end-of-image marker stands in for the rest, as libjpeg advises,
// so that a cut picture shows what it holds.
struct FileSource {
    jpeg_source_mgr mgr;
    int fd;
    qint64 left;
    JOCTET buffer[64 * 1024];
};

void InitSource(j_decompress_ptr) {}

boolean FillInput(j_decompress_ptr cinfo) {
    auto* src = reinterpret_cast<FileSource*>(cinfo->src);
    ssize_t n = 0;
    if (src->left > 0) {
        do {
            n = ::read(src->fd, src->buffer, size_t(std::min<qint64>(sizeof src->buffer, src->left)));
        } while (n < 0 && errno == EINTR);
    }
    if (n > 0) {
        src->left -= n;
    } else {
        src->buffer[0] = 0xFF;
        src->buffer[1] = JPEG_EOI;
        n = 2;
    }
    src->mgr.next_input_byte = src->buffer;
    src->mgr.bytes_in_buffer = size_t(n);
    return TRUE;
}

void SkipInput(j_decompress_ptr cinfo, long count) {
    if (count <= 0) return;
    jpeg_source_mgr* src = cinfo->src;
    while (size_t(count) > src->bytes_in_buffer) {
        count -= long(src->bytes_in_buffer);
        FillInput(cinfo);
    }
    src->next_input_byte += count;
    src->bytes_in_buffer -= size_t(count);
}

void TermSource(j_decompress_ptr) {}

// libjpeg reports a fatal error by calling error_exit, which must not
// return: it jumps back to Decode, which then gives the picture up.
// Warnings (damaged data that libjpeg works round) are not printed.
struct Failure {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

[[noreturn]] void Fail(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<Failure*>(cinfo->err)->jump, 1);
}

void Quiet(j_common_ptr) {}

enum class Samples { Grey, Rgb32, Cmyk };

// The EXIF orientation, read as Qt's reader reads it: from the data of all
// the APP1 segments before the first scan, one after the other, which must
// start with an EXIF block (so XMP data before it hides it); its directories
// are followed forwards only, ten at most, and the first orientation entry
// counts. The data is read as it passes, so a file may hold a thousand
// segments of 64 kB each.
class ExifReader {
public:
    void put(JOCTET byte) {
        const qint64 at = m_at++;
        if (m_step == Step::Done || at < m_from) return;
        m_bytes[m_have++] = byte;
        if (m_have < m_wanted) return;
        m_have = 0;
        switch (m_step) {
            case Step::Header:
                if (std::memcmp(m_bytes, "Exif\0\0", 6) != 0) return finish(0);
                if (m_bytes[6] == 'I' && m_bytes[7] == 'I')
                    m_little = true;
                else if (m_bytes[6] != 'M' || m_bytes[7] != 'M')
                    return finish(0);
                if (U16(8) != 0x2A) return finish(0);
                return goToDirectory(U32(10));
            case Step::Count:
                m_entries = U16(0);
                return m_entries > 0 ? want(m_at, 12, Step::Entry) : want(m_at, 4, Step::Next);
            case Step::Entry:
                if (U16(0) == 0x0112) {
                    const qint64 value = U16(8);
                    return finish(U16(2) == 3 && U32(4) == 1 && value >= 1 && value <= 8 ? int(value) : 0);
                }
                return --m_entries > 0 ? want(m_at, 12, Step::Entry) : want(m_at, 4, Step::Next);
            case Step::Next:
                return U32(0) == 0 ? finish(0) : goToDirectory(U32(0));
            case Step::Done:
                return;
        }
    }
    bool done() const { return m_step == Step::Done; }
    // 1 to 8; 0 for none, for one that makes no sense, and where the data
    // ends before the walk does.
    int orientation() const { return m_orientation; }

private:
    // Qt's reader gives up on a chain longer than this.
    static constexpr int MaxDirectories = 10;
    // What precedes the offsets' origin: "Exif" and two zero bytes.
    static constexpr qint64 HeaderBytes = 6;

    enum class Step { Header, Count, Entry, Next, Done };

    void want(qint64 from, int count, Step step) {
        m_from = from;
        m_wanted = count;
        m_step = step;
    }
    void goToDirectory(qint64 offset) {
        if (m_directories++ == MaxDirectories || offset + HeaderBytes < m_at) return finish(0);
        want(offset + HeaderBytes, 2, Step::Count);
    }
    void finish(int orientation) {
        m_orientation = orientation;
        m_step = Step::Done;
    }
    qint64 U16(int at) const {
        return m_little ? m_bytes[at] | m_bytes[at + 1] << 8 : m_bytes[at] << 8 | m_bytes[at + 1];
    }
    qint64 U32(int at) const { return m_little ? U16(at) | U16(at + 2) << 16 : U16(at) << 16 | U16(at + 2); }

    qint64 m_at = 0;    // where the next byte stands in the data
    qint64 m_from = 0;  // where the bytes wanted next start
    int m_wanted = 14;  // the header, the byte order, 42 and the first offset
    int m_have = 0;
    JOCTET m_bytes[14];
    Step m_step = Step::Header;
    bool m_little = false;
    int m_directories = 0;
    qint64 m_entries = 0;
    int m_orientation = 0;
};

// What the decoding is asked for and what it makes. It lives outside
// Decode, whose frame a libjpeg error leaves by a jump.
struct Decoding {
    jpeg_decompress_struct cinfo{};
    Failure failure{};
    jpeg_progress_mgr progress{};
    FileSource source{};
    qint64 fileBytes = 0;
    ExifReader exif;
    int scansCounted = 0;
    qint64 visits[MAX_COMPONENTS] = {};  // of each component's coefficients, by the scans so far
    QImageIOHandler::Transformations turn;
    QSize screen;   // the largest screen or window, in logical pixels
    QSize preview;  // the preview frame, in device pixels, upright
    QImage shown;   // before the turn
    QImage whole;   // before the turn; null when `shown` is the whole picture

    ~Decoding() { jpeg_destroy_decompress(&cinfo); }
};

// The next byte inside a marker segment, as libjpeg's own marker readers
// take it; past the end of the file they are those of the end marker.
int NextByte(j_decompress_ptr cinfo) {
    jpeg_source_mgr* src = cinfo->src;
    if (src->bytes_in_buffer == 0) src->fill_input_buffer(cinfo);
    --src->bytes_in_buffer;
    return *src->next_input_byte++;
}

// Hands an APP1 segment to the EXIF reader, and passes over what it no
// longer needs.
boolean ReadApp1(j_decompress_ptr cinfo) {
    auto* d = static_cast<Decoding*>(cinfo->client_data);
    const int high = NextByte(cinfo);
    int length = (high << 8 | NextByte(cinfo)) - 2;
    for (; length > 0 && !d->exif.done(); --length) d->exif.put(JOCTET(NextByte(cinfo)));
    if (length > 0) SkipInput(cinfo, length);
    return TRUE;
}

// The turn that puts a picture of that orientation upright.
QImageIOHandler::Transformations TurnOf(int orientation) {
    switch (orientation) {
        case 2:
            return QImageIOHandler::TransformationMirror;
        case 3:
            return QImageIOHandler::TransformationRotate180;
        case 4:
            return QImageIOHandler::TransformationFlip;
        case 5:
            return QImageIOHandler::TransformationFlipAndRotate90;
        case 6:
            return QImageIOHandler::TransformationRotate90;
        case 7:
            return QImageIOHandler::TransformationMirrorAndRotate90;
        case 8:
            return QImageIOHandler::TransformationRotate270;
        default:
            return QImageIOHandler::TransformationNone;
    }
}

// Called by libjpeg at least once in each scan: the scans read so far, and
// what they cost, stay within the bounds. A picture of one scan is decoded
// as it is read, a few rows at a time, and costs what its pixels cost.
void CountScans(j_common_ptr common) {
    auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
    auto* d = static_cast<Decoding*>(cinfo->client_data);
    if (!jpeg_has_multiple_scans(cinfo) || cinfo->input_scan_number == d->scansCounted) return;
    d->scansCounted = cinfo->input_scan_number;
    if (d->scansCounted > MaxScans) Fail(common);
    for (int c = 0; c < cinfo->comps_in_scan; ++c) {
        const jpeg_component_info* component = cinfo->cur_comp_info[c];
        const qint64 blocks = qint64(component->width_in_blocks) * component->height_in_blocks;
        qint64& visits = d->visits[component->component_index];
        visits += blocks * (cinfo->Se - cinfo->Ss + 1);
        if (visits > blocks * DCTSIZE2 * MaxPassesPerCoefficient) Fail(common);
    }
}

// `count` pixels of one decoded row into a row of the picture, converted as
// Qt's own JPEG reader converts them, so a picture looks as it always has.
void PutPixels(Samples kind, const JSAMPLE* from, int step, int count, uchar* to) {
    switch (kind) {
        case Samples::Grey:
            for (int x = 0; x < count; ++x) to[x] = from[size_t(x) * size_t(step)];
            break;
        case Samples::Rgb32:
            if (step == 1) {
                std::memcpy(to, from, size_t(count) * 4);
            } else {
                for (int x = 0; x < count; ++x)
                    std::memcpy(to + 4 * x, from + size_t(x) * size_t(step) * 4, 4);
            }
            break;
        case Samples::Cmyk: {
            // Stored inverted, as Adobe writes CMYK.
            auto* out = reinterpret_cast<QRgb*>(to);
            for (int x = 0; x < count; ++x) {
                const JSAMPLE* p = from + size_t(x) * size_t(step) * 4;
                const int k = p[3];
                out[x] = qRgb(k * p[0] / 255, k * p[1] / 255, k * p[2] / 255);
            }
            break;
        }
    }
}

// The part of the stored picture that the top-left `region` of the upright
// picture comes from. Upright is stored mirrored and flipped as the turn
// says, then turned a quarter clockwise if it says so.
QRect StoredRegion(QSize stored, QSize region, QImageIOHandler::Transformations turn) {
    QRect r = turn & QImageIOHandler::TransformationRotate90
                  ? QRect(0, stored.height() - region.width(), region.height(), region.width())
                  : QRect(QPoint(0, 0), region);
    if (turn & QImageIOHandler::TransformationMirror) r.moveLeft(stored.width() - r.right() - 1);
    if (turn & QImageIOHandler::TransformationFlip) r.moveTop(stored.height() - r.bottom() - 1);
    return r;
}

// Every how many pixels the preview takes one: as coarse as the frame
// allows, and coarser where it would hold too many.
int PreviewStep(QSize stored, QSize frame) {
    int step = std::max(1, std::min(stored.width() / std::max(frame.width(), 1),
                                    stored.height() / std::max(frame.height(), 1)));
    auto pixels = [&](int s) {
        return qint64((stored.width() + s - 1) / s) * ((stored.height() + s - 1) / s);
    };
    while (pixels(step) > MaxPreviewPixels) ++step;
    return step;
}

// Decodes the file once, top to bottom, keeping the rows and columns of the
// region a screen can show and every n-th pixel for the preview. False when
// libjpeg gives up or the file costs too much.
bool Decode(Decoding& d) {
    d.cinfo.err = jpeg_std_error(&d.failure.mgr);
    d.failure.mgr.error_exit = Fail;
    d.failure.mgr.output_message = Quiet;
    if (setjmp(d.failure.jump)) return false;
    jpeg_create_decompress(&d.cinfo);
    d.cinfo.client_data = &d;
    d.progress.progress_monitor = CountScans;
    d.cinfo.progress = &d.progress;
    d.source.mgr.init_source = InitSource;
    d.source.mgr.fill_input_buffer = FillInput;
    d.source.mgr.skip_input_data = SkipInput;
    d.source.mgr.resync_to_restart = jpeg_resync_to_restart;
    d.source.mgr.term_source = TermSource;
    d.cinfo.src = &d.source.mgr;
    jpeg_set_marker_processor(&d.cinfo, JPEG_APP0 + 1, ReadApp1);

    jpeg_read_header(&d.cinfo, TRUE);
    d.turn = TurnOf(d.exif.orientation());
    if (qint64(d.cinfo.image_width) * d.cinfo.image_height > MaxPixels) return false;
    if (d.cinfo.arith_code && d.fileBytes > MaxArithmeticBytes) return false;
    Samples kind;
    switch (d.cinfo.jpeg_color_space) {
        case JCS_GRAYSCALE:
            kind = Samples::Grey;
            break;
        case JCS_YCbCr:
        case JCS_RGB:
            d.cinfo.out_color_space = Rgb32Space;
            kind = Samples::Rgb32;
            break;
        case JCS_CMYK:
        case JCS_YCCK:
            d.cinfo.out_color_space = JCS_CMYK;
            kind = Samples::Cmyk;
            break;
        default:
            return false;
    }
    if (jpeg_has_multiple_scans(&d.cinfo)) {
        // The blocks that any file of these scans must code, in a scan of
        // one component at a time; a scan of several codes those that fill
        // its last row and column of units too.
        qint64 blocks = 0;
        for (int c = 0; c < d.cinfo.num_components; ++c)
            blocks += qint64(d.cinfo.comp_info[c].width_in_blocks) * d.cinfo.comp_info[c].height_in_blocks;
        if (blocks > std::max(MaxBlocksOfAnyFile, MaxBlocksPerByte * d.fileBytes)) return false;
    }
    jpeg_calc_output_dimensions(&d.cinfo);

    const QSize stored(int(d.cinfo.output_width), int(d.cinfo.output_height));
    const bool quarter = d.turn & QImageIOHandler::TransformationRotate90;
    const QSize upright = quarter ? stored.transposed() : stored;
    const QSize region = upright.boundedTo(d.screen);
    const QRect from = StoredRegion(stored, region, d.turn);
    const QImage::Format format = kind == Samples::Grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    d.shown = QImage(from.size(), format);
    if (d.shown.isNull()) return false;
    int step = 0;
    if (region != upright) {
        step = PreviewStep(stored, quarter ? d.preview.transposed() : d.preview);
        d.whole = QImage((stored.width() + step - 1) / step, (stored.height() + step - 1) / step, format);
        if (d.whole.isNull()) return false;
    }
    d.cinfo.mem->max_memory_to_use = long(MaxHeldBytes - d.shown.sizeInBytes() - d.whole.sizeInBytes());
    jpeg_start_decompress(&d.cinfo);

    const int components = d.cinfo.output_components;
    JSAMPARRAY row = (*d.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.cinfo), JPOOL_IMAGE,
                                                  JDIMENSION(stored.width() * components), 1);
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        const int y = int(d.cinfo.output_scanline);
        jpeg_read_scanlines(&d.cinfo, row, 1);
        if (y >= from.top() && y <= from.bottom())
            PutPixels(kind, row[0] + size_t(from.left()) * size_t(components), 1, from.width(),
                      d.shown.scanLine(y - from.top()));
        if (step > 0 && y % step == 0)
            PutPixels(kind, row[0], step, d.whole.width(), d.whole.scanLine(y / step));
    }
    return true;
}

// As Qt turns a picture by its EXIF orientation: mirrored and flipped
// first, then a quarter turn clockwise.
QImage Upright(QImage image, QImageIOHandler::Transformations turn) {
    if (turn & (QImageIOHandler::TransformationMirror | QImageIOHandler::TransformationFlip))
        image = image.mirrored(turn & QImageIOHandler::TransformationMirror,
                               turn & QImageIOHandler::TransformationFlip);
    if (turn & QImageIOHandler::TransformationRotate90) image = image.transformed(QTransform().rotate(90));
    return image;
}

// The largest screen's size in logical pixels, which is what a picture
// drawn at its own size covers, and the highest pixel ratio of any screen.
QSize LargestScreen() {
    QSize size;
    for (const QScreen* screen : QGuiApplication::screens())
        size = size.expandedTo(screen->geometry().size());
    return size.isEmpty() ? QSize(1920, 1080) : size;
}

// A file descriptor, closed when it goes.
struct File {
    explicit File(int descriptor) : fd(descriptor) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (fd >= 0) ::close(fd);
    }
    const int fd;
};

qreal HighestPixelRatio() {
    qreal ratio = 1;
    for (const QScreen* screen : QGuiApplication::screens())
        ratio = std::max(ratio, screen->devicePixelRatio());
    return ratio;
}

}  // namespace

Picture LoadPicture(const QString& path, QSize windows, QSize previewFrame) {
    // Opened without waiting, as a pipe or a device put in the file's place
    // would have a plain open wait for a writer; then what was opened must
    // be a plain file.
    const File file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > MaxFileBytes)
        return {};
    char start[3];
    if (::pread(file.fd, start, 3, 0) != 3 || std::memcmp(start, "\xFF\xD8\xFF", 3) != 0) return {};

    auto d = std::make_unique<Decoding>();
    d->fileBytes = status.st_size;
    d->source.fd = file.fd;
    d->source.left = status.st_size;
    d->screen = LargestScreen().expandedTo(windows);
    d->preview = (QSizeF(previewFrame) * HighestPixelRatio()).toSize();
    if (!Decode(*d)) return {};
    // The decoder's memory goes before the picture is turned and copied.
    QImage shown = std::move(d->shown);
    QImage whole = std::move(d->whole);
    const QImageIOHandler::Transformations turn = d->turn;
    d.reset();

    Picture picture;
    picture.shown = QPixmap::fromImage(Upright(std::move(shown), turn));
    picture.whole = whole.isNull() ? picture.shown : QPixmap::fromImage(Upright(std::move(whole), turn));
    if (picture.shown.isNull() || picture.whole.isNull()) return {};
    return picture;
}

}  // namespace platform
