// Message boxes titled with the application title, answered by a person or,
// in tests, by an installed responder.
#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>
#include <vector>

namespace platform {

namespace {

MsgBoxResponder g_responder;
int g_open = 0;

// Counts the box as open for as long as it (or the responder) runs.
struct OpenBox {
    OpenBox() { ++g_open; }
    ~OpenBox() { --g_open; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;
};

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

struct Choice {
    QMessageBox::StandardButton button;
    int answer;
};

// Buttons of the box from left to right, with the answer each gives.
std::vector<Choice> choicesOf(int style) {
    switch (ButtonsOf(style)) {
        case vbOKCancel:
            return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        case 2:  // abort, retry, ignore
            return {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}};
        case vbYesNoCancel:
            return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        case vbYesNo:
            return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        case 5:  // retry, cancel
            return {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, vbCancel}};
        default:
            return {{QMessageBox::Ok, vbOK}};
    }
}

}  // namespace

QString AppTitle() {
    return QStringLiteral("Plinvoro Ostrevan");
}

void SetMsgBoxResponder(MsgBoxResponder responder) {
    g_responder = std::move(responder);
}

bool MsgBoxOpen() {
    return g_open > 0;
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    const QString caption = title.isEmpty() ? AppTitle() : title;
    const OpenBox open;
    if (g_responder) {
        // A copy: the responder may install another one while it answers.
        const MsgBoxResponder responder = g_responder;
        return responder(prompt, style, caption);
    }
    const std::vector<Choice> choices = choicesOf(style);
    QMessageBox box(iconOf(style), caption, prompt, QMessageBox::NoButton, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices) buttons |= c.button;
    box.setStandardButtons(buttons);
    const size_t def = (style & vbDefaultButton2) && choices.size() > 1 ? 1 : 0;
    box.setDefaultButton(choices[def].button);
    // Escape answers Cancel where there is one, or OK alone.
    for (const Choice& c : choices)
        if (c.answer == vbCancel || choices.size() == 1) box.setEscapeButton(c.button);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const Choice& c : choices)
        if (c.button == clicked) return c.answer;
    // Closed without a button: the answer Escape would give, else the last.
    for (const Choice& c : choices)
        if (c.answer == vbCancel) return vbCancel;
    return choices.back().answer;
}

}  // namespace platform
