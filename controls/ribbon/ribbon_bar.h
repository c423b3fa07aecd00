#pragma once
// RibbonBar: a ribbon of tabs, categories and large buttons across the top of its host form,
// which also serves as the form's title bar (title, drag area, minimise, maximise and close)
// with a main button and a quick-access strip. It draws nothing itself: every look is a
// theme picture or a caption element, placed, shown and hidden by the layout routines.
//
// Positions and sizes are twips. Booleans of the interface are 16-bit values (True = -1),
// kept as passed; only -1 counts as set.

#include <QPoint>
#include <QPointer>
#include <QVariant>
#include <array>
#include <optional>

#include "activex/control_array.h"
#include "activex/image.h"
#include "activex/label.h"
#include "activex/raise_event.h"
#include "activex/user_control.h"
#include "ribbon/ribbon_model.h"

namespace ribbon {

class RibbonBar final : public ax::UserControl {
    Q_OBJECT

  public:
    static const QString kClassId;
    static const QString kProgId;

    explicit RibbonBar(QWidget* parent = nullptr);
    ~RibbonBar() override;

    const ax::PropertyTable& propertyTable() const override;

    // ---- _RibbonBar, in interface order. Text arguments are the caller's variables: the
    // members write joined captions back into them.
    void TabMouse_Click(int16_t& Index);
    QString Caption() const { return title_; }
    void setCaption(const QString& text);
    void Refresh();
    bool AddTab(QString& zID, QString& zCaption);
    bool AddCat(QString& zID, QString& zTab, QString& zCaption, int16_t& zDlgButton);
    bool AddTopButton(QString& zID, QString& zCaption, int16_t& zPicture);
    int16_t ShowCustomMenu() const { return showCustomMenu_; }
    void setShowCustomMenu(int16_t show);
    bool AddButton(QString& zID, QString& zSubCat, QString& zCaption, int16_t& zPicture,
                   int16_t& zMore, QString& zToolTip);
    bool AddButton(QString& zID, QString& zSubCat, QString& zCaption, int16_t& zPicture);
    QVariant Theme() const { return theme_; }
    void setTheme(const QVariant& theme);
    QVariant LoadTheme(QVariant& iTema);
    gdi::Picture LoadResPicture(const QVariant& Id, const QVariant& Format) const;
    void Resize();
    void setImageList(QObject* imageList) { imageList_ = imageList; }
    void setIcon(int16_t icon);

    // ---- State for the host and for tests.
    const RibbonModel& model() const { return model_; }
    QString CurrentTab() const { return model_.CurrentTab; }
    uint32_t TabCaptionColor() const { return tabCaptionColor_; }
    uint32_t ActiveTabCaptionColor() const { return activeTabCaptionColor_; }
    // The control's own background picture (kept in the property bag).
    const gdi::Picture& Picture() const { return picture_; }
    void setPicture(const gdi::Picture& picture);

    // ---- The constituent elements, named as the layout routines name them.
    struct Frame {
        ax::Image *Barra2, *BarraLeft, *BarraRight;
        ax::Image *ButtonRibbonoff, *ButtonRibbonover, *ButtonRibbonon, *Logo;
        ax::Image *RibbonTop, *RibbonTopRight, *RibbonTopCustom, *RibbonTopCustom_over;
        ax::Image *Minoff, *Minon, *Maxoff, *Maxon, *Endoff, *Endon;
        ax::Label *ButtonRibbon, *Barra, *Titulo, *Titulo2;
        // Arrows at the ends of the category strip, shown while categories lie beyond them.
        ax::Label *CatScrollLeft, *CatScrollRight;
        ax::Label *CatScrollLeftGlyph, *CatScrollRightGlyph;  // centred on them
    };
    struct TopButtonPieces {
        ax::ControlArray<ax::Image> RibbonTopImage, RibbonTop_over;
        ax::ControlArray<ax::Label> TBMouse;
    };
    struct TabPieces {
        ax::ControlArray<ax::Image> Tab_left, Tab_center, Tab_right;
        ax::ControlArray<ax::Image> Tab_left_over, Tab_center_over, Tab_right_over;
        ax::ControlArray<ax::Label> Tab_caption, TabMouse;
    };
    struct CategoryPieces {
        ax::ControlArray<ax::Image> Cat_Left_off, Cat_Center_off, Cat_Right_off;
        ax::ControlArray<ax::Image> Cat_Left_on, Cat_Center_on, Cat_Right_on;
        ax::ControlArray<ax::Label> Cat_Caption, CatMouse;
        ax::ControlArray<ax::Image> Cat_Dlg, Cat_Dlg_on, Cat_Dlg_over;
    };
    struct ButtonPieces {
        ax::ControlArray<ax::Image> Button_left, Button_center, Button_right;
        ax::ControlArray<ax::Image> Button_left_over, Button_center_over, Button_right_over;
        ax::ControlArray<ax::Label> Button_Caption;
        ax::ControlArray<ax::Image> Button_Icon, Glip_on, Glip_off;
        ax::ControlArray<ax::Label> ButMouse;
    };
    const Frame& frame() const { return frame_; }
    const TopButtonPieces& topButtons() const { return *top_; }
    const TabPieces& tabs() const { return *tabs_; }
    const CategoryPieces& categories() const { return *cats_; }
    const ButtonPieces& buttons() const { return *buttons_; }

  signals:
    // __RibbonBar (member ids 1 to 6).
    void MainMenuClick();
    void MenuClick(const QString& Id, const QString& Caption);
    void TabClick(const QString& Id, const QString& Caption);
    void CatClick(const QString& Id, const QString& Caption);
    void ButtonClick(const QString& Id, const QString& Caption);
    void CustomClick();

  protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const ax::PropertyBag& bag) override;
    void UserControl_WriteProperties(ax::PropertyBag& bag) const override;
    void UserControl_Resize() override;
    // The pointer left the ribbon (not only one of its elements): no hover look stays lit.
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The host window's state changes show on the maximise button.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createElements();
    void connectHandlers();
    void paintBackground();
    // The maximise button shows the restore glyph while the host window is maximised.
    void watchHostWindow();
    void showWindowStateGlyph();

    // Layout (ribbon_frame.cpp, ribbon_tabs.cpp, ribbon_categories.cpp, ribbon_buttons.cpp).
    // The frame layout and the category strip let pending events run (a host's code among
    // them): each answers what the host left of the ribbon.
    ax::AfterHost layOutFrame();
    void BuildTabStrip();
    ax::AfterHost BuildCategoryStrip();
    // The strip built, then the tab click that arrived while it was built.
    ax::AfterHost rebuildCategoryStrip();
    int BuildCategoryButtons(const QString& CategoryID, int StartLeft);
    int selectedTabSlot() const;
    // Shows the strip's arrows where categories lie beyond the ribbon's ends.
    void placeCategoryScroll();
    void placeScrollArrow(ax::Label* box, ax::Label* glyph, double left, bool shown);
    double categoryStripEnd() const;
    // Moves the strip by half the ribbon's width towards its end (+1) or its start (-1).
    void scrollCategories(int direction);
    // The strip scrolled by `shift` twips (built anew when that moves it) and its arrows placed.
    ax::AfterHost shiftCategoryStrip(double shift);

    // Pointer handlers (ribbon_mouse.cpp).
    enum HoverGroup : unsigned {
        HoverTabs = 1,
        HoverCategories = 2,
        HoverButtons = 4,
        HoverQuickAccess = 8,
        HoverCustomise = 16,
        HoverWindowButtons = 32,
        HoverMainButton = 64,
        HoverAll = 127,
    };
    void hideHover(unsigned groups);
    void Barra_MouseDown();
    void Barra_MouseMove();
    void ButtonRibbon_MouseMove();
    void windowButton_MouseMove(ax::Image* shown);
    void RibbonTopCustom_MouseMove();
    void TBMouse_MouseMove(int Index);
    void TBMouse_Click(int Index);
    // TabMouse_Click outside a build of the category strip; a tab click that came during the
    // build, once it is done.
    ax::AfterHost selectTab(int16_t Index);
    ax::AfterHost clickDeferredTab();
    void TabMouse_MouseMove(int Index);
    void CatMouse_MouseMove(int Index);
    void CatMouse_Click(int Index);
    void Cat_Dlg_on_MouseMove(int Index);
    void Cat_Dlg_over_Click(int Index);
    void ButMouse_MouseMove(int Index);
    void ButMouse_Press(int Index, bool down);
    void ButMouse_Click(int Index);
    void Minon_Click();
    void Maxon_Click();
    void Endon_Click();

    RibbonModel model_;
    QString title_;
    int16_t showCustomMenu_ = kFalse;
    QVariant theme_;
    uint32_t tabCaptionColor_ = 0;
    uint32_t activeTabCaptionColor_ = 0;
    QPointer<QObject> imageList_;
    gdi::Picture picture_;
    // The theme's maximise and restore looks of the button (normal, under the pointer).
    std::array<gdi::Picture, 2> maximiseLooks_, restoreLooks_;
    bool restoreShown_ = false;
    QPointer<QWidget> watchedHost_;

    // A title drag moves the form by the pointer's travel on the screen since the press, from
    // where the form was then: the window manager applies moves when it gets to them, so the
    // pointer's place on the title bar says nothing of how far the form has come.
    bool dragging_ = false;
    QPoint titlePointer_;  // the pointer on the screen at the title bar's latest mouse event
    QPoint dragPressedAt_;
    QPointF dragFormAt_;  // twips

    // A tab click that arrives while the category strip is being built waits for the build.
    bool buildingCategories_ = false;
    double categoryShift_ = 0;  // twips the category strip is scrolled towards its end
    std::optional<int16_t> deferredTabClick_;

    Frame frame_{};
    std::unique_ptr<TopButtonPieces> top_;
    std::unique_ptr<TabPieces> tabs_;
    std::unique_ptr<CategoryPieces> cats_;
    std::unique_ptr<ButtonPieces> buttons_;
};

}  // namespace ribbon
