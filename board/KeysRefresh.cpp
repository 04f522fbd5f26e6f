#include "board/PlayerShow.h"

namespace basVariables {

void KeysRefresh() {}

}  // namespace basVariables
