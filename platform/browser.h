#pragma once
#include <QString>

namespace platform {

// The online help page: "http://" + the configured host + "/plinv-ov-help.html".
QString HelpAddress();

// Opens the address in the user's web browser; false when that failed.
bool OpenInBrowser(const QString& address);

}  // namespace platform
