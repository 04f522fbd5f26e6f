#pragma once
// The splash window: gives the players their default names, plays a short
// animation and hands over to the player-count menu.
#include <cstdint>

#include "game_data/basVariables.h"
#include "toolkit/toolkit.h"

class frmInicio : public tk::FormOf<frmInicio> {
public:
    frmInicio();

    // Event handlers.
    void Form_Load() override;
    void Timer1_Timer();

    // The animation's own state.
    int16_t FadeLevel = 0;                       // grey level of the title
    int16_t FadeFinished = basVariables::False;  // the title has reached black
    int16_t EndCount = 0;                        // ticks since the red bar reached the left edge

    // ---- Graphical controls, bottom of the stack first.
    tk::Shape Shape5{this};  // black panel behind the pictures
    tk::Shape Shape4{this};  // outline of the whole window
    tk::Line Line1{this};    // rule under the panel
    tk::Label lblWord{this};
    tk::Shape Shape1{this};  // red bar, grows to the left
    tk::Shape Shape2{this};  // green bar, grows downwards
    tk::Shape Shape3{this};  // corner where the bars meet

    // ---- Windowed controls: the logo frame lies above the first picture.
    tk::Frame Frame2{this};
    tk::Image Image1{Frame2};
    tk::Frame Frame1{this};
    tk::Image ImageLogo{Frame1};

    tk::Timer Timer1{this, 50, true};
};
