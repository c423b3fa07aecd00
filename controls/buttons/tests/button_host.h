#pragma once
// A shown host window with buttons and progress bars placed on it, created as a container
// creates them: placed, named, then initialised.

#include <QCoreApplication>
#include <QRect>

#include "activex/container_ambient.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"

namespace buttons::testing {

class ButtonHost {
  public:
    ButtonHost() = default;

    StyledButton* button(QRect geometry = {10, 10, 120, 36},
                         const QString& name = QStringLiteral("StyledButton1")) {
        auto* b = new StyledButton;
        host.place(b, geometry);
        b->setObjectName(name);
        b->InitNew();
        testsupport::processPending();
        return b;
    }

    XP_ProgressBar* progressBar(QRect geometry) {
        auto* bar = new XP_ProgressBar;
        host.place(bar, geometry);
        testsupport::processPending();
        return bar;
    }

    void designMode(bool on) { ax::ContainerAmbient::of(host.widget()).setUserMode(!on); }
    QWidget* window() const { return host.widget(); }

    testsupport::HostWindow host;
};

}  // namespace buttons::testing
