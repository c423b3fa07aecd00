// Every handler the tree hands to Qt is wrapped, so that a runtime error in it ends in the
// error box where Qt called it; the check itself finds each way a handler reaches Qt.

#include <gtest/gtest.h>

#include "rules/qt_handlers.h"

namespace rules {
namespace {

// Expects a path from the tree's root, because the folders are matched as prefixes. `/tests/` is
// matched anywhere, so `app/core/tests/window_test.cpp` is left out while the rest of `app/core`
// stays in.
bool isProgramCode(const QString& path) {
    return !path.contains(QLatin1String("/tests/")) &&
           !path.startsWith(QLatin1String("app/e2e/")) &&
           !path.startsWith(QLatin1String("bench/")) &&
           !path.startsWith(QLatin1String("testsupport/"));
}

TEST(QtHandlers, EveryHandlerTheProgramHandsToQtIsWrapped) {
    const std::vector<SourceFile> sources = treeSources();
    ASSERT_FALSE(sources.empty());
    // Collected from the whole tree before any file is checked, since a signal is often connected
    // in another file than the one declaring it. A name missing here would have its connections
    // reported as Qt's.
    const QSet<QString> own = ownSignalNames(sources);
    QStringList found;
    // The filter applies to the files checked, not to the headers the signal names come from.
    for (const SourceFile& source : sources)
        if (isProgramCode(source.path)) found << unwrappedHandlers(source, own);
    EXPECT_TRUE(found.isEmpty()) << "not wrapped in rt::handlerForQt:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(QtHandlers, TheCheckFindsEachWayAHandlerReachesQtUnwrapped) {
    const SourceFile sample{QStringLiteral("sample.cpp"), QStringLiteral(R"(
        connect(timer, &QTimer::timeout, this, &Window::tick);
        QObject::connect(bar, &QScrollBar::valueChanged, [this] { follow(); });
        connect(combo, &forms::DataCombo::activated, this, [] {});
        QTimer::singleShot(0, this, &Window::start);
        QMetaObject::invokeMethod(this, &Reply::finished, Qt::QueuedConnection);
        connect(timer, &QTimer::timeout, this, rt::handlerForQt(this, &Window::tick));
        connect(button, &buttons::StyledButton::Click, this, &Window::save);
        socket->disconnect(this);
        QTimer::singleShot(0, this, rt::handlerForQt([this] { start(); }));
        connect(button, SIGNAL(clicked()), this, SLOT(save()));
        QObject::connect(box, SIGNAL(activated(int)), rt::handlerForQt(this, &Window::pick));
        timer->callOnTimeout(this, &Window::tick);
        timer.callOnTimeout([this] { tick(); }, Qt::QueuedConnection);
        timer->callOnTimeout(this, rt::handlerForQt(this, &Window::tick));
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, &Window::follow);
        connect(combo, QOverload<int, bool>::of(&QComboBox::activated), this, [this] { f(); });
        connect(spin, static_cast<void (QSpinBox::*)(int)>(&QSpinBox::valueChanged), [] {});
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), rt::handlerForQt(this, &W::f));
        connect(timer, &QTimer::timeout, this, &Window::tick, Qt::QueuedConnection);
        connect(timer, &QTimer::timeout, this, rt::handlerForQt(this, &W::f), Qt::QueuedConnection);
        connect(button, qOverload<>(&buttons::StyledButton::Click), this, &Window::save);
        )")};
    const QSet<QString> own{QStringLiteral("Click"), QStringLiteral("finished")};
    EXPECT_EQ(unwrappedHandlers(sample, own),
              QStringList(
                  {QStringLiteral("sample.cpp:2: the handler of &QTimer::timeout"),
                   QStringLiteral("sample.cpp:3: the handler of &QScrollBar::valueChanged"),
                   QStringLiteral("sample.cpp:4: the handler of &forms::DataCombo::activated"),
                   QStringLiteral("sample.cpp:11: a connection by the text of its signal"),
                   QStringLiteral("sample.cpp:12: a connection by the text of its signal"),
                   QStringLiteral(
                       "sample.cpp:16: the handler of qOverload<int>(&QSpinBox::valueChanged)"),
                   QStringLiteral("sample.cpp:17: the handler of "
                                  "QOverload<int, bool>::of(&QComboBox::activated)"),
                   QStringLiteral("sample.cpp:18: the handler of "
                                  "static_cast<void (QSpinBox::*)(int)>(&QSpinBox::valueChanged)"),
                   QStringLiteral("sample.cpp:20: the handler of &QTimer::timeout"),
                   QStringLiteral("sample.cpp:5: the handler of a single shot"),
                   QStringLiteral("sample.cpp:13: the handler of a timer's timeout"),
                   QStringLiteral("sample.cpp:14: the handler of a timer's timeout"),
                   QStringLiteral("sample.cpp:6: the code of a later call")}));
}

TEST(QtHandlers, OwnSignalsAreTheDeclaredOnesWhateverFollowsThem) {
    const std::vector<SourceFile> header{{QStringLiteral("a.h"), QStringLiteral(R"(
        class A : public QWidget {
          public:
            void Refresh();
          signals:
            void Click();
            void MouseDown(int button, int shift, float x, float y);
          protected:
            void paintEvent(QPaintEvent*) override;
        };)")}};
    // `Refresh` stands before the section and `paintEvent` after the `protected:` that ends it, so
    // neither may appear. `Click` has {0}, an empty parameter list counting as no arguments, and
    // the three commas of `MouseDown` give {4}.
    EXPECT_EQ(ownSignals(header), (QHash<QString, QSet<int>>{{QStringLiteral("Click"), {0}},
                                                             {QStringLiteral("MouseDown"), {4}}}));
}

}  // namespace
}  // namespace rules
