#pragma once
// The player phrase window: the setter types a phrase ("LIBRE") or has one
// drawn from the word bank ("AL AZAR"), picks or types the theme, and says
// whether to guess too.
#include <QString>

#include "phrase/ThemePicker.h"
#include "toolkit/toolkit.h"

class frmWord1 : public tk::FormOf<frmWord1> {
public:
    frmWord1();

    // Public methods.
    // The code of a typed character when it may enter the phrase box, else 0.
    int Verificar_Tecla(int Tecla_Presionada);
    void Tema();

    // Event handlers.
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseMove() override;
    void cmdOk_MouseMove();
    void cmdOk_Click();
    void Option1_Click();
    void Option2_Click();
    void Check1_Click();
    void Check2_Click();
    void cmdIzq_Click();
    void cmdDer_Click();
    void cmdOther_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void txtWord_KeyPress(int& KeyAscii);
    void txtWord_Change();
    void txtWord_DblClick();
    void txtTheme_KeyPress(int& KeyAscii);
    void txtTheme_Change();
    void txtTheme_DblClick();
    void txtTheme_GotFocus();
    void txtTheme_LostFocus();

    // Window-level state, fresh at every opening.
    QString TypedPhrase;       // what was typed in "LIBRE", kept across "AL AZAR"
    bool KeepVisible = false;  // a redraw by "Otra palabra" keeps "VISIBLE" as it is
    bool WordSeen = false;     // the drawn phrase has been shown in clear

    // ---- Graphical controls, bottom of the stack first.
    tk::Shape shpFond{this};
    tk::Label Label1{this};
    tk::Label lblLettersLimit{this};
    tk::Label lblCartel1{this};
    tk::Label lblCartel2{this};
    tk::Label lblTheme{this};

    // ---- Windowed controls, in the order the focus moves through them.
    tk::TextBox txtWord{this};
    tk::CheckBox Check1{this};
    tk::CheckBox Check2{this};
    tk::OptionButton Option1{this};
    tk::OptionButton Option2{this};
    tk::TextBox txtTheme{this};
    tk::CommandButton cmdIzq{this};
    tk::CommandButton cmdDer{this};
    tk::CommandButton cmdOther{this};
    tk::CommandButton cmdOk{this};

    // ---- Timers.
    tk::Timer Timer1{this, 10, true};
    tk::Timer Timer2{this, 300, true};

private:
    phrase::ThemePicker m_picker;
    qsizetype m_countShown = -1;  // the length the counter last showed
};
