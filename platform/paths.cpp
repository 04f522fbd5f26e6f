#include "platform/paths.h"

#include <QDir>

namespace platform {

QString SettingsFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is not a base directory: ignore it, as the XDG rules ask.
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/PlinvoroOstrevan/Plinvoro.txt");
}

}  // namespace platform
