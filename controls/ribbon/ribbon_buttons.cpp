// RibbonBar: the large buttons of one category, side by side from a left edge: icon above
// caption, both centred, and the arrow glyph under the caption for buttons with more to
// offer. Their frames stay hidden; they are the hover and pressed looks.

#include "ribbon/ribbon_bar.h"

namespace ribbon {

namespace {

// Twips left free between neighbouring buttons; the returned width counts it between them, not
// after the last.
constexpr double kButtonGap = 30;
constexpr double kButtonInset = 60;  // below the top of the category background

}  // namespace

// Loads one set of pieces for each button whose SubCat equals the category, in the order they were
// added, and returns the width from StartLeft to the right edge of the last one. A category
// without buttons gives -30, which the caller's width comparison treats as narrower than any
// caption.
int RibbonBar::BuildCategoryButtons(const QString& CategoryID, int StartLeft) {
    ButtonPieces& b = *buttons_;
    std::vector<const ButtonEntry*> taken;
    for (int i = 0; i < model_.Buttons.count(); ++i)
        if (model_.Buttons[i].SubCat == CategoryID) taken.push_back(&model_.Buttons[i]);

    // Element 0 stays hidden as the pattern, so the numbering runs on across categories: if the
    // first holds three buttons they are 1 to 3, and the next category starts at 4.
    const int first = b.ButMouse.UBound() + 1;
    double total = 0;
    for (int k = 0; k < int(taken.size()); ++k) {
        const ButtonEntry& entry = *taken[size_t(k)];
        const int j = first + k;
        b.Button_left.Load(j);
        b.Button_center.Load(j);
        b.Button_right.Load(j);
        b.Button_left_over.Load(j);
        b.Button_center_over.Load(j);
        b.Button_right_over.Load(j);
        b.Button_Caption.Load(j);
        b.Button_Icon.Load(j);
        b.Glip_on.Load(j);
        b.Glip_off.Load(j);
        b.ButMouse.Load(j);
        ax::Label *area = b.ButMouse(j), *caption = b.Button_Caption(j);
        ax::Image *left = b.Button_left(j), *center = b.Button_center(j),
                  *right = b.Button_right(j), *icon = b.Button_Icon(j);
        ax::Image *glyph = b.Glip_off(j), *glyphHover = b.Glip_on(j);
        const bool more = entry.More == kTrue;

        // ButMouse_Click reads the ID back from this tag.
        area->setTag(entry.ID);
        area->setTop(cats_->Cat_Left_off(0)->Top() + kButtonInset);
        for (ax::Image* piece : {left, center, right, b.Button_left_over(j),
                                 b.Button_center_over(j), b.Button_right_over(j)})
            piece->setTop(area->Top());
        // A button starts where its left neighbour's pointer area ends, plus the gap: after one at
        // 200 that is 600 wide, the next is at 830.
        const double x = j == first
                             ? StartLeft
                             : b.ButMouse(j - 1)->Left() + b.ButMouse(j - 1)->Width() + kButtonGap;
        area->setLeft(x);
        left->setLeft(x);
        b.Button_left_over(j)->setLeft(x);
        center->setLeft(left->Left() + left->Width());
        b.Button_center_over(j)->setLeft(center->Left());

        caption->setCaption(entry.Caption);
        icon->setPicture(entry.Picture);
        // The height left over once icon and caption are stacked. With 300 spare and a caption 200
        // high, the icon starts 150 down; a button with more to offer gives half a caption height
        // to the glyph and starts at (300 - 100) / 2 = 100.
        const double spare = center->Height() - (caption->Height() + icon->Height());
        icon->setTop(more ? center->Top() + (spare - caption->Height() / 2) / 2
                          : center->Top() + spare / 2);
        caption->setTop(icon->Top() + icon->Height());
        glyph->setTop(caption->Top() + caption->Height() +
                      (caption->Height() - glyph->Height()) / 2);
        glyphHover->setTop(glyph->Top());

        // The wider of icon and caption sets the middle piece's width, and the narrower is centred
        // on it: a caption of 700 over an icon of 480 indents the icon by 110.
        double content;
        if (caption->Width() > icon->Width()) {
            caption->setLeft(center->Left());
            icon->setLeft(caption->Left() + (caption->Width() - icon->Width()) / 2);
            content = caption->Width();
        } else {
            icon->setLeft(center->Left());
            caption->setLeft(icon->Left() + (icon->Width() - caption->Width()) / 2);
            content = icon->Width();
        }
        glyph->setLeft(caption->Left() + (caption->Width() - glyphHover->Width()) / 2);
        glyphHover->setLeft(glyph->Left());
        center->setWidth(content);
        b.Button_center_over(j)->setWidth(content);
        right->setLeft(center->Left() + content);
        b.Button_right_over(j)->setLeft(right->Left());
        // Must be set before the next pass, which takes its left edge from this width.
        area->setWidth(left->Width() + center->Width() + right->Width());
        area->setToolTipText(entry.ToolTip);
        icon->show();
        caption->show();
        area->show();
        // A visible Glip_off also marks the button as having more: the hover code tests it before
        // it shows or hides Glip_on.
        if (more) {
            glyph->show();
            glyph->ZOrder(0);
            glyphHover->ZOrder(0);
        }
        total += area->Width() + kButtonGap;
    }
    return int(total - kButtonGap);
}

}  // namespace ribbon
