/*
 * Parses the text of a filter once into a tree of comparisons and then tests rows against it. The
 * parser descends by precedence: orExpression() calls andExpression(), which calls term(), and a
 * term is one comparison or a whole expression in parentheses. Each step moves pos_ past what it
 * has read, and text that fits no rule raises. matches() walks the finished tree and asks its
 * callback for a column's value when a comparison needs it.
 */
#include "ado/row_filter.h"

#include <QDateTime>
#include <QRegularExpression>
#include <optional>
#include <vector>

#include "ado/errors.h"
#include "ado/field_value.h"
#include "runtime/convert.h"

namespace ado::detail {

enum class Op { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, Like };

// And and Or nodes use left and right; a Compare node uses the other members. One literal may have
// several readings, as '5' is both a text and a number, and compare() picks one by the type of the
// cell.
struct RowFilter::Node {
    enum Kind { And, Or, Compare } kind = Compare;
    std::unique_ptr<Node> left, right;
    int column = -1;
    Op op = Op::Equal;
    QString literal;               // the literal's text
    std::optional<double> number;  // when the literal reads as a number
    QDateTime date;                // when the literal is a #date# or reads as one
    QRegularExpression pattern;    // for LIKE
};

namespace {

// Being noreturn lets callers such as literal() end on this call without returning a value.
[[noreturn]] void unreadable() {
    raise(err::WrongArguments);
}

class Parser {
  public:
    // Both arguments are kept by reference, so they must outlive the parser. The RowFilter
    // constructor parses within a single expression, which ensures it.
    Parser(const QString& text, const std::function<int(const QString&)>& columnOf)
        : text_(text), columnOf_(columnOf) {}

    std::unique_ptr<RowFilter::Node> parse() {
        auto node = orExpression();
        skipBlanks();
        // Anything left over is an error: in "a = 1 b" the comparison ends after the 1, and the b
        // raises.
        if (pos_ < text_.size()) unreadable();
        return node;
    }

  private:
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
    }

    // A keyword at the position, followed by a blank, a parenthesis or the end.
    bool keyword(QLatin1String word) {
        skipBlanks();
        if (text_.mid(pos_, word.size()).compare(word, Qt::CaseInsensitive) != 0) return false;
        // The test of the next character keeps "order" from being read as "or", while like'A*'
        // without a blank is accepted. pos_ passes the word only on success, so a caller can go on
        // to try something else.
        const qsizetype after = pos_ + word.size();
        if (after < text_.size() && !text_[after].isSpace() && text_[after] != QLatin1Char('(') &&
            text_[after] != QLatin1Char('\'') && text_[after] != QLatin1Char('#'))
            return false;
        pos_ = after;
        return true;
    }

    std::unique_ptr<RowFilter::Node> join(RowFilter::Node::Kind kind,
                                          std::unique_ptr<RowFilter::Node> left,
                                          std::unique_ptr<RowFilter::Node> right) {
        auto node = std::make_unique<RowFilter::Node>();
        node->kind = kind;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    // Or binds less tightly than and: "a=1 or b=2 and c=3" becomes an Or of a=1 and the And of the
    // other two. Repeated operators group from the left.
    std::unique_ptr<RowFilter::Node> orExpression() {
        auto node = andExpression();
        while (keyword(QLatin1String("or")))
            node = join(RowFilter::Node::Or, std::move(node), andExpression());
        return node;
    }

    std::unique_ptr<RowFilter::Node> andExpression() {
        auto node = term();
        while (keyword(QLatin1String("and")))
            node = join(RowFilter::Node::And, std::move(node), term());
        return node;
    }

    std::unique_ptr<RowFilter::Node> term() {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('(')) {
            ++pos_;
            // Starting again at the lowest precedence lets "(a=1 or b=2) and c=3" put the Or
            // beneath the And.
            auto node = orExpression();
            skipBlanks();
            if (pos_ >= text_.size() || text_[pos_] != QLatin1Char(')')) unreadable();
            ++pos_;
            return node;
        }
        return comparison();
    }

    QString fieldName() {
        skipBlanks();
        // Brackets allow names with blanks or signs, such as [Unit Price]; a bare name ends at the
        // first character that is not a letter, digit or underscore. An empty result is refused by
        // comparison().
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('[')) {
            const qsizetype close = text_.indexOf(QLatin1Char(']'), pos_);
            if (close < 0) unreadable();
            QString name = text_.mid(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            return name;
        }
        const qsizetype start = pos_;
        while (pos_ < text_.size() &&
               (text_[pos_].isLetterOrNumber() || text_[pos_] == QLatin1Char('_')))
            ++pos_;
        return text_.mid(start, pos_ - start);
    }

    Op comparisonOperator() {
        skipBlanks();
        if (keyword(QLatin1String("like"))) return Op::Like;
        // The two-character symbols come first. If "<" were tried before "<=", the "=" would be
        // left over and read as part of the literal.
        static const std::pair<QLatin1String, Op> symbols[] = {
            {QLatin1String("<>"), Op::NotEqual},     {QLatin1String("<="), Op::LessEqual},
            {QLatin1String(">="), Op::GreaterEqual}, {QLatin1String("="), Op::Equal},
            {QLatin1String("<"), Op::Less},          {QLatin1String(">"), Op::Greater}};
        for (const auto& [symbol, op] : symbols) {
            if (text_.mid(pos_, symbol.size()) == symbol) {
                pos_ += symbol.size();
                return op;
            }
        }
        unreadable();
    }

    // The literal's text; sets isDate for a #date#.
    QString literal(bool& isDate) {
        skipBlanks();
        if (pos_ >= text_.size()) unreadable();
        const QChar first = text_[pos_];
        if (first == QLatin1Char('\'')) {
            QString value;
            for (++pos_; pos_ < text_.size(); ++pos_) {
                // A doubled quote stands for one quote, so 'it''s' gives it's. A single quote ends
                // the text, and reaching the end of the filter without one raises.
                if (text_[pos_] != QLatin1Char('\'')) {
                    value += text_[pos_];
                } else if (pos_ + 1 < text_.size() && text_[pos_ + 1] == QLatin1Char('\'')) {
                    value += QLatin1Char('\'');
                    ++pos_;
                } else {
                    ++pos_;
                    return value;
                }
            }
            unreadable();
        }
        if (first == QLatin1Char('#')) {
            const qsizetype close = text_.indexOf(QLatin1Char('#'), pos_ + 1);
            if (close < 0) unreadable();
            isDate = true;
            QString value = text_.mid(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            return value;
        }
        // A bare word runs to the next blank or closing parenthesis.
        const qsizetype start = pos_;
        // The closing parenthesis is not consumed, because term() expects to find it: "(a=1)"
        // gives the literal 1.
        while (pos_ < text_.size() && !text_[pos_].isSpace() && text_[pos_] != QLatin1Char(')'))
            ++pos_;
        return text_.mid(start, pos_ - start);
    }

    std::unique_ptr<RowFilter::Node> comparison() {
        auto node = std::make_unique<RowFilter::Node>();
        const QString name = fieldName();
        if (name.isEmpty()) unreadable();
        // The name is resolved while parsing, so an unknown field raises when the filter is set,
        // even if there are no rows to test.
        node->column = columnOf_(name);
        if (node->column < 0) unreadable();
        node->op = comparisonOperator();
        bool isDate = false;
        node->literal = literal(isDate);
        // A literal in # signs must be a date. Any other is tried as a number and as a date, and a
        // failed reading is no error, since the text remains to compare with.
        if (isDate) {
            node->date = parseFilterDate(node->literal);
            if (!node->date.isValid()) unreadable();
        } else {
            bool ok = false;
            const double d = node->literal.toDouble(&ok);
            if (ok) node->number = d;
            node->date = parseDateTime(node->literal);
        }
        if (node->op == Op::Like) {
            // The pieces between wildcards are escaped and joined with ".*", so A*b. becomes
            // A.*b\. and its dot matches only a dot. The pattern is anchored: without a wildcard
            // the whole text has to match, ignoring case.
            QStringList parts;
            for (const QString& part :
                 node->literal.split(QRegularExpression(QStringLiteral("[*%]"))))
                parts << QRegularExpression::escape(part);
            const QString expression = parts.join(QStringLiteral(".*"));
            node->pattern = QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::DotMatchesEverythingOption);
        }
        return node;
    }

    // Dates in a filter are written month first, or in ISO form.
    static QDateTime parseFilterDate(const QString& text) {
        // A format must fit the whole text, so a date with a time is not taken by the date-only
        // form. 3/4/2024 is the 4th of March, at midnight.
        for (const QString& format :
             {QStringLiteral("M/d/yyyy H:mm:ss"), QStringLiteral("M/d/yyyy H:mm"),
              QStringLiteral("M/d/yyyy")}) {
            QDateTime parsed = QDateTime::fromString(text.trimmed(), format);
            if (parsed.isValid()) return parsed;
        }
        return parseDateTime(text.trimmed());
    }

    const QString& text_;
    const std::function<int(const QString&)>& columnOf_;
    qsizetype pos_ = 0;
};

// Turns a three-way order into the operator's answer; only the sign counts. An order of -1
// satisfies Less, LessEqual and NotEqual.
bool holds(Op op, int order) {
    switch (op) {
        case Op::Equal:
            return order == 0;
        case Op::NotEqual:
            return order != 0;
        case Op::Less:
            return order < 0;
        case Op::Greater:
            return order > 0;
        case Op::LessEqual:
            return order <= 0;
        case Op::GreaterEqual:
            return order >= 0;
        // compare() answers Like from the pattern before it gets here.
        case Op::Like:
            return false;
    }
    return false;
}

template <typename T>
int orderOf(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

QString textOf(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Double:
            return rt::CStr(value.toDouble());
        case QMetaType::QDateTime:
            // Year first with fixed widths makes text order follow time order, and lets LIKE
            // '2024-03*' find a month.
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        default:
            return value.toString();
    }
}

bool compare(const RowFilter::Node& node, const QVariant& value) {
    // A null satisfies no comparison, not even <>.
    if (value.isNull()) return false;
    if (node.op == Op::Like) return node.pattern.match(textOf(value)).hasMatch();
    const auto type = value.typeId();
    // Numeric cells are compared as numbers, so 10 is greater than 9, which as text it would not
    // be. A text cell holding 10 is still compared as text. For a Boolean cell true counts as 1,
    // while the literal True goes to the text comparison below.
    if (node.number &&
        (type == QMetaType::LongLong || type == QMetaType::Double || type == QMetaType::Bool))
        return holds(node.op, orderOf(value.toDouble(), *node.number));
    if (node.date.isValid() && type == QMetaType::QDateTime)
        return holds(node.op, orderOf(value.toDateTime(), node.date));
    return holds(node.op, textOf(value).compare(node.literal, Qt::CaseInsensitive));
}

// And and Or stop as soon as the left side decides, so the right side's values are then not
// fetched.
bool evaluate(const RowFilter::Node& node, const std::function<QVariant(int)>& valueOf) {
    switch (node.kind) {
        case RowFilter::Node::And:
            return evaluate(*node.left, valueOf) && evaluate(*node.right, valueOf);
        case RowFilter::Node::Or:
            return evaluate(*node.left, valueOf) || evaluate(*node.right, valueOf);
        case RowFilter::Node::Compare:
            return compare(node, valueOf(node.column));
    }
    return false;
}

}  // namespace

// Parsing happens in the constructor and raises on bad text, so a RowFilter that exists has a
// complete tree for matches() to walk.
RowFilter::RowFilter(const QString& text, const std::function<int(const QString&)>& columnOf)
    : root_(Parser(text, columnOf).parse()) {}

// Destroying the tree needs the full definition of Node, which stands above in this file.
RowFilter::~RowFilter() = default;

bool RowFilter::matches(const std::function<QVariant(int)>& valueOf) const {
    return evaluate(*root_, valueOf);
}

}  // namespace ado::detail
