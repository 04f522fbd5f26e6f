#include "startup/frmInicio.h"

#include "game_data/basVariables.h"
#include "game_data/palette.h"
#include "platform/resources.h"
#include "startup/frmMenu.h"

using tk::RGB;

namespace {

// A filled rectangle whose border takes the fill colour.
void fillShape(tk::Shape& s, tk::Color c) {
    s.setBackStyle(tk::vbOpaque);
    s.setBackColor(c);
    s.setBorderColor(c);
}

// A borderless frame holding a picture stretched to fill it.
void placePicture(tk::Frame& frame, tk::Image& image, const char* resource) {
    frame.setBorderStyle(tk::vbBSNone);
    frame.setCaption(QString());
    image.Move(0, 0, frame.Width(), frame.Height());
    image.setStretch(true);
    // A missing picture leaves the frame empty; the window works without it.
    image.setPicture(QPixmap(QString::fromLatin1(resource)));
}

}  // namespace

frmInicio::frmInicio() {
    setCaption("Inicio");
    setBorderStyle(tk::vbBSNone);
    setShowInTaskbar(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(tk::vbWhite);
    setClientSize(6135, 4815);
    setCenterOnScreen(true);

    Shape5.Move(480, 0, 5655, 3495);
    fillShape(Shape5, tk::vbBlack);

    Shape4.Move(0, 0, 6135, 4815);
    Shape4.setBackStyle(tk::vbTransparent);
    Shape4.setBorderColor(tk::vbBlack);

    Line1.setPoints(0, 3960, 6120, 3960);
    Line1.setBorderColor(tk::vbBlack);

    lblWord.Move(120, 4080, 5925, 630);
    lblWord.setCaption("PLINVORO OSTREVAN");
    lblWord.setAlignment(tk::vbCenter);
    lblWord.setBackStyle(tk::vbTransparent);
    lblWord.setFontSpec("Calibri", 26.25);
    lblWord.setForeColor(tk::vbWhite);

    Shape1.Move(6120, 3480, 15, 495);
    fillShape(Shape1, RGB(255, 0, 0));
    Shape2.Move(0, 0, 495, 15);
    fillShape(Shape2, RGB(0, 255, 0));
    Shape3.Move(0, 3480, 15, 15);
    fillShape(Shape3, RGB(0, 0, 255));
    Shape3.setVisible(false);

    Frame2.Move(600, 120, 3495, 3255);
    placePicture(Frame2, Image1, platform::SplashWhite);
    Frame1.Move(720, 360, 3015, 2775);
    placePicture(Frame1, ImageLogo, platform::SplashGrey);

    Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmInicio::Form_Load() {
    FadeLevel = 250;
    basVariables::SetDefaultPlayerNames();
}

void frmInicio::Timer1_Timer() {
    // The title fades from white to black, ten grey levels a tick.
    if (FadeFinished == basVariables::False) {
        if (FadeLevel > 250 || FadeLevel <= 0) {
            FadeFinished = basVariables::True;
        } else {
            FadeLevel = int16_t(FadeLevel - 10);
            lblWord.setForeColor(RGB(FadeLevel, FadeLevel, FadeLevel));
        }
    }

    // The green bar grows down the left edge; near the bottom the corner
    // grows with it.
    if (Shape2.Height() < 3775) {
        Shape2.setHeight(Shape2.Height() + 120);
        if (Shape2.Height() >= 3495 && Shape2.Height() <= 3975) Shape3.setHeight(Shape3.Height() + 120);
    }

    // The red bar grows to the left while the logo slides right; when it
    // reaches the panel's left edge the bars join and turn blue.
    if (Shape1.Left() > 0) {
        Shape1.setLeft(Shape1.Left() - 190);
        Shape1.setWidth(Shape1.Width() + 190);
        if (Shape1.Left() >= 0 && Shape1.Left() <= 480) {
            Shape3.setVisible(true);
            Shape3.setLeft(Shape2.Left());
            Shape3.setWidth(Shape2.Width());
            const tk::Color blue = palette::Rest;
            Shape2.setBackColor(blue);
            Shape2.setBorderColor(blue);
            Shape1.setBackColor(blue);
            Shape1.setBorderColor(blue);
        }
        Frame1.setLeft(Frame1.Left() + 60);
    } else {
        ++EndCount;
    }

    // A short pause on the finished picture, then the menu.
    if (EndCount == 5) {
        frmMenu::instance().Show();
        Unload();
    }
}
