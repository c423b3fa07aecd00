#pragma once
// The data grid: the rows of its data source (a recordset it keeps alive while bound)
// under a caption, edited in place. A changed cell is written through the recordset at
// once; the last row adds a record. A write the database refuses raises Error(DataError,
// Response): 6153 for a refused duplicate, 6160 for any other refusal; with Response left
// at 1 the grid says itself, in plain words, that the change was not saved. The refused value is
// dropped and the rows are read again.

#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QTableWidget;

namespace ado {
class Recordset;
}

namespace forms {

enum DataGridError : int { kDataGridDuplicate = 6153, kDataGridWriteRefused = 6160 };

class DataGrid final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

  public:
    DataGrid(QWidget* container, const QString& name);

    QString Caption() const;
    void setCaption(const QString& caption);
    const std::shared_ptr<ado::Recordset>& DataSource() const { return dataSource_; }
    void setDataSource(std::shared_ptr<ado::Recordset> recordset);
    bool AllowAddNew() const { return allowAddNew_; }
    void setAllowAddNew(bool allow);

    // Rows shown, the row for a new record included; text of a cell (0-based).
    int rowCount() const;
    int columnCount() const;
    QString cellText(int row, int col) const;
    // Writes a cell as a user's edit does.
    void editCell(int row, int col, const QString& text);
    QTableWidget* table() const { return table_; }

  signals:
    void Error(int DataError, int& Response);
    void LostFocus();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void reload();
    void write(int row, int col, const QString& text);

    QLabel* caption_;
    QTableWidget* table_;
    std::shared_ptr<ado::Recordset> dataSource_;
    std::vector<int64_t> bookmarks_;
    bool allowAddNew_ = true;
    bool loading_ = false;
};

}  // namespace forms
