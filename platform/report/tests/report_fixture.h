#pragma once
// Layouts and rows for report tests: a two-column register, a register in blocks, and a
// grouped one with detail columns.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <variant>
#include <vector>

#include "report/composer.h"
#include "report/layout.h"
#include "report/report_rows.h"

namespace reporttest {

// The text item of a page that shows `text`, or nothing.
inline const report::TextItem* itemOf(const report::Page& page, const QString& text) {
    for (const auto& item : page.items)
        if (const auto* t = std::get_if<report::TextItem>(&item); t && t->text == text) return t;
    return nullptr;
}

inline report::ReportLayout columnsLayout() {
    report::ReportLayout layout;
    layout.name = QStringLiteral("rptCategory");
    layout.caption = QStringLiteral("Category Report");
    layout.title = QStringLiteral("Category List");
    layout.top = {report::Arrangement::Columns,
                  {{{QStringLiteral("Category_Id")}, QStringLiteral("Category Id:"), 1},
                   {{QStringLiteral("Category")}, QStringLiteral("Category:"), 3}}};
    return layout;
}

// The facility register's columns: a long heading without a blank in a narrow column.
inline report::ReportLayout facilityLayout() {
    report::ReportLayout layout;
    layout.name = QStringLiteral("rptFacility");
    layout.caption = QStringLiteral("Equipments And Facilities");
    layout.title = QStringLiteral("Equipments And Facilities");
    layout.top = {
        report::Arrangement::Columns,
        {{{QStringLiteral("Facility_Id")}, QStringLiteral("Facility Id"), 1},
         {{QStringLiteral("Facility_Description")}, QStringLiteral("Facility Description"), 3},
         {{QStringLiteral("Location")}, QStringLiteral("Location:"), 2},
         {{QStringLiteral("Category")}, QStringLiteral("Category:"), 2},
         {{QStringLiteral("Last_Maintainance_Date")},
          QStringLiteral("Last_Maintainance_Date:"),
          2}}};
    return layout;
}

inline report::ReportLayout blocksLayout() {
    report::ReportLayout layout = columnsLayout();
    layout.top.arrangement = report::Arrangement::Blocks;
    return layout;
}

// The staff register: each row a block of labelled lines.
inline report::ReportLayout staffLayout() {
    report::ReportLayout layout;
    layout.name = QStringLiteral("rptStaff");
    layout.caption = QStringLiteral("Staff");
    layout.title = QStringLiteral("Staff List");
    layout.top = {report::Arrangement::Blocks,
                  {{{QStringLiteral("Staff_Id")}, QStringLiteral("Staff_Id:"), 1},
                   {{QStringLiteral("Last_Name")}, QStringLiteral("Name"), 1},
                   {{QStringLiteral("Mobile_Phone")}, QStringLiteral("Mobile_Phone:"), 1},
                   {{QStringLiteral("Email")}, QStringLiteral("Email:"), 1},
                   {{QStringLiteral("Priviledges")}, QStringLiteral("Priviledges:"), 1}}};
    return layout;
}

inline report::ReportLayout groupedLayout() {
    report::ReportLayout layout;
    layout.name = QStringLiteral("rptFrequency");
    layout.caption = QStringLiteral("Frequency");
    layout.title = QStringLiteral("Frequency Type");
    layout.top = {report::Arrangement::Blocks,
                  {{{QStringLiteral("Frequency_Id")}, QStringLiteral("Frequency_Id:"), 1},
                   {{QStringLiteral("Frequency_Name")}, QStringLiteral("Frequency_Name:"), 1}}};
    layout.detail = report::Band{report::Arrangement::Columns,
                                 {{{QStringLiteral("FreqDetail_ID")}, QStringLiteral("ID"), 1},
                                  {{QStringLiteral("Detail")}, QStringLiteral("Detail:"), 4}}};
    return layout;
}

inline report::ReportRow rowOf(QStringList texts) {
    report::ReportRow row;
    row.texts = std::move(texts);
    return row;
}

// Rows "1", "Item 1" ... as the two boxes of a row.
inline std::vector<report::ReportRow> numberedRows(int count, const QString& prefix = "Item ") {
    std::vector<report::ReportRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(rowOf({QString::number(i), prefix + QString::number(i)}));
    return rows;
}

inline report::PageSetup setup() {
    report::PageSetup page;
    page.printedOn = QDate(2026, 3, 14);
    page.headerPicture = report::defaultEmblem(64);
    page.footerPicture = report::defaultEmblem(32);
    return page;
}

// Dark pixels of text on the white paper in the middle of a preview's view.
inline int inkOnPaper(QWidget* viewport) {
    const QImage shot = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = shot.width() / 4; x < shot.width() * 3 / 4; ++x)
            ink += qGray(shot.pixel(x, y)) < 100;
    return ink;
}

// The pages of a PDF file as pdfinfo reads them; -1 when it cannot read the file.
inline int pdfPageCount(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(20000) || info.exitCode() != 0) return -1;
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s*(\\d+)$"),
                           QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

}  // namespace reporttest
