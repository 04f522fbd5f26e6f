#pragma once
// The theme row of both phrase windows: the theme label with its arrows and
// "Otra palabra", and the draw of a word of the shown theme.
#include <cstdint>
#include <functional>

#include "toolkit/toolkit.h"

namespace phrase {

// The values every draw takes, 0 <= r < 1. The program's source re-seeds a
// generator from the clock before each value; tests put in their own.
using RandomSource = std::function<double()>;
double Rnd();
// An empty source puts the clock-seeded generator back.
void SetRandomSource(RandomSource source);

class ThemePicker {
public:
    // drawnZeroTheme: the theme a drawn 0 stands for under the hidden theme;
    // the two windows map it differently.
    ThemePicker(tk::Form& form, tk::Label& lblTheme, tk::CommandButton& cmdIzq, tk::CommandButton& cmdDer,
                tk::CommandButton& cmdOther, tk::TextBox& txtWord, int16_t drawnZeroTheme);

    // Lays the row out: "<", the theme label, ">", "Otra palabra".
    void Place(int left, int top, int width, int height);
    void setVisible(bool visible);

    // Brings the theme label up to date (and saves the settings).
    void Tema();
    // First steps of ">" and "<": the next or previous theme, wrapping
    // through the hidden theme. The window then runs Tema and its redraw.
    void StepRight();
    void StepLeft();
    // A word of the selected theme (of a random theme under "????") into the
    // phrase box; the label's text becomes the round's theme.
    void Draw();

private:
    tk::Form& m_form;
    tk::Label& m_lblTheme;
    tk::CommandButton& m_cmdIzq;
    tk::CommandButton& m_cmdDer;
    tk::CommandButton& m_cmdOther;
    tk::TextBox& m_txtWord;
    int16_t m_drawnZeroTheme;
};

}  // namespace phrase
