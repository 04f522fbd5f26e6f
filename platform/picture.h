#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

namespace platform {

// A background picture as the windows keep it. A window draws its picture
// from its top-left corner at the picture's own size, so no window shows
// more than a screen's worth of it; a preview stretches all of it into a
// small frame. Neither needs the whole picture at its own size.
struct Picture {
    // The top-left part of the upright picture at its own size, as far as
    // the largest screen reaches, or the windows that draw it where they
    // are larger: the whole picture when it fits.
    QPixmap shown;
    // All of the upright picture for a stretched preview: `shown` itself
    // when that is the whole picture, else the picture taken at every n-th
    // pixel, no coarser than the preview frame needs.
    QPixmap whole;

    bool isNull() const { return shown.isNull(); }
};

// Loads a background picture file: a JPEG, turned upright as its EXIF
// orientation says. `windows` is the largest logical size of a window that
// draws `shown` from its corner, `previewFrame` that of the frame that the
// preview stretches `whole` into. A null picture when what the path names
// is not a plain file (it is opened without waiting, so a pipe in its place
// never blocks the window) or holds no readable JPEG, and when the file
// would cost more than a picture is worth: over 64 MB, more scans than any
// camera or editor writes, more blocks than its bytes can hold, or a
// decoder that would need more memory or time than a background may take.
// Whatever the file, the load reads no more than the file held when it was
// opened, and takes a bounded time and memory.
Picture LoadPicture(const QString& path, QSize windows, QSize previewFrame);

}  // namespace platform
