/*
 * Builds the appearance window, loads the stored design into it and turns clicks into changes of
 * the shared design settings. The style buttons and flag boxes write those settings at once, and a
 * timer repaints the six-letter preview from the flags, so the flag handlers never touch the
 * preview themselves. Cell background colours are the exception: the style handlers paint them
 * directly. The controls are built and wired in the constructor, while anything that depends on
 * the settings waits for Form_Load. GUARDAR saves what the settings already hold and closes the
 * window.
 */
#include "appearance/frmDiseno.h"

#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"

using namespace basVariables;
using tk::RGB;

namespace {

// The preview shows the board's five-colour cycle.
constexpr tk::Color Red = palette::CellCycle[0];
// Only the face of the COLORES button uses this one; Red serves as the mark by which Option0_Click
// recognises that style.
constexpr tk::Color Green = palette::CellCycle[3];

// Preview row: six cells 960 twips apart, an underline under each.
constexpr int CellLeft = 2940, CellTop = 3375, CellWidth = 735, CellHeight = 615, CellPitch = 960;
// The lines run 45 twips below the cells, whose bottom is 3375 + 615 = 3990. Being 15 shorter than
// a cell, each starts 7 in, which centres it.
constexpr int UnderlineY = 4035, UnderlineLength = 720;

}  // namespace

frmDiseño::frmDiseño() {
    setupWindow();
    setupBrowser();
    setupStyles();
}

// The index is used unchecked, so callers must stay within 1 to 6. The reference is to the
// window's own member, not to a copy.
tk::Label& frmDiseño::Cell(int i) {
    tk::Label* cells[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    return *cells[i - 1];
}

tk::Line& frmDiseño::Underline(int i) {
    tk::Line* lines[] = {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6};
    return *lines[i - 1];
}

void frmDiseño::setupWindow() {
    setCaption(QStringLiteral("ESCOJA UN DISEÑO:"));
    setBackColor(tk::vbWhite);
    setBorderStyle(tk::vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    // The same two constants go into LoadBackground's sizing of the shown picture; a literal here
    // would let the window and its picture drift apart.
    setWidth(DesignWidth);
    setHeight(DesignHeight);
    setCenterOnScreen(true);

    cmdOk.setCaption(QStringLiteral("GUARDAR"));
    cmdOk.setStyle(1);
    cmdOk.setForeColor(tk::vbWhite);
    cmdOk.setFontSpec(palette::RoundedFace, 14.25, true);
    cmdOk.Move(2700, 4650, 6015, 645);
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdOk.MouseMove = [this] { cmdOk_MouseMove(); };
}

void frmDiseño::setupStyles() {
    struct StyleButton {
        tk::OptionButton& button;
        const char* caption;
        const char* tip;
        tk::Color back, fore;
        void (frmDiseño::*click)();
    };
    const StyleButton styles[] = {
        {Option0, "LIBRE", " Estilo libre ", tk::vbWhite, tk::vbWhite, &frmDiseño::Option0_Click},
        {Option1, "NORMAL", " Estilo predeterminado ", tk::vbWhite, tk::vbBlack, &frmDiseño::Option1_Click},
        {Option2, "COLORES", " Estilo de colores ", Green, tk::vbBlack, &frmDiseño::Option2_Click},
        {Option3, "NEGRO", " Estilo blanco sobre negro ", tk::vbBlack, tk::vbWhite,
         &frmDiseño::Option3_Click},
    };
    // The tops come out at 3660, 4080, 4500 and 4920, so the last button ends at 5295, level with
    // the bottom of GUARDAR (4650 + 645).
    int top = 3660;
    for (const StyleButton& s : styles) {
        s.button.setStyle(1);
        s.button.setCaption(QString::fromUtf8(s.caption));
        s.button.setToolTipText(QString::fromUtf8(s.tip));
        s.button.setBackColor(s.back);
        s.button.setForeColor(s.fore);
        s.button.setFontSpec(palette::RoundedFace, 9.75, true);
        s.button.Move(60, top, 2535, 375);
        // The handler pointer is captured by value because the table is local and gone by the time
        // a click arrives.
        s.button.Click = [this, click = s.click] { (this->*click)(); };
        top += 420;
    }

    struct FlagBox {
        tk::CheckBox& box;
        const char* caption;
        void (frmDiseño::*click)();
    };
    const FlagBox boxes[] = {
        {cmdTrans, "FONDOS OPACOS", &frmDiseño::cmdTrans_Click},
        {cmdLetter, "LETRAS BLANCAS", &frmDiseño::cmdLetter_Click},
        {cmdWhite, "LINEAS BLANCAS", &frmDiseño::cmdWhite_Click},
    };
    // The boxes start at 2700, 4740 and 6780; the last ends at 8715, the right edge of GUARDAR.
    int left = 2700;
    for (const FlagBox& b : boxes) {
        b.box.setStyle(1);
        b.box.setCaption(QString::fromUtf8(b.caption));
        b.box.setFontSpec(palette::RoundedFace, 8.25, true);
        b.box.Move(left, 4125, 1935, 435);
        b.box.Click = [this, click = b.click] { (this->*click)(); };
        left += 2040;
    }

    const QString letters[] = {QStringLiteral("D"), QStringLiteral("I"), QStringLiteral("S"),
                               QStringLiteral("E"), QStringLiteral("Ñ"), QStringLiteral("O")};
    for (int i = 1; i <= 6; ++i) {
        tk::Label& cell = Cell(i);
        // Cell 1 stands at 2940 and cell 6 at 2940 + 5 * 960 = 7740.
        const int x = CellLeft + (i - 1) * CellPitch;
        cell.setCaption(letters[i - 1]);
        cell.setAlignment(tk::vbCenter);
        cell.setFontSpec(palette::RoundedFace, 26.25, true);
        cell.setBackColor(tk::vbWhite);
        cell.setBackStyle(tk::vbTransparent);
        cell.setForeColor(tk::vbBlack);
        cell.Move(x, CellTop, CellWidth, CellHeight);
        tk::Line& line = Underline(i);
        line.setBorderWidth(2);
        line.setBorderColor(tk::vbBlack);
        line.setPoints(x + 7, UnderlineY, x + 7 + UnderlineLength, UnderlineY);
    }

    tmrStyle.Tick = [this] { tmrStyle_Timer(); };
}

// ---------------------------------------------------------------- window

void frmDiseño::Form_Load() {
    // Any step that fails ends Load; only pointing the folder list at the
    // stored folder can fail in practice.
    cmdOk.setBackColor(palette::Rest);
    // LIBRE is built white on white, so its caption needs this other face colour to be seen.
    Option0.setBackColor(palette::Rest);

    // A stored style that matches none of the three named ones opens as LIBRE.
    switch (DesignStyle) {
        case CellStyleNormal:
            Option1.setValue(true);
            break;
        case CellStyleColors:
            Option2.setValue(true);
            break;
        case CellStyleBlack:
            Option3.setValue(true);
            break;
        default:
            Option0.setValue(true);
            break;
    }

    // An empty folder and a lone "/" both open the root. On failure the steps below are skipped,
    // so the picture and the flag boxes are not set from the settings.
    if (!Dir1.setPath(DesignFolder.size() > 1 ? DesignFolder : QStringLiteral("/"))) {
        tk::MsgBox(QStringLiteral("Hubo un problema al cargar el diseño de esta ventana."), tk::vbCritical);
        return;
    }
    // Dir1_Change fills the bar when the list moves; this covers opening on the folder the list
    // already shows, where no Change comes.
    txtDireccion.setText(DesignFolder);
    txtDireccion.setSelStart(int(DesignFolder.size()));

    // The board is the one that carries the picture; a window that merely
    // looks at it must not bring a board to life.
    const platform::Picture boardPicture =
        frmVesko::isLoaded() ? frmVesko::instance().Background() : platform::Picture();
    // The preview stretches the whole picture, while the window itself draws the shown part. With
    // no board loaded both receive an empty picture.
    Image1.setPicture(boardPicture.whole);
    setPicture(boardPicture.shown);

    // Ticking a cleared box runs its Click, which stores the value the flag
    // already holds.
    if (DesignTransparent == False) cmdTrans.setValue(tk::vbChecked);
    // The flags follow the style choice because style handlers write these boxes too.
    if (DesignWhiteLetters == True) cmdLetter.setValue(tk::vbChecked);
    if (DesignWhiteLines == True) cmdWhite.setValue(tk::vbChecked);
}

void frmDiseño::Form_Unload(int& Cancel) {
    (void)Cancel;
    // While the board is being closed for the menu the focus stays where it
    // is. A board that cannot take the focus (disabled behind another
    // window) simply does not get it; this window goes all the same.
    if (BackToMenu == False && frmVesko::isLoaded()) frmVesko::instance().SetFocus();
}

// cmdOk has no handler for the pointer leaving it, so the next move over the window itself
// restores its resting colour.
void frmDiseño::Form_MouseMove() {
    cmdOk.setBackColor(palette::Rest);
}

void frmDiseño::cmdOk_MouseMove() {
    cmdOk.setBackColor(palette::Hover);
}

void frmDiseño::cmdOk_Click() {
    // ConfSave reports its own failures; anything else that gets out of it
    // is told here, and the window closes either way.
    try {
        // Nothing is gathered from the controls first: their handlers have already stored each
        // choice.
        ConfSave();
    } catch (...) {
        tk::MsgBox(QStringLiteral("El diseño no se guardó, para ver la causa vealo en Ayuda."),
                   tk::vbCritical);
    }
    Unload();
}

// ---------------------------------------------------------------- style buttons

void frmDiseño::Option0_Click() {
    // The flags keep what the previous style left. After NEGRO, for example, both boxes stay
    // ticked but can now be changed.
    DesignStyle = CellStyleFree;
    cmdTrans.setEnabled(true);
    cmdLetter.setEnabled(true);
    // Only the colours of "COLORES" go; the black of "NEGRO" stays.
    if (Label1.BackColor() == Red)
        for (int i = 1; i <= 6; ++i) Cell(i).setBackColor(tk::vbWhite);
}

void frmDiseño::Option1_Click() {
    DesignStyle = CellStyleNormal;
    cmdTrans.setEnabled(true);
    cmdTrans.setValue(tk::vbUnchecked);
    cmdLetter.setEnabled(true);
    cmdLetter.setValue(tk::vbUnchecked);
    // The back style is left to the next timer tick, which takes it from DesignTransparent.
    for (int i = 1; i <= 6; ++i) {
        Cell(i).setBackColor(tk::vbWhite);
        Cell(i).setForeColor(tk::vbBlack);
    }
}

void frmDiseño::Option2_Click() {
    DesignStyle = CellStyleColors;
    cmdTrans.setEnabled(false);
    cmdTrans.setValue(tk::vbChecked);
    cmdLetter.setEnabled(false);
    cmdLetter.setValue(tk::vbUnchecked);
    // Stored directly as well, so the flag is right even if the box was already ticked and ran no
    // Click.
    DesignTransparent = False;
    // Five colours for six cells: cell 6 wraps round to the first, so it matches cell 1.
    const tk::Color cycle[] = {palette::CellCycle[0], palette::CellCycle[1], palette::CellCycle[2],
                               palette::CellCycle[3], palette::CellCycle[4], palette::CellCycle[0]};
    for (int i = 1; i <= 6; ++i) {
        Cell(i).setBackStyle(tk::vbOpaque);
        Cell(i).setBackColor(cycle[i - 1]);
        Cell(i).setForeColor(tk::vbBlack);
    }
}

void frmDiseño::Option3_Click() {
    DesignStyle = CellStyleBlack;
    cmdTrans.setEnabled(false);
    cmdTrans.setValue(tk::vbChecked);
    cmdLetter.setEnabled(false);
    cmdLetter.setValue(tk::vbChecked);
    DesignTransparent = False;
    for (int i = 1; i <= 6; ++i) {
        Cell(i).setBackStyle(tk::vbOpaque);
        Cell(i).setBackColor(tk::vbBlack);
        // This white lasts only while DesignWhiteLetters is True, since every tick sets the letter
        // colour again from that flag.
        Cell(i).setForeColor(tk::vbWhite);
    }
}

// ---------------------------------------------------------------- flag boxes

void frmDiseño::cmdTrans_Click() {
    // The box says opaque and the flag says transparent, so the sense is reversed: ticked stores
    // False.
    DesignTransparent = cmdTrans.Value() == tk::vbChecked ? False : True;
}

void frmDiseño::cmdLetter_Click() {
    // The box's state is translated to True or False, the two values the preview timer acts on.
    DesignWhiteLetters = cmdLetter.Value() == tk::vbChecked ? True : False;
}

void frmDiseño::cmdWhite_Click() {
    DesignWhiteLines = cmdWhite.Value() == tk::vbChecked ? True : False;
}

// The preview follows the flags; a flag holding anything but 0 or -1 leaves
// its property alone. Background colours belong to the style buttons.
void frmDiseño::tmrStyle_Timer() {
    for (int i = 1; i <= 6; ++i) {
        tk::Label& cell = Cell(i);
        if (DesignTransparent == False)
            cell.setBackStyle(tk::vbOpaque);
        else if (DesignTransparent == True)
            cell.setBackStyle(tk::vbTransparent);
        if (DesignWhiteLetters == False)
            cell.setForeColor(tk::vbBlack);
        else if (DesignWhiteLetters == True)
            cell.setForeColor(tk::vbWhite);
        // The underlines depend on this flag alone; no style button sets or locks it.
        if (DesignWhiteLines == False)
            Underline(i).setBorderColor(tk::vbBlack);
        else if (DesignWhiteLines == True)
            Underline(i).setBorderColor(tk::vbWhite);
    }
}
