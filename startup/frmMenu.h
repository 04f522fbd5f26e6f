#pragma once
// The player-count menu: how many play, and whether a player or the program
// supplies the phrase. A choice hands the counts to the board at once.
#include <cstdint>

#include "toolkit/toolkit.h"

class frmMenu : public tk::FormOf<frmMenu> {
public:
    frmMenu();

    // Event handlers.
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_MouseMove() override;
    void lblMenu_MouseMove();
    void cmdOption1_MouseMove();
    void cmdOption2_MouseMove();
    void cmdOption3_MouseMove();
    void lblMask_MouseMove();
    void cmdOption4_MouseMove();
    void cmdOption1_Click();
    void cmdOption2_Click();
    void cmdOption3_Click();
    void lblMask_Click();
    void cmdOption4_Click();
    void cmdOption4_KeyPress(int& KeyAscii);
    void cmdOk_Click();

    // Size recorded at Load, in twips.
    int16_t RecordedHeight = 0;
    int16_t RecordedWidth = 0;

    // ---- Graphical controls.
    tk::Label lblMenu{this};
    tk::Label cmdOption1{this};
    tk::Label cmdOption2{this};
    tk::Label cmdOption3{this};
    tk::Label lblMask{this};
    tk::Label lblLeyend{this};

    // ---- Windowed controls.
    tk::TextBox cmdOption4{this};
    tk::CommandButton cmdOk{this};

private:
    // The three tiles at rest, and the "+" label in front of the box: what
    // the hovers start from.
    void tilesAtRest();
    void showMask();
    void hoverTile(tk::Label& tile, const QString& legend);
    // Sets the count and who supplies the phrase, then hands over.
    void choose(int count, int16_t phraseByPlayer);
    // A count made through the box or a digit key: a player supplies the
    // phrase, whatever the count.
    void chooseThroughBox();
};
