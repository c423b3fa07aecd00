// Every event a control of the library raises goes through ax::raiseEvent and its answer is
// used, so that no raise can go on touching a control a host deleted in its handler.

#include <gtest/gtest.h>

#include "rules/raised_events.h"

namespace rules {
namespace {

bool isControlCode(const QString& path) {
    return path.startsWith(QLatin1String("controls/")) && !path.contains(QLatin1String("/tests/"));
}

TEST(RaisedEvents, EveryControlRaisesItsEventsThroughTheAnsweringRaise) {
    std::vector<SourceFile> sources = treeSources();
    // Must come before ownSignals: signals declared outside the controls would otherwise join the
    // set, and a control's plain call of a function with the same name and argument count would be
    // reported.
    std::erase_if(sources, [](const SourceFile& source) { return !isControlCode(source.path); });
    const QHash<QString, QSet<int>> controlSignals = ownSignals(sources);
    // Shows that the signal sections were found at all; with an empty hash no direct call of a
    // signal could be reported.
    ASSERT_TRUE(controlSignals.contains(QStringLiteral("Click")));
    QStringList found;
    int controlFiles = 0;
    for (const SourceFile& source : sources) {
        ++controlFiles;
        found << unansweredRaises(source, controlSignals);
    }
    ASSERT_GT(controlFiles, 0);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(RaisedEvents, TheCheckFindsEmitsAndDroppedAnswers) {
    const SourceFile sample{QStringLiteral("sample.cpp"), QStringLiteral(R"(
        emit Click();
        if (!ax::raiseEvent(*this, &Grid::Scroll)) return;
        Q_EMIT grid_.MouseUp(b, s, x, y);
        static_cast<void>(ax::raiseEvent(*this, &Grid::KeyUp, k, s));
        ax::raiseLastEvent(*this, &Grid::KeyPress, k);
        (void)raiseEvent(grid, &Grid::Click);
        const bool emitter = true;
        std::ignore = ax::raiseEvent(*this, &Grid::Click);
        Click();
        if (!grid_->ready()) grid_.events().MouseUp(b, s, x, y);
        else this->Scroll();
        void Click();
        void LedgerGrid::Click() {}
        if (!events_.Click()) return false;
        theme_->DrawTabs();
        return events_.MouseUp(b, s,
                               x, y);
        )")};
    const QHash<QString, QSet<int>> controlSignals{{QStringLiteral("Click"), {0}},
                                                   {QStringLiteral("MouseUp"), {4}},
                                                   {QStringLiteral("Scroll"), {0}},
                                                   {QStringLiteral("DrawTabs"), {2}}};
    EXPECT_EQ(unansweredRaises(sample, controlSignals),
              QStringList({QStringLiteral("sample.cpp:2: an event emitted past ax::raiseEvent"),
                           QStringLiteral("sample.cpp:4: an event emitted past ax::raiseEvent"),
                           QStringLiteral("sample.cpp:5: the answer of ax::raiseEvent dropped"),
                           QStringLiteral("sample.cpp:7: the answer of ax::raiseEvent dropped"),
                           QStringLiteral("sample.cpp:9: the answer of ax::raiseEvent dropped"),
                           QStringLiteral("sample.cpp:10: an event called past ax::raiseEvent"),
                           QStringLiteral("sample.cpp:11: an event called past ax::raiseEvent"),
                           QStringLiteral("sample.cpp:12: an event called past ax::raiseEvent")}));
}

}  // namespace
}  // namespace rules
