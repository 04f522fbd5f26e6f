#include "game_data/basVariables.h"

namespace basVariables {

void ResetAll() {}

}  // namespace basVariables
