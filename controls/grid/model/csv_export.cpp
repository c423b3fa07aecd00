/*
 * Writes the grid as comma-separated text to a file on the desktop and offers to open it.
 * ExportGrid leads: it turns away an empty grid, has writeExport check the name and folder, build
 * the text with exportText and save it, then asks the user. Failures in writeExport are raised as
 * runtime errors, which ExportGrid catches and shows in a message. The desktop folder and the
 * opening of the file come from the ExportPlace callbacks, so a caller can supply others.
 */
#include "grid/model/csv_export.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include "forms/msgbox.h"
#include "grid/model/grid_model.h"
#include "library.h"
#include "regional/regional_settings.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace grid {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Quotes only a text that holds a comma, a quote or a line break, and doubles the quotes inside:
// 5" pipe becomes "5"" pipe".
QString field(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// With a comma as the regional decimal sign 1234.5 becomes 1234,5; no thousands separators are
// added.
QString numberText(double value) {
    QString text = rt::CStr(value);
    text.replace(QLatin1Char('.'), regional::regionalSettings().locale().decimalPoint());
    return text;
}

QString totalsField(const GridModel& model, int32_t col) {
    const GridColumn& column = model.column(col);
    // The totals settings may cover fewer columns than the grid has; a column beyond them has no
    // caption.
    QString caption = size_t(col) < model.totalsSettings().size()
                          ? model.totalsSettings()[size_t(col)].Caption
                          : QString();
    if (column.DataType != lgNumeric) return caption;
    double value = model.TotalsCol(col);
    // The divisor is the number of all rows, hidden ones included: a total of 30 over rows 0 to 3
    // gives 7.5.
    if (model.totalsSettings()[size_t(col)].Average) value /= model.lastRow() + 1;
    const QString number = numberText(value);
    return caption.isEmpty() ? number : caption + QLatin1Char(' ') + number;
}

// The name is joined to the desktop folder, so a separator or a colon could lead to another folder
// or drive: "a/b" is refused.
bool isPlainFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.unicode() < 32)
            return false;
    return true;
}

QString writeExport(const GridModel& model, const QString& gridName, bool visibleColsOnly,
                    bool visibleRowsOnly, bool booleanAsText, const ExportPlace& place) {
    if (!isPlainFileName(gridName))
        rt::raise(52,
                  QStringLiteral("Bad file name: \"%1\" is not a plain file name").arg(gridName));
    const QString desktop = place.desktopPath ? place.desktopPath() : QString();
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir())
        rt::raise(rt::err::PathNotFound, QStringLiteral("Path not found: the desktop folder"));
    // The whole text is built before the file is opened, so an error raised by a cell leaves an
    // earlier export untouched.
    const QString text = exportText(model, visibleColsOnly, visibleRowsOnly, booleanAsText);
    QString path = QDir(desktop).filePath(gridName + QStringLiteral(".csv"));
    // UTF-8 keeps every character of the cells; the byte-order mark tells spreadsheet programs
    // so.
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write keeps the old file. An existing export of the same name is replaced without asking.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        rt::raise(rt::err::PathFileAccessError, file.errorString());
    return path;
}

}  // namespace

QString exportText(const GridModel& model, bool visibleColsOnly, bool visibleRowsOnly,
                   bool booleanAsText) {
    std::vector<int32_t> columns;
    // Walks display positions, so the columns come out in the order the user sees, not the order
    // they are stored in.
    for (int32_t pos = 0; pos <= model.lastCol(); ++pos) {
        const int32_t col = model.columnAt(pos);
        if (!visibleColsOnly || model.column(col).Visible) columns.push_back(col);
    }
    // Numbers are written only in an export limited to visible columns; with all columns, booleans
    // keep their cell text whatever booleanAsText says.
    const bool booleansAsNumbers = visibleColsOnly && !booleanAsText;

    QString text;
    if (!model.settings().Caption.isEmpty()) text += field(model.settings().Caption) + kLineEnd;
    for (int32_t col : columns)
        text += field(model.column(col).Heading) + u',';
    text += kLineEnd;
    for (int32_t pos = 0; pos <= model.lastRow(); ++pos) {
        const GridRow& row = model.rowAt(pos);
        if (!visibleRowsOnly || row.Visible) {
            for (int32_t col : columns) {
                const QString& cell = row.Cells[size_t(col)].Text;
                if (booleansAsNumbers && model.column(col).DataType == lgBoolean)
                    text += QLatin1String(rt::CBool(cell) ? "-1" : "0");
                else
                    text += field(cell);
                text += u',';
            }
        }
        text += kLineEnd;
    }
    // The totals pass through field as well, since a decimal comma would split them: Sum 12,5 is
    // written in quotes. No line end follows this last line.
    if (model.settings().TotalsLineShow)
        for (int32_t col : columns)
            text += field(totalsField(model, col)) + u',';
    return text;
}

// Either function can fail, with an empty path or with false, and the export answers both with a
// message.
ExportPlace systemExportPlace() {
    return {
        [] { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); },
        [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }};
}

void ExportGrid(const GridModel& model, const QString& gridName, bool visibleColsOnly,
                bool visibleRowsOnly, bool booleanAsText, const ExportPlace& place) {
    if (model.lastRow() == -1) {
        forms::MsgBox(QStringLiteral("No grid rows to export."),
                      forms::vbInformation + forms::vbOKOnly, controls::libraryTitle());
        return;
    }
    QString path;
    try {
        path = writeExport(model, gridName, visibleColsOnly, visibleRowsOnly, booleanAsText, place);
    } catch (const rt::RuntimeError& e) {
        forms::MsgBox(QStringLiteral("Error# %1\r\n%2").arg(e.number()).arg(e.description()),
                      forms::vbCritical, QStringLiteral("LedgerGrid.Export"));
        return;
    }
    const QString question = QStringLiteral("File ") + gridName + QStringLiteral(".csv") +
                             QStringLiteral(" was saved to your desktop.") + kLineEnd +
                             QStringLiteral("Do you want to open it?");
    if (forms::MsgBox(question, forms::vbYesNo + forms::vbQuestion, controls::libraryTitle()) !=
        forms::vbYes)
        return;
    // A missing callback counts as a failure to open; the saved file stays in place.
    if (!place.shellOpen || !place.shellOpen(path))
        forms::MsgBox(QStringLiteral("Unable to open target file."), forms::vbInformation,
                      controls::libraryTitle());
}

}  // namespace grid
