#pragma once
// The on-screen keyboard beside the board.
#include "toolkit/toolkit.h"

class frmKey : public tk::FormOf<frmKey> {
public:
    frmKey();

    // Public methods.
    void AllWhite();

    // Event handlers.
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;
    void cmd_Click(int Index);
    void cmd_MouseDown(int Index);
    void cmd_MouseMove(int Index);
    void cmdAns_Click();
    void cmdAns_MouseDown();
    void cmdAns_MouseMove();
    void Frame1_MouseMove();

    // Controls: the label behind the pad, then the pad with its keys, the
    // key outlines and the wash over the keys.
    tk::Label Label1{this};
    tk::Frame Frame1{this};
    tk::ControlArray<tk::Label, 1, 37> cmd{Frame1};
    tk::Label cmdAns{Frame1};
    tk::ControlArray<tk::Shape, 1, 38> shpKey{Frame1};
    tk::Shape shpVisible{Frame1};
};
