// ExplorerBar: the expand and collapse animation. A timer moves the animated panel a few
// pixels per tick, the groups below it along, and can fade the panel against the control's
// background. While it runs, Refresh does nothing.

#include <algorithm>

#include "activex/raise_event.h"
#include "explorerbar/explorer_bar.h"
#include "gdi/alpha.h"
#include "gdi/blit.h"
#include "runtime/convert.h"
#include "runtime/doevents.h"

namespace explorerbar {

// A speed whose step wrapped to nothing (or below) in its 16 bits has no fade to divide out:
// its first tick ends the animation.
bool ExplorerBar::fadeSteps() const {
    return animation_ != Animations::None && animationStep_ > 0;
}

void ExplorerBar::StartCollapse(int Index) {
    repaintHeader(Index);
    alpha_ = 0;
    if (fadeSteps()) {
        int step = picGroup_[size_t(Index)]->height() / animationStep_;
        switch (animation_) {
            case Animations::Slow:
                step /= 4;
                break;
            case Animations::Medium:
                step = rt::CInt(step * 1.2);
                break;
            case Animations::Fast:
                step = rt::CInt(step * 3.5);
                break;
            case Animations::None:
                break;
        }
        alphaStep_ = int16_t(step);
    }
    EndAnimation(true);
}

void ExplorerBar::ShowPanel(int Index) {
    ax::PictureBox* panel = picItems_[size_t(Index)];
    if (Index != animatingGroup_) {
        panel->show();
        return;
    }
    fullHeight_ = panel->height();
    alpha_ = 255;
    if (fadeSteps()) {
        const int steps = fullHeight_ / animationStep_;
        int step = steps > 0 ? -255 / steps : -255;
        if (animation_ == Animations::Medium || animation_ == Animations::Fast)
            step = rt::CInt(step / 1.5);
        alphaStep_ = int16_t(step);
    }
    if (!panel->isHidden()) return;
    // The panel's full picture, from which the opening panel is uncovered.
    picAnimation_ = panel->Image().copy();
    panel->resize(panel->width(), 0);
    panel->show();
    EndAnimation(true);
}

void ExplorerBar::EndAnimation(bool Enable) {
    if (animation_ != Animations::None) {
        tmrAnimation_->setEnabled(Enable);
        if (Enable) return;
    } else if (IsGroupIndexValid(hoverGroup_)) {
        picItems_[size_t(hoverGroup_)]->hide();
    }
    animatingGroup_ = -1;
    Refresh();
}

void ExplorerBar::cutAnimation() {
    tmrAnimation_->setEnabled(false);
    animatingGroup_ = -1;
    Refresh();  // lays every panel out in its group's state: a collapsed one hidden
}

void ExplorerBar::animationTick() {
    // The animated group deleted meanwhile, or the speed set to None (no step would ever
    // end it): the animation ends at once.
    if (animatingGroup_ < 0 || animatingGroup_ >= int(Groups_.size()) || animationStep_ <= 0) {
        cutAnimation();
        return;
    }
    ax::PictureBox* panel = picItems_[size_t(animatingGroup_)];
    const int step = animationStep_;
    if (Groups_[size_t(animatingGroup_)].WindowState == Collapsed) {
        if (panel->height() - step > 0) {
            AnimateStep(-step);
        } else {
            panel->hide();
            EndAnimation(false);
        }
    } else if (panel->height() + step >= fullHeight_) {
        panel->resize(panel->width(), fullHeight_);
        EndAnimation(false);
    } else {
        AnimateStep(step);
    }
}

void ExplorerBar::AnimateStep(int Delta) {
    alpha_ = int16_t(std::clamp(alpha_ + alphaStep_, 0, 255));
    ax::PictureBox* panel = picItems_[size_t(animatingGroup_)];
    gdi::DC& dc = panel->hDC();
    if (Delta < 0) {
        if (useAlphaBlend_) FadePanel();
        gdi::BitBlt(dc, 0, 0, panel->width(), panel->height() - Delta, &dc, 0, -Delta,
                    gdi::SRCCOPY);
    }
    panel->resize(panel->width(), panel->height() + Delta);
    panel->surface().resize(panel->contentsRect().size());
    if (Delta > 0) {
        gdi::DC snapshot(picAnimation_);
        gdi::BitBlt(dc, 0, 0, panel->width(), panel->height(), &snapshot, 0,
                    fullHeight_ - panel->height(), gdi::SRCCOPY);
        if (useAlphaBlend_) FadePanel();
    }
    panel->surface().Refresh();

    // The groups below follow; the host's events may run between two moves. A change that
    // ends the animation (a group deleted) ends the moves; the groups it added move along.
    const int gap = groupGap();
    int m = panel->y() + panel->height();
    for (int i = animatingGroup_ + 1; i < int(Groups_.size()); ++i) {
        ax::PictureBox* header = picGroup_[size_t(i)];
        ax::PictureBox* items = picItems_[size_t(i)];
        header->move(header->x(), m + gap);
        items->move(items->x(), header->y() + header->height());
        m = items->isHidden() ? items->y() : items->y() + items->height();
        if (ax::runHostCode(*this, [] { rt::DoEvents(); }).gone() || animatingGroup_ < 0) return;
    }
}

void ExplorerBar::FadePanel() {
    ax::PictureBox* panel = picItems_[size_t(animatingGroup_)];
    gdi::BLENDFUNCTION blend;
    blend.SourceConstantAlpha = uint8_t(alpha_);
    gdi::AlphaBlend(panel->hDC(), 0, 0, panel->width(), panel->height(), hDC(), 0, 0,
                    panel->width(), panel->height(), blend);
}

}  // namespace explorerbar
