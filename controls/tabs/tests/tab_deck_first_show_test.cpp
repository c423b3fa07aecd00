// The deck's first show and its focus as a host sees them: AfterCompleteInit comes inside the
// first show, once the controls are on their tabs and before the drawing; a host that deletes an
// owner-drawn deck in its drawing as its window first shows, or in its focus display as a click
// gives it the focus, loses the deck and keeps a window that takes input (under the sanitizers
// nothing touches what the host deleted). The deck's own show and a focus the host sets are
// rows of the event table (controls/tests).

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <functional>

#include "activex/extender.h"
#include "tab_host.h"

using namespace tabs;
using tabs::testing::TabHost;

namespace {

// A deck made, loaded and placed on the host as a container places it, not yet shown.
TabDeck* unshownDeck(TabHost& host, const QString& json) {
    auto* d = new TabDeck;
    d->setObjectName(QStringLiteral("TabDeck1"));
    d->setParent(host.host.widget());
    d->ReadProperties(json);
    d->setGeometry(10, 10, 300, 200);
    return d;
}

// An owner-drawn deck as the designer stores it, with txtOne on tab 1.
QString storedDeck() {
    TabHost design(true);
    QLineEdit* field = nullptr;
    TabDeck* d = design.deck({10, 10, 300, 200}, {}, [&](TabDeck* deck) {
        field = TabHost::field(deck, QStringLiteral("txtOne"), 600 - 75000);
    });
    d->setActiveTab(1);
    ax::Extender(field).setLeft(600);
    d->setActiveTab(0);
    d->setTabTheme(xThemeOD);
    return d->WriteProperties().toJson();
}

TEST(TabDeckFirstShow, AfterCompleteInitComesInsideTheShowOnceTheControlsAreOnTheirTabs) {
    const QString json = storedDeck();
    TabHost host;
    TabDeck* d = unshownDeck(host, json);
    QLineEdit* onTabOne = TabHost::field(d, QStringLiteral("txtOne"), 600 - 75000);
    QStringList events;
    QObject::connect(d, &TabDeck::AfterCompleteInit, d, [&] {
        events << QStringLiteral("AfterCompleteInit");
        EXPECT_FALSE(ax::Extender(onTabOne).TabStop()) << "the controls are not on their tabs";
    });
    QObject::connect(d, &TabDeck::DrawBackground, d,
                     [&] { events << QStringLiteral("DrawBackground"); });
    QObject::connect(d, &TabDeck::DrawTabs, d, [&] { events << QStringLiteral("DrawTabs"); });

    d->show();
    EXPECT_EQ(events.join(QLatin1Char(' ')).toStdString(),
              "AfterCompleteInit DrawBackground DrawTabs");
    testsupport::processPending();
    EXPECT_EQ(events.count(QStringLiteral("AfterCompleteInit")), 1);
}

// Where a host deletes an owner-drawn deck, and what brings that event: its window's first show,
// or the focus a click brings.
struct DeletedAs {
    const char* name;
    std::function<void(TabDeck*, std::function<void()>)> connect;
    bool shownFirst;  // the deck is shown before, and the focus brings the event
    std::function<void(TabDeck*)> begin;
};

template <class... Params>
std::function<void(TabDeck*, std::function<void()>)> deleteIn(void (TabDeck::*event)(Params...)) {
    return [event](TabDeck* d, std::function<void()> unload) {
        QObject::connect(d, event, d, [unload = std::move(unload)] { unload(); });
    };
}

// As it gets the focus, not as it loses it.
std::function<void(TabDeck*, std::function<void()>)> deleteInShowHideFocus() {
    return [](TabDeck* d, std::function<void()> unload) {
        QObject::connect(d, &TabDeck::ShowHideFocus, d,
                         [unload = std::move(unload)](QWidget*, gdi::DC*, bool focused) {
                             if (focused) unload();
                         });
    };
}

const DeletedAs kDeletedAs[] = {
    {"DrawBackgroundOfTheWindowsFirstShow", deleteIn(&TabDeck::DrawBackground), false,
     [](TabDeck* d) {
         QWidget* window = d->window();
         window->hide();
         d->show();
         window->show();
     }},
    {"ShowHideFocusOfAClick", deleteInShowHideFocus(), true,
     [](TabDeck* d) {
         testsupport::mouseClick(d, {150, 100});
     }},
};

struct DeletedInItsShowOrFocus : ::testing::TestWithParam<DeletedAs> {};

TEST_P(DeletedInItsShowOrFocus, TheDeckGoesAndTheWindowTakesInput) {
    const DeletedAs& c = GetParam();
    const QString json = storedDeck();
    TabHost host;
    auto* other = new QLineEdit(host.host.widget());
    other->setGeometry(320, 250, 60, 24);
    other->show();
    TabDeck* d = unshownDeck(host, json);
    TabHost::field(d, QStringLiteral("txtOne"), 600 - 75000);
    if (c.shownFirst) {
        d->show();
        testsupport::processPending();
    }
    const QPointer<TabDeck> alive(d);
    int raised = 0;
    c.connect(d, [d, &raised] {
        ++raised;
        delete d;
    });

    c.begin(d);
    testsupport::processPending();

    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(alive.isNull());
    other->setFocus();
    testsupport::typeText(other, QStringLiteral("ok"));
    EXPECT_EQ(other->text(), QStringLiteral("ok"));
}

INSTANTIATE_TEST_SUITE_P(Events, DeletedInItsShowOrFocus, ::testing::ValuesIn(kDeletedAs),
                         [](const ::testing::TestParamInfo<DeletedAs>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
