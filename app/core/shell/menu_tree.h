#pragma once
// The main window's menu tree, never shown itself: five groups (mnuRoot) with their item
// arrays (mnuObject1 to mnuObject5), indexed from 1 as the menus are. Its captions are the
// program's navigation and privilege keys; which entries are enabled follows the session's
// privileges. The ribbon, the explorer bar and the staff window's privilege tree are built
// from the enabled entries.

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace shell {

struct MenuEntry {
    QString Caption;
    bool Enabled = true;

    bool isSeparator() const { return Caption == QLatin1String("-"); }
    // The menu caption without its leading "&": the privilege key.
    QString key() const;
};

using MenuArray = std::vector<MenuEntry>;  // element 0 is index 1

struct MenuTree {
    static constexpr int kGroups = 5;
    MenuArray mnuRoot;                          // the groups
    std::array<MenuArray, kGroups> MenuArrays;  // the items of each group, in group order

    // Every entry enabled, as the window is designed.
    static MenuTree standard();
};

// The menu tree of the main window as its last load left it (all enabled before any load).
// The staff window's privilege tree reads it.
MenuTree& mainMenu();

using DenyTest = std::function<bool(const QString& key)>;

// Enables the entries whose key the test allows; a denied separator stays enabled when
// the last enabled entry was not a separator.
void ApplyMenuPrivileges(MenuArray& entries, const DenyTest& isDenied);
// Every item array, then the groups.
void ApplyPrivileges(MenuTree& tree, const DenyTest& isDenied);

// What the ribbon and the explorer bar show: each enabled group with its enabled items that
// are not separators. An item's picture is the image-list entry counted for it in menu
// order over every item that is not a separator, shown or not, from 3 upward.
struct ShownItem {
    QString Caption;
    int Picture = 0;
};
struct ShownGroup {
    int Number = 0;   // 1 to 5
    QString Caption;  // with its "&"
    std::vector<ShownItem> Items;
};
std::vector<ShownGroup> ShownMenu(const MenuTree& tree);

}  // namespace shell
