#include "core/shell/due_check.h"

#include "core/mod_db.h"
#include "maintenance/next_due_engine.h"
#include "runtime/clock.h"
#include "runtime/doevents.h"

namespace shell {
namespace {

// The rules due before today: dates are stored as "YYYY-MM-DD HH:MM:SS" text, so today's
// date text is greater than every moment of an earlier day and smaller than any of today.
const QString kOverdueRules =
    QStringLiteral("select * from tblFreqDetail where date('now','localtime') > nextdue_date");
const QString kDueWithinAWeek = QStringLiteral(
    "select * from qryMaintFreqDetail where nextdue_date < datetime('now','localtime','+7 days')");
const QString kBeyondLifeSpan =
    QStringLiteral("select * from qryMaint where current_life_span_utilised > percentage");

// Opens the query; false when it failed (the data layer has reported it).
bool open(const QString& sql, modDB::RecordsetPtr& rs) {
    return modDB::OpenRecordset(sql, rs) && rs;
}

bool hasRows(modDB::RecordsetPtr& rs) {
    return !(rs->BOF() && rs->EOF_());
}

void rollOverdueRulesForward(modDB::RecordsetPtr& rs) {
    const maintenance::NextDueEngine engine;
    const int64_t count = rs->RecordCount();
    for (int64_t i = 0; i < count; ++i) {
        const QString detail = rs->Fields()[QStringLiteral("detail")].Value().toString();
        bool invalidDate = false;
        const maintenance::NextDue next = engine.LexicalAnalyser(detail, rt::Now(), invalidDate);
        // A rule the engine cannot read keeps its date rather than losing it.
        if (next.computed()) {
            rs->Fields()[QStringLiteral("nextdue_date")] = next.text;
            rs->Update();
        }
        rs->MoveNext();
        rt::DoEvents();
    }
}

// Opens the window when the query has rows; false when the query failed.
bool showWhenRows(const QString& sql, const QString& window, const ShowModal& showModal,
                  modDB::RecordsetPtr& rs) {
    if (!open(sql, rs)) return false;
    const bool rows = hasRows(rs);
    modDB::CloseRecordset(rs);
    if (rows) showModal(window);
    return true;
}

}  // namespace

void CheckMaintainanceDue(const ShowModal& showModal) {
    static bool running = false;
    if (running) return;
    running = true;
    modDB::RecordsetPtr rs;
    try {
        if (open(kOverdueRules, rs)) {
            if (hasRows(rs)) rollOverdueRulesForward(rs);
            modDB::CloseRecordset(rs);
            if (showWhenRows(kDueWithinAWeek, QStringLiteral("frmMaintainanceDue"), showModal, rs))
                showWhenRows(kBeyondLifeSpan, QStringLiteral("frmLifeSpan"), showModal, rs);
        }
    } catch (const std::exception&) {
        modDB::CloseRecordset(rs);
    }
    running = false;
}

}  // namespace shell
