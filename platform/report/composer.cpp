#include "report/composer.h"

#include "report/box_text.h"
#include "report/script_shaping.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace report {

namespace {

constexpr qreal kPad = 3;             // inside a cell or block line
constexpr qreal kPageHeader = 44;     // picture, title and date, then a rule
constexpr qreal kReportHeader = 30;   // first page only
constexpr qreal kFooter = 26;         // rule, picture and page number
constexpr qreal kDetailIndent = 18;   // detail blocks under their group
constexpr qreal kGroupKeepWith = 40;  // room a group wants below it for its first detail row

const QColor kRule(0x80, 0x80, 0x80);
const QColor kRowRule(0xD0, 0xD0, 0xD0);
const QColor kHeadingFill(0xDC, 0xE6, 0xF0);
const QColor kGroupFill(0xF0, 0xF0, 0xF0);
const QColor kHeadingText(0x00, 0x00, 0x80);

QFont reportFont(int points, bool bold) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(points);  // one pixel of the layout is one point of the page
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Unshaped Latin text: each letter its own glyph, so that the text of a PDF can be found
    // and copied as written ("fi", "ti" and "ff" would otherwise become ligature glyphs).
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The widest word of a text: a column narrower than this would cut the word.
qreal widestWord(const QFont& font, const QString& text) {
    qreal widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, printedWidth(font, word));
    return std::ceil(widest);
}

// Where the writer is on its pages: enough to go on writing from there.
struct WriterPlace {
    int pageNumber = 0;  // the page being written; 0 before the first
    qreal y = 0;
    qreal bodyTop = 0;
};

// Places items page by page; a new page gets its header and footer at once. Each page is
// handed on as it is complete.
class PageWriter {
  public:
    using PageDone = std::function<void(int number, Page&& page)>;

    // Begins the first page, or goes on from a place on a page whose items so far are not
    // there (that page is handed on incomplete).
    PageWriter(const ReportLayout& layout, const PageSetup& setup, PageDone done,
               const WriterPlace& from)
        : layout_(layout), setup_(setup), done_(std::move(done)) {
        left_ = setup.margins.left();
        width_ = setup.size.width() - setup.margins.left() - setup.margins.right();
        bottom_ = setup.size.height() - setup.margins.bottom() - kFooter;
        pageNumber_ = from.pageNumber;
        y_ = from.y;
        bodyTop_ = from.bodyTop;
        if (pageNumber_ == 0) newPage();
    }

    WriterPlace place() const { return {pageNumber_, y_, bodyTop_}; }
    qreal left() const { return left_; }
    qreal width() const { return width_; }
    qreal y() const { return y_; }
    void advance(qreal height) { y_ += height; }
    bool fits(qreal height) const { return y_ + height <= bottom_ + 0.01; }
    // The height a fresh page offers below its header.
    qreal pageRoom() const { return bottom_ - bodyTop_; }
    // The height left on this page.
    qreal room() const { return bottom_ - y_; }
    bool atPageTop() const { return y_ <= bodyTop_ + 0.01; }

    // Runs after the header of every later page (column headings of the running band).
    void setPageStart(std::function<void()> start) { pageStart_ = std::move(start); }

    void newPage() {
        if (pageNumber_ > 0) done_(pageNumber_, std::move(current_));
        current_ = Page();
        ++pageNumber_;
        y_ = setup_.margins.top();
        if (pageNumber_ == 1) reportHeader();
        pageHeader();
        pageFooter();
        bodyTop_ = y_;
        if (pageStart_) pageStart_();
    }

    void text(const QRectF& rect, const QString& text, const QFont& font, int flags,
              const QColor& color = Qt::black) {
        page().items.emplace_back(TextItem{rect, text, font, flags, color});
    }
    void fill(const QRectF& rect, const QColor& color) {
        page().items.emplace_back(FillItem{rect, color});
    }
    void rule(qreal y, const QColor& color, qreal from, qreal to) {
        page().items.emplace_back(LineItem{QLineF(from, y, to, y), color, 0.5});
    }

    // Hands on the page being written: the last page is complete.
    void finish() { done_(pageNumber_, std::move(current_)); }

  private:
    Page& page() { return current_; }

    void reportHeader() {
        text(QRectF(left_, y_, width_, kReportHeader - 4), layout_.reportHeader,
             reportFont(18, true), Qt::AlignHCenter | Qt::AlignVCenter, kHeadingText);
        y_ += kReportHeader;
    }

    void pageHeader() {
        const QRectF band(left_, y_, width_, 32);
        if (!setup_.headerPicture.isNull())
            page().items.emplace_back(PictureItem{QRectF(left_, y_, 32, 32), setup_.headerPicture});
        text(band, layout_.title, reportFont(14, true), Qt::AlignCenter);
        text(band, QLocale().toString(setup_.printedOn, QLocale::ShortFormat),
             reportFont(10, false), Qt::AlignRight | Qt::AlignVCenter);
        rule(y_ + 38, kRule, left_, left_ + width_);
        y_ += kPageHeader;
    }

    void pageFooter() {
        const qreal top = bottom_ + 4;
        rule(top, kRule, left_, left_ + width_);
        if (!setup_.footerPicture.isNull())
            page().items.emplace_back(
                PictureItem{QRectF(left_, top + 4, 16, 16), setup_.footerPicture});
        text(QRectF(left_, top + 4, width_, 16), QStringLiteral("Page %1").arg(pageNumber_),
             reportFont(9, false), Qt::AlignRight | Qt::AlignVCenter);
    }

    const ReportLayout& layout_;
    const PageSetup& setup_;
    PageDone done_;
    Page current_;
    int pageNumber_ = 0;
    std::function<void()> pageStart_;
    qreal left_ = 0, width_ = 0, bottom_ = 0, y_ = 0, bodyTop_ = 0;
};

// Lays a band in columns: headings, then one line of cells per row.
class ColumnsBand {
  public:
    ColumnsBand(PageWriter& writer, const Band& band, qreal indent)
        : writer_(writer), band_(band), left_(writer.left() + indent) {
        qreal x = left_;
        for (const qreal w : columnWidths(band, writer.width() - indent)) {
            columns_.push_back(QRectF(x, 0, w, 0));
            x += w;
        }
    }

    void headings() {
        QStringList labels;
        for (const FieldBox& box : band_.boxes)
            labels << box.label;
        const qreal height = rowHeight(labels, headingFont_);
        if (!writer_.fits(height + rowHeight({QString()}, bodyFont_))) writer_.newPage();
        writer_.fill(QRectF(left_, writer_.y(), columns_.back().right() - left_, height),
                     kHeadingFill);
        place(labels, headingFont_, height, kHeadingText);
    }

    void row(const QStringList& texts) {
        qreal height = rowHeight(texts, bodyFont_);
        if (!writer_.fits(height)) writer_.newPage();  // the headings come with the page
        height = std::min(height, writer_.room());
        place(texts, bodyFont_, height, Qt::black);
        writer_.rule(writer_.y(), kRowRule, left_, columns_.back().right());
    }

  private:
    // Shares of the width by weight, but each column at least as wide as its heading's
    // widest word: the columns that need more take it from the others.
    std::vector<qreal> columnWidths(const Band& band, qreal width) const {
        const size_t n = band.boxes.size();
        std::vector<qreal> least(n), widths(n);
        std::vector<bool> fixed(n, false);
        for (size_t c = 0; c < n; ++c)
            least[c] = widestWord(headingFont_, band.boxes[c].label) + 2 * kPad;
        for (bool changed = true; changed;) {
            changed = false;
            qreal room = width, weights = 0;
            for (size_t c = 0; c < n; ++c) {
                if (fixed[c])
                    room -= widths[c];
                else
                    weights += std::max<qreal>(band.boxes[c].weight, 0.1);
            }
            for (size_t c = 0; c < n; ++c) {
                if (fixed[c]) continue;
                widths[c] = room * std::max<qreal>(band.boxes[c].weight, 0.1) / weights;
                if (widths[c] < least[c]) {
                    widths[c] = least[c];
                    fixed[c] = true;
                    changed = true;
                }
            }
        }
        return widths;
    }

    qreal rowHeight(const QStringList& texts, const QFont& font) const {
        qreal height = 0;
        for (size_t c = 0; c < columns_.size(); ++c) {
            const QString text = qsizetype(c) < texts.size() ? texts[qsizetype(c)] : QString();
            height = std::max(height, boxTextHeight(font, text, columns_[c].width() - 2 * kPad));
        }
        return height + 2 * kPad;
    }

    void place(const QStringList& texts, const QFont& font, qreal height, const QColor& color) {
        for (size_t c = 0; c < columns_.size(); ++c) {
            const QString text = qsizetype(c) < texts.size() ? texts[qsizetype(c)] : QString();
            const QRectF cell(columns_[c].left() + kPad, writer_.y() + kPad,
                              columns_[c].width() - 2 * kPad, height - 2 * kPad);
            writer_.text(cell, text, font, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, color);
        }
        writer_.advance(height);
    }

    PageWriter& writer_;
    const Band& band_;
    qreal left_;
    std::vector<QRectF> columns_;
    QFont headingFont_ = reportFont(10, true);
    QFont bodyFont_ = reportFont(10, false);
};

// Lays a band as blocks: one "label  value" line per box, the labels in a column of their own.
class BlocksBand {
  public:
    BlocksBand(PageWriter& writer, const Band& band, qreal indent, bool shaded)
        : writer_(writer),
          band_(band),
          left_(writer.left() + indent),
          width_(writer.width() - indent),
          shaded_(shaded) {
        for (const FieldBox& box : band.boxes)
            labelWidth_ = std::max(labelWidth_, printedWidth(labelFont_, box.label));
        labelWidth_ = std::min(labelWidth_ + 12, width_ * 0.4);
    }

    qreal height(const QStringList& texts) const {
        qreal total = 2 * kPad;
        for (size_t b = 0; b < band_.boxes.size(); ++b)
            total += lineHeight(texts, b);
        return total;
    }

    void block(const QStringList& texts, qreal keepWith = 0) {
        const qreal total = height(texts);
        if (!writer_.fits(total + keepWith) && !writer_.atPageTop() &&
            total + keepWith <= writer_.pageRoom())
            writer_.newPage();
        if (shaded_ && writer_.fits(total))
            writer_.fill(QRectF(left_, writer_.y(), width_, total), kGroupFill);
        writer_.advance(kPad);
        for (size_t b = 0; b < band_.boxes.size(); ++b) {
            qreal line = lineHeight(texts, b);
            if (!writer_.fits(line)) writer_.newPage();  // a block taller than a page
            line = std::min(line, writer_.room());
            const qreal valueLeft = left_ + kPad + labelWidth_;
            writer_.text(QRectF(left_ + kPad, writer_.y() + 1, labelWidth_, line - 2),
                         band_.boxes[b].label, labelFont_, Qt::AlignLeft | Qt::AlignTop,
                         kHeadingText);
            writer_.text(
                QRectF(valueLeft, writer_.y() + 1, left_ + width_ - kPad - valueLeft, line - 2),
                text(texts, b), valueFont_, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
            writer_.advance(line);
        }
        writer_.advance(kPad);
        writer_.rule(writer_.y(), kRowRule, left_, left_ + width_);
    }

  private:
    static QString text(const QStringList& texts, size_t b) {
        return qsizetype(b) < texts.size() ? texts[qsizetype(b)] : QString();
    }
    qreal lineHeight(const QStringList& texts, size_t b) const {
        const qreal valueWidth = width_ - 2 * kPad - labelWidth_;
        return std::max(boxTextHeight(labelFont_, band_.boxes[b].label, labelWidth_),
                        boxTextHeight(valueFont_, text(texts, b), valueWidth)) +
               2;
    }

    PageWriter& writer_;
    const Band& band_;
    qreal left_, width_;
    bool shaded_;
    qreal labelWidth_ = 0;
    QFont labelFont_ = reportFont(10, true);
    QFont valueFont_ = reportFont(10, false);
};

// The rows of a list, in order; a copy of a row is given each time.
class RowList final : public RowSource {
  public:
    explicit RowList(std::vector<ReportRow> rows) : rows_(std::move(rows)) {}
    std::optional<ReportRow> next() override {
        if (next_ >= rows_.size()) return std::nullopt;
        return rows_[next_++];
    }
    int64_t mark() override { return int64_t(next_); }
    void seek(int64_t mark) override { next_ = size_t(mark); }

  private:
    std::vector<ReportRow> rows_;
    size_t next_ = 0;
};

// Most pages kept composed: the few around the one shown, and the last ones composed.
constexpr size_t kKeptPages = 8;

}  // namespace

// Where a step of the composition began: composing from there again gives the same pages.
struct PageComposer::Start {
    int64_t row = 0;    // the source's mark of the row being laid out, or of the next one
    size_t detail = 0;  // the next detail row of that row, in a group's detail
    bool inDetail = false;
    WriterPlace place;  // page 0: the report's beginning
};

// The rows laid out one at a time: a row of the top band, or a group's block or one of its
// detail rows. Pages are handed on when the next one starts, or when the rows run out.
class PageComposer::Sequence {
  public:
    using PageDone = PageWriter::PageDone;

    // From the report's beginning, or from where a step began (the page it began on is not
    // handed on: its items before that step are not there).
    Sequence(const ReportLayout& layout, RowSource& rows, const PageSetup& setup, PageDone done,
             const Start& from)
        : layout_(layout),
          rows_(rows),
          resumedPage_(from.place.pageNumber),
          done_(std::move(done)),
          writer_(
              layout, setup,
              [this](int number, Page&& page) {
                  if (number > resumedPage_) done_(number, std::move(page));
              },
              from.place) {
        const bool resumed = from.place.pageNumber > 0;
        rows_.seek(from.row);
        if (layout_.detail || layout_.top.arrangement == Arrangement::Blocks)
            blocks_.emplace(writer_, layout_.top, 0, layout_.detail.has_value());
        else
            startColumns(layout_.top, 0, !resumed);
        if (!from.inDetail) return;
        currentRow_ = from.row;
        current_ = rows_.next();
        detail_ = from.detail;
        if (current_) startDetail(false);
    }

    bool finished() const { return finished_; }
    // The page being laid out.
    int pageNumber() const { return writer_.place().pageNumber; }
    // Whether the page of that number is the one being laid out, whole from its beginning.
    bool laysOutWhole(int number) const {
        return !finished_ && number == pageNumber() && number > resumedPage_;
    }
    // Where the last step began.
    const Start& stepStart() const { return stepStart_; }
    // The source was moved by another sequence: it is put back here before the next step.
    void park(int64_t mark) { parked_ = mark; }
    void unpark() {
        if (parked_) rows_.seek(*std::exchange(parked_, std::nullopt));
    }

    void step() {
        if (!current_) {
            currentRow_ = rows_.mark();
            current_ = rows_.next();
        }
        stepStart_ = Start{currentRow_, detail_, inDetail_, writer_.place()};
        if (!current_) {
            writer_.finish();
            finished_ = true;
        } else if (!layout_.detail) {
            const ReportRow row = std::move(*current_);
            current_.reset();
            if (columns_)
                columns_->row(row.texts);
            else
                blocks_->block(row.texts);
        } else if (!inDetail_) {
            groupStep(*current_);
        } else {
            detailStep(*current_);
        }
    }

  private:
    // Column headings at the top of every later page, until the band ends; and now, unless
    // the band goes on from an earlier page.
    void startColumns(const Band& band, qreal indent, bool headingsNow) {
        columns_.emplace(writer_, band, indent);
        writer_.setPageStart([this] { columns_->headings(); });
        if (headingsNow) columns_->headings();
    }

    void startDetail(bool headingsNow) {
        inDetail_ = true;
        if (layout_.detail->arrangement == Arrangement::Blocks)
            detailBlocks_.emplace(writer_, *layout_.detail, kDetailIndent, false);
        else
            startColumns(*layout_.detail, kDetailIndent, headingsNow);
    }

    void groupStep(const ReportRow& group) {
        blocks_->block(group.texts, group.children.empty() ? 0 : kGroupKeepWith);
        if (group.children.empty()) return endGroup();
        detail_ = 0;
        startDetail(true);
    }

    void detailStep(const ReportRow& group) {
        // A group read again may have fewer rows than when its pages were first composed.
        if (detail_ < group.children.size()) {
            const QStringList& texts = group.children[detail_++].texts;
            if (columns_)
                columns_->row(texts);
            else
                detailBlocks_->block(texts);
        }
        if (detail_ < group.children.size()) return;
        writer_.setPageStart(nullptr);
        columns_.reset();
        detailBlocks_.reset();
        inDetail_ = false;
        endGroup();
    }

    void endGroup() {
        writer_.advance(6);
        current_.reset();
    }

    const ReportLayout& layout_;
    RowSource& rows_;
    const int resumedPage_;
    PageDone done_;
    PageWriter writer_;
    std::optional<BlocksBand> blocks_;        // the top band in blocks, or the groups
    std::optional<ColumnsBand> columns_;      // the top band or a group's detail in columns
    std::optional<BlocksBand> detailBlocks_;  // a group's detail in blocks
    std::optional<ReportRow> current_;        // the top row being laid out
    int64_t currentRow_ = 0;                  // its mark
    size_t detail_ = 0;                       // the next detail row of the current group
    bool inDetail_ = false;
    bool finished_ = false;
    Start stepStart_;
    std::optional<int64_t> parked_;
};

PageComposer::PageComposer(ReportLayout layout, std::unique_ptr<RowSource> rows, PageSetup setup)
    : layout_(std::move(layout)), setup_(std::move(setup)), rows_(std::move(rows)) {
    Start beginning;
    beginning.row = rows_->mark();
    starts_.push_back(beginning);
    first_ = std::make_unique<Sequence>(
        layout_, *rows_, setup_,
        [this](int number, Page&& page) {
            ++complete_;
            if (collecting_) collecting_->push_back(page);
            keep(number - 1, std::move(page));
        },
        beginning);
    onSource_ = first_.get();
}

PageComposer::PageComposer(ReportLayout layout, std::vector<ReportRow> rows, PageSetup setup)
    : PageComposer(std::move(layout), std::make_unique<RowList>(std::move(rows)),
                   std::move(setup)) {}

PageComposer::~PageComposer() = default;

QString PageComposer::caption() const {
    return layout_.caption;
}

QSizeF PageComposer::pageSize() const {
    return setup_.size;
}

int PageComposer::pageCount() const {
    return complete_;
}

bool PageComposer::finished() const {
    return !first_;
}

void PageComposer::composeNextPage() {
    composeUntil(complete_ + 1);
}

void PageComposer::composeUntil(int count) {
    while (first_ && complete_ < count) {
        runOn(*first_);
        const int before = first_->pageNumber();
        first_->step();
        for (int number = before + 1; number <= first_->pageNumber(); ++number)
            starts_.push_back(first_->stepStart());
        if (first_->finished()) {
            if (onSource_ == first_.get()) onSource_ = nullptr;
            first_.reset();
        }
    }
}

void PageComposer::composeAll() {
    composeUntil(std::numeric_limits<int>::max());
}

const Page& PageComposer::page(int index) {
    if (index >= complete_) composeUntil(index + 1);
    if (index < 0 || index >= complete_) throw std::out_of_range("no such page of the report");
    if (const Page* page = kept(index)) return *page;
    return composeAgain(index);
}

Document PageComposer::finish() {
    Document document{caption(), pageSize(), {}};
    for (int index = 0; index < complete_; ++index)
        document.pages.push_back(page(index));
    // The pages left are taken as they are first composed.
    collecting_ = &document.pages;
    try {
        composeAll();
    } catch (...) {
        collecting_ = nullptr;
        throw;
    }
    collecting_ = nullptr;
    return document;
}

const Page& PageComposer::composeAgain(int index) {
    const int number = index + 1;
    // Pages asked for one after another are composed by one sequence going on.
    if (!again_ || !again_->laysOutWhole(number)) {
        if (onSource_) onSource_->park(rows_->mark());
        onSource_ = nullptr;
        again_.reset();
        again_ = std::make_unique<Sequence>(
            layout_, *rows_, setup_,
            [this](int done, Page&& page) { keep(done - 1, std::move(page)); },
            starts_[size_t(index)]);
        onSource_ = again_.get();
    }
    runOn(*again_);
    const Page* page = nullptr;
    while (!(page = kept(index)) && !again_->finished())
        again_->step();
    if (page) return *page;
    static const Page missing;  // its rows are no longer there
    return missing;
}

void PageComposer::runOn(Sequence& sequence) {
    if (onSource_ == &sequence) return;
    if (onSource_) onSource_->park(rows_->mark());
    sequence.unpark();
    onSource_ = &sequence;
}

const Page* PageComposer::kept(int index) {
    const auto found = std::find_if(kept_.begin(), kept_.end(),
                                    [index](const auto& kept) { return kept.first == index; });
    if (found == kept_.end()) return nullptr;
    std::rotate(found, found + 1, kept_.end());  // the last used goes to the back
    return &kept_.back().second;
}

void PageComposer::keep(int index, Page&& page) {
    std::erase_if(kept_, [index](const auto& kept) { return kept.first == index; });
    if (kept_.size() == kKeptPages) kept_.erase(kept_.begin());
    kept_.emplace_back(index, std::move(page));
}

Document compose(const ReportLayout& layout, const std::vector<ReportRow>& rows,
                 const PageSetup& setup) {
    PageComposer composer(layout, rows, setup);
    return composer.finish();
}

QImage defaultEmblem(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x4E, 0x79));
    painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    // A gear: a ring with eight teeth around a hub.
    painter.translate(s / 2, s / 2);
    painter.setBrush(Qt::white);
    for (int tooth = 0; tooth < 8; ++tooth) {
        painter.drawRect(QRectF(-s * 0.06, -s * 0.38, s * 0.12, s * 0.14));
        painter.rotate(45);
    }
    painter.drawEllipse(QPointF(0, 0), s * 0.28, s * 0.28);
    painter.setBrush(QColor(0x1F, 0x4E, 0x79));
    painter.drawEllipse(QPointF(0, 0), s * 0.12, s * 0.12);
    return image;
}

}  // namespace report
