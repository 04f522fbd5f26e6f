#pragma once
// Colours as the original platform wrote them: 0x00BBGGRR, red in the low
// byte. The controls store such values and the game's palette is written in
// them, so both pack a colour here, the one way.
#include <cstdint>

namespace platform {

using Color = uint32_t;  // 0x00BBGGRR
constexpr Color RGB(int r, int g, int b) {
    return (Color(r) & 0xFF) | ((Color(g) & 0xFF) << 8) | ((Color(b) & 0xFF) << 16);
}

}  // namespace platform
