#pragma once
// A recordset: the rows of one query over an open connection, walked with a cursor,
// read and written through its fields.
//
// Opening a query reads its whole result at once (a keyset the size of the result), so
// RecordCount is exact, bookmarks stay valid and moving is free; opened with adAsyncFetch it
// reads its rows as the cursor reaches them, with the same rows and answers. A statement that
// yields no rows (UPDATE, DELETE, INSERT) runs and leaves the recordset closed. Rows of a query
// whose written columns all come from one table can be edited and added (AddNew ... Update); the
// new row is read back from the database, its AutoNumber key and defaults included.
//
// Errors are rt::RuntimeError with the numbers of "ado/errors.h".

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

#include "ado/enums.h"

namespace rt {
class PackedTexts;
}

namespace ado {

class Connection;
namespace detail {
class RecordsetData;
}

// One column of the recordset's current row. A handle: valid while its recordset lives.
class Field {
  public:
    Field(const Field&) = default;
    Field& operator=(const Field&) = delete;  // assigning a Field means its value: use Value()

    QString Name() const;  // as the query names it, case kept
    int Type() const;      // DataTypeEnum
    // The value of the current row: a null QVariant for Null; qlonglong, double, bool,
    // QDateTime, QString or QByteArray by type. Raises 3021 when there is no current row.
    QVariant Value() const;
    // The value as the program shows it in a text: valueText(Value()), made straight from
    // the stored value (filling a view reads every field this way).
    QString Text() const;
    // The same text, made in the packer's blocks when it is made anew: a view filled with
    // thousands of texts takes them without an allocation each.
    QString Text(rt::PackedTexts& packed) const;
    // Writes into the current row (or the row being added), converted to the field's type;
    // a value that cannot be converted raises 3421 and changes nothing. Empty text is Null
    // for fields other than text.
    void setValue(const QVariant& value);
    Field& operator=(const QVariant& value) {
        setValue(value);
        return *this;
    }

  private:
    friend class Fields;
    Field(detail::RecordsetData* data, int index) : data_(data), index_(index) {}
    detail::RecordsetData* data_;
    int index_;
};

// The columns of a recordset, in query order.
class Fields {
  public:
    int Count() const;
    Field Item(int index) const;            // 0-based; out of range raises 3265
    Field Item(const QString& name) const;  // any case; unknown raises 3265
    Field operator[](int index) const { return Item(index); }
    Field operator[](const QString& name) const { return Item(name); }

  private:
    friend class Recordset;
    explicit Fields(detail::RecordsetData* data) : data_(data) {}
    detail::RecordsetData* data_;
};

class Recordset {
  public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Settings made before Open.
    int CursorLocation() const;
    void setCursorLocation(int location);
    int CursorType() const;
    void setCursorType(int type);
    int LockType() const;  // adLockReadOnly refuses every write with 3251
    void setLockType(int type);
    void setActiveConnection(Connection* connection);
    QString Source() const;

    // Runs the SQL text on the active connection (or the one given). Arguments left at
    // their defaults keep the settings made before; options may hold adAsyncFetch.
    void Open(const QString& source, Connection* activeConnection = nullptr,
              int cursorType = adOpenUnspecified, int lockType = adLockUnspecified,
              int options = adCmdUnspecified);
    // Closes; a pending edit is dropped. Closing a closed recordset raises 3704.
    void Close();
    int State() const;  // ObjectStateEnum

    // Position. Each raises 3704 on a closed recordset.
    bool BOF() const;
    bool EOF_() const;  // EOF (the C library takes the plain name for a macro)
    void MoveFirst();
    void MoveLast();
    void MoveNext();              // raises 3021 at EOF
    int64_t RecordCount() const;  // the rows the filter lets through
    // A bookmark names a row for as long as the recordset is open; 3021 without a current row.
    int64_t Bookmark() const;
    void setBookmark(int64_t bookmark);

    ado::Fields Fields() const;
    // The recordset's default member: rs["Category"] = value writes the field.
    Field operator[](const QString& name) const { return Fields().Item(name); }

    // Starts a new row; Update inserts it. Moving off a row with changes updates it first.
    void AddNew();
    // Writes the new or changed row. A refusal keeps the changes pending and raises the
    // database's error (a refused duplicate is 0x80004005, see isDuplicateRefusal).
    void Update();

    // Shows only the rows meeting the condition ("" shows all): comparisons of a field with
    // a 'text', a number or a #date# (=, <>, <, >, <=, >=, LIKE with * or %), joined by
    // AND and OR, with parentheses. Text compares without case. Unreadable filters raise 3001.
    QString Filter() const;
    void setFilter(const QString& filter);
    // Runs the source again; the filter stays.
    void Requery(int options = adCmdUnspecified);

  private:
    std::unique_ptr<detail::RecordsetData> data_;
};

}  // namespace ado
