#pragma once
// A button that opens a small menu of actions in a popover (row actions such
// as delete, edit, scan, search). The menu is a column of secondary buttons;
// the first entry that can be chosen has the focus, Up and Down walk the
// entries, and choosing one closes the popover before its action runs, so a
// dialog that the action opens is not covered by the popover.

#include "ui/widgets/global_button.h"

class GlobalPopover;

struct GlobalButtonOptionsArgs {
    bool autofocus = false;
    bool disabled = false;
    bool filled = false; // on-primary on primary, instead of primary on the bright tint
    QList<GlobalButtonOptionsItem> items;
    QString label; // none: the icon alone (named "More" for screen readers)
    KitIcon icon = KitIcon::moreVert;
    PopoverDirection direction = PopoverDirection::bottom;
};

class GlobalButtonOptions : public GlobalButtonBody {
    Q_OBJECT
public:
    explicit GlobalButtonOptions(GlobalButtonOptionsArgs args, QWidget *parent = nullptr);

    const QList<GlobalButtonOptionsItem> &items() const { return m_items; }
    void setItems(QList<GlobalButtonOptionsItem> items) { m_items = std::move(items); }

private:
    QList<GlobalButtonOptionsItem> m_items;
    PopoverDirection m_direction;
};

enum class OptionsEntryAlignment { leftAligned, centred };

// Opens the menu of items beside anchor; the options corner of a secondary
// button centres its entries.
GlobalPopover *openOptionsPopover(QWidget *anchor, const QList<GlobalButtonOptionsItem> &items,
    PopoverDirection direction,
    OptionsEntryAlignment alignment = OptionsEntryAlignment::leftAligned);
