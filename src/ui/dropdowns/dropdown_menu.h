#pragma once
// The open menu of a dropdown: a child widget of the window under the
// button (no nested event loop, no window of its own), with an optional
// search row over a scrolled column of entries. The arrows walk the
// entries (down from the search row into them), a typed letter moves to
// the next entry starting with it, Enter or a click chooses one, Escape
// or a press outside closes it; the owner decides what a choice and a
// closing mean.

#include "ui/widgets/window_popup.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

class QLineEdit;
class QScrollArea;
class QVBoxLayout;

// Where the menu stands: as wide as the button, or as the larger of the
// button and menuWidth, centred under the button by shifting it left by
// half the difference.
struct DropdownMenuSpan {
    int width = 0;
    int shiftLeft = 0;
    bool operator==(const DropdownMenuSpan &) const = default;
};
DropdownMenuSpan dropdownMenuSpan(int availableWidth, std::optional<int> menuWidth);

// Enter in the search row: an item whose label equals the text (ignoring
// case) wins at once; otherwise the one item whose label contains it, when
// exactly one does. None: the menu stays open.
std::optional<int> dropdownSearchChoice(const QStringList &labels, const QString &text);

// Whether an entry stays while the search row holds text.
bool dropdownLabelMatches(const QString &label, const QString &text);

class DropdownMenuItem : public QAbstractButton {
    Q_OBJECT
public:
    struct Args {
        int index = -1; // -1: the blank entry
        QString label = {}; // empty for the blank entry
        QString shownText = {}; // what the entry shows (the hint or "Blank" for the blank entry)
        bool muted = false; // shown in the theme's muted colour
        bool selected = false;
        bool checkmarkAtEnd = true;
        QWidget *trailing = nullptr; // taken over
        // A check-box row (the multi-select): the box before the label,
        // ticked while `selected`; no check mark.
        bool checkbox = false;
    };
    explicit DropdownMenuItem(Args args, QWidget *parent = nullptr);

    int index() const { return m_args.index; }
    const QString &label() const { return m_args.label; }
    void setSelectedEntry(bool selected);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Args m_args;
    int m_reserved = 0; // right side kept for the check mark and trailing content
};

class DropdownMenu : public WindowPopup {
    Q_OBJECT
public:
    struct Args {
        QList<DropdownMenuItem::Args> entries = {};
        bool searchable = false;
        QString searchHintText = {};
        std::optional<int> itemWidth = {};
        std::optional<int> menuWidth = {};
        int maxHeight = 240;
        int padding = 16; // of the entries, on both sides
        double radius = 4;
        // Which entry takes the focus when the menu opens (an index of
        // entries); the search row takes it when searchable.
        int focusEntry = 0;
    };

    DropdownMenu(QWidget *anchor, Args args);

    QLineEdit *searchRow() const { return m_search; }
    QList<DropdownMenuItem *> items() const { return m_items; }
    QList<DropdownMenuItem *> visibleItems() const;
    // Gives the focus to the search row or the opening entry.
    void focusFirst();

Q_SIGNALS:
    void chosen(int index);
    void searchSubmitted(const QString &text);

protected:
    void place() override;
    // The search row, then the entries left by its text.
    QList<QWidget *> focusChain() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void filter(const QString &text);
    bool moveFocus(int step);
    // A letter or digit typed over the entries: the next entry whose label
    // starts with it takes the focus.
    bool jumpToEntryStarting(const QString &typed);

    Args m_args;
    QLineEdit *m_search = nullptr;
    QScrollArea *m_scroll;
    QList<DropdownMenuItem *> m_items;
};
