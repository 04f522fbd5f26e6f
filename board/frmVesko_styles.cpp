// The look of the 42 letter cells, re-derived from the appearance settings
// on every tick: the appearance window and the settings reader only write
// the fields, and the board follows within 100 ms.
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"

using namespace basVariables;

void frmVesko::setupStyles() {
    tmrDiseño.Tick = [this] { tmrDiseño_Timer(); };
}

void frmVesko::tmrDiseño_Timer() {
    const tk::Color underline = DesignWhiteLines == True ? tk::vbWhite : tk::vbBlack;
    for (int i = 1; i <= MaxPhraseLength; ++i) {
        tk::Label& cell = lblLetter[i];
        switch (DesignStyle) {
            case CellStyleNormal:
                cell.setBackStyle(tk::vbTransparent);
                cell.setBackColor(tk::vbWhite);
                cell.setForeColor(tk::vbBlack);
                break;
            case CellStyleColors:
                cell.setBackStyle(tk::vbOpaque);
                // One cycle runs on across the rows.
                cell.setBackColor(palette::CellCycle[(i - 1) % 5]);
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
