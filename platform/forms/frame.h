#pragma once
// The frame: an etched box with its caption on the top edge that holds controls, placed
// from its own top-left corner; disabling it disables everything in it.

#include <QWidget>

namespace forms {

class Frame final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)

  public:
    Frame(QWidget* container, const QString& name);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t oleColor);
    bool Enabled() const { return isEnabled(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    uint32_t backColor_ = 0x8000000F;
};

}  // namespace forms
