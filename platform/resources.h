#pragma once
#include <QByteArray>
#include <QIcon>

namespace platform {

// The program resource of the given number (the sounds 101 to 106), whole:
// the RIFF/WAVE image from its first byte to its last. Empty for a number the
// program does not carry.
QByteArray LoadResourceData(int number);

// The pictures carried with the program (Qt resource paths).
inline constexpr char SplashWhite[] = ":/pictures/splash-white.png";     // 233 x 217, logo on white
inline constexpr char SplashGrey[] = ":/pictures/splash-grey.png";       // 233 x 217, logo on grey
inline constexpr char SoundOnPicture[] = ":/pictures/sound-on.png";      // 20 x 16
inline constexpr char SoundOffPicture[] = ":/pictures/sound-off.png";    // 20 x 16
inline constexpr char GoPicture[] = ":/pictures/go.png";                 // 33 x 33
inline constexpr char RefreshPicture[] = ":/pictures/refresh.png";       // 33 x 33
inline constexpr char ExchangePicture[] = ":/pictures/exchange.png";     // 45 x 37
inline constexpr char OtherWordPicture[] = ":/pictures/other-word.png";  // 32 x 32

// The icon every window shows, drawn at each size a desktop asks for (the
// hicolor theme's sizes, which the install also fills), so that no size is
// scaled from another: ":/icons/plinvoro-<size>.png".
inline constexpr int ProgramIconSizes[] = {16, 22, 32, 48, 64, 128};
QString ProgramIconPath(int size);
QIcon ProgramIcon();

}  // namespace platform
