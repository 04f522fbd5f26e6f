#include "game_data/basVariables.h"

namespace basVariables {

void ConfSave() {}

}  // namespace basVariables
