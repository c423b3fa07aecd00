#include "grid/layout/layout_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <numeric>
#include <vector>

#include "grid/model/grid_model.h"
#include "grid/model/rval.h"
#include "grid/model/scale_units.h"
#include "regional/regional_settings.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace grid {

namespace {

QString& overridePath() {
    static QString path;
    return path;
}

void requireColumns(const GridModel& m) {
    if (m.Cols() == 0) rt::raise(rt::err::SubscriptOutOfRange);
}

QString widthText(float width) {
    QString text = rt::CStrSingle(width);
    text.replace(QLatin1Char('.'), regional::regionalSettings().locale().decimalPoint());
    return text;
}

// The store is the user's to edit: a width that no screen could show (negative, or wider than
// the window system's coordinates reach) is not a width this grid wrote, and is left out.
bool isSaneWidth(float width, int32_t scaleUnits) {
    constexpr int32_t kWidestColumn = 32767;  // pixels
    try {
        const int32_t pixels = scaleToPixelsX(width, scaleUnits);
        return pixels >= 0 && pixels <= kWidestColumn;
    } catch (const rt::RuntimeError&) {
        return false;
    }
}

}  // namespace

QString layoutStorePath() {
    if (!overridePath().isEmpty()) return overridePath();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(folder).filePath(QStringLiteral("Kestrova Common Controls.ini"));
}

void setLayoutStorePath(const QString& path) {
    overridePath() = path;
}

QString layoutSectionName(const QString& uniqueGridName) {
    QString name = uniqueGridName;
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("_") : name;
}

void ColWidthsSave(const GridModel& m, const QString& uniqueGridName) {
    QSettings store(layoutStorePath(), QSettings::IniFormat);
    store.beginGroup(layoutSectionName(uniqueGridName));
    for (int32_t i = 0; i <= std::max(m.lastCol(), 0); ++i)
        store.setValue(QStringLiteral("W%1").arg(i), widthText(m.ColWidth(i)));
    store.endGroup();
    store.sync();
}

namespace {

// The new order shown, then reported: ColumnOrderChanged names no row, so it is raised also
// when the repaint's RequestRowData loaded more rows.
ax::AfterHost shownThenReported(GridModel& m, const std::function<ax::AfterHost()>& orderChanged) {
    const ax::AfterHost shown = m.DisplayChange();
    if (shown.gone() || !orderChanged) return shown;
    return shown | orderChanged();
}

}  // namespace

ax::AfterHost ColWidthsLoad(GridModel& m, const QString& uniqueGridName) {
    QSettings store(layoutStorePath(), QSettings::IniFormat);
    store.beginGroup(layoutSectionName(uniqueGridName));
    ax::AfterHost answer;
    for (int32_t i = 0; i <= m.lastCol(); ++i) {
        const QString key = QStringLiteral("W%1").arg(i);
        if (!store.contains(key)) continue;
        // Read as it was written: a saved "5E+11" is that many, not 5 as rVal would read it.
        const QString text = store.value(key).toString();
        const float width = float(rt::IsNumeric(text) ? rt::CDbl(text) : rVal(text));
        if (!isSaneWidth(width, m.settings().ScaleUnits)) continue;
        // Each width names its column by index: rows or columns a handler of the repaint
        // added leave the later widths theirs.
        answer |= m.LetColWidth(i, width);
        if (answer.gone()) return answer;
    }
    return answer;
}

void ColOrderSave(const GridModel& m, const QString& uniqueGridName) {
    requireColumns(m);
    QSettings store(layoutStorePath(), QSettings::IniFormat);
    store.beginGroup(layoutSectionName(uniqueGridName));
    store.setValue(QStringLiteral("Count"), QString::number(m.lastCol()));
    for (int32_t i = 0; i <= m.lastCol(); ++i)
        store.setValue(QString::number(i), QString::number(m.columnAt(i)));
    store.endGroup();
    store.sync();
}

ax::AfterHost ColOrderLoad(GridModel& m, const QString& uniqueGridName,
                           const std::function<ax::AfterHost()>& orderChanged) {
    requireColumns(m);
    QSettings store(layoutStorePath(), QSettings::IniFormat);
    store.beginGroup(layoutSectionName(uniqueGridName));
    const double count = rt::roundHalfEven(rVal(store.value(QStringLiteral("Count")).toString()));
    if (count != m.lastCol()) return {};
    // The store is the user's to edit: an order is taken only when it names every column
    // exactly once.
    const size_t n = size_t(m.lastCol()) + 1;
    std::vector<int32_t> order(n);
    for (size_t i = 0; i < n; ++i) {
        const QString key = QString::number(i);
        const double v = rt::roundHalfEven(rVal(store.value(key, QString::number(i)).toString()));
        if (v < 0 || v >= double(n)) return {};
        order[i] = int32_t(v);
    }
    if (!m.setColumnOrder(order)) return {};
    return shownThenReported(m, orderChanged);
}

ax::AfterHost ColOrderRestore(GridModel& m, int32_t column,
                              const std::function<ax::AfterHost()>& orderChanged) {
    requireColumns(m);
    if (m.Cols() < 2) return {};
    std::vector<int32_t> order(size_t(m.Cols()));
    std::iota(order.begin(), order.end(), 0);
    m.setColumnOrder(order);
    // The order is restored whatever the move's handlers did; it is shown and reported too.
    const ax::AfterHost moved = m.RowColSet(-1, column);
    if (moved.gone()) return moved;
    return moved | shownThenReported(m, orderChanged);
}

}  // namespace grid
