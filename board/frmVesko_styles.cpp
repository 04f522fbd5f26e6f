// The look of the 42 letter cells, re-derived from the appearance settings
// on every tick: the appearance window and the settings reader only write
// the fields, and the board follows within 100 ms.
#include "board/frmVesko.h"
#include "game_data/basVariables.h"

using namespace basVariables;

namespace {

constexpr tk::Color Red = 0x000000FF;
constexpr tk::Color Orange = 0x000080FF;  // RGB(255,128,0)
constexpr tk::Color Yellow = 0x0000FFFF;
constexpr tk::Color Green = 0x0000FF00;
constexpr tk::Color Blue = 0x00FF0000;

// The colour style runs one five-colour cycle across the rows.
constexpr tk::Color CellCycle[5] = {Red, Orange, Yellow, Green, Blue};

}  // namespace

void frmVesko::setupStyles() {
    tmrDiseño.Tick = [this] { tmrDiseño_Timer(); };
}

void frmVesko::tmrDiseño_Timer() {
    const tk::Color underline = DesignWhiteLines == True ? tk::vbWhite : tk::vbBlack;
    for (int i = 1; i <= 42; ++i) {
        tk::Label& cell = lblLetter[i];
        switch (DesignStyle) {
            case CellStyleNormal:
                cell.setBackStyle(tk::vbTransparent);
                cell.setBackColor(tk::vbWhite);
                cell.setForeColor(tk::vbBlack);
                break;
            case CellStyleColors:
                cell.setBackStyle(tk::vbOpaque);
                cell.setBackColor(CellCycle[(i - 1) % 5]);
                cell.setForeColor(tk::vbBlack);
                break;
            case CellStyleBlack:
                cell.setBackStyle(tk::vbOpaque);
                cell.setBackColor(tk::vbBlack);
                cell.setForeColor(tk::vbWhite);
                break;
            default:  // CellStyleFree: the three flags act
                cell.setBackStyle(DesignTransparent == True ? tk::vbTransparent : tk::vbOpaque);
                cell.setBackColor(tk::vbWhite);
                cell.setForeColor(DesignWhiteLetters == True ? tk::vbWhite : tk::vbBlack);
                break;
        }
        lnLetter[i].setBorderColor(underline);
    }
}
