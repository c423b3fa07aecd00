#include "probe/probe_queries.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolTip>
#include <QWidget>

#include "activex/extender.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "explorerbar/explorer_bar.h"
#include "forms/data_grid.h"
#include "forms/form.h"
#include "forms/freed_memory.h"
#include "grid/ledger_grid.h"
#include "probe/input_reading.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"
#include "window/cursor.h"
#include "window/scrollbar.h"

namespace probe {
namespace {

QJsonObject rectOf(const QRect& r) {
    return {{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
}

QJsonObject globalRect(const QWidget* w) {
    return rectOf(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
}

QString textOf(const QWidget* w) {
    if (auto* b = qobject_cast<const buttons::StyledButton*>(w)) return b->Caption();
    if (auto* l = qobject_cast<const ax::Label*>(w)) return l->Caption();
    if (auto* t = qobject_cast<const ax::TextBox*>(w)) return t->Text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return s->text();  // date pickers
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    // A control that wraps a Qt combo box shows that box's text.
    if (auto* c = w->findChild<const QComboBox*>(QString(), Qt::FindDirectChildrenOnly))
        return c->currentText();
    return {};
}

int indexOf(QWidget* w) {
    ax::Extender extender(w);
    return extender.isArrayElement() ? extender.Index() : -1;
}

// The part of the widget its ancestors let show: empty for a control on a page that is
// parked out of view, though the control itself counts as visible.
QRect inView(const QWidget* w) {
    QRect shown(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        shown &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return shown;
}

QJsonObject describe(QWidget* w) {
    QJsonObject d = globalRect(w);
    d["inView"] = w->isVisible() && !inView(w).isEmpty();
    d["found"] = true;
    d["name"] = w->objectName();
    d["class"] = QString::fromLatin1(w->metaObject()->className());
    d["index"] = indexOf(w);
    d["text"] = textOf(w);
    d["visible"] = w->isVisible();
    d["enabled"] = w->isEnabled();
    d["focus"] = w->hasFocus();
    d["window"] = w->window()->objectName();
    return d;
}

QString stateOf(const QWidget* w) {
    if (w->isMinimized()) return QStringLiteral("minimized");
    if (w->isMaximized()) return QStringLiteral("maximized");
    if (w->isFullScreen()) return QStringLiteral("fullscreen");
    return QStringLiteral("normal");
}

QJsonArray windows() {
    QJsonArray list;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() && !w->isMinimized()) continue;
        if (w->windowType() == Qt::ToolTip) continue;
        QJsonObject d;
        d["name"] = w->objectName();
        d["class"] = QString::fromLatin1(w->metaObject()->className());
        d["title"] = w->windowTitle();
        d["frame"] = rectOf(w->frameGeometry());
        d["client"] = rectOf(w->geometry());
        d["visible"] = w->isVisible();
        d["modal"] = w->isModal();
        d["active"] = w->isActiveWindow();
        d["enabled"] = w->isEnabled();
        d["state"] = stateOf(w);
        d["xid"] = QString::number(w->internalWinId());
        list.append(d);
    }
    return list;
}

// The visible top-level window of that name; the active window when no name is given.
QWidget* windowNamed(const QString& name) {
    if (name.isEmpty()) return QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name) return w;
    return nullptr;
}

// The windows to search: the one named, or every visible top-level window.
QList<QWidget*> scope(const QJsonObject& request) {
    if (request.contains("window")) {
        QWidget* w = windowNamed(request["window"].toString());
        return w ? QList<QWidget*>{w} : QList<QWidget*>{};
    }
    QList<QWidget*> all;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) all.append(w);
    return all;
}

// The window's own widgets: those of a window it owns are that window's.
QList<QWidget*> widgetsOf(QWidget* window) {
    auto* form = qobject_cast<forms::Form*>(window);
    if (!form) return window->findChildren<QWidget*>();
    QList<QWidget*> own;
    for (QObject* control : form->controls())
        if (auto* w = qobject_cast<QWidget*>(control)) own.append(w);
    return own;
}

// A widget by name (case ignored) and array index (-1: any); a visible one first.
QWidget* widgetNamed(const QJsonObject& request) {
    const QString name = request["name"].toString();
    const int index = request["index"].toInt(-1);
    QWidget* hidden = nullptr;
    for (QWidget* window : scope(request)) {
        QList<QWidget*> candidates = widgetsOf(window);
        candidates.prepend(window);
        for (QWidget* w : candidates) {
            if (w->objectName().compare(name, Qt::CaseInsensitive) != 0) continue;
            if (index >= 0 && indexOf(w) != index) continue;
            if (w->isVisible()) return w;
            if (!hidden) hidden = w;
        }
    }
    return hidden;
}

// A caption as it reads on screen: "&File" shows as "File".
QString shownText(QString text) {
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1String("\x01"), QLatin1String("&"));
}

QWidget* widgetShowing(const QJsonObject& request) {
    const QString text = request["text"].toString();
    const QString name = request["name"].toString();
    for (QWidget* window : scope(request))
        for (QWidget* w : widgetsOf(window))
            if (w->isVisible() && shownText(textOf(w)) == text &&
                (name.isEmpty() || w->objectName() == name))
                return w;
    return nullptr;
}

QJsonObject widgetReply(QWidget* w) {
    return w ? describe(w) : QJsonObject{{"found", false}};
}

// Message boxes, input boxes and other dialogues that are not the program's windows.
QJsonArray boxes() {
    QJsonArray list;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || !dialog->isVisible()) continue;
        QJsonObject d = globalRect(dialog);
        d["class"] = QString::fromLatin1(dialog->metaObject()->className());
        d["frame"] = rectOf(dialog->frameGeometry());
        d["title"] = dialog->windowTitle();
        d["active"] = dialog->isActiveWindow();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) d["text"] = box->text();
        if (auto* input = qobject_cast<QInputDialog*>(dialog)) d["text"] = input->labelText();
        QJsonArray buttons;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            if (!b->isVisible()) continue;
            QJsonObject bd = globalRect(b);
            bd["text"] = b->text();
            bd["enabled"] = b->isEnabled();
            buttons.append(bd);
        }
        d["buttons"] = buttons;
        list.append(d);
    }
    return list;
}

QJsonObject focus() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return {{"found", false}};
    QJsonObject d = describe(w);
    QJsonArray chain;
    for (QWidget* p = w; p; p = p->parentWidget())
        chain.append(p->objectName());
    d["chain"] = chain;
    // The control the user sees: the inner edit of a box or a list has no name of its own.
    QWidget* named = w;
    while (named->objectName().isEmpty() && named->parentWidget())
        named = named->parentWidget();
    d["control"] =
        named->objectName() + QLatin1Char('(') + QString::number(indexOf(named)) + QLatin1Char(')');
    return d;
}

QJsonObject gridState(const QJsonObject& request) {
    auto* grid = qobject_cast<grid::LedgerGrid*>(widgetNamed(request));
    if (!grid) return {{"found", false}};
    const grid::GridModel& m = grid->model();
    QJsonObject d = describe(grid);
    d["row"] = grid->Row();
    d["col"] = grid->col();
    d["rows"] = grid->Rows();
    d["cols"] = grid->Cols();
    d["current"] = m.currentRow() >= 0 ? grid->Text() : QString();
    // Where each row from the first one shown lies, as the grid's hit testing counts it.
    const QPoint origin = grid->mapToGlobal(QPoint(0, 0));
    int top = grid->paintState().Metrics.HeaderBottom;
    QJsonArray rows;
    for (int32_t r = std::max(0, m.painted().first); r <= m.lastRow() && top < grid->height();
         ++r) {
        if (!m.rowAt(r).Visible) continue;
        const int32_t height = m.rowHeight(r);
        QJsonArray cells;
        for (int32_t c = 0; c < grid->Cols(); ++c)
            cells.append(m.CellText(r, c));
        rows.append(QJsonObject{{"row", r},
                                {"top", origin.y() + top},
                                {"bottom", origin.y() + top + height - 1},
                                {"cells", cells}});
        top += height;
    }
    d["shown"] = rows;
    // Where each column (by index) lies on the screen, as the grid's hit testing counts it.
    grid->interaction().sync();
    QJsonArray columns;
    for (int32_t c = 0; c < grid->Cols(); ++c) {
        gdi::RECT edges{};
        if (m.column(c).Visible)
            grid::ColumnLeft(m, grid->interaction().geometry(), m.ColDisplayIndex(c), edges);
        const int left = grid->contentsRect().left() + origin.x();
        columns.append(QJsonObject{{"left", left + edges.left}, {"right", left + edges.right}});
    }
    d["columns"] = columns;
    d["sidewaysBar"] = wnd::IsScrollBarShown(grid, wnd::SB_HORZ);
    d["editing"] = grid->EditPending();
    return d;
}

// A handler that fails with a numbered error nobody catches, as a fault in one of the program's
// handlers would; handed to Qt as the program hands its handlers. Queued, so that the failure
// comes from the event loop after this answer has gone.
QJsonObject failInAHandler() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), rt::handlerForQt([] {
                                  rt::raise(rt::err::ObjectDoesNotSupportProperty);
                              }),
                              Qt::QueuedConnection);
    return {{"posted", true}};
}

// A data grid's cells where they show, row by row, each with its text.
QJsonObject dataGridState(const QJsonObject& request) {
    auto* grid = qobject_cast<forms::DataGrid*>(widgetNamed(request));
    if (!grid) return {{"found", false}};
    QTableWidget* table = grid->table();
    QJsonObject d = describe(grid);
    QJsonArray rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QJsonArray cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QRect shown = table->visualRect(table->model()->index(r, c));
            QJsonObject cell =
                rectOf(QRect(table->viewport()->mapToGlobal(shown.topLeft()), shown.size()));
            cell["text"] = grid->cellText(r, c);
            cells.append(cell);
        }
        rows.append(cells);
    }
    d["rows"] = rows;
    return d;
}

QJsonObject explorerItems(const QJsonObject& request) {
    auto* bar = qobject_cast<explorerbar::ExplorerBar*>(widgetNamed(request));
    if (!bar) return {{"found", false}};
    QJsonObject d = describe(bar);
    QJsonArray groups;
    for (int g = 0; g < bar->GetGroupCount() && g < bar->boxCount(); ++g) {
        const explorerbar::ExplorerGroup& group = bar->group(g);
        QWidget* header = bar->picGroup(g);
        QWidget* panel = bar->picItems(g);
        QJsonArray items;
        for (int i = 0; i < group.ItemCount && i < int(group.Items.size()); ++i) {
            const explorerbar::ExplorerItem& item = group.Items[size_t(i)];
            const QPoint p = panel->mapToGlobal(QPoint(item.HitRect.left, item.HitRect.top));
            QJsonObject id = rectOf(QRect(p, QSize(item.HitRect.right - item.HitRect.left,
                                                   item.HitRect.bottom - item.HitRect.top)));
            id["caption"] = item.Caption;
            id["state"] = item.ItemState;
            id["whole"] = item.CaptionFits;
            items.append(id);
        }
        QJsonObject gd = globalRect(header);
        gd["title"] = group.Title;
        gd["state"] = group.HeaderState;
        gd["whole"] = group.TitleFits;
        gd["panel"] = globalRect(panel);
        gd["panelVisible"] = panel->isVisible();
        gd["items"] = items;
        groups.append(gd);
    }
    d["groups"] = groups;
    return d;
}

// The system's hand, or a picture of it made into a pointer of the control's own.
bool isHand(const QCursor& cursor) {
    if (cursor.shape() == Qt::PointingHandCursor) return true;
    const auto hand = wnd::LoadCursor(wnd::IDC_HAND);
    if (cursor.shape() != Qt::BitmapCursor || !hand) return false;
    const QImage shown = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage wanted = hand->image.convertToFormat(QImage::Format_ARGB32);
    if (shown.size() != wanted.size()) return false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = wanted.pixel(x, y);
            if ((qAlpha(a) > 127) != (qAlpha(b) > 127)) return false;
            if (qAlpha(a) > 127 && qGray(a) / 128 != qGray(b) / 128) return false;
        }
    return true;
}

// What is under the pointer: the widget, its pointer shape and the tool tip shown.
QJsonObject pointer() {
    const QPoint pos = QCursor::pos();
    QJsonObject d{{"x", pos.x()}, {"y", pos.y()}};
    if (QWidget* w = QApplication::widgetAt(pos)) {
        d["widget"] = describe(w);
        const QCursor cursor = w->cursor();
        d["shape"] = int(cursor.shape());
        d["hand"] = isHand(cursor);
    }
    if (const QCursor* override = QApplication::overrideCursor())
        d["override"] = int(override->shape());
    d["tooltip"] = QToolTip::isVisible() ? QToolTip::text() : QString();
    return d;
}

// A point of the window that no control covers, for a click that should do nothing.
QJsonObject blankPoint(const QJsonObject& request) {
    QWidget* window = windowNamed(request["window"].toString());
    if (!window) return {{"found", false}};
    constexpr int step = 8;
    for (int y = window->height() - step; y > 0; y -= step)
        for (int x = step; x < window->width(); x += step)
            if (!window->childAt(QPoint(x, y))) {
                const QPoint p = window->mapToGlobal(QPoint(x, y));
                return {{"found", true}, {"x", p.x()}, {"y", p.y()}};
            }
    return {{"found", false}};
}

// What becomes of the suite's next input: how much input the program read so far, whether a
// press at the point reaches one of its windows (or its open pop-up, which takes every
// press), whether the window of the last press still holds the pointer, and whether keys
// reach it.
QJsonObject inputReading(const QJsonObject& request) {
    const QPoint at(request["x"].toInt(), request["y"].toInt());
    return {{"read", inputsRead()},
            {"press", QGuiApplication::topLevelAt(at) || QApplication::activePopupWidget()},
            {"held", pressWindowShown()},
            {"keys", QGuiApplication::focusWindow() != nullptr}};
}

// The memory the program holds in RAM now (its resident set) and the most it has held since it
// started or since the peak was last reset, in kilobytes; whether it is giving memory back, and
// how much of its heap the windows closed before the last return let go.
QJsonObject memory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {{"error", QStringLiteral("no /proc/self/status")}};
    QJsonObject reply;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.value(0) == "VmRSS:") reply["residentKb"] = parts.value(1).toLongLong();
        if (parts.value(0) == "VmHWM:") reply["peakKb"] = parts.value(1).toLongLong();
    }
    reply["returning"] = forms::returningMemory();
    reply["letGoKb"] = qint64(forms::memoryClosedWindowsLetGo() / 1024);
    return reply;
}

// The peak starts again from what the program holds now.
QJsonObject resetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        return {{"error", QStringLiteral("the peak memory cannot be reset here")}};
    return {{"reset", true}};
}

}  // namespace

QJsonObject answer(const QJsonObject& request) {
    const QString q = request["q"].toString();
    if (q == QLatin1String("ping")) return {{"pong", true}};
    if (q == QLatin1String("windows")) {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* active = QApplication::activeWindow();
        return {{"windows", windows()},
                {"modal", modal ? modal->objectName() : QString()},
                {"active", active ? active->objectName() : QString()}};
    }
    if (q == QLatin1String("widget")) return widgetReply(widgetNamed(request));
    if (q == QLatin1String("text")) return widgetReply(widgetShowing(request));
    if (q == QLatin1String("boxes")) return {{"boxes", boxes()}};
    if (q == QLatin1String("focus")) return focus();
    if (q == QLatin1String("grid")) return gridState(request);
    if (q == QLatin1String("dataGrid")) return dataGridState(request);
    if (q == QLatin1String("explorer")) return explorerItems(request);
    if (q == QLatin1String("pointer")) return pointer();
    if (q == QLatin1String("blank")) return blankPoint(request);
    if (q == QLatin1String("input")) return inputReading(request);
    if (q == QLatin1String("failInAHandler")) return failInAHandler();
    if (q == QLatin1String("memory")) return memory();
    if (q == QLatin1String("resetPeakMemory")) return resetPeakMemory();
    return {{"error", QStringLiteral("unknown question ") + q}};
}

}  // namespace probe
