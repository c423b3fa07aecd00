/*
 * Breaks text into lines by adding words while the measured width stays below maxWidth, and counts
 * the lines. Text is split at spaces only, so a word may still hold line breaks, which are kept
 * and start a fresh line.
 */
#include "explorerbar/wrap_text.h"

#include <QStringList>

namespace explorerbar {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString trimLeft(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

}  // namespace

QString WrapText(const QString& text, int maxWidth, int& lineCount,
                 const std::function<int(const QString&)>& textWidth) {
    QStringList words = text.split(QLatin1Char(' '));
    QString result;
    QString line;
    int n = 0;
    for (qsizetype i = 0; i < words.size();) {
        QString word = words[i];
        QString rest;
        const qsizetype breakAt = word.indexOf(kCrLf);
        if (breakAt >= 0) {
            rest = word.mid(breakAt);
            word = word.left(breakAt);
        }
        // The joining space is measured even when line is empty: at 6 pixels a character, a
        // six-letter first word needs 42 and does not fit in 42.
        if (textWidth(line + QLatin1Char(' ') + word) >= maxWidth) {
            result += line + kCrLf;
            line = word;
            ++n;
        } else {
            line = trimLeft(line + QLatin1Char(' ') + word);
        }
        if (breakAt < 0) {
            ++i;
            continue;
        }
        result += line;
        // Takes a whole run of breaks, so "a\r\n\r\nb" counts two here and three lines in the end.
        while (rest.startsWith(kCrLf)) {
            rest = rest.mid(2);
            result += kCrLf;
            ++n;
        }
        line.clear();
        // The index stays put; each such pass removes at least one break, so the loop ends.
        words[i] = rest;  // the rest is the next word
    }
    lineCount = n + 1;
    return result + line;
}

}  // namespace explorerbar
