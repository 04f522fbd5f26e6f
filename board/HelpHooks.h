#pragma once
// How the board's help command tests the network and opens the help page.
// They default to the platform's; tests put their own in place to run the
// command without a network or a browser.
#include <QString>
#include <functional>

namespace boardhelp {

// Whether a network connection is up.
extern std::function<bool()> NetworkAlive;
// Opens the address in the user's browser; false when that failed.
extern std::function<bool(const QString& address)> OpenPage;

// Puts the platform's back.
void RestoreDefaults();

}  // namespace boardhelp
