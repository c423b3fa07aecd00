// ExplorerBar: the mouse. Headers and items light under the pointer, header clicks open and
// close groups, clicks on hyperlink items raise ItemClick, and the click sounds play.
//
// Every event handler of the host runs inside these routines and may change the groups or
// destroy the control: a raise that answers false ends the routine (raise_event.h), and a
// click whose groups or items changed between its press and its release ends there, since the
// box's index may name another group by then.

#include <QFile>

#include "activex/raise_event.h"
#include "explorerbar/explorer_bar.h"
#include "sound/play_sound.h"

namespace explorerbar {

namespace {

constexpr int kHandPointer = 99;
constexpr int kArrowPointer = 0;
constexpr int kLeftButton = 1;

bool inside(const gdi::RECT& r, float x, float y) {
    const int px = int(x);
    const int py = int(y);
    return px >= r.left && px < r.right && py >= r.top && py < r.bottom;
}

QString tipText(QString text) {
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

}  // namespace

void ExplorerBar::connectHeader(ax::PictureBox* box, int index) {
    connect(box, &ax::Element::MouseDown, this, [this, index](int b, int s, float x, float y) {
        pressParts_ = partChanges();
        if (!raiseMouse(&ExplorerBar::MouseDown, b, s, x, y) || !IsGroupIndexValid(index)) return;
        // A press whose Collapse or Expand changed the groups is no click: no header stays
        // pressed for it.
        const QPointer<ExplorerBar> alive(this);
        if (!HoverHeader(index, b, s, x, y, false) && alive) endHeaderPress();
    });
    connect(box, &ax::Element::MouseMove, this, [this, index](int b, int s, float x, float y) {
        picGroup_[size_t(index)]->setFocus();
        if (raiseMouse(&ExplorerBar::MouseMove, b, s, x, y) && IsGroupIndexValid(index))
            static_cast<void>(HoverHeader(index, b, s, x, y, true));
    });
    connect(box, &ax::Element::MouseUp, this,
            [this, index](int b, int s, float x, float y) { headerMouseUp(index, b, s, x, y); });
}

void ExplorerBar::connectPanel(ax::PictureBox* box, int index) {
    connect(box, &ax::Element::MouseDown, this, [this, index](int b, int s, float x, float y) {
        pressParts_ = partChanges();
        if (raiseMouse(&ExplorerBar::MouseDown, b, s, x, y) && IsGroupIndexValid(index))
            HoverItems(index, b, s, x, y, false);
    });
    connect(box, &ax::Element::MouseMove, this, [this, index](int b, int s, float x, float y) {
        picItems_[size_t(index)]->setFocus();
        if (raiseMouse(&ExplorerBar::MouseMove, b, s, x, y) && IsGroupIndexValid(index))
            HoverItems(index, b, s, x, y, true);
    });
    connect(box, &ax::Element::MouseUp, this,
            [this, index](int b, int s, float x, float y) { itemsMouseUp(index, b, s, x, y); });
}

// Raises a mouse event; false when its handler destroyed the control or changed its parts.
bool ExplorerBar::raiseMouse(void (ExplorerBar::*mouseEvent)(int16_t&, int16_t&, float&, float&),
                             int Button, int Shift, float X, float Y) {
    int16_t button = int16_t(Button);
    int16_t shift = int16_t(Shift);
    return ax::raiseEvent(*this, mouseEvent, button, shift, X, Y).asItWas();
}

// Moves over the bare surface, hooked or not.
void ExplorerBar::UserControl_MouseMove(int, int, float, float) {
    ResetHeaderHover();
}

gdi::RECT ExplorerBar::headerHitArea(int Index) const {
    const ax::PictureBox* box = picGroup_[size_t(Index)];
    return {0, headerHeight_ == ButtonHeights::High ? 4 : 7, box->width(), box->height()};
}

bool ExplorerBar::HoverHeader(int Index, int Button, int Shift, float X, float Y, bool IsMove) {
    Q_UNUSED(Shift)
    ExplorerGroup& g = Groups_[size_t(Index)];
    ax::PictureBox* box = picGroup_[size_t(Index)];
    bool changed = false;
    if (inside(headerHitArea(Index), X, Y)) {
        box->setToolTipText(tipText(g.ToolTipText));
        hoverGroup_ = int16_t(Index);
        const int32_t state = Button == 0 ? HeaderHot : Button == kLeftButton ? HeaderPressed : 0;
        if (state != 0 && state != g.HeaderState) {
            g.HeaderState = state;
            changed = true;
        }
        box->setMousePointer(kHandPointer);
    } else {
        box->setToolTipText(QString());
        g.HeaderState = HeaderNormal;
        changed = true;
        box->setMousePointer(kArrowPointer);
    }
    if (!changed) return true;
    if (IsMove) {
        repaintHeader(Index);
        return true;
    }
    Refresh();
    int16_t index = int16_t(Index);
    if (g.WindowState == Collapsed)
        return ax::raiseEvent(*this, &ExplorerBar::Collapse, index).asItWas();
    if (g.WindowState == Expanded)
        return ax::raiseEvent(*this, &ExplorerBar::Expand, index).asItWas();
    return true;
}

void ExplorerBar::HoverItems(int Index, int Button, int Shift, float X, float Y, bool IsMove) {
    Q_UNUSED(Button)
    Q_UNUSED(Shift)
    hoverGroup_ = int16_t(Index);
    ResetHeaderHover();
    ax::PictureBox* panel = picItems_[size_t(Index)];
    panel->setToolTipText(QString());
    ExplorerGroup& g = Groups_[size_t(Index)];
    bool linkUnder = false;
    bool changed = false;
    if (g.GroupType != DetailGroup && g.WindowState != Collapsed) {
        for (ExplorerItem& item : g.Items) {
            if (inside(item.HitRect, X, Y)) {
                if (item.IsHyperlink) {
                    if (item.ItemState != ItemHot) {
                        item.ItemState = ItemHot;
                        changed = true;
                    }
                    linkUnder = true;
                }
                if (!item.ToolTipText.isEmpty()) panel->setToolTipText(tipText(item.ToolTipText));
            } else if (item.ItemState != ItemNormal) {
                item.ItemState = ItemNormal;
                changed = true;
            }
        }
    }
    panel->setMousePointer(linkUnder ? kHandPointer : kArrowPointer);
    if (!changed) return;
    if (IsMove)
        repaintItems(Index);
    else
        Refresh();
}

void ExplorerBar::LeaveItems(int Index) {
    bool changed = false;
    for (ExplorerItem& item : Groups_[size_t(Index)].Items)
        if (item.ItemState == ItemHot) {
            item.ItemState = ItemNormal;
            changed = true;
        }
    if (changed) repaintItems(Index);
}

void ExplorerBar::ResetHeaderHover() {
    if (!IsGroupIndexValid(hoverGroup_)) return;
    int32_t& state = Groups_[size_t(hoverGroup_)].HeaderState;
    // Every move over the links comes here: a header drawn normal already is left alone.
    if (state <= HeaderNormal) return;
    state = HeaderNormal;
    repaintHeader(hoverGroup_);
}

void ExplorerBar::headerMouseUp(int Index, int Button, int Shift, float X, float Y) {
    if (partChanges() != pressParts_) {
        endHeaderPress();
        return;
    }
    if (!IsGroupIndexValid(Index)) return;
    {
        const ExplorerGroup& g = Groups_[size_t(Index)];
        if (g.ItemCount == 0 && g.GroupType != DetailGroup) return;
    }
    if (!inside(headerHitArea(Index), X, Y)) {
        Groups_[size_t(Index)].HeaderState = HeaderNormal;
        static_cast<void>(HoverHeader(Index, 0, 0, X, Y, false));
        return;
    }
    const QPointer<ExplorerBar> alive(this);
    if (!raiseMouse(&ExplorerBar::MouseUp, Button, Shift, X, Y)) {
        if (alive) endHeaderPress();
        return;
    }
    if (Button != kLeftButton) return;
    ExplorerGroup& g = Groups_[size_t(Index)];
    if (g.WindowState != Fixed) {
        animatingGroup_ = int16_t(Index);
        if (g.WindowState == Expanded) {
            g.HeaderState = HeaderHot;
            g.WindowState = Collapsed;
            StartCollapse(Index);
        } else {
            g.HeaderState = HeaderNormal;
            g.WindowState = Expanded;
            CollapseOtherGroups(Index);
        }
    }
    // A state the handler stores into the event's argument becomes the group's, unless the
    // handler changed the groups: Index may name another group then. A state it set with
    // SetWindowState holds otherwise. The click is heard either way.
    int16_t index = int16_t(Index);
    const int32_t clicked = Groups_[size_t(Index)].WindowState;
    int32_t state = clicked;
    const bool sameGroups = ax::raiseEvent(*this, &ExplorerBar::GroupClick, index, state).asItWas();
    if (!alive) return;
    if (sameGroups && state != clicked) static_cast<void>(SetWindowState(int16_t(Index), state));
    if (soundGroupClicked_ && state != Fixed) PlayClickSound(1);
    if (sameGroups) static_cast<void>(HoverHeader(Index, 0, 0, X, Y, false));
}

void ExplorerBar::endHeaderPress() {
    for (int i = 0; i < int(Groups_.size()); ++i) {
        if (Groups_[size_t(i)].HeaderState != HeaderPressed) continue;
        Groups_[size_t(i)].HeaderState = HeaderNormal;
        repaintHeader(i);
    }
}

void ExplorerBar::itemsMouseUp(int Index, int Button, int Shift, float X, float Y) {
    if (!raiseMouse(&ExplorerBar::MouseUp, Button, Shift, X, Y) || partChanges() != pressParts_ ||
        !IsGroupIndexValid(Index))
        return;
    const ExplorerGroup& g = Groups_[size_t(Index)];
    if (g.GroupType == DetailGroup || g.WindowState == Collapsed) return;
    int hit = -1;
    for (int j = 0; j < int(g.Items.size()) && hit < 0; ++j)
        if (g.Items[size_t(j)].IsHyperlink && inside(g.Items[size_t(j)].HitRect, X, Y)) hit = j;
    if (hit < 0 || Button != kLeftButton) return;
    // A handler that changed the groups (a host that fills the bar anew for the window it
    // opens) still hears the click; the links under the pointer are found at its next move.
    int16_t index = int16_t(Index);
    int16_t item = int16_t(hit);
    const QPointer<ExplorerBar> alive(this);
    const bool sameGroups = ax::raiseEvent(*this, &ExplorerBar::ItemClick, index, item).asItWas();
    if (!alive) return;
    if (soundItemClicked_) PlayClickSound(2);
    if (sameGroups) HoverItems(Index, 0, 0, X, Y, false);
}

// Plays click sound 1 (group) or 2 (item) from the library's resources. Nothing is heard
// when the sound or an audio output is missing; the click goes on either way.
void ExplorerBar::PlayClickSound(int Id) {
    QFile resource(QStringLiteral(":/Sounds/%1").arg(Id));
    if (!resource.open(QIODevice::ReadOnly)) return;
    clickSound_ = resource.readAll();
    snd::sndPlaySound(clickSound_, snd::SND_ASYNC | snd::SND_NODEFAULT | snd::SND_MEMORY);
}

}  // namespace explorerbar
