#include "game_data/basVariables.h"

namespace basVariables {

void ResetAll() {
    for (const std::function<void()>& restore : detail::StartValueRestorers()) restore();
}

}  // namespace basVariables
