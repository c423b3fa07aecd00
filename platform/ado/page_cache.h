#pragma once
// The database engine's page cache, taken in large pages where the system offers them.

namespace ado {

// Call before the program's first connection; later, or where the system has no large pages,
// the engine keeps its own cache on the heap. A list read on a fresh connection brings in
// thousands of pages, and handing each one over as a small page costs more than reading it:
// in large pages they arrive a few hundred to a fault. The cache still holds as many pages as
// each connection's cache size allows.
void ReservePageCache();
// Whether the system hands large pages to a program that asks for them.
bool SystemOffersLargePages();

}  // namespace ado
