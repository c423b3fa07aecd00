#include "runtime/doevents.h"

#include <QCoreApplication>

namespace rt {
namespace {
int blockers = 0;
}

DoEventsBlocker::DoEventsBlocker() {
    ++blockers;
}
DoEventsBlocker::~DoEventsBlocker() {
    --blockers;
}

bool doEventsAllowed() {
    return blockers == 0 && QCoreApplication::instance() != nullptr;
}

void DoEvents() {
    if (!doEventsAllowed()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace rt
