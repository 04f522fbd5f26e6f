/*
 * Builds the board by running one setup step per concern, and holds small helpers that the
 * concerns share: finding a strike box by number, colouring the board from a Scheme, and giving
 * the board back its focus. Paint reaches the strike boxes through Strike and the two lines
 * through SetSeparators, so one call applies a whole scheme.
 */
#include "board/frmVesko.h"

#include <QApplication>

#include "board/board_internal.h"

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
    std::array<tk::Label*, StrikeCount> boxes{&lblStrike1, &lblStrike2, &lblStrike3, &lblStrike4,
                                              &lblStrike5, &lblStrike6, &lblStrike7, &lblStrike8};
    // Numbers start at 1: 8 gives lblStrike8, while 0 and 9 give null. Paint dereferences the
    // result untested, which holds because its loop stays within 1 to StrikeCount.
    return (k >= 1 && k <= StrikeCount) ? boxes[size_t(k - 1)] : nullptr;
}

void frmVesko::setupWindow() {
    setCaption("PLINVORO OSTREVAN");
    setBackColor(tk::vbWhite);
    setWindowIcon(QApplication::windowIcon());
    setBorderStyle(tk::vbSizable);
    setMaxButton(false);
    setClientSize(ClientWidth, ClientHeight);
    setCenterOnScreen(true);
}

namespace board {

void SetSeparators(frmVesko& b, tk::Color c) {
    b.Line1.setBorderColor(c);
    b.Line2.setBorderColor(c);
}

void Paint(frmVesko& b, const Scheme& s) {
    for (int k = 1; k <= frmVesko::StrikeCount; ++k) b.Strike(k)->setBackColor(s.strikes);
    b.lblPlayer.setBackColor(s.players);
    b.lblPlayer2.setBackColor(s.players);
    b.lblKey.setBackColor(s.keyAndOk);
    b.cmdOk.setBackColor(s.keyAndOk);
    SetSeparators(b, s.lines);
    b.lblShape.setBackColor(s.theme);
    b.txtTheme.setBackColor(s.theme);
    b.lblTheme.setBackColor(s.theme);
    b.txtLetter.setBackColor(s.letter);
    b.shpPaso1.setBorderColor(s.frames);
    b.shpPaso3.setBorderColor(s.frames);
    b.shpPaso4.setBorderColor(s.frames);
    b.lblGame.setForeColor(s.status);
}

}  // namespace board

void frmVesko::ReturnFromWindow() {
    // Tested before instance() is called, so a board that is not loaded is left alone.
    if (!isLoaded()) return;
    frmVesko& board = instance();
    // Enabled first, because a disabled window cannot take the focus.
    board.setEnabled(true);
    board.SetFocus();
}
