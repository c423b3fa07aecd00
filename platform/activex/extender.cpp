/*
 * Reads and changes the container-side properties of a control directly on its widget, so two
 * Extenders over one widget see the same state. Index, tag and alignment are stored as dynamic
 * properties on the widget. Position and size go through the container's scale, and the single
 * setters funnel into Move, which converts to pixels and lays aligned siblings out again. The
 * by-name get and set dispatch to the same typed methods. Docking is done by
 * layoutAlignedControls, run after a move of an aligned control, after an alignment change and
 * when a watched container is resized.
 */
#include "activex/extender.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

#include "activex/access_keys.h"
#include "activex/container.h"
#include "activex/errors.h"
#include "activex/out_of_view.h"
#include "activex/value.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace ax {
namespace {

constexpr char kIndexProperty[] = "axIndex";
constexpr char kTagProperty[] = "axTag";
constexpr char kAlignProperty[] = "axAlign";
constexpr char kAlignWatcherName[] = "ax.align";

int toPixels(double pixels) {
    return int(rt::roundHalfEven(pixels));
}

// Re-lays the aligned children whenever the container's size changes.
class AlignWatcher final : public QObject {
  public:
    explicit AlignWatcher(QWidget* container) : QObject(container) {
        setObjectName(QLatin1String(kAlignWatcherName));
        container->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) layoutAlignedControls(static_cast<QWidget*>(watched));
        // False lets the resize go on to the container's own handling.
        return false;
    }
};

}  // namespace

QString Extender::Name() const {
    return widget_->objectName();
}
void Extender::setName(const QString& name) {
    widget_->setObjectName(name);
}

bool Extender::isArrayElement() const {
    // The presence of the property marks an array element, not its value, so index 0 counts as an
    // element.
    return widget_->property(kIndexProperty).isValid();
}

int16_t Extender::Index() const {
    const QVariant index = widget_->property(kIndexProperty);
    if (!index.isValid()) err::raise(err::ObjectNotAnArray);
    return int16_t(index.toInt());
}

void Extender::setIndex(int16_t index) {
    widget_->setProperty(kIndexProperty, int(index));
}
void Extender::clearIndex() {
    // Setting an invalid QVariant removes a dynamic property, after which isArrayElement is false
    // and Index raises 343.
    widget_->setProperty(kIndexProperty, QVariant());
}

QString Extender::Tag() const {
    return widget_->property(kTagProperty).toString();
}
void Extender::setTag(const QString& tag) {
    widget_->setProperty(kTagProperty, tag);
}

double Extender::Left() const {
    const QWidget* c = widget_->parentWidget();
    const QRect client = clientRect(c);
    // The widget's position is relative to the whole parent widget, so the client area's corner is
    // taken off first. With the client area starting at (2, 20), a widget at (12, 50) is converted
    // from the pixel offset (10, 30).
    return containerScale(c).fromPixels(widget_->pos() - client.topLeft(), client.size()).x();
}

double Extender::Top() const {
    const QWidget* c = widget_->parentWidget();
    const QRect client = clientRect(c);
    return containerScale(c).fromPixels(widget_->pos() - client.topLeft(), client.size()).y();
}

double Extender::Width() const {
    const QWidget* c = widget_->parentWidget();
    return containerScale(c).xFromPixels(widget_->width(), clientRect(c).size());
}

double Extender::Height() const {
    const QWidget* c = widget_->parentWidget();
    return containerScale(c).yFromPixels(widget_->height(), clientRect(c).size());
}

void Extender::setLeft(double left) {
    Move(left);
}
void Extender::setTop(double top) {
    // Move has no omitted form for left, so the current one is read back and passed along; the
    // setters below do the same for the values that come before theirs.
    Move(Left(), top);
}
void Extender::setWidth(double width) {
    Move(Left(), Top(), width);
}
void Extender::setHeight(double height) {
    Move(Left(), Top(), Width(), height);
}

// Works in pixels on a copy of the current geometry and applies it with one setGeometry call, so
// the parts left out stay exactly as they are. Negative sizes are refused before anything changes.
void Extender::Move(double left, double top, double width, double height) {
    if ((!std::isnan(width) && width < 0) || (!std::isnan(height) && height < 0))
        rt::raise(rt::err::InvalidPropertyValue);
    const QWidget* c = widget_->parentWidget();
    const QRect client = clientRect(c);
    const Scale& scale = containerScale(c);
    const QPointF origin = scale.toPixels({left, std::isnan(top) ? Top() : top}, client.size());
    QRect geometry = widget_->geometry();
    geometry.moveTopLeft(QPoint(toPixels(origin.x()), toPixels(origin.y())) + client.topLeft());
    if (!std::isnan(width)) geometry.setWidth(toPixels(scale.xToPixels(width, client.size())));
    if (!std::isnan(height)) geometry.setHeight(toPixels(scale.yToPixels(height, client.size())));
    widget_->setGeometry(geometry);
    // An aligned control does not keep the place and span just given: the layout puts it back on
    // its edge. A top-aligned control given a new height keeps that height, but its left, top and
    // width come from the free area.
    if (Align() != vbAlignNone && c) layoutAlignedControls(widget_->parentWidget());
}

// A parked control has its visibility recorded apart from the widget's own state, so both
// accessors must ask for parking first. Otherwise isHidden is used rather than isVisible, so a
// shown control on a hidden container still counts as visible.
bool Extender::Visible() const {
    if (isParkedOutOfView(widget_)) return parkedVisible(widget_);
    return !widget_->isHidden();
}
void Extender::setVisible(bool visible) {
    if (isParkedOutOfView(widget_))
        setParkedVisible(widget_, visible);
    else
        widget_->setVisible(visible);
}

bool Extender::TabStop() const {
    return widget_->focusPolicy() & Qt::TabFocus;
}

void Extender::setTabStop(bool tabStop) {
    // A window that takes no focus at all stays so.
    if (widget_->focusPolicy() == Qt::NoFocus) return;
    // Tab moves by the widget that takes the focus for the control (a text box's editor).
    for (QWidget* w = widget_; w; w = w->focusProxy())
        w->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool Extender::Enabled() const {
    return widget_->isEnabled();
}
void Extender::setEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}
QString Extender::ToolTipText() const {
    return widget_->toolTip();
}
void Extender::setToolTipText(const QString& text) {
    widget_->setToolTip(text);
}

// A control that was never aligned has no such property, and the invalid variant converts to 0,
// vbAlignNone.
int Extender::Align() const {
    return widget_->property(kAlignProperty).toInt();
}

void Extender::setAlign(int align) {
    if (align < vbAlignNone || align > vbAlignRight) rt::raise(rt::err::InvalidPropertyValue);
    // Stored before the layout below, which reads the alignment back from the widget.
    widget_->setProperty(kAlignProperty, align);
    if (QWidget* c = widget_->parentWidget()) {
        // At most one watcher is added per container by this check. The search is limited to
        // direct children so that a watcher on a nested container isn't taken for this one's.
        if (align != vbAlignNone &&
            !c->findChild<QObject*>(QLatin1String(kAlignWatcherName), Qt::FindDirectChildrenOnly))
            new AlignWatcher(c);
        // Also run for vbAlignNone, so that the remaining aligned controls take over the space
        // this one gave up.
        layoutAlignedControls(c);
    }
}

void Extender::ZOrder(int position) {
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

QWidget* Extender::Container() const {
    return widget_->parentWidget();
}

void Extender::setContainer(QWidget* container) {
    if (!container) rt::raise(rt::err::InvalidPropertyValue);
    // Position, size and visibility must be read before the control leaves: the first four are in
    // the old container's scale, and Visible depends on the parking that bringIntoView ends. A
    // Left of 100 is then applied as 100 in the new container's scale, whatever pixel that gives.
    const double left = Left(), top = Top(), width = Width(), height = Height();
    const bool visible = Visible();
    bringIntoView(widget_);  // parked by the container it leaves
    widget_->setParent(container);
    Move(left, top, width, height);
    // Qt hides a widget when its parent changes, so the visibility has to be set again.
    widget_->setVisible(visible);
}

QWidget* Extender::Parent() const {
    return widget_->window();
}
int Extender::ParentScaleMode() const {
    return containerScale(widget_->window()).mode();
}

bool Extender::has(const QString& name) const {
    return get(name).has_value();
}

// Names are compared without regard to case. Index on a control outside an array raises 343 rather
// than giving nullopt. Container and Parent are wrapped as QObject pointers, so a reader takes
// them out as that type.
std::optional<QVariant> Extender::get(const QString& name) const {
    auto is = [&name](const char* member) {
        return name.compare(QLatin1String(member), Qt::CaseInsensitive) == 0;
    };
    if (is("Name")) return Name();
    if (is("Index")) return QVariant::fromValue(Index());
    if (is("Tag")) return Tag();
    if (is("Left")) return Left();
    if (is("Top")) return Top();
    if (is("Width")) return Width();
    if (is("Height")) return Height();
    if (is("Visible")) return Visible();
    if (is("TabStop")) return TabStop();
    if (is("Enabled")) return Enabled();
    if (is("ToolTipText")) return ToolTipText();
    if (is("Align")) return QVariant::fromValue(Align());
    if (is("Default")) return isDefaultButton(widget_);
    if (is("Cancel")) return isCancelButton(widget_);
    if (is("Container")) return QVariant::fromValue(static_cast<QObject*>(Container()));
    if (is("Parent")) return QVariant::fromValue(static_cast<QObject*>(Parent()));
    return std::nullopt;
}

// Converts the value to the property's type and calls the typed setter, so range checks and layout
// apply here too. Name, Index, Container and Parent can be read through get but have no branch
// here and end in false, as an unknown name does.
bool Extender::set(const QString& name, const QVariant& value) {
    auto is = [&name](const char* member) {
        return name.compare(QLatin1String(member), Qt::CaseInsensitive) == 0;
    };
    if (is("Tag"))
        setTag(toText(value));
    else if (is("Left"))
        setLeft(toDouble(value));
    else if (is("Top"))
        setTop(toDouble(value));
    else if (is("Width"))
        setWidth(toDouble(value));
    else if (is("Height"))
        setHeight(toDouble(value));
    else if (is("Visible"))
        setVisible(toBoolean(value));
    else if (is("TabStop"))
        setTabStop(toBoolean(value));
    else if (is("Enabled"))
        setEnabled(toBoolean(value));
    else if (is("ToolTipText"))
        setToolTipText(toText(value));
    else if (is("Align"))
        setAlign(toLong(value));
    else if (is("Default"))
        setDefaultButton(widget_, toBoolean(value));
    else if (is("Cancel"))
        setCancelButton(widget_, toBoolean(value));
    else
        return false;
    return true;
}

// Gives each aligned child a strip of the area still free and then shrinks that area, so the order
// of the children decides who gets the corners. In a 200 by 100 client area at (0, 0), a top
// control 20 high gets 200 by 20; a left control 30 wide after it gets 30 by 80 at (0, 20). The
// container must not be null.
void layoutAlignedControls(QWidget* container) {
    QRect free = clientRect(container);
    for (QObject* child : container->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Child windows such as dialogs are placed on their own, and hidden controls take up no
        // space.
        if (!w || w->isWindow() || w->isHidden()) continue;
        switch (Extender(w).Align()) {
            case vbAlignTop:
                w->setGeometry(free.left(), free.top(), free.width(), w->height());
                free.setTop(free.top() + w->height());
                break;
            case vbAlignBottom:
                // QRect's bottom and right are the last pixels inside, hence the + 1. With free
                // rows 0 to 99, a control 10 high starts at row 90, and the free area then ends at
                // row 89.
                w->setGeometry(free.left(), free.bottom() + 1 - w->height(), free.width(),
                               w->height());
                free.setBottom(free.bottom() - w->height());
                break;
            case vbAlignLeft:
                w->setGeometry(free.left(), free.top(), w->width(), free.height());
                free.setLeft(free.left() + w->width());
                break;
            case vbAlignRight:
                w->setGeometry(free.right() + 1 - w->width(), free.top(), w->width(),
                               free.height());
                free.setRight(free.right() - w->width());
                break;
            default:
                break;
        }
    }
}

}  // namespace ax
