#include "platform/picture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace platform {

QPixmap LoadPicture(const QString& path) {
    if (!QFileInfo(path).isFile()) return QPixmap();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace platform
