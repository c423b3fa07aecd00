#pragma once
// Deleting a record with what belongs to it. Rows of other tables that only exist for the
// record (a frequency type's rules, a facility's activities, log entries and complaints, the
// log entries of an activity, the complaints addressed to a department) go with it in one
// transaction; records that can be moved to another one (the staff of a department, the
// facilities of a category or location, the activities of a frequency type or operating
// department) forbid the delete until they are changed.

#include <QString>
#include <functional>

namespace core {

// One record of a table, named by its key as the record list shows it.
struct RecordKey {
    QString table;
    QString keyField;
    QString key;
};

struct Deletion {
    enum class Outcome {
        Deleted,
        Refused,  // records still refer to it: `refusal` says which, nothing was deleted
        Gone,     // it no longer exists (another program deleted it): nothing was deleted
        Failed,   // the database refused; reported by the query runner, nothing was deleted
    };
    Outcome outcome;
    QString refusal;
};

// A refusal, when given, is judged inside the deletion's transaction once the record is found
// and before anything is deleted, on the rows as they stand then; a text it returns refuses the
// deletion with that text.
using DeletionRefusal = std::function<QString()>;
Deletion DeleteWithRelatedRecords(const RecordKey& record, const DeletionRefusal& refusal = {});

}  // namespace core
