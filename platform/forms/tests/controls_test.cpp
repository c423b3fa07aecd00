/*
 * Checks the combo box, list box, check box, option button and frame through calls from code,
 * simulated mouse and key input, and the pixels they draw. Each test builds its controls on a host
 * window of its own and counts their signals in local variables captured by reference. Calls
 * expected to fail run inside errorOf, which gives back the number of the error raised.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "activex/text_box.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/frame.h"
#include "forms/list_box.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "testsupport/image_probe.h"
#include "testsupport/runtime_errors.h"

using testsupport::errorOf;

namespace {

TEST(ComboBoxTest, ListAndChoiceFollowTheIntrinsicRules) {
    testsupport::HostWindow host;
    auto* combo = new forms::ComboBox(host.widget(), QStringLiteral("cmbObject"));
    int clicks = 0;
    QObject::connect(combo, &forms::ComboBox::Click, [&] { ++clicks; });
    // Set before any item is added, so the checks below can tell that adding leaves the text
    // alone.
    combo->setText(QStringLiteral("typed"));
    combo->AddItem(QStringLiteral("Mr"));
    // Inserting at 0 moves "Mr" from index 0 to 1, which is why choosing index 1 further down
    // gives "Mr".
    combo->AddItem(QStringLiteral("Dr"), 0);
    EXPECT_EQ(combo->ListIndex(), -1);  // adding chooses nothing and keeps the typed text
    EXPECT_EQ(combo->Text(), QStringLiteral("typed"));
    EXPECT_EQ(combo->List(0), QStringLiteral("Dr"));
    // Reading past the end gives an empty string, whereas choosing or removing past the end raises
    // an error.
    EXPECT_EQ(combo->List(5), QString());
    combo->setListIndex(1);
    EXPECT_EQ(combo->Text(), QStringLiteral("Mr"));
    EXPECT_EQ(clicks, 1);
    // With two items the last index is 1, so 2 is the first one past the end. Choosing it raises
    // 380, removing it raises 5.
    EXPECT_EQ(errorOf([&] { combo->setListIndex(2); }), 380);
    EXPECT_EQ(errorOf([&] { combo->RemoveItem(2); }), 5);
    combo->Clear();
    EXPECT_EQ(combo->ListCount(), 0);
    EXPECT_EQ(combo->Text(), QString());

    // In this style the text has to be one of the items. Setting "yes" finds "Yes" without regard
    // to case and chooses index 0; a text that matches no item raises 383.
    auto* list =
        new forms::ComboBox(host.widget(), QStringLiteral("cmbList"), forms::vbComboDropdownList);
    list->AddItem(QStringLiteral("Yes"));
    list->setText(QStringLiteral("yes"));
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(errorOf([&] { list->setText(QStringLiteral("Maybe")); }), 383);
}

TEST(ComboBoxTest, TypingRaisesChange) {
    testsupport::HostWindow host;
    auto* combo = host.add<forms::ComboBox>({10, 10, 150, 24}, host.widget(), QStringLiteral("c"));
    int changes = 0;
    QObject::connect(combo, &forms::ComboBox::Change, [&] { ++changes; });
    // The keys go to the inner edit field, and the combo reports one Change for each character:
    // two for "ab".
    testsupport::typeText(combo->lineEdit(), QStringLiteral("ab"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(combo->Text(), QStringLiteral("ab"));
}

TEST(ListBoxTest, ItemsSelectionAndClicks) {
    testsupport::HostWindow host;
    auto* list = host.add<forms::ListBox>({10, 10, 150, 120}, host.widget(), QStringLiteral("l"));
    int clicks = 0;
    QObject::connect(list, &forms::ListBox::Click, [&] { ++clicks; });
    for (const char* text : {"alpha", "beta", "gamma"})
        list->AddItem(QLatin1String(text));
    // The list is now first, alpha, beta, gamma, so the click on row 1 below chooses "alpha".
    // Neither adding nor inserting chooses a row.
    list->AddItem(QStringLiteral("first"), 0);
    EXPECT_EQ(list->ListIndex(), -1);
    // The row's rectangle is in the viewport's coordinates, so the click is sent to the viewport
    // and not to the list itself.
    const QRect second = list->visualItemRect(list->item(1));
    testsupport::mouseClick(list->viewport(), second.center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(list->Text(), QStringLiteral("alpha"));
    EXPECT_EQ(errorOf([&] { list->setSelected(9, true); }), 381);
    list->RemoveItem(0);
    EXPECT_EQ(list->List(0), QStringLiteral("alpha"));
}

TEST(CheckBoxTest, ValueAndClickFromCodeAndMouse) {
    testsupport::HostWindow host;
    auto* check = host.add<forms::CheckBox>({10, 10, 150, 24}, host.widget(), QStringLiteral("c"));
    auto* optionA =
        host.add<forms::OptionButton>({10, 40, 150, 24}, host.widget(), QStringLiteral("a"));
    auto* optionB =
        host.add<forms::OptionButton>({10, 70, 150, 24}, host.widget(), QStringLiteral("b"));
    int clicks = 0;
    QObject::connect(check, &forms::CheckBox::Click, [&] { ++clicks; });
    // Setting the value from code raises Click just as the mouse does, so this call and the mouse
    // click below make the two clicks expected. The mouse takes a grayed box to checked.
    check->setValue(forms::vbGrayed);
    EXPECT_EQ(check->Value(), forms::vbGrayed);
    testsupport::mouseClick(check, {8, 12});
    EXPECT_EQ(check->Value(), forms::vbChecked);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(errorOf([&] { check->setValue(3); }), 380);

    int optionClicks = 0;
    QObject::connect(optionB, &forms::OptionButton::Click, [&] { ++optionClicks; });
    // A is chosen first so that the click on B has something to clear: both lie in the same host,
    // where choosing one releases the other. Only B's clicks are counted.
    optionA->setValue(true);
    testsupport::mouseClick(optionB, {8, 12});
    EXPECT_TRUE(optionB->Value());
    EXPECT_FALSE(optionA->Value());
    EXPECT_EQ(optionClicks, 1);
}

TEST(CheckBoxTest, ALongCaptionWrapsWithinTheControl) {
    testsupport::HostWindow host;
    const QString caption = QStringLiteral(
        "If The System Is Online, Automatically Send The Following Text Message To Staffs");
    auto* check = host.add<forms::CheckBox>({10, 10, 200, 70}, host.widget(), QStringLiteral("c"));
    check->setCaption(caption);
    auto* option =
        host.add<forms::OptionButton>({10, 90, 200, 70}, host.widget(), QStringLiteral("o"));
    option->setCaption(caption);
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(check), static_cast<QAbstractButton*>(option)}) {
        const QImage image = button->grab().toImage();
        // Text on more than one line, and nothing drawn against the right edge.
        int lines = 0;
        // Counts text lines as runs of rows that hold a dark pixel: rows light, dark, dark, light,
        // dark make two lines. The scan starts at x = 24 to keep the box or circle at the left out
        // of the count.
        bool inLine = false;
        for (int y = 0; y < image.height(); ++y) {
            bool dark = false;
            for (int x = 24; x < image.width() && !dark; ++x)
                dark = image.pixelColor(x, y).lightness() < 100;
            if (dark && !inLine) ++lines;
            inLine = dark;
        }
        EXPECT_GE(lines, 3) << button->objectName().toStdString();
        // The last column must stay light in every row; a caption cut off at the edge instead of
        // wrapped could leave dark pixels there.
        for (int y = 0; y < image.height(); ++y)
            EXPECT_GE(image.pixelColor(image.width() - 1, y).lightness(), 100)
                << button->objectName().toStdString() << " row " << y;
    }
    testsupport::mouseClick(check, {190, 60});  // on the caption's last line
    EXPECT_EQ(check->Value(), forms::vbChecked);
}

TEST(FrameTest, DrawsItsCaptionOnTheEdgeAndDisablesItsContent) {
    testsupport::HostWindow host;
    auto* frame = host.add<forms::Frame>({10, 10, 200, 120}, host.widget(), QStringLiteral("f"));
    frame->setBackColor(0xFDE6E3);
    frame->setCaption(QStringLiteral("Details"));
    auto* box = new ax::TextBox(frame, QStringLiteral("txtObject"));
    // Move takes twips, here 15 to a pixel: 300 / 15 = 20 and 600 / 15 = 40.
    box->extender().Move(300, 600, 1500, 300);
    EXPECT_EQ(box->geometry().topLeft(), QPoint(20, 40));  // from the frame's own corner

    const QImage image = testsupport::logicalPixels(frame->grab().toImage());
    // The ground in the back colour (0x00BBGGRR = &HFDE6E3: red E3, green E6, blue FD).
    EXPECT_EQ(image.pixelColor(100, 100), QColor(0xE3, 0xE6, 0xFD));
    // The etched edge below the caption's middle, and caption text pixels on the edge line.
    const int edge = frame->fontMetrics().height() / 2;
    EXPECT_NE(image.pixelColor(150, edge), QColor(0xE3, 0xE6, 0xFD));
    // Counts dark pixels in the rectangle the caption should fill, from x = 8 for the width of its
    // text. More than 20 are asked for, so a few stray ones do not pass as a caption.
    int dark = 0;
    for (int x = 8; x < 8 + frame->fontMetrics().horizontalAdvance(QStringLiteral("Details")); ++x)
        for (int y = 0; y < frame->fontMetrics().height(); ++y)
            if (image.pixelColor(x, y).lightness() < 100) ++dark;
    EXPECT_GT(dark, 20);

    // Only the frame is disabled; the text box and the editor inside it follow because they are
    // its descendants.
    frame->setEnabled(false);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(box->editor()->isEnabled());
}

}  // namespace
