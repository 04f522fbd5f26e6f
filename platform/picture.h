#pragma once
#include <QPixmap>
#include <QString>

namespace platform {

// A background picture file: a JPEG, upright as the camera stored it. A null
// pixmap when the path is not a plain file (a pipe in its place would block
// the window), holds no readable JPEG, or would cost more than a picture the
// game can show: more than 32 Mi pixels (128 MB as a pixmap), a file over
// 64 MB, or more scans than any camera or editor writes. Whatever the file,
// the load takes a bounded time and no more memory than that picture.
QPixmap LoadPicture(const QString& path);

}  // namespace platform
