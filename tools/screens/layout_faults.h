#pragma once
// The faults of a rendered screen's layout that a look at its picture
// finds: a text that does not fit (a label, button or table header title
// whose text is elided, or wider or taller than the room it was given) with
// no tooltip to read it whole; a dropdown's painted text taller than its
// box; a tile's title cut, tooltip or not; a column title or a field's hint cut in a
// screen as wide as the window, tooltip or not; a word broken across two lines; a text laid
// over the frame or padding its parent keeps around its content, or across
// a frame a widget paints itself (painted_frame.h); two visible siblings
// laid over each other; a visible child reaching out of its parent, where
// the parent cuts it; and a control past the window's edge: right of or
// below the screen, or beyond the window's width in a screen that needs
// more than it; a text left less height than one of its lines, by its own
// rect or by a parent's edge; a dialog's header with an empty title; a
// menu or popover away from its anchor or past the dialog it opens in.
// Widgets that lie
// over their siblings on purpose (a badge on a card, an overlay) are named
// in one table in layout_faults.cpp, each with its reason.

#include <QHash>
#include <QSet>
#include <QStringList>

class QWidget;

// The narrowest window the program opens in: a screen as wide or wider is
// judged as it stands in the window, and what reaches past this width runs
// off the window's edge.
inline constexpr int kWindowWidth = 1280;

// One line per fault: what is wrong and the widget(s), as
// widgetsWithoutAccessibleName describes them.
QStringList layoutFaults(const QWidget *root);

// The word a text's lines, as a widget lays them out, break inside (the
// first one), or "" when every break falls between words: "Skjermglass"
// for the lines "Skjermgla" and "ss".
QString wordSplitBetweenLines(const QString &text, const QStringList &lines);

// A fault as the list of open faults names it: the section, and the fault
// without what varies between looks and languages (sizes, elided texts).
struct LayoutFault {
    QString section;
    QString fault;
    QString key() const;
};

// The faults found and not yet mended, read from the file beside this
// header (layout_faults_open.txt): one fault a line, its key, " | ", and the
// renders it is seen in, by the suffix of their files (the language, look
// and mode: "default", "partner", "default-touch", "fi", "de"), space
// separated. A render fails on a fault not listed; the screens step notes a
// listed one seen in a render its line does not name. Mending one means
// taking its render off the line (and the line out when none is left).
// Lines starting with "#" are comments.
struct OpenLayoutFaults {
    QHash<QString, QSet<QString>> renders; // by key
    QStringList malformed; // the lines that name no render

    bool lists(const QString &key, const QString &render) const;
};
OpenLayoutFaults openLayoutFaults(const QString &file);

// A line of the open list: the key and the renders, in the order given.
QString openFaultLine(const QString &key, const QStringList &renders);
