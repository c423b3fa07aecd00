#pragma once
// The hierarchical flex grid: a read-only grid of texts with fixed (heading) rows and
// columns, a current cell (Row, Col, Text), widths in twips, and a recordset as data source
// (a heading row of field names and one row per record). The grid keeps its data source
// alive for as long as it is bound.

#include <QTableWidget>
#include <memory>

namespace ado {
class Recordset;
}

namespace forms {

// Members reached by dispatch identifier.
enum FlexGridDispid : int { kFlexGridFocusRect = 15, kFlexGridForeColorSel = 17 };

class FlexGrid final : public QTableWidget {
    Q_OBJECT
    Q_PROPERTY(int Rows READ Rows WRITE setRows)
    Q_PROPERTY(int Cols READ Cols WRITE setCols)
    Q_PROPERTY(int Row READ Row WRITE setRow)
    Q_PROPERTY(int Col READ Col WRITE setCol)
    Q_PROPERTY(QString Text READ Text WRITE setText)

  public:
    FlexGrid(QWidget* container, const QString& name);

    int Rows() const { return rowCount(); }
    void setRows(int rows);  // error 30009 when not above FixedRows
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);  // error 30010 when not below Rows
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);

    int Row() const { return currentRow(); }
    void setRow(int row);  // error 30009 outside the rows
    int Col() const { return currentColumn(); }
    void setCol(int col);  // error 30010 outside the columns
    QString Text() const { return TextMatrix(Row(), Col()); }
    void setText(const QString& text) { setTextMatrix(Row(), Col(), text); }
    // Error 381 outside the grid.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    double ColWidth(int col) const;  // twips; error 381 outside the columns
    void setColWidth(int col, double twips);
    double Width() const;  // twips

    int FocusRect() const { return focusRect_; }
    void setFocusRect(int style);  // 0 none, 1 light, 2 heavy
    uint32_t ForeColorSel() const { return foreColorSel_; }
    void setForeColorSel(uint32_t oleColor);
    void setByDispid(int dispid, const QVariant& value);  // error 438 for other ids

    // Shows the recordset's rows under a heading row of its field names.
    void setDataSource(std::shared_ptr<ado::Recordset> recordset);
    const std::shared_ptr<ado::Recordset>& DataSource() const { return dataSource_; }

    // The grid's window becomes the active one, so that keys reach the grid.
    Q_INVOKABLE void SetFocus() {
        window()->activateWindow();
        setFocus(Qt::OtherFocusReason);
    }

  signals:
    void Click();
    void DblClick();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void styleCell(int row, int col);
    void restyle();  // every cell, fixed or not
    QTableWidgetItem* cell(int row, int col) const;
    void checkCell(int row, int col) const;

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int focusRect_ = 1;
    uint32_t foreColorSel_ = 0x8000000E;  // highlight text
    std::shared_ptr<ado::Recordset> dataSource_;
};

}  // namespace forms
