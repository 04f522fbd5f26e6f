#pragma once
#include <QString>
#include <functional>

namespace platform {

// The online help page: "http://" + the configured host + "/plinv-ov-help.html".
QString HelpAddress();

// Opens the address in the user's web browser; false when that failed.
bool OpenInBrowser(const QString& address);

// While installed, the opener is handed every address instead of the browser
// (tests); its answer is OpenInBrowser's. An empty function removes it.
using BrowserOpener = std::function<bool(const QString& address)>;
void SetBrowserOpener(BrowserOpener opener);

}  // namespace platform
