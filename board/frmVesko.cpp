#include "board/frmVesko.h"

frmVesko::frmVesko() {
    setupWindow();
    setupRound();
    setupCells();
    setupReset();
    setupFigure();
    setupAnswer();
    setupStatus();
    setupStartup();
    setupSounds();
    setupStyles();
    setupOptions();
    setupMenus();
    setupTheme();
    setupHover();
}

tk::Label* frmVesko::Strike(int k) {
    std::array<tk::Label*, 8> boxes{&lblStrike1, &lblStrike2, &lblStrike3, &lblStrike4,
                                    &lblStrike5, &lblStrike6, &lblStrike7, &lblStrike8};
    return (k >= 1 && k <= 8) ? boxes[size_t(k - 1)] : nullptr;
}

void frmVesko::setupWindow() {}

