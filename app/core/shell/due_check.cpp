#include "core/shell/due_check.h"

#include <QElapsedTimer>
#include <QStringList>
#include <vector>

#include "core/due_rules/due_list_range.h"
#include "core/due_rules/next_due_engine.h"
#include "core/mod_db.h"
#include "forms/msgbox.h"
#include "runtime/clock.h"
#include "runtime/doevents.h"

namespace shell {
namespace {

// The rules due before today: dates are stored as "YYYY-MM-DD HH:MM:SS" text, so today's
// date text is greater than every moment of an earlier day and smaller than any of today.
// The frequency type's name tells the user which rule a report means.
QString overdueRulesSql(const QDate& today) {
    return QStringLiteral(
               "select d.freqdetail_id, d.frequency_id, d.Detail, d.nextdue_date, "
               "f.Frequency_Name from tblFreqDetail d left join tblFrequency f on "
               "f.Frequency_Id = d.frequency_id where d.nextdue_date < '") +
           today.toString(Qt::ISODate) + QStringLiteral("' order by d.freqdetail_id");
}
// Whether a row exists: the engine stops at the first, the lists read them all when they open.
QString existsSql(const QString& rowsSql) {
    return QStringLiteral("select exists (") + rowsSql + QStringLiteral(")");
}
const QString kBeyondLifeSpan = existsSql(
    QStringLiteral("select 1 from qryMaint where current_life_span_utilised > percentage"));

const QString kRollSavepoint = QStringLiteral("due_check_roll");
constexpr int kRulesListed = 20;   // a longer report would not fit a box
constexpr int kPaintEveryMs = 25;  // a window uncovered meanwhile is drawn again this soon

struct UnrolledRule {
    QString name;  // the frequency type's, or its number when the type is gone
    QString rule;
    QString reason;
};

struct Roll {
    std::vector<UnrolledRule> unrolled;
    QString refusal;  // the database's refusal that took the whole roll back
};

// Runs a statement; false when it failed (the data layer has reported it).
bool run(const QString& sql) {
    modDB::RecordsetPtr rs;
    return modDB::OpenRecordset(sql, rs);
}

bool open(const QString& sql, modDB::RecordsetPtr& rs) {
    return modDB::OpenRecordset(sql, rs) && rs;
}

bool exists(modDB::RecordsetPtr& rs) {
    return rs->Fields()[0].Value().toBool();
}

UnrolledRule unrolled(const ado::Recordset& rs, const QString& reason) {
    const QVariant name = rs.Fields()[QStringLiteral("Frequency_Name")].Value();
    return {name.isNull() ? QStringLiteral("Frequency type ") +
                                rs.Fields()[QStringLiteral("frequency_id")].Value().toString()
                          : name.toString(),
            rs.Fields()[QStringLiteral("Detail")].Value().toString(), reason};
}

// Gives each row its next due date from now; a refused write raises and ends the walk.
void rollEach(ado::Recordset& rs, const QDateTime& now, Roll& roll) {
    const maintenance::NextDueEngine engine;
    QElapsedTimer sincePaint;
    sincePaint.start();
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString detail = rs.Fields()[QStringLiteral("Detail")].Value().toString();
        const maintenance::NextDue next = engine.NextDueDate(detail, now, now);
        if (!next.computed()) {
            roll.unrolled.push_back(unrolled(rs, maintenance::NoDateReason(next.status)));
            continue;
        }
        try {
            rs.Fields()[QStringLiteral("nextdue_date")] = next.text;
        } catch (const rt::RuntimeError& e) {  // a date the data layer cannot read
            roll.unrolled.push_back(unrolled(rs, e.description()));
            continue;
        }
        rs.Update();
        // Without input: a click now could write inside the roll's transaction.
        if (sincePaint.hasExpired(kPaintEveryMs)) {
            rt::LetWindowsPaint();
            sincePaint.restart();
        }
    }
}

// False when a statement failed, which ends the check.
bool rollOverdueRulesForward(const QDateTime& now, Roll& roll) {
    if (!run(QStringLiteral("savepoint ") + kRollSavepoint)) return false;
    modDB::RecordsetPtr rs;
    bool opened = open(overdueRulesSql(now.date()), rs);
    if (opened) {
        try {
            rollEach(*rs, now, roll);
        } catch (const rt::RuntimeError& e) {
            roll.refusal = e.description();
        }
    }
    modDB::CloseRecordset(rs);
    if (opened && roll.refusal.isEmpty() && run(QStringLiteral("release ") + kRollSavepoint))
        return true;
    run(QStringLiteral("rollback to ") + kRollSavepoint);
    run(QStringLiteral("release ") + kRollSavepoint);
    return opened;
}

void reportRoll(const Roll& roll) {
    if (!roll.refusal.isEmpty()) {
        forms::MsgBox(QStringLiteral("No next due date was changed: the database refused to save "
                                     "the new ones.\nTechnical Info: ") +
                          roll.refusal,
                      forms::vbExclamation);
        return;
    }
    if (roll.unrolled.empty()) return;
    QStringList lines{
        QStringLiteral("These maintenance rules could not be given a new next due "
                       "date and keep the one they had:")};
    const int listed = std::min(int(roll.unrolled.size()), kRulesListed);
    for (int i = 0; i < listed; ++i) {
        const UnrolledRule& r = roll.unrolled[size_t(i)];
        lines << QStringLiteral("%1, \"%2\": %3.").arg(r.name, r.rule, r.reason);
    }
    if (int(roll.unrolled.size()) > listed)
        lines << QStringLiteral("... and %1 more.").arg(int(roll.unrolled.size()) - listed);
    forms::MsgBox(lines.join(QLatin1Char('\n')), forms::vbExclamation);
}

// Opens the window when the existence test is true; false when the test failed.
bool showWhenRows(const QString& sql, const QString& window, const ShowModal& showModal,
                  modDB::RecordsetPtr& rs) {
    if (!open(sql, rs)) return false;
    const bool rows = exists(rs);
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
        // The time is read once: every rule rolls from the same moment, and the due list is
        // asked for the rows it will show from it.
        const QDateTime now = rt::Now();
        Roll roll;
        const bool rolled = rollOverdueRulesForward(now, roll);
        reportRoll(roll);
        if (rolled && showWhenRows(existsSql(due::dueListSql(now, now.addDays(7))),
                                   QStringLiteral("frmMaintainanceDue"), showModal, rs))
            showWhenRows(kBeyondLifeSpan, QStringLiteral("frmLifeSpan"), showModal, rs);
    } catch (const std::exception&) {
        modDB::CloseRecordset(rs);
    }
    running = false;
}

}  // namespace shell
