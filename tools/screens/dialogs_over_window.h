#pragma once
// Every dialog of the gallery opened for real, as its own window over a
// window it veils (the signed-in frame with the menu page), and rendered as
// the user sees the two together: <out>/window-<section>-<suffix>.png.
// Each is checked on the way: it has no system frame, is window-modal,
// covers its window, sits centred on it (unless it asks for another
// place), lays the veil over the window, rounds its corners, names
// every control; its layout faults (layout_faults.h) go back to the caller.

#include "layout_faults.h"

#include <QSet>
#include <QString>
#include <QStringList>

struct DialogRenders {
    int written = 0;
    QStringList problems; // one line each, naming the render
    QList<LayoutFault> layoutFaults; // judged against the open ones by the caller
    QStringList sections; // as the faults name them: window-<section>
};

// dialogSections: the names of the sections whose widget is a dialog, as the
// section renders found them. Only those are built again: a page built and
// dropped at once would leave its requests to be answered after it (and
// the link to the stand-in it held) is gone. A few screens, dialogs and
// pages among takenSections (the sections rendered in this run), are
// rendered once more in the short window of a laptop (1280 x 720), as
// window720-<section>: the dialogs over it, the pages filling it.
DialogRenders renderDialogsOverWindow(const QString &out, const QString &suffix,
    const QSet<QString> &dialogSections, const QSet<QString> &takenSections);
