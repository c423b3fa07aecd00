// RibbonBar: the tab strip. One tab per stored tab in a row right of the main button, each
// a group of eight elements at the tab's index, built from scratch at every run.

#include "ribbon/ignore_errors.h"
#include "ribbon/ribbon_bar.h"

namespace ribbon {

// Gives the position in Tabs of the first tab whose ID equals CurrentTab. With no match, or no
// tabs at all, the answer is 0, so BuildTabStrip then gives the first tab the selected look.
int RibbonBar::selectedTabSlot() const {
    for (int k = 0; k < model_.Tabs.count(); ++k)
        if (model_.Tabs[k].ID == model_.CurrentTab) return k;
    return 0;
}

void RibbonBar::BuildTabStrip() {
    TabPieces& t = *tabs_;
    const int n = model_.Tabs.count();
    const auto imageArrays = {&t.Tab_left,      &t.Tab_center,      &t.Tab_right,
                              &t.Tab_left_over, &t.Tab_center_over, &t.Tab_right_over};
    // Element 0 is never unloaded or loaded here; only elements 1 to n - 1 are rebuilt.
    for (int k = 1; k < n; ++k) {
        // Every Unload has its own guard, so one that fails, as for a tab not yet loaded, does not
        // keep the others from running.
        ignoringErrors([&] { t.Tab_caption.Unload(k); });
        for (auto* array : imageArrays)
            ignoringErrors([&] { array->Unload(k); });
        ignoringErrors([&] { t.TabMouse.Unload(k); });
    }

    // The tab that is current carries the selected look (tab 0 after the first tabs are added).
    const int selected = selectedTabSlot();
    // Ascending order matters: each tab is placed from the right piece of the tab before it.
    for (int k = 0; k < n; ++k) {
        if (k != 0) {
            for (auto* array : imageArrays)
                ignoringErrors([&] { array->Load(k); });
            ignoringErrors([&] { t.Tab_caption.Load(k); });
            ignoringErrors([&] { t.TabMouse.Load(k); });
        }
        ignoringErrors([&] {
            // The width added is this tab's own right piece, standing in for the previous one's,
            // so the two must be equally wide. With a button 49 wide, end pieces of 10 and a first
            // caption of 30, tab 0 starts at 49, its right piece at 89, and tab 1 at 99.
            const double left = k == 0 ? frame_.ButtonRibbon->Width()
                                       : t.Tab_right(k - 1)->Left() + t.Tab_right(k)->Width();
            t.Tab_left(k)->setLeft(left);
        });
        // An error in here skips the remaining steps for this tab only; the loop goes on with the
        // next.
        ignoringErrors([&] {
            ax::Label* caption = t.Tab_caption(k);
            ax::Image *left = t.Tab_left(k), *center = t.Tab_center(k), *right = t.Tab_right(k);
            t.TabMouse(k)->setLeft(left->Left());
            caption->setTop(455);
            for (auto* array : imageArrays)
                (*array)(k)->setTop(395);
            t.TabMouse(k)->setTop(395);
            // The text is set before the caption's width is read, because that width sizes the
            // middle piece and so places the right one.
            caption->setCaption(model_.Tabs[k].Caption);
            center->setWidth(caption->Width());
            center->setLeft(left->Left() + left->Width());
            caption->setLeft(center->Left());
            right->setLeft(center->Left() + center->Width());
            t.Tab_center_over(k)->Move(center->Left(), center->Top(), center->Width());
            t.Tab_left_over(k)->setLeft(left->Left());
            t.Tab_right_over(k)->setLeft(right->Left());
            t.TabMouse(k)->setWidth(left->Width() + right->Width() + center->Width());
            caption->setForeColor(tabCaptionColor_);
            caption->show();
            if (k == selected) {
                center->show();
                left->show();
                right->show();
                caption->setForeColor(activeTabCaptionColor_);
            } else {
                center->hide();
                left->hide();
                right->hide();
            }
            t.TabMouse(k)->show();
            for (auto* array : imageArrays)
                (*array)(k)->ZOrder(0);
            caption->ZOrder(0);
            // Raised last, the mouse area ends up above the pictures and the caption it spans.
            t.TabMouse(k)->ZOrder(0);
        });
    }
}

}  // namespace ribbon
