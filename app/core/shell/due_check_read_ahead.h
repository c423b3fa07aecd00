#pragma once
// While the main window waits its second for the due check, the pages the check will read
// (the rules, their activities, facilities and types) are read into the connection's cache a
// few milliseconds at a time between the window's events: the roll and the due list then read
// from memory, and the user, who waits that second anyway, waits less after it. Then about as
// much heap memory as those pages take, and what a window takes beyond its rows, is touched:
// the list's rows, and the window opened once it has closed, take it without faulting pages in.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "runtime/heap_reserve.h"

namespace ado {
class ReadAhead;
}

namespace shell {

class DueCheckReadAhead final : public QObject {
  public:
    // Begins at once, on the program's connection; ends with the object or when all is read
    // and touched. The touched memory goes back to the heap with the object.
    DueCheckReadAhead();
    ~DueCheckReadAhead() override;

  private:
    void readSlice();

    QTimer slices_;
    std::unique_ptr<ado::ReadAhead> reader_;
    int64_t reserveBytes_ = 0;
    rt::HeapReserve reserve_;
};

}  // namespace shell
