#pragma once
// Letting pending events run in the middle of work. Never from a destructor or a paint
// event: those hold a DoEventsBlocker, and DoEvents does nothing while one lives. A caller
// whose object a handler may destroy keeps a QPointer to it and checks it afterwards.

namespace rt {

void DoEvents();

class DoEventsBlocker {
  public:
    DoEventsBlocker();
    ~DoEventsBlocker();
    DoEventsBlocker(const DoEventsBlocker&) = delete;
    DoEventsBlocker& operator=(const DoEventsBlocker&) = delete;
};

// Whether DoEvents would run pending events now.
bool doEventsAllowed();

}  // namespace rt
