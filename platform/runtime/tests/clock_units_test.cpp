/*
 * Tests the manual clock, twips conversion, random sequence and event pump. The installed clock,
 * the twips per pixel and the generator's state are shared by the whole process, so the clock and
 * units tests put the defaults back at their end.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "runtime/clock.h"
#include "runtime/doevents.h"
#include "runtime/random.h"
#include "runtime/units.h"

TEST(ManualClock, AdvancesTickAndTimeAndCallsSubscribersEachMillisecond) {
    // Three ticks from 0xFFFFFFFE pass 0xFFFFFFFF and 0 and end at 1.
    rt::ManualClock clock(QDateTime(QDate(2011, 3, 10), QTime(14, 30)), 0xFFFFFFFE);
    rt::setClock(&clock);
    int calls = 0;
    const int id = clock.subscribe([&] { ++calls; });
    clock.advance(3);
    EXPECT_EQ(rt::GetTickCount(), 1u);  // wraps like the system tick count
    EXPECT_EQ(rt::Now(), QDateTime(QDate(2011, 3, 10), QTime(14, 30, 0, 3)));
    EXPECT_EQ(calls, 3);
    clock.unsubscribe(id);
    clock.advance(1);
    EXPECT_EQ(calls, 3);
    // The clock lives on this stack, so it must be uninstalled before the test returns.
    rt::setClock(nullptr);
    EXPECT_EQ(rt::manualClock(), nullptr);
}

TEST(ManualClock, SubscriberMayUnsubscribeAnotherWhileRunning) {
    rt::ManualClock clock;
    int second = 0;
    int secondId = 0;
    // secondId is captured by reference because it is assigned only below; the first subscriber
    // then removes the second before its first turn.
    clock.subscribe([&] { clock.unsubscribe(secondId); });
    secondId = clock.subscribe([&] { ++second; });
    clock.advance(2);
    EXPECT_EQ(second, 0);
}

TEST(Units, TwipsAndPixels) {
    EXPECT_EQ(rt::PixelsToTwipsX(10), 150);
    EXPECT_EQ(rt::TwipsToPixelsY(1440), 96);
    EXPECT_EQ(rt::TwipsToPixelsX(22.5), 2);  // 1.5 pixels: half to even
    rt::setTwipsPerPixel(12);
    EXPECT_EQ(rt::TwipsToPixelsX(1440), 120);
    // Zero brings back the default of 15.
    rt::setTwipsPerPixel(0);
    EXPECT_EQ(rt::twipsPerPixelX(), 15);
}

TEST(Random, SameSeedSameSequenceInUnitInterval) {
    rt::Randomize(42.0);
    const float a = rt::Rnd(), b = rt::Rnd();
    rt::Randomize(42.0);
    EXPECT_EQ(rt::Rnd(), a);
    EXPECT_EQ(rt::Rnd(), b);
    for (int i = 0; i < 1000; ++i) {
        const float r = rt::Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(DoEvents, RunsPendingEventsUnlessBlocked) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    {
        rt::DoEventsBlocker inPaint;
        rt::DoEvents();
        EXPECT_FALSE(ran);
    }
    // The blocked call left the timer pending, so this one runs it.
    rt::DoEvents();
    EXPECT_TRUE(ran);
}
