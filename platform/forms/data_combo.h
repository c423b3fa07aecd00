#pragma once
// The data-bound combo: lists one field (ListField) of every row of its row source, a
// recordset it keeps alive while bound. BoundText is the text chosen or typed.

#include <QComboBox>
#include <memory>

namespace ado {
class Recordset;
}

namespace forms {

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

  signals:
    void Click(int Area);
    void Change();

  private:
    void fill();

    QString listField_;
    std::shared_ptr<ado::Recordset> rowSource_;
};

}  // namespace forms
