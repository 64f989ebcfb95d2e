#pragma once
// What the print dialogs over items (product labels, pickup labels) build
// alike: a cell's text, the table with its mark-all header kept in step with
// the rows and one standard row per record, and the answer to a print under
// the rows (the loading overlay while it runs, the printed banner and the
// close on success, the error banner on failure).
//
//   args.listBuilder = [](Dialog::Context &c) {
//       return itemsActionPrintRows<LabelCubit>(c, headerColumns(), rowBody, rowName); };
//   showItemsActionPrintState(this, previous.printState, current.printState);

#include "data/support/async/async_data.h"
#include "features/shared/items_action/global_items_action_dialog.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/theme/app_theme.h"

#include <QLabel>
#include <QPointer>

#include <functional>

// Plain text (never markup) in the role's style.
QLabel *itemsActionCellText(
    const QString &text, TextStyleRole role = TextStyleRole::bodyMedium, bool wrap = false);

// The overlay and banners of one print's state change; a print done closes
// the dialog while it is shown.
void showItemsActionPrintState(
    GlobalDialog *dialog, const AsyncState<> &previous, const AsyncState<> &current);

// The header over the rows: the columns' titles after the mark-all box,
// which marks or unmarks every row and follows the rows' marks.
template <class CubitT>
GlobalListHeaderWidget *itemsActionMarkAllHeader(
    typename GlobalItemsActionDialog<CubitT>::Context &context, ListBodyColumns *columns)
{
    auto *header = new GlobalListHeaderWidget({
        .checkbox = true,
        .columns = columns,
        .onSelectAll =
            [cubit = QPointer<CubitT>(context.cubit)] {
                if (cubit)
                    startFlow(cubit, cubit->onItemSelectionToggledAll());
            },
        .selectAllValue = context.cubit->state().isAllSelected(),
    });
    QObject::connect(
        context.cubit, &CubitBase::stateChanged, header, [header, cubit = context.cubit] {
            header->setSelectAllValue(cubit->state().isAllSelected());
        });
    return header;
}

// The table: the mark-all header over the header columns, then one standard
// row per record around the body built for it, named for the screen reader.
template <class CubitT>
GlobalItemsActionDialogRows<CubitT> *itemsActionPrintRows(
    typename GlobalItemsActionDialog<CubitT>::Context &context, ListBodyColumns *headerColumns,
    std::function<QWidget *(
        typename GlobalItemsActionDialog<CubitT>::Context &, const typename CubitT::RowType &)>
        body,
    std::function<QString(const typename CubitT::RowType &)> accessibleName)
{
    using Rows = GlobalItemsActionDialogRows<CubitT>;
    return new Rows(context,
        { .header = itemsActionMarkAllHeader<CubitT>(context, headerColumns),
            .rowBuilder = [body = std::move(body), accessibleName = std::move(accessibleName)](
                              typename GlobalItemsActionDialog<CubitT>::Context &c,
                              const typename CubitT::RowType &row) -> QWidget * {
                return Rows::rowWidget(
                    c, row, body(c, row), { .accessibleName = accessibleName(row) });
            } });
}
