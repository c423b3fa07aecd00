/*
 * Checks that the property page loads a deck's values into its boxes, validates them and writes
 * them back on apply, while the arrows, the theme list and the picture buttons act on the deck at
 * once. Each test starts from a fixture that selects a three-tab deck into the page. Scripted
 * message boxes record the prompts, and a scripted file dialog answers the picture choice.
 * Changed() tells edits still waiting for apply from a page with nothing to write.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forms/common_dialog.h"
#include "tab_host.h"
#include "tabs/ppg_tab_deck.h"
#include "testsupport/output_dir.h"
#include "testsupport/scripted_message_boxes.h"

using namespace tabs;
using tabs::testing::TabHost;

namespace {

// A page editing one control in the designer.
struct PageFixture {
    // Members are built in declaration order, so host must stay declared before deck, which is
    // taken from it; on destruction the page goes before the host.
    PageFixture() : host(true), deck(host.deck()) { page.setSelectedControls({deck}); }
    QStringList prompts() const {
        QStringList list;
        for (const auto& box : boxes.shown())
            list << box.prompt;
        return list;
    }
    TabHost host;
    TabDeck* deck;
    ppgTabDeck page;
    testsupport::ScriptedMessageBoxes boxes;
};

// Answers the open-file dialog with one path.
class ScriptedFileDialog final : public forms::FileDialogService {
  public:
    explicit ScriptedFileDialog(QString path) : path_(std::move(path)) {
        // The object registers itself for its own lifetime, so it must still be in scope when the
        // click opens the dialog.
        forms::setFileDialogService(this);
    }
    ~ScriptedFileDialog() override { forms::setFileDialogService(nullptr); }
    std::optional<QString> openFile(const forms::OpenFileRequest& request) override {
        title = request.title;
        filters = request.filters.size();
        return path_;
    }
    QString title;
    qsizetype filters = 0;

  private:
    QString path_;
};

}  // namespace

TEST(TabPropertyPage, LoadsTheActiveTabAndGeneralValues) {
    PageFixture f;
    f.deck->setTabCaption(1, QStringLiteral("Rules"));
    f.deck->setActiveTab(1);
    // The fixture loaded the page before the caption and the active tab changed, so the deck is
    // selected again to load the new values.
    f.page.setSelectedControls({f.deck});
    EXPECT_EQ(f.page.txtTabCount->text(), QStringLiteral("3"));
    EXPECT_EQ(f.page.txtActiveTab->text(), QStringLiteral("1"));
    EXPECT_EQ(f.page.txtTabCaption->text(), QStringLiteral("Rules"));
    EXPECT_TRUE(f.page.chkTabEnabled->isChecked());
    EXPECT_EQ(f.page.txtXRadius->text(), QStringLiteral("10"));
    EXPECT_FALSE(f.page.cmdRemovePic->isEnabled());
    EXPECT_FALSE(f.page.Changed());
}

TEST(TabPropertyPage, ValidationRefusesBadNumbersWithOneMessageAndAppliesNothing) {
    const struct {
        const char* box;
        const char* text;
        const char* message;
    } cases[] = {
        {"txtXRadius", "40000", "Enter a value between 1 and 32767 in 'XRadius' text box."},
        {"txtTabCount", "abc", "Enter a value between 1 and 32767 in active text box."},
        {"txtActiveTab", "3", "Active tab should be a number between 1 to TabCount -1"},
    };
    // A new fixture for each case keeps prompts and edits apart. 40000 is above 32767, "abc" is no
    // number, and 3 is one past the last tab of a three-tab deck.
    for (const auto& c : cases) {
        PageFixture f;
        f.page.findChild<QLineEdit*>(QLatin1String(c.box))->setText(QLatin1String(c.text));
        // A valid edit beside the bad one: the deck's caption must stay "Tab 0", which shows that
        // one refused box holds back the others too.
        f.page.txtTabCaption->setText(QStringLiteral("Changed"));
        EXPECT_TRUE(f.page.Changed());
        f.page.apply();
        EXPECT_EQ(f.prompts(), QStringList{QLatin1String(c.message)}) << c.box;
        EXPECT_TRUE(f.page.Changed());
        EXPECT_EQ(f.deck->TabCaption(0), QStringLiteral("Tab 0"));
    }
}

TEST(TabPropertyPage, ApplyTrimsNumbersAndWritesTheValuesButNotTheActiveTab) {
    PageFixture f;
    f.page.txtTabCount->setText(QStringLiteral(" 5 "));
    f.page.txtActiveTab->setText(QStringLiteral("2"));
    f.page.txtTabCaption->setText(QStringLiteral("&General"));
    f.page.txtYRadius->setText(QStringLiteral("6"));
    f.page.apply();
    EXPECT_TRUE(f.boxes.shown().empty());
    EXPECT_EQ(f.page.txtTabCount->text(), QStringLiteral("5"));
    EXPECT_EQ(f.deck->TabCount(), 5);
    // The box says 2, yet the deck stays on tab 0, and the caption goes to that tab.
    EXPECT_EQ(f.deck->ActiveTab(), 0);
    EXPECT_EQ(f.deck->TabCaption(0), QStringLiteral("&General"));
    EXPECT_EQ(f.deck->YRadius(), 6);
    EXPECT_FALSE(f.page.Changed());
}

TEST(TabPropertyPage, ZeroTabsIsReportedAndLeavesThePageChanged) {
    PageFixture f;
    f.page.txtTabCount->setText(QStringLiteral("0"));
    f.page.apply();
    EXPECT_EQ(f.boxes.shown().size(), 1u);
    EXPECT_EQ(f.deck->TabCount(), 3);
    EXPECT_TRUE(f.page.Changed());
}

TEST(TabPropertyPage, ArrowsMoveTheActiveTabWithinItsRangeAndListsActAtOnce) {
    PageFixture f;
    // The arrows stop at the ends and do not wrap: Previous on tab 0 stays there, and three clicks
    // on Next from 0 end on 2.
    f.page.cmdPrevious->click();
    EXPECT_EQ(f.deck->ActiveTab(), 0);
    f.page.cmdNext->click();
    f.page.cmdNext->click();
    f.page.cmdNext->click();
    EXPECT_EQ(f.deck->ActiveTab(), 2);
    EXPECT_EQ(f.page.txtActiveTab->text(), QStringLiteral("2"));
    f.deck->setActiveTabBackStartColor(0x123456);
    // Qt sends activated for a user's choice and not for an index set in code, so the test emits
    // it itself; entry 4 becomes xThemeOD, whose value is 4.
    f.page.cboTabTheme->activated(4);
    EXPECT_EQ(f.deck->TabTheme(), xThemeOD);
    EXPECT_FALSE(f.page.Changed());
}

TEST(TabPropertyPage, AssignLoadsThePictureChosenInTheOpenDialog) {
    PageFixture f;
    const QString path = testsupport::outputPath(QStringLiteral("tabs-picture.bmp"));
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    // The path comes back with spaces around it, and the picture must load all the same.
    ScriptedFileDialog dialog(QStringLiteral("  ") + path + QStringLiteral(" "));
    f.page.cmdAssignPic->click();
    EXPECT_EQ(dialog.title, QStringLiteral("Open File"));
    EXPECT_EQ(dialog.filters, 2);
    EXPECT_EQ(f.deck->TabPicture(0).pixelWidth(), 16);
    EXPECT_TRUE(f.page.cmdRemovePic->isEnabled());
    // The preview takes the picture's size and is centred on the point 18, 18: half of 16 is 8, so
    // its corner lies at 2 + 16 - 8 = 10 both ways.
    EXPECT_EQ(f.page.imgPreview->geometry(), QRect(2 + 16 - 8, 2 + 16 - 8, 16, 16));
    f.page.cmdRemovePic->click();
    EXPECT_TRUE(f.deck->TabPicture(0).isNull());
}
