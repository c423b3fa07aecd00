/*
 * Creates the main window's controls in the constructor, then fills them on load from the menu
 * tree and the session. The ribbon and the explorer bar are built from the same privilege-filtered
 * menu, and a click in either comes back as a caption to OpenMenuItem, which opens a window, logs
 * out or exits. The due check needs both the timer's tick and the first paint, and starts on
 * whichever comes last. The session has to be filled before the window loads.
 */
#include "core/shell/frm_main.h"

#include <QPointer>
#include <QScreen>

#include "activex/extender.h"
#include "activex/font.h"
#include "activex/image.h"
#include "activex/image_list_object.h"
#include "activex/picture_box.h"
#include "activex/property_bag.h"
#include "activex/timer.h"
#include "ado/value_text.h"
#include "core/shell/due_check.h"
#include "core/shell/first_paint.h"
#include "core/shell/menu_pictures.h"
#include "core/shell/menu_targets.h"
#include "core/shell/menu_tree.h"
#include "core/shell/privileges.h"
#include "core/shell/session.h"
#include "core/shell/startup.h"
#include "explorerbar/explorer_bar.h"
#include "forms/form_registry.h"
#include "forms/freed_memory.h"
#include "forms/msgbox.h"
#include "forms/status_bar.h"
#include "ribbon/ribbon_bar.h"
#include "runtime/units.h"
#include "window/placement.h"

namespace shell {
namespace {

constexpr int kRibbonBlue = 1;
constexpr double kStatusBarHeight = 345;
constexpr double kWidthForEveryEntry = 19200;  // twips
constexpr double kHeightForEveryEntry = 13500;

// The status bar's panels; 6, 8 and 10 show the session.
enum Panel { UserPanel = 6, LoginTimePanel = 8, SessionPanel = 10 };

// Pictures are found by position, so this order must agree with ShownMenu, which also numbers
// items from 3 and skips separators: Log Out gets 3, Exit 4, Locations 5. The standard tree is
// used whole, so denied items have pictures too and the numbers do not shift with the user's
// privileges.
void fillImageList(ax::ImageListObject& list) {
    list.ListImages()->Add(LogoPicture());
    list.ListImages()->Add(BackgroundPicture());
    int number = 3;
    for (const MenuArray& items : MenuTree::standard().MenuArrays)
        for (const MenuEntry& item : items)
            if (!item.isSeparator()) {
                list.ListImages()->Add(ItemPicture(item.Caption, number));
                ++number;
            }
}

// What the window keeps of its explorer bar: the font and the bar's own drawing.
ax::PropertyBag explorerBarValues() {
    ax::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("font"),
                      QVariant::fromValue(ax::Font::create(QStringLiteral("MS Sans Serif"), 8.25)));
    bag.WriteProperty(QStringLiteral("usewindowtheme"), false);
    return bag;
}

}  // namespace

frmMain::frmMain() : Form(QStringLiteral("frmMain")) {
    // The due check's second runs from the window's making, alongside its load and first
    // paint; a tick that comes before the window is on the screen, drawn whole (building the
    // ribbon lets events run), waits for that: the lists it opens lie over the main window,
    // never in its place.
    tmrMDue = new ax::TimerControl(this, QStringLiteral("tmrMDue"));
    tmrMDue->setInterval(1000);
    connect(tmrMDue, &ax::TimerControl::Timer, this, &frmMain::tmrMDue_Timer);
    WhenFirstPainted(this, [this] {
        firstPainted_ = true;
        if (dueCheckWaitsForPaint_) RunDueCheck();
    });
    setWindowFlag(Qt::FramelessWindowHint);  // the ribbon is the title bar
    // Twips, like the positions below: the status bar starts at 9000 - 345 = 8655, which is where
    // the side area (2130 + 6525) ends.
    setClientSize(13500, 9000);
    ImageList1 = new ax::ImageListObject(this);
    ImageList1->setObjectName(QStringLiteral("ImageList1"));
    fillImageList(*ImageList1);

    picRibbon = add<ax::PictureBox>(QStringLiteral("picRibbon"), {0, 0, 13500, 2130});
    imgBackground = add<ax::Image>(QStringLiteral("imgBackground"), {3000, 2130, 10500, 6870});
    imgBackground->setStretch(true);
    imgBackground->setPicture(ImageList1->ListImages()->Item(2)->Picture());

    RibbonBar1 = add<ribbon::RibbonBar>(QStringLiteral("RibbonBar1"), {0, 0, 13500, 2130});
    connect(RibbonBar1, &ribbon::RibbonBar::ButtonClick, this,
            [this](const QString&, const QString& Caption) { OpenMenuItem(Caption); });

    // The explorer bar aligns itself to the left of its container, at full height: the
    // container keeps it between the ribbon and the status bar.
    sideArea = new QWidget(this);
    place(sideArea, QStringLiteral("picSide"), {0, 2130, 3015, 6525});
    Ebar = addStored<explorerbar::ExplorerBar>(sideArea, QStringLiteral("Ebar"), {0, 0, 3015, 6525},
                                               explorerBarValues());
    connect(Ebar, &explorerbar::ExplorerBar::ItemClick, this,
            [this](int16_t& Index, int16_t& Item) {
                // The event carries positions, not a text; the caption is looked up so that both
                // bars can use the same dispatcher.
                OpenMenuItem(Ebar->GetItemCaption(Index, Item, false));
            });

    sBar = add<forms::StatusBar>(QStringLiteral("sBar"),
                                 {0, 9000 - kStatusBarHeight, 13500, kStatusBarHeight});
    // The date, time and session panels widen to what they show, whatever its length.
    sBar->AddPanel({}, 1200, forms::sbrDate, forms::sbrContents);
    sBar->AddPanel({}, 900, forms::sbrTime, forms::sbrContents);
    sBar->AddPanel(QStringLiteral("Machine:"), 900);
    sBar->AddPanel(QStringLiteral("Server"), 900);
    sBar->AddPanel(QStringLiteral("Current User:"), 1300);
    // Panels are numbered from 1 in the order they are added, and this sixth one is UserPanel.
    // Adding or removing a panel ahead of the last one means changing the Panel enum.
    sBar->AddPanel({}, 1500, forms::sbrText, forms::sbrContents);
    sBar->AddPanel(QStringLiteral("Date/Time Logged In:"), 2200);
    sBar->AddPanel({}, 2100, forms::sbrText, forms::sbrContents);
    sBar->AddPanel(QStringLiteral("Session Id"), 1000);
    sBar->AddPanel({}, 1500, forms::sbrText, forms::sbrContents);
}

// At 96 dpi a pixel is 15 twips, which gives 1280 by 900 pixels.
QSize frmMain::sizeForEveryEntry() {
    return {rt::TwipsToPixelsX(kWidthForEveryEntry), rt::TwipsToPixelsY(kHeightForEveryEntry)};
}

// ApplyPrivileges has to come before the two Build calls, which show just what it left enabled,
// and the caption before BuildRibbon, which copies it. The size is settled before the move because
// centring uses the window's own rectangle. Form_Resize is called directly so that the layout
// follows the ribbon's final height.
void frmMain::Form_Load() {
    setCaption(QStringLiteral("Brantisol"));
    ApplyPrivileges(mainMenu(), IsDenied);
    BuildRibbon();
    BuildExplorerBar();
    ShowUserStatus();
    resize(sizeForEveryEntry().boundedTo(wnd::ClientRoomOnScreen(this)));
    move(screen()->availableGeometry().center() - rect().center());
    Form_Resize();
    dueCheckReadAhead_ = std::make_unique<DueCheckReadAhead>();
}

void frmMain::BuildRibbon() {
    ax::Extender(picRibbon).setHeight(RibbonBar1->Height());
    ax::Extender(RibbonBar1).Move(0, 0);
    RibbonBar1->setTheme(kRibbonBlue);
    RibbonBar1->setImageList(ImageList1);
    RibbonBar1->setIcon(1);
    RibbonBar1->setCaption(Caption().trimmed());
    RibbonBar1->setShowCustomMenu(ribbon::kTrue);
    for (const ShownGroup& group : ShownMenu(mainMenu())) {
        QString tab = QString::number(group.Number);
        QString caption = group.Caption;
        RibbonBar1->AddTab(tab, caption);
        // Each item becomes a category of its own with one button in it, and its caption serves as
        // id, text and tip. ButtonClick hands the caption back, so it must be one that
        // MenuTargetOf knows.
        for (const ShownItem& item : group.Items) {
            QString id = item.Caption, tabId = tab, text = item.Caption, sub = item.Caption,
                    tip = item.Caption;
            int16_t launcher = ribbon::kTrue, more = ribbon::kFalse,
                    picture = int16_t(item.Picture);
            RibbonBar1->AddCat(id, tabId, text, launcher);
            RibbonBar1->AddButton(id, sub, text, picture, more, tip);
        }
    }
    RibbonBar1->Refresh();
}

void frmMain::BuildExplorerBar() {
    for (const ShownGroup& group : ShownMenu(mainMenu())) {
        const int16_t g = Ebar->AddNormalGroup(group.Caption, {}, explorerbar::Expanded);
        for (const ShownItem& item : group.Items)
            Ebar->AddItem(g, item.Caption, {}, {}, true,
                          ImageList1->ListImages()->Item(item.Picture)->Picture());
    }
}

void frmMain::ShowUserStatus() {
    const Session& s = session();
    sBar->setPanelText(UserPanel, s.CurrentUserName);
    sBar->setPanelText(LoginTimePanel, ado::valueText(s.LoginTime));
    sBar->setPanelText(SessionPanel, s.SessionId);
}

// The side area and the background share what is left under the ribbon. With a client of 13500 by
// 9000, a ribbon of 2130 and a bar of 3015, the side area is 6525 high and the background 10485 by
// 6870, reaching behind the status bar. The max calls keep sizes from going negative in a very
// small window.
void frmMain::Form_Resize() {
    const double width = ScaleWidth(), height = ScaleHeight();
    ax::Extender(RibbonBar1).setWidth(width);
    ax::Extender(picRibbon).setWidth(width);
    const double top = ax::Extender(picRibbon).Height();
    const double barWidth = Ebar->Width();
    ax::Extender(sideArea).Move(0, top, barWidth, std::max(0.0, height - top - kStatusBarHeight));
    ax::Extender(imgBackground)
        .Move(barWidth, top, std::max(0.0, width - barWidth), std::max(0.0, height - top));
    ax::Extender(sBar).Move(0, height - kStatusBarHeight, width, kStatusBarHeight);
}

// A log-out closes this window but not the program, so ExitApplication is skipped then. On other
// closes it receives Cancel, through which the close can be refused.
void frmMain::QueryUnload(int& Cancel, int) {
    if (!blnLoggingOut) ExitApplication(Cancel);
}

void frmMain::OpenMenuItem(const QString& caption) {
    if (IsDenied(caption)) return;
    const MenuTarget target = MenuTargetOf(caption);
    switch (target.kind) {
        case MenuTarget::ShowWindow:
            ShowWindow(target.window);
            break;
        case MenuTarget::LogOut:
            LogOut();
            break;
        case MenuTarget::Exit:
            Unload();
            break;
        case MenuTarget::Nothing:
            break;
    }
}

void frmMain::ShowWindow(const QString& name) {
    forms::Form* window = forms::Forms::get(name);
    if (!window) {
        forms::MsgBox(
            QStringLiteral("The window \"%1\" is not part of this installation.").arg(name),
            forms::vbInformation);
        return;
    }
    window->Show(forms::vbModeless, this);
    window->raise();
    window->activateWindow();
}

void frmMain::LogOut() {
    if (forms::MsgBox(QStringLiteral("Sure to log out?"), forms::vbExclamation + forms::vbYesNo) !=
        forms::vbYes)
        return;
    // Unloading may destroy this window, so the guarded pointer tells at the end whether the
    // member can still be written. The flag goes up before any window closes, to keep QueryUnload
    // from ending the program, and comes down if this object survives, so that a later close exits
    // as usual.
    const QPointer<frmMain> self(this);
    blnLoggingOut = true;
    for (forms::Form* window : forms::Forms::all())
        if (window != this) window->Unload();
    Unload();
    if (forms::Form* login = forms::Forms::get(QStringLiteral("frmLogin"))) login->Show();
    if (self) blnLoggingOut = false;
}

void frmMain::tmrMDue_Timer() {
    // Stopping the timer makes the check a one-off. If the window is not painted yet, the flag
    // leaves the check to the first-paint callback.
    tmrMDue->setEnabled(false);
    if (firstPainted_)
        RunDueCheck();
    else
        dueCheckWaitsForPaint_ = true;
}

void frmMain::RunDueCheck() {
    dueCheckWaitsForPaint_ = false;
    dueCheckReadAhead_.reset();
    CheckMaintainanceDue();
    // The memory touched for the check goes back too when no list showed.
    forms::returnFreedMemoryWhenQuiet();
}

void frmMain::CheckMaintainanceDue() {
    const QPointer<frmMain> self(this);
    // The check names a window and this shows it modally over the main one. The main window may be
    // gone by then, hence the guarded pointer; an unregistered name is passed over without a
    // message.
    shell::CheckMaintainanceDue([self](const QString& name) {
        forms::Form* window = forms::Forms::get(name);
        if (!window || !self) return;
        window->Show(forms::vbModal, self);
    });
}

}  // namespace shell
