#include "forms/form_registry.h"

#include <QHash>
#include <QPointer>

#include "forms/form.h"

namespace forms {
namespace {

QHash<QString, FormFactory>& factories() {
    static QHash<QString, FormFactory> table;
    return table;
}

QHash<QString, QPointer<Form>>& loadedForms() {
    static QHash<QString, QPointer<Form>> table;
    return table;
}

QString key(const QString& name) {
    return name.toLower();
}

}  // namespace

void registerForm(const QString& name, FormFactory factory) {
    factories().insert(key(name), std::move(factory));
}

bool isFormRegistered(const QString& name) {
    return factories().contains(key(name));
}

Form* Forms::get(const QString& name) {
    if (Form* form = loaded(name)) return form;
    const auto factory = factories().find(key(name));
    if (factory == factories().end()) return nullptr;
    Form* form = (*factory)();
    loadedForms().insert(key(name), form);
    form->Load();
    return form;
}

Form* Forms::loaded(const QString& name) {
    const auto it = loadedForms().find(key(name));
    if (it == loadedForms().end()) return nullptr;
    if (*it) return it->data();
    loadedForms().erase(it);
    return nullptr;
}

QList<Form*> Forms::all() {
    QList<Form*> forms;
    for (const auto& form : std::as_const(loadedForms()))
        if (form) forms.append(form.data());
    return forms;
}

void Forms::unloadAll() {
    // A window shown with an owner is its child and goes with it: each is deleted once.
    QList<QPointer<Form>> forms;
    for (Form* form : all())
        forms.append(form);
    loadedForms().clear();
    for (const QPointer<Form>& form : forms) {
        if (!form) continue;
        form->hide();
        delete form.data();
    }
}

void Forms::forget(Form* form) {
    for (auto it = loadedForms().begin(); it != loadedForms().end();) {
        if (!*it || it->data() == form)
            it = loadedForms().erase(it);
        else
            ++it;
    }
}

}  // namespace forms
