/*
 * Builds nine fixed rows of controls, then shows and fills as many as the current round calls for.
 * The constructor lays out each row and ties its events to handlers that receive the row number;
 * Form_Load then brings in the stored names and places the buttons. Edits and exchanges stay in
 * the text boxes until cmdOk_Click copies them to PlayerName and unloads the window.
 * LastFocusedRow links the focus and mouse handlers: it marks the box that the hover repainting
 * must leave alone.
 */
#include "startup/frmNames.h"

#include <QApplication>
#include <algorithm>

#include "board/PlayerShow.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"
#include "platform/resources.h"

using basVariables::DefaultPlayerName;
using basVariables::MaxPlayers;

namespace {

constexpr tk::Color LightGrey = 0xE0E0E0;
constexpr tk::Color RestFore = 0xC0C0C0;
constexpr tk::Color Focused = palette::Rest;
constexpr tk::Color UnderMouse = palette::Hover;
constexpr int RowTop = 120;
constexpr int RowPitch = 600;

// The focus may sit on a widget inside the box, so descendants count as well as the box itself.
// With no focused widget the answer is false.
bool holdsFocus(const tk::TextBox& box) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == &box || box.isAncestorOf(f));
}

void setColours(tk::TextBox& box, tk::Color fore, tk::Color back) {
    box.setForeColor(fore);
    box.setBackColor(back);
}

}  // namespace

frmNames::frmNames() {
    setCaption("JUGADORES:");
    setBackColor(tk::vbWhite);
    setBorderStyle(tk::vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setCenterOnScreen(true);
    // The height follows the rows shown and is set at Load.
    setClientSize(3015, 1335);

    for (int i = 1; i <= MaxPlayers; ++i) {
        tk::Frame& row = Frame[i];
        // Rows count from 1, so row 3 stands at 120 + 600 * 2 = 1320.
        row.Move(120, RowTop + RowPitch * (i - 1), 2775, 495);
        row.setBorderStyle(tk::vbBSNone);
        row.setCaption(QString());
        row.setBackColor(LightGrey);
        row.setVisible(i == 1);

        tk::TextBox& box = txtPlayer[i];
        box.Move(0, 0, 2295, 495);
        box.setAlignment(tk::vbCenter);
        box.setFontSpec(palette::RoundedFace, 18, true);
        box.setMaxLength(10);
        box.setText(DefaultPlayerName(i));
        setColours(box, RestFore, tk::vbWhite);

        tk::CheckBox& tick = Check[i];
        tick.Move(2430, 120, 255, 255);
        tick.setBackColor(LightGrey);
        tick.setCaption(QString());
        tk::Shape& outline = shpCheck[i];
        outline.Move(2400, 90, 315, 315);
        outline.setBackStyle(tk::vbTransparent);

        // The row number is captured by value, because i is gone by the time an event fires.
        box.GotFocus = [this, i] { txtPlayer_GotFocus(i); };
        box.LostFocus = [this, i] { txtPlayer_LostFocus(i); };
        box.KeyPress = [this, i](int& KeyAscii) { txtPlayer_KeyPress(i, KeyAscii); };
        box.MouseMove = [this, i] { txtPlayer_MouseMove(i); };
        tick.Click = [this, i] { Check_Click(i); };
    }

    cmdOk.Move(120, RowTop + RowPitch, 2295, 495);
    cmdOk.setStyle(1);
    cmdOk.setCaption("ACEPTAR");
    cmdOk.setFontSpec("Calibri", 15.75);
    cmdOk.setBackColor(tk::vbWhite);

    cmdChange.Move(2400, RowTop + RowPitch, 495, 495);
    cmdChange.setStyle(1);
    cmdChange.setBackColor(tk::vbWhite);
    cmdChange.setPicture(QPixmap(platform::ExchangePicture));
    cmdChange.setToolTipText(" Cambiar Posiciones ");

    cmdOk.MouseMove = [this] { cmdOk_MouseMove(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdChange.Click = [this] { cmdChange_Click(); };
}

// With LastFocusedRow at 0 no row is skipped and all boxes go back to the resting colours.
void frmNames::AllGris() {
    for (int i = 1; i <= MaxPlayers; ++i)
        if (i != LastFocusedRow) setColours(txtPlayer[i], RestFore, tk::vbWhite);
}

void frmNames::Form_Load() {
    using namespace basVariables;
    // An empty stored name leaves the default that the constructor put in the box.
    for (int i = 1; i <= MaxPlayers; ++i)
        if (!PlayerName[size_t(i)].isEmpty()) txtPlayer[i].setText(PlayerName[size_t(i)]);

    // The buttons stand under the last row shown; with the phrase drawn by
    // the program only the one player's row shows.
    cmdOk.setTop(Frame[2].Top());
    if (PhraseByPlayer == True) {
        // The cap keeps i within the Frame array. With four players the last frame is at 1920, so
        // the buttons go to 2520 and the height becomes 3735.
        const int rows = std::min<int>(PlayerCount, MaxPlayers);
        for (int i = 1; i <= rows; ++i) {
            Frame[i].setVisible(true);
            cmdOk.setTop(Frame[i].Top() + RowPitch);
        }
    }
    cmdChange.setTop(cmdOk.Top());
    setHeight(cmdOk.Top() + 1215);
}

void frmNames::Form_Unload(int& Cancel) {
    (void)Cancel;
    // The board was disabled while the names were edited.
    frmVesko::ReturnFromWindow();
}

void frmNames::Form_MouseMove() {
    cmdOk.setBackColor(tk::vbWhite);
    AllGris();
}

void frmNames::cmdOk_MouseMove() {
    cmdOk.setBackColor(Focused);
    AllGris();
}

void frmNames::refillEmpty(int row) {
    if (txtPlayer[row].Text().isEmpty()) txtPlayer[row].setText(DefaultPlayerName(row));
}

void frmNames::cmdOk_Click() {
    // Enter in a name box gets here without the box losing the focus, so txtPlayer_LostFocus has
    // not yet refilled it. Without this step a default name cleared on focus would be stored as
    // empty.
    for (int i = 1; i <= MaxPlayers; ++i)
        if (holdsFocus(txtPlayer[i])) refillEmpty(i);
    for (int i = 1; i <= MaxPlayers; ++i) basVariables::PlayerName[size_t(i)] = txtPlayer[i].Text();
    basVariables::PlayerShow();
    Unload();
}

// Swaps the first and last ticked rows, such as 2 and 5; with no tick or a single one nothing
// happens. The ticks stay, so a second click swaps the names back.
void frmNames::cmdChange_Click() {
    LastFocusedRow = 0;
    int first = 0, last = 0;
    for (int i = 1; i <= MaxPlayers; ++i) {
        if (Check[i].Value() != tk::vbChecked) continue;
        if (first == 0) first = i;
        last = i;
    }
    if (first == 0 || first == last) return;
    const QString name = txtPlayer[first].Text();
    txtPlayer[first].setText(txtPlayer[last].Text());
    txtPlayer[last].setText(name);
}

void frmNames::Check_Click(int Index) {
    LastFocusedRow = 0;
    // Only two names can be exchanged: a third tick is undone at once.
    int ticked = 0;
    for (int i = 1; i <= MaxPlayers; ++i) {
        if (Check[i].Value() != tk::vbChecked) continue;
        if (++ticked == 3) {
            // The row just clicked is undone, not the row where the count reached three: with 1
            // and 4 ticked, a click on 2 counts the third tick at row 4 but unticks 2.
            Check[Index].setValue(tk::vbUnchecked);
            return;
        }
    }
}

void frmNames::txtPlayer_GotFocus(int Index) {
    LastFocusedRow = int16_t(Index);
    setColours(txtPlayer[Index], tk::vbWhite, Focused);
    // A row's own default name is cleared so that a new one can be typed at
    // once; a name someone typed stays.
    if (txtPlayer[Index].Text() == DefaultPlayerName(Index)) txtPlayer[Index].setText("");
}

// Colours this box directly, since LastFocusedRow may still name it and AllGris would then pass
// over it.
void frmNames::txtPlayer_LostFocus(int Index) {
    setColours(txtPlayer[Index], RestFore, tk::vbWhite);
    refillEmpty(Index);
}

void frmNames::txtPlayer_KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    // The range test must come first, as the last row has no frame after it. A hidden next row
    // also ends the chain: with three rows shown, Enter in the third accepts the names.
    if (Index < MaxPlayers && Frame[Index + 1].Visible())
        txtPlayer[Index + 1].SetFocus();
    else
        cmdOk_Click();
}

// The hover colours stay until AllGris runs from the form's or the button's mouse move, or the box
// gains or loses the focus.
void frmNames::txtPlayer_MouseMove(int Index) {
    cmdOk.setBackColor(tk::vbWhite);
    if (Index != LastFocusedRow) setColours(txtPlayer[Index], tk::vbWhite, UnderMouse);
}
