#include "core/shell/due_check_read_ahead.h"

#include <chrono>

#include "ado/connection.h"
#include "ado/enums.h"
#include "ado/read_ahead.h"
#include "core/mod_db.h"
#include "runtime/unhandled_error.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr auto kSlice = 8ms;  // input and paints wait no longer than that

// What the roll reads first (the overdue rules by date, their types), then the due list (the
// rules in its range, their activities by type, the activities, their facilities).
const QStringList kScans{
    QStringLiteral(
        "select nextdue_date from tblFreqDetail where nextdue_date > ? order by nextdue_date"),
    QStringLiteral("select rowid from tblFreqDetail where rowid > ? order by rowid"),
    QStringLiteral("select rowid from tblFrequency where rowid > ? order by rowid"),
    QStringLiteral(
        "select Frequency_Id from tblMaintainance where Frequency_Id > ? order by Frequency_Id"),
    QStringLiteral("select rowid from tblMaintainance where rowid > ? order by rowid"),
    QStringLiteral("select rowid from tblFacility where rowid > ? order by rowid")};

}  // namespace

DueCheckReadAhead::DueCheckReadAhead() {
    const ado::Connection& connection = modDB::DbConnection();
    if (connection.State() != ado::adStateOpen) return;
    reader_ = std::make_unique<ado::ReadAhead>(connection, kScans);
    connect(&slices_, &QTimer::timeout, this,
            rt::handlerForQt(this, &DueCheckReadAhead::readSlice));
    slices_.start(0);
}

DueCheckReadAhead::~DueCheckReadAhead() = default;

void DueCheckReadAhead::readSlice() {
    if (reader_) {
        if (reader_->ReadFor(kSlice)) return;
        // The rows of a list take about as much memory as the pages they are read from; once
        // the list has closed, the window opened next takes what it let go and the rest.
        reserveBytes_ = reader_->CacheUsed() + int64_t(rt::kNextWindowBytes);
        reader_.reset();
        return;
    }
    if (!reserve_.TouchFor(size_t(reserveBytes_), kSlice)) slices_.stop();
}

}  // namespace shell
