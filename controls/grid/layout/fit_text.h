#pragma once
// Breaking texts into lines that fit a width, and the height a row's wrapped texts need.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>

namespace grid {

// Width in pixels of a text in the font the caller chose.
using TextWidthFn = std::function<int32_t(QStringView)>;

// The text trimmed, CR LF pairs as blanks, broken with CR LF after the last break point
// (any character but an ASCII letter or "_") of each line that reaches maxWidth. With
// maxLines (-1 for no limit) lines finished and text left over, the last line ends in
// "..." and stays within maxWidth. A word without break points is never split.
QString FitText(const QString& text, int32_t maxWidth, int32_t maxLines, const TextWidthFn& width);

// A column heading broken into lines at FitText's break points and after each "_" (headings
// are field names, whose words "_" joins: "Last_Maintainance_Date"), a word joining a line only
// while the line stays within maxWidth; with maxLines reached, as FitText ends its last line.
QString FitHeading(const QString& heading, int32_t maxWidth, int32_t maxLines,
                   const TextWidthFn& width);

// The pixel height a row needs: `tallest` is the tallest measured cell text, `oneLine`
// the height of one text line in a standard row; any maxLineCount a Long holds.
int32_t AutoRowPixelHeight(int32_t tallest, int32_t oneLine, int32_t maxLineCount,
                           int32_t minVerticalOffset);

}  // namespace grid
