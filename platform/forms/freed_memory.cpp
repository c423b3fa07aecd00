#include "forms/freed_memory.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QTimer>

#include "runtime/unhandled_error.h"

namespace forms {

void returnFreedMemorySoon() {
    static bool pending = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (pending || !app) return;
    pending = true;
    QTimer::singleShot(0, app, rt::handlerForQt([] {
                           pending = false;
                           malloc_trim(0);
                       }));
}

}  // namespace forms
