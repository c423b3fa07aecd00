#pragma once
// Opening the SMS provider's web site in the user's web browser. Tests install their own
// opener to see what would be opened.

#include <QUrl>
#include <functional>

namespace sms {

using WebSiteOpener = std::function<void(const QUrl&)>;

// Opens an http or https address with the desktop's web browser; anything else is refused.
void openWebSite(const QString& address);
// nullptr restores the desktop's browser.
void setWebSiteOpener(WebSiteOpener opener);

}  // namespace sms
