/*
 * Gathers the field names a search can offer, from the Tags of a window's labels or from the
 * columns of an opened list query, and passes them to SearchEngine, which creates the window,
 * fills in its hand-over and shows it. The hand-over has to be complete before Show, because a
 * modal Show returns only when the window is done.
 */
#include "search/search_engine.h"

#include "activex/extender.h"
#include "activex/label.h"
#include "core/mod_db.h"
#include "core/records/mod_functions.h"
#include "forms/combo_box.h"
#include "runtime/error.h"

namespace search {

QPointer<frmSearch> SearchButton(forms::Form* window, const QString& table, QWidget* view) {
    QStringList names;
    for (ax::Label* label : modFunctioins::labelsOf(window)) {
        // Labels without a field name would list empty choices.
        const QString name = ax::Extender(label).Tag().trimmed();
        if (!name.isEmpty()) names << name;
    }
    return SearchEngine(window, names, table, view, QString());
}

QPointer<frmSearch> SearchButtonX(forms::Form* window, const ListQuery& list, QWidget* view) {
    modDB::RecordsetPtr recordset;
    modDB::OpenRecordset(list.sql(), recordset);
    QStringList names;
    try {
        if (recordset) {
            const ado::Fields fields = recordset->Fields();
            for (int i = 0; i < fields.Count(); ++i)
                names << fields.Item(i).Name();
        }
    } catch (const rt::RuntimeError&) {
        // a recordset the query runner could not open has no fields
    }
    // The names are already copied out, so the recordset is closed here on both paths, after a
    // normal read and after a caught error.
    modDB::CloseRecordset(recordset);
    if (names.isEmpty()) return nullptr;
    return SearchEngine(window, names, list.source, view, list.opening(), list.filter);
}

QPointer<frmSearch> SearchEngine(forms::Form* window, const QStringList& fieldNames,
                                 const QString& table, QWidget* view, const QString& selectPart,
                                 const core::SqlCondition& listFilter) {
    // A QPointer turns null when the window is deleted, which can happen while a modal Show runs;
    // the caller then receives null and not a dangling pointer.
    QPointer<frmSearch> search = new frmSearch;
    search->Load();
    search->cmbObject->Clear();
    for (const QString& name : fieldNames)
        search->cmbObject->AddItem(name);
    search->cmbObject->setText(QStringLiteral("Select Field"));
    search->objCallerView = view;
    search->objCallerForm = window;
    search->strTable = table;
    search->listFilter = listFilter;
    if (!selectPart.trimmed().isEmpty()) search->strSelect = selectPart;
    if (window) search->setTop(window->Top());
    try {
        search->Show(forms::vbModeless, window);
    } catch (const rt::RuntimeError&) {
        // A modal window is showing: the search shows modally over its caller.
        if (search) search->Show(forms::vbModal, window);
    }
    return search;
}

}  // namespace search
