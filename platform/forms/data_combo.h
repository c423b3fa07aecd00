#pragma once
// The data-bound combo: lists one field (ListField) of every row of its row source, a
// recordset it keeps alive while bound. BoundText is the text chosen or typed; Change follows
// every change of it.
// Click(Area) reports where the user acted: 0 the drop-down button (raised before the list
// opens, so a handler can bind the list afresh), 2 a choice from the list. KeyPress comes
// before the edit field has a typed character (Tab, which moves the focus, is none); setting
// KeyAscii to 0 drops it.

#include <QComboBox>
#include <memory>

namespace ado {
class Recordset;
}

namespace forms {

enum DataComboArea : int { dbcAreaButton = 0, dbcAreaEdit = 1, dbcAreaList = 2 };

class DataCombo final : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString BoundText READ BoundText WRITE setBoundText)
    Q_PROPERTY(QString ListField READ ListField WRITE setListField)

  public:
    DataCombo(QWidget* container, const QString& name);

    QString ListField() const { return listField_; }
    void setListField(const QString& field);
    const std::shared_ptr<ado::Recordset>& RowSource() const { return rowSource_; }
    void setRowSource(std::shared_ptr<ado::Recordset> recordset);
    QString Text() const { return currentText(); }
    void setText(const QString& text) { setEditText(text); }
    QString BoundText() const { return currentText(); }
    void setBoundText(const QString& text) { setEditText(text); }
    // The listed texts, in the row source's order.
    QStringList listTexts() const;
    Q_INVOKABLE void Refresh() { fill(); }

    void showPopup() override;

  signals:
    void Click(int Area);
    void Change();
    void KeyPress(int& KeyAscii);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fill();

    QString listField_;
    std::shared_ptr<ado::Recordset> rowSource_;
    bool filling_ = false;
};

}  // namespace forms
