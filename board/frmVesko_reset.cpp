// Between rounds: the reset, the new game and the play-or-clear button.
#include "board/KeysRefresh.h"
#include "board/board_internal.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"
#include "phrase/frmWord1.h"
#include "phrase/frmWord2.h"

using namespace basVariables;
using tk::RGB;

namespace {

const board::Scheme PlayScheme{
    .strikes = RGB(0, 120, 240),
    .players = palette::Rest,
    .keyAndOk = palette::Rest,
    .lines = board::SeparatorRest,
    .theme = palette::Rest,
    .letter = RGB(255, 255, 255),
    .frames = RGB(0, 0, 255),
    .status = RGB(0, 0, 192),
};

}  // namespace

void frmVesko::setupReset() {
    cmdGame.Move(8940, 4500, 3015, 420);
    cmdGame.setCaption(PlayCaption);
    cmdGame.setBackColor(tk::vbWhite);
    cmdGame.setFontSpec(palette::RoundedFace, 12, true);
    cmdGame.Click = [this] { cmdGame_Click(); };
    mnuMenuNew.Click = [this] { mnuMenuNew_Click(); };
}

// Back to the playing look; the cells, the strike boxes, the tried
// characters and the figure are the new game's business.
void frmVesko::Nuevo() {
    board::Paint(*this, PlayScheme);
    PlayerCount = PlayerTotal;
    frmKey& keys = frmKey::instance();
    keys.shpVisible.setVisible(false);
    keys.Frame1.setVisible(false);
    tmrTarvik.setEnabled(true);
    cmdOk.setEnabled(false);
    txtLetter.setEnabled(false);
    txtLetter.setText(QString());
    // A drawn phrase's theme goes with it; a typed one stays on show.
    if (RandomMode == True) Theme = QString();
    lblTheme.setCaption(Theme);
    Phrase = QString();
    LetterHit = False;
    RevealedCount = 0;
    PhraseLength = 0;
    Step = StepPlay;
    KeysRefresh();
}

// New game: empty the board, stand the figure up again, then reset.
void frmVesko::mnuMenuNew_Click() {
    mnuMenuNew.setEnabled(false);
    for (int i = 1; i <= MaxPhraseLength; ++i) {
        lblLetter[i].setVisible(false);
        lnLetter[i].setVisible(false);
    }
    txtAlfa.setCaption(QString());
    for (int k = 1; k <= StrikeCount; ++k) Strike(k)->setCaption(QString());
    lblGame.setCaption("NUEVO JUEGO >>>");
    lblRe.setVisible(false);
    lblRe.setForeColor(RGB(0, 0, 64));
    lblWords.setVisible(false);
    board::PlaceFigure(*this, false);
    prt7.setCaption("- -");
    for (tk::Control* part : std::initializer_list<tk::Control*>{&LnSoga2, &Line4, &Line5, &Line6, &prt1,
                                                                 &prt2, &prt3, &prt4, &prt5, &prt6, &prt7}) {
        part->setVisible(false);
    }
    prt8.setVisible(true);
    Nuevo();
}

// "JUGAR" opens the phrase window for the next round; "NUEVO JUEGO"
// clears the board after one.
void frmVesko::cmdGame_Click() {
    if (cmdGame.Caption() == PlayCaption) {
        // The phrase window enables the board again when it unloads.
        setEnabled(false);
        if (PhraseByPlayer == True) {
            frmWord1::instance().Show();
        } else {
            frmWord2::instance().Show();
        }
    } else if (cmdGame.Caption() == NewGameCaption) {
        cmdGame.setCaption(PlayCaption);
        mnuMenuNew_Click();
    }
}
