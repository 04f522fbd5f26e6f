/*
 * Resets shared state: numbered default names, or every recorded start value.
 */
#include "game_data/basVariables.h"

namespace basVariables {

QString DefaultPlayerName(int place) {
    return QStringLiteral("Jugador %1").arg(place);
}

void SetDefaultPlayerNames() {
    // Index 0 is skipped and keeps its value.
    for (int i = 1; i <= MaxPlayers; ++i) PlayerName[size_t(i)] = DefaultPlayerName(i);
}

void ResetAll() {
    for (const std::function<void()>& restore : detail::StartValueRestorers()) restore();
}

}  // namespace basVariables
