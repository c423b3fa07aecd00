#pragma once
// The list view in its report view: column headers (each with a Key, its text and width)
// and list items (1-based) with their sub-items, one per further column. Items and headers
// are handles onto the view; a handle of a removed item must not be used.

#include <QTreeWidget>

namespace forms {

class ListView;

class ColumnHeader {
  public:
    ColumnHeader(ListView* view, int column) : view_(view), column_(column) {}
    int Index() const { return column_ + 1; }
    QString Key() const;
    QString Text() const;
    void setText(const QString& text);
    double Width() const;  // twips
    void setWidth(double twips);

  private:
    ListView* view_;
    int column_;
};

class ColumnHeaderCollection {
  public:
    explicit ColumnHeaderCollection(ListView* view) : view_(view) {}
    // A header at the end; width in twips (negative: the view's default).
    ColumnHeader Add(const QString& key = {}, const QString& text = {}, double width = -1);
    int Count() const;
    ColumnHeader Item(int index) const;  // 1-based; error 35600 outside
    void Clear();

  private:
    ListView* view_;
};

class ListItem {
  public:
    explicit ListItem(QTreeWidgetItem* item = nullptr) : item_(item) {}
    bool isNothing() const { return item_ == nullptr; }
    int Index() const;
    QString Key() const;
    QString Text() const;
    void setText(const QString& text);
    // Sub-item i is the text in column i + 1 (1-based); error 380 beyond the columns.
    QString SubItems(int index) const;
    void setSubItems(int index, const QString& text);
    bool Selected() const;
    void setSelected(bool selected);
    bool Checked() const;
    void setChecked(bool checked);
    QTreeWidgetItem* item() const { return item_; }

  private:
    QTreeWidgetItem* item_;
};

class ListItemCollection {
  public:
    explicit ListItemCollection(ListView* view) : view_(view) {}
    // An item at the 1-based index (or at the end when absent); error 35602 for a key in use.
    ListItem Add(int index = -1, const QString& key = {}, const QString& text = {});
    int Count() const;
    ListItem Item(int index) const;           // 1-based; error 35600 outside
    ListItem Item(const QString& key) const;  // error 35601 when no item has the key
    void Remove(int index);
    void Clear();

  private:
    ListView* view_;
};

class ListView final : public QTreeWidget {
    Q_OBJECT

  public:
    ListView(QWidget* container, const QString& name);

    ColumnHeaderCollection ColumnHeaders() { return ColumnHeaderCollection(this); }
    ListItemCollection ListItems() { return ListItemCollection(this); }
    // The item with the focus (the one clicked or chosen last); nothing when none.
    ListItem SelectedItem() const;
    void setSelectedItem(const ListItem& item);
    bool FullRowSelect() const;
    void setFullRowSelect(bool on);
    bool GridLines() const { return gridLines_; }
    void setGridLines(bool on);
    bool Checkboxes() const { return checkboxes_; }
    void setCheckboxes(bool on);
    double Width() const;  // twips

  signals:
    void Click();
    void DblClick();
    void ItemClick(forms::ListItem Item);
    void ItemCheck(forms::ListItem Item);
    void ColumnClick(forms::ColumnHeader ColumnHeader);

  private:
    friend class ColumnHeaderCollection;
    int headerCount_ = 0;
    bool gridLines_ = false;
    bool checkboxes_ = false;
};

}  // namespace forms
