#pragma once
// Report fonts print the letters of Latin, Greek and Cyrillic text each as its own glyph,
// unshaped, so that the text of a PDF is found and copied as written (no "fi" ligature glyph).
// Qt leaves the letters of most other scripts unshaped in such a font too, Arabic among them,
// whose letters would then print unjoined: runs of those scripts are shaped, as a label shapes
// them. Measuring and printing both go through these runs, so a box fits what it prints.

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

namespace report {

// The runs of the text to shape, each with the font that shapes it; none for a text whose
// letters stand alone (or in a font that shapes all text anyway).
QList<QTextLayout::FormatRange> shapedRuns(const QFont& font, const QString& text);

// The width of the text printed on one line.
qreal printedWidth(const QFont& font, const QString& text);

}  // namespace report
