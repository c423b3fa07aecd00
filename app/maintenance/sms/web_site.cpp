/*
 * Turns user-typed text into a web URL and hands it to one shared, replaceable opener, or to the
 * desktop.
 */
#include "maintenance/sms/web_site.h"

#include <QDesktopServices>

namespace sms {

namespace {
WebSiteOpener& opener() {
    static WebSiteOpener current;
    return current;
}
}  // namespace

void openWebSite(const QString& address) {
    // A bare host such as example.org gains the http scheme here, so it passes the check below.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https")) return;
    if (opener())
        opener()(url);
    else
        QDesktopServices::openUrl(url);
}

void setWebSiteOpener(WebSiteOpener replacement) {
    opener() = std::move(replacement);
}

}  // namespace sms
