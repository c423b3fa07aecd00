// A list view's grid lines are drawn by the view itself; they must look exactly as the lines a
// per-item border style sheet drew (the list's earlier look), row heights and item rectangles
// included, and a chosen row must show highlighted, lines and all.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <cstdlib>

#include "forms/list_view.h"
#include "testsupport/host_window.h"

namespace {

const QString kBorderSheet = QStringLiteral(
    "QTreeView::item { border-right: 1px solid #c0c0c0; border-bottom: 1px solid #c0c0c0; }");
const QColor kLine(0xc0, 0xc0, 0xc0);

forms::ListView* filledList(testsupport::HostWindow& host, QRect place) {
    auto* list = new forms::ListView(host.widget(), QStringLiteral("lsvRules"));
    host.place(list, place);
    list->ColumnHeaders().Add(QStringLiteral("Detail"), QStringLiteral("Frequency Detail"), 2760);
    list->ColumnHeaders().Add(QStringLiteral("Start_date"), QStringLiteral("Start Date"), 1920);
    list->ColumnHeaders().Add(QStringLiteral("NextDue_Date"), QStringLiteral("Next Due Date"),
                              1920);
    list->setFullRowSelect(true);
    const char* rules[] = {"Every 1 Month(s) On The First Monday", "Every 2 Month(s) On The 15 Day",
                           "Every 1 Year(s) On The Last Friday Of December", "Every 3 Day(s)"};
    for (const char* rule : rules) {
        forms::ListItem item = list->ListItems().Add(-1, {}, QLatin1String(rule));
        item.setSubItems(1, QStringLiteral("1 January 2026"));
        item.setSubItems(2, QStringLiteral("30 September 2026"));
    }
    return list;
}

// A list drawn with the border style sheet and one with grid lines, alike otherwise, on a
// window of colours and font of its own (as the program's windows are): the style sheet's
// list kept the application's.
struct TwoLists {
    explicit TwoLists(int width) {
        QPalette grey = host.widget()->palette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            grey.setColor(role, QColor(212, 208, 200));
        host.widget()->setPalette(grey);
        host.widget()->setFont(QFont(QStringLiteral("Serif"), 14));
        reference = filledList(host, {10, 10, width, 110});
        reference->setStyleSheet(kBorderSheet);
        list = filledList(host, {10, 150, width, 110});
        list->setGridLines(true);
    }
    testsupport::HostWindow host{{520, 300}};
    forms::ListView* reference;
    forms::ListView* list;
};

// Only one list at a time can have the focus: each is drawn while it has it.
QImage picture(forms::ListView* list, bool focused) {
    if (focused) list->setFocus();
    QApplication::processEvents();
    return list->grab().toImage();
}

QRect rowInList(forms::ListView* list, int index) {
    const QRect row = list->visualItemRect(list->ListItems().Item(index).item());
    return QRect(list->viewport()->mapTo(list, QPoint(0, row.top())),
                 QSize(list->width(), row.height()));
}

struct GridLinesCase {
    const char* name;
    bool focused;
    int width;  // narrower than the columns: scrolled to their end
};

class ListViewGridLines : public ::testing::TestWithParam<GridLinesCase> {};

TEST_P(ListViewGridLines, LookAsTheBorderStyleSheetDrewThem) {
    TwoLists lists(GetParam().width);
    QApplication::processEvents();  // laid out, so that the scroll bars have their range
    for (forms::ListView* one : {lists.reference, lists.list})
        one->horizontalScrollBar()->setValue(one->horizontalScrollBar()->maximum());
    EXPECT_TRUE(lists.list->GridLines());
    for (int i = 1; i <= lists.list->ListItems().Count(); ++i)
        EXPECT_EQ(lists.list->visualItemRect(lists.list->ListItems().Item(i).item()),
                  lists.reference->visualItemRect(lists.reference->ListItems().Item(i).item()))
            << "row " << i;
    const QImage wanted = picture(lists.reference, GetParam().focused);
    EXPECT_EQ(picture(lists.list, GetParam().focused), wanted);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListViewGridLines,
                         ::testing::Values(GridLinesCase{"Unfocused", false, 500},
                                           GridLinesCase{"Focused", true, 500},
                                           GridLinesCase{"Scrolled", true, 300}),
                         [](const auto& test) { return std::string(test.param.name); });

// A pixel of a list's picture at a point of the list (the picture may be of a scaled screen).
QColor at(const QImage& picture, QPoint point) {
    const qreal scale = picture.devicePixelRatio();
    return picture.pixelColor(int((point.x() + 0.5) * scale), int((point.y() + 0.5) * scale));
}

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

// The chosen row reads in the highlight's colours inside its lines, where the style sheet's
// rows showed their text in the highlight's text colour on the list's white.
TEST(ListViewGridLinesChosen, ShowsTheChosenRowHighlightedInsideItsLines) {
    TwoLists lists(500);
    for (forms::ListView* one : {lists.reference, lists.list})
        one->ListItems().Item(2).setSelected(true);
    QImage wanted = picture(lists.reference, false);
    QImage drawn = picture(lists.list, false);
    const QRect chosen = rowInList(lists.list, 2);
    ASSERT_EQ(chosen, rowInList(lists.reference, 2));

    const QPalette& palette = lists.list->palette();
    const QColor highlight = palette.color(QPalette::Inactive, QPalette::Highlight);
    const QColor text = palette.color(QPalette::Inactive, QPalette::HighlightedText);
    for (int column = 0; column < 3; ++column) {
        const QRect cell = lists.list->visualRect(lists.list->model()->index(1, column))
                               .translated(lists.list->viewport()->mapTo(lists.list, QPoint()));
        int highlighted = 0, texts = 0;
        for (int y = cell.top(); y < cell.bottom(); ++y)
            for (int x = cell.left(); x < cell.right(); ++x) {
                highlighted += near(at(drawn, {x, y}), highlight);
                texts += near(at(drawn, {x, y}), text);
            }
        EXPECT_GT(highlighted, cell.width() * cell.height() / 2) << "column " << column;
        EXPECT_GT(texts, 10) << "column " << column;
        for (QPoint line :
             {QPoint(cell.right(), cell.center().y()), QPoint(cell.center().x(), cell.bottom())})
            EXPECT_FALSE(near(at(drawn, line), highlight)) << "column " << column;
    }
    // Elsewhere the two lists are alike.
    const qreal scale = drawn.devicePixelRatio();
    for (QImage* image : {&wanted, &drawn})
        for (int y = int(chosen.top() * scale); y < int((chosen.bottom() + 1) * scale) + 1; ++y)
            for (int x = 0; x < image->width(); ++x)
                image->setPixelColor(x, y, Qt::black);
    EXPECT_EQ(drawn, wanted);
}

}  // namespace
