#include <gtest/gtest.h>

#include "grid/model/format_pool.h"
#include "runtime/error.h"

namespace grid {
namespace {

CellFormat look(int32_t back, const QString& font = QStringLiteral("Tahoma")) {
    CellFormat f;
    f.BackColor = back;
    f.FontName = font;
    return f;
}

TEST(FormatPoolTest, SameLooksShareOneEntry) {
    FormatPool pool;
    const int16_t a = pool.acquire(-1, look(5));
    const int16_t b = pool.acquire(-1, look(5));
    EXPECT_EQ(a, b);
    EXPECT_EQ(pool.at(a).RefCount, 2);
    // Changing one moves it away and leaves one reference behind.
    const int16_t c = pool.acquire(b, look(6));
    EXPECT_NE(c, a);
    EXPECT_EQ(pool.at(a).RefCount, 1);
    EXPECT_EQ(pool.at(c).RefCount, 1);
    // Setting the look a cell already has changes nothing.
    EXPECT_EQ(pool.acquire(c, look(6)), c);
    pool.release(a);  // a free slot before the entry does not move it either
    EXPECT_EQ(pool.acquire(c, look(6)), c);
    EXPECT_EQ(pool.at(c).RefCount, 1);
}

// Taking an entry for a whole row of new cells at once ends as one take per cell would.
TEST(FormatPoolTest, EntryForManyCellsMatchesOneTakePerCell) {
    for (const int cells : {1, 6}) {
        FormatPool once, each;
        for (FormatPool* pool : {&once, &each}) {
            pool->release(pool->acquire(-1, look(1)));  // a free entry first
            pool->acquire(-1, look(2));
        }
        const int16_t shared = once.acquireFor(cells, look(3));
        int16_t last = -1;
        for (int i = 0; i < cells; ++i)
            last = each.acquire(-1, look(3));
        EXPECT_EQ(shared, last);
        ASSERT_EQ(once.size(), each.size());
        for (int32_t i = 0; i < once.size(); ++i)
            EXPECT_EQ(once.at(i).RefCount, each.at(i).RefCount) << cells << " " << i;
    }
}

TEST(FormatPoolTest, FreedEntryIsReusedByTheNextNewLook) {
    FormatPool pool;
    const int16_t a = pool.acquire(-1, look(1));
    const int16_t b = pool.acquire(-1, look(2));
    pool.release(a);
    EXPECT_EQ(pool.acquire(-1, look(3)), a);
    EXPECT_EQ(pool.at(a).BackColor, 3);
    EXPECT_EQ(pool.at(b).BackColor, 2);
}

TEST(FormatPoolTest, IdenticalEntryPastAFreeSlotIsNotFound) {
    FormatPool pool;
    const int16_t a = pool.acquire(-1, look(1));
    const int16_t b = pool.acquire(-1, look(2));
    pool.release(a);
    const int16_t c = pool.acquire(-1, look(2));
    EXPECT_EQ(c, a);  // the free slot comes first, so the pool holds look 2 twice
    EXPECT_EQ(pool.at(b).RefCount, 1);
}

TEST(FormatPoolTest, GrowsByTenAndOverflowsPast32767) {
    FormatPool pool;
    EXPECT_EQ(pool.size(), 1);
    pool.acquire(-1, look(0, {}));
    pool.acquire(-1, look(1, {}));
    EXPECT_EQ(pool.size(), 11);
    for (int32_t i = 2; i < 32761; ++i)
        pool.acquire(-1, look(i, {}));
    EXPECT_EQ(pool.size(), 32761);
    try {
        pool.acquire(-1, look(-5, {}));
        FAIL() << "no overflow";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::err::Overflow);
    }
    EXPECT_EQ(pool.size(), 32761);
    EXPECT_EQ(pool.at(32760).BackColor, 32760);
}

TEST(FormatPoolTest, EntriesOutsideThePoolAreSubscriptErrors) {
    FormatPool pool;
    EXPECT_THROW(pool.at(-1), rt::RuntimeError);
    EXPECT_THROW(pool.at(1), rt::RuntimeError);
}

}  // namespace
}  // namespace grid
