#pragma once
// The document a navigation left in the browser: its address, the reply's HTTP status and,
// when a page arrived, the text of its body. A navigation that failed leaves a document
// without a body that says why.

#include <QString>
#include <QUrl>
#include <optional>

namespace browser {

enum class NavigationFailure {
    None,
    Refused,      // not an http or https address
    Unreachable,  // no connection to the host
    Dropped,      // the connection ended without a whole, readable reply
    TooLarge,     // the reply is longer than a reply may be
    TimedOut,     // no whole reply within the browser's time-out
    Stopped,      // Stop, or a new navigation, ended it
};

struct HtmlDocument {
    QUrl url;
    std::optional<QString> bodyText;  // the text of a text range over the body
    int status = 0;                   // the reply's HTTP status; 0 when none came
    NavigationFailure failure = NavigationFailure::None;
    // The whole request was written to a connection to its host, which may have acted on it,
    // even when no answer came. A connection that ended before that never gave it the request.
    bool requestSent = false;
};

}  // namespace browser
