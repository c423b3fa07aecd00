#pragma once
// A composed report: its pages as lists of drawing items in points (1/72 inch) from the
// page's top left corner. Painting, printing, PDF and the preview all draw these items, a page
// at a time.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace report {

struct TextItem {
    QRectF rect;
    QString text;
    QFont font;     // pixel size in points
    int flags = 0;  // Qt::AlignmentFlag | Qt::TextWordWrap
    QColor color = Qt::black;
    bool operator==(const TextItem&) const = default;
};
struct FillItem {
    QRectF rect;
    QColor color;
    bool operator==(const FillItem&) const = default;
};
struct LineItem {
    QLineF line;
    QColor color;
    qreal width = 0.5;
    bool operator==(const LineItem&) const = default;
};
struct PictureItem {
    QRectF rect;
    QImage image;
    bool operator==(const PictureItem&) const = default;
};
using Item = std::variant<TextItem, FillItem, LineItem, PictureItem>;

struct Page {
    std::vector<Item> items;
    // The texts of the page in drawing order, for searching a page.
    QStringList texts() const;
    bool operator==(const Page&) const = default;
};

struct Document {
    QString caption;
    QSizeF pageSize;  // points
    std::vector<Page> pages;
};

// Pages drawn one at a time: a whole document, or a report's composer, which composes again a
// page it let go when it is asked for it.
class PageSource {
  public:
    virtual ~PageSource() = default;
    virtual QString caption() const = 0;
    virtual QSizeF pageSize() const = 0;
    // The pages there are so far.
    virtual int pageCount() const = 0;
    // A page (0-based, below pageCount), valid until the next call of a member that is not
    // const.
    virtual const Page& page(int index) = 0;
};

// A whole document's pages.
class DocumentPages final : public PageSource {
  public:
    explicit DocumentPages(const Document& document) : document_(document) {}
    QString caption() const override { return document_.caption; }
    QSizeF pageSize() const override { return document_.pageSize; }
    int pageCount() const override { return int(document_.pages.size()); }
    const Page& page(int index) override { return document_.pages.at(size_t(index)); }

  private:
    const Document& document_;
};

}  // namespace report
