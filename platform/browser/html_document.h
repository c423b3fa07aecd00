#pragma once
// The document a navigation left in the browser: its address and, when a page arrived, the
// text of its body. A navigation that failed (no connection, refused scheme, time-out,
// a reply too large) leaves a document without a body.

#include <QString>
#include <QUrl>
#include <optional>

namespace browser {

struct HtmlDocument {
    QUrl url;
    std::optional<QString> bodyText;  // the text of a text range over the body
};

}  // namespace browser
