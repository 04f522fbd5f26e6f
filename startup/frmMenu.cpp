/*
 * Lays out the player-count window and turns a click or a digit key into the counts that the board
 * starts from. Tiles 1 to 3 call choose with fixed values, while the "+" label, its text box and
 * digit keys pressed on the form go through chooseThroughBox, which checks the number first. Both
 * routes end in cmdOk_Click, which fills in the remaining shared counts in basVariables, shows the
 * board and unloads this window. The hover handlers only change colours, the legend and which of
 * the label and the box is visible.
 */
#include "startup/frmMenu.h"

#include <QFontMetrics>

#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"

using tk::RGB;

namespace {

using palette::Accent;
constexpr tk::Color AtRest = palette::Rest;
constexpr tk::Color UnderMouse = palette::Hover;

// Tiles sit 1200 apart and are 1095 wide, which leaves gaps of 105; the last one ends at 3840 +
// 1095 = 4935, in line with the right edge of the question and the legend.
void tile(tk::Label& l, const QString& caption, int left) {
    l.Move(left, 600, 1095, 1095);
    l.setCaption(caption);
    l.setAlignment(tk::vbCenter);
    l.setForeColor(tk::vbWhite);
    l.setFontSpec(palette::RoundedFace, 45, true);
}

// The number read from the start of the text: "7" is 7, "0", a letter or
// nothing is 0.
int leadingNumber(const QString& text) {
    int value = 0;
    for (QChar c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c.unicode() - '0');
        // Stopping here keeps a long run of digits from overflowing: value is at most 1000 before
        // a step, so it never passes 10009. "12345" ends as 1234.
        if (value > 1000) break;
    }
    return value;
}

// The free face standing in for the designed one runs wider: the question
// would wrap under the tiles, so it gives up a little size instead.
void keepOnOneLine(tk::Label& l, double points) {
    // The font is measured again after each step, and the size never goes below 9 points even if
    // the text is still too wide: from 15.75 that is nine steps at most.
    while (points > 9 && QFontMetrics(l.font()).horizontalAdvance(l.Caption()) > l.width()) {
        points -= 0.75;
        l.setFontSpec(palette::RoundedFace, points, true);
    }
}

bool isCountKey(int KeyAscii) {
    return KeyAscii >= '1' && KeyAscii <= '9';
}

}  // namespace

frmMenu::frmMenu() {
    setCaption("PLINVORO OSTREVAN");
    setBackColor(tk::vbWhite);
    setClientSize(5175, 2415);
    setCenterOnScreen(true);
    setMaxButton(false);
    setMinButton(true);
    setBorderStyle(tk::vbSizable);

    lblMenu.Move(240, 120, 4695, 495);
    lblMenu.setCaption("¿Cuántos jugadores jugarán?");
    lblMenu.setAlignment(tk::vbCenter);
    lblMenu.setBackStyle(tk::vbTransparent);
    lblMenu.setFontSpec(palette::RoundedFace, 15.75, true);
    // Must follow Move, setCaption and setFontSpec, since it measures their result; the size
    // passed has to match the one just set.
    keepOnOneLine(lblMenu, 15.75);

    tile(cmdOption1, "1", 240);
    tile(cmdOption2, "2", 1440);
    tile(cmdOption3, "3", 2640);
    tile(lblMask, "+", 3840);

    // The same rectangle as lblMask, so swapping their visibility looks like one tile changing in
    // place.
    cmdOption4.Move(3840, 600, 1095, 1095);
    cmdOption4.setBorderStyle(tk::vbBSNone);
    cmdOption4.setAlignment(tk::vbCenter);
    cmdOption4.setMaxLength(1);
    cmdOption4.setForeColor(tk::vbWhite);
    cmdOption4.setFontSpec(palette::RoundedFace, 45, true);
    cmdOption4.setVisible(false);

    lblLeyend.Move(240, 1800, 4695, 375);
    lblLeyend.setAlignment(tk::vbCenter);
    lblLeyend.setForeColor(tk::vbWhite);
    lblLeyend.setFontSpec(palette::RoundedFace, 15, true);

    // Never shown: its Click is the hand-over that every choice runs.
    cmdOk.setVisible(false);
    cmdOk.setEnabled(false);

    lblMenu.MouseMove = [this] { lblMenu_MouseMove(); };
    cmdOption1.MouseMove = [this] { cmdOption1_MouseMove(); };
    cmdOption2.MouseMove = [this] { cmdOption2_MouseMove(); };
    cmdOption3.MouseMove = [this] { cmdOption3_MouseMove(); };
    lblMask.MouseMove = [this] { lblMask_MouseMove(); };
    cmdOption4.MouseMove = [this] { cmdOption4_MouseMove(); };
    cmdOption1.Click = [this] { cmdOption1_Click(); };
    cmdOption2.Click = [this] { cmdOption2_Click(); };
    cmdOption3.Click = [this] { cmdOption3_Click(); };
    lblMask.Click = [this] { lblMask_Click(); };
    cmdOption4.Click = [this] { cmdOption4_Click(); };
    // The key is passed on by reference so that the handler's change to it reaches the caller.
    cmdOption4.KeyPress = [this](int& KeyAscii) { cmdOption4_KeyPress(KeyAscii); };
    cmdOk.Click = [this] { cmdOk_Click(); };
}

void frmMenu::Form_Load() {
    RecordedHeight = int16_t(Height());
    RecordedWidth = int16_t(Width());
    basVariables::BackToMenu = basVariables::False;

    cmdOption1.setBackColor(Accent);
    cmdOption2.setBackColor(AtRest);
    cmdOption3.setBackColor(AtRest);
    lblMask.setBackColor(AtRest);
    cmdOption4.setBackColor(Accent);
    lblLeyend.setBackColor(RGB(0, 120, 240));
    lblLeyend.setCaption("BIENVENIDOS");
}

void frmMenu::Form_Resize() {
    // The border can be dragged, but the menu keeps the size it loaded with.
    if (WindowState() != tk::vbNormal) return;
    // Each size is set only when it differs, so a resize raised by the correction itself finds
    // nothing left to do.
    if (Height() != RecordedHeight) setHeight(RecordedHeight);
    if (Width() != RecordedWidth) setWidth(RecordedWidth);
}

// A digit pressed on the form chooses at once, by way of the box's text. Key "1" therefore starts
// with PhraseByPlayer True, where tile "1" gives False. A digit above MaxPlayers stays in the box
// and chooses nothing.
void frmMenu::Form_KeyPress(int& KeyAscii) {
    if (!isCountKey(KeyAscii)) return;
    cmdOption4.setText(QString(QChar(KeyAscii)));
    cmdOption4_Click();
}

// ---- Hover

void frmMenu::tilesAtRest() {
    cmdOption1.setBackColor(Accent);
    cmdOption2.setBackColor(AtRest);
    cmdOption3.setBackColor(AtRest);
}

void frmMenu::showMask() {
    lblMask.setVisible(true);
    cmdOption4.setVisible(false);
}

void frmMenu::Form_MouseMove() {
    lblLeyend.setCaption("");
    tilesAtRest();
    showMask();
}

void frmMenu::lblMenu_MouseMove() {
    lblLeyend.setCaption("BIENVENIDOS");
    tilesAtRest();
    showMask();
}

void frmMenu::hoverTile(tk::Label& tile, const QString& legend) {
    // Resets all three tiles first; done after the highlight, it would wipe it out.
    tilesAtRest();
    tile.setBackColor(UnderMouse);
    lblLeyend.setCaption(legend);
    showMask();
}

void frmMenu::cmdOption1_MouseMove() {
    hoverTile(cmdOption1, "Juega Solo.");
}

void frmMenu::cmdOption2_MouseMove() {
    hoverTile(cmdOption2, "Juega con 1 amigo.");
}

void frmMenu::cmdOption3_MouseMove() {
    hoverTile(cmdOption3, "Juega con 2 amigos.");
}

void frmMenu::lblMask_MouseMove() {
    // The box takes the "+" label's place while the mouse is on it.
    lblMask.setVisible(false);
    cmdOption4.setVisible(true);
}

void frmMenu::cmdOption4_MouseMove() {
    cmdOption4.setBackColor(UnderMouse);
    cmdOption4.setSelStart(1);
    // An empty box gets a default, so a click without typing asks for 4 players; a digit already
    // typed is kept.
    if (cmdOption4.Text().isEmpty()) cmdOption4.setText("4");
    lblLeyend.setCaption("Juega con varios amigos.");
    tilesAtRest();
}

// ---- Choices

void frmMenu::choose(int count, int16_t phraseByPlayer) {
    basVariables::PlayerCount = int16_t(count);
    basVariables::PhraseByPlayer = phraseByPlayer;
    cmdOk_Click();
}

void frmMenu::cmdOption1_Click() {
    // Alone: the program draws the phrase.
    choose(1, basVariables::False);
}

void frmMenu::cmdOption2_Click() {
    choose(2, basVariables::True);
}

void frmMenu::cmdOption3_Click() {
    choose(3, basVariables::True);
}

void frmMenu::chooseThroughBox() {
    const int count = leadingNumber(cmdOption4.Text());
    // Empty text or "0" reads as 0 and fails the range check, so the menu simply stays open.
    if (count >= 1 && count <= basVariables::MaxPlayers) choose(count, basVariables::True);
}

void frmMenu::lblMask_Click() {
    chooseThroughBox();
}

void frmMenu::cmdOption4_Click() {
    chooseThroughBox();
}

void frmMenu::cmdOption4_KeyPress(int& KeyAscii) {
    // A digit replaces the box's one character instead of being refused by
    // its length limit; it does not choose yet.
    if (!isCountKey(KeyAscii)) return;
    cmdOption4.setText(QString(QChar(KeyAscii)));
    cmdOption4.setSelStart(1);
    KeyAscii = 0;
}

void frmMenu::cmdOk_Click() {
    basVariables::CurrentPlayer = 1;
    basVariables::PlayerTotal = basVariables::PlayerCount;
    // Everyone but one player guesses: 3 players give 2 guessers, and a lone player gives 0. The
    // counts are all stored before the board is shown.
    basVariables::GuesserCount = int16_t(basVariables::PlayerCount - 1);
    frmVesko::instance().Show();
    Unload();
}
