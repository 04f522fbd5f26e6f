#pragma once
// Where the game keeps its settings file.
#include <QString>

namespace platform {

// $XDG_CONFIG_HOME/PlinvoroOstrevan/Plinvoro.txt, or ~/.config/... when
// XDG_CONFIG_HOME is unset or empty. Read afresh on every call, so a test can
// point it at its own folder. The folder itself is made by the first save.
QString SettingsFilePath();

}  // namespace platform
