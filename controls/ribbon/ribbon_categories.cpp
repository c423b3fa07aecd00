// RibbonBar: the category strip. The categories of the current tab side by side below the
// tab row, each a framed group of its large buttons with its caption and, when asked for, a
// dialog launcher; rebuilt from scratch at every run.

#include <algorithm>

#include "ribbon/ribbon_bar.h"
#include "runtime/doevents.h"

namespace ribbon {

namespace {

// Where the first category starts, in twips, while the strip is not scrolled.
constexpr double kFirstCategoryLeft = 120;
constexpr double kScrollArrowWidth = 225;

// Element 0 is kept because each rebuild starts from it. The exists check lets one loop, bounded
// by a single array, clear the sibling arrays even where they lack that index.
template <class T>
void unloadFrom(ax::ControlArray<T>& array, int k) {
    if (k != 0 && array.exists(k)) array.Unload(k);
}

}  // namespace

// Clears the old strip, builds each category with its buttons, lets pending events run, then
// settles the stacking order. Those events may delete the ribbon, so a caller must test gone() on
// the result before it touches a member.
ax::AfterHost RibbonBar::BuildCategoryStrip() {
    CategoryPieces& c = *cats_;
    ButtonPieces& b = *buttons_;

    std::vector<const CategoryEntry*> shown;
    for (int i = 0; i < model_.Categories.count(); ++i) {
        const CategoryEntry& entry = model_.Categories[i];
        // An empty current tab or an entry without a tab matches nothing; without the two tests,
        // entries with no tab would show while no tab is selected.
        if (!model_.CurrentTab.isEmpty() && !entry.Tab.isEmpty() && entry.Tab == model_.CurrentTab)
            shown.push_back(&entry);
    }

    for (int k = c.CatMouse.UBound(); k >= 1; --k) {
        unloadFrom(c.Cat_Left_off, k);
        unloadFrom(c.Cat_Left_on, k);
        unloadFrom(c.Cat_Right_off, k);
        unloadFrom(c.Cat_Right_on, k);
        unloadFrom(c.Cat_Center_off, k);
        unloadFrom(c.Cat_Center_on, k);
        unloadFrom(c.Cat_Caption, k);
        unloadFrom(c.CatMouse, k);
        unloadFrom(c.Cat_Dlg, k);
        unloadFrom(c.Cat_Dlg_on, k);
        unloadFrom(c.Cat_Dlg_over, k);
    }
    for (int j = b.Button_center.UBound(); j >= 1; --j) {
        unloadFrom(b.Button_left, j);
        unloadFrom(b.Button_center, j);
        unloadFrom(b.Button_right, j);
        unloadFrom(b.Button_left_over, j);
        unloadFrom(b.Button_center_over, j);
        unloadFrom(b.Button_right_over, j);
        unloadFrom(b.Button_Caption, j);
        unloadFrom(b.Button_Icon, j);
        unloadFrom(b.Glip_on, j);
        unloadFrom(b.Glip_off, j);
        unloadFrom(b.ButMouse, j);
    }
    // The first elements cannot be unloaded, only hidden. Category element 0 is used again for the
    // first category below, while button element 0 stays hidden, as real buttons start at 1.
    for (QWidget* element : std::initializer_list<QWidget*>{
             b.Button_left(0), b.Button_center(0), b.Button_right(0), b.Button_Caption(0),
             b.Button_Icon(0), b.ButMouse(0), c.Cat_Left_off(0), c.Cat_Left_on(0),
             c.Cat_Right_off(0), c.Cat_Right_on(0), c.Cat_Center_off(0), c.Cat_Center_on(0),
             c.Cat_Caption(0), c.CatMouse(0), c.Cat_Dlg(0), c.Cat_Dlg_on(0), c.Cat_Dlg_over(0)})
        element->hide();

    for (int k = 0; k < int(shown.size()); ++k) {
        const CategoryEntry& category = *shown[size_t(k)];
        // The first category takes the existing element 0, so only the later ones need loading.
        if (k != 0) {
            c.Cat_Left_off.Load(k);
            c.Cat_Left_on.Load(k);
            c.Cat_Right_off.Load(k);
            c.Cat_Right_on.Load(k);
            c.Cat_Center_off.Load(k);
            c.Cat_Center_on.Load(k);
            c.Cat_Caption.Load(k);
            c.CatMouse.Load(k);
            c.Cat_Dlg.Load(k);
            c.Cat_Dlg_on.Load(k);
            c.Cat_Dlg_over.Load(k);
        }
        ax::Image *left = c.Cat_Left_off(k), *center = c.Cat_Center_off(k),
                  *right = c.Cat_Right_off(k);
        ax::Label *caption = c.Cat_Caption(k), *area = c.CatMouse(k);
        ax::Image *dlg = c.Cat_Dlg(k), *dlgOn = c.Cat_Dlg_on(k), *dlgOver = c.Cat_Dlg_over(k);
        // Only the first category subtracts the scroll; the others follow since each starts at its
        // neighbour's right edge. With a shift of 500 the first one lies at 120 - 500 = -380.
        left->setLeft(k == 0 ? kFirstCategoryLeft - categoryShift_
                             : c.Cat_Right_off(k - 1)->Left() + right->Width());
        area->setLeft(left->Left());
        caption->setCaption(category.Caption);
        caption->setTag(category.ID);
        center->setLeft(left->Left() + left->Width());

        // The buttons come before the frame's width is known, because their total width helps to
        // decide it.
        const int buttonsWidth = BuildCategoryButtons(category.ID, qRound(center->Left()));
        // The frame is as wide as the larger of its caption (plus launcher) and its buttons. A
        // caption of 900 with a launcher of 200 asks for 1100; buttons of 1330 win, and the
        // caption is then centred 215 in from the middle piece's left edge.
        center->setWidth(category.DlgButton == kTrue ? dlg->Width() + caption->Width()
                                                     : caption->Width());
        if (center->Width() < buttonsWidth) {
            center->setWidth(buttonsWidth);
            caption->setLeft((center->Width() - caption->Width()) / 2 + center->Left());
        } else {
            caption->setLeft(center->Left());
        }
        right->setLeft(center->Left() + center->Width());
        // The hover pieces take the place of the normal ones, so that showing them is all the
        // hover code has to do.
        c.Cat_Center_on(k)->Move(center->Left(), center->Top(), center->Width());
        c.Cat_Left_on(k)->setLeft(left->Left());
        c.Cat_Right_on(k)->setLeft(right->Left());
        area->setWidth(right->Width() + center->Width() + left->Width());
        for (QWidget* element : std::initializer_list<QWidget*>{caption, center, left, right, area})
            element->show();
        // Each call brings its element to the front, so the last in the list, the pointer area,
        // ends on top. This also covers the buttons built just above, which the loop after the
        // pending events raises again.
        for (ax::Element* element : std::initializer_list<ax::Element*>{
                 center, left, right, c.Cat_Center_on(k), c.Cat_Left_on(k), c.Cat_Right_on(k),
                 caption, area})
            element->ZOrder(0);

        // The launcher sits in the lower right corner, reaching 15 twips into the right piece and
        // ending 60 above its bottom edge.
        dlg->setLeft(right->Left() - dlg->Width() + 15);
        dlg->setTop(right->Top() + right->Height() - (dlg->Height() + 60));
        for (ax::Image* state : {dlgOn, dlgOver})
            state->Move(dlg->Left(), dlg->Top());
        dlgOn->hide();
        dlgOver->hide();
        // The hover code reads this visibility to tell whether a category has a launcher at all.
        dlg->setVisible(category.DlgButton == kTrue);
        for (ax::Image* state : {dlg, dlgOn, dlgOver})
            state->ZOrder(0);
    }

    // Input and painting that arrived during the build run once before the buttons settle; a
    // tab click among them waits until this build has finished. What they changed of the lists
    // (entries added) leaves the elements of this build as they are: the build goes on.
    const bool outerBuild = !buildingCategories_;
    // An event run here can start another build. That inner one finds the flag already set and
    // leaves it so, which keeps tab clicks waiting until the outermost build clears it.
    buildingCategories_ = true;
    const ax::AfterHost pending = ax::runHostCode(*this, [] { rt::DoEvents(); });
    // Once the ribbon is gone, even resetting the flag would write to freed memory.
    if (pending.gone()) return pending;
    if (outerBuild) buildingCategories_ = false;

    // The bound is read only now, since a nested build may have replaced the buttons. The frames
    // are hidden again because pointer moves among the events may have shown them; the pointer
    // area is raised last so that it lies above its icon and caption.
    for (int j = 0; j <= b.ButMouse.UBound(); ++j) {
        if (!b.ButMouse.exists(j)) continue;
        for (ax::Image* frame :
             {b.Button_left(j), b.Button_right(j), b.Button_center(j), b.Button_left_over(j),
              b.Button_right_over(j), b.Button_center_over(j)}) {
            frame->hide();
            frame->ZOrder(0);
        }
        for (ax::Element* element : std::initializer_list<ax::Element*>{
                 b.Button_Icon(j), b.Button_Caption(j), b.Glip_off(j), b.Glip_on(j), b.ButMouse(j)})
            element->ZOrder(0);
    }

    placeCategoryScroll();  // above the categories and their buttons
    return pending;
}

// Used for scrolling. selectTab calls BuildCategoryStrip itself, as it has to raise TabClick
// before a waiting tab click is carried out.
ax::AfterHost RibbonBar::rebuildCategoryStrip() {
    const ax::AfterHost built = BuildCategoryStrip();
    if (built.gone()) return built;
    return built | clickDeferredTab();
}

// The right end of the last category shown (twips), where the strip ends.
double RibbonBar::categoryStripEnd() const {
    const CategoryPieces& c = *cats_;
    double end = 0;
    // isHidden() asks about the piece itself, so the end also comes out right while the ribbon's
    // window is not on screen. With no category shown the result is 0.
    for (const ax::Image* right : c.Cat_Right_off.elements())
        if (!right->isHidden()) end = std::max(end, right->Left() + right->Width());
    return end;
}

// The left arrow shows once anything is scrolled away, the right one while the strip ends beyond
// the ribbon: an end at 9400 in a width of 9000 shows it.
void RibbonBar::placeCategoryScroll() {
    const Frame& f = frame_;
    const double room = f.Barra2->Width();
    placeScrollArrow(f.CatScrollLeft, f.CatScrollLeftGlyph, 0, categoryShift_ > 0);
    placeScrollArrow(f.CatScrollRight, f.CatScrollRightGlyph, room - kScrollArrowWidth,
                     categoryStripEnd() > room);
}

// An arrow box over the strip's band at `left`, its glyph centred on it.
void RibbonBar::placeScrollArrow(ax::Label* box, ax::Label* glyph, double left, bool shown) {
    const ax::Image* band = cats_->Cat_Left_off(0);
    box->Move(left, band->Top(), kScrollArrowWidth, band->Height());
    glyph->Move(left + (kScrollArrowWidth - glyph->Width()) / 2,
                band->Top() + (band->Height() - glyph->Height()) / 2);
    for (ax::Label* piece : {box, glyph}) {
        piece->setVisible(shown);
        piece->ZOrder(0);
    }
}

// One step is half the ribbon's width, -1 to the left and +1 to the right; shiftCategoryStrip
// keeps it within bounds.
void RibbonBar::scrollCategories(int direction) {
    static_cast<void>(shiftCategoryStrip(categoryShift_ + direction * frame_.Barra2->Width() / 2));
}

// The strip scrolled at most until its end meets the ribbon's.
ax::AfterHost RibbonBar::shiftCategoryStrip(double shift) {
    // Where the strip ends unscrolled.
    const double end = categoryStripEnd() + categoryShift_;
    // A strip ending at 12000 in a ribbon 9000 wide scrolls by 3000 at most, so a step to 4500
    // stops there. A strip that fits has a limit of 0.
    shift = std::clamp(shift, 0.0, std::max(0.0, end - frame_.Barra2->Width()));
    // With the scroll unchanged only the arrows are placed anew; nothing is rebuilt and no pending
    // events run.
    if (shift == categoryShift_) {
        placeCategoryScroll();
        return {};
    }
    categoryShift_ = shift;
    return rebuildCategoryStrip();
}

}  // namespace ribbon
