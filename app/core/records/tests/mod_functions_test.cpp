/*
 * Exercises the record-form helper functions on small hand-built windows: key filtering, text
 * splitting, centring and progress, box colours and clearing, and the path of a picture from a
 * chosen file through an image control into tblStaff and back. The ModFunctions fixture supplies a
 * bare window and scripted message boxes, so a test calls a helper, then reads the controls and
 * the boxes it raised. Photographs adds a temporary folder and an image control to that fixture.
 * ProgressComplete is shared state outside the fixture, which is why the progress test resets it
 * before stepping.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "activex/extender.h"
#include "activex/image.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "ado/recordset.h"
#include "buttons/xp_progress_bar.h"
#include "core/lookup/lookup.h"
#include "core/records/alert_picture.h"
#include "core/records/mod_functions.h"
#include "core/records/tests/bare_record_window.h"
#include "core/tests/program_database.h"
#include "forms/common_dialog.h"
#include "forms/form.h"
#include "forms/form_registry.h"
#include "testsupport/image_probe.h"
#include "testsupport/scripted_message_boxes.h"

using namespace modFunctioins;

namespace {

class ModFunctions : public ::testing::Test {
  protected:
    ModFunctions() {
        // A pause that does nothing, so that stepping the progress bar costs the tests no waiting.
        setProgressPause([] {});
    }
    ~ModFunctions() override {
        setProgressPause({});
        // The destructor body runs before the members go, so the window and the scripted boxes
        // still exist while the forms unload.
        forms::Forms::unloadAll();
    }
    // Declared ahead of the window, so it is constructed first and destroyed after it.
    testsupport::ScriptedMessageBoxes boxes;
    recordtest::BareRecordWindow window{QStringLiteral("frmRecords")};
};

TEST_F(ModFunctions, NumericKeysKeepsDigitsPointAndBackspaceOnly) {
    const std::pair<int, bool> cases[] = {{'0', true},  {'9', true},  {'.', true},  {8, true},
                                          {'-', false}, {',', false}, {'a', false}, {' ', false}};
    for (const auto& [key, kept] : cases) {
        int code = key;
        // The code is passed by reference: a refused key comes back as 0, a kept one unchanged.
        NumericKeys(code);
        EXPECT_EQ(code, kept ? key : 0) << key;
    }
    // One beep for each refused key: minus, comma, 'a' and the space.
    EXPECT_EQ(boxes.beeps(), 4);
}

TEST_F(ModFunctions, SplitStringPutsPiecesFromIndexOne) {
    struct Case {
        QString text;
        QString delimiter;
        QStringList parts;
    };
    // Element 0 of the result stays empty and the pieces start at 1. An empty delimiter splits at
    // line ends. A delimiter of \r swallows the \n after it as well: "one\r\n" ends in an empty
    // piece, not in "\n". Empty text gives one empty element, and "a,b,,c" keeps the empty piece
    // between its two commas.
    const Case cases[] = {
        {QStringLiteral("Mr Ade | 0803\r\nGeneral | 0000"),
         {},
         {{}, QStringLiteral("Mr Ade | 0803"), QStringLiteral("General | 0000")}},
        {QStringLiteral("one\r\n"), QStringLiteral("\r"), {{}, QStringLiteral("one"), {}}},
        {QString(), {}, {QString()}},
        {QStringLiteral("a,b,,c"),
         QStringLiteral(","),
         {{}, QStringLiteral("a"), QStringLiteral("b"), {}, QStringLiteral("c")}},
    };
    for (const Case& c : cases) {
        QStringList parts;
        QString delimiter = c.delimiter;
        SplitString(c.text, parts, delimiter);
        EXPECT_EQ(parts, c.parts) << c.text.toStdString();
    }
    EXPECT_TRUE(boxes.shown().empty());

    QStringList parts;
    QString comma = QStringLiteral(",");
    // Text that starts with the delimiter is refused with a box, unlike the empty pieces in the
    // middle and at the end above.
    SplitString(QStringLiteral(",a"), parts, comma);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, QStringLiteral("Invalid Program Logic"));
}

TEST_F(ModFunctions, CentringWidensTheWindowsProgressBarToAThousandTwipsShortOfTheWindow) {
    window.setClientSize(9000, 4000);
    auto* bar = window.add<buttons::XP_ProgressBar>(QStringLiteral("Xp"), {0, 0, 3000, 300});
    window.controls.Xp = bar;
    CenterForm(&window);
    // A slack of 15 twips leaves room for rounding in the conversion of widths.
    EXPECT_NEAR(ax::Extender(bar).Width(), window.ScaleWidth() - 1000, 15);
}

TEST_F(ModFunctions, StepProgressAdvancesByRoundedStepsAndWrapsAtTheMaximum) {
    auto* bar = window.add<buttons::XP_ProgressBar>(QStringLiteral("Xp"), {0, 0, 3000, 300});
    window.controls.Xp = bar;
    bar->setMax(100);
    // Each pair is a number of steps and the advance it gives on a maximum of 100: 100 / 11 = 9.09
    // gives 9, 100 / 3 = 33.3 gives 33, and 0 steps leave the bar where it is.
    const std::pair<int16_t, int> increments[] = {{11, 9}, {4, 25}, {0, 0}, {3, 33}};
    for (const auto& [steps, increment] : increments) {
        bar->setValue(0);
        // Needed before each run, since a completed progress ignores further steps.
        ProgressComplete = false;
        StepProgress(&window, steps);
        EXPECT_EQ(bar->Value(), increment) << steps;
    }
    // Twelve steps of 9 reach the maximum within the twelfth and start again from 0.
    bar->setValue(0);
    ProgressComplete = false;
    for (int i = 0; i < 11; ++i)
        StepProgress(&window, 11);
    // 11 x 9 = 99 is still below 100; the next step would make 108, so it wraps and sets the flag.
    EXPECT_EQ(bar->Value(), 99);
    StepProgress(&window, 11);
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_TRUE(ProgressComplete);
    StepProgress(&window, 11);  // complete: nothing more
    EXPECT_EQ(bar->Value(), 0);
}

TEST_F(ModFunctions, LabelsGiveFieldNamesAndHelpersPassOverMissingControls) {
    auto* label = window.add<ax::Label>(QStringLiteral("lblObject"), {0, 0, 900, 300}, 0);
    label->setCaption(QStringLiteral("Facility  Description"));
    TagLabelsWithFieldNames(&window);
    // Two spaces become two underscores: each is replaced on its own and none are merged.
    EXPECT_EQ(label->Tag(), QStringLiteral("Facility__Description"));

    TagLabelsWithFieldNames(nullptr);
    // The labelled window raised no box, so the single one belongs to the null call.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt,
              QStringLiteral("One Of The optional Parameters Is Required!"));

    // A window without buttons, frame, bar or boxes: nothing to do and no error.
    forms::Form bare(QStringLiteral("frmBare"));
    SetButtonStates(&bare);
    ResetButtons(&bare);
    StyleButtons(&bare);
    StyleControls(&bare);
    HighlightTextBox(&bare, 0, 3);
    ClearControls(&bare, 0, 0);
    CenterForm(&bare);
    // The colour shows that the helpers still styled the window itself, though it has no controls
    // to style.
    EXPECT_EQ(bare.BackColor(), kWindowColor);
}

TEST_F(ModFunctions, FocusColoursAndClearingFollowTheIndexes) {
    for (int i = 0; i < 3; ++i)
        window.add<ax::TextBox>(QStringLiteral("txtObject"), {0, 400.0 * i, 900, 300}, i)
            ->setText(QStringLiteral("x"));
    const TextBoxes textBoxes = textBoxesOf(&window);
    // The two numbers are the first and last index, both included: 1, 1 touches box 1 and leaves
    // box 0 alone.
    HighlightTextBox(&window, 1, 1);
    EXPECT_EQ(textBoxes[1]->BackColor(), kFocusColor);
    EXPECT_EQ(textBoxes[0]->BackColor(), 0x80000005u);
    UnhighlightTextBox(&window, 1, 1);
    EXPECT_EQ(textBoxes[1]->BackColor(), kBoxColor);
    // Covers boxes 1 and 2; box 0 keeps its text until the call with 0, 0.
    ClearControls(&window, 1, 2);
    EXPECT_EQ(textBoxes[0]->Text(), QStringLiteral("x"));
    EXPECT_EQ(textBoxes[2]->Text(), QString());
    ClearControls(&window, 0, 0);
    EXPECT_EQ(textBoxes[0]->Text(), QString());
}

// The open-file dialog answered by the test.
class ChosenFile final : public forms::FileDialogService {
  public:
    explicit ChosenFile(std::optional<QString> path) : path_(std::move(path)) {
        forms::setFileDialogService(this);
    }
    // Sets the service to null and does not restore an earlier one, so two of these must not
    // overlap. The tests keep each in a block of its own.
    ~ChosenFile() override { forms::setFileDialogService(nullptr); }
    // Ignores the request and gives the same answer to every call; nullopt stands for a cancelled
    // dialog.
    std::optional<QString> openFile(const forms::OpenFileRequest&) override { return path_; }

  private:
    std::optional<QString> path_;
};

// The alert icon is a red disc: outside it, its box shows the window behind it.
TEST(AlertIcon, ShowsTheWindowBehindItOutsideItsDisc) {
    QWidget form;
    form.setAutoFillBackground(true);
    form.setPalette(QPalette(QColor(0x40, 0x80, 0xC0)));
    form.resize(16, 16);
    ax::Image icon(&form, QStringLiteral("imgAlert"));
    icon.setStretch(true);
    icon.setGeometry(0, 0, 16, 16);
    icon.setPicture(AlertPicture());
    const QImage shown = form.grab().toImage();
    // The window's colour with blue in the high byte: red 40, green 80, blue C0 reads as C08040.
    constexpr uint32_t kBehind = 0xC08040;
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        EXPECT_EQ(testsupport::pixelAt(shown, corner.x(), corner.y()), kBehind) << corner.x();
    // A point inside the disc, in the same byte order: red D0, green 20, blue 20.
    EXPECT_EQ(testsupport::pixelAt(shown, 3, 8), 0x2020D0u);
}

class Photographs : public ModFunctions {
  protected:
    // A picture file padded to `bytes` (readers stop at the image's end).
    QString pictureOf(int bytes) {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::green);
        QString path = folder.filePath(QStringLiteral("photo%1.png").arg(bytes));
        image.save(path, "PNG");
        QFile file(path);
        file.open(QIODevice::Append);
        // `bytes` must be larger than the encoded PNG, or the file misses the wanted length. The
        // padding is flushed when the file closes on return, so the caller finds the full size.
        file.write(QByteArray(bytes - int(file.size()), '\0'));
        return path;
    }
    QTemporaryDir folder;
    ax::Image* photo = window.add<ax::Image>(QStringLiteral("imgObject"), {0, 0, 1500, 945});
};

TEST_F(Photographs, TheFiftyKilobyteLimitAcceptsExactlyFifty) {
    {
        ChosenFile chosen(pictureOf(50 * 1024 + 5));  // 50.00 after rounding
        // 51205 / 1024 = 50.005, accepted because the size is rounded to two places before it is
        // compared with the limit.
        UploadPicture(photo, 50);
    }
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(photo->Picture().image().size(), QSize(20, 10));

    photo->setPicture(noPicture());
    {
        // 52524 bytes / 1024 = 51.293, shown in the message as 51.29.
        ChosenFile chosen(pictureOf(51 * 1024 + 300));
        UploadPicture(photo, 50);
    }
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt,
              QStringLiteral("The file size is too large!\r\nYou should compress the file before "
                             "uploading.\r\nMaximum file size allowed: 50 kilobytes\r\nThe file "
                             "size you attempted to upload is: 51.29 kilobytes"));
    EXPECT_EQ(photo->Picture().image().size(), QSize(100, 63));  // unchanged
}

TEST_F(Photographs, ACancelledDialogOrAFileThatIsNoPictureChangesNothing) {
    // The placeholder measures 100 by 63, so its size tells below whether either attempt replaced
    // it.
    photo->setPicture(noPicture());
    {
        ChosenFile cancelled(std::nullopt);
        UploadPicture(photo, 50);
    }
    const QString text = folder.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    file.open(QIODevice::WriteOnly);
    file.write("not a picture");
    file.close();
    {
        ChosenFile chosen(text);
        UploadPicture(photo, 50);
    }
    EXPECT_EQ(photo->Picture().image().size(), QSize(100, 63));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Photographs, SavingStoresTheShownPictureForTheStaffWindowOnly) {
    coretest::ProgramDatabase db;
    {
        ChosenFile chosen(pictureOf(2000));
        UploadPicture(photo, 50);
    }
    // Opens a recordset of its own at each call, so it sees what the table holds and not what is
    // pending in `rs`.
    auto read = [] {
        modDB::RecordsetPtr rs;
        modDB::OpenRecordset(
            QStringLiteral("select Photograph from tblStaff where Staff_Id='ROOTUSER'"), rs);
        return rs->Fields().Item(0).Value();
    };
    modDB::RecordsetPtr rs;
    modDB::OpenRecordset(QStringLiteral("select * from tblStaff where Staff_Id='ROOTUSER'"), rs);
    SavePhotograph(&window, *rs);  // not the staff window: nothing
    // Writes whatever the call above might have put into the field, so that a wrong change would
    // show in the table.
    rs->Update();
    EXPECT_TRUE(read().isNull());

    recordtest::BareRecordWindow staff(QStringLiteral("frmStaff"));
    auto* staffPhoto = staff.add<ax::Image>(QStringLiteral("imgObject"), {0, 0, 1500, 945});
    staff.controls.imgObject = staffPhoto;
    staffPhoto->setPicture(photo->Picture());
    SavePhotograph(&staff, *rs);
    rs->Update();
    // The field holds an encoded image, so it is decoded and compared by size and colour.
    const QImage stored = QImage::fromData(read().toByteArray());
    EXPECT_EQ(stored.size(), QSize(20, 10));
    EXPECT_EQ(stored.pixelColor(5, 5), QColor(Qt::green));
    modDB::CloseRecordset(rs);

    // Shown again from the database; a row without one shows the placeholder.
    BindPicture(photo, QStringLiteral("select * from tblStaff where Staff_Id='ROOTUSER'"),
                QStringLiteral("Photograph"));
    EXPECT_EQ(photo->Picture().image().size(), QSize(20, 10));
    BindPicture(photo, QStringLiteral("select * from tblStaff where Staff_Id='nobody'"),
                QStringLiteral("Photograph"));
    EXPECT_EQ(photo->Picture().image().size(), QSize(100, 63));
    // The shared helper recordset must not be left behind once the picture is bound.
    EXPECT_EQ(HelperRecordset, nullptr);
}

}  // namespace
