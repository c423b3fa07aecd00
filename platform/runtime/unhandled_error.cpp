#include "runtime/unhandled_error.h"

namespace rt {
namespace {

UnhandledErrorReport& installedReport() {
    static UnhandledErrorReport report;
    return report;
}

}  // namespace

void setUnhandledErrorReport(UnhandledErrorReport report) {
    installedReport() = std::move(report);
}

bool reportUnhandledError(const RuntimeError& error) {
    // A copy: the report may show a box whose event loop installs another.
    const UnhandledErrorReport report = installedReport();
    if (!report) return false;
    report(error);
    return true;
}

}  // namespace rt
