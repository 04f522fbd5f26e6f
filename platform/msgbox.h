#pragma once
// Modal message boxes, titled with the application title. Tests answer them
// through a responder instead of waiting for a person.
#include <QString>
#include <functional>

namespace platform {

// Buttons, icons and answers, with the values the windows' code uses.
enum : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
};
enum : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// The buttons a style asks for (vbOKOnly ... vbYesNo), without its icon and
// default button.
constexpr int ButtonsOf(int style) {
    return style & 0x7;
}

// "Plinvoro Ostrevan": the caption of every message box and the About box.
QString AppTitle();

// Shows the box and returns the answer (vbOK, vbYes, vbNo ...).
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// While a responder is installed it answers every box instead of a person;
// it receives the prompt, the style and the title.
using MsgBoxResponder = std::function<int(const QString& prompt, int style, const QString& title)>;
void SetMsgBoxResponder(MsgBoxResponder responder);

// True while a message box is open (used to keep automatic presses from
// stacking boxes).
bool MsgBoxOpen();

}  // namespace platform
