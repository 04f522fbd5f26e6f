// Which keys of the on-screen keyboard show: every key, less the letters
// already tried this round. Digits stay, so a digit can be tried twice and
// meet the board's repeat test.
#include "board/KeysRefresh.h"

#include "board/frmKey.h"
#include "board/frmVesko.h"

namespace basVariables {

void KeysRefresh() {
    frmKey& keyboard = frmKey::instance();
    const QString tried = frmVesko::instance().txtAlfa.Caption();
    // Keys 1 to 27 are the letters A to Z with Ñ; each is shown unless its
    // own caption was tried (exact, case-sensitive).
    for (int k = 1; k <= 37; ++k)
        keyboard.cmd[k].setVisible(k > 27 || !tried.contains(keyboard.cmd[k].Caption()));
    keyboard.cmdAns.setVisible(true);
}

}  // namespace basVariables
