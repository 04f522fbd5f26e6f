#pragma once
#include <QIcon>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The modal About box: title, the text (two lines separated by CR LF) and
// the icon; returns when it is closed.
void ShellAbout(QWidget* parent, const QString& title, const QString& text, const QIcon& icon);

// While installed, the responder is told of each About box instead of one
// being shown (tests).
using AboutResponder = std::function<void(const QString& title, const QString& text)>;
void SetAboutResponder(AboutResponder responder);

}  // namespace platform
