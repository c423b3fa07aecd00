// The grid's property-bag keys: order, defaults, load rules and the doubled "Enabled" key.

#include <gtest/gtest.h>

#include <set>

#include "grid/ledger_grid.h"
#include "grid/lifecycle/grid_property_bag.h"

namespace grid {
namespace {

// Runs the bag's load and save functions directly on a grid, with the key-input switch held in the
// fixture so that a test can set it apart from the control's enabled state.
struct BagFixture : ::testing::Test {
    LedgerGrid grid;
    bool keyInput = true;
    // The three callbacks supply the font used when the bag holds none, read the key-input switch
    // and write it.
    GridBagAccess access{[] { return ax::Font::create(QStringLiteral("Tahoma"), 8); },
                         [this] { return keyInput; }, [this](bool v) { keyInput = v; }};

    void load(const ax::PropertyBag& bag) { LoadGridBag(grid.propertyTable(), grid, bag, access); }
    ax::PropertyBag save() {
        ax::PropertyBag bag;
        SaveGridBag(grid.propertyTable(), grid, bag, access);
        return bag;
    }
    QVariant get(const char* name) { return grid.getProperty(QString::fromLatin1(name)); }
};

TEST(LifecycleBagKeysTest, SixtyNineKeysAndALoadOrderThatReadsEachOnce) {
    ASSERT_EQ(GridBagKeys().size(), 69u);
    const std::vector<int>& order = GridBagLoadOrder();
    // The set drops duplicates, so 69 distinct numbers between 1 and 69 mean that no key is left
    // out of the order. These numbers count from 1, while GridBagKeys is indexed from 0.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 69u);
    EXPECT_EQ(*std::min_element(order.begin(), order.end()), 1);
    EXPECT_EQ(*std::max_element(order.begin(), order.end()), 69);
    // The fonts come last, "MinRowHeight" (67) just before them.
    EXPECT_EQ((std::vector<int>(order.end() - 3, order.end())), (std::vector<int>{67, 1, 2}));
    // Two entries share this name, so a key's name alone does not identify its entry.
    EXPECT_STREQ(GridBagKeys()[61].key, "Enabled");
    EXPECT_STREQ(GridBagKeys()[64].key, "Enabled");
}

TEST_F(BagFixture, EveryKeyReachesAMemberOfTheControl) {
    // Comparing with an empty list, not just a count, makes a failure print the keys that found no
    // member.
    EXPECT_EQ(MissingBagProperties(grid.propertyTable()), QStringList());
}

// These defaults differ from a newly placed grid's values: after InitNew a grid saves
// ShowRowNumbersVary as False, while a bag without that key loads it as True.
TEST_F(BagFixture, AnEmptyBagLoadsTheKeyDefaults) {
    load(ax::PropertyBag());
    EXPECT_FALSE(ax::toBoolean(get("AllowColumnResizing")));
    EXPECT_TRUE(ax::toBoolean(get("ShowRowNumbersVary")));
    EXPECT_EQ(ax::toLong(get("ThemeColor")), 6);
    EXPECT_EQ(ax::toLong(get("ThemeStyle")), 2);
    EXPECT_EQ(ax::toLong(get("EditTrigger")), 52);
    EXPECT_EQ(ax::toLong(get("CacheIncrement")), 10);
    EXPECT_EQ(ax::toLong(get("FreezeAtCol")), -1);
    EXPECT_EQ(ax::toLong(get("ScrollBars")), 2);
    EXPECT_EQ(grid.Font()->Name(), QStringLiteral("Tahoma"));
}

TEST_F(BagFixture, NegativeStoredChoicesLoadAsTheirAbsoluteValue) {
    ax::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("GridLines"), -2);
    bag.WriteProperty(QStringLiteral("MultiSelect"), -1);
    load(bag);
    EXPECT_EQ(ax::toLong(get("GridLines")), 2);
    EXPECT_EQ(ax::toLong(get("MultiSelect")), 1);
}

TEST_F(BagFixture, EnabledIsSavedTwiceAndLoadsBothSwitches) {
    load(ax::PropertyBag());
    const ax::PropertyBag defaults = save();
    // These keys are written even at their default values; Enabled is left out while both of its
    // switches are on.
    for (const char* key : {"ColumnHeaderSmall", "TotalsLineShow", "ShowRowNumbers",
                            "ShowRowNumbersVary", "FocusRowHighlightKeepTextForecolor"})
        EXPECT_TRUE(defaults.contains(QString::fromLatin1(key))) << key;
    EXPECT_FALSE(defaults.contains(QStringLiteral("Enabled")));

    keyInput = false;  // the control stays enabled
    const ax::PropertyBag saved = save();
    EXPECT_FALSE(ax::toBoolean(saved.ReadProperty(QStringLiteral("Enabled"))));
    // The switch is turned back on so that the load has to change it. The one stored False then
    // reaches both switches, and the control ends up disabled although it was enabled when saved.
    keyInput = true;
    load(saved);
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_FALSE(keyInput);
}

TEST_F(BagFixture, SavedValuesComeBack) {
    load(ax::PropertyBag());
    grid.setProperty(QStringLiteral("AllowEdit"), true);
    grid.setProperty(QStringLiteral("Caption"), QStringLiteral("Ledger"));
    grid.setProperty(QStringLiteral("SearchColumn"), 3);
    const ax::PropertyBag saved = save();
    // The member AllowEdit is stored under the key "Editable", so a key and its member can have
    // different names.
    EXPECT_TRUE(ax::toBoolean(saved.ReadProperty(QStringLiteral("Editable"))));
    LedgerGrid other;
    // The second grid shares the fixture's access, so this load also writes the fixture's
    // keyInput.
    LoadGridBag(other.propertyTable(), other, saved, access);
    EXPECT_TRUE(ax::toBoolean(other.getProperty(QStringLiteral("AllowEdit"))));
    EXPECT_EQ(ax::toText(other.getProperty(QStringLiteral("Caption"))), QStringLiteral("Ledger"));
    EXPECT_EQ(ax::toLong(other.getProperty(QStringLiteral("SearchColumn"))), 3);
}

}  // namespace
}  // namespace grid
