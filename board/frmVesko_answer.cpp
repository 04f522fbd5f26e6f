// Guessing the whole phrase at once.
#include "board/board_internal.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/PhraseRules.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"

using namespace basVariables;

namespace {

const QString Confirm = QStringLiteral("¿Está seguro?, morirá si se equivoca.");

}  // namespace

void frmVesko::setupAnswer() {
    frmeAnswer.Move(5160, 1680, 6855, 415);
    frmeAnswer.setBorderStyle(tk::vbBSNone);
    frmeAnswer.setVisible(false);

    txtWord.Move(0, 0, 6855, 420);
    txtWord.setMaxLength(MaxPhraseLength);
    txtWord.setBackColor(tk::vbWhite);
    txtWord.setForeColor(tk::RGB(0, 0, 64));
    txtWord.setFontSpec(palette::RoundedFace, 12.75, true);
    txtWord.setToolTipText(" Introduzca frase a adivinar.  ");
    txtWord.KeyPress = [this](int& KeyAscii) { txtWord_KeyPress(KeyAscii); };
    txtWord.DblClick = [this] { txtWord_DblClick(); };

    cmdCancel.Move(6360, 50, 375, 300);
    cmdCancel.setCaption("X");
    cmdCancel.setBackColor(tk::RGB(255, 128, 128));
    cmdCancel.setFontSpec(palette::RoundedFace, 12, true);
    cmdCancel.setToolTipText(" Cerrar cuadro de texto. ");
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

// Opens the answer box; it does not ask whether an answer is allowed now.
void frmVesko::cmdMore_Click() {
    // With the letter box empty, only txtWord can open the OK gate. Disabling the box also keeps
    // tmrPermit_Timer from setting StepLetter while the answer is still blank.
    txtLetter.setText(QString());
    txtLetter.setEnabled(false);
    frmeAnswer.setVisible(true);
    // The wash is also a flag: while it is visible, the keyboard's letter and digit keys send
    // nothing.
    frmKey::instance().shpVisible.setVisible(true);
    lblRe.setVisible(true);
    txtWord.SetFocus();
}

// Undoes cmdMore_Click. The answer must be emptied as well as hidden, since tmrPermit_Timer
// enables OK for any text left in txtWord, and the letter box must be enabled before it can take
// the focus.
void frmVesko::cmdCancel_Click() {
    frmKey::instance().shpVisible.setVisible(false);
    frmeAnswer.setVisible(false);
    lblRe.setVisible(false);
    txtWord.setText(QString());
    txtLetter.setEnabled(true);
    txtLetter.SetFocus();
}

namespace board {

// Upper-casing comes first because Analiza compares the text exactly. A failed check or a "No"
// returns with the box still open and the answer kept for editing.
void JudgeAnswer(frmVesko& b) {
    b.txtWord.setText(tk::UCase(b.txtWord.Text()));
    if (!phrase_rules::CheckPhrase(b.txtWord.Text())) return;
    if (tk::MsgBox(Confirm, tk::vbYesNo + tk::vbQuestion) == tk::vbYes) b.Analiza();
}

}  // namespace board

// The verdict on a confirmed answer.
void frmVesko::Analiza() {
    if (txtWord.Text() == Phrase) {
        // Empty strike boxes make tmrTarvik_Timer hide the head and limbs on its next tick.
        for (int k = 1; k <= StrikeCount; ++k) Strike(k)->setCaption(QString());
        RevealedCount = LettersToReveal;
        for (int i = 1; i <= MaxPhraseLength; ++i) {
            // tmrWord_Timer underlines only characters other than spaces, so a visible line marks
            // a cell that holds something to reveal.
            if (lnLetter[i].Visible()) lblLetter[i].setVisible(true);
        }
        cmdWin_Click();
        lblRe.setVisible(false);
    } else {
        // The figure timer draws the whole figure and runs the loss.
        static const char16_t dead[] = u"¡MUERTO!";
        // The text has eight characters, one per strike box: box 1 gets "¡" and box 8 gets "!".
        // Filling box 8 is what starts the loss.
        for (int k = 1; k <= StrikeCount; ++k) Strike(k)->setCaption(QString(QChar(dead[k - 1])));
    }
    frmKey& keys = frmKey::instance();
    keys.shpVisible.setVisible(false);
    keys.Frame1.setVisible(false);
    frmeAnswer.setVisible(false);
    // Cleared only after the comparison above has read it; text left here would keep the OK gate
    // open.
    txtWord.setText(QString());
}

// The answer box's key filter.
int frmVesko::Verificar_Tecla(int Tecla_Presionada) {
    return phrase_rules::PhraseKeyFilter(Tecla_Presionada, !txtWord.Text().isEmpty());
}

void frmVesko::txtWord_KeyPress(int& KeyAscii) {
    // Enter judges the answer only while the gate is open; otherwise it goes through the key
    // filter like other keys.
    if (KeyAscii == 13 && cmdOk.Enabled()) {
        cmdOk_Click();
        return;
    }
    KeyAscii = Verificar_Tecla(KeyAscii);
}

void frmVesko::txtWord_DblClick() {
    txtWord.setText(QString());
}

// "!" typed while the window itself holds the focus.
void frmVesko::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 33) cmdMore_Click();
}
