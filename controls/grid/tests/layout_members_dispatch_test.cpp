// Members a host reaches late-bound: the image list handed over as an object, the window
// handle, and the creation order of the columns restored on a reordered grid.

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

#include "activex/errors.h"
#include "activex/image_list_object.h"
#include "gdi/color.h"
#include "grid/ledger_grid.h"
#include "runtime/error.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "testsupport/image_probe.h"
#include "testsupport/runtime_errors.h"

namespace grid {
namespace {

using testsupport::errorOf;

constexpr uint32_t kRed = gdi::RGB(255, 0, 0);
constexpr uint32_t kBlue = gdi::RGB(0, 0, 255);

// Three columns of 100 pixels (C0, C1, C2) and five rows, in a running host window.
class GridMembers : public ::testing::Test {
  protected:
    testsupport::HostWindow host{QSize(500, 300)};
    LedgerGrid* grid = host.add<LedgerGrid>(QRect(0, 0, 400, 200));
    GridModel& m = grid->model();

    GridMembers() {
        grid->ReadProperties(ax::PropertyBag());
        grid->setBorderStyle(0);
        for (int c = 0; c < 3; ++c)
            grid->invoke(QStringLiteral("AddColumn"), {QStringLiteral("C%1").arg(c), 1500});
        for (int r = 0; r < 5; ++r)
            grid->invoke(QStringLiteral("AddRow"), {QStringLiteral("a%1\tb%1\tc%1").arg(r)});
        grid->setRedraw(true);
    }

    void addImage(ax::ImageListObject& list, QColor colour, const QString& key) {
        QImage square(16, 16, QImage::Format_RGB32);
        square.fill(colour);
        com::Invoke(list.ListImages(), QStringLiteral("Add"),
                    {QVariant(), key, QVariant::fromValue(gdi::Picture::fromImage(square))});
    }
    const QImage& paint() {
        grid->Refresh();
        return grid->Image();
    }
    QRect cell(int row, int position) const {
        const int h = m.defaultRowHeight();
        const int top = grid->paintState().Metrics.HeaderBottom + row * h;
        return QRect(position * 100, top, 100, h);
    }
};

TEST_F(GridMembers, TheImageListIsTakenAsAnObjectAndDrawnFrom) {
    ax::ImageListObject list;
    addImage(list, Qt::red, QStringLiteral("red"));
    addImage(list, Qt::blue, QStringLiteral("blue"));
    grid->setProperty(QStringLiteral("ImageList"), QVariant::fromValue<QObject*>(&list));
    EXPECT_EQ(grid->getProperty(QStringLiteral("ImageList")).value<QObject*>(), &list);

    // A cell image by key, the expand image by key: both are looked up in the list.
    grid->setProperty(QStringLiteral("CellImage"), QVariantList{1, 1, QStringLiteral("blue")});
    EXPECT_EQ(grid->invoke(QStringLiteral("CellImage"), {1, 1}).toInt(), 2);
    grid->setProperty(QStringLiteral("ExpandRowImage"), QStringLiteral("RED"));
    EXPECT_EQ(grid->getProperty(QStringLiteral("ExpandRowImage")).toInt(), 1);

    EXPECT_GT(testsupport::countPixels(paint(), cell(1, 1), kBlue), 100);
    EXPECT_EQ(testsupport::countPixels(grid->Image(), cell(0, 1), kBlue), 0);

    // Nothing takes the list away: the cell keeps its image number but draws no image.
    grid->setProperty(QStringLiteral("ImageList"), QVariant::fromValue<QObject*>(nullptr));
    EXPECT_EQ(grid->getProperty(QStringLiteral("ImageList")).value<QObject*>(), nullptr);
    EXPECT_EQ(testsupport::countPixels(paint(), cell(1, 1), kBlue), 0);
}

// A text that reads as a number is an image number, not a key, with or without an image list.
TEST_F(GridMembers, ExpandRowImageTakesANumberWrittenAsText) {
    grid->setProperty(QStringLiteral("ExpandRowImage"), QStringLiteral("4"));
    EXPECT_EQ(grid->getProperty(QStringLiteral("ExpandRowImage")).toInt(), 4);
    ax::ImageListObject list;
    addImage(list, Qt::red, QStringLiteral("4"));
    grid->setProperty(QStringLiteral("ImageList"), QVariant::fromValue<QObject*>(&list));
    grid->setProperty(QStringLiteral("ExpandRowImage"), QStringLiteral(" 2 "));
    EXPECT_EQ(grid->getProperty(QStringLiteral("ExpandRowImage")).toInt(), 2);
    grid->setProperty(QStringLiteral("ExpandRowImage"), QStringLiteral("4"));  // not the key "4"
    EXPECT_EQ(grid->getProperty(QStringLiteral("ExpandRowImage")).toInt(), 4);
}

// An image list of another kind, reached only late-bound: ListImages, Count, Item, Picture.
class LateBoundList final : public QObject, public com::Dispatch {
  public:
    explicit LateBoundList(QColor colour) {
        QImage square(16, 16, QImage::Format_RGB32);
        square.fill(colour);
        picture_ = gdi::Picture::fromImage(square);
    }
    QVariant getProperty(const QString& name) const override {
        if (name == u"ListImages")
            return QVariant::fromValue<QObject*>(const_cast<LateBoundList*>(this));
        if (name == u"Count") return 1;
        if (name == u"Picture") return QVariant::fromValue(picture_);
        rt::raise(rt::err::ObjectDoesNotSupportProperty);
    }
    void setProperty(const QString&, const QVariant&) override {
        rt::raise(rt::err::ObjectDoesNotSupportProperty);
    }
    QVariant invoke(const QString& name, const QVariantList&) override {
        if (name == u"Item") return QVariant::fromValue<QObject*>(this);
        rt::raise(rt::err::ObjectDoesNotSupportProperty);
    }

  private:
    gdi::Picture picture_;
};

TEST_F(GridMembers, AnyObjectAnsweringAsAnImageListIsDrawnFrom) {
    LateBoundList list(Qt::blue);
    grid->setProperty(QStringLiteral("ImageList"), QVariant::fromValue<QObject*>(&list));
    grid->setProperty(QStringLiteral("CellImage"), QVariantList{0, 2, 1});
    EXPECT_GT(testsupport::countPixels(paint(), cell(0, 2), kBlue), 100);
}

TEST_F(GridMembers, AnObjectThatIsNoImageListIsKeptButDrawsNothing) {
    QObject other;
    grid->setProperty(QStringLiteral("ImageList"), QVariant::fromValue<QObject*>(&other));
    EXPECT_EQ(grid->getProperty(QStringLiteral("ImageList")).value<QObject*>(), &other);
    grid->setProperty(QStringLiteral("CellImage"), QVariantList{0, 0, 1});
    EXPECT_EQ(testsupport::countPixels(paint(), cell(0, 0), kRed), 0);
}

TEST_F(GridMembers, HwndIsTheGridsOwnWindowAndReadOnly) {
    EXPECT_EQ(grid->getProperty(QStringLiteral("hwnd")).value<void*>(), grid);
    EXPECT_EQ(errorOf([&] { grid->setProperty(QStringLiteral("hWnd"), 0); }),
              ax::err::PropertyIsReadOnly);
}

TEST_F(GridMembers, RestoringTheOrderReturnsToTheColumnPositionLastChosen) {
    ASSERT_TRUE(m.setColumnOrder({2, 0, 1}));  // shown: C2, C0, C1
    paint();
    // The mouse chooses display position 2 (column C1); the host then makes C2 current.
    testsupport::mouseClick(grid, cell(1, 2).center());
    ASSERT_EQ(m.currentColPos(), 2);
    grid->setProperty(QStringLiteral("col"), 2);
    ASSERT_EQ(m.currentColPos(), 0);

    QSignalSpy changed(grid, &LedgerGrid::ColumnOrderChanged);
    grid->invoke(QStringLiteral("ColOrderRestore"), {QStringLiteral("Orders")});
    EXPECT_EQ(m.columnOrder(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(m.currentColPos(), 2);
    EXPECT_EQ(grid->getProperty(QStringLiteral("col")).toInt(), 2);
    EXPECT_EQ(m.currentRow(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0], (QVariantList{0, 0}));
}

}  // namespace
}  // namespace grid
