/*
 * Builds a two-tab window around a pair of linear equations that share the same four counts. The
 * constructor creates the deck, whose pages buildPage lays out with fixed texts and placeholder
 * labels; Form_Load then takes the counts once and writes them, the filled-in equations and the
 * results into those labels. The two steps meet only through control names and indices, so a label
 * renamed or renumbered in buildPage must change in Form_Load too.
 */
#include "maintenance/indicators/frm_regression_model.h"

#include "activex/font.h"
#include "activex/label.h"
#include "core/records/mod_functions.h"
#include "forms/frame.h"
#include "maintenance/facility/window_building_blocks.h"
#include "tabs/tab_deck.h"
#include "tabs/tab_types.h"

namespace maintenance {
namespace {

const QString kLegend = QStringLiteral(
    "Where X1 = Number of Reported Facilities, X2=N&o of Inspected Facilities, X3=N&o of "
    "Repaired Facilities");

// One entry per tab, indexed by tab number: 0 is condition, 1 is availability. Form_Load relies on
// the same order for its captions and results. The formulas are display text only, so a changed
// coefficient has to be changed here as well as in the calculation and the filled-in equation.
struct PageTexts {
    const char* heading;
    const char* formula;
};
const PageTexts kPages[] = {
    {"The regression equation developed for the model to determine the general Facility "
     "Condition  is given as:",
     "Y =  85.716 +  0.095X1 - 0.504X2 + 0.179X3 - 0.159X4"},
    {"The regression equation developed for the model to determine the general Facility "
     "Availability  is given as:",
     "Y =  60.361 - 0.221X1 + 0.315X2 - 0.006X3  + 0.034X4"},
};

// The tab control as the window is designed.
void styleDeck(tabs::TabDeck* deck) {
    deck->setTabTheme(tabs::xThemeWinXP);
    deck->setActiveTabBackStartColor(0x00FBFDFB);
    deck->setActiveTabBackEndColor(0x00E0E0E0);
    deck->setInActiveTabBackStartColor(0x00FFFFFF);
    deck->setInActiveTabBackEndColor(0x00EAF0F0);
    deck->setActiveTabForeColor(0x008080FF);
    // Both fonts share face and size and differ only in weight, so bold marks the tab in front.
    deck->setActiveTabFont(ax::Font::create(QStringLiteral("MS Sans Serif"), 8, true));
    deck->setInActiveTabFont(ax::Font::create(QStringLiteral("MS Sans Serif"), 8, false));
    deck->setOuterBorderColor(0x009B9C91);
    deck->setDisabledTabBackColor(0x8000000F);
    deck->setDisabledTabForeColor(0x00A0A0A0);
}

}  // namespace

frmRegressionModel::frmRegressionModel() : Form(QStringLiteral("frmRegressionModel")) {
    setCaption(QStringLiteral("Regression Model"));
    setClientSize(10905, 5940);
    auto* heading = addLabel(this, this, QStringLiteral("lblDesc"),
                             QStringLiteral("Regression Models"), {120, 60, 10545, 480});
    heading->setFont(ax::Font::create(QStringLiteral("Calibri"), 16, true));
    // The page count of 2 has to agree with kPages. The callback hands the deck to buildPage as an
    // argument, so building a page does not depend on TabDeck1 being assigned already.
    TabDeck1 = addTabDeck(this, QStringLiteral("TabDeck1"), {120, 600, 10665, 5190}, 2,
                          [this](tabs::TabDeck* deck, int tab) { buildPage(deck, tab); });
    styleDeck(TabDeck1);
}

// Every tab gets controls of the same names, told apart by index. Except for Label1 the index is
// the tab number, which is what label() looks up. tab must be 0 or 1, as it also selects the entry
// of kPages.
void frmRegressionModel::buildPage(tabs::TabDeck* deck, int tab) {
    auto* frame = add<forms::Frame>(deck, QStringLiteral("Frame1"), {120, 480, 10305, 4590}, tab);
    const auto text = [&](const QString& name, const QString& caption, QRectF twips, int index) {
        ax::Label* label = addLabel(this, frame, name, caption, twips, index);
        label->setFont(ax::Font::create(QStringLiteral("Calibri"), 11, false));
        return label;
    };
    const PageTexts& page = kPages[tab];
    text(QStringLiteral("Label8"), QString::fromLatin1(page.heading), {240, 240, 9840, 360}, tab);
    // Label1 holds the formula and the legend of each tab: elements 2 tab and 2 tab + 1.
    text(QStringLiteral("Label1"), QString::fromLatin1(page.formula), {240, 720, 9840, 360},
         2 * tab);
    // On tab 1 the formula is element 2 and the legend element 3.
    text(QStringLiteral("Label1"), kLegend, {240, 1200, 9840, 360}, 2 * tab + 1);
    text(QStringLiteral("Label4"), QStringLiteral("X4 = N&o of Replaced Facilities"),
         {240, 1560, 9840, 360}, tab);
    // Left edges in twips. With a width of 1900 the first label ends at 2260, just short of the
    // second at 2280.
    const double lefts[] = {360, 2280, 4320, 6360};
    // Names and captions count from 1, the loop from 0. The "=0" captions stand only until
    // Form_Load replaces them.
    for (int x = 0; x < 4; ++x)
        text(QStringLiteral("lblx%1").arg(x + 1), QStringLiteral("X%1=0").arg(x + 1),
             {lefts[x], 2160, 1900, 360}, tab);
    text(QStringLiteral("lblYExpress"), {}, {360, 3000, 9720, 360}, tab);
    // Replaces the 11 point regular font that the helper has just set.
    text(QStringLiteral("lblYResult"), {}, {360, 3720, 9720, 420}, tab)
        ->setFont(ax::Font::create(QStringLiteral("Calibri"), 12, true));
}

// Works for controls indexed by tab. For Label1 it would mislead: element 1 is the legend of tab
// 0.
ax::Label* frmRegressionModel::label(const QString& name, int tab) const {
    return control<ax::Label>(name, tab);
}

void frmRegressionModel::Form_Load() {
    TabDeck1->setTabCaption(0, QStringLiteral("GENERAL FACILITY CONDITION"));
    TabDeck1->setTabCaption(1, QStringLiteral("GENERAL FACILITY AVAILABILITY"));
    TabDeck1->setActiveTab(0);

    // Taken once for both tabs, so their figures agree with each other.
    counts_ = loadRegressionCounts();
    // In the order of lblx1 to lblx4.
    const qint64 values[] = {counts_.X1, counts_.X2, counts_.X3, counts_.X4};
    // blankSigned adds its own blank after the one in the caption, so a count of 3 reads "X1 =
    // 3".
    for (int tab = 0; tab < 2; ++tab)
        for (int x = 0; x < 4; ++x)
            label(QStringLiteral("lblx%1").arg(x + 1), tab)
                ->setCaption(QStringLiteral("X%1 = ").arg(x + 1) + blankSigned(double(values[x])));
    label(QStringLiteral("lblYExpress"), 0)->setCaption(conditionEquation(counts_));
    label(QStringLiteral("lblYResult"), 0)->setCaption(conditionResult(counts_));
    label(QStringLiteral("lblYExpress"), 1)->setCaption(availabilityEquation(counts_));
    label(QStringLiteral("lblYResult"), 1)->setCaption(availabilityResult(counts_));
    modFunctioins::CenterForm(this);
}

}  // namespace maintenance
