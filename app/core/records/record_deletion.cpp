/*
 * Runs the deletion inside one WriteTransaction in a fixed order: count the record itself, ask the
 * caller's refusal, count the rows that forbid, delete the dependent rows, delete the record,
 * commit. The entries of kReferences drive both middle steps: each names a table and field that
 * point at a target table, and its `forbidding` text decides whether such rows block the deletion
 * or go with it. Every outcome but Deleted returns without a successful commit, so a new step that
 * writes belongs before the commit.
 */
#include "core/records/record_deletion.h"

#include <QStringList>
#include <optional>

#include "ado/recordset.h"
#include "core/data/write_transaction.h"
#include "core/database/references.h"
#include "core/mod_db.h"
#include "core/sql_text.h"

namespace core {
namespace {

using database::kReferences;
using database::Reference;

// What the refusal calls a record of the table.
QString recordNoun(const QString& table) {
    // Only nouns for the refusal text; a table missing here still deletes normally and is called
    // "record".
    static const std::pair<const char*, const char*> nouns[] = {
        {"tblCategory", "category"},
        {"tblLocation", "location"},
        {"tblDepartment", "department"},
        {"tblFrequency", "frequency type"},
    };
    for (const auto& [name, noun] : nouns)
        if (table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(noun);
    return QStringLiteral("record");
}

bool ownedBy(const Reference& reference, const RecordKey& record) {
    // Ignores case, so a window that spells the table differently still meets its references.
    return record.table.compare(QLatin1String(reference.target), Qt::CaseInsensitive) == 0;
}

// Begins with a space so that it can follow a table name directly. The key alone passes through
// SqlKeyLiteral; the field name is joined in as it stands.
QString whereKey(const QString& field, const RecordKey& record) {
    return QStringLiteral(" where ") + field + QLatin1Char('=') + SqlKeyLiteral(record.key);
}

// For statements that return no rows; the recordset only fills the parameter OpenRecordset needs.
bool run(const QString& statement) {
    modDB::RecordsetPtr rs;
    return modDB::OpenRecordset(statement, rs);
}

// The rows of the table whose field holds the record's key; nullopt when the count was
// refused (and reported).
std::optional<qint64> countOf(const QString& table, const QString& field, const RecordKey& record) {
    modDB::RecordsetPtr rs;
    if (!modDB::OpenRecordset(
            QLatin1String("select count(*) from ") + table + whereKey(field, record), rs))
        return std::nullopt;
    // A count(*) query yields exactly one row, even for no matches, so the first field is read
    // without an end check.
    const qint64 count = rs->Fields().Item(0).Value().toLongLong();
    modDB::CloseRecordset(rs);
    return count;
}

}  // namespace

Deletion DeleteWithRelatedRecords(const RecordKey& record, const DeletionRefusal& refusal) {
    WriteTransaction group;
    if (!group.started()) return {Deletion::Outcome::Failed, {}};
    const std::optional<qint64> present = countOf(record.table, record.keyField, record);
    if (!present) return {Deletion::Outcome::Failed, {}};
    if (*present == 0) return {Deletion::Outcome::Gone, {}};
    if (refusal)
        if (QString text = refusal(); !text.isEmpty())
            return {Deletion::Outcome::Refused, std::move(text)};
    // Collects every forbidding reference before answering, so the user sees them all at once, one
    // line each with its count.
    QStringList forbidding;
    for (const Reference& reference : kReferences) {
        if (!ownedBy(reference, record) || !*reference.forbidding) continue;
        const std::optional<qint64> count =
            countOf(QLatin1String(reference.table), QLatin1String(reference.field), record);
        if (!count) return {Deletion::Outcome::Failed, {}};
        if (*count > 0)
            forbidding
                << QStringLiteral("- %1: %2").arg(QLatin1String(reference.forbidding)).arg(*count);
    }
    if (!forbidding.isEmpty()) {
        return {Deletion::Outcome::Refused,
                QStringLiteral("This %1 cannot be deleted while other records refer to it:\r\n")
                        .arg(recordNoun(record.table)) +
                    forbidding.join(QStringLiteral("\r\n")) +
                    QStringLiteral("\r\nChange or delete those records first.")};
    }
    // Reached only when nothing forbids. Rows pointing at the record go first, so the record's own
    // delete leaves none of them behind.
    for (const Reference& reference : kReferences) {
        if (!ownedBy(reference, record) || *reference.forbidding) continue;
        if (!run(QLatin1String("delete from ") + QLatin1String(reference.table) +
                 whereKey(QLatin1String(reference.field), record)))
            return {Deletion::Outcome::Failed, {}};
    }
    // The commit is tried only after the record's delete succeeded, because || stops at the first
    // failure.
    if (!run(QStringLiteral("delete from ") + record.table + whereKey(record.keyField, record)) ||
        !group.commit())
        return {Deletion::Outcome::Failed, {}};
    return {Deletion::Outcome::Deleted, {}};
}

}  // namespace core
