#pragma once
// What the two phrase windows have in common apart from the theme row: the
// look of the window and its headings, and the pieces of the hand-over that
// are the same in both.
#include <QString>
#include <cstdint>

#include "game_data/palette.h"
#include "toolkit/toolkit.h"

namespace phrase {

// The shared palette: OK at rest and under the pointer, the band behind the
// rows, and the dark blue of the phrase and theme text.
constexpr tk::Color OkRest = palette::Accent;
constexpr tk::Color OkHover = palette::Hover;
constexpr tk::Color BandBlue = palette::Rest;
constexpr tk::Color TextBlue = 0x00400000;

// Fixed single border, no minimise or maximise button, white, centred.
void StyleWindow(tk::Form& form, int clientWidth, int clientHeight);
// A heading: white capitals on a black strip.
void StyleHeading(tk::Label& heading, const QString& caption, int left, int top, int width, int height);
// The phrase box: large dark blue text, centred, masked with "?".
void StylePhraseBox(tk::TextBox& box, int left, int top, int width, int height);
// The blue band behind the rows (its colour is set by the window's Load).
void StyleBand(tk::Shape& band, int left, int top, int width, int height);
// The OK button.
void StyleOk(tk::CommandButton& ok, int left, int top, int width, int height);

int16_t CountSpaces(const QString& text);

// Two accepted drawn phrases in a row with the same theme text switch
// "Palabra automática" on.
void AutoWordRule();

// "Tema: " and the theme, or "(Ninguno)" when there is none.
QString CaptionFor(const QString& theme);

}  // namespace phrase
