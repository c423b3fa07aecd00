// The program brantisol: registers the libraries' classes and windows, then starts.

#include <cstdlib>

#include "ado/page_cache.h"
#include "classlib/library.h"
#include "core/shell/startup.h"
#include "forms/application.h"
#include "forms/freed_memory.h"
#include "library.h"
#include "runtime/parallel_slices.h"
#include "window_libraries.h"

int main(int argc, char** argv) {
    ado::ReservePageCache();
    forms::keepFreedMemoryUntilQuiet();
    // exec at the end needs this object; as a local of main it is destroyed only after the event
    // loop has returned.
    forms::Application app(argc, argv);
    rt::StartSliceThreads();
    shell::IdentifyApplication();
    kestrova::DllRegisterServer();
    controls::DllRegisterServer();
    brantisol::registerWindowLibraries();
    // When Main returns false the event loop is not entered and the process exits with a failure
    // code.
    if (!shell::Main()) return EXIT_FAILURE;
    return QApplication::exec();
}
