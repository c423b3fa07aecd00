#include "activex/user_control.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>

#include "activex/border.h"
#include "activex/container_ambient.h"
#include "activex/element.h"
#include "activex/input_events.h"
#include "activex/ole_drag.h"
#include "activex/ole_drop_target.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"

namespace ax {

// Hands the translated mouse, key and drag-and-drop events to the control's handlers.
class UserControl::InputBridge final : public InputSink, public OleSink {
  public:
    explicit InputBridge(UserControl* control)
        : control_(control),
          translator_(new InputTranslator(control, this, false)),
          dropTarget_(new OleDropTarget(control, this)) {}
    ~InputBridge() override {
        delete translator_;
        delete dropTarget_;
    }

    OleDropTarget& dropTarget() { return *dropTarget_; }
    bool translate(QEvent* event) { return translator_->handle(control_, event); }

    QPointF toScale(QPointF pixels) const override {
        return control_->surface_.fromPixels(pixels - control_->contentsRect().topLeft());
    }
    void MouseDown(int b, int s, float x, float y) override {
        control_->UserControl_MouseDown(b, s, x, y);
    }
    void MouseMove(int b, int s, float x, float y) override {
        control_->UserControl_MouseMove(b, s, x, y);
    }
    void MouseUp(int b, int s, float x, float y) override {
        control_->UserControl_MouseUp(b, s, x, y);
    }
    void Click() override { control_->UserControl_Click(); }
    void DblClick() override { control_->UserControl_DblClick(); }
    void KeyDown(int& keyCode, int& shift) override {
        control_->UserControl_KeyDown(keyCode, shift);
    }
    void KeyUp(int& keyCode, int& shift) override { control_->UserControl_KeyUp(keyCode, shift); }
    void KeyPress(int& keyAscii) override { control_->UserControl_KeyPress(keyAscii); }

    void OLEStartDrag(DataObject& data, int32_t& allowedEffects) override {
        control_->UserControl_OLEStartDrag(data, allowedEffects);
    }
    void OLESetData(DataObject& data, int dataFormat) override {
        control_->UserControl_OLESetData(data, dataFormat);
    }
    void OLEGiveFeedback(int32_t& effect, bool& defaultCursors) override {
        control_->UserControl_OLEGiveFeedback(effect, defaultCursors);
    }
    void OLECompleteDrag(int32_t& effect) override {
        control_->UserControl_OLECompleteDrag(effect);
    }
    void OLEDragOver(DataObject& data, int32_t& effect, int b, int s, float x, float y,
                     int state) override {
        control_->UserControl_OLEDragOver(data, effect, b, s, x, y, state);
    }
    void OLEDragDrop(DataObject& data, int32_t& effect, int b, int s, float x, float y) override {
        control_->UserControl_OLEDragDrop(data, effect, b, s, x, y);
    }

  private:
    UserControl* control_;
    // Children of the control, gone with the bridge.
    InputTranslator* translator_;
    OleDropTarget* dropTarget_;
};

UserControl::UserControl(QWidget* parent)
    : QWidget(parent), surface_(this), input_(std::make_unique<InputBridge>(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.resize(contentsRect().size());
    connect(&ContainerAmbient::hub(), &ContainerAmbient::changed, this,
            &UserControl::onAmbientChanged);
    connect(qApp, &QApplication::focusChanged, this,
            rt::handlerForQt(this, &UserControl::onFocusChanged));
}

UserControl::~UserControl() {
    // The widget's own destruction moves the focus; by then the control is gone.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(&ContainerAmbient::hub(), nullptr, this, nullptr);
}

// ---- Deleted by its host

namespace {

// Posted to a control whose deletion waits, as its handling ends: Qt has let go of it when the
// event arrives. Not Qt's own deferred deletion, which a handling under way before the event
// loop runs would put off until the loop ends.
QEvent::Type deletionDue() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

}  // namespace

void UserControl::operator delete(UserControl* control, std::destroying_delete_t) {
    if (control->heldByQt_ > 0) {
        control->deletionPending_ = true;
        control->blockSignals(true);
        return;
    }
    void* const memory = dynamic_cast<void*>(control);
    control->~UserControl();
    ::operator delete(memory);
}

template <class Code>
void UserControl::heldByQt(Code&& code) {
    if (deletionPending_) return;
    // A deletion inside the handling waits for its end: the control outlives the hold.
    struct Hold {
        explicit Hold(UserControl* control) : control_(control) { ++control_->heldByQt_; }
        ~Hold() {
            if (--control_->heldByQt_ == 0 && control_->deletionPending_)
                QCoreApplication::postEvent(control_, new QEvent(deletionDue()));
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        UserControl* control_;
    } hold(this);
    rt::callFromQt(std::forward<Code>(code));
}

// ---- Life cycle

void UserControl::InitNew() {
    UserControl_InitProperties();
}

void UserControl::ReadProperties(const PropertyBag& bag) {
    UserControl_ReadProperties(bag);
}

void UserControl::ReadProperties(const QString& json) {
    ReadProperties(PropertyBag::fromJson(json));
}

PropertyBag UserControl::WriteProperties() const {
    PropertyBag bag;
    UserControl_WriteProperties(bag);
    return bag;
}

void UserControl::UserControl_ReadProperties(const PropertyBag& bag) {
    propertyTable().load(*this, bag);
}

void UserControl::UserControl_WriteProperties(PropertyBag& bag) const {
    propertyTable().save(*this, bag);
}

// ---- Late-bound access

const PropertyTable& UserControl::propertyTable() const {
    static const PropertyTable empty;
    return empty;
}

QVariant UserControl::getProperty(const QString& name) const {
    if (propertyTable().has(name)) return propertyTable().get(*this, name);
    if (auto value = extender().get(name)) return *value;
    rt::raise(rt::err::ObjectDoesNotSupportProperty);
}

void UserControl::setProperty(const QString& name, const QVariant& value) {
    if (propertyTable().property(name)) return propertyTable().set(*this, name, value);
    if (extender().set(name, value)) return;
    rt::raise(rt::err::ObjectDoesNotSupportProperty);
}

QVariant UserControl::invoke(const QString& name, const QVariantList& args) {
    if (propertyTable().has(name)) return propertyTable().call(*this, name, args);
    const auto is = [&name](const char* member) {
        return name.compare(QLatin1String(member), Qt::CaseInsensitive) == 0;
    };
    const auto arg = [&args](int i) { return i < args.size() ? args[i] : QVariant(); };
    if (is("Move")) {
        const auto optional = [&](int i) { return arg(i).isValid() ? toDouble(arg(i)) : qQNaN(); };
        extender().Move(toDouble(arg(0)), optional(1), optional(2), optional(3));
        return {};
    }
    if (is("ZOrder")) {
        extender().ZOrder(arg(0).isValid() ? toLong(arg(0)) : 0);
        return {};
    }
    if (is("SetFocus")) {
        setFocus(Qt::OtherFocusReason);
        return {};
    }
    if (args.isEmpty()) return getProperty(name);
    rt::raise(rt::err::ObjectDoesNotSupportProperty);
}

QVariant UserControl::getProperty(int32_t dispId) const {
    if (const PropertyEntry* entry = propertyTable().property(dispId))
        return getProperty(entry->name);
    if (const MethodEntry* entry = propertyTable().method(dispId))
        return const_cast<UserControl*>(this)->invoke(entry->name);
    rt::raise(rt::err::ObjectDoesNotSupportProperty);
}

void UserControl::setProperty(int32_t dispId, const QVariant& value) {
    const PropertyEntry* entry = propertyTable().property(dispId);
    if (!entry) rt::raise(rt::err::ObjectDoesNotSupportProperty);
    setProperty(entry->name, value);
}

QVariant UserControl::invoke(int32_t dispId, const QVariantList& args) {
    if (const MethodEntry* entry = propertyTable().method(dispId)) return invoke(entry->name, args);
    if (const PropertyEntry* entry = propertyTable().property(dispId); entry && args.isEmpty())
        return getProperty(entry->name);
    rt::raise(rt::err::ObjectDoesNotSupportProperty);
}

// ---- Container

AmbientProperties UserControl::Ambient() const {
    const ContainerAmbient& source = ContainerAmbient::nearest(parentWidget());
    AmbientProperties ambient;
    ambient.UserMode = source.UserMode();
    ambient.DisplayName = objectName();
    ambient.DisplayAsDefault = computeDisplayAsDefault();
    ambient.Font = source.Font();
    ambient.BackColor = source.BackColor();
    ambient.ForeColor = source.ForeColor();
    static const char* const kUnits[] = {"User",      "Twip", "Point",      "Pixel",
                                         "Character", "Inch", "Millimeter", "Centimeter"};
    ambient.ScaleUnits = QString::fromLatin1(kUnits[containerScale(parentWidget()).mode()]);
    return ambient;
}

void UserControl::PropertyChanged(const QString& propertyName) {
    emit propertyChanged(propertyName);
}

QList<QWidget*> UserControl::ContainedControls() const {
    QList<QWidget*> controls;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !dynamic_cast<Element*>(widget))
            controls.append(widget);
    }
    return controls;
}

bool UserControl::computeDisplayAsDefault() const {
    return defaultCancel_ && displayedDefault(window()) == this;
}

void UserControl::onAmbientChanged(QWidget* container, const QString& propertyName) {
    if (deletionPending_ || !container || !container->isAncestorOf(this)) return;
    if (propertyName == QLatin1String("DisplayAsDefault")) {
        const bool now = computeDisplayAsDefault();
        if (now == displayAsDefault_) return;
        displayAsDefault_ = now;
    } else if (ContainerAmbient::nearest(parentWidget()).container() != container) {
        return;  // a nearer container has its own
    }
    UserControl_AmbientChanged(propertyName);
}

// Qt tells of the focus change on its way out of moving the focus.
void UserControl::onFocusChanged(QWidget* old, QWidget* now) {
    heldByQt([&] {
        const bool wasInside = old && (old == this || isAncestorOf(old));
        const bool isInside = now && (now == this || isAncestorOf(now));
        if (!wasInside && isInside) UserControl_EnterFocus();
        if (deletionPending_) return;
        if (wasInside && !isInside) UserControl_ExitFocus();
        if (deletionPending_) return;
        if (defaultCancel_ && computeDisplayAsDefault() != displayAsDefault_) {
            displayAsDefault_ = !displayAsDefault_;
            UserControl_AmbientChanged(QStringLiteral("DisplayAsDefault"));
        }
    });
}

// ---- Surface and window

void UserControl::setFont(const FontRef& font) {
    surface_.setFont(font);
    QWidget::setFont(font->toQFont());
}

void UserControl::Size(double width, double height) {
    Extender e = extender();
    e.Move(e.Left(), e.Top(), width, height);
}

void UserControl::Refresh() {
    // At once while shown, as the window system repaints on Refresh.
    if (isVisible())
        repaint();
    else
        update();
}

int UserControl::OLEDropMode() const {
    return input_->dropTarget().mode();
}

void UserControl::setOLEDropMode(int mode) {
    input_->dropTarget().setMode(mode);
}

void UserControl::OLEDrag() {
    ax::OLEDrag(this, input_.get());
}

void UserControl::setCanGetFocus(bool on) {
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void UserControl::paintEvent(QPaintEvent* event) {
    if (!surface_.AutoRedraw()) heldByQt([this] { UserControl_Paint(); });
    QPainter painter(this);
    const QRect client = contentsRect();
    // The surface goes out one exposed rectangle at a time: each is a plain copy of its
    // pixels, where a clip of several rectangles (child windows cut out of the control) would
    // have every pixel of the whole surface blended.
    const QImage& image = surface_.Image();
    const double scale = image.devicePixelRatio();
    for (const QRect& exposed : event->region()) {
        painter.setClipRect(exposed);
        // The source in the image's own (device) pixels.
        const QRect part = exposed.translated(-client.topLeft());
        painter.drawImage(QRectF(exposed), image,
                          QRectF(part.x() * scale, part.y() * scale, part.width() * scale,
                                 part.height() * scale));
    }
    painter.setClipping(false);
    border_.draw(painter, rect());
}

bool UserControl::event(QEvent* event) {
    // Deleted by its host inside a handling of Qt's: it goes once Qt has let go, and meanwhile
    // nothing reaches it but a paint of what it last drew.
    if (deletionPending_) {
        if (event->type() == deletionDue()) {
            delete this;
            return true;
        }
        if (event->type() != QEvent::Paint) return true;
    }
    // Other events also arrive while the control is built and taken down (its children
    // coming and going), when the input side may not exist.
    if (InputTranslator::isInput(event) && input_ && input_->translate(event)) return true;
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        // A control draws in colours of its own, the same in an active window and an inactive
        // one: its window's activation reaches its children without the repaint of the whole
        // control that Qt gives a widget whose palette differs between the two.
        for (QObject* child : children())
            if (auto* widget = qobject_cast<QWidget*>(child);
                widget && widget->isVisible() && !widget->isWindow())
                QCoreApplication::sendEvent(widget, event);
        return true;
    }
    return QWidget::event(event);
}

void UserControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ContentsRectChange) surface_.resize(contentsRect().size());
    QWidget::changeEvent(event);
}

// Qt's code goes on with the control after a resize, a show, a hide, a paint and a focus change
// (the rest of its resize, show or hide, of the window's paint, of the move of the focus, which
// names the control to every other control): a host's deletion inside them waits for their end.
void UserControl::resizeEvent(QResizeEvent*) {
    surface_.resize(contentsRect().size());
    heldByQt([this] { UserControl_Resize(); });
}

void UserControl::showEvent(QShowEvent* event) {
    // Sized while its window was hidden, the control may not have seen the resize.
    heldByQt([&] {
        if (surface_.pixelSize() != contentsRect().size().expandedTo(QSize(1, 1)) ||
            surface_.Image().devicePixelRatio() != devicePixelRatioF()) {
            surface_.resize(contentsRect().size());
            UserControl_Resize();
            if (deletionPending_) return;
        }
        if (!event->spontaneous()) UserControl_Show();
    });
}

void UserControl::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) heldByQt([this] { UserControl_Hide(); });
}

// A control shows its focus itself, as it draws everything else (GotFocus, LostFocus, the
// ambient DisplayAsDefault): a focus change by itself repaints nothing of it, where Qt's own
// handling would draw the whole control again.
void UserControl::focusInEvent(QFocusEvent*) {
    heldByQt([this] { UserControl_GotFocus(); });
}

void UserControl::focusOutEvent(QFocusEvent*) {
    heldByQt([this] { UserControl_LostFocus(); });
}

}  // namespace ax
