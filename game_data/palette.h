#pragma once
// The colours and the face every window shares: blue at rest, green under
// the mouse, red for the accent, and the rounded bold face of the texts.
// Colours are 0x00BBGGRR values, the form the controls store.
#include <QString>
#include <cstdint>

namespace palette {

constexpr uint32_t FromRGB(int r, int g, int b) {
    return (uint32_t(r) & 0xFF) | ((uint32_t(g) & 0xFF) << 8) | ((uint32_t(b) & 0xFF) << 16);
}

constexpr uint32_t Rest = FromRGB(27, 84, 227);
constexpr uint32_t Hover = FromRGB(96, 186, 37);
constexpr uint32_t Accent = FromRGB(207, 75, 51);

// The five-colour cycle of the letter cells' colour style: red, orange,
// yellow, green, blue.
constexpr uint32_t CellCycle[5] = {FromRGB(255, 0, 0), FromRGB(255, 128, 0), FromRGB(255, 255, 0),
                                   FromRGB(0, 255, 0), FromRGB(0, 0, 255)};

inline const QString RoundedFace = QStringLiteral("Arial Rounded MT Bold");

}  // namespace palette
