#pragma once
// Lays a report's rows out on pages: the report header on the first page, the page header
// (picture, date, title) and footer (picture, page number) on every page, column headings
// repeated on each page, rows never split across pages unless one is taller than a page.

#include <QDate>
#include <QImage>
#include <QMarginsF>
#include <QSizeF>
#include <vector>

#include "report/document.h"
#include "report/layout.h"
#include "report/report_rows.h"

namespace report {

struct PageSetup {
    QSizeF size{595.28, 841.89};  // A4 portrait, points
    QMarginsF margins{36, 30, 36, 30};
    QDate printedOn;       // the page header's date
    QImage headerPicture;  // drawn at the page header's left
    QImage footerPicture;  // drawn at the page footer's left
};

Document compose(const ReportLayout& layout, const std::vector<ReportRow>& rows,
                 const PageSetup& setup);

// The emblem the program's reports carry when a setup names no picture.
QImage defaultEmblem(int size);

}  // namespace report
