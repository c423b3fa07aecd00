#pragma once
// Greedy word wrapping of a detail caption: words join a line while the line stays narrower
// than the width; line breaks (CR LF) in the text are kept.

#include <QString>
#include <functional>

namespace explorerbar {

// The text with CR LF between its lines; lineCount receives the number of lines. A first
// word wider than maxWidth starts the result with an empty line.
QString WrapText(const QString& text, int maxWidth, int& lineCount,
                 const std::function<int(const QString&)>& textWidth);

}  // namespace explorerbar
