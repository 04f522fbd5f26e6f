#pragma once
#include <QPixmap>
#include <QString>

namespace platform {

// A picture file (the background pictures the players pick), upright as the
// camera stored it. A null pixmap when the path is not a plain file (a pipe
// in its place would block the window) or holds no readable picture.
QPixmap LoadPicture(const QString& path);

}  // namespace platform
