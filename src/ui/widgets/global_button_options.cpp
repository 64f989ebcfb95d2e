/*
 * Shows a list of options as a popover with one secondary button for each item, and provides
 * common items and a button that opens such a list. The entries are built before the popover
 * exists, so they reach it through a shared pointer that is filled in once it has been opened.
 * Choosing an entry dismisses the popover and then runs the item's action. The options corner of a
 * secondary button opens its list through the same function.
 */
#include "ui/widgets/global_button_options.h"

#include "l10n/localizations.h"
#include "ui/widgets/global_popover.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace {
constexpr int kSpacing = 12;

// The entries in a column; Up and Down move between the ones that can be chosen.
class OptionsList : public QWidget {
public:
    OptionsList()
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(kSpacing);
    }
    void add(GlobalButtonSecondary *entry)
    {
        layout()->addWidget(entry);
        m_entries << entry;
    }

protected:
    // Handles an arrow key that the focused entry has left unhandled, as Qt then passes it to the
    // parent. The key is accepted even when there is no entry to move to.
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool down = event->key() == Qt::Key_Down;
        if ((down || event->key() == Qt::Key_Up) && event->modifiers() == Qt::NoModifier) {
            event->accept();
            move(down ? 1 : -1);
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    void move(int step)
    {
        // Disabled entries are skipped and the ends do not wrap: with the second of three
        // disabled, Down goes from index 0 to 2. If no entry has the focus the index is -1, so
        // Down begins at the first entry and Up does nothing.
        qsizetype at = m_entries.indexOf(QApplication::focusWidget());
        for (qsizetype i = at + step; i >= 0 && i < m_entries.size(); i += step) {
            if (m_entries[i]->isEnabled()) {
                m_entries[i]->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }

    QList<QWidget *> m_entries;
};
} // namespace

// The two flags are destructive and disabled, in that order; of these ready-made items only this
// one is red.
GlobalButtonOptionsItem GlobalButtonOptionsItem::delete_(
    std::function<void()> onPressed, bool disabled)
{
    return { t().delete_(), std::move(onPressed), true, disabled, KitIcon::delete_ };
}

GlobalButtonOptionsItem GlobalButtonOptionsItem::edit(
    const QString &label, std::function<void()> onPressed, bool disabled)
{
    return { label, std::move(onPressed), false, disabled, KitIcon::edit };
}

GlobalButtonOptionsItem GlobalButtonOptionsItem::scan(std::function<void()> onPressed)
{
    return { t().scan(), std::move(onPressed), false, false, KitIcon::qrCodeScanner };
}

GlobalButtonOptionsItem GlobalButtonOptionsItem::search(std::function<void()> onPressed)
{
    return { t().search(), std::move(onPressed), false, false, KitIcon::search };
}

GlobalPopover *openOptionsPopover(QWidget *anchor, const QList<GlobalButtonOptionsItem> &items,
    PopoverDirection direction, OptionsEntryAlignment alignment)
{
    auto *list = new OptionsList;
    // The entries close the popover that is opened once they are all in it.
    auto popover = std::make_shared<QPointer<GlobalPopover>>();
    QWidget *first = nullptr;
    for (const GlobalButtonOptionsItem &item : items) {
        ButtonArgs args;
        args.label = item.label;
        args.icon = item.icon;
        args.destructive = item.destructive;
        args.disabled = item.disabled;
        args.expandWidth = true;
        args.leftAligned = alignment == OptionsEntryAlignment::leftAligned;
        // Copied out of the item, because the entry's handler runs later, when the caller's list
        // may be gone.
        const auto onPressed = item.onPressed;
        auto *entry = new GlobalButtonSecondary(std::move(args), [popover, onPressed] {
            // The inner pointer is null if the popover has already been destroyed, and then only
            // the action runs.
            if (*popover)
                (*popover)->dismiss();
            if (onPressed)
                onPressed();
        });
        list->add(entry);
        // The first entry that can be chosen takes the focus, so the keyboard
        // reaches the menu even when the first entry is disabled.
        if (!first && !item.disabled)
            first = entry;
    }
    *popover = GlobalPopover::open(anchor, list, direction);
    // Stays null when the list is empty or all its items are disabled, and the focus is then not
    // set here.
    if (first)
        first->setFocus(Qt::PopupFocusReason);
    return *popover;
}

GlobalButtonOptions::GlobalButtonOptions(GlobalButtonOptionsArgs args, QWidget *parent)
    : GlobalButtonBody(
        args.filled ? Kind::optionsFilled : Kind::optionsTinted,
        [&] {
            // Base classes are initialised before members, so the arguments are still whole here;
            // the items are moved out afterwards.
            ButtonArgs body;
            body.label = args.label;
            body.icon = args.icon;
            body.autofocus = args.autofocus;
            body.disabled = args.disabled;
            // Without a caption the button gets a spoken name of its own here, which keeps the
            // body from falling back to the tooltip or the icon's name.
            if (args.label.isEmpty())
                body.accessibleName = t().more();
            return body;
        }(),
        {}, parent)
    , m_items(std::move(args.items))
    , m_direction(args.direction)
{
    // Set in the constructor body, once the items and direction it reads have been initialised;
    // the base class was given an empty action.
    setOnPressed([this] { openOptionsPopover(this, m_items, m_direction); });
}
