#pragma once
// The entries of an options menu: what a row-actions button or the options
// corner of a secondary button offers.

#include "ui/icons/kit_icons.h"

#include <QList>
#include <QString>

#include <functional>

// The side of its button on which a popover opens.
enum class PopoverDirection { top, bottom, left, right };

struct GlobalButtonOptionsItem {
    QString label;
    std::function<void()> onPressed;
    bool destructive = false;
    bool disabled = false;
    std::optional<KitIcon> icon;

    // Captions from the catalogue: "Delete" (red), "Scan", "Search".
    static GlobalButtonOptionsItem delete_(std::function<void()> onPressed, bool disabled = false);
    static GlobalButtonOptionsItem edit(
        const QString &label, std::function<void()> onPressed, bool disabled = false);
    static GlobalButtonOptionsItem scan(std::function<void()> onPressed);
    static GlobalButtonOptionsItem search(std::function<void()> onPressed);
};

struct MoreOptions {
    QList<GlobalButtonOptionsItem> items;
    PopoverDirection direction = PopoverDirection::top;
};
