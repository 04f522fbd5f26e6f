// The phrase over the 42 cells, the step frames, the OK gate and the
// letter box.
#include <algorithm>

#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"

using namespace basVariables;

namespace {

// Three rows of 14 cells; the underline lies 480 below the cell's top.
constexpr int CellLeft = 3600, CellTop = 2160, CellPitchX = 600, CellPitchY = 720;

// A character the letter box can play: one character of the 8-bit code
// page from "!" (33) up. The box takes exactly those keys, so whatever it
// holds besides a space can be played.
bool Playable(const QString& text) {
    return text.size() == 1 && tk::AnsiCode(text.at(0)) >= 33;
}

}  // namespace

void frmVesko::setupCells() {
    for (int i = 1; i <= MaxPhraseLength; ++i) {
        const int left = CellLeft + CellPitchX * ((i - 1) % 14);
        const int top = CellTop + CellPitchY * ((i - 1) / 14);
        tk::Label& cell = lblLetter[i];
        cell.Move(left, top, 495, 495);
        cell.setAlignment(tk::vbCenter);
        cell.setFontSpec(palette::RoundedFace, 20.25, true);
        cell.setVisible(false);
        tk::Line& under = lnLetter[i];
        under.setPoints(left, top + 480, left + 480, top + 480);
        under.setBorderWidth(2);
        under.setVisible(false);
    }

    lblWords.Move(5160, 1680, 6855, 375);
    lblWords.setBackStyle(tk::vbTransparent);
    lblWords.setForeColor(tk::RGB(192, 0, 0));
    lblWords.setFontSpec(palette::RoundedFace, 12.75, true);
    lblWords.setVisible(false);

    // Top right: the letter box, "+" and OK, each ringed by its step frame.
    txtLetter.Move(9300, 120, 920, 735);
    txtLetter.setBorderStyle(tk::vbBSNone);
    txtLetter.setAlignment(tk::vbCenter);
    txtLetter.setMaxLength(1);
    txtLetter.setFontSpec(palette::RoundedFace, 32.25, true);
    txtLetter.setToolTipText(" Introduzca una letra o número.  ");
    txtLetter.setEnabled(false);
    txtLetter.KeyPress = [this](int& KeyAscii) { txtLetter_KeyPress(KeyAscii); };
    txtLetter.GotFocus = [this] { txtLetter_GotFocus(); };

    // "+" itself (caption, font, tooltip, Click) belongs with the menus.
    lblKey.Move(10220, 120, 235, 735);
    lblKey.setBackColor(tk::vbHighlight);

    cmdOk.Move(10560, 120, 1500, 735);
    cmdOk.setCaption("OK");
    cmdOk.setForeColor(tk::vbWhite);
    cmdOk.setBackColor(tk::vbHighlight);
    cmdOk.setFontSpec(palette::RoundedFace, 15.75, true);

    // Step frames: the border lies in the margin around what they ring.
    struct Frame {
        tk::Shape* shape;
        int left, top, width, height, border;
    };
    const Frame frames[] = {{&shpPaso1, 8865, 4425, 3165, 570, 5},
                            {&shpPaso3, 9255, 75, 1245, 825, 3},
                            {&shpPaso4, 10515, 75, 1590, 825, 3}};
    for (const Frame& f : frames) {
        f.shape->Move(f.left, f.top, f.width, f.height);
        f.shape->setBorderWidth(f.border);
        f.shape->setBorderColor(tk::RGB(0, 0, 255));
        f.shape->setVisible(false);
    }

    tmrWord.Tick = [this] { tmrWord_Timer(); };
    tmrPermit.Tick = [this] { tmrPermit_Timer(); };
}

// Lays the phrase over the cells. Cells beyond the phrase are left alone:
// the new game hides them all before the next phrase arrives.
void frmVesko::tmrWord_Timer() {
    lblWords.setCaption(Phrase);
    const QString words = lblWords.Caption();
    const int cells = std::min<int>(MaxPhraseLength, PhraseLength);
    for (int i = 1; i <= cells; ++i) {
        const QStringView ch = QStringView(words).mid(i - 1, 1);
        // Compared first, so a tick that changes nothing makes no string.
        if (lblLetter[i].Caption() != ch) lblLetter[i].setCaption(ch.toString());
        lnLetter[i].setVisible(ch != u" ");
    }
    Pasos();
}

// Frames the control of the current step.
void frmVesko::Pasos() {
    auto show = [this](bool play, bool letter, bool ok) {
        shpPaso1.setVisible(play);
        shpPaso3.setVisible(letter);
        shpPaso4.setVisible(ok);
    };
    if (OptShowSteps != True) {
        show(false, false, false);
        return;
    }
    switch (Step) {
        case StepNone:
            show(false, false, false);
            break;
        case StepPlay:
            show(true, false, false);
            break;
        case StepLetter:
            show(false, true, false);
            break;
        case StepOk:
            show(false, false, true);
            break;
        default:
            break;  // typing a theme: the frames stay as they are
    }
}

// The gate: OK is usable while there is something to play or to judge.
void frmVesko::tmrPermit_Timer() {
    if (Playable(txtLetter.Text()) || !txtWord.Text().isEmpty()) {
        cmdOk.setEnabled(true);
        Step = StepOk;
    } else {
        cmdOk.setEnabled(false);
        // A disabled box keeps the step: after a round, or while a theme
        // is being typed.
        if (txtLetter.Enabled()) Step = StepLetter;
    }
    // Touching the keyboard also brings it back, hidden, after the player
    // closed it.
    frmKey::instance().cmdAns.setEnabled(cmdMore.Enabled());
}

void frmVesko::txtLetter_KeyPress(int& KeyAscii) {
    if (KeyAscii >= 33 && KeyAscii <= 255) {
        txtLetter.setText(QString(tk::AnsiChar(KeyAscii)));
        txtLetter.setSelStart(int(txtLetter.Text().size()));
        if (KeyAscii == '!') {
            cmdMore_Click();
        } else if (KeyAscii == '+') {
            lblKey_Click();
        }
        KeyAscii = 0;
    }
    if (cmdOk.Enabled() && KeyAscii == 13) {
        KeyAscii = 0;
        cmdOk_Click();
    }
}

void frmVesko::txtLetter_GotFocus() {
    txtTheme.setVisible(false);
}
