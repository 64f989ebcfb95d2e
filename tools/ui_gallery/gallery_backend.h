#pragma once
// The stand-in backend inside the gallery's own process, for the renders of
// screens that show backend data (a list with results, a card with its
// orders, a refused save). It starts on first use on a loopback port with
// the demo tenant as the stand-in program serves it, plus the customer
// surroundings and a tenant profile whose extensions a section chooses.
//
// A section builds its widget through linked(): the device is linked to the
// stand-in, with the demo administrator signed in, for as long as that
// widget lives, and unlinked when it is destroyed, so that every other
// section still renders with no backend at all. The section's own
// repositories need nothing special: they reach whatever backend the device
// is linked to. The screens step waits through settle() until the answers
// are shown before it takes the picture.
//
//   { QStringLiteral("customers-page-results"), QStringLiteral("Customers page, results"),
//       [] { return gallery_backend::linked([] { return new CustomersPage(screens()); }); } },
//
// A section that needs more data than the demo tenant holds creates it
// through its repositories inside the build function (the link is up
// there), or sets overrides on backend() for a refused answer.

#include <QCoroTask>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace standin {
class Backend;
}

namespace gallery_backend {

// The tenant extensions a linked section sees unless it names others.
QStringList defaultExtensions();

standin::Backend &backend();

// Builds a widget with the device linked to the stand-in and keeps the link
// while that widget lives. Links nest: the device stays linked until the
// last such widget is gone.
QWidget *linked(
    const std::function<QWidget *()> &build, const QStringList &extensions = defaultExtensions());

bool isLinked();

// Runs a step of a section's set-up (data it creates through its
// repositories) to its end; the link must be up.
void run(QCoro::Task<> step);

// Calls step on every turn of the loop, while owner lives, until it returns
// true: for what a section does once its data is in (marking rows).
void whenReady(QObject *owner, std::function<bool()> step);

// Turns the event loop until what a linked section waits for has come in:
// the answers to the requests it made, the searches its typing pauses start
// (with watchPauses()), its whenReady() steps, and the timers of up to a
// third of a second it started; for at most a few seconds. An answer the
// stand-in holds back never comes: once the stand-in has seen no request for
// that third of a second, the section is shown as it stands. Returns at once
// while nothing is linked.
void settle();

// Turns the event loop until nothing is left to do now, no single-shot
// timer of up to timersUpToMs is still to fire (the focus a dialog moves a
// moment after it opens) and no whenReady() step is still running; for at
// most a second.
void turnUntilIdle(int timersUpToMs);

// Lets settle() see the pauses of typed searches: from now on they are
// timers it knows of (as long as the real ones). Called before any section
// is built.
void watchPauses();

// Puts every temporary file of the process into one folder of its own,
// removed when the process ends (see run_folder.h of the tests); called
// first thing in main(). The device preferences of a link are written as
// late as the process's end, and would make a folder removed before then
// again.
void keepTemporaryFilesTogether();

} // namespace gallery_backend
