#pragma once
#include <QByteArray>
#include <QIcon>

namespace platform {

// The program resource of the given number (the sounds 101 to 106), whole:
// the RIFF/WAVE image from its first byte to its last. Empty for a number the
// program does not carry.
QByteArray LoadResourceData(int number);

// The pictures carried with the program (Qt resource paths).
inline constexpr char kProgramIcon[] = ":/icons/plinvoro.png";            // 32 x 32
inline constexpr char kProgramIconLarge[] = ":/icons/plinvoro-128.png";   // 128 x 128
inline constexpr char kSplashWhite[] = ":/pictures/splash-white.png";     // 233 x 217, logo on white
inline constexpr char kSplashGrey[] = ":/pictures/splash-grey.png";       // 233 x 217, logo on grey
inline constexpr char kSoundOnPicture[] = ":/pictures/sound-on.png";      // 20 x 16
inline constexpr char kSoundOffPicture[] = ":/pictures/sound-off.png";    // 20 x 16
inline constexpr char kGoPicture[] = ":/pictures/go.png";                 // 33 x 33
inline constexpr char kRefreshPicture[] = ":/pictures/refresh.png";       // 33 x 33
inline constexpr char kExchangePicture[] = ":/pictures/exchange.png";     // 45 x 37
inline constexpr char kOtherWordPicture[] = ":/pictures/other-word.png";  // 32 x 32

// The icon every window shows, in both sizes.
QIcon ProgramIcon();

}  // namespace platform
