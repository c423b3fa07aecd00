// The program's floors reach only down: the core never includes or links the maintenance
// windows, nor the control libraries the core, nor the platform layer any of them; the check
// itself finds each kind of upward arrow.

#include <gtest/gtest.h>

#include "rules/floors.h"

namespace rules {
namespace {

// The check gets the files as written, not the stripped code of treeSources: an include's path in
// quotes is a literal there and would be emptied.
TEST(Floors, NoProgramFileIncludesAHeaderOfAFloorAboveIt) {
    const std::vector<TreeFile> sources =
        treeFiles({QStringLiteral("*.cpp"), QStringLiteral("*.h")});
    // With no files read, the check would find nothing and the test would pass without having
    // looked at anything.
    ASSERT_FALSE(sources.empty());
    QSet<QString> files;
    for (const TreeFile& source : sources)
        files.insert(source.path);
    // The set must hold the whole tree before this call, since a header may be read after the file
    // that includes it.
    const QStringList found = upwardIncludes(sources, files);
    EXPECT_TRUE(found.isEmpty()) << "headers of a floor above:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(Floors, NoLibraryLinksALibraryOfAFloorAboveIt) {
    const std::vector<TreeFile> buildFiles = treeFiles({QStringLiteral("CMakeLists.txt")});
    // Guards against a pass on an empty list, as in the include test.
    ASSERT_FALSE(buildFiles.empty());
    const QStringList found = upwardLinks(buildFiles);
    EXPECT_TRUE(found.isEmpty()) << "libraries of a floor above:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(Floors, TheCheckFindsEachUpwardInclude) {
    // The paths the sample tree is said to contain. `unknown/header.h` is missing from them on
    // purpose: an include that matches no path here is expected to go unreported.
    const QSet<QString> files{
        QStringLiteral("app/core/shell/due_check.cpp"),
        QStringLiteral("app/core/shell/due_check.h"),
        QStringLiteral("app/core/mod_db.h"),
        QStringLiteral("app/core/tests/window_test.cpp"),
        QStringLiteral("app/maintenance/next_due_engine.h"),
        QStringLiteral("app/maintenance/due/due_queries.h"),
        QStringLiteral("controls/grid/ledger_grid.h"),
        QStringLiteral("platform/forms/form.cpp"),
    };
    const std::vector<TreeFile> sources{
        {QStringLiteral("app/core/shell/due_check.cpp"), QStringLiteral(R"(
#include "core/shell/due_check.h"
#include "due_check.h"
#include "core/mod_db.h"
#include "grid/ledger_grid.h"
#include "maintenance/next_due_engine.h"
  #  include "maintenance/due/due_queries.h"
#include <QString>
#include <maintenance/next_due_engine.h>
#include <core/mod_db.h>
)")},
        {QStringLiteral("app/core/tests/window_test.cpp"),
         QStringLiteral("#include \"maintenance/next_due_engine.h\"\n")},
        {QStringLiteral("platform/forms/form.cpp"),
         QStringLiteral("#include \"grid/ledger_grid.h\"\n#include \"unknown/header.h\"\n"
                        "#include <grid/ledger_grid.h>\n")},
        {QStringLiteral("app/maintenance/due/due_queries.h"),
         QStringLiteral("#include \"core/mod_db.h\"\n")},
    };
    EXPECT_EQ(upwardIncludes(sources, files),
              QStringList({
                  QStringLiteral("app/core/shell/due_check.cpp:6: includes "
                                 "app/maintenance/next_due_engine.h"),
                  QStringLiteral("app/core/shell/due_check.cpp:7: includes "
                                 "app/maintenance/due/due_queries.h"),
                  QStringLiteral("app/core/shell/due_check.cpp:9: includes "
                                 "app/maintenance/next_due_engine.h"),
                  QStringLiteral("platform/forms/form.cpp:1: includes controls/grid/ledger_grid.h"),
                  QStringLiteral("platform/forms/form.cpp:3: includes controls/grid/ledger_grid.h"),
              }));
}

TEST(Floors, TheCheckFindsEachUpwardLink) {
    // Libraries are defined in other files than the ones linking them, and `brantisol_due_rules`
    // only after its first use, so a link cannot be judged until all the files are known. The test
    // target's `LIBS` and the library defined directly in `app` name maintenance libraries and
    // must still pass, as must `Qt6::Widgets`, which no sample file defines.
    const std::vector<TreeFile> buildFiles{
        {QStringLiteral("app/core/shell/CMakeLists.txt"), QStringLiteral(R"(
add_library(brantisol_shell STATIC due_check.cpp)
target_link_libraries(brantisol_shell PUBLIC
  brantisol_core brantisol_due_rules Qt6::Widgets)
brantisol_test(shell_tests SOURCES tests/due_check_test.cpp LIBS brantisol_shell brantisol_due)
)")},
        {QStringLiteral("app/core/CMakeLists.txt"),
         QStringLiteral("add_library(brantisol_core STATIC mod_db.cpp)\n"
                        "target_link_libraries(brantisol_core PUBLIC KestrovaCommonControls)\n")},
        {QStringLiteral("app/maintenance/due/CMakeLists.txt"),
         QStringLiteral("add_library(brantisol_due STATIC due_queries.cpp)\n"
                        "target_link_libraries(brantisol_due PUBLIC brantisol_shell)\n")},
        {QStringLiteral("app/maintenance/CMakeLists.txt"),
         QStringLiteral("add_library(brantisol_due_rules STATIC next_due_engine.cpp)\n")},
        {QStringLiteral("controls/CMakeLists.txt"),
         QStringLiteral("add_library(KestrovaCommonControls SHARED library.cpp)\n"
                        "target_link_libraries(KestrovaCommonControls PRIVATE brantisol_core)\n")},
        {QStringLiteral("app/CMakeLists.txt"),
         QStringLiteral(
             "add_library(brantisol_window_libraries STATIC libraries.cpp)\n"
             "target_link_libraries(brantisol_window_libraries PUBLIC brantisol_due)\n")},
    };
    EXPECT_EQ(upwardLinks(buildFiles),
              QStringList({
                  QStringLiteral("app/core/shell/CMakeLists.txt:3: brantisol_shell links "
                                 "brantisol_due_rules of app/maintenance"),
                  QStringLiteral("controls/CMakeLists.txt:2: KestrovaCommonControls links "
                                 "brantisol_core of app/core"),
              }));
}

}  // namespace
}  // namespace rules
