// The frame, tab strip, category strip and button layouts, and the theme's colours.

#include "ribbon/resource_picture.h"
#include "ribbon_fixture.h"

namespace ribbon::test {
namespace {

// Element positions are held in whole pixels: one pixel is 15 twips.
constexpr double kPixel = 15;

using RibbonLayoutTest = RibbonTest;

// The expected numbers follow from the width: three buttons of 600 twips each end at 9000, so they
// start at 8400, 7800 and 7200. The title area has to end where the leftmost of them begins.
TEST_F(RibbonLayoutTest, WindowButtonsTakeTheLast1800TwipsAndTheTitleAreaTheRest) {
    const auto& f = ribbon_->frame();
    ribbon_->setShowCustomMenu(kTrue);
    EXPECT_FALSE(f.RibbonTopCustom->Visible()) << "shown only at the next layout";
    ribbon_->Resize();
    EXPECT_EQ(ribbon_->Width(), 9000);
    EXPECT_EQ(ribbon_->Height(), 2130);
    EXPECT_EQ(f.Endoff->Left(), 8400);
    EXPECT_EQ(f.Maxoff->Left(), 7800);
    EXPECT_EQ(f.Minoff->Left(), 7200);
    EXPECT_EQ(f.Endon->Left(), f.Endoff->Left());
    EXPECT_TRUE(f.RibbonTopCustom->Visible());
    // The area ends exactly at Minoff: 1155 + 6045 = 7200.
    EXPECT_EQ(f.Barra->Left(), 1155);
    EXPECT_EQ(f.Barra->Width(), 6045);

    ribbon_->setShowCustomMenu(kFalse);
    ribbon_->Resize();
    EXPECT_FALSE(f.RibbonTopCustom->Visible());
    // Hiding RibbonTopCustom gives its 225 twips back to the title area: 1155 - 225 = 930.
    EXPECT_EQ(f.Barra->Left(), 930);

    // 700 pixels at 15 twips are 10500, which is 1500 more than before, so Endoff moves from 8400
    // to 9900. The ribbon's own 10 x 10 size has no part in these numbers; setting it just
    // triggers the layout.
    host_.widget()->resize(700, 300);
    ribbon_->resize(10,
                    10);  // the container's resize runs the layout, which takes the form's width
    EXPECT_EQ(ribbon_->Width(), 10500);
    EXPECT_EQ(f.Endoff->Left(), 9900);
    EXPECT_EQ(f.RibbonTopRight->Left(), 735) << "the left-hand pieces stay";
}

TEST_F(RibbonLayoutTest, TheTitleSplitsAtItsFirstSeparatorAndIsCentred) {
    struct Case {
        QString title, first, second;
        bool secondShown;
    };
    // The first part keeps the blank and the dash, and the blank after the dash is dropped. A
    // separator at the very start still splits, and "x - " shows an empty second label, because
    // visibility depends on finding the separator and not on there being text after it.
    const std::vector<Case> cases{
        {"Brantisol", "Brantisol", "", false},
        {"Brantisol - Main", "Brantisol -", "Main", true},
        {"a - b - c", "a -", "b - c", true},
        {" - x", " -", "x", true},
        {"x - ", "x -", "", true},
    };
    const auto& f = ribbon_->frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        ribbon_->setCaption(c.title);
        EXPECT_EQ(f.Titulo->Caption(), c.first);
        EXPECT_EQ(f.Titulo2->Visible(), c.secondShown);
        if (c.secondShown) {
            EXPECT_EQ(f.Titulo2->Caption(), c.second);
            // The second label continues where the first ends; one pixel of slack covers the
            // rounding of positions to whole pixels.
            EXPECT_NEAR(f.Titulo2->Left(), f.Titulo->Left() + f.Titulo->Width(), kPixel);
        }
        // A hidden second label takes no part in the centring.
        const double width = f.Titulo->Width() + (c.secondShown ? f.Titulo2->Width() : 0);
        // The gaps on both sides of the title must match within the area from 930 to 7200. A title
        // 1270 wide leaves 5000, so it starts at 3430 and ends at 4700, with 2500 on either side.
        EXPECT_NEAR(f.Titulo->Left() - 930, 7200 - (f.Titulo->Left() + width), 2 * kPixel);
    }
}

TEST_F(RibbonLayoutTest, TabsStartAtTheMainButtonAndTouchWithoutGaps) {
    addTab("1", "File");
    addTab("2", "");
    addTab("3", "Setup");
    ribbon_->Refresh();
    const auto& t = ribbon_->tabs();
    EXPECT_EQ(t.Tab_left(0)->Left(), 690);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(t.Tab_center(k)->Width(), t.Tab_caption(k)->Width());
        // The hit area spans the caption and the two edge pieces, which are 300 twips together.
        EXPECT_EQ(t.TabMouse(k)->Width(), 300 + t.Tab_caption(k)->Width());
        EXPECT_EQ(t.Tab_caption(k)->Left(), t.Tab_center(k)->Left());
        EXPECT_NEAR(t.TabMouse(k)->Top(), 395, kPixel);
        EXPECT_NEAR(t.Tab_caption(k)->Top(), 455, kPixel);
        if (k > 0) {
            // Each tab starts at the end of its neighbour's hit area, so no strip between two tabs
            // is left without a target.
            EXPECT_EQ(t.Tab_left(k)->Left(),
                      t.TabMouse(k - 1)->Left() + t.TabMouse(k - 1)->Width());
        }
        EXPECT_EQ(t.Tab_center(k)->Visible(), k == 0) << "the first tab is selected";
    }
    EXPECT_EQ(t.TabMouse(1)->Width(), 300) << "an empty caption leaves the two edges";

    addTab("4", "Help");
    addTab("5", "SMS");
    // Kept from before the second Refresh, to show that a rebuild with more tabs leaves the
    // earlier ones where they were.
    const double thirdLeft = t.Tab_left(2)->Left();
    ribbon_->Refresh();
    // Five tabs use elements 0 to 4. A higher bound would mean that the rebuild had added to the
    // old elements instead of reusing them.
    EXPECT_EQ(t.TabMouse.UBound(), 4);
    EXPECT_EQ(t.Tab_left(2)->Left(), thirdLeft);
    EXPECT_EQ(t.Tab_left(4)->Left(), t.TabMouse(3)->Left() + t.TabMouse(3)->Width());
}

TEST_F(RibbonLayoutTest, CategoriesOfTheCurrentTabFrameTheirButtons) {
    fillSample();
    addCat("D", "x", "Lower case tab");  // never shown: "x" is not a tab id of "1"
    ribbon_->Refresh();
    const auto& c = ribbon_->categories();
    const auto& b = ribbon_->buttons();
    // Two categories, in elements 0 and 1, so "D" has been left out.
    ASSERT_EQ(c.CatMouse.UBound(), 1);
    EXPECT_EQ(c.Cat_Left_off(0)->Left(), 120);
    EXPECT_EQ(c.Cat_Caption(0)->Tag(), "A");
    EXPECT_EQ(c.Cat_Caption(1)->Caption(), "Dept");

    // Buttons are numbered across the strip from 1, each category's from its middle piece.
    ASSERT_EQ(b.ButMouse.UBound(), 3);
    EXPECT_EQ(b.ButMouse(1)->Tag(), "a1");
    EXPECT_EQ(b.ButMouse(1)->Left(), c.Cat_Center_off(0)->Left());
    EXPECT_EQ(b.ButMouse(2)->Left(), c.Cat_Center_off(1)->Left());
    // Neighbouring buttons of one category are 30 twips apart.
    EXPECT_EQ(b.ButMouse(3)->Left(), b.ButMouse(2)->Left() + b.ButMouse(2)->Width() + 30);
    EXPECT_EQ(b.ButMouse(3)->ToolTipText(), "Open");
    // The hit area adds the two edge pieces, 90 twips together, to the middle.
    for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(b.ButMouse(j)->Width(), b.Button_center(j)->Width() + 90);

    // A: launcher and a caption wider than its one button; B: two buttons wider than its caption.
    EXPECT_EQ(c.Cat_Center_off(0)->Width(), c.Cat_Dlg(0)->Width() + c.Cat_Caption(0)->Width());
    EXPECT_TRUE(c.Cat_Dlg(0)->Visible());
    // The launcher's top comes to 750 + 1335 - 270 = 1815.
    EXPECT_EQ(c.Cat_Dlg(0)->Top(), 750 + 1335 - (210 + 60));
    EXPECT_EQ(c.Cat_Dlg(0)->Left(), c.Cat_Right_off(0)->Left() - 225 + 15);
    // Measured from the left of the first button to the right of the last, so the 30 twip gap
    // between them counts as well.
    const double buttonsWidth =
        b.ButMouse(3)->Left() + b.ButMouse(3)->Width() - b.ButMouse(2)->Left();
    EXPECT_EQ(c.Cat_Center_off(1)->Width(), buttonsWidth);
    EXPECT_NEAR(c.Cat_Caption(1)->Left(),
                c.Cat_Center_off(1)->Left() + (buttonsWidth - c.Cat_Caption(1)->Width()) / 2,
                kPixel);
    EXPECT_FALSE(c.Cat_Dlg(1)->Visible());
    EXPECT_EQ(c.Cat_Left_off(1)->Left(), c.Cat_Right_off(0)->Left() + c.Cat_Right_off(0)->Width());
    for (const auto* frame : {b.Button_left(1), b.Button_center(1), b.Button_right(1)})
        EXPECT_FALSE(frame->Visible()) << "the frames are the hover and pressed looks";
}

TEST_F(RibbonLayoutTest, ButtonContentIsCentredAndLiftedForTheArrowGlyph) {
    fillSample();
    ribbon_->Refresh();
    const auto& b = ribbon_->buttons();
    for (int j : {2, 3}) {  // "New" without and "Open" with the glyph
        SCOPED_TRACE(j);
        const double captionHeight = b.Button_Caption(j)->Height();
        // A button is 990 high and the icon 480. With a caption 210 high, 300 is spare: the icon
        // starts 150 down without the glyph, and (300 - 105) / 2 = 97.5 down with it, since half a
        // caption height is set aside for the arrow.
        const double spare = 990 - (captionHeight + 480);
        const bool more = j == 3;
        const double iconTop =
            b.Button_center(j)->Top() + (more ? (spare - captionHeight / 2) / 2 : spare / 2);
        EXPECT_NEAR(b.Button_Icon(j)->Top(), iconTop, kPixel);
        EXPECT_NEAR(b.Button_Caption(j)->Top(), b.Button_Icon(j)->Top() + 480, kPixel);
        EXPECT_EQ(b.Glip_off(j)->Visible(), more);
        EXPECT_FALSE(b.Glip_on(j)->Visible());
        // The icon (480) is wider than "New" and "Open": the caption is centred under it.
        EXPECT_EQ(b.Button_Icon(j)->Left(), b.Button_center(j)->Left());
        EXPECT_EQ(b.Button_center(j)->Width(), 480);
    }
    // With a caption 210 high the glyph starts 315 - 30 = 285 below the caption's top.
    EXPECT_NEAR(b.Glip_off(3)->Top(),
                b.Button_Caption(3)->Top() + 1.5 * b.Button_Caption(3)->Height() - 30, kPixel);
}

TEST_F(RibbonLayoutTest, AnotherTabsCategoriesReplaceTheStripCompletely) {
    fillSample();
    ribbon_->Refresh();
    int16_t setup = 1;
    ribbon_->TabMouse_Click(setup);
    const auto& c = ribbon_->categories();
    // Going from two categories to one must unload element 1; a leftover would stay on screen
    // beside the new strip.
    EXPECT_EQ(c.CatMouse.UBound(), 0);
    EXPECT_EQ(c.Cat_Caption(0)->Caption(), "Locations");
    EXPECT_EQ(ribbon_->buttons().ButMouse.UBound(), 1);
    EXPECT_EQ(ribbon_->buttons().ButMouse(1)->Tag(), "c1");

    int16_t help = 2;  // no categories
    ribbon_->TabMouse_Click(help);
    // Real buttons count from 1, so a bound of 0 means that none are left. Category element 0 does
    // hold a real category, so with no categories it has to be hidden instead.
    EXPECT_EQ(ribbon_->buttons().ButMouse.UBound(), 0);
    EXPECT_FALSE(c.CatMouse(0)->Visible());
    EXPECT_FALSE(c.Cat_Caption(0)->Visible());
}

TEST_F(RibbonLayoutTest, ThemesSetCaptionColoursAndPictures) {
    fillSample();
    ribbon_->setTheme(1);
    ribbon_->Refresh();
    const auto& f = ribbon_->frame();
    // OLE colours hold blue in the high byte and red in the low one, so 0x797069 is red 0x69,
    // green 0x70, blue 0x79.
    EXPECT_EQ(f.Titulo->ForeColor(), 0x797069u);
    EXPECT_EQ(f.Titulo2->ForeColor(), 0xB86A3Eu);
    EXPECT_EQ(ribbon_->categories().Cat_Caption(1)->ForeColor(), 0xB86A3Eu);
    EXPECT_EQ(ribbon_->buttons().Button_Caption(1)->ForeColor(), 0x8B4215u);
    EXPECT_EQ(ribbon_->tabs().Tab_caption(1)->ForeColor(), 0x8B4215u);
    // Resource 104, the same number as in the BLACK check below: the theme selects the resource
    // type and not another number.
    EXPECT_EQ(f.Minoff->Picture().image(), LoadResPicture(105 - 1, "BLUE").image());
    EXPECT_EQ(ribbon_->tabs().Tab_center(0)->Width(), ribbon_->tabs().Tab_caption(0)->Width())
        << "the stretched middle keeps its box";

    ribbon_->setTheme(7);  // BLACK pictures, colours unchanged
    EXPECT_EQ(ribbon_->Theme().toInt(), 7);
    EXPECT_EQ(f.Titulo->ForeColor(), 0x797069u);
    EXPECT_EQ(f.Minoff->Picture().image(), LoadResPicture(104, "BLACK").image());

    ribbon_->setTheme(0);
    EXPECT_EQ(ribbon_->ActiveTabCaptionColor(), 0u);
    EXPECT_EQ(ribbon_->TabCaptionColor(), 0xFFFFFFu);
    // The high bit marks an OLE system colour, here index 8, the window text colour.
    EXPECT_EQ(ribbon_->buttons().Button_Caption(0)->ForeColor(), 0x80000008u);
    EXPECT_EQ(ribbon_->buttons().Button_Caption(1)->ForeColor(), 0x8B4215u)
        << "loaded buttons keep their colour until the next build";
}

}  // namespace
}  // namespace ribbon::test
