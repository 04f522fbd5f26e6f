#include "phrase/frmWord2.h"

#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "phrase/PhraseShared.h"

using namespace basVariables;

frmWord2::frmWord2()
    // Under the hidden theme a drawn 0 stands for "MARCA CONOCIDA" here.
    : m_picker(*this, lblTheme, cmdIzq, cmdDer, cmdOther, txtWord, /*drawnZeroTheme=*/15) {
    // Layout in twips: phrase, the blue band with the theme row, OK.
    const int width = 6600, margin = 120, inner = width - 2 * margin;
    phrase::StyleWindow(*this, width, 2805);
    setCaption(QStringLiteral("Tema: "));

    phrase::StyleHeading(Label1, "LA FRASE ES:", margin, 120, inner, 285);
    // The drawn word is never typed into nor clicked.
    phrase::StylePhraseBox(txtWord, margin, 450, inner, 450);
    txtWord.setEnabled(false);

    phrase::StyleBand(shpFond, 0, 1035, width, 1095);
    phrase::StyleHeading(lblCartel2, "EL TEMA ES:", margin, 1140, inner, 285);
    m_picker.Place(margin, 1500, inner, 405);

    phrase::StyleOk(cmdOk, (width - 1680) / 2, 2190, 1680, 495);

    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdOk.MouseMove = [this] { cmdOk_MouseMove(); };
    cmdIzq.Click = [this] { cmdIzq_Click(); };
    cmdDer.Click = [this] { cmdDer_Click(); };
    cmdOther.Click = [this] { cmdOther_Click(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
}

void frmWord2::Tema() {
    m_picker.Tema();
}

void frmWord2::Form_Load() {
    cmdOk.setBackColor(phrase::OkRest);
    shpFond.setBackColor(phrase::BandBlue);
    Tema();
    cmdOther_Click();
}

void frmWord2::Form_Unload(int& Cancel) {
    (void)Cancel;
    frmVesko::ReturnFromWindow();
}

void frmWord2::Form_MouseMove() {
    cmdOk.setBackColor(phrase::OkRest);
}

void frmWord2::cmdOk_MouseMove() {
    cmdOk.setBackColor(phrase::OkHover);
}

// The drawn word goes to the board as the bank stores it: no upper-casing,
// no test, and the players stay as they are.
void frmWord2::cmdOk_Click() {
    const QString text = txtWord.Text();
    const int16_t spaces = phrase::CountSpaces(text);
    PhraseLength = int16_t(text.length());
    Phrase = text;

    frmVesko& board = frmVesko::instance();
    board.cmdGame.setCaption(frmVesko::NewGameCaption);
    board.lblGame.setCaption(frmVesko::PlayingCaption);
    board.txtLetter.setEnabled(true);
    board.cmdMore.setEnabled(true);
    board.txtTheme.setText(Theme);  // runs the board editor's Change
    board.lblTheme.setCaption(Theme);
    board.RequestSound(SoundRoundStart);
    board.txtTheme.setVisible(false);
    board.mnuMenuNew.setEnabled(true);
    frmKey::instance().Frame1.setVisible(true);

    Step = StepLetter;
    LettersToReveal = int16_t(PhraseLength - spaces);

    phrase::AutoWordRule();
    // The unload gives the board back its focus, to the control that held it
    // before the board made way for this window: the button that opened it,
    // which now reads "NUEVO JUEGO". Letters typed there go nowhere and Enter
    // would clear the round just started, so the round begins in the letter
    // box, as after the typed window.
    Unload();
    board.txtLetter.SetFocus();
}

void frmWord2::cmdIzq_Click() {
    m_picker.StepLeft();
    Tema();
    cmdOther_Click();
}

void frmWord2::cmdDer_Click() {
    m_picker.StepRight();
    Tema();
    cmdOther_Click();
}

void frmWord2::cmdOther_Click() {
    m_picker.Draw();
}

void frmWord2::Timer2_Timer() {
    if (OptAutoWord == True && !platform::MsgBoxOpen()) cmdOk_Click();
}
