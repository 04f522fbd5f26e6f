#pragma once
// The application as the program sets it up: its name, the desktop entry its
// windows belong to, the icon every window shows, the faces that stand in for
// the designed ones, and the toolkit's own set-up. main(), and every test
// suite and benchmark that opens the game's windows, call it once before any
// window is made, so that they all run the program as it is shipped.
#include <QApplication>
#include <QFont>
#include <QIcon>

#include "platform/msgbox.h"
#include "platform/resources.h"
#include "toolkit/toolkit.h"

namespace program {

inline void InitApplication(QApplication& application) {
    QApplication::setApplicationName(platform::AppTitle());
    // The installed menu entry is named by the id, not by the program: a
    // Wayland desktop matches the windows to it by this name (X11 desktops
    // by the entry's StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral(PLINVORO_APP_ID));
    const QIcon icon = platform::ProgramIcon();
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
    // The designed faces are not free; these keep the metrics close.
    QFont::insertSubstitution(QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("Comfortaa"));
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    tk::InitApplication(application);
}

}  // namespace program
