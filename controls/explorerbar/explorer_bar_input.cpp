// ExplorerBar: the mouse. Headers and items light under the pointer, header clicks open and
// close groups, clicks on hyperlink items raise ItemClick, and the click sounds play.
//
// Every event handler of the host runs inside these routines and may change the groups or
// destroy the control (raise_event.h). A press and what follows it, up to its release, are
// about the group the box showed when it was pressed: after a change they go on with that
// group's record wherever it is now, and end only when it is gone.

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

// Each handler takes the point where the event found the pointer to the bar's surface: a
// handler of the host may move the group the event is about to another box, or move its box.

void ExplorerBar::connectHeader(ax::PictureBox* box, int index) {
    connect(box, &ax::Element::MouseDown, this, [this, box, index](int b, int s, float x, float y) {
        const QPointF onBar = box->pos() + QPointF(x, y);
        const int group = raiseMouse(&ExplorerBar::MouseDown, notePress(index), b, s, x, y);
        if (group < 0) return;
        const uint64_t id = groupId(group);
        if (hoverHeaderAt(group, b, s, onBar, false).gone()) return;
        // The window system forgets a press whose box it hid (the box of a group removed before
        // this one): no release ends it, so it ends here, its header pressed no more.
        if (box->isHidden()) endPress(groupIndexOf(id));
    });
    connect(box, &ax::Element::MouseMove, this, [this, box, index](int b, int s, float x, float y) {
        box->setFocus();
        const QPointF onBar = box->pos() + QPointF(x, y);
        const int group = raiseMouse(&ExplorerBar::MouseMove, boxGroup(index, b), b, s, x, y);
        if (group >= 0) static_cast<void>(hoverHeaderAt(group, b, s, onBar, true));
    });
    connect(box, &ax::Element::MouseUp, this, [this, box, index](int b, int s, float x, float y) {
        headerMouseUp(index, b, s, x, y, box->pos() + QPointF(x, y));
    });
}

void ExplorerBar::connectPanel(ax::PictureBox* box, int index) {
    connect(box, &ax::Element::MouseDown, this, [this, box, index](int b, int s, float x, float y) {
        const QPointF onBar = box->pos() + QPointF(x, y);
        const int group = raiseMouse(&ExplorerBar::MouseDown, notePress(index), b, s, x, y);
        if (group >= 0) hoverItemsAt(group, b, s, onBar, false);
    });
    connect(box, &ax::Element::MouseMove, this, [this, box, index](int b, int s, float x, float y) {
        box->setFocus();
        const QPointF onBar = box->pos() + QPointF(x, y);
        const int group = raiseMouse(&ExplorerBar::MouseMove, boxGroup(index, b), b, s, x, y);
        if (group >= 0) hoverItemsAt(group, b, s, onBar, true);
    });
    connect(box, &ax::Element::MouseUp, this, [this, box, index](int b, int s, float x, float y) {
        itemsMouseUp(index, b, s, x, y, box->pos() + QPointF(x, y));
    });
}

QPointF ExplorerBar::inBox(const ax::PictureBox* box, QPointF onBar) {
    return onBar - QPointF(box->pos());
}

ax::AfterHost ExplorerBar::hoverHeaderAt(int Index, int Button, int Shift, QPointF onBar,
                                         bool IsMove) {
    const QPointF at = inBox(picGroup_[size_t(Index)], onBar);
    return HoverHeader(Index, Button, Shift, float(at.x()), float(at.y()), IsMove);
}

void ExplorerBar::hoverItemsAt(int Index, int Button, int Shift, QPointF onBar, bool IsMove) {
    const QPointF at = inBox(picItems_[size_t(Index)], onBar);
    HoverItems(Index, Button, Shift, float(at.x()), float(at.y()), IsMove);
}

int ExplorerBar::notePress(int Box) {
    pressParts_ = partChanges();
    const int group = IsGroupIndexValid(Box) ? Box : -1;
    pressedGroup_ = groupId(group);
    return group;
}

int ExplorerBar::boxGroup(int Box, int Button) const {
    if (Button == 0 || partChanges() == pressParts_) return IsGroupIndexValid(Box) ? Box : -1;
    return groupIndexOf(pressedGroup_);
}

int ExplorerBar::raiseMouse(void (ExplorerBar::*mouseEvent)(int16_t&, int16_t&, float&, float&),
                            int Group, int Button, int Shift, float X, float Y) {
    int16_t button = int16_t(Button);
    int16_t shift = int16_t(Shift);
    return raiseAbout(Group, mouseEvent, button, shift, X, Y).value_or(-1);
}

// Moves over the bare surface, hooked or not.
void ExplorerBar::UserControl_MouseMove(int, int, float, float) {
    ResetHeaderHover();
}

gdi::RECT ExplorerBar::headerHitArea(int Index) const {
    const ax::PictureBox* box = picGroup_[size_t(Index)];
    return {0, headerHeight_ == ButtonHeights::High ? 4 : 7, box->width(), box->height()};
}

ax::AfterHost ExplorerBar::HoverHeader(int Index, int Button, int Shift, float X, float Y,
                                       bool IsMove) {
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
    if (!changed) return ax::AfterHost::AsItWas;
    if (IsMove) {
        repaintHeader(Index);
        return ax::AfterHost::AsItWas;
    }
    Refresh();
    int16_t index = int16_t(Index);
    if (g.WindowState == Collapsed) return ax::raiseEvent(*this, &ExplorerBar::Collapse, index);
    if (g.WindowState == Expanded) return ax::raiseEvent(*this, &ExplorerBar::Expand, index);
    return ax::AfterHost::AsItWas;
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

void ExplorerBar::headerMouseUp(int Index, int Button, int Shift, float X, float Y, QPointF onBar) {
    int group = boxGroup(Index, Button);
    if (group < 0) return;
    {
        const ExplorerGroup& g = Groups_[size_t(group)];
        if (g.ItemCount == 0 && g.GroupType != DetailGroup) return;
    }
    const QPointF at = inBox(picGroup_[size_t(group)], onBar);
    if (!inside(headerHitArea(group), float(at.x()), float(at.y()))) {
        Groups_[size_t(group)].HeaderState = HeaderNormal;
        static_cast<void>(hoverHeaderAt(group, 0, 0, onBar, false));
        return;
    }
    group = raiseMouse(&ExplorerBar::MouseUp, group, Button, Shift, X, Y);
    if (group < 0 || Button != kLeftButton) return;
    ExplorerGroup& g = Groups_[size_t(group)];
    if (g.WindowState != Fixed) {
        animatingGroup_ = int16_t(group);
        if (g.WindowState == Expanded) {
            g.HeaderState = HeaderHot;
            g.WindowState = Collapsed;
            StartCollapse(group);
        } else {
            g.HeaderState = HeaderNormal;
            g.WindowState = Expanded;
            CollapseOtherGroups(group);
        }
    }
    // A state the handler stores into the event's argument becomes its group's, wherever that
    // group is now; a state it set with SetWindowState holds otherwise. The click is heard
    // either way.
    int16_t index = int16_t(group);
    const int32_t clicked = Groups_[size_t(group)].WindowState;
    int32_t state = clicked;
    const std::optional<int> after = raiseAbout(group, &ExplorerBar::GroupClick, index, state);
    if (!after) return;
    group = *after;
    if (group >= 0 && state != clicked) static_cast<void>(SetWindowState(int16_t(group), state));
    if (soundGroupClicked_ && state != Fixed) PlayClickSound(1);
    if (group >= 0) static_cast<void>(hoverHeaderAt(group, 0, 0, onBar, false));
}

void ExplorerBar::endPress(int Index) {
    if (Index < 0 || Groups_[size_t(Index)].HeaderState != HeaderPressed) return;
    Groups_[size_t(Index)].HeaderState = HeaderNormal;
    repaintHeader(Index);
}

void ExplorerBar::itemsMouseUp(int Index, int Button, int Shift, float X, float Y, QPointF onBar) {
    int group = raiseMouse(&ExplorerBar::MouseUp, boxGroup(Index, Button), Button, Shift, X, Y);
    if (group < 0) return;
    const ExplorerGroup& g = Groups_[size_t(group)];
    if (g.GroupType == DetailGroup || g.WindowState == Collapsed) return;
    const QPointF at = inBox(picItems_[size_t(group)], onBar);
    int hit = -1;
    for (int j = 0; j < int(g.Items.size()) && hit < 0; ++j)
        if (g.Items[size_t(j)].IsHyperlink &&
            inside(g.Items[size_t(j)].HitRect, float(at.x()), float(at.y())))
            hit = j;
    if (hit < 0 || Button != kLeftButton) return;
    // A handler that fills the bar anew for the window it opens still hears the click, and
    // the links of the group clicked light again under the pointer while that group is there.
    int16_t index = int16_t(group);
    int16_t item = int16_t(hit);
    const std::optional<int> after = raiseAbout(group, &ExplorerBar::ItemClick, index, item);
    if (!after) return;
    if (soundItemClicked_) PlayClickSound(2);
    if (*after >= 0) hoverItemsAt(*after, 0, 0, onBar, false);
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
