#include "game_data/basVariables.h"

namespace basVariables {

void PlayerToLast() {}

}  // namespace basVariables
