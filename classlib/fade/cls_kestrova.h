#pragma once
// The window-fade class: layered-window opacity and timed fades through the thread's shared
// fade state and its timer window frmBase.

#include <QObject>
#include <QWidget>

#include "classlib/fade/fade_interface.h"

namespace kestrova {

class clsKestrova final : public QObject, public _clsKestrova {
    Q_OBJECT
    Q_INTERFACES(kestrova::_clsKestrova)
    Q_PROPERTY(bool fading READ fading)
    Q_PROPERTY(bool finishedFadingOut READ finishedFadingOut)
    Q_PROPERTY(bool finishedFadingIn READ finishedFadingIn)

  public:
    explicit clsKestrova(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE bool isTransparent(QWidget* hWnd) override;
    Q_INVOKABLE int32_t MakeTransparent(QWidget* hWnd, int16_t Perc) override;
    Q_INVOKABLE int32_t MakeOpaque(QWidget* hWnd) override;
    Q_INVOKABLE QVariant FadeIn(QWidget* hWnd) override;
    Q_INVOKABLE QVariant FadeOut(QWidget* hWnd) override;
    bool fading() const override;
    bool finishedFadingOut() const override;
    bool finishedFadingIn() const override;
};

}  // namespace kestrova
