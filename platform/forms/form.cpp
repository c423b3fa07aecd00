/*
 * Runs the life of a window from load through show and unload to destruction, with its outer
 * measures in twips and its Qt events handed on to Form_ handlers. Showing loads the form first; a
 * modal show then waits in a nested event loop, which hiding, unloading or destroying the form
 * ends. Unloading asks two handlers, either of which can cancel, and leaves the deletion to the
 * event loop. Controls are found by walking the child objects and comparing names without regard
 * to case.
 */
#include "forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <cmath>

#include "activex/keys.h"
#include "forms/form_registry.h"
#include "forms/freed_memory.h"
#include "forms/ole_color.h"
#include "forms/scrolled_client.h"
#include "forms/tab_walk.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"
#include "runtime/units.h"
#include "window/keys.h"
#include "window/owner.h"
#include "window/placement.h"

namespace forms {
namespace {

constexpr int32_t kFormAlreadyShown = 400;
constexpr int32_t kModalWindowShowing = 401;
constexpr int32_t kCantMoveMinimizedOrMaximized = 384;

// How many modal shows are waiting in their loops, counted over all forms and not per form.
int& modalWindows() {
    static int count = 0;
    return count;
}

int toPixelsX(double twips) {
    return rt::TwipsToPixelsX(twips);
}
int toPixelsY(double twips) {
    return rt::TwipsToPixelsY(twips);
}

// Goes depth first, each parent before its children, and takes in every kind of QObject, not only
// widgets. An owned form is skipped with all that lies below it, since those controls are its own.
void collectControls(const QObject* parent, QObjectList& into) {
    for (QObject* child : parent->children()) {
        if (qobject_cast<Form*>(child)) continue;
        into.append(child);
        collectControls(child, into);
    }
}

// Every connection from the application or a control of the window to the window.
void disconnectHandlers(QWidget* window) {
    // qApp is null once the application object is gone.
    if (qApp) QObject::disconnect(qApp, nullptr, window, nullptr);
    for (QObject* control : window->findChildren<QObject*>())
        QObject::disconnect(control, nullptr, window, nullptr);
}

}  // namespace

// Qt::Window keeps the form a window of its own even with a parent, which then acts as its owner.
Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window) {
    postponeReturningMemory();
    setObjectName(name);
    applyBackColor(this, backColor_);
}

Form::~Form() {
    // Qt's destructor below takes the controls apart on a window that is no longer this class:
    // a focused text box losing the focus as it goes would run this window's handlers on it.
    disconnectHandlers(this);
    // Owned windows go first, while their owner is whole, as Forms::unloadAll takes them.
    for (Form* owned : findChildren<Form*>(Qt::FindDirectChildrenOnly))
        delete owned;
    Forms::forget(this);
    // A modal Show of this form may still be waiting. Its loop lives on that call's stack, not in
    // the form, so it outlasts the form and can return from there.
    endModalLoop();
    returnFreedMemoryWhenQuiet();
}

void Form::setBackColor(uint32_t oleColor) {
    backColor_ = oleColor;
    applyBackColor(this, oleColor);
}

// Left, Top, Width and Height measure the frame with its title bar and borders; ScaleWidth and
// ScaleHeight measure the client area inside it.
double Form::Left() const {
    return rt::PixelsToTwipsX(frameGeometry().x());
}
double Form::Top() const {
    return rt::PixelsToTwipsY(frameGeometry().y());
}
double Form::Width() const {
    return rt::PixelsToTwipsX(frameGeometry().width());
}
double Form::Height() const {
    return rt::PixelsToTwipsY(frameGeometry().height());
}
void Form::setLeft(double twips) {
    move(toPixelsX(twips), frameGeometry().y());
}
void Form::setTop(double twips) {
    move(frameGeometry().x(), toPixelsY(twips));
}
void Form::setWidth(double twips) {
    // resize sets the client size, so the frame's share is taken off first: 300 pixels wanted with
    // a frame of 16 makes the client 284 wide. A width smaller than the frame gives 0.
    const int frame = frameGeometry().width() - width();
    resize(std::max(0, toPixelsX(twips) - frame), height());
}
void Form::setHeight(double twips) {
    const int frame = frameGeometry().height() - height();
    resize(width(), std::max(0, toPixelsY(twips) - frame));
}
void Form::Move(double left, double top, double width, double height) {
    if (WindowState() != vbNormal)
        rt::raise(kCantMoveMinimizedOrMaximized,
                  QStringLiteral("A form can't be moved or sized while minimized or maximized"));
    setLeft(left);
    // NaN stands for an argument not given and leaves that value as it is. left has no such test
    // and is set on every call.
    if (!std::isnan(top)) setTop(top);
    if (!std::isnan(width)) setWidth(width);
    if (!std::isnan(height)) setHeight(height);
}
int Form::WindowState() const {
    // Tested first because a maximized window that is then minimized can carry both states.
    if (isMinimized()) return vbMinimized;
    if (isMaximized()) return vbMaximized;
    return vbNormal;
}
void Form::setWindowState(int state) {
    if (state < vbNormal || state > vbMaximized) rt::raise(rt::err::InvalidPropertyValue);
    // The size states are cleared before one is set, so that two never combine; other flags, such
    // as the active one, are kept.
    const Qt::WindowStates others =
        windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    QWidget::setWindowState(others | (state == vbMinimized   ? Qt::WindowMinimized
                                      : state == vbMaximized ? Qt::WindowMaximized
                                                             : Qt::WindowNoState));
}
double Form::ScaleWidth() const {
    return rt::PixelsToTwipsX(QWidget::width());
}
double Form::ScaleHeight() const {
    return rt::PixelsToTwipsY(QWidget::height());
}
void Form::setClientSize(double widthTwips, double heightTwips) {
    resize(toPixelsX(widthTwips), toPixelsY(heightTwips));
}

void Form::setKeyPreview(bool on) {
    // The filter sits on the application and so sees the keys of all windows; eventFilter narrows
    // them to this one. The test keeps installing and removing in pairs.
    if (on == keyPreview_) return;
    keyPreview_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void Form::Load() {
    if (loaded_) return;
    // Set before the handler runs, so that a Form_Load which shows the form does not load it
    // again. From here on resizeEvent calls Form_Resize as well.
    loaded_ = true;
    Form_Load();
    // The quiet moment counts from the window's load done: a load longer than it is no quiet.
    postponeReturningMemory();
}

bool Form::modalWindowShowing() {
    return modalWindows() > 0;
}

void Form::Show(int modal, QWidget* owner) {
    Load();
    // setParent replaces the window flags, so Qt::Window is passed again; without it the form
    // would become a child widget inside its owner.
    if (owner && owner != parentWidget()) setParent(owner, windowFlags() | Qt::Window);
    if (modal == vbModeless) {
        if (modalWindowShowing() && !isShownModal())
            rt::raise(kModalWindowShowing,
                      QStringLiteral("Can't show non-modal form when modal form is displayed"));
        showAbove();
        if (!testAttribute(Qt::WA_ShowWithoutActivating)) activateWindow();
        return;
    }
    if (isShownModal())
        rt::raise(kFormAlreadyShown, QStringLiteral("Form already displayed; can't show modally"));
    // Set before showing, because Qt does not apply a change of modality to a window that is
    // already visible.
    setWindowModality(Qt::ApplicationModal);
    showAbove();
    activateWindow();
    QEventLoop loop;
    // Points to a local of this call, so it is only good while the loop runs; through it
    // endModalLoop reaches the loop from other methods.
    modalLoop_ = &loop;
    ++modalWindows();
    const QPointer<Form> self(this);
    // Form_Activate runs during the show and may already have hidden the form. No hide would then
    // follow to end the loop, so it is not entered.
    if (isVisible()) loop.exec();
    --modalWindows();
    // The form may have been destroyed while the loop ran, and then no member may be touched. The
    // count is lowered before this test because it must fall in either case.
    if (!self) return;
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
}

void Form::showAbove() {
    // Only a hidden form is fitted to the screen; one already showing keeps its place and size.
    if (!isVisible()) {
        ScrolledClient::fitWithin(this, wnd::ClientRoomOnScreen(this));
        wnd::FitOnScreen(this);
    }
    show();
    wnd::KeepAboveOwner(this);
    raise();
}

void Form::Hide() {
    hide();
}

bool Form::Unload() {
    return unload(vbFormCode);
}

// Returns false when QueryUnload or Form_Unload set cancel, and the form then stays loaded and
// registered. Once both have agreed, a repeated call answers true and runs no handler again.
bool Form::unload(int mode) {
    if (unloading_) return true;
    int cancel = 0;
    QueryUnload(cancel, mode);
    if (cancel) return false;
    Form_Unload(cancel);
    if (cancel) return false;
    // closeEvent reads this flag and accepts a close from here on without asking the handlers.
    unloading_ = true;
    setKeyPreview(false);
    Forms::forget(this);
    hide();
    // hideEvent ends the loop too, but a form that is already hidden gets no hide event.
    endModalLoop();
    windowClosing();
    // Destroyed later: Unload is usually called from a handler of one of its own controls.
    deleteLater();
    return true;
}

void Form::SetFocus() {
    activateWindow();
    setFocus();
}

void Form::endModalLoop() {
    // quit only asks the loop to end. Show goes on when control is back in the loop, so the
    // caller's remaining steps run first.
    if (modalLoop_) modalLoop_->quit();
}

QObjectList Form::controls() const {
    QObjectList found;
    collectControls(this, found);
    return found;
}

// A negative index means none was given: the first control of that name outside any control array
// is returned, or else the array element with the lowest index. With elements 2, 0 and 1, index -1
// finds element 0, index 1 finds element 1, and index 5 gives null.
QObject* Form::control(const QString& name, int index) const {
    QObject* lowest = nullptr;
    int lowestIndex = 0;
    for (QObject* child : controls()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) != 0) continue;
        auto* widget = qobject_cast<QWidget*>(child);
        const bool element = widget && ax::Extender(widget).isArrayElement();
        if (!element) {
            if (index < 0) return child;
            continue;
        }
        const int childIndex = ax::Extender(widget).Index();
        if (childIndex == index) return child;
        if (index < 0 && (!lowest || childIndex < lowestIndex)) {
            lowest = child;
            lowestIndex = childIndex;
        }
    }
    return lowest;
}

std::vector<QWidget*> Form::controlArray(const QString& name) const {
    std::vector<QWidget*> elements;
    for (QObject* object : controls()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && child->objectName().compare(name, Qt::CaseInsensitive) == 0 &&
            ax::Extender(child).isArrayElement())
            elements.push_back(child);
    }
    // The walk yields child order, not index order. The place in the result need not equal the
    // index: elements 0 and 2 come back at places 0 and 1.
    std::sort(elements.begin(), elements.end(), [](QWidget* a, QWidget* b) {
        return ax::Extender(a).Index() < ax::Extender(b).Index();
    });
    return elements;
}

void Form::place(QWidget* control, const QString& name, QRectF twips, int index) {
    identify(control, name, index);
    position(control, twips);
}

void Form::identify(QWidget* control, const QString& name, int index) {
    ax::Extender extender(control);
    extender.setName(name);
    if (index >= 0) extender.setIndex(int16_t(index));
}

void Form::position(QWidget* control, QRectF twips) {
    ax::Extender(control).Move(twips.left(), twips.top(), twips.width(), twips.height());
    // A widget added to a parent that is already visible stays hidden until it is shown.
    control->show();
}

QVariant Form::getProperty(const QString& name) const {
    try {
        return com::MetaObjectDispatch(const_cast<Form*>(this)).getProperty(name);
    } catch (const rt::RuntimeError& error) {
        // A property wins over a control of the same name, since controls are searched only after
        // the property is found missing. When no control matches either, the first error goes on
        // to the caller.
        if (error.number() != rt::err::ObjectDoesNotSupportProperty) throw;
        if (QObject* found = control(name)) return QVariant::fromValue(found);
        throw;
    }
}

void Form::setProperty(const QString& name, const QVariant& value) {
    com::MetaObjectDispatch(this).setProperty(name, value);
}

QVariant Form::invoke(const QString& name, const QVariantList& args) {
    return com::MetaObjectDispatch(this).invoke(name, args);
}

bool Form::focusNextPrevChild(bool next) {
    QWidget* target = NextTabStop(this, next);
    // The target comes from NextTabStop and not from Qt's own focus chain; false tells Qt that no
    // widget took the focus.
    if (!target) return false;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Form::closeEvent(QCloseEvent* event) {
    // Closed once unloaded: a runtime error escaping the unload handlers keeps the window.
    event->ignore();
    rt::callFromQt([&] { event->setAccepted(unloading_ || unload(vbFormControlMenu)); });
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Sizes set while the window is still being built, before Load, reach no handler.
    if (loaded_) rt::callFromQt([this] { Form_Resize(); });
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Tied to the show event, so activating a window that is already visible does not run it.
    rt::callFromQt([this] { Form_Activate(); });
}

void Form::hideEvent(QHideEvent* event) {
    wnd::RememberFrame(this);
    QWidget::hideEvent(event);
    endModalLoop();
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !keyPreview_) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Each key once: the filter sees it again at every parent it propagates to.
    if (key == previewed_.event && previewed_.receiver && target != previewed_.receiver &&
        target->isAncestorOf(previewed_.receiver))
        return false;
    // A later key event may be given the same address, which is why the test above also asks
    // whether the new target is a parent of the first receiver.
    previewed_.event = key;
    previewed_.receiver = target;
    // The window's key handlers run here: a runtime error escaping them ends here.
    return rt::callFromQt([&] {
        int keyCode = int(wnd::virtualKeyFromQt(key->key(), key->modifiers()));
        const int originalCode = keyCode;
        int shift = ax::shiftMaskFromQt(key->modifiers());
        const QPointer<Form> self(this);
        Form_KeyDown(keyCode, shift);
        // The handler may have destroyed the form. The key is then swallowed and no member is
        // touched again.
        if (!self) return true;
        // A key the handler consumed types nothing; one without a code of its own still types.
        if (originalCode != 0 && keyCode == 0) return true;
        int ascii = ax::keyAsciiFromQt(key);
        if (ascii == 0) return false;
        Form_KeyPress(ascii);
        // True swallows the key before its control sees it, which a handler brings about by
        // setting the character to 0.
        return !self || ascii == 0;
    });
}

}  // namespace forms
