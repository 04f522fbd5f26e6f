#include "platform/browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {
BrowserOpener& Opener() {
    static BrowserOpener opener;
    return opener;
}
}  // namespace

QString HelpAddress() {
    return QStringLiteral("http://" PLINVORO_HELP_HOST "/plinv-ov-help.html");
}

void SetBrowserOpener(BrowserOpener opener) {
    Opener() = std::move(opener);
}

bool OpenInBrowser(const QString& address) {
    if (Opener()) return Opener()(address);
    const QUrl url(address, QUrl::StrictMode);
    // Only web pages: whatever else a text may name (a file, a program's own
    // scheme) is not for the browser to open from here.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace platform
