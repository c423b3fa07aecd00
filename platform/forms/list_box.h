#pragma once
// The list box: a list of texts, one chosen (ListIndex) or several ticked (Selected), in a
// one-pixel frame whose every edge shows at every display scale.

#include <QListWidget>

namespace forms {

class ListBox final : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex)
    Q_PROPERTY(int ListCount READ ListCount)

  public:
    ListBox(QWidget* container, const QString& name);

    Q_INVOKABLE void AddItem(const QString& item, int index = -1);
    Q_INVOKABLE void RemoveItem(int index);  // error 5 outside the list
    Q_INVOKABLE void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int index) const;  // "" outside the list
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);  // -1 for none; error 380 outside the list
    QString Text() const { return List(ListIndex()); }
    bool Selected(int index) const;
    void setSelected(int index, bool selected);  // error 381 outside the list

  signals:
    void Click();
    void DblClick();

  protected:
    // Draws its own frame: Qt's loses its right or bottom edge at fractional scales (150 %).
    bool event(QEvent* event) override;
};

}  // namespace forms
