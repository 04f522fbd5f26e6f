// Playing one character: the repeat test, the reveal, the strike record,
// the turn and the win.
#include "board/KeysRefresh.h"
#include "board/PlayerShow.h"
#include "board/board_internal.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"

using namespace basVariables;
using tk::RGB;

namespace {

constexpr tk::Color FlashRepeat = RGB(255, 255, 0);
constexpr tk::Color FlashHit = RGB(0, 255, 0);
constexpr tk::Color FlashMiss = RGB(255, 0, 0);

const board::Scheme WinScheme{
    .strikes = RGB(96, 186, 37),
    .players = RGB(0, 192, 0),
    .keyAndOk = RGB(0, 192, 0),
    .lines = RGB(0, 255, 0),
    .theme = RGB(0, 192, 0),
    .letter = RGB(192, 255, 192),
    .frames = RGB(0, 192, 0),
    .status = RGB(0, 192, 0),
};

}  // namespace

void frmVesko::setupRound() {
    // The eight strike boxes in one row along the top.
    static const char* const tips[StrikeCount] = {" Primer error ",  " Segundo error ", " Tercer error ",
                                                  " Cuarto error ",  " Quinto error ",  " Sexto error ",
                                                  " Séptimo error ", " Octavo error "};
    for (int k = 1; k <= StrikeCount; ++k) {
        tk::Label& box = *Strike(k);
        box.Move(3360 + 720 * (k - 1), 120, 735, 735);
        // Neighbours overlap by one pixel, so a single border parts them.
        box.setBorderStyle(tk::vbFixedSingle);
        box.setAlignment(tk::vbCenter);
        box.setForeColor(tk::vbWhite);
        box.setFontSpec(palette::RoundedFace, 20.25, true);
        box.setToolTipText(QString::fromUtf8(tips[k - 1]));
    }

    // Separator lines between the gallows, the top row and the phrase.
    Line1.setPoints(3240, 90, 3240, 5040);
    Line2.setPoints(120, 960, 12120, 960);
    for (tk::Line* l : {&Line1, &Line2}) {
        l->setBorderWidth(5);
        l->setBorderColor(board::SeparatorRest);
    }

    // The player panel: the name, with a thin strip above it, over the
    // gallows panel.
    lblPlayer2.Move(120, 120, 3015, 105);
    lblPlayer.Move(120, 225, 3015, 630);
    lblPlayer.setCaption("Jugador 1");
    lblPlayer.setAlignment(tk::vbCenter);
    lblPlayer.setForeColor(tk::vbWhite);
    lblPlayer.setFontSpec(palette::RoundedFace, 18, true);
    for (tk::Label* l : {&lblPlayer, &lblPlayer2}) l->setBackColor(tk::vbHighlight);
    lblPlayer.Click = [this] { lblPlayer_Click(); };
    lblPlayer2.Click = [this] { lblPlayer2_Click(); };

    // The tried characters and the hidden buttons pressed from code.
    txtAlfa.Move(0, 0, 1215, 255);
    txtAlfa.setVisible(false);
    Frame1.Move(0, 0, 2775, 375);
    Frame1.setVisible(false);
    struct Hidden {
        tk::CommandButton* button;
        const char* caption;
        void (frmVesko::*click)();
    };
    const Hidden hidden[] = {{&cmdReLetra, "ReLetra", &frmVesko::cmdReLetra_Click},
                             {&cmdStrikes, "Strkes", &frmVesko::cmdStrikes_Click},
                             {&cmdWin, "Win", &frmVesko::cmdWin_Click},
                             {&cmdMore, "!", &frmVesko::cmdMore_Click}};
    int left = 0;
    for (const Hidden& h : hidden) {
        h.button->Move(left, 0, 615, 375);
        h.button->setCaption(h.caption);
        h.button->Click = [this, click = h.click] { (this->*click)(); };
        left += 720;
    }

    cmdOk.Click = [this] { cmdOk_Click(); };
}

// OK: a whole-phrase answer while the answer box is open, else a character.
void frmVesko::cmdOk_Click() {
    if (frmeAnswer.Visible()) {
        board::JudgeAnswer(*this);
        return;
    }

    LetterHit = False;
    if (LetterFromKeyboard == True) {
        // The keyboard may have been closed since it sent the character;
        // the guess does not depend on where the focus lands.
        frmKey::instance().SetFocus();
        LetterFromKeyboard = False;
    } else {
        CurrentLetter = tk::UCase(txtLetter.Text());
        txtLetter.SetFocus();
    }

    cmdReLetra_Click();
    if (LetterRepeated == True) {
        board::SetSeparators(*this, FlashRepeat);
        tmrStrike.setEnabled(true);
        txtLetter.setText(QString());
        Step = StepLetter;
        LetterRepeated = False;
        return;
    }

    for (int i = 1; i <= MaxPhraseLength; ++i) {
        if (lnLetter[i].Visible() && lblLetter[i].Caption() == CurrentLetter) {
            lblLetter[i].setVisible(true);
            LetterHit = True;
            RevealedCount += 1;
        }
    }
    txtAlfa.setCaption(txtAlfa.Caption() + CurrentLetter);
    txtLetter.setText(QString());
    KeysRefresh();
    cmdStrikes_Click();
    cmdWin_Click();
}

// Repeat test: the whole list is scanned, case-sensitive.
void frmVesko::cmdReLetra_Click() {
    // The list holds one character per guess, so a one-character letter is
    // a repeat exactly when the list contains it.
    if (CurrentLetter.size() == 1 && txtAlfa.Caption().contains(CurrentLetter)) LetterRepeated = True;
}

// Strike record: the hit flash and sound, or the next strike box.
void frmVesko::cmdStrikes_Click() {
    if (LetterHit == True) {
        // The hit sound checks at its own tick whether this hit completed
        // the phrase, in which case only the win is heard.
        RequestSound(SoundHit);
        board::SetSeparators(*this, FlashHit);
        if (RevealedCount != LettersToReveal) tmrStrike.setEnabled(true);
        return;
    }

    int k = 1;
    while (k <= StrikeCount && !Strike(k)->Caption().isEmpty()) ++k;
    if (k > StrikeCount) return;

    RequestSound(k <= 6 ? SoundMiss : k == 7 ? SoundSeventhMiss : SoundLoss);
    Strike(k)->setCaption(CurrentLetter);
    board::SetSeparators(*this, FlashMiss);
    // The eighth miss stays red: the figure timer runs the loss next.
    if (k <= 7) tmrStrike.setEnabled(true);
}

// Turn and win.
void frmVesko::cmdWin_Click() {
    lblPlayer_Click();
    if (RevealedCount != LettersToReveal) return;

    lblGame.setCaption("¡SALVADO!");
    RequestSound(SoundWin);
    board::Paint(*this, WinScheme);
    prt7.setCaption("- -");
    for (tk::Line* l : {&Line4, &Line5, &Line6}) l->setVisible(false);
    Step = StepPlay;
    cmdOk.setEnabled(false);
    cmdMore.setEnabled(false);
    txtLetter.setEnabled(false);
    // Fails while the board is disabled (names window open and the keyboard
    // playing); the win is complete without it.
    cmdGame.SetFocus();
    frmKey& keys = frmKey::instance();
    keys.shpVisible.setVisible(false);
    keys.Frame1.setVisible(false);
}

// Pass the turn.
void frmVesko::lblPlayer_Click() {
    CurrentPlayer += 1;
    if (CurrentPlayer > PlayerCount) CurrentPlayer = 1;
    PlayerShow();
}

void frmVesko::lblPlayer2_Click() {
    lblPlayer_Click();
}
