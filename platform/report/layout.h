#pragma once
// A report layout: the fixed frame every printed register shares (report header, page
// header with picture, date and title, page footer with picture and page number) and the
// bands that show the rows of its data command.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace report {

// One text box of a band: the value of its fields, joined by a blank ("Title First_Name
// Last_Name" under one label), with the label written beside or above it.
struct FieldBox {
    QStringList fields;
    QString label;
    double weight = 1;  // share of the band's width in the column arrangement
};

// Columns: one line per row under column headings repeated on every page.
// Blocks: each row as a block of "label  value" lines, for rows with many or long fields.
enum class Arrangement { Columns, Blocks };

struct Band {
    Arrangement arrangement = Arrangement::Columns;
    std::vector<FieldBox> boxes;
};

struct ReportLayout {
    QString name;        // rptCategory ...
    QString caption;     // the preview window's caption
    QString title;       // in the page header
    QString dataMember;  // the command whose recordset feeds the top band
    QString reportHeader = QStringLiteral("Facility Maintainance Manager");
    Band top;                    // one entry per row of the data member's recordset
    std::optional<Band> detail;  // grouped layouts: the rows of each top row's detail command
    QString detailMember;        // the detail command's name
};

// Every field a band reads, in box order.
QStringList bandFields(const Band& band);

}  // namespace report
