#pragma once
// What both product searches give each row besides its body: the first row
// takes the focus the list hands down, and in selection mode every row gets
// its check box, locked (no box, taps ignored) for products the caller
// excluded.

#include "features/paging/global_list_item.h"

#include <functional>

struct ProductRowSelection {
    bool selectionMode = false;
    bool locked = false;
    bool selected = false;
};

inline void applyProductRowFocusAndSelection(GlobalListItem::Args &args, int index,
    ProductRowSelection selection, const std::function<void()> &toggle)
{
    args.forwardFocus = index == 0;
    args.autofocus = index == 0;
    if (!selection.selectionMode)
        return;
    args.selectable = true;
    args.selectionLocked = selection.locked;
    args.selection = selection.selected ? Qt::Checked : Qt::Unchecked;
    args.onSelect = toggle;
}
