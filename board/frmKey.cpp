// The on-screen keyboard beside the board: a key per character a phrase may
// hold, and "!" for the whole phrase. Each key plays its character as the
// current player's guess through the board's OK operation.
#include "board/frmKey.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "board/KeysRefresh.h"
#include "board/frmVesko.h"
#include "game_data/PhraseRules.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"

using namespace basVariables;

namespace {

constexpr int PadWidth = 2175;
constexpr int PadHeight = 6735;
constexpr int KeyWidth = 735;
constexpr int KeyHeight = 495;
constexpr int DesignLeft = 16770;
constexpr int DesignTop = 3015;

constexpr tk::Color DarkGrey = 0x00404040;
constexpr tk::Color VowelRest = 0x00E0E0E0;
constexpr tk::Color LetterRest = 0x00FFFFFF;
constexpr tk::Color DigitRest = 0x00C0C0C0;
constexpr tk::Color AnswerRest = palette::Hover;
constexpr tk::Color VowelLit = palette::Accent;
constexpr tk::Color KeyLit = palette::Rest;

// Captions in key order: A to N, Ñ, O to Z, 1 to 9, 0.
const QString KeyCaptions = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ1234567890");

bool IsVowel(int k) {
    return k == 1 || k == 5 || k == 9 || k == 16 || k == 22;
}

tk::Color RestColor(int k) {
    if (IsVowel(k)) return VowelRest;
    return k <= 27 ? LetterRest : DigitRest;
}

tk::Color LitColor(int k) {
    return IsVowel(k) ? VowelLit : KeyLit;
}

// The design place lies right of the centred board on the screens it was
// drawn for; on a wider screen the centred board reaches past it, and the
// keyboard would cover OK and the last cells. There it opens at the
// board's right edge instead. A screen too narrow for both still gets the
// whole keyboard, at its right edge (the form keeps itself on screen).
int StartLeft() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !frmVesko::isLoaded()) return DesignLeft;
    const QRect area = screen->availableGeometry();
    const int boardRight =
        area.x() * tk::TwipsPerPixel + (area.width() * tk::TwipsPerPixel + frmVesko::instance().Width()) / 2;
    return std::max(DesignLeft, boardRight);
}

}  // namespace

frmKey::frmKey() {
    setCaption("TECLADO:");
    setBackColor(DarkGrey);
    setBorderStyle(tk::vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(PadWidth, PadHeight);
    setStartPosition(StartLeft(), DesignTop);

    Label1.Move(0, 2880, PadWidth, 495);
    Label1.setCaption("TECLADO NO DISPONIBLE");
    Label1.setForeColor(tk::vbWhite);
    Label1.setBackStyle(tk::vbTransparent);
    Label1.setFontSpec(palette::RoundedFace, 12, true);
    Label1.setAlignment(tk::vbCenter);

    Frame1.Move(0, 0, PadWidth, PadHeight);
    Frame1.setBorderStyle(tk::vbBSNone);
    Frame1.setBackColor(DarkGrey);
    Frame1.MouseMove = [this] { Frame1_MouseMove(); };

    for (int k = 1; k <= 37; ++k) {
        tk::Label& key = cmd[k];
        const int slot = k - 1;
        const int left = k == 37 ? 0 : (slot % 3) * 720;
        const int top = (slot / 3) * 480;
        const int width = k == 37 ? PadWidth : KeyWidth;
        key.Move(left, top, width, KeyHeight);
        key.setCaption(KeyCaptions.mid(slot, 1));
        key.setFontSpec(palette::RoundedFace, 20.25, true);
        key.setAlignment(tk::vbCenter);
        key.setBackColor(RestColor(k));
        key.Click = [this, k] { cmd_Click(k); };
        key.MouseDown = [this, k] { cmd_MouseDown(k); };
        key.MouseMove = [this, k] { cmd_MouseMove(k); };
        shpKey[k].Move(left, top, width, KeyHeight);
    }

    cmdAns.Move(0, 6240, PadWidth, KeyHeight);
    cmdAns.setCaption("!");
    cmdAns.setFontSpec(palette::RoundedFace, 20.25, true);
    cmdAns.setAlignment(tk::vbCenter);
    cmdAns.setBackColor(0x0000FF00);
    cmdAns.setToolTipText(" Adivinar la palabra. ");
    cmdAns.Click = [this] { cmdAns_Click(); };
    cmdAns.MouseDown = [this] { cmdAns_MouseDown(); };
    cmdAns.MouseMove = [this] { cmdAns_MouseMove(); };
    shpKey[38].Move(0, 6240, PadWidth, KeyHeight);

    // The wash lightens every key but "!" while the board's answer box is
    // open: its colour is OR-ed onto the keys.
    shpVisible.Move(0, 0, PadWidth, 6255);
    shpVisible.setBackStyle(tk::vbOpaque);
    shpVisible.setBackColor(0x00C0C0C0);
    shpVisible.setDrawMode(tk::vbMergePen);
    shpVisible.setVisible(false);
}

void frmKey::AllWhite() {
    for (int k = 1; k <= 37; ++k) cmd[k].setBackColor(RestColor(k));
    cmdAns.setBackColor(AnswerRest);
}

void frmKey::Form_Load() {
    KeysRefresh();
    cmdAns.setBackColor(AnswerRest);
    Frame1.setVisible(Step != StepPlay);
}

void frmKey::Form_Unload(int& Cancel) {
    (void)Cancel;
    // Closing the keyboard makes "Mostrar teclado" usable again, unless the
    // board itself is going back to the menu.
    if (BackToMenu != True && frmVesko::isLoaded()) frmVesko::instance().mnuKeyBoard.setEnabled(true);
}

void frmKey::Form_KeyPress(int& KeyAscii) {
    // No round, no keys.
    if (!Frame1.Visible()) return;
    const int c = KeyAscii;
    if (c == '!') {
        cmdAns_Click();
        return;
    }
    if (!phrase_rules::PhraseCharacter(c) || shpVisible.Visible()) return;
    CurrentLetter = tk::UCase(QString(tk::AnsiChar(c)));
    LetterFromKeyboard = True;
    frmVesko::instance().cmdOk_Click();
}

void frmKey::cmd_Click(int Index) {
    tk::Label& key = cmd[Index];
    key.setBorderStyle(tk::vbBSNone);
    key.setBackColor(RestColor(Index));
    // While the answer box is open the letter keys send nothing.
    if (shpVisible.Visible()) return;
    CurrentLetter = key.Caption();
    LetterFromKeyboard = True;
    // The board plays the keyboard's letter even while its OK is disabled.
    frmVesko::instance().cmdOk_Click();
}

void frmKey::cmd_MouseDown(int Index) {
    for (int k = 1; k <= 37; ++k) cmd[k].setBorderStyle(tk::vbBSNone);
    cmd[Index].setBorderStyle(tk::vbFixedSingle);
}

void frmKey::cmd_MouseMove(int Index) {
    AllWhite();
    cmd[Index].setBackColor(LitColor(Index));
}

void frmKey::cmdAns_Click() {
    cmdAns.setBorderStyle(tk::vbBSNone);
    cmdAns.setBackColor(AnswerRest);
    frmVesko::instance().cmdMore_Click();
}

void frmKey::cmdAns_MouseDown() {
    cmdAns.setBorderStyle(tk::vbFixedSingle);
}

void frmKey::cmdAns_MouseMove() {
    AllWhite();
    cmdAns.setBackColor(KeyLit);
}

void frmKey::Frame1_MouseMove() {
    AllWhite();
}
