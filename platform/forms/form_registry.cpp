/*
 * Two tables drive the lookups: one holds factories by name, the other weak pointers to the
 * windows they made. A request first tries the second table, then runs the factory and records its
 * result. The table owns no window, so an entry can outlive its window, and readers must test the
 * pointer.
 */
#include "forms/form_registry.h"

#include <QHash>
#include <QPointer>

#include "forms/form.h"
#include "forms/freed_memory.h"

namespace forms {
namespace {

// Built on first call, so a registration during static initialisation works in whatever order the
// files initialise.
QHash<QString, FormFactory>& factories() {
    static QHash<QString, FormFactory> table;
    return table;
}

QHash<QString, QPointer<Form>>& madeForms() {
    static QHash<QString, QPointer<Form>> table;
    return table;
}

// Both tables must be reached through this: "frmFacility" and "FRMFACILITY" both become
// "frmfacility".
QString key(const QString& name) {
    return name.toLower();
}

}  // namespace

void registerForm(const QString& name, FormFactory factory) {
    factories().emplace(key(name), std::move(factory));  // replaces an earlier factory
}

bool isFormRegistered(const QString& name) {
    return factories().contains(key(name));
}

QStringList registeredFormNames() {
    QStringList names = factories().keys();
    names.sort();
    return names;
}

Form* Forms::get(const QString& name) {
    // The window is in the table before Load runs, so Form_Load asking for its own name gets this
    // same window.
    Form* form = instance(name);
    if (form) form->Load();
    return form;
}

Form* Forms::instance(const QString& name) {
    const auto it = madeForms().find(key(name));
    if (it != madeForms().end()) {
        if (*it) return it->data();
        // The window was destroyed elsewhere; its empty entry goes and the factory makes another.
        madeForms().erase(it);
    }
    const auto factory = factories().find(key(name));
    if (factory == factories().end()) return nullptr;
    Form* form = (*factory)();
    madeForms().insert(key(name), form);
    return form;
}

Form* Forms::loaded(const QString& name) {
    const auto it = madeForms().find(key(name));
    if (it == madeForms().end()) return nullptr;
    Form* const form = it->data();  // read once: each read of a QPointer may find it gone
    return form && form->isLoaded() ? form : nullptr;
}

QList<Form*> Forms::all() {
    QList<Form*> forms;
    for (const auto& form : std::as_const(madeForms()))
        if (form) forms.append(form.data());
    return forms;
}

void Forms::unloadAll() {
    // A window shown with an owner is its child and goes with it: each is deleted once.
    QList<QPointer<Form>> forms;
    for (Form* form : all())
        forms.append(form);
    madeForms().clear();
    // Measures the heap while the windows still exist; the later drop from this figure tells how
    // much they released.
    windowClosing();
    for (const QPointer<Form>& form : forms) {
        // Deleting an owner has already deleted its child windows, which empties their pointers
        // here.
        if (!form) continue;
        form->hide();
        delete form.data();
    }
}

void Forms::forget(Form* form) {
    for (auto it = madeForms().begin(); it != madeForms().end();) {
        // Entries whose window is already gone are swept out too.
        if (!*it || it->data() == form)
            it = madeForms().erase(it);
        else
            ++it;
    }
}

}  // namespace forms
