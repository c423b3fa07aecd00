#pragma once
// The rule of the grid's records: rows, cells and columns are written by the grid model's
// members alone, so that the column totals it keeps follow every change of a cell. Outside the
// model the compiler holds it (the model hands its records out read-only); a const_cast is the
// one way past that, so none may reach the records from outside the model.

#include <QStringList>

#include "rules/source_text.h"

namespace rules {

// Whether the file is the model's own, which writes its records.
bool isGridModelCode(const QString& path);

// "path:line: what" for each const_cast of the file that names a grid record (row, cell,
// column), casts what one of the model's read accessors answered, reaches a cell through a
// row's cells, or casts a reference or pointer bound to any of these before.
QStringList writableGridRecords(const SourceFile& source);

}  // namespace rules
