#pragma once
// frmMain: the window a user works from. Its hidden menu tree, enabled by the session's
// privileges, is shown as the ribbon's tabs, categories and buttons and as the explorer
// bar's groups and items; every click goes to OpenMenuItem. One second after it is first
// drawn on the screen, the due check runs. The status bar shows who is logged in, since when, and
// the session id.

#include <memory>

#include "core/shell/due_check_read_ahead.h"
#include "forms/form.h"

namespace ax {
class Image;
class ImageListObject;
class PictureBox;
class TimerControl;
}  // namespace ax
namespace explorerbar {
class ExplorerBar;
}
namespace ribbon {
class RibbonBar;
}

namespace forms {
class StatusBar;
}  // namespace forms

namespace shell {

class frmMain final : public forms::Form {
    Q_OBJECT

  public:
    frmMain();

    // The dispatcher of every menu click: checks the privilege again, then opens the
    // caption's window, logs out or exits. Denied and unknown captions do nothing.
    Q_INVOKABLE void OpenMenuItem(const QString& caption);
    Q_INVOKABLE void CheckMaintainanceDue();
    // The client size at which every group and item that root can have is in reach, in the
    // explorer bar and on each tab of the ribbon. The window opens at it, or as large as the
    // screen allows.
    static QSize sizeForEveryEntry();

    ribbon::RibbonBar* RibbonBar1;
    explorerbar::ExplorerBar* Ebar;
    forms::StatusBar* sBar;
    ax::ImageListObject* ImageList1;
    ax::TimerControl* tmrMDue;

  protected:
    void Form_Load() override;
    void Form_Resize() override;
    void QueryUnload(int& Cancel, int UnloadMode) override;

  private:
    void BuildRibbon();
    void BuildExplorerBar();
    void ShowUserStatus();
    void ShowWindow(const QString& name);
    void LogOut();
    void tmrMDue_Timer();
    void RunDueCheck();

    ax::PictureBox* picRibbon;
    QWidget* sideArea;
    ax::Image* imgBackground;
    bool blnLoggingOut = false;
    bool firstPainted_ = false;
    bool dueCheckWaitsForPaint_ = false;
    std::unique_ptr<DueCheckReadAhead> dueCheckReadAhead_;
};

}  // namespace shell
