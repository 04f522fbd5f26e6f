#pragma once
// The drawn phrase window: the program draws a word from the word bank and
// hands it to the board as stored; every player guesses.
#include "phrase/ThemePicker.h"
#include "toolkit/toolkit.h"

class frmWord2 : public tk::FormOf<frmWord2> {
public:
    frmWord2();

    // Public methods.
    void Tema();

    // Event handlers.
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseMove() override;
    void cmdOk_MouseMove();
    void cmdOk_Click();
    void cmdIzq_Click();
    void cmdDer_Click();
    void cmdOther_Click();
    void Timer2_Timer();

    // ---- Graphical controls, bottom of the stack first.
    tk::Shape shpFond{this};
    tk::Label Label1{this};
    tk::Label lblCartel2{this};
    tk::Label lblTheme{this};

    // ---- Windowed controls.
    tk::TextBox txtWord{this};
    tk::CommandButton cmdIzq{this};
    tk::CommandButton cmdDer{this};
    tk::CommandButton cmdOther{this};
    tk::CommandButton cmdOk{this};

    // ---- Timers.
    tk::Timer Timer2{this, 300, true};

private:
    phrase::ThemePicker m_picker;
};
