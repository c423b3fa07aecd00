/*
 * Forwards the public recordset calls to one RecordsetData object, which holds the settings, the
 * rows and the cursor. Fields and Field are light handles with a bare pointer to that object; a
 * Field adds a column index, so it reads whichever row the cursor is on when it is called. The
 * settings can change only while the recordset is closed, and Open merges its arguments into them
 * before it runs the source.
 */
#include "ado/recordset.h"

#include "ado/connection.h"
#include "ado/errors.h"
#include "ado/recordset_data.h"
#include "ado/row_filter.h"

namespace ado {

QString Field::Name() const {
    return data_->column(index_).name;
}

int Field::Type() const {
    return data_->columnType(index_);
}

QVariant Field::Value() const {
    return data_->value(index_);
}

QString Field::Text() const {
    return data_->text(index_);
}

QString Field::Text(rt::PackedTexts& packed) const {
    return data_->text(index_, &packed);
}

void Field::setValue(const QVariant& value) {
    data_->setValue(index_, value);
}

int Fields::Count() const {
    data_->requireOpen();
    return data_->columnCount();
}

Field Fields::Item(int index) const {
    data_->column(index);  // raises when there is no such column
    return Field(data_, index);
}

Field Fields::Item(const QString& name) const {
    // A negative index means that no column has this name.
    const int index = data_->columnOf(name);
    if (index < 0) raise(err::ItemNotFound);
    return Field(data_, index);
}

Recordset::Recordset() : data_(std::make_unique<detail::RecordsetData>()) {}

// Defaulted here and not in the header, because unique_ptr needs the complete RecordsetData type
// to delete it.
Recordset::~Recordset() = default;

int Recordset::CursorLocation() const {
    return data_->cursorLocation;
}

void Recordset::setCursorLocation(int location) {
    if (data_->isOpen()) raise(err::OpenObject);
    data_->cursorLocation = location;
}

int Recordset::CursorType() const {
    return data_->cursorType;
}

void Recordset::setCursorType(int type) {
    if (data_->isOpen()) raise(err::OpenObject);
    data_->cursorType = type;
}

int Recordset::LockType() const {
    return data_->lockType;
}

void Recordset::setLockType(int type) {
    if (data_->isOpen()) raise(err::OpenObject);
    data_->lockType = type;
}

void Recordset::setActiveConnection(Connection* connection) {
    if (data_->isOpen()) raise(err::OpenObject);
    // Keeps the connection's session, not the Connection pointer; a null connection clears it.
    data_->session = connection ? connection->session() : nullptr;
}

QString Recordset::Source() const {
    return data_->source;
}

void Recordset::Open(const QString& source, Connection* activeConnection, int cursorType,
                     int lockType, int options) {
    // Checked before anything is assigned, so a refused Open leaves the settings and source of the
    // open recordset alone.
    if (data_->isOpen()) raise(err::OpenObject);
    if (activeConnection) setActiveConnection(activeConnection);
    // A given argument overwrites the stored setting and is not limited to this call.
    if (cursorType != adOpenUnspecified) data_->cursorType = cursorType;
    if (lockType != adLockUnspecified) data_->lockType = lockType;
    data_->source = source;
    // adCmdUnspecified is -1 in ADO, with every bit set, so it would pass the adAsyncFetch test if
    // it were not ruled out first.
    data_->readAsReached = options != adCmdUnspecified && (options & adAsyncFetch) != 0;
    data_->open();
}

void Recordset::Close() {
    data_->close();
}

int Recordset::State() const {
    return data_->isOpen() ? adStateOpen : adStateClosed;
}

bool Recordset::BOF() const {
    return data_->bof();
}

bool Recordset::EOF_() const {
    return data_->eof();
}

void Recordset::MoveFirst() {
    data_->moveTo(0);
}

void Recordset::MoveLast() {
    // Positions count from 0: with 5 rows this asks for 4, and with none it passes -1 on to
    // moveTo.
    data_->moveTo(data_->count() - 1);
}

void Recordset::MoveNext() {
    // The step from the last row is allowed and goes to the position after it; only a further step
    // raises.
    if (data_->eof()) raise(err::NoCurrentRecord);
    data_->moveTo(data_->position() + 1);
}

int64_t Recordset::RecordCount() const {
    data_->requireOpen();
    return data_->count();
}

int64_t Recordset::Bookmark() const {
    return data_->bookmark();
}

void Recordset::setBookmark(int64_t bookmark) {
    data_->setBookmark(bookmark);
}

ado::Fields Recordset::Fields() const {
    // The data object is created once and never replaced, so handles keep pointing at it through
    // Close and a new Open, until the Recordset is destroyed.
    return ado::Fields(data_.get());
}

void Recordset::AddNew() {
    data_->addNew();
}

void Recordset::Update() {
    data_->update();
}

QString Recordset::Filter() const {
    return data_->filterText();
}

void Recordset::setFilter(const QString& filter) {
    data_->setFilter(filter);
}

// The options argument is accepted but has no effect.
void Recordset::Requery(int) {
    data_->requery();
}

}  // namespace ado
