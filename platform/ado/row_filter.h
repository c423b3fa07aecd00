#pragma once
// A recordset filter: comparisons of a field with a literal, joined by AND and OR, with
// parentheses. Literals are 'text' (a doubled quote stands for one), #date#, numbers, or a
// bare word such as %abc%. Operators: = <> < > <= >= LIKE, where * and % in a LIKE pattern
// match any run of characters. Text compares without case; a Null field meets nothing.

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace ado::detail {

class RowFilter {
  public:
    struct Node;
    // columnOf answers the column of a field name or -1. Raises 3001 for a text it cannot
    // read or a field it does not know.
    RowFilter(const QString& text, const std::function<int(const QString&)>& columnOf);
    ~RowFilter();

    // valueOf answers a column's value in the row being tested.
    bool matches(const std::function<QVariant(int)>& valueOf) const;

  private:
    std::unique_ptr<Node> root_;
};

}  // namespace ado::detail
