#pragma once
// Drawing a composed report: on any painter, into an image, into a PDF file. Saving and printing
// a page at a time: page_output.h.

#include <QImage>
#include <QPageSize>
#include <QString>

#include "report/document.h"

class QPainter;

namespace report {

// Draws the page with the painter's origin at the page's top left corner; `scale` is the
// device's pixels per point.
void paintPage(QPainter& painter, const Page& page, qreal scale);

// The pages' size, for a device that prints them.
QPageSize pageSizeOf(const PageSource& pages);

// The page on white at the given resolution.
QImage renderPage(PageSource& pages, int pageIndex, qreal dotsPerInch = 96);
QImage renderPage(const Document& document, int pageIndex, qreal dotsPerInch = 96);

// Writes the document as a PDF file, replacing the file only when every page was written. False,
// with any earlier file untouched, when it cannot be written.
bool writePdf(const Document& document, const QString& path);

}  // namespace report
