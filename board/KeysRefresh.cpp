// Which keys of the on-screen keyboard show: every key, less the letters
// already tried this round. Digits stay, so a digit can be tried twice and
// meet the board's repeat test.
#include "board/PlayerShow.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"

namespace basVariables {

void KeysRefresh() {
    frmKey& keyboard = frmKey::instance();
    for (int k = 1; k <= 37; ++k) keyboard.cmd[k].setVisible(true);
    keyboard.cmdAns.setVisible(true);

    const QString tried = frmVesko::instance().txtAlfa.Caption();
    for (const QChar ch : tried) {
        if (ch >= u'A' && ch <= u'N')
            keyboard.cmd[ch.unicode() - u'A' + 1].setVisible(false);
        else if (ch == u'Ñ')
            keyboard.cmd[15].setVisible(false);
        else if (ch >= u'O' && ch <= u'Z')
            keyboard.cmd[ch.unicode() - u'O' + 16].setVisible(false);
    }
}

}  // namespace basVariables
