#pragma once
// A round started on the loaded board as a phrase window starts it: the
// phrase in the round state, the board opened for play, the keyboard's keys
// shown. Shared by the board's tests and its benchmark.
#include <QString>

#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"

namespace boardround {

inline void Start(frmVesko& b, const QString& phrase) {
    using namespace basVariables;
    Phrase = phrase;
    PhraseLength = int16_t(phrase.size());
    LettersToReveal = int16_t(phrase.size() - phrase.count(u' '));
    b.cmdGame.setCaption("NUEVO JUEGO");
    b.lblGame.setCaption("JUGANDO...");
    b.mnuMenuNew.setEnabled(true);
    b.lblTheme.setCaption(Theme);
    Step = StepLetter;
    b.cmdMore.setEnabled(true);
    b.txtLetter.setEnabled(true);
    b.txtTheme.setVisible(false);
    frmKey::instance().Frame1.setVisible(true);
    b.txtLetter.SetFocus();
    b.tmrWord_Timer();
    b.tmrPermit_Timer();
}

}  // namespace boardround
