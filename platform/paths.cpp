#include "platform/paths.h"

#include <QDir>

namespace platform {

QString SettingsFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The base directory spec says a relative value is to be ignored.
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/PlinvoroOstrevan/Plinvoro.txt");
}

}  // namespace platform
