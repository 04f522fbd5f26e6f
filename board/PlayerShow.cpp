#include "board/PlayerShow.h"

namespace basVariables {

void PlayerShow() {}

}  // namespace basVariables
