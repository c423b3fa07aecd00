// RibbonBar: pointer handlers of the elements: hover, pressed and selected looks, the six
// events, dragging the host form by the title bar and the window buttons.

#include "activex/raise_event.h"
#include "ribbon/host_form.h"
#include "ribbon/ignore_errors.h"
#include "ribbon/ribbon_bar.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/units.h"

namespace ribbon {

namespace {

// The last index of the lists that hold 31 entries.
constexpr int kLastSlot = 30;

template <class T, class F>
void forEach(const ax::ControlArray<T>& array, F&& f) {
    for (T* element : array.elements())
        f(element);
}

// Called before a handler changes anything, so an index out of range raises error 9 with looks and
// selection untouched.
void checkSlot(int index) {
    if (index < 0 || index > kLastSlot) rt::raise(rt::err::SubscriptOutOfRange);
}

}  // namespace

// ---- Wiring.

void RibbonBar::connectHandlers() {
    using E = ax::Element;
    const Frame& f = frame_;
    // The coordinates are dropped, as the hover handlers need only to know which element was
    // touched. The ribbon is the connection's context, so the connection ends with it.
    const auto onMove = [this](E* element, auto handler) {
        connect(element, &E::MouseMove, this, [handler](int, int, float, float) { handler(); });
    };
    const auto onClick = [this](E* element, auto handler) {
        connect(element, &E::Click, this, handler);
    };
    // Arrays: the handler gets the element's index.
    const auto onArray = [this](auto& array, auto signal, auto handler) {
        // Wiring hangs on the array rather than on single elements, because each strip rebuild
        // unloads the copies and loads new ones that need their handlers again.
        array.onLoad([this, signal, handler](auto* element) {
            connect(element, signal, this, [element, handler] { handler(element->Index()); });
        });
    };
    // Loaded copies report moves without a pressed button, like their first element.
    const auto onArrayMove = [this](auto& array, auto handler) {
        array.onLoad([this, handler](auto* element) {
            element->setMouseTracking(true);
            connect(element, &E::MouseMove, this,
                    [element, handler](int, int, float, float) { handler(element->Index()); });
        });
    };

    // Moves over these bare areas put out hover looks left behind by a neighbouring element.
    for (E* background :
         std::initializer_list<E*>{f.Barra2, f.BarraLeft, f.BarraRight, f.RibbonTopRight})
        onMove(background, [this] { hideHover(HoverAll); });
    f.Barra->installEventFilter(this);  // the pointer's screen position (eventFilter)
    connect(f.Barra, &E::MouseDown, this, [this] { Barra_MouseDown(); });
    connect(f.Barra, &E::MouseMove, this, [this] { Barra_MouseMove(); });
    connect(f.Barra, &E::MouseUp, this, [this] { dragging_ = false; });
    connect(f.Barra, &E::DblClick, this, [this] { Maxon_Click(); });

    onMove(f.ButtonRibbon, [this] { ButtonRibbon_MouseMove(); });
    // While the button is held its pressed look replaces the hover look; the release swaps them
    // back.
    connect(f.ButtonRibbon, &E::MouseDown, this, [this] {
        frame_.ButtonRibbonover->hide();
        frame_.ButtonRibbonon->show();
    });
    connect(f.ButtonRibbon, &E::MouseUp, this, [this] {
        frame_.ButtonRibbonover->show();
        frame_.ButtonRibbonon->hide();
    });
    onClick(f.ButtonRibbon, [this] { ax::raiseLastEvent(*this, &RibbonBar::MainMenuClick); });
    // A quick second click comes as a double click, and steps again as the first did.
    for (E* arrow : {f.CatScrollLeft, f.CatScrollRight}) {
        const int direction = arrow == f.CatScrollLeft ? -1 : +1;
        onClick(arrow, [this, direction] { scrollCategories(direction); });
        connect(arrow, &E::DblClick, this, [this, direction] { scrollCategories(direction); });
    }
    for (E* arrow : std::initializer_list<E*>{f.CatScrollLeft, f.CatScrollRight})
        onMove(arrow, [this] { hideHover(HoverAll); });

    // The normal picture only notices the pointer. Its hover picture then appears in the same
    // place and takes the click, which is why clicks are connected to the other three elements.
    onMove(f.Minoff, [this] { windowButton_MouseMove(frame_.Minon); });
    onMove(f.Maxoff, [this] { windowButton_MouseMove(frame_.Maxon); });
    onMove(f.Endoff, [this] { windowButton_MouseMove(frame_.Endon); });
    onClick(f.Minon, [this] { Minon_Click(); });
    onClick(f.Maxon, [this] { Maxon_Click(); });
    onClick(f.Endon, [this] { Endon_Click(); });
    onMove(f.RibbonTopCustom, [this] { RibbonTopCustom_MouseMove(); });
    onClick(f.RibbonTopCustom_over, [this] { ax::raiseLastEvent(*this, &RibbonBar::CustomClick); });

    onArrayMove(top_->TBMouse, [this](int i) { TBMouse_MouseMove(i); });
    onArray(top_->TBMouse, &E::Click, [this](int i) { TBMouse_Click(i); });
    onArrayMove(tabs_->TabMouse, [this](int i) { TabMouse_MouseMove(i); });
    onArray(tabs_->TabMouse, &E::Click, [this](int i) {
        // TabMouse_Click takes its index by reference, so it needs a variable of the exact type.
        int16_t index = int16_t(i);
        TabMouse_Click(index);
    });
    onArrayMove(cats_->CatMouse, [this](int i) { CatMouse_MouseMove(i); });
    onArray(cats_->CatMouse, &E::Click, [this](int i) { CatMouse_Click(i); });
    // The launcher works in two stages: hovering the category shows Cat_Dlg_on, a move on that
    // shows Cat_Dlg_over, and only the latter takes the click.
    onArrayMove(cats_->Cat_Dlg_on, [this](int i) { Cat_Dlg_on_MouseMove(i); });
    onArray(cats_->Cat_Dlg_over, &E::Click, [this](int i) { Cat_Dlg_over_Click(i); });
    onArrayMove(buttons_->ButMouse, [this](int i) { ButMouse_MouseMove(i); });
    buttons_->ButMouse.onLoad([this](ax::Label* element) {
        connect(element, &E::MouseDown, this, [this, element](int, int, float, float) {
            ButMouse_Press(element->Index(), true);
        });
        connect(element, &E::MouseUp, this, [this, element](int, int, float, float) {
            ButMouse_Press(element->Index(), false);
        });
    });
    onArray(buttons_->ButMouse, &E::Click, [this](int i) { ButMouse_Click(i); });
}

// ---- Hover looks.

void RibbonBar::leaveEvent(QEvent* event) {
    // Leaving the ribbon raises no move on any of its elements, so the last look would otherwise
    // stay lit.
    ax::UserControl::leaveEvent(event);
    hideHover(HoverAll);
}

// Takes a set of Hover bits and puts out the looks of those groups. A handler normally passes
// HoverAll without its own bit, so that at most the group under the pointer stays lit.
void RibbonBar::hideHover(unsigned groups) {
    if (groups & HoverTabs) {
        forEach(tabs_->Tab_center_over, [](QWidget* e) { e->hide(); });
        forEach(tabs_->Tab_left_over, [](QWidget* e) { e->hide(); });
        forEach(tabs_->Tab_right_over, [](QWidget* e) { e->hide(); });
    }
    if (groups & HoverCategories) {
        CategoryPieces& c = *cats_;
        forEach(c.Cat_Center_on, [](QWidget* e) { e->hide(); });
        forEach(c.Cat_Left_on, [](QWidget* e) { e->hide(); });
        forEach(c.Cat_Right_on, [](QWidget* e) { e->hide(); });
        // Launcher looks are shown only where Cat_Dlg itself is visible, so the other categories
        // have nothing to put out.
        forEach(c.Cat_Dlg, [&c](ax::Image* dlg) {
            if (!dlg->Visible()) return;
            c.Cat_Dlg_on(dlg->Index())->hide();
            c.Cat_Dlg_over(dlg->Index())->hide();
        });
    }
    if (groups & HoverButtons) {
        ButtonPieces& b = *buttons_;
        // For the large buttons the plain pieces are the hover look. The pieces ending in _over
        // are the pressed look, which ButMouse_Press switches, and are left alone here.
        forEach(b.Button_left, [](QWidget* e) { e->hide(); });
        forEach(b.Button_right, [](QWidget* e) { e->hide(); });
        forEach(b.Button_center, [](QWidget* e) { e->hide(); });
        // The glyph goes back to its normal look with its button's frame.
        forEach(b.Glip_off, [&b](ax::Image* glyph) {
            if (glyph->Visible()) b.Glip_on(glyph->Index())->hide();
        });
    }
    if (groups & HoverQuickAccess) forEach(top_->RibbonTop_over, [](QWidget* e) { e->hide(); });
    if (groups & HoverCustomise) frame_.RibbonTopCustom_over->hide();
    if (groups & HoverWindowButtons)
        for (QWidget* e : {frame_.Endon, frame_.Maxon, frame_.Minon})
            e->hide();
    if (groups & HoverMainButton)
        for (QWidget* e : {frame_.ButtonRibbonover, frame_.ButtonRibbonon})
            e->hide();
}

// Also drops the pressed look, so a move over the button always leaves it in its hover state.
void RibbonBar::ButtonRibbon_MouseMove() {
    frame_.ButtonRibbonover->show();
    frame_.ButtonRibbonon->hide();
    hideHover(HoverAll & ~HoverMainButton);
}

// Lights the one given and hides the other two, so passing from one window button straight to the
// next leaves no second one lit.
void RibbonBar::windowButton_MouseMove(ax::Image* shown) {
    for (ax::Image* e : {frame_.Minon, frame_.Maxon, frame_.Endon})
        e->setVisible(e == shown);
    hideHover(HoverAll & ~HoverWindowButtons);
}

void RibbonBar::RibbonTopCustom_MouseMove() {
    frame_.RibbonTopCustom_over->show();
    hideHover(HoverAll & ~HoverCustomise);
}

// Its own group is cleared first, to put out the button the pointer came from, and only then is
// the new one lit.
void RibbonBar::TBMouse_MouseMove(int Index) {
    hideHover(HoverQuickAccess);
    top_->RibbonTop_over(Index)->show();
    hideHover(HoverAll & ~HoverQuickAccess);
}

void RibbonBar::TabMouse_MouseMove(int Index) {
    const TabPieces& t = *tabs_;
    for (ax::Label* area : t.TabMouse.elements()) {
        const int i = area->Index();
        // A visible Tab_center marks the selected tab, which gets no hover look. With tab 2
        // selected, moving to tab 3 lights 3; moving to tab 2 puts out the others and skips 2
        // itself.
        const bool hover = i == Index && !t.Tab_center(i)->Visible();
        if (i == Index && !hover) continue;
        for (ax::Image* e : {t.Tab_center_over(i), t.Tab_left_over(i), t.Tab_right_over(i)})
            e->setVisible(hover);
    }
    hideHover(HoverAll & ~HoverTabs);
}

void RibbonBar::CatMouse_MouseMove(int Index) {
    const CategoryPieces& c = *cats_;
    for (ax::Label* area : c.CatMouse.elements()) {
        const int i = area->Index();
        const bool launcher = c.Cat_Dlg(i)->Visible();
        if (i == Index) {
            // Moves arrive in quick succession, so the frame is switched on only when it is not
            // lit yet.
            if (!c.Cat_Center_on(i)->Visible()) {
                for (ax::Image* e : {c.Cat_Center_on(i), c.Cat_Left_on(i), c.Cat_Right_on(i)})
                    e->show();
                if (launcher) c.Cat_Dlg_on(i)->show();
            }
        } else {
            for (ax::Image* e : {c.Cat_Center_on(i), c.Cat_Left_on(i), c.Cat_Right_on(i)})
                e->hide();
            if (launcher) c.Cat_Dlg_on(i)->hide();
        }
        // The pointer is on the category's area here, not on its launcher, so the launcher falls
        // back from its brighter look to the one that goes with the lit category.
        if (launcher) c.Cat_Dlg_over(i)->hide();
    }
    hideHover(HoverAll & ~HoverCategories);
}

// The launcher lies within its category, so the category's frame stays lit and only the large
// buttons lose their look.
void RibbonBar::Cat_Dlg_on_MouseMove(int Index) {
    cats_->Cat_Dlg_over(Index)->show();
    hideHover(HoverButtons);
}

// Moves the hover look to the button at Index. The frame of the category around it stays lit,
// which is why the category group is missing from the final mask and only the launchers'
// Cat_Dlg_over is put out by hand.
void RibbonBar::ButMouse_MouseMove(int Index) {
    const ButtonPieces& b = *buttons_;
    for (ax::Label* area : b.ButMouse.elements()) {
        const int i = area->Index();
        if (i == Index) continue;
        for (ax::Image* e : {b.Button_left(i), b.Button_center(i), b.Button_right(i)})
            e->hide();
        if (b.Glip_off(i)->Visible()) b.Glip_on(i)->hide();
    }
    if (!b.Button_left(Index)->Visible()) {
        for (ax::Image* e : {b.Button_left(Index), b.Button_center(Index), b.Button_right(Index)})
            e->show();
        if (b.Glip_off(Index)->Visible()) b.Glip_on(Index)->show();
    }
    forEach(cats_->Cat_Dlg, [this](ax::Image* dlg) {
        if (dlg->Visible()) cats_->Cat_Dlg_over(dlg->Index())->hide();
    });
    hideHover(HoverTabs | HoverQuickAccess | HoverCustomise | HoverWindowButtons | HoverMainButton);
}

// ---- Presses and clicks.

void RibbonBar::ButMouse_Press(int Index, bool down) {
    // The pressed pieces were raised after the hover pieces when the strip was built, so they
    // cover them while held and uncover them on release.
    const ButtonPieces& b = *buttons_;
    for (ax::Image* e :
         {b.Button_left_over(Index), b.Button_center_over(Index), b.Button_right_over(Index)})
        e->setVisible(down);
}

// The tag holds the button's ID, as set by BuildCategoryButtons. The event is the last step
// because the host's handler may delete the ribbon.
void RibbonBar::ButMouse_Click(int Index) {
    ax::raiseLastEvent(*this, &RibbonBar::ButtonClick, buttons_->ButMouse(Index)->Tag(),
                       buttons_->Button_Caption(Index)->Caption());
}

// Puts out every category's frame before lighting the clicked one; no event is raised, since
// CatClick belongs to the launcher.
void RibbonBar::CatMouse_Click(int Index) {
    const CategoryPieces& c = *cats_;
    for (ax::Label* area : c.CatMouse.elements())
        for (ax::Image* e : {c.Cat_Center_on(area->Index()), c.Cat_Left_on(area->Index()),
                             c.Cat_Right_on(area->Index())})
            e->hide();
    for (ax::Image* e : {c.Cat_Center_on(Index), c.Cat_Left_on(Index), c.Cat_Right_on(Index)})
        e->show();
}

void RibbonBar::Cat_Dlg_over_Click(int Index) {
    // The category's ID was stored in its caption's tag when the strip was built.
    const ax::Label* caption = cats_->Cat_Caption(Index);
    ax::raiseLastEvent(*this, &RibbonBar::CatClick, caption->Tag(), caption->Caption());
}

void RibbonBar::TBMouse_Click(int Index) {
    checkSlot(Index);
    const TopButtonEntry& entry = model_.TopButtons[Index];
    ax::raiseLastEvent(*this, &RibbonBar::MenuClick, entry.ID, entry.Caption);
}

void RibbonBar::TabMouse_Click(int16_t& Index) {
    // A click that arrives while events run inside a build must not tear down the elements being
    // built. Only its index is kept, so of several clicks the last one wins, and clickDeferredTab
    // carries it out later.
    if (buildingCategories_) {
        deferredTabClick_ = Index;
        return;
    }
    static_cast<void>(selectTab(Index));
}

// The tab's entry is its slot's for good (tabs are only ever added), so what the host changed
// while the strip was built leaves the selection its tab: it goes on to TabClick.
ax::AfterHost RibbonBar::selectTab(int16_t Index) {
    // Everything after this check relies on a valid slot. The order is fixed: looks first, then
    // the current tab, the strip, the host's event and last a click that had to wait.
    checkSlot(Index);
    const TabPieces& t = *tabs_;
    // All tabs go back to their plain look and colour first, so the previously selected one need
    // not be known.
    for (ax::Label* area : t.TabMouse.elements()) {
        const int i = area->Index();
        for (ax::Image* e : {t.Tab_center_over(i), t.Tab_left_over(i), t.Tab_right_over(i),
                             t.Tab_center(i), t.Tab_left(i), t.Tab_right(i)})
            e->hide();
        if (t.Tab_caption.exists(i)) t.Tab_caption(i)->setForeColor(tabCaptionColor_);
    }
    t.Tab_caption(Index)->setForeColor(activeTabCaptionColor_);
    for (ax::Image* e : {t.Tab_center(Index), t.Tab_left(Index), t.Tab_right(Index)})
        e->show();
    // A local copy, so that the texts handed to TabClick do not depend on the list after host code
    // has run during the build.
    const TabEntry entry = model_.Tabs[Index];
    // Has to be set before the build, which picks the categories by it; the scroll returns to 0 so
    // the new tab starts at its first category.
    model_.CurrentTab = entry.ID;
    categoryShift_ = 0;
    ax::AfterHost left = BuildCategoryStrip();
    if (left.gone()) return left;
    // Raised after the build, so the host's handler finds the new tab's strip in place. Results
    // are joined so the caller learns of anything that happened in either step.
    left |= ax::raiseEvent(*this, &RibbonBar::TabClick, entry.ID, entry.Caption);
    if (left.gone()) return left;
    return left | clickDeferredTab();
}

ax::AfterHost RibbonBar::clickDeferredTab() {
    // Within an inner build the flag is still set, and the click stays stored for the outermost
    // one.
    if (buildingCategories_ || !deferredTabClick_) return {};
    const int16_t index = *deferredTabClick_;
    // Emptied before the selection, because selectTab ends by calling this method again and would
    // otherwise repeat the same click without end.
    deferredTabClick_.reset();
    return selectTab(index);
}

// ---- Title bar and window buttons.

void RibbonBar::Barra_MouseDown() {
    // The press point and the form's position at that moment stay fixed for the whole drag, and
    // each move is worked out from them.
    dragPressedAt_ = titlePointer_;
    ignoringErrors([&] {
        HostForm form(this);
        dragFormAt_ = QPointF(form.Left(), form.Top());
    });
    dragging_ = true;
}

// The window's move, state change and close are the host's code, delivered inside the calls
// that make them: a host may delete the ribbon there, and the ribbon's step ends there. The
// steps after them hold nothing of the lists (the drag, the hover looks, the frame layout read
// what they need afresh), so they go on whatever else the host changed.
void RibbonBar::Barra_MouseMove() {
    if (dragging_) {
        // Measured on the screen, since a position within the title bar would shift along with the
        // form it moves. At 15 twips a pixel, 20 pixels to the right put the form 300 twips right
        // of where it stood at the press.
        const QPoint travel = titlePointer_ - dragPressedAt_;
        const QPointF to(dragFormAt_.x() + rt::PixelsToTwipsX(travel.x()),
                         dragFormAt_.y() + rt::PixelsToTwipsY(travel.y()));
        HostForm form(this);
        // If the ribbon was deleted during the move, the hover looks below no longer exist.
        if (ax::runHostCode(*this, [&] {
                ignoringErrors([&] { form.Move(to.x(), to.y()); });
            }).gone())
            return;
    }
    ignoringErrors([&] { hideHover(HoverAll); });
}

// The hover look goes out before the window changes, which is the last step.
void RibbonBar::Minon_Click() {
    frame_.Minon->hide();
    HostForm(this).setWindowState(1);
}

// Reached from the button and from a double click on the title bar.
void RibbonBar::Maxon_Click() {
    frame_.Maxon->hide();
    HostForm host(this);
    // Switches between maximised (2) and normal (0); a state other than 2 leads to maximised.
    const int32_t state = host.WindowState() == 2 ? 0 : 2;
    // The layout that follows reads the ribbon's members, so it runs only if the ribbon outlived
    // the state change.
    if (ax::runHostCode(*this, [&] { host.setWindowState(state); }).gone()) return;
    UserControl_Resize();
}

void RibbonBar::Endon_Click() {
    // Hidden first, because unloading the form may take the ribbon with it; nothing of the ribbon
    // is touched after that.
    frame_.Endon->hide();
    HostForm(this).Unload();
}

}  // namespace ribbon
