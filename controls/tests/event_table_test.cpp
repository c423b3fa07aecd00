// The table of every event of every control crossed with every host action that applies to
// the control. In each case a plain host connects a handler to the event that performs the
// action in the first raise, and the trigger raises the event. Then the control, if its host
// left it, must be sound: no runtime error, no message box, no sanitizer report; it went on
// only with what the host left (the same changes it makes with no handler, each to the same
// part by identity); what it holds names parts that exist; and it takes further input and
// repaints. Where the host's action left the input its target (the control's table says
// which), the control must also do no less than with a handler that does nothing: reach the
// same part by identity and raise the events that follow the host's event. Wherever the host
// left an open edit's part, the edit is as with a handler that does nothing; where it removed
// the part of the edit the input commits, the input goes on as where it removed another part.

#include <gtest/gtest.h>

#include <QPointer>
#include <algorithm>
#include <map>
#include <optional>

#include "control_table.h"
#include "event_log.h"
#include "event_probe.h"
#include "runtime/unhandled_error.h"
#include "testsupport/case_name.h"
#include "testsupport/scripted_message_boxes.h"

namespace event_table {
namespace {

// Runtime errors that left the control's code for Qt's, and message boxes, while it lives: in a
// plain host the first would end the program, and no box of the control's own belongs here.
class ErrorsSeen {
  public:
    ErrorsSeen() {
        rt::setUnhandledErrorReport([this](const rt::RuntimeError& error) {
            errors_ << QStringLiteral("runtime error %1: %2")
                           .arg(error.number())
                           .arg(error.description());
        });
    }
    ~ErrorsSeen() { rt::setUnhandledErrorReport({}); }
    ErrorsSeen(const ErrorsSeen&) = delete;
    ErrorsSeen& operator=(const ErrorsSeen&) = delete;

    void expectNone() const {
        for (const QString& error : errors_)
            ADD_FAILURE() << error.toStdString();
        for (const testsupport::ScriptedMessageBoxes::Shown& box : boxes_.shown())
            ADD_FAILURE() << (box.input ? "input box: " : "message box: ")
                          << box.prompt.toStdString();
    }

  private:
    QStringList errors_;
    testsupport::ScriptedMessageBoxes boxes_;
};

std::unique_ptr<Stage> setUp(const ControlTable& table, const Trigger& trigger) {
    std::unique_ptr<Stage> stage = table.stage();
    if (!trigger.shownByTheTrigger) stage->showControl();
    if (trigger.before) trigger.before(*stage);
    return stage;
}

void listen(EventProbe& probe, Stage& stage, const Trigger& trigger) {
    if (trigger.event == kHostWindowMove) {
        stage.window().onMove = [&probe] { probe.onEvent(); };
    } else if (trigger.event == kHostWindowStateChange) {
        stage.window().onStateChange = [&probe] { probe.onEvent(); };
    } else {
        ASSERT_TRUE(probe.listenTo(stage.control(), QByteArray::fromStdString(trigger.event)))
            << "no event " << trigger.event;
    }
}

Parts partsOf(Stage& stage) {
    try {
        return stage.parts();
    } catch (const rt::RuntimeError& error) {
        ADD_FAILURE() << "reading its parts: runtime error " << error.number();
        return {};
    }
}

// The same trigger with a handler that does nothing, or only the host action given: whether it
// raises the event, what it changes of the parts on its own, what it makes current and the
// events that follow.
struct Reference {
    int raised = 0;
    PartChanges fired;
    PartChanges afterInput;
    bool movesCurrentAfterTheEvent = false;  // the trigger's own input moves it further
    QString reached;                         // current() when the trigger is done
    QString target;                          // the part it names
    QString editAtTheEvent;                  // edit() in the handler
    QString editReached;                     // edit() when the trigger is done
    QString editPart;  // the part of the edit the trigger leaves open, else of the one at the event
    QSet<QByteArray> raisedAfter;  // the events after the first raise of the event
};

Reference referenceRun(const ControlTable& table, const Trigger& trigger,
                       std::optional<HostAction> action) {
    SCOPED_TRACE(action ? "the trigger with a handler that does " + nameOf(*action)
                        : "the trigger with a handler that does nothing");
    const ErrorsSeen errors;
    Reference reference;
    std::unique_ptr<Stage> stage = setUp(table, trigger);
    QString currentAtTheEvent;
    QString editPartAtTheEvent;
    EventLog log;
    log.listenTo(stage->control());
    EventProbe probe([&] {
        log.markTheHostsEvent();
        currentAtTheEvent = stage->current();
        reference.editAtTheEvent = stage->edit();
        editPartAtTheEvent = stage->editPart();
        if (action) stage->act(*action);
    });
    listen(probe, *stage, trigger);
    const Parts start = partsOf(*stage);
    trigger.fire(*stage);
    reference.raised = probe.raised();
    reference.reached = stage->current();
    reference.editReached = stage->edit();
    reference.editPart = reference.editReached.isEmpty() ? editPartAtTheEvent : stage->editPart();
    reference.target = stage->currentPart();
    reference.movesCurrentAfterTheEvent = reference.reached != currentAtTheEvent;
    reference.raisedAfter = log.raisedAfterTheMark(QByteArray::fromStdString(trigger.event));
    reference.fired = changesBetween(start, partsOf(*stage));
    stage->goOn();
    reference.afterInput = changesBetween(start, partsOf(*stage));
    errors.expectNone();
    return reference;
}

const Reference& referenceOf(const ControlTable& table, const Trigger& trigger,
                             std::optional<HostAction> action = std::nullopt) {
    static std::map<std::string, Reference> known;
    const std::string key =
        table.control + "." + trigger.name() + (action ? "." + nameOf(*action) : "");
    auto it = known.find(key);
    if (it == known.end()) it = known.emplace(key, referenceRun(table, trigger, action)).first;
    return it->second;
}

void expectKept(Stage& stage, HostAction action, const Parts& left, const PartChanges& allowed,
                bool exact) {
    ax::UserControl* control = stage.control();
    if (!control) return;
    const QStringList beyond = changesBeyond(left, partsOf(stage), allowed, exact);
    EXPECT_TRUE(beyond.isEmpty()) << "of the parts its host left, the control "
                                  << beyond.join(QStringLiteral("; ")).toStdString();
    if (action == HostAction::Hide) {
        EXPECT_TRUE(control->isHidden()) << "it showed itself";
    }
    if (action == HostAction::Disable) {
        EXPECT_FALSE(control->isEnabled()) << "it enabled itself";
    }
    stage.expectSound();
}

bool holdsPart(const Parts& parts, const QString& id) {
    return std::any_of(parts.begin(), parts.end(), [&](const Part& p) { return p.id == id; });
}

// The events that follow the host's event in the reference and not in the case, but those that
// may rightly not follow: what the control shows, and what tells of parts where the host
// replaced every part.
QByteArrayList missingEvents(const Reference& reference, const EventLog& log,
                             const ControlTable& table, const Trigger& trigger, HostAction action) {
    QSet<QByteArray> missing =
        reference.raisedAfter - log.raisedAfterTheMark(QByteArray::fromStdString(trigger.event));
    for (const std::string& event : table.viewEvents)
        missing.remove(QByteArray::fromStdString(event));
    if (replacesEveryPart(action))
        for (const std::string& event : table.partEvents)
            missing.remove(QByteArray::fromStdString(event));
    QByteArrayList names(missing.begin(), missing.end());
    std::sort(names.begin(), names.end());
    return names;
}

// Where the host left the input its target, the input goes as far as with no handler: to the
// same part by identity, wherever the host's change moved it, raising every event that follows
// the host's event with no handler.
void expectNoLess(Stage& stage, const Reference& reference, const EventLog& log,
                  const ControlTable& table, const Trigger& trigger, HostAction action) {
    SCOPED_TRACE("the host left the input its target");
    if (reference.movesCurrentAfterTheEvent && !trigger.currentByPosition) {
        EXPECT_EQ(stage.current().toStdString(), reference.reached.toStdString())
            << "the input stopped short of where it goes with a handler that does nothing";
    }
    const QByteArrayList names = missingEvents(reference, log, table, trigger, action);
    EXPECT_TRUE(names.isEmpty()) << "after the host's event it raised no "
                                 << names.join(", ").toStdString()
                                 << ", which follow with a handler that does nothing";
}

// Where the host left the part of the edit the input works on, and the control to the input,
// the edit is as with a handler that does nothing: opened there or ended, with its text.
void expectTheSameEdit(Stage& stage, const Reference& reference, const Parts& left,
                       const ControlTable& table, HostAction action) {
    if (reference.editPart.isEmpty() || !holdsPart(left, reference.editPart)) return;
    if (!table.keepsEdit || !table.keepsEdit(action, !reference.editAtTheEvent.isEmpty())) return;
    EXPECT_EQ(stage.edit().toStdString(), reference.editReached.toStdString())
        << "the edit is not as the input leaves it with a handler that does nothing";
}

// Where the host removed the part of the edit the input commits (the edited record), the input
// goes on after the commit as where the host removed another part instead: it raises the same
// events, and reaches the same part where that is not the edited one.
void expectTheSameAfterTheEndedEdit(Stage& stage, const Reference& reference, const Parts& left,
                                    const EventLog& log, const ControlTable& table,
                                    const Trigger& trigger, HostAction action) {
    const bool commits = !reference.editAtTheEvent.isEmpty() && reference.editReached.isEmpty();
    if (!commits || kindOf(action) != ActionKind::PartsRemoved ||
        holdsPart(left, reference.editPart) ||
        std::find(table.actions.begin(), table.actions.end(), HostAction::RemoveAfter) ==
            table.actions.end())
        return;
    SCOPED_TRACE("the host removed the edited part; compared with a host that removed the next");
    const Reference& another = referenceOf(table, trigger, HostAction::RemoveAfter);
    if (!replacesEveryPart(action) && another.movesCurrentAfterTheEvent &&
        !trigger.currentByPosition && another.target != reference.editPart) {
        EXPECT_EQ(stage.current().toStdString(), another.reached.toStdString())
            << "the input stopped short of where it goes after the other part's removal";
    }
    const QByteArrayList names = missingEvents(another, log, table, trigger, action);
    EXPECT_TRUE(names.isEmpty()) << "after the host's event it raised no "
                                 << names.join(", ").toStdString()
                                 << ", which follow where the host removed another part";
}

struct Case {
    const ControlTable* table;
    const Trigger* trigger;
    HostAction action;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.table->control << " " << c.trigger->name() << " " << nameOf(c.action);
}

struct HostActsInEachEvent : ::testing::TestWithParam<Case> {};

TEST_P(HostActsInEachEvent, TheControlGoesOnSoundWithWhatItsHostLeft) {
    const auto& [table, trigger, action] = GetParam();
    const Reference& reference = referenceOf(*table, *trigger);
    ASSERT_GE(reference.raised, 1) << "the trigger raises no " << trigger->event;

    const ErrorsSeen errors;
    std::unique_ptr<Stage> stage = setUp(*table, *trigger);
    const QPointer<ax::UserControl> alive(stage->control());
    Parts left;
    QString currentSetByHost;
    EventLog log;
    log.listenTo(stage->control());
    EventProbe probe([&, action = action] {
        log.markTheHostsEvent();
        stage->act(action);
        if (!alive) return;
        left = partsOf(*stage);
        if (kindOf(action) == ActionKind::CurrentSet) currentSetByHost = stage->current();
    });
    listen(probe, *stage, *trigger);
    trigger->fire(*stage);
    if (action == HostAction::Delete) {
        EXPECT_EQ(probe.raised(), 1) << "raised again after its host deleted it";
        EXPECT_TRUE(alive.isNull());
    } else {
        EXPECT_GE(probe.raised(), 1);
    }
    if (trigger->expectDone) trigger->expectDone(*stage, action);
    {
        SCOPED_TRACE("after the trigger");
        expectKept(*stage, action, left, reference.fired,
                   replacesEveryPart(action) && !trigger->changesWhateverTheParts);
        // Where the trigger's input moves nothing further after the event, what the host set
        // stays set.
        if (alive && !currentSetByHost.isEmpty() && !reference.movesCurrentAfterTheEvent) {
            EXPECT_EQ(stage->current().toStdString(), currentSetByHost.toStdString())
                << "the control undid what its host set";
        }
        if (alive && table->keepsTarget && table->keepsTarget(*trigger, action) &&
            (reference.target.isEmpty() || holdsPart(left, reference.target)))
            expectNoLess(*stage, reference, log, *table, *trigger, action);
        if (alive) {
            expectTheSameEdit(*stage, reference, left, *table, action);
            expectTheSameAfterTheEndedEdit(*stage, reference, left, log, *table, *trigger, action);
        }
    }
    stage->goOn();
    {
        SCOPED_TRACE("after further input");
        expectKept(*stage, action, left, reference.afterInput, false);
    }
    errors.expectNone();
}

// Every trigger of the control crossed with every action of the kind that applies to it.
std::vector<Case> casesOf(const std::string& control, ActionKind kind) {
    std::vector<Case> cases;
    for (const ControlTable* table : everyControl()) {
        if (table->control != control) continue;
        for (const Trigger& trigger : table->triggers)
            for (HostAction action : table->actions)
                if (kindOf(action) == kind) cases.push_back({table, &trigger, action});
    }
    return cases;
}

std::string nameOfCase(const ::testing::TestParamInfo<Case>& info) {
    return testsupport::caseName({info.param.trigger->name(), nameOf(info.param.action)});
}

// One suite for each control and kind of action, "LedgerGrid_PartsRemoved": its cases run in
// one process, which runs each trigger's reference once for all of them.
#define EVENT_TABLE_CASES(control, kind)                                               \
    INSTANTIATE_TEST_SUITE_P(control##_##kind, HostActsInEachEvent,                    \
                             ::testing::ValuesIn(casesOf(#control, ActionKind::kind)), \
                             nameOfCase);
#define EVENT_TABLE_CONTROL(control)            \
    EVENT_TABLE_CASES(control, ControlGone)     \
    EVENT_TABLE_CASES(control, PartsRemoved)    \
    EVENT_TABLE_CASES(control, PartsRearranged) \
    EVENT_TABLE_CASES(control, CurrentSet)      \
    EVENT_TABLE_CASES(control, WindowChanged)
EVENT_TABLE_CONTROL(StyledButton)
EVENT_TABLE_CONTROL(XP_ProgressBar)
EVENT_TABLE_CONTROL(LedgerGrid)
EVENT_TABLE_CONTROL(RibbonBar)
EVENT_TABLE_CONTROL(ExplorerBar)
EVENT_TABLE_CONTROL(TabDeck)

TEST(EventTable, EveryEventOfEveryControlHasATrigger) {
    QStringList missing, unknown;
    for (const ControlTable* table : everyControl()) {
        const QByteArrayList events = eventsOf(*table->meta);
        const QString control = QString::fromStdString(table->control);
        for (const QByteArray& event : events) {
            const bool triggered =
                std::any_of(table->triggers.begin(), table->triggers.end(),
                            [&](const Trigger& t) { return t.event == event.toStdString(); });
            if (!triggered) missing << control + QLatin1Char('.') + QString::fromLatin1(event);
        }
        for (const Trigger& t : table->triggers)
            if (!events.contains(QByteArray::fromStdString(t.event)) &&
                t.event != kHostWindowMove && t.event != kHostWindowStateChange)
                unknown << control + QLatin1Char('.') + QString::fromStdString(t.name());
    }
    EXPECT_TRUE(missing.isEmpty())
        << "events with no trigger: " << missing.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(unknown.isEmpty())
        << "triggers of no event: " << unknown.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
}  // namespace event_table
