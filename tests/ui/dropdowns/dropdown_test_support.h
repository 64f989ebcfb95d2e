#pragma once
// A window to hold dropdowns under real keys and clicks, and the look-ups
// the dropdown tests share.

#include "ui/dropdowns/global_drop_down_button_widget.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace dropdowns {

struct Window {
    QWidget root;
    QVBoxLayout *column = new QVBoxLayout(&root);

    Window() { root.resize(640, 480); }
    template <class W> W *add(W *widget)
    {
        column->addWidget(widget);
        return widget;
    }
    bool show()
    {
        column->addStretch(1);
        root.show();
        return QTest::qWaitForWindowActive(&root);
    }
};

// The texts of the menu's entries still shown, in order.
inline QStringList shownEntries(const DropdownMenu *menu)
{
    QStringList texts;
    for (const DropdownMenuItem *item : menu->visibleItems())
        texts << item->text();
    return texts;
}

inline DropdownMenuItem *entry(const DropdownMenu *menu, const QString &text)
{
    for (DropdownMenuItem *item : menu->visibleItems()) {
        if (item->text() == text)
            return item;
    }
    return nullptr;
}

inline void typeInto(QWidget *widget, const QString &text)
{
    QTest::keyClicks(widget, text);
}

inline void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace dropdowns
