#pragma once
// Heap pages the program freed stay with malloc for the process to reuse;
// after a large piece of work ends (a long sale laid aside, start-up and
// sign-in behind the main menu) most of them are never needed again.

#include <cstddef>

class QObject;

// The executable's relocation table: the dynamic loader reads all of it
// once, before main, to relocate the program, and never again (functions
// bound lazily go through the procedure linkage table's own, left alone);
// yet its pages stay mapped, 2 MiB in a Release build. Drops them from the
// process's page tables: the file's pages stay in the system's page cache,
// and a read would map them again. Gives the bytes let go (0 where the
// platform has no such table or it is not in a read-only mapping).
std::size_t releaseLoaderRelocations();

// Gives what malloc holds freed back to the system shortly after (and the
// loader's relocation table with it), once the widgets of what ended
// (deleted later by the event loop) are gone too; a no-op where the C
// library cannot. Tied to context: nothing happens if it goes first.
void handFreedMemoryBackSoon(QObject *context);
