#pragma once
// The colours and the face every window shares: blue at rest, green under
// the mouse, red for the accent, and the rounded bold face of the texts.
// Colours are 0x00BBGGRR values, the form the controls store.
#include <QString>

#include "platform/color.h"

namespace palette {

using platform::Color;
using platform::RGB;

constexpr Color Rest = RGB(27, 84, 227);
constexpr Color Hover = RGB(96, 186, 37);
constexpr Color Accent = RGB(207, 75, 51);

// The five-colour cycle of the letter cells' colour style: red, orange,
// yellow, green, blue.
constexpr Color CellCycle[5] = {RGB(255, 0, 0), RGB(255, 128, 0), RGB(255, 255, 0), RGB(0, 255, 0),
                                RGB(0, 0, 255)};

inline const QString RoundedFace = QStringLiteral("Arial Rounded MT Bold");

}  // namespace palette
