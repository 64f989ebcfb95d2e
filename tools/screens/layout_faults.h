#pragma once
// The faults of a rendered screen's layout that a look at its picture
// finds: a text that does not fit (a label, button or table header title
// whose text is elided, or wider or taller than the room it was given) with
// no tooltip to read it whole; two visible siblings laid over each other; and a visible child
// reaching out of its parent, where the parent cuts it. Widgets that lie
// over their siblings on purpose (a badge on a card, an overlay) are named
// in one table in layout_faults.cpp, each with its reason.

#include <QSet>
#include <QStringList>

class QWidget;

// One line per fault: what is wrong and the widget(s), as
// widgetsWithoutAccessibleName describes them.
QStringList layoutFaults(const QWidget *root);

// A fault as the list of open faults names it: the section, and the fault
// without what varies between looks and languages (sizes, elided texts).
struct LayoutFault {
    QString section;
    QString fault;
    QString key() const;
};

// The faults found and not yet mended, one key a line, read from the file
// beside this header (layout_faults_open.txt). A render fails on a fault
// not listed there; mending one means taking its line out. Lines starting
// with "#" are comments.
QSet<QString> openLayoutFaults(const QString &file);
