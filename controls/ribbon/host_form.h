#pragma once
// The form the ribbon sits on, reached afresh at every use: a form with a dispatch interface
// of its own is asked late-bound (WindowState, Left, Top, Move, ScaleWidth); any other
// top-level window answers through its geometry, in twips.

#include <QPointer>
#include <QWidget>
#include <optional>

namespace ribbon {

class HostForm {
  public:
    // The window that holds the control; none when the control is a window by itself.
    explicit HostForm(QWidget* control);

    bool exists() const { return !form_.isNull(); }
    // 0 normal, 1 minimised, 2 maximised.
    int32_t WindowState() const;
    void setWindowState(int32_t state);
    double Left() const;
    double Top() const;
    // A minimised or maximised window refuses to move (error 384).
    void Move(double left, double top);
    // The inner width, or nothing when the form cannot tell.
    std::optional<double> ScaleWidth() const;
    // Closes the form as its own close box would.
    void Unload();

  private:
    QWidget* form() const;  // error 91 when there is none
    QPointer<QWidget> form_;
};

}  // namespace ribbon
