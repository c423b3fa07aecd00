/*
 * Runs pending Qt events on request, steered by two pieces of shared state: a count of living
 * blockers and a stack of event-loop levels that the scope objects push and pop.
 */
#include "runtime/doevents.h"

#include <QCoreApplication>
#include <QThread>
#include <vector>

namespace rt {
namespace {

// A count, so that blockers may nest: events run again once the last one is gone.
int blockers = 0;

// The event-loop level of each input event under way, outermost first.
std::vector<int>& inputLevels() {
    static std::vector<int> levels;
    return levels;
}

int loopLevel() {
    return QThread::currentThread()->loopLevel();
}

}  // namespace

DoEventsBlocker::DoEventsBlocker() {
    ++blockers;
}
DoEventsBlocker::~DoEventsBlocker() {
    --blockers;
}

bool doEventsAllowed() {
    return blockers == 0 && QCoreApplication::instance() != nullptr;
}

InputEventScope::InputEventScope() {
    inputLevels().push_back(loopLevel());
}
InputEventScope::~InputEventScope() {
    inputLevels().pop_back();
}

QEventLoop::ProcessEventsFlags pendingEventKinds() {
    const std::vector<int>& levels = inputLevels();
    // Input begun at level 1 holds further input back there; a modal loop at level 2 differs and
    // lets it through.
    if (!levels.empty() && levels.back() == loopLevel()) return QEventLoop::ExcludeUserInputEvents;
    return QEventLoop::AllEvents;
}

void DoEvents() {
    if (!doEventsAllowed()) return;
    QCoreApplication::processEvents(pendingEventKinds());
}

void LetWindowsPaint() {
    if (doEventsAllowed()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace rt
