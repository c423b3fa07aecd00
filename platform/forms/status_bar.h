#pragma once
// A status bar along the bottom of a window: panels numbered from 1, each showing its text
// or, by its style, the current date or time of day. Panel widths are twips; a panel sized
// to its contents grows to show its whole text; the last panel takes the room that is left. A bar
// too narrow for its panels narrows them to their texts first.

#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace forms {

enum PanelStyle : int { sbrText = 0, sbrTime = 5, sbrDate = 6 };
enum PanelAutoSize : int { sbrNoAutoSize = 0, sbrContents = 2 };

class StatusBar final : public QWidget {
    Q_OBJECT

  public:
    struct Panel {
        QString Text;
        int Style = sbrText;
        double Width = 1440;  // twips; the least width of a panel sized to its contents
        int AutoSize = sbrNoAutoSize;
    };

    explicit StatusBar(QWidget* parent = nullptr);

    // Appends a panel; its number is the new count.
    int AddPanel(const QString& text, double widthTwips, int style = sbrText,
                 int autoSize = sbrNoAutoSize);
    int PanelCount() const { return int(panels_.size()); }
    // Raises error 35600 for a number outside 1 to PanelCount.
    const Panel& panel(int number) const;
    void setPanelText(int number, const QString& text);
    // What the panel shows now: its text, or the date or time of the program's clock.
    QString shownText(int number) const;
    // Where the panel lies, in the bar's pixels.
    QRect panelRect(int number) const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void repaintClockPanels();
    Panel& at(int number);
    // The width the panel's text needs, margins included.
    int textWidth(int number) const;
    // Every panel's width in pixels, in order.
    std::vector<int> panelWidths() const;
    // Where every panel lies, in order; the last takes the room that is left.
    std::vector<QRect> panelRects() const;

    std::vector<Panel> panels_;
    std::vector<QRect> drawnRects_;  // where the panels lay when the bar was last drawn
    QTimer clockTick_{this};         // one of the bar's children
};

}  // namespace forms
