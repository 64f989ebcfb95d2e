#pragma once
// The parts the items-action dialogs over one sale order share: the top
// with the order's number, its customer and the toggle that hides the rows
// already done, the table of rows, each named by its line, under a header
// of titled columns, and the plain texts and column titles of its cells.
//
//   args.topBuilder = [](Dialog::Context &c, const CreditState &s) {
//       return saleOrderTopArea<CreditCubit>(c, s, s.order.data.value_or(Order {}),
//           &AppLocalizations::hideCreditedItems); };
//   args.listBuilder = saleOrderRows<CreditCubit>(
//       [](Dialog::Context &c) { return saleOrderTitledHeader(c.cubit, titledColumns()); },
//       rowBody);

#include "data/models/orders/order_model.h"
#include "data/support/columns/list_column_config.h"
#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/shared/items_action/global_items_action_dialog.h"
#include "ui/lists/list_header_title.h"
#include "ui/theme/app_theme.h"

#include <QLabel>
#include <QPointer>

// The columns the credit, deliver and handling dialogs share, one width each
// so that the same line reads the same in all three.
namespace saleOrderColumns {
inline constexpr ListColumnConfig input = columnWidth(70).centered();
// The counts, under titles longer than their numbers ("Ausgehändigt",
// "Gutgeschrieben", "Hyvitetty", "Luovutettu").
inline constexpr ListColumnConfig count = columnWidth(80).centered();
inline constexpr ListColumnConfig sku = columnFlex(2).centeredLeft();
inline constexpr ListColumnConfig description = columnFlex(4).centeredLeft();
inline constexpr ListColumnConfig serialnumber = columnFlex(2).centeredLeft();
} // namespace saleOrderColumns

// A cell's text on one line, never read as markup (names and notes are
// typed by staff and customers).
inline QLabel *saleOrderCellText(
    const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

// A column title: cut by a narrow column ("Gutgeschrieben" in 70 px), it
// ends in an ellipsis and reads whole as its tooltip.
inline QLabel *saleOrderColumnCaption(const QString &text)
{
    return listColumnCaption(text, TextStyleRole::labelLarge);
}

template <class CubitT>
QWidget *saleOrderTopArea(typename GlobalItemsActionDialog<CubitT>::Context &context,
    const typename CubitT::StateType &state, const Order &order, CountedMessage hideFinishedTitle)
{
    using FocusManager = typename GlobalItemsActionDialog<CubitT>::FocusManager;
    const QString customer = order.customerAddress.displayName;
    return GlobalItemsActionDialogTopWidget::saleOrder(
        customer.isEmpty() ? std::nullopt : std::optional<QString>(customer), order.orderNumber,
        { .hideFinished = GlobalItemsActionDialogHideFinished {
              .title = hideFinishedTitle,
              .isVisible = state.finishedItemsCount() > 0,
              .value = state.hideFinishedItems,
              .count = int(state.finishedItemsCount()),
              .onToggle =
                  [cubit = QPointer<CubitT>(context.cubit)] {
                      if (cubit)
                          cubit->onToggleHideAllFinishedItems();
                  },
              .focusNode = context.focusManager->hideFinishedFocusNode(),
              .onFocus =
                  [manager = QPointer<FocusManager>(context.focusManager)] {
                      if (manager)
                          manager->onNoneFocused();
                  },
          } });
}

// The header of the table: the column titles over a box that marks every
// row or none, checked while all are marked.
template <class CubitT>
GlobalListHeaderWidget *saleOrderRowsHeader(CubitT *cubit, ListBodyColumns *columns)
{
    auto *header = new GlobalListHeaderWidget({
        .checkbox = true,
        .columns = columns,
        .onSelectAll =
            [cubit = QPointer<CubitT>(cubit)] {
                if (cubit)
                    startFlow(cubit, cubit->onItemSelectionToggledAll());
            },
        .selectAllValue = cubit->state().isAllSelected(),
    });
    QObject::connect(cubit, &CubitBase::stateChanged, header,
        [header, cubit] { header->setSelectAllValue(cubit->state().isAllSelected()); });
    return header;
}

// The same header over the given columns, each at least as wide as its
// title in the language shown, as every row lays its cells out by.
template <class CubitT>
GlobalListHeaderWidget *saleOrderTitledHeader(CubitT *cubit, const QList<TitledColumn> &columns)
{
    return saleOrderRowsHeader(cubit, titledColumnsHeader(columns, TextStyleRole::labelLarge));
}

// The list builder of a table whose rows are order lines.
template <class CubitT>
std::function<QWidget *(typename GlobalItemsActionDialog<CubitT>::Context &)> saleOrderRows(
    QWidget *(*header)(typename GlobalItemsActionDialog<CubitT>::Context &),
    QWidget *(*body)(
        typename GlobalItemsActionDialog<CubitT>::Context &, const typename CubitT::RowType &),
    std::function<QString(const typename CubitT::StateType &)> drawnExtras = {})
{
    using Rows = GlobalItemsActionDialogRows<CubitT>;
    using Context = typename GlobalItemsActionDialog<CubitT>::Context;
    return [header, body, drawnExtras](Context &context) -> QWidget * {
        return new Rows(context,
            { .header = header(context),
                .rowBuilder = [body](Context &c, const typename CubitT::RowType &row) -> QWidget * {
                    return Rows::rowWidget(
                        c, row, body(c, row), { .accessibleName = row.item.name });
                },
                .drawnExtras = drawnExtras });
    };
}
