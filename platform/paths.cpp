#include "platform/paths.h"

#include <QDir>

namespace platform {

QString SettingsFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/PlinvoroOstrevan/Plinvoro.txt");
}

}  // namespace platform
