#pragma once
// The program's windows by name, so that a window in one library can open a window of
// another without linking to it. Each window is a single instance, made and loaded on
// first use; unloading it removes it, and the next use makes a fresh one.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace forms {

class Form;

using FormFactory = std::function<Form*()>;

// Registers (or replaces) the factory of a window name; names match without case.
void registerForm(const QString& name, FormFactory factory);
bool isFormRegistered(const QString& name);
// Every registered name, lower-cased, sorted.
QStringList registeredFormNames();

class Forms {
  public:
    // The loaded window of that name, made and loaded (Form_Load, hidden) when it is not;
    // nullptr when no window is registered under the name.
    static Form* get(const QString& name);
    // The window of that name, made when there is none but not loaded, so that an opener can
    // hand it values its load reads; nullptr when no window is registered under the name.
    static Form* instance(const QString& name);
    // The loaded window, or nullptr; never makes one.
    static Form* loaded(const QString& name);
    static QList<Form*> all();
    // Unloads every loaded window without asking them (the program's end, and tests).
    static void unloadAll();

  private:
    friend class Form;
    static void forget(Form* form);
};

}  // namespace forms
