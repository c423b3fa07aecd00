#pragma once
// Writing the grid's rows, in the order shown, to a comma-separated file on the desktop.

#include <QString>
#include <functional>

namespace grid {

class GridModel;

// Where the export goes and how the written file is opened.
struct ExportPlace {
    // The desktop folder; empty when it cannot be found.
    std::function<QString()> desktopPath;
    // Opens the file with the program the system associates with it; false when it cannot.
    std::function<bool(const QString& path)> shellOpen;
};

// The current user's desktop and the system's file associations.
ExportPlace systemExportPlace();

// The file's text: an optional caption line, the header line, one line per row position and
// an optional totals line; every field followed by a comma. A field holding a comma, a
// quotation mark or a line break is quoted, its quotation marks doubled. Raises error 13
// when Booleans are written as numbers and a Boolean cell holds no Boolean.
QString exportText(const GridModel& model, bool visibleColsOnly, bool visibleRowsOnly,
                   bool booleanAsText);

// Writes <desktop>/<gridName>.csv, in UTF-8 after a byte-order mark, and offers to open it. Every
// outcome is told to the user in a message box; nothing is raised to the caller. gridName must be a
// plain file name.
void ExportGrid(const GridModel& model, const QString& gridName, bool visibleColsOnly,
                bool visibleRowsOnly, bool booleanAsText, const ExportPlace& place);

}  // namespace grid
