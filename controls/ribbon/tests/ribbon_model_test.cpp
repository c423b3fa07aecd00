// The ribbon's lists, its members by name and dispatch id, its class identity and its
// property bag.

#include <QSignalSpy>

#include "com/registry.h"
#include "library.h"
#include "ribbon_fixture.h"
#include "runtime/error.h"

namespace ribbon::test {
namespace {

// Runs the call and returns the number of the runtime error it throws, or 0 when it throws none.
// Exceptions of other types pass through and fail the test.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

using RibbonModelTest = RibbonTest;

// The caption goes in as a variable because the call rewrites it: each line break becomes one
// blank, so three lines end up as "Setup and more". The False result is the normal outcome here
// and does not signal a failure.
TEST_F(RibbonModelTest, AddTabJoinsLinesIntoTheCallersCaptionAndReturnsFalse) {
    QString id = "1", caption = "Setup\r\nand\r\nmore";
    EXPECT_FALSE(ribbon_->AddTab(id, caption));
    EXPECT_EQ(caption, "Setup and more");
    EXPECT_EQ(ribbon_->model().Tabs[0].Caption, "Setup and more");
    EXPECT_EQ(ribbon_->CurrentTab(), "1");
    addTab("2", "Later");
    EXPECT_EQ(ribbon_->CurrentTab(), "1") << "later tabs never change the current tab";
}

// An empty current id counts as having no current tab, so the next tab added still takes the
// place.
TEST_F(RibbonModelTest, AFirstTabWithAnEmptyIdLeavesTheNextTabToBecomeCurrent) {
    addTab("", "Empty");
    EXPECT_EQ(ribbon_->CurrentTab(), "");
    addTab("x", "Second");
    EXPECT_EQ(ribbon_->CurrentTab(), "x");
}

TEST_F(RibbonModelTest, AddButtonKeepsTheLineBreakAndTakesTheToolTipFromTheCaption) {
    ribbon_->setImageList(&images_);
    // The tip stays empty on purpose: this is what makes the tooltip come from the caption, with
    // its line break turned into a blank.
    QString id = "b", cat = "c", caption = "Two\r\nLines", tip;
    int16_t picture = 2, more = kTrue;
    EXPECT_FALSE(ribbon_->AddButton(id, cat, caption, picture, more, tip));
    const ButtonEntry& stored = ribbon_->model().Buttons[0];
    // The stored caption keeps its break although the caller's copy loses it, so the entry has to
    // take the text before the lines are joined.
    EXPECT_EQ(stored.Caption, "Two\r\nLines");
    EXPECT_EQ(stored.ToolTip, "Two Lines");
    EXPECT_EQ(caption, "Two Lines") << "written back into the caller's caption";
    EXPECT_EQ(stored.More, kTrue);
    EXPECT_EQ(stored.Picture.pixelWidth(), 32);

    QString tip2 = "Open\r\nit", caption2 = "Open";
    // Number 99 is not in the image list. The button must still be stored, with a null picture,
    // and its own tip is used in place of the caption.
    int16_t missing = 99, notMore = kFalse;
    ribbon_->AddButton(id, cat, caption2, missing, notMore, tip2);
    EXPECT_EQ(ribbon_->model().Buttons[1].ToolTip, "Open it");
    EXPECT_EQ(tip2, "Open it");
    EXPECT_TRUE(ribbon_->model().Buttons[1].Picture.isNull()) << "a missing picture is no error";
}

// Ordinary buttons accept a missing image list, unlike top buttons and the icon, which fail with
// ObjectVariableNotSet.
TEST_F(RibbonModelTest, AButtonAddedBeforeAnyImageListHasNoPicture) {
    EXPECT_EQ(errorOf([&] { addButton("b", "c", "Caption", 1); }), 0);
    EXPECT_TRUE(ribbon_->model().Buttons[0].Picture.isNull());
}

TEST_F(RibbonModelTest, ListsRefuseEntriesPastTheirCapacityWithError9) {
    struct Case {
        const char* list;
        int capacity;
        std::function<void(int)> add;
        std::function<int()> count;
    };
    // The three lists have separate limits, so one ribbon can serve the cases in turn without one
    // affecting the next.
    const std::vector<Case> cases{
        {"tabs", 31, [&](int i) { addTab(QString::number(i), "t"); },
         [&] { return int(ribbon_->model().Tabs.count()); }},
        {"categories", 31, [&](int i) { addCat(QString::number(i), "1", "c"); },
         [&] { return int(ribbon_->model().Categories.count()); }},
        {"buttons", 91, [&](int i) { addButton(QString::number(i), "c", "b"); },
         [&] { return int(ribbon_->model().Buttons.count()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // With a capacity of 31, entries 0 to 30 are accepted and the next one, number 31, must
        // raise the error.
        for (int i = 0; i < c.capacity; ++i)
            c.add(i);
        EXPECT_EQ(errorOf([&] { c.add(c.capacity); }), rt::err::SubscriptOutOfRange);
        EXPECT_EQ(c.count(), c.capacity) << "the refused entry is not stored";
    }
}

TEST_F(RibbonModelTest, TopButtonsStand330TwipsApartAndNeedTheImageList) {
    QString id = "t0", caption = "Save\r\nall";
    int16_t picture = 1;
    // Without an image list the call fails part way: the hit area has already been placed at the
    // start of the strip, but it is not yet shown and has no tooltip.
    EXPECT_EQ(errorOf([&] { ribbon_->AddTopButton(id, caption, picture); }),
              rt::err::ObjectVariableNotSet);
    const auto& top = ribbon_->topButtons();
    EXPECT_EQ(top.TBMouse(0)->Left(), ribbon_->frame().RibbonTop->Left());
    EXPECT_FALSE(top.TBMouse(0)->Visible()) << "a failed lookup leaves the hit area hidden";
    EXPECT_TRUE(top.TBMouse(0)->ToolTipText().isEmpty());

    ribbon_->setImageList(&images_);
    // The failed call has used up position 0, so these two buttons land in elements 1 and 2, at
    // 330 and 660 twips from the strip's left.
    for (int i = 1; i <= 2; ++i) {
        QString next = QString("t%1").arg(i), text = "Print\r\nnow";
        EXPECT_FALSE(ribbon_->AddTopButton(next, text, picture));
        EXPECT_EQ(text, "Print now");
    }
    const double strip = ribbon_->frame().RibbonTop->Left();
    EXPECT_EQ(top.TBMouse(1)->Left(), strip + 330);
    EXPECT_EQ(top.TBMouse(2)->Left(), strip + 660);
    EXPECT_EQ(top.TBMouse(2)->ToolTipText(), "Print now");
    EXPECT_TRUE(top.TBMouse(2)->Visible());
    // The icon (480 twips) is centred in the 330 x 390 frame.
    EXPECT_EQ(top.RibbonTopImage(2)->Left(), strip + 660 + (330 - 480) / 2.0);
    EXPECT_EQ(ribbon_->frame().RibbonTop->Width(), 0) << "the strip widens at the next layout";
    ribbon_->Resize();
    // Three positions of 330 twips, the one of the failed button included. The piece to the right
    // of the strip moves by the same 990.
    EXPECT_EQ(ribbon_->frame().RibbonTop->Width(), 990);
    EXPECT_EQ(ribbon_->frame().RibbonTopRight->Left(), 735 + 990);
}

TEST_F(RibbonModelTest, IconTakesTheLogoFromTheImageListOrFails) {
    EXPECT_EQ(errorOf([&] { ribbon_->setIcon(1); }), rt::err::ObjectVariableNotSet);
    ribbon_->setImageList(&images_);
    // With a list present the error changes from the missing object to the image list's own index
    // error, so callers can tell the two cases apart.
    EXPECT_EQ(errorOf([&] { ribbon_->setIcon(9); }), gdi::imlerr::IndexOutOfBounds);
    ribbon_->setIcon(2);
    EXPECT_EQ(ribbon_->frame().Logo->Picture().pixelWidth(), 32);
}

TEST_F(RibbonModelTest, MembersAnswerByNameAndDispatchId) {
    ribbon_->setProperty(QStringLiteral("ImageList"),
                         QVariant::fromValue(static_cast<QObject*>(&images_)));
    EXPECT_EQ(ribbon_->invoke(0x6003002F, {"1", "File"}), QVariant(false));  // AddTab
    ribbon_->invoke(QStringLiteral("AddCat"), {"A", "1", "Staff", true});
    // The arguments left out are the More flag and the tooltip; the missing tooltip again falls
    // back to the caption, "Staff".
    ribbon_->invoke(0x60030033, {"a1", "A", "Staff", 1});  // AddButton, optional args omitted
    ribbon_->setProperty(0x68030007, QStringLiteral("Main - Window"));
    ribbon_->setProperty(QStringLiteral("ShowCustomMenu"), true);
    ribbon_->invoke(QStringLiteral("Refresh"));
    EXPECT_EQ(ribbon_->getProperty(0x68030007).toString(), "Main - Window");
    EXPECT_EQ(ribbon_->ShowCustomMenu(), kTrue);
    // A Boolean goes in as true, is held as the 16-bit kTrue, and comes back through the property
    // as a Boolean.
    EXPECT_EQ(ribbon_->getProperty(QStringLiteral("ShowCustomMenu")), QVariant(true));
    EXPECT_EQ(ribbon_->model().Categories[0].DlgButton, kTrue);
    EXPECT_EQ(ribbon_->model().Buttons[0].ToolTip, "Staff");
    EXPECT_TRUE(ribbon_->buttons().ButMouse(1)->Visible());
    EXPECT_EQ(errorOf([&] { ribbon_->getProperty(QStringLiteral("ImageList")); }),
              ax::err::PropertyIsWriteOnly);
    EXPECT_EQ(errorOf([&] { ribbon_->getProperty(QStringLiteral("Icon")); }),
              ax::err::PropertyIsWriteOnly);
    ribbon_->setProperty(0x68030000, 3);  // Icon
    EXPECT_FALSE(ribbon_->frame().Logo->Picture().isNull());
    const QVariant picture = ribbon_->invoke(0x68030002, {101, "SILVER"});  // LoadResPicture
    // The picture is 142 pixels high, which at 15 twips each gives the ribbon's height of 2130.
    EXPECT_EQ(ax::toPicture(picture).pixelHeight(), 142);
}

// Creation by name depends on the registry, so the server is registered first and unregistered at
// the end. The test owns each object made and deletes it at the end of its pass through the loop.
TEST(RibbonClass, IsCreatableByClassIdAndProgId) {
    controls::DllRegisterServer();
    for (const QString& name : {RibbonBar::kClassId, RibbonBar::kProgId}) {
        std::unique_ptr<QObject> made(com::CreateObject(name));
        EXPECT_NE(qobject_cast<RibbonBar*>(made.get()), nullptr) << name.toStdString();
    }
    controls::DllUnregisterServer();
}

TEST_F(RibbonModelTest, PropertyBagKeepsItsFourKeysAndReadingShowsNothingNew) {
    QSignalSpy changed(ribbon_, &RibbonBar::propertyChanged);
    ribbon_->setCaption("Brantisol - Main");
    ribbon_->setShowCustomMenu(kTrue);
    ribbon_->setTheme(2);
    // One notification for each of the three setters.
    EXPECT_EQ(changed.count(), 3);
    const ax::PropertyBag saved = ribbon_->WriteProperties();
    EXPECT_EQ(saved.ReadProperty("caption").toString(), "Brantisol - Main");
    EXPECT_EQ(saved.ReadProperty("ShowCustomMenu").toInt(), -1);
    EXPECT_EQ(saved.ReadProperty("Theme").toInt(), 2);
    EXPECT_FALSE(saved.contains("Picture"));

    testsupport::HostWindow otherHost({600, 300});
    auto* restored = otherHost.add<RibbonBar>(QRect(0, 0, 600, 142));
    // Attached before the properties are read, so that a notification sent during the loading
    // would be counted.
    QSignalSpy restoredChanged(restored, &RibbonBar::propertyChanged);
    restored->ReadProperties(saved);
    EXPECT_EQ(restoredChanged.count(), 0);
    EXPECT_EQ(restored->Caption(), "Brantisol - Main");
    EXPECT_EQ(restored->Theme().toInt(), 2);
    EXPECT_TRUE(restored->frame().Barra2->Picture().isNull()) << "no theme is loaded";
    EXPECT_EQ(restored->frame().Titulo->Caption(), "") << "the title shows at the next layout";
    // Reading stores the caption without touching the labels; the layout then splits it as usual,
    // leaving "Brantisol -" in the first one.
    restored->Resize();
    EXPECT_EQ(restored->frame().Titulo->Caption(), "Brantisol -");

    auto* fresh = otherHost.add<RibbonBar>(QRect(0, 150, 600, 142));
    // A control set to its defaults has nothing to save, so its property bag must come out empty.
    fresh->InitNew();
    EXPECT_EQ(fresh->Theme(), QVariant::fromValue(int16_t(0)));
    EXPECT_TRUE(fresh->WriteProperties().isEmpty()) << "defaults are left out";
}

}  // namespace
}  // namespace ribbon::test
