#pragma once
// Drives the rows of a paged list as a user does. The list draws its rows
// from their data and makes a row widget only for the row that takes a key
// or a press, so a test reaches a row by its place in the list: the arrow
// keys make it the current row, a key goes to the window's focus (the list),
// and a press is a mouse click on the list at the row's place.
//
//   PagedRowsView *list = testing::painted::listIn(dialog);
//   testing::painted::pressKeyOnRow(list, 2, Qt::Key_Space);
//   testing::painted::clickRow(list, 0);
//   testing::painted::clickRowButton(list, 1, t().remove());

#include "dialog_keys.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "ui/widgets/global_button.h"

#include <QAbstractItemModel>
#include <QTest>

#include <functional>
#include <optional>

namespace testing::painted {

// The space a row leaves under itself before the next one.
constexpr int kRowGap = 6;

// The shown paged list under `root`, or null.
inline PagedRowsView *listIn(QWidget *root)
{
    if (!root)
        return nullptr;
    for (auto *list : root->findChildren<PagedRowsView *>()) {
        if (list->isVisible())
            return list;
    }
    return nullptr;
}

inline int rowCount(const PagedRowsView *list)
{
    return list ? list->model()->rowCount() : 0;
}

// The first row whose widget answers true, or -1. The widget is the one the
// list makes for a row's keys and presses: what the row shows and offers.
inline int rowWhere(PagedRowsView *list, const std::function<bool(GlobalListItem &)> &matches)
{
    for (int row = 0; row < rowCount(list); ++row) {
        if (GlobalListItem *widget = list->rowWidget(row); widget && matches(*widget))
            return row;
    }
    return -1;
}

// The first row showing a widget of that accessible name (a label with the
// order number, a customer's name), or -1.
inline int rowShowing(PagedRowsView *list, const QString &accessibleName)
{
    return rowWhere(list, [&accessibleName](GlobalListItem &row) {
        if (row.accessibleName() == accessibleName)
            return true;
        for (auto *child : row.findChildren<QWidget *>()) {
            if (child->accessibleName() == accessibleName)
                return true;
        }
        return false;
    });
}

// The row brought into view: its place on the list's viewport, without the
// gap under it.
inline QRect rowRect(PagedRowsView *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    return list->visualRect(index).adjusted(0, 0, 0, -kRowGap);
}

// A mouse click at a point of the row (its middle by default).
inline void clickRow(PagedRowsView *list, int row, std::optional<QPoint> at = std::nullopt)
{
    const QRect place = rowRect(list, row);
    const QPoint point
        = place.topLeft() + at.value_or(QPoint(place.width() / 2, place.height() / 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
}

// A mouse click on the row's button of that accessible name; false when the
// row shows none.
inline bool clickRowButton(PagedRowsView *list, int row, const QString &accessibleName)
{
    GlobalListItem *widget = list->rowWidget(row);
    if (!widget)
        return false;
    for (auto *button : widget->findChildren<GlobalButtonBody *>()) {
        if (button->isVisible() && button->accessibleName() == accessibleName) {
            clickRow(list, row, button->mapTo(widget, button->rect().center()));
            return true;
        }
    }
    return false;
}

// The focus on the list, and the row made current by the arrow keys.
inline void goToRow(PagedRowsView *list, int row)
{
    list->setFocus(Qt::TabFocusReason);
    if (!list->currentIndex().isValid())
        keyToWindow(list, Qt::Key_Home);
    // Each key moves one row; a key that moves none ends the walk.
    while (list->currentIndex().isValid() && list->currentIndex().row() != row) {
        const int before = list->currentIndex().row();
        keyToWindow(list, before < row ? Qt::Key_Down : Qt::Key_Up);
        if (list->currentIndex().row() == before)
            return;
    }
}

// A key pressed while the row is the list's current row.
inline void pressKeyOnRow(
    PagedRowsView *list, int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    goToRow(list, row);
    keyToWindow(list, key, modifiers);
}

} // namespace testing::painted
