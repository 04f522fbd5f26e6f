#include "platform/resources.h"

#include <QFile>

namespace platform {

QByteArray LoadResourceData(int number) {
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(number));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(QString::fromLatin1(kProgramIcon));
    icon.addFile(QString::fromLatin1(kProgramIconLarge));
    return icon;
}

}  // namespace platform
