/*
 * Takes a phrase from the setter, typed or drawn, and starts a round on the board with it.
 * Form_Load enters one of two modes: Option1_Click opens the boxes for typing, Option2_Click hides
 * the theme box and lets the picker draw. The shared RandomMode records the mode and steers the
 * handlers, so it must be right before the phrase box changes. Timer1 polls the controls to enable
 * OK, and Timer2 presses OK by itself when OptAutoWord is on. cmdOk_Click checks the phrase,
 * writes the round's shared variables, prepares the board and unloads the window.
 */
#include "phrase/frmWord1.h"

#include "board/PlayerShow.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/PhraseRules.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"
#include "phrase/PhraseShared.h"

using namespace basVariables;
using phrase::CaptionFor;

namespace {
// Stands in the theme box for "no theme". The handlers compare against this text, so a typed
// "(Ninguno)" counts as no theme too.
const QString NoThemeText = QStringLiteral("(Ninguno)");
}

// m_picker is declared after the controls, so they exist when it styles them. The events are
// connected last, so the starting values set here run none of this window's handlers.
frmWord1::frmWord1() : m_picker(*this, lblTheme, cmdIzq, cmdDer, cmdOther, txtWord, /*drawnZeroTheme=*/21) {
    // Layout in twips: phrase, then the blue band with the mode and theme
    // rows, then OK.
    const int width = 6600, margin = 120, inner = width - 2 * margin;
    phrase::StyleWindow(*this, width, 3975);
    setCaption(CaptionFor(QString()));

    phrase::StyleHeading(Label1, "LA FRASE ES:", margin, 120, inner, 285);
    phrase::StylePhraseBox(txtWord, margin, 450, inner, 450);
    txtWord.setEnabled(false);

    lblLettersLimit.Move(margin, 990, 2800, 285);
    // arg replaces every %1, so both numbers show the maximum until the first Timer1 tick writes
    // the real length; m_countShown starts at -1 to force that.
    lblLettersLimit.setCaption(QStringLiteral("CARACTERES: %1/%1").arg(MaxPhraseLength));
    lblLettersLimit.setForeColor(phrase::TextBlue);
    lblLettersLimit.setFontSpec(palette::RoundedFace, 8.25, true);
    Check1.Move(margin, 975, 1500, 315);
    Check1.setCaption("VISIBLE");
    Check1.setToolTipText(" La frase es visible.  ");
    Check2.Move(1740, 975, 2100, 315);
    Check2.setCaption("PARTICIPAR");
    Check2.setToolTipText(" Participar en el juego.  ");
    for (tk::CheckBox* box : {&Check1, &Check2}) {
        box->setFontSpec(palette::RoundedFace, 8.25, true);
        box->setVisible(false);
    }

    phrase::StyleBand(shpFond, 0, 1395, width, 1845);
    phrase::StyleHeading(lblCartel1, "EL MODO ES:", margin, 1500, inner, 285);
    const int half = (inner - 120) / 2;
    Option1.Move(margin, 1860, half, 420);
    Option1.setCaption("LIBRE");
    Option2.Move(margin + half + 120, 1860, half, 420);
    Option2.setCaption("AL AZAR");
    for (tk::OptionButton* option : {&Option1, &Option2}) {
        option->setStyle(1);
        option->setForeColor(phrase::TextBlue);
        option->setFontSpec(palette::RoundedFace, 9.75, true);
    }
    Option1.setValue(true);

    phrase::StyleHeading(lblCartel2, "EL TEMA ES:", margin, 2370, inner, 285);
    // The theme box and the bank theme share one place in the row.
    txtTheme.Move(margin, 2730, inner, 405);
    txtTheme.setBorderStyle(tk::vbBSNone);
    txtTheme.setAlignment(tk::vbCenter);
    txtTheme.setMaxLength(MaxPhraseLength);  // a theme as long as the longest phrase
    txtTheme.setForeColor(phrase::TextBlue);
    txtTheme.setFontSpec(palette::RoundedFace, 9.75, true);
    txtTheme.setText(NoThemeText);
    m_picker.Place(margin, 2730, inner, 405);
    m_picker.setVisible(false);

    phrase::StyleOk(cmdOk, (width - 1680) / 2, 3360, 1680, 495);

    // Events.
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdOk.MouseMove = [this] { cmdOk_MouseMove(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Check1.Click = [this] { Check1_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    cmdIzq.Click = [this] { cmdIzq_Click(); };
    cmdDer.Click = [this] { cmdDer_Click(); };
    cmdOther.Click = [this] { cmdOther_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    txtWord.KeyPress = [this](int& k) { txtWord_KeyPress(k); };
    txtWord.Change = [this] { txtWord_Change(); };
    txtWord.DblClick = [this] { txtWord_DblClick(); };
    txtTheme.KeyPress = [this](int& k) { txtTheme_KeyPress(k); };
    txtTheme.Change = [this] { txtTheme_Change(); };
    txtTheme.DblClick = [this] { txtTheme_DblClick(); };
    txtTheme.GotFocus = [this] { txtTheme_GotFocus(); };
    txtTheme.LostFocus = [this] { txtTheme_LostFocus(); };
}

// ---------------------------------------------------------------- methods

int frmWord1::Verificar_Tecla(int Tecla_Presionada) {
    return phrase_rules::PhraseKeyFilter(Tecla_Presionada, !txtWord.Text().isEmpty());
}

void frmWord1::Tema() {
    m_picker.Tema();
}

// ---------------------------------------------------------------- window

void frmWord1::Form_Load() {
    cmdOk.setBackColor(phrase::OkRest);
    shpFond.setBackColor(phrase::BandBlue);
    TypedPhrase.clear();
    txtWord.setText("");
    if (SetterPlays == True) Check2.setValue(tk::vbChecked);
    setCaption(CaptionFor(Theme));
    txtTheme.setText(Theme.isEmpty() ? NoThemeText : Theme);
    Tema();
    if (OptAutoWord == True || RandomMode == True) {
        Option2.setValue(true);  // its Click selects "AL AZAR" and draws
    } else {
        Option1_Click();  // "LIBRE" is already the selected option
    }
}

void frmWord1::Form_Unload(int& Cancel) {
    (void)Cancel;
    frmVesko::ReturnFromWindow();
}

void frmWord1::Form_MouseMove() {
    cmdOk.setBackColor(phrase::OkRest);
}

void frmWord1::cmdOk_MouseMove() {
    cmdOk.setBackColor(phrase::OkHover);
}

// ---------------------------------------------------------------- hand-over

void frmWord1::cmdOk_Click() {
    txtWord.setText(tk::UCase(txtWord.Text()));
    const QString text = txtWord.Text();
    // A refused phrase returns before the round's variables or the board are touched, and the
    // window stays open for another try.
    if (!phrase_rules::CheckPhrase(text)) return;
    PhraseLength = int16_t(text.length());
    Phrase = text;
    LettersToReveal = int16_t(PhraseLength - phrase::CountSpaces(text));

    // The setter's name is taken before the names may move.
    const QString setter =
        (CurrentPlayer >= 1 && CurrentPlayer <= MaxPlayers) ? PlayerName[size_t(CurrentPlayer)] : QString();
    // Without "PARTICIPAR" the setter is left out of the guessing. A typed phrase comes this way
    // too, since Option1_Click unticks Check2.
    if (Check2.Value() == tk::vbUnchecked) {
        PlayerToLast();
        PlayerCount = GuesserCount;
        PlayerShow();
    }

    frmVesko& board = frmVesko::instance();
    board.cmdGame.setCaption(frmVesko::NewGameCaption);
    board.lblGame.setCaption(frmVesko::PlayingCaption);
    board.RequestSound(SoundRoundStart);
    board.mnuMenuNew.setEnabled(true);

    // An empty box is not NoThemeText: pressing Enter inside it brings "" here, so Theme becomes
    // "" and then "Frase de " plus the setter's name.
    const QString typedTheme = txtTheme.Text();
    if (typedTheme == NoThemeText && RandomMode == False) {
        Theme = "";
    } else if (typedTheme != NoThemeText) {
        Theme = typedTheme;
    }  // else: "AL AZAR" with no typed theme keeps what the draw gave
    if (Theme.isEmpty()) Theme = QStringLiteral("Frase de ") + setter;

    board.lblTheme.setCaption(Theme);
    Step = StepLetter;
    board.cmdMore.setEnabled(true);
    board.txtLetter.setEnabled(true);
    board.txtTheme.setVisible(false);
    frmKey::instance().Frame1.setVisible(true);

    if (RandomMode == True) phrase::AutoWordRule();

    // The window is gone after this line: touch only the board.
    Unload();
    board.txtLetter.SetFocus();
}

// ---------------------------------------------------------------- modes

void frmWord1::Option1_Click() {
    Check1.setValue(tk::vbChecked);
    Check2.setValue(tk::vbUnchecked);
    // Has to come before RandomMode is cleared: on leaving "AL AZAR", Theme still holds the drawn
    // theme and the theme box takes over. When the window loads in "LIBRE", Theme stays as it is.
    if (RandomMode == True) Theme = (txtTheme.Text() == NoThemeText) ? QString() : txtTheme.Text();
    setCaption(CaptionFor(Theme));
    RandomMode = False;
    Check1.setVisible(false);
    Check2.setVisible(false);
    m_picker.setVisible(false);
    txtTheme.setVisible(true);
    txtWord.setEnabled(true);
    lblLettersLimit.setVisible(true);
    txtWord.setText(TypedPhrase);
}

void frmWord1::Option2_Click() {
    // KeepVisible lasts for one draw: cmdOther_Click sets it so that an unmasked box stays
    // unmasked, while picking "AL AZAR" itself masks the phrase.
    if (!KeepVisible) Check1.setValue(tk::vbUnchecked);
    KeepVisible = false;
    WordSeen = false;
    // Must be True before the draw fills the box; with False, txtWord_Change would store the drawn
    // word in TypedPhrase and lose what was typed.
    RandomMode = True;
    Check1.setVisible(true);
    Check2.setVisible(true);
    m_picker.setVisible(true);
    txtTheme.setVisible(false);
    txtWord.setEnabled(false);
    lblLettersLimit.setVisible(false);
    m_picker.Draw();
}

void frmWord1::Check1_Click() {
    if (Check1.Value() == tk::vbChecked) {
        Check2.setEnabled(false);
        txtWord.setPasswordChar("");
        if (RandomMode == True) WordSeen = true;
    } else {
        Check2.setEnabled(true);
        txtWord.setPasswordChar("?");
    }
}

void frmWord1::Check2_Click() {
    const bool ticked = Check2.Value() == tk::vbChecked;
    if (!WordSeen) {
        // The two options exclude each other: ticking "PARTICIPAR" masks the phrase and locks
        // "VISIBLE", just as ticking "VISIBLE" locks "PARTICIPAR".
        if (ticked) {
            Check1.setValue(tk::vbUnchecked);
            Check1.setEnabled(false);
        } else {
            Check1.setEnabled(true);
        }
    } else if (ticked) {
        tk::MsgBox("No puede participar en el juego una vez que ya vio la palabra seleccionada.",
                   tk::vbOKOnly + tk::vbExclamation);
        // A Click raised by this reset finds the box unticked and WordSeen true, so neither branch
        // runs and the message is not repeated.
        Check2.setValue(tk::vbUnchecked);
    }
}

// ---------------------------------------------------------------- theme row

void frmWord1::cmdIzq_Click() {
    // Tema has to come between the step and the draw: Draw reads the theme name from the label,
    // and a step to index 0 becomes the hidden theme only in Tema.
    m_picker.StepLeft();
    Tema();
    cmdOther_Click();
}

void frmWord1::cmdDer_Click() {
    m_picker.StepRight();
    Tema();
    cmdOther_Click();
}

void frmWord1::cmdOther_Click() {
    KeepVisible = true;
    Option2_Click();
}

// ---------------------------------------------------------------- timers

void frmWord1::Timer1_Timer() {
    const QString text = txtWord.Text();
    // The counter's text is built only when the length changes: this timer
    // runs a hundred times a second.
    if (text.length() != m_countShown) {
        m_countShown = text.length();
        lblLettersLimit.setCaption(
            QStringLiteral("CARACTERES: %1/%2").arg(m_countShown).arg(MaxPhraseLength));
    }
    // The isEmpty test guards at(0). " SOL" keeps OK disabled because it begins with a space.
    // Enter in either text box relies on this state.
    cmdOk.setEnabled(!text.isEmpty() && text.at(0) != QChar(u' '));
    // Kept in a shared variable because the window's own state is fresh at every opening;
    // Form_Load reads it back.
    SetterPlays = (Check2.Value() == tk::vbChecked) ? True : False;
}

// With OptAutoWord on, Form_Load has already drawn a phrase, so a tick of this 300 ms timer hands
// it over without a click.
void frmWord1::Timer2_Timer() {
    // A refused phrase keeps its message open; pressing again meanwhile
    // would stack one message per tick.
    if (OptAutoWord == True && !platform::MsgBoxOpen()) cmdOk_Click();
}

// ---------------------------------------------------------------- phrase box

void frmWord1::txtWord_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13 && cmdOk.Enabled()) {
        KeyAscii = 0;
        cmdOk_Click();
        // The window may already be unloaded by cmdOk_Click, so the key filter, which reads
        // txtWord, must not run after it.
        return;
    }
    KeyAscii = Verificar_Tecla(KeyAscii);
}

void frmWord1::txtWord_Change() {
    if (RandomMode == False) TypedPhrase = txtWord.Text();
}

void frmWord1::txtWord_DblClick() {
    txtWord.setText("");
}

// ---------------------------------------------------------------- theme box

void frmWord1::txtTheme_KeyPress(int& KeyAscii) {
    // Other keys pass unfiltered, unlike in the phrase box.
    if (KeyAscii == 13 && cmdOk.Enabled()) {
        KeyAscii = 0;
        cmdOk_Click();
    }
}

void frmWord1::txtTheme_Change() {
    // Only the title follows the typing; Theme itself is written on OK or when "AL AZAR" is left.
    setCaption(CaptionFor(txtTheme.Text()));
}

void frmWord1::txtTheme_DblClick() {
    txtTheme.setText("");
}

void frmWord1::txtTheme_GotFocus() {
    // The placeholder is removed so that typing does not add to it; txtTheme_LostFocus puts it
    // back if the box is left empty.
    if (txtTheme.Text() == NoThemeText) txtTheme.setText("");
}

void frmWord1::txtTheme_LostFocus() {
    if (txtTheme.Text().isEmpty()) txtTheme.setText(NoThemeText);
}
