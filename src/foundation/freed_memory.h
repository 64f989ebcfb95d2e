#pragma once
// Heap pages the program freed stay with malloc for the process to reuse;
// after a large piece of work ends (a long sale laid aside, start-up and
// sign-in behind the main menu) most of them are never needed again.

class QObject;

// Gives what malloc holds freed back to the system shortly after, once the
// widgets of what ended (deleted later by the event loop) are gone too; a
// no-op where the C library cannot. Tied to context: nothing happens if it
// goes first.
void handFreedMemoryBackSoon(QObject *context);
