// The platform's editable combo boxes make their drop-down list only when it is first shown;
// they must look and list exactly as Qt's own editable combo box (setEditable) does, under
// the program's style and under a style that shows every list as a menu.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <functional>
#include <memory>

#include "forms/combo_box.h"
#include "forms/data_combo.h"
#include "testsupport/host_window.h"

namespace {

// Shows editable lists as menus too, as some platforms' styles do.
class MenuListStyle final : public QProxyStyle {
  public:
    MenuListStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

struct ComboCase {
    const char* name;
    std::function<QComboBox*(QWidget*)> make;
    bool menuListStyle;
};

class EditableCombo : public ::testing::TestWithParam<ComboCase> {};

// The window's palette before the combo box is made, and the combo box's after.
QPalette tinted(QPalette palette, QColor base) {
    palette.setColor(QPalette::Base, base);
    return palette;
}

QImage shownList(QComboBox* combo) {
    combo->showPopup();
    QApplication::processEvents();
    QImage image = combo->view()->window()->grab().toImage();
    EXPECT_TRUE(combo->view()->verticalScrollBar()->isVisible()) << "100 items need the bar";
    combo->hidePopup();
    return image;
}

TEST_P(EditableCombo, LooksAndListsAsQtsEditableComboBox) {
    MenuListStyle menuListStyle;  // outlives the host's combo boxes
    testsupport::HostWindow host;
    host.widget()->setPalette(tinted(host.widget()->palette(), QColor(255, 255, 225)));
    auto* reference = new QComboBox(host.widget());
    if (GetParam().menuListStyle) reference->setStyle(&menuListStyle);
    reference->setEditable(true);
    host.place(reference, {10, 10, 150, 24});
    QComboBox* combo = GetParam().make(host.widget());
    if (GetParam().menuListStyle) combo->setStyle(&menuListStyle);
    host.place(combo, {10, 50, 150, 24});
    for (QComboBox* one : {reference, combo}) {
        for (int i = 0; i < 100; ++i)
            one->addItem(QStringLiteral("Item %1").arg(i));
        one->setCurrentIndex(3);
        one->setPalette(tinted(one->palette(), QColor(200, 255, 200)));
    }
    EXPECT_EQ(combo->grab().toImage(), reference->grab().toImage());
    const QImage list = shownList(combo);
    EXPECT_EQ(list, shownList(reference));
    EXPECT_EQ(combo->view()->verticalScrollBarPolicy(),
              reference->view()->verticalScrollBarPolicy());
    EXPECT_STREQ(combo->itemDelegate()->metaObject()->className(),
                 reference->itemDelegate()->metaObject()->className());
}

QComboBox* comboBox(QWidget* parent) {
    return new forms::ComboBox(parent, QStringLiteral("cmbObject"));
}

QComboBox* dataCombo(QWidget* parent) {
    return new forms::DataCombo(parent, QStringLiteral("dcbObject"));
}

INSTANTIATE_TEST_SUITE_P(Combos, EditableCombo,
                         ::testing::Values(ComboCase{"ComboBox", comboBox, false},
                                           ComboCase{"DataCombo", dataCombo, false},
                                           ComboCase{"ComboBoxUnderMenuLists", comboBox, true},
                                           ComboCase{"DataComboUnderMenuLists", dataCombo, true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
