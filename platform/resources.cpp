/*
 * Builds Qt resource paths from a sound number or an icon size, and loads from them.
 */
#include "platform/resources.h"

#include <QFile>

namespace platform {

QByteArray LoadResourceData(int number) {
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(number));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QString ProgramIconPath(int size) {
    // Any size gives a path, whether ProgramIconSizes lists it or not.
    return QStringLiteral(":/icons/plinvoro-%1.png").arg(size);
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : ProgramIconSizes) icon.addFile(ProgramIconPath(size));
    return icon;
}

}  // namespace platform
