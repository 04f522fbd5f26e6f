#include "game_data/basVariables.h"

namespace basVariables {

void PlayerToLast() {
    const int p = CurrentPlayer;
    const int c = PlayerCount;
    // Only a setter inside the round's places can move; anything else would
    // reach outside the nine names, so the order is left alone. A setter who
    // already stands last (a single player included) has nowhere to go.
    if (p < 1 || c > MaxPlayers || p >= c) return;
    const QString setter = PlayerName[p];
    for (int k = p + 1; k <= c; ++k) PlayerName[k - 1] = PlayerName[k];
    PlayerName[c] = setter;
}

}  // namespace basVariables
