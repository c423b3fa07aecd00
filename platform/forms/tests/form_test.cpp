/*
 * Checks how a Form lives in the Forms registry: being made, loaded, shown modeless or modal,
 * unloaded, searched for controls, reached by late-bound calls, and fitted to the screen as it
 * opens. Many tests share CountingForm, which the FormRuntime fixture registers by name and which
 * records its handler calls in public fields. The fixture's destructor unloads the registered
 * windows so that none is carried into the next test. Tests that look for the deletion after
 * Unload() first deliver the deferred-delete events; those that call unloadAll() need no such
 * step.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <QCoreApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <functional>

#include "activex/text_box.h"
#include "com/dispatch.h"
#include "forms/form.h"
#include "forms/form_registry.h"
#include "forms/frame.h"
#include "runtime/units.h"
#include "testsupport/events.h"
#include "testsupport/runtime_errors.h"

using forms::Form;
using forms::Forms;
using testsupport::errorOf;

namespace {

// A window that counts its handlers, answers QueryUnload from a flag and has a public
// variable and method.
class CountingForm : public Form {
    Q_OBJECT
    Q_PROPERTY(QString SearchTable MEMBER SearchTable)

  public:
    CountingForm() : Form(QStringLiteral("frmCounting")) {
        setClientSize(4800, 3600);
        frame = add<forms::Frame>(QStringLiteral("frmObject"), {120, 120, 4000, 2400});
        // The elements are made from index 2 down to 0, so a lookup that answered in order of
        // creation would be caught. Element i sits 240 + 400 * i twips down the frame, which puts
        // element 1 at 640.
        for (int i = 2; i >= 0; --i)
            add<ax::TextBox>(frame, QStringLiteral("txtObject"), {120, 240.0 + 400 * i, 2000, 300},
                             i);
        // Made without an index and directly on the window, as the counterpart to the array inside
        // the frame.
        add<ax::TextBox>(QStringLiteral("txtSingle"), {120, 2700, 2000, 300});
    }
    // Q_INVOKABLE enters the method in the meta-object, as Q_PROPERTY does for SearchTable; a
    // plain C++ member could not be found by name at run time.
    Q_INVOKABLE int Twice(int value) { return 2 * value; }

    QString SearchTable;
    forms::Frame* frame;
    int loads = 0;
    int unloads = 0;
    // Stays -1 until QueryUnload has run once.
    int lastUnloadMode = -1;
    bool refuseUnload = false;
    std::vector<int> keysSeen;
    // At 0 it consumes nothing, since a key equal to 0 would only be set to 0 again.
    int consumeKey = 0;

  protected:
    void Form_Load() override { ++loads; }
    void QueryUnload(int& Cancel, int UnloadMode) override {
        // Noted before the answer is given, so a refused unload leaves its mode behind too. A true
        // flag becomes a Cancel of 1, which refuses.
        lastUnloadMode = UnloadMode;
        Cancel = refuseUnload;
    }
    void Form_Unload(int&) override { ++unloads; }
    void Form_KeyPress(int& KeyAscii) override {
        // Recorded before the key can be zeroed, so keysSeen also holds the keys the window
        // consumed. Writing 0 through the reference is what keeps a key from the control.
        keysSeen.push_back(KeyAscii);
        if (KeyAscii == consumeKey) KeyAscii = 0;
    }
};

// A control whose defaults come from its container: it keeps the name it was given when
// placed anew, as a button takes it for its caption.
class NamedControl : public ax::UserControl {
  public:
    using ax::UserControl::UserControl;
    QString nameWhenPlaced;

  protected:
    // Reads the name at the moment the defaults are set, so it comes out right only if the control
    // was named before this handler ran.
    void UserControl_InitProperties() override { nameWhenPlaced = Ambient().DisplayName; }
};

// An owned window with a focused text box whose focus handlers, a method and a lambda, note
// when they run on the window after its destructor began, and whether its owner was still
// whole when it went.
class FocusWatchingForm : public Form {
    Q_OBJECT

  public:
    FocusWatchingForm() : Form(QStringLiteral("frmWatching")) {
        setClientSize(3000, 1500);
        text = add<ax::TextBox>(QStringLiteral("txtValue"), {300, 300, 1500, 315});
        // Both connections have this window as their context. QObject's own destructor would drop
        // them only after the derived parts are gone, so a focus change during destruction could
        // still reach a handler unless the connections are cut or blocked earlier.
        connect(text, &ax::TextBox::LostFocus, this, &FocusWatchingForm::text_LostFocus);
        connect(text, &ax::TextBox::GotFocus, this, [this] { noteHandler(); });
    }
    ~FocusWatchingForm() override {
        // The most derived destructor's body runs first, so the window is marked before any base
        // class or child control is torn down.
        destroying().insert(this);
        // An object's dynamic type shrinks as its destructors finish: once ~Form has run on the
        // owner, its meta-object is that of a base class and the cast gives null. A non-null
        // result therefore means the owner is still a Form.
        ownerWholeWhenGone = qobject_cast<Form*>(parentWidget()) != nullptr;
    }

    static QSet<const QObject*>& destroying() {
        // Holds bare addresses that are compared and never dereferenced, so entries may outlive
        // their windows.
        static QSet<const QObject*> forms;
        return forms;
    }
    static inline int lateHandlers = 0;
    static inline bool ownerWholeWhenGone = false;
    ax::TextBox* text;

  private:
    void text_LostFocus() { noteHandler(); }
    void noteHandler() {
        if (destroying().contains(this)) ++lateHandlers;
    }
};

class FormRuntime : public ::testing::Test {
  protected:
    FormRuntime() {
        // The registry calls this factory whenever it needs a new instance under the name.
        forms::registerForm(QStringLiteral("frmCounting"), [] { return new CountingForm; });
    }
    // Runs even when an ASSERT ends a test early, so a window left open there does not reach the
    // next one.
    ~FormRuntime() override { Forms::unloadAll(); }

    static CountingForm* counting() {
        // Asks in a different letter case from the registration, so every use also checks that
        // names ignore case. The cast holds because the factory for this name makes nothing else.
        return static_cast<CountingForm*>(Forms::get(QStringLiteral("FRMcounting")));
    }
    static void runDeferredDeletes() {
        // Processing events in the ordinary way can leave deferred deletes waiting for an outer
        // event loop; naming the event type delivers them at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FormRuntime, RegistryMakesOneLoadedInstanceAndAFreshOneAfterUnload) {
    CountingForm* first = counting();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, counting());
    EXPECT_EQ(first->loads, 1);
    EXPECT_FALSE(first->isVisible());  // loaded hidden

    // A QPointer becomes null when its object is destroyed, while the raw pointer would just
    // dangle. The registry must forget the window at Unload(), before the deletion is delivered.
    QPointer<CountingForm> gone(first);
    EXPECT_TRUE(first->Unload());
    EXPECT_EQ(Forms::loaded(QStringLiteral("frmCounting")), nullptr);
    runDeferredDeletes();
    EXPECT_TRUE(gone.isNull());

    CountingForm* second = counting();
    // The new window may get the old one's address, so its freshness is read from the load count:
    // a reused window would show 2.
    EXPECT_EQ(second->loads, 1);
    EXPECT_EQ(Forms::get(QStringLiteral("frmNobody")), nullptr);
}

TEST_F(FormRuntime, AnInstanceTakesValuesBeforeItsLoad) {
    auto* made = static_cast<CountingForm*>(Forms::instance(QStringLiteral("frmCounting")));
    ASSERT_NE(made, nullptr);
    // instance() makes the window without running its load, and loaded() does not report it until
    // Show() has loaded it. Values can be set in between.
    EXPECT_EQ(made->loads, 0);
    EXPECT_EQ(Forms::loaded(QStringLiteral("frmCounting")), nullptr);
    EXPECT_EQ(Forms::instance(QStringLiteral("frmCounting")), made);
    made->Show();
    EXPECT_EQ(made->loads, 1);
    EXPECT_EQ(Forms::loaded(QStringLiteral("frmCounting")), made);
    EXPECT_EQ(counting(), made);
    EXPECT_EQ(Forms::instance(QStringLiteral("frmNobody")), nullptr);
}

TEST_F(FormRuntime, UnloadingEveryWindowDeletesAnOwnedWindowOnce) {
    forms::registerForm(QStringLiteral("frmOwned"),
                        [] { return new Form(QStringLiteral("frmOwned")); });
    CountingForm* owner = counting();
    owner->Show();
    Form* const made = Forms::get(QStringLiteral("frmOwned"));
    ASSERT_NE(made, nullptr);
    const QPointer<Form> owned = made;
    // From here the window is both registered by name and a Qt child of its owner, two routes by
    // which unloading everything could reach it. It must be deleted by only one of them.
    made->Show(forms::vbModeless, owner);
    EXPECT_EQ(made->parentWidget(), owner);
    EXPECT_TRUE(made->isWindow());
    Forms::unloadAll();
    EXPECT_TRUE(owned.isNull());
    EXPECT_TRUE(Forms::all().isEmpty());
}

// However its owner goes, an owned window goes first, while the owner is whole, and no handler
// of it runs once its destructor began (its focused text box losing the focus as it goes).
TEST_F(FormRuntime, AnOwnedWindowGoesWholeBeforeItsOwnerWithNoHandlerAfterwards) {
    // Each row ends the owner in a different way. Deleting it and unloadAll() act at once, while
    // Unload() also needs the deferred deletes delivered before the pointers can be checked.
    const std::pair<const char*, std::function<void(Form*)>> ends[] = {
        {"the owner deleted", [](Form* owner) { delete owner; }},
        {"the owner unloaded",
         [](Form* owner) {
             owner->Unload();
             runDeferredDeletes();
         }},
        {"every window unloaded", [](Form*) { Forms::unloadAll(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        // A window of this round may be allocated at the address of one from the round before, and
        // a stale entry would make its ordinary focus events count as late. The statics below are
        // shared by the rounds as well.
        FocusWatchingForm::destroying().clear();
        FocusWatchingForm::lateHandlers = 0;
        FocusWatchingForm::ownerWholeWhenGone = false;
        QPointer<Form> owner = counting();
        owner->Show();
        QPointer<FocusWatchingForm> owned = new FocusWatchingForm;
        owned->Show(forms::vbModeless, owner);
        owned->text->SetFocus();
        testsupport::processPending();
        // Without the focus there would be none to lose during destruction, and the late-handler
        // check would pass without testing anything.
        ASSERT_TRUE(owned->text->editor()->hasFocus());
        end(owner);
        EXPECT_TRUE(owner.isNull());
        EXPECT_TRUE(owned.isNull());
        EXPECT_EQ(FocusWatchingForm::lateHandlers, 0);
        EXPECT_TRUE(FocusWatchingForm::ownerWholeWhenGone);
    }
}

TEST_F(FormRuntime, QueryUnloadCanRefuseAndClosingTellsTheTitleBar) {
    CountingForm* form = counting();
    form->Show();
    // A refusal stops the unload before Form_Unload, so unloads stays 0 and the window stays
    // visible. The same refusal is tried from code and through close(), which report different
    // modes.
    form->refuseUnload = true;
    EXPECT_FALSE(form->Unload());
    EXPECT_EQ(form->lastUnloadMode, forms::vbFormCode);
    EXPECT_EQ(form->unloads, 0);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(form->lastUnloadMode, forms::vbFormControlMenu);
    EXPECT_TRUE(form->isVisible());

    form->refuseUnload = false;
    EXPECT_TRUE(form->close());
    // The window can still be read after it has closed, because this test has not delivered its
    // deferred delete.
    EXPECT_EQ(form->unloads, 1);
    EXPECT_EQ(Forms::loaded(QStringLiteral("frmCounting")), nullptr);
}

TEST_F(FormRuntime, ModalShowWaitsInALocalLoopAndRefusesModelessWindowsMeanwhile) {
    CountingForm* form = counting();
    Form other(QStringLiteral("frmOther"));
    int modelessError = -1;
    bool timerRan = false;
    // Show(vbModal) does not return until the window is done, so the checks are queued first and
    // run inside its local loop. Hiding the form there ends the loop; without that the test would
    // never go on.
    QTimer::singleShot(0, [&] {
        timerRan = true;
        EXPECT_TRUE(Form::modalWindowShowing());
        modelessError = errorOf([&] { other.Show(); });
        // Showing the window that is already modal gives 400, while showing another one modeless
        // meanwhile gives 401.
        EXPECT_EQ(errorOf([&] { form->Show(forms::vbModal); }), 400);
        form->Hide();
    });
    form->Show(forms::vbModal);
    // Shows that the lambda ran, and with it the expectations inside it.
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(modelessError, 401);
    EXPECT_FALSE(Form::modalWindowShowing());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormRuntime, UnloadInsideTheModalLoopEndsIt) {
    QPointer<CountingForm> form = counting();
    // The window is unloaded while its own Show() is still on the stack. The call must return all
    // the same, and the QPointer then tells whether the window was deleted.
    QTimer::singleShot(0, [&] { form->Unload(); });
    form->Show(forms::vbModal);
    runDeferredDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_FALSE(Form::modalWindowShowing());
}

TEST_F(FormRuntime, ControlsByNameAndIndexPlacedInTwips) {
    CountingForm* form = counting();
    auto boxes = form->controlArray<ax::TextBox>(QStringLiteral("txtobject"));
    // Stops the test before the array is indexed if the size is wrong.
    ASSERT_EQ(boxes.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(boxes[size_t(i)]->Index(), i);
    EXPECT_EQ(form->control(QStringLiteral("txtObject"), 2), boxes[2]);
    EXPECT_EQ(form->control(QStringLiteral("txtObject")), boxes[0]);  // the lowest element
    EXPECT_EQ(form->control(QStringLiteral("txtObject"), 7), nullptr);
    EXPECT_NE(form->control(QStringLiteral("txtSingle")), nullptr);
    // A control made without an index is not element 0 of an array.
    EXPECT_EQ(form->control(QStringLiteral("txtSingle"), 0), nullptr);

    // Twips on the frame: 15 per pixel.
    EXPECT_EQ(boxes[1]->geometry(), QRect(8, 43, 133, 20));  // 640 twips: 42.7 pixels
    // The frame is the parent, so the 8 and 43 above are counted from the frame's corner and not
    // the window's. Lengths round the same way: 2000 / 15 = 133.3 gives 133.
    EXPECT_EQ(boxes[1]->parentWidget(), form->frame);
    EXPECT_DOUBLE_EQ(form->ScaleWidth(), 4800);
}

TEST_F(FormRuntime, DispatchReachesVariablesMethodsAndControls) {
    Form* form = counting();
    // Dispatch ignores letter case here too: searchtable reaches SearchTable and twice reaches
    // Twice.
    com::SetProperty(form, QStringLiteral("searchtable"), QStringLiteral("tblDepartment"));
    EXPECT_EQ(static_cast<CountingForm*>(form)->SearchTable, QStringLiteral("tblDepartment"));
    EXPECT_EQ(com::Invoke(form, QStringLiteral("twice"), {21}).toInt(), 42);
    EXPECT_EQ(com::GetProperty(form, QStringLiteral("Caption")).toString(), QString());
    EXPECT_EQ(com::GetProperty(form, QStringLiteral("frmObject")).value<QObject*>(),
              static_cast<CountingForm*>(form)->frame);
    // A name that is no property, method or control raises an error; it does not come back as an
    // empty value.
    EXPECT_EQ(errorOf([&] { com::GetProperty(form, QStringLiteral("NoSuchMember")); }), 438);
}

TEST_F(FormRuntime, KeyPreviewSeesKeysFirstAndCanConsumeThem) {
    CountingForm* form = counting();
    form->setKeyPreview(true);
    form->Show();
    auto* box = form->control<ax::TextBox>(QStringLiteral("txtSingle"));
    box->SetFocus();
    // The window's handler zeroes x, so the box ends up with "ab" while keysSeen lists all four
    // keys, Escape as 27.
    form->consumeKey = 'x';
    testsupport::typeText(box->editor(), QStringLiteral("axb"));
    testsupport::keyClick(box->editor(), Qt::Key_Escape);
    EXPECT_EQ(form->keysSeen, (std::vector<int>{'a', 'x', 'b', 27}));
    EXPECT_EQ(box->Text(), QStringLiteral("ab"));
}

// The window sees the same KeyAscii a control's KeyPress gets: the character's ANSI code,
// and nothing for Tab, which moves the focus.
TEST_F(FormRuntime, KeyPreviewSeesTheAnsiCodeOfACharacterAndNothingForTab) {
    CountingForm* form = counting();
    form->setKeyPreview(true);
    form->Show();
    auto* box = form->control<ax::TextBox>(QStringLiteral("txtSingle"));
    box->SetFocus();
    // The euro sign's key has no virtual-key code of its own.
    QKeyEvent euro(QEvent::KeyPress, 0x20AC, Qt::NoModifier, QStringLiteral("\u20AC"));
    QCoreApplication::sendEvent(box->editor(), &euro);
    testsupport::typeText(box->editor(), QStringLiteral("e"));
    testsupport::keyClick(box->editor(), Qt::Key_Tab);
    // The euro sign is U+20AC in Unicode but 0x80 in the Windows-1252 code page. Tab leaves no
    // third entry.
    EXPECT_EQ(form->keysSeen, (std::vector<int>{0x80, 'e'}));
}

// A window shown over its owner is the owner's Qt child: the owner's lookups, arrays and walks
// stop at it, and the owned window's own reach only its controls.
TEST_F(FormRuntime, AWindowsControlsStopAtTheWindowItOwns) {
    CountingForm* owner = counting();
    owner->Show();
    auto* owned = new Form(QStringLiteral("frmOwned"));  // the owner's once shown over it
    // The frame and the box repeat names the owner uses, the box even index 1, so a lookup that
    // crossed into the owned window would find a fourth element or the wrong one.
    auto* frame = owned->add<forms::Frame>(QStringLiteral("frmObject"), {120, 120, 3000, 1200});
    auto* ownedBox =
        owned->add<ax::TextBox>(frame, QStringLiteral("txtObject"), {120, 120, 2000, 300}, 1);
    auto* ownedOnly =
        owned->add<ax::TextBox>(QStringLiteral("txtOwnedOnly"), {120, 1500, 2000, 300});
    owned->Show(forms::vbModeless, owner);
    ASSERT_EQ(owned->parentWidget(), owner);

    const auto boxes = owner->controlArray<ax::TextBox>(QStringLiteral("txtObject"));
    ASSERT_EQ(boxes.size(), 3u);
    for (ax::TextBox* box : boxes)
        EXPECT_EQ(box->window(), owner);
    EXPECT_NE(owner->control(QStringLiteral("txtObject"), 1), ownedBox);
    EXPECT_EQ(owner->control(QStringLiteral("txtOwnedOnly")), nullptr);
    EXPECT_EQ(owner->control(QStringLiteral("frmOwned")), nullptr);
    EXPECT_EQ(com::GetProperty(owner, QStringLiteral("frmObject")).value<QObject*>(), owner->frame);
    // Climbs from each control to the owner; meeting the owned window on the way would mean the
    // control belongs to that one.
    for (QObject* control : owner->controls())
        for (QObject* up = control; up != owner; up = up->parent())
            ASSERT_NE(up, owned) << control->objectName().toStdString();

    EXPECT_EQ(owned->controlArray<ax::TextBox>(QStringLiteral("txtObject")),
              std::vector<ax::TextBox*>{ownedBox});
    EXPECT_EQ(owned->control(QStringLiteral("txtOwnedOnly")), ownedOnly);
    EXPECT_EQ(owned->control(QStringLiteral("txtSingle")), nullptr);
}

TEST_F(FormRuntime, ControlAddedToAWindowIsPlacedAnewUnderItsName) {
    Form window(QStringLiteral("frmNamed"));
    auto* single = window.add<NamedControl>(QStringLiteral("vbSave"), {120, 120, 1200, 400});
    auto* element = window.add<NamedControl>(QStringLiteral("vbTab"), {120, 600, 1200, 400}, 2);
    EXPECT_EQ(single->nameWhenPlaced, QStringLiteral("vbSave"));
    // The element is told its plain name, without the index 2.
    EXPECT_EQ(element->nameWhenPlaced, QStringLiteral("vbTab"));
    EXPECT_EQ(window.control(QStringLiteral("vbTab"), 2), element);
}

}  // namespace

#include "form_test.moc"

// The members the controls call late-bound on the window they sit on.
TEST_F(FormRuntime, TheWindowStateAndMoveAnswerThroughDispatch) {
    CountingForm* form = counting();
    form->Show();
    testsupport::processPending();
    EXPECT_EQ(com::GetProperty(form, QStringLiteral("windowstate")).toInt(), forms::vbNormal);
    // Two arguments move the window and four size it too. The values are multiples of 15 twips, a
    // whole number of pixels (900 / 15 = 60), so they read back without rounding.
    com::Invoke(form, QStringLiteral("Move"), {900.0, 600.0});
    EXPECT_EQ(com::GetProperty(form, QStringLiteral("Left")).toDouble(), 900.0);
    EXPECT_EQ(com::GetProperty(form, QStringLiteral("Top")).toDouble(), 600.0);
    com::Invoke(form, QStringLiteral("Move"), {1200.0, 750.0, 6000.0, 4500.0});
    EXPECT_EQ(form->Left(), 1200.0);
    EXPECT_EQ(form->Width(), 6000.0);
    EXPECT_GT(com::GetProperty(form, QStringLiteral("ScaleWidth")).toDouble(), 0.0);

    struct Case {
        int state;
        bool minimized, maximized;
    };
    // Normal comes last, so Move is first refused with 384 while maximised and minimised and then
    // works again. An errorOf result of 0 means nothing was raised.
    for (Case c : {Case{forms::vbMaximized, false, true}, Case{forms::vbMinimized, true, false},
                   Case{forms::vbNormal, false, false}}) {
        SCOPED_TRACE(c.state);
        com::SetProperty(form, QStringLiteral("WindowState"), c.state);
        EXPECT_EQ(form->isMinimized(), c.minimized);
        EXPECT_EQ(form->isMaximized(), c.maximized);
        EXPECT_EQ(com::GetProperty(form, QStringLiteral("WindowState")).toInt(), c.state);
        EXPECT_EQ(errorOf([&] {
                      com::Invoke(form, QStringLiteral("Move"), {0.0, 0.0});
                  }),
                  c.state == forms::vbNormal ? 0 : 384);
    }
    // 3 is none of the states set above, and assigning it is refused.
    EXPECT_EQ(errorOf([&] { com::SetProperty(form, QStringLiteral("WindowState"), 3); }), 380);
}

namespace {

// Where a window placed partly off the screen's work area opens.
struct OpeningPlace {
    const char* name;
    // Both functions work from the actual work area, so the table holds for a screen of any size
    // or origin.
    QRect (*placed)(QRect area);
    // The framed size includes the title bar and borders, so it can be passed in only after the
    // window has been shown.
    QPoint (*opened)(QRect area, QSize framed);
};

void PrintTo(const OpeningPlace& c, std::ostream* os) {
    *os << c.name;
}

const OpeningPlace kOpeningPlaces[] = {
    {"OnTheScreenStays", [](QRect a) { return QRect(a.left() + 60, a.top() + 70, 300, 200); },
     [](QRect a, QSize) { return QPoint(a.left() + 60, a.top() + 70); }},
    {"AboveTheScreenComesDown",
     [](QRect a) { return QRect(a.left() + 50, a.top() - 80, 300, 200); },
     [](QRect a, QSize) { return QPoint(a.left() + 50, a.top()); }},
    {"PastTheBottomRightComesIn",
     [](QRect a) { return QRect(a.right() - 100, a.bottom() - 50, 300, 200); },
     [](QRect a, QSize f) {
         // QRect::right() is left + width - 1, hence the + 1. In an area 1000 wide starting at 0,
         // right() is 999, and a frame 300 wide opens at 999 + 1 - 300 = 700, its last column on
         // 999.
         return QPoint(a.right() + 1 - f.width(), a.bottom() + 1 - f.height());
     }},
    // Centred on a screen lower than the window: as high as the screen, scrolling its controls.
    {"TallerThanTheScreenFitsIt",
     [](QRect a) { return QRect(a.left() + 40, a.top() - 22, 300, a.height() + 44); },
     [](QRect a, QSize) { return QPoint(a.left() + 40, a.top()); }},
    {"WiderThanTheScreenFitsIt",
     [](QRect a) { return QRect(a.left() - 30, a.top() + 40, a.width() + 60, 200); },
     [](QRect a, QSize) { return QPoint(a.left(), a.top() + 40); }},
};

// The program's main window is on the screen when a window opens: the frame the window
// manager draws is known.
class BesideTheMainWindow : public FormRuntime {
  protected:
    BesideTheMainWindow() {
        main.Show();
        testsupport::processPending();
    }
    // A member of the derived fixture, so it is destroyed before ~FormRuntime unloads the
    // registered windows.
    Form main{QStringLiteral("frmMain")};
};

// The parameter comes through WithParamInterface because the fixture already derives from Test;
// TestWithParam would add a second Test base.
class OpeningPlaces : public BesideTheMainWindow,
                      public ::testing::WithParamInterface<OpeningPlace> {};

}  // namespace

TEST_P(OpeningPlaces, AWindowOpensWithItsTitleBarOnTheScreen) {
    Form form(QStringLiteral("frmPlaced"));
    const QRect area = form.screen()->availableGeometry();
    const QRect placed = GetParam().placed(area);
    // resize() sets the client size without the frame, whereas move() places the frame's corner.
    // The expected place is therefore compared with frameGeometry() and not geometry().
    form.resize(placed.size());
    form.move(placed.topLeft());
    form.Show();
    testsupport::processPending();
    EXPECT_EQ(form.frameGeometry().topLeft(), GetParam().opened(area, form.frameGeometry().size()));
    EXPECT_TRUE(area.contains(form.frameGeometry()));
}

INSTANTIATE_TEST_SUITE_P(Places, OpeningPlaces, ::testing::ValuesIn(kOpeningPlaces),
                         [](const auto& test) { return std::string(test.param.name); });

namespace {

// A window designed larger than the screen's work area, and by how much.
struct Oversize {
    const char* name;
    // A zero leaves that direction at the size of the work area.
    QSize beyond;
};

void PrintTo(const Oversize& c, std::ostream* os) {
    *os << c.name;
}

const Oversize kOversizes[] = {{"Taller", {0, 300}}, {"Wider", {300, 0}}, {"Both", {300, 300}}};

class Oversized : public BesideTheMainWindow, public ::testing::WithParamInterface<Oversize> {};

// The part of the window's client the user sees, without its scroll bars.
QRect seenPart(const QWidget& window) {
    QRect seen = window.rect();
    // The bars lie over the window's own client area, so the seen part ends one pixel before each:
    // a vertical bar at x = 985 gives a right edge of 984. Searching direct children only keeps
    // out scroll bars that belong to controls.
    for (const QScrollBar* bar : window.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (!bar->isVisible()) continue;
        if (bar->orientation() == Qt::Vertical)
            seen.setRight(bar->x() - 1);
        else
            seen.setBottom(bar->y() - 1);
    }
    return seen;
}

QRect placeIn(const QWidget& window, const QWidget* control) {
    // Gives the control's place as it is now, after any scrolling, whatever its depth in the
    // window.
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
}

}  // namespace

TEST_P(Oversized, AWindowLargerThanTheScreenOpensWithinItAndScrollsToEveryControl) {
    Form form(QStringLiteral("frmOversized"));
    const QRect area = form.screen()->availableGeometry();
    // expandedTo takes the larger value in each direction. A work area of 1000 by 700 with {0,
    // 300} gives 1000 by 1000, and 400 by 300 is the floor.
    form.resize(QSize(400, 300).expandedTo(area.size() + GetParam().beyond));
    auto* first = new QLineEdit(&form);
    first->setGeometry(10, 10, 100, 24);
    auto* last = new QLineEdit(&form);
    // Placed from the designed size, before Show() fits the window to the screen. Its right and
    // bottom edges end 10 pixels short of that size.
    last->setGeometry(form.width() - 110, form.height() - 34, 100, 24);
    form.Show();
    testsupport::processPending();
    EXPECT_TRUE(area.contains(form.frameGeometry()));
    EXPECT_TRUE(seenPart(form).contains(placeIn(form, first)));

    // Tab to the farthest control: the window scrolls it into view and the first one out.
    last->setFocus();
    testsupport::processPending();
    EXPECT_TRUE(seenPart(form).contains(placeIn(form, last))) << placeIn(form, last).y();
    // Reaching the last control takes a scroll of at least 290 pixels, as it ends 10 short of a
    // size 300 beyond the screen. The first one reaches only to 110 across and 34 down, so it
    // leaves the view completely.
    EXPECT_FALSE(seenPart(form).intersects(placeIn(form, first)));
    first->setFocus();
    testsupport::processPending();
    EXPECT_TRUE(seenPart(form).contains(placeIn(form, first)));
    EXPECT_FALSE(seenPart(form).intersects(placeIn(form, last)));
}

// The control the window gives the focus as it opens lies past the part shown, as a list along
// the right edge does: the window still opens at its top-left corner, scrolled nowhere.
TEST_P(Oversized, AWindowLargerThanTheScreenOpensAtItsTopLeftCorner) {
    Form form(QStringLiteral("frmOversized"));
    const QRect area = form.screen()->availableGeometry();
    form.resize(QSize(400, 300).expandedTo(area.size() + GetParam().beyond));
    auto* list = new QLineEdit(&form);
    list->setGeometry(form.width() - 200, form.height() - 100, 190, 90);
    auto* first = new QLineEdit(&form);
    first->setGeometry(10, 10, 100, 24);
    list->setFocus();
    form.Show();
    testsupport::processPending();
    // If the focus were elsewhere, an unscrolled window would prove nothing.
    ASSERT_TRUE(list->hasFocus());
    // Still at the position it was given, so the window has not scrolled in either direction.
    EXPECT_EQ(placeIn(form, first).topLeft(), QPoint(10, 10));
    // Tab to it from another control scrolls it into view.
    first->setFocus();
    // Focus was moved away first because setFocus on a widget that already has it sends no new
    // focus event, and nothing would scroll.
    list->setFocus(Qt::TabFocusReason);
    testsupport::processPending();
    EXPECT_TRUE(seenPart(form).contains(placeIn(form, list)));
}

INSTANTIATE_TEST_SUITE_P(Places, Oversized, ::testing::ValuesIn(kOversizes),
                         [](const auto& test) { return std::string(test.param.name); });
