// The in-place theme editor: during a round whose phrase a player typed, a
// click on the theme opens a box over it, and what is typed there becomes
// the round's theme at once.
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"

using namespace basVariables;

void frmVesko::setupTheme() {
    // The theme bar: the words " Tema:", then the theme over the bar.
    lblShape.Move(3360, 1080, 8775, 540);
    lblShape.setBackColor(tk::vbHighlight);
    lblShape.setForeColor(tk::vbWhite);
    lblShape.setFontSpec(palette::RoundedFace, 15.75, true);
    lblShape.setCaption(" Tema:");

    lblTheme.Move(4560, 1155, 7455, 390);
    lblTheme.setForeColor(tk::vbWhite);
    lblTheme.setFontSpec(palette::RoundedFace, 15.75, true);
    lblTheme.setBackStyle(tk::vbTransparent);
    lblTheme.Click = [this] { lblTheme_Click(); };

    txtTheme.Move(4560, 1160, 7095, 390);
    txtTheme.setBorderStyle(tk::vbBSNone);
    txtTheme.setForeColor(tk::vbWhite);
    txtTheme.setBackColor(tk::vbHighlight);
    txtTheme.setFontSpec(palette::RoundedFace, 15.75, true);
    txtTheme.setVisible(false);
    txtTheme.Change = [this] { txtTheme_Change(); };
    txtTheme.DblClick = [this] { txtTheme_DblClick(); };
    txtTheme.GotFocus = [this] { txtTheme_GotFocus(); };
    txtTheme.KeyPress = [this](int& KeyAscii) { txtTheme_KeyPress(KeyAscii); };
    txtTheme.LostFocus = [this] { txtTheme_LostFocus(); };
}

void frmVesko::lblTheme_Click() {
    // A drawn phrase keeps its bank theme, and between rounds there is
    // nothing to edit.
    if (RandomMode == True || Step == StepPlay) return;
    txtTheme.setText(lblTheme.Caption());
    txtTheme.setVisible(true);
    txtTheme.SetFocus();
}

void frmVesko::txtTheme_Change() {
    const QString text = txtTheme.Text();
    if (text.isEmpty()) return;
    Step = StepLetter;
    Theme = text;
    lblTheme.setCaption(text);
    cmdMore.setEnabled(true);
    txtLetter.setEnabled(true);
}

void frmVesko::txtTheme_DblClick() {
    txtTheme.setText("");
}

void frmVesko::txtTheme_GotFocus() {
    // During a round the letter box is disabled only while the answer box
    // is open.
    if (!txtLetter.Enabled()) Step = StepTheme;
}

void frmVesko::txtTheme_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    lblTheme.setCaption(txtTheme.Text());
    txtLetter.setEnabled(true);
    txtLetter.SetFocus();
    txtTheme.setVisible(false);
}

void frmVesko::txtTheme_LostFocus() {
    txtTheme.setVisible(false);
}
