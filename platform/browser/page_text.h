#pragma once
// The text of a page as a text range over its body gives it: a plain-text reply as it came,
// an HTML page reduced to what it shows (tags, comments, scripts and styles dropped,
// character references decoded, blank runs folded, block ends as line breaks).

#include <QByteArray>
#include <QString>

namespace browser {

// Decodes the reply's bytes by the charset of its content type (UTF-8 when none is named
// and the bytes are valid UTF-8, Windows-1252 otherwise) and reduces HTML to its text.
QString pageText(const QByteArray& content, const QString& contentType);

// The shown text of an HTML text: only what lies inside <body> when the page has one.
QString htmlText(const QString& html);

}  // namespace browser
