#pragma once
// frmRegressionModel, "Regression Model": the general facility condition and availability
// computed from four counts of the database, each indicator on its own tab. Computed once,
// when the window loads; the window writes nothing.

#include "forms/form.h"
#include "maintenance/indicators/regression.h"

namespace ax {
class Label;
}
namespace tabs {
class TabDeck;
}

namespace maintenance {

class frmRegressionModel : public forms::Form {
    Q_OBJECT

  public:
    frmRegressionModel();

    // The counts taken at load.
    const RegressionCounts& counts() const { return counts_; }

    tabs::TabDeck* TabDeck1;

  protected:
    void Form_Load() override;

  private:
    void buildPage(tabs::TabDeck* deck, int tab);
    ax::Label* label(const QString& name, int tab) const;

    RegressionCounts counts_;
};

}  // namespace maintenance
