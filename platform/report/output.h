#pragma once
// Drawing a composed report: on any painter, into an image, on a printer, into a PDF file.

#include <QImage>
#include <QString>

#include "report/document.h"

class QPainter;
class QPrinter;

namespace report {

// Draws the page with the painter's origin at the page's top left corner; `scale` is the
// device's pixels per point.
void paintPage(QPainter& painter, const Page& page, qreal scale);

// The page on white at the given resolution.
QImage renderPage(PageSource& pages, int pageIndex, qreal dotsPerInch = 96);
QImage renderPage(const Document& document, int pageIndex, qreal dotsPerInch = 96);

// Prints every page (or the printer's chosen range) on the printer, full page.
void printDocument(PageSource& pages, QPrinter& printer);

// Writes the pages as a PDF file, replacing the file only when every page was written. False,
// with any earlier file untouched, when it cannot be written.
bool writePdf(PageSource& pages, const QString& path);
bool writePdf(const Document& document, const QString& path);

}  // namespace report
