#pragma once
#include <QString>

namespace platform {

// The settings file: $XDG_CONFIG_HOME/PlinvoroOstrevan/Plinvoro.txt
// (XDG_CONFIG_HOME defaults to ~/.config). The folder may not exist yet.
QString SettingsFilePath();

}  // namespace platform
