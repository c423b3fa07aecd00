/*
 * Holds the menu as root entries with a parallel list of items for each. ApplyPrivileges sets the
 * Enabled flags, and ShownMenu then reads them to give the groups and items to display, so the two
 * must run in that order.
 */
#include "core/shell/menu_tree.h"

namespace shell {
namespace {

// Entries 1 and 2 of the image list are the ribbon's logo and the window's background.
constexpr int kFirstItemPicture = 3;

MenuArray entries(std::initializer_list<const char*> captions) {
    MenuArray list;
    for (const char* caption : captions)
        list.push_back({QString::fromLatin1(caption)});
    return list;
}

}  // namespace

QString MenuEntry::key() const {
    // "&File" becomes "File", the form in which the privilege test gets it.
    return Caption.startsWith(QLatin1Char('&')) ? Caption.mid(1) : Caption;
}

MenuTree MenuTree::standard() {
    MenuTree tree;
    // The order of the roots and of the arrays below must match: root i owns MenuArrays[i].
    tree.mnuRoot = entries({"&File", "&Setup", "&Administration", "&SMS", "&Help"});
    tree.MenuArrays = {
        entries({"Log Out", "Exit"}),
        entries({"Locations", "Department", "-", "Staff", "Equipment Category", "Frequency Type",
                 "Services"}),
        entries({"Facilities / Equipments", "Inspect Facilities", "Facilties Due For Maintainance",
                 "Make Complaints", "View User Complaints", "Facility Life Span",
                 "Regression Model"}),
        entries({"Send SMS", "SMS Settings"}),
        entries({"About"}),
    };
    return tree;
}

MenuTree& mainMenu() {
    // One tree for the whole program: its flags last from one log-in to the next until
    // ApplyPrivileges sets them again.
    static MenuTree tree = MenuTree::standard();
    return tree;
}

void ApplyMenuPrivileges(MenuArray& entries, const DenyTest& isDenied) {
    bool lastEnabledWasSeparator = false;
    for (MenuEntry& entry : entries) {
        const bool allowed = !isDenied(entry.key());
        // A denied separator is still enabled unless the last enabled entry was one too, so hiding
        // all items between two separators leaves a single line.
        entry.Enabled = allowed || (entry.isSeparator() && !lastEnabledWasSeparator);
        if (entry.Enabled) lastEnabledWasSeparator = entry.isSeparator();
    }
}

void ApplyPrivileges(MenuTree& tree, const DenyTest& isDenied) {
    for (MenuArray& items : tree.MenuArrays)
        ApplyMenuPrivileges(items, isDenied);
    ApplyMenuPrivileges(tree.mnuRoot, isDenied);
}

std::vector<ShownGroup> ShownMenu(const MenuTree& tree) {
    std::vector<ShownGroup> shown;
    int picture = kFirstItemPicture;
    for (int i = 0; i < MenuTree::kGroups; ++i) {
        const MenuEntry& group = tree.mnuRoot[size_t(i)];
        if (group.Enabled) shown.push_back({i + 1, group.Caption, {}});
        for (const MenuEntry& item : tree.MenuArrays[size_t(i)]) {
            if (item.isSeparator()) continue;
            if (group.Enabled && item.Enabled)
                shown.back().Items.push_back({item.Caption, picture});
            // Counted for hidden items as well, to stay in step with the image list: Staff has
            // picture 7 even when Locations is denied.
            ++picture;
        }
    }
    return shown;
}

}  // namespace shell
