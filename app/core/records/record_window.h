#pragma once
// The controls of a record window that the record-form engine and the shared record helpers
// act on. A record window hands them over as typed members, so a helper names a control
// that exists or does not compile; each is null where the window has none.

class QWidget;

namespace ax {
class Image;
}
namespace buttons {
class StyledButton;
class XP_ProgressBar;
}  // namespace buttons
namespace forms {
class Form;
}

namespace core {

struct RecordControls {
    // The workflow buttons.
    buttons::StyledButton* vbNew = nullptr;
    buttons::StyledButton* vbEdit = nullptr;
    buttons::StyledButton* vbDelete = nullptr;
    buttons::StyledButton* vbSearch = nullptr;
    buttons::StyledButton* vbExit = nullptr;
    buttons::StyledButton* vbPrint = nullptr;
    // The picture and list buttons some windows add.
    buttons::StyledButton* vbViewImage = nullptr;
    buttons::StyledButton* vbUpload = nullptr;
    buttons::StyledButton* vbClear = nullptr;
    buttons::StyledButton* vbRemove = nullptr;
    buttons::StyledButton* vbRefresh = nullptr;
    buttons::XP_ProgressBar* Xp = nullptr;
    // The frame that holds the entry boxes, the record list (a grid or a list view) and the
    // photograph.
    QWidget* frmObject = nullptr;
    QWidget* mshfgObject = nullptr;
    QWidget* lvwObject = nullptr;
    ax::Image* imgObject = nullptr;
};

class RecordWindow {
  public:
    virtual ~RecordWindow() = default;
    virtual RecordControls recordControls() const = 0;
    // Brings the entry box with the index to the front (a window whose boxes stand on
    // several pages shows the box's page); the boxes of most windows are all in view.
    virtual void showBox(int /*index*/) {}
};

// The record controls of a register, by the names every register gives them: the six buttons
// at its foot and its progress bar, and those of the frame of its boxes, its photograph and its
// Remove button that it has.
template <class Window>
RecordControls registerControls(const Window& window) {
    RecordControls controls{.vbNew = window.vbNew,
                            .vbEdit = window.vbEdit,
                            .vbDelete = window.vbDelete,
                            .vbSearch = window.vbSearch,
                            .vbExit = window.vbExit,
                            .vbPrint = window.vbPrint,
                            .Xp = window.Xp};
    if constexpr (requires { window.vbRemove; }) controls.vbRemove = window.vbRemove;
    if constexpr (requires { window.frmObject; }) controls.frmObject = window.frmObject;
    if constexpr (requires { window.imgObject; }) controls.imgObject = window.imgObject;
    return controls;
}

// The window's record controls; none for a window that is not a record window.
RecordControls recordControlsOf(const forms::Form* window);

}  // namespace core
