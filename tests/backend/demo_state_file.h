#pragma once
// What the running stand-in keeps across its restarts, as a store keeps it,
// in its state folder: the key its tokens are signed with (made once, for
// its owner's eyes only), so that a linked client stays linked, and the
// day's state of the demo (orders, receipts and payments, tills and their
// cash reports, customers, stock, purchase orders, service orders, the
// users' languages)
// after every request that may have changed it. Tests never name a state folder and start fresh.
//
//   backend.setTokenSecret(standin::stateFolderTokenSecret(folder, &why));
//   standin::restoreDemoState(backend, folder, &why);
//   standin::keepDemoState(backend, folder);

#include <QByteArray>
#include <QString>

namespace standin {

class Backend;

// <folder>/token-secret, made with 32 random bytes when missing; empty, and
// why, when it can be neither read nor made.
QByteArray stateFolderTokenSecret(const QString &folder, QString *why);

// Takes the demo's state back from <folder>/demo-state.json over the seeded
// demo; false, and why, when a file is there but unreadable (the seeded
// demo then stays). No file is a fresh start, and true.
bool restoreDemoState(Backend &backend, const QString &folder, QString *why);

// Writes the state after every request that is not a read, and once more
// when the program ends; each write replaces the file whole.
void keepDemoState(Backend &backend, const QString &folder);

// Forgets the kept state (the signing key stays, so links stay too).
bool resetDemoState(const QString &folder, QString *why);

} // namespace standin
