#include "features/service/rma/rma_order_items_table.h"

#include "data/models/stock/warehouse_model.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/service/rma/rma_order_open_cubit.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const ShortcutConfig kDelete = ShortcutsHelper::defined().delete_;
const ShortcutConfig kPrice = ShortcutsHelper::defined().print;

QWidget *header(const QString &text)
{
    return new GlobalTableHeaderTextWidget(text, Qt::AlignCenter);
}

QCoro::Task<> editNote(
    QPointer<QWidget> context, QPointer<RMAOrderOpenCubit> cubit, RMAOrderItem item)
{
    const auto entered = co_await GlobalTextareaDialog::open(context,
        item.note.isEmpty() ? t().addNote() : t().editNote(), { .initialValue = item.note });
    if (!entered || !cubit)
        co_return;
    co_await cubit->onUpdateRMAOrderItemNote(entered->text, item.rmaOrderItemUid);
}

} // namespace

RMAOrderItemsTableWidget::RMAOrderItemsTableWidget(RMAOrderOpenCubit *cubit,
    QList<RMAOrderItem> items, QString storeUid, std::function<void()> focusMainAction,
    QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_items(std::move(items))
    , m_storeUid(std::move(storeUid))
    , m_focusMainAction(std::move(focusMainAction))
{
    setObjectName(QStringLiteral("rmaOrderItemsTable"));
    const double leading = AppSizes::tableLeading();
    auto *headerRow = new GlobalTableHeaderWidget({
        { .width = leading, .child = header(QString()) },
        { .width = leading, .child = header(t().ordered()) },
        { .flex = 7, .child = new GlobalTableHeaderTextWidget(t().name(), Qt::AlignLeft) },
        { .flex = 2, .child = header(t().ourSku()) },
        { .width = 160, .child = header(t().note()) },
        { .width = 160, .child = header(t().warehouse()) },
        { .flex = 2, .child = header(t().price()) },
        { .flex = 2, .child = header(t().total()) },
    });
    const bool canEdit = editable();
    QList<QWidget *> rows;
    for (int i = 0; i < m_items.size(); ++i)
        rows << buildRow(i, m_items.at(i), canEdit);
    auto *table = new GlobalTableWidget(headerRow, rows);
    m_hints = new QWidget;
    m_hints->setObjectName(QStringLiteral("rmaItemsHintBar"));
    auto *hints = new QHBoxLayout(m_hints);
    hints->setContentsMargins(12, 4, 12, 4);
    hints->setSpacing(24);
    hints->addWidget(GlobalShortcutHintTextWidget::destructive(t().removeProduct()));
    hints->addWidget(GlobalShortcutHintTextWidget::custom(kPrice, t().changeCostprice()));
    hints->addStretch();
    m_hints->setVisible(false);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(table, 1);
    column->addWidget(m_hints);
}

bool RMAOrderItemsTableWidget::editable() const
{
    return m_cubit && m_cubit->state().canEditProducts();
}

void RMAOrderItemsTableWidget::onRowFocus(bool)
{
    // Read when asked: the focus may have moved between rows.
    bool inRows = false;
    for (GlobalTableRowWidget *row : std::as_const(m_rows))
        inRows = inRows || row->hasFocusWithin();
    m_hints->setVisible(inRows && editable());
}

QWidget *RMAOrderItemsTableWidget::buildRow(int index, const RMAOrderItem &item, bool canEdit)
{
    const double leading = AppSizes::tableLeading();
    QPointer<RMAOrderOpenCubit> cubit = m_cubit;
    const QString uid = item.rmaOrderItemUid;
    auto *remove = new GlobalDeleteButtonCellWidget(
        [cubit, uid] {
            if (cubit && cubit->state().canEditProducts())
                startFlow(cubit, cubit->onDeleteRMAOrderItem(uid));
        },
        !canEdit);
    remove->setAccessibleName(t().removeProduct() + u' ' + item.name);

    auto *quantity = new GlobalEditableAmountTableCellWidget({ .value = item.requestedQuantity,
        .required = true,
        .onSubmitted =
            [cubit, uid](qint64 value) {
                if (cubit && cubit->state().canEditProducts())
                    startFlow(cubit, cubit->onUpdateRMAOrderItemRequestedQuantity(value, uid));
            },
        .onEditingComplete =
            [this, index] {
                // Down as the arrow goes: the next row, or the main action.
                if (index + 1 < m_quantity.size())
                    m_quantity.at(index + 1)->cell()->setFocus(Qt::TabFocusReason);
                else if (m_focusMainAction)
                    m_focusMainAction();
            },
        .editable = canEdit,
        .type = GlobalEditableAmountTableCellWidgetType::quantity,
        .accessibleName = t().ordered() + u' ' + item.name });
    m_quantity << quantity;

    auto *name = new GlobalFocusableTableCellWidget(
        new GlobalCellTextWidget(item.name, 2), { .alignment = Qt::AlignLeft | Qt::AlignVCenter });
    auto *sku = new GlobalFocusableCopyableTableCellWidget(
        item.sku, new GlobalCellTextWidget(item.sku, 2));

    QWidget *noteContent = nullptr;
    if (!item.note.isEmpty())
        noteContent = new GlobalCellTextWidget(item.note, 2);
    else if (canEdit)
        noteContent = new KitIconWidget(KitIcon::edit, 18);
    else
        noteContent = new QWidget;
    auto *note = new GlobalFocusableTableCellWidget(
        noteContent, { .alignment = Qt::AlignLeft | Qt::AlignVCenter, .onTap = [this, cubit, item] {
                          if (cubit && cubit->state().canEditProducts())
                              startFlow(this, editNote(this, cubit, item));
                      } });
    note->setAccessibleName(t().note() + u' ' + item.name);

    auto *warehouse = new FutureWarehouseDropdownWidget(*m_cubit->screens().warehouses,
        { .storeUid = m_storeUid,
            .selectedUid = item.warehouseUid,
            .onChanged
            = [cubit, uid, current = item.warehouseUid](const std::optional<Warehouse> &chosen) {
                  // Clearing the choice changes nothing.
                  if (cubit && chosen && chosen->warehouseUid != current)
                      startFlow(
                          cubit, cubit->onUpdateRMAOrderItemWarehouse(uid, chosen->warehouseUid));
              } });
    warehouse->setAccessibleName(t().warehouse() + u' ' + item.name);

    auto *total = new GlobalFocusableTableCellWidget(
        new GlobalCellTextWidget(item.totalPrice().displayable(), 1), {});
    auto *price = new GlobalEditableAmountTableCellWidget({ .value = item.requestedUnitPrice,
        .required = true,
        .onSubmitted =
            [cubit, uid](qint64 value) {
                if (cubit && cubit->state().canEditProducts())
                    startFlow(cubit, cubit->onUpdateRMAOrderItemUnitPrice(uid, value));
            },
        .onEditingComplete = [total] { total->setFocus(Qt::TabFocusReason); },
        .editable = canEdit,
        .type = GlobalEditableAmountTableCellWidgetType::amount,
        .accessibleName = t().price() + u' ' + item.name });
    m_price << price;

    GlobalTableRowWidget::Args args;
    args.cells = { { .width = leading, .child = remove }, { .width = leading, .child = quantity },
        { .flex = 7, .child = name }, { .flex = 2, .child = sku }, { .width = 160, .child = note },
        { .width = 160, .child = warehouse }, { .flex = 2, .child = price },
        { .flex = 2, .child = total } };
    args.onFocusChange = [this](bool focused) { onRowFocus(focused); };
    KeypressArgs keys;
    keys.onArrowUp = [this, index] {
        if (index == 0) {
            if (m_focusMainAction)
                m_focusMainAction();
        } else {
            m_quantity.at(index - 1)->cell()->setFocus(Qt::BacktabFocusReason);
        }
        return KeyResult::handled;
    };
    keys.onArrowDown = [this, index] {
        if (index + 1 >= m_quantity.size()) {
            if (m_focusMainAction)
                m_focusMainAction();
        } else {
            m_quantity.at(index + 1)->cell()->setFocus(Qt::TabFocusReason);
        }
        return KeyResult::handled;
    };
    args.keypressArgs = keys;
    auto *row = new GlobalTableRowWidget(std::move(args));
    row->setObjectName(QStringLiteral("rmaItemRow%1").arg(index));
    row->setAccessibleName(item.name);
    // The rows' keys: made once, the editability read when pressed.
    addKeyHandler(row,
        shortcutsHandler(ShortcutsHelper::createBindings(
            { kDelete.bind([cubit, uid] {
                 if (cubit && cubit->state().canEditProducts())
                     startFlow(cubit, cubit->onDeleteRMAOrderItem(uid));
             }),
                kPrice.bind([cubit, price] {
                    if (cubit && cubit->state().canEditProducts())
                        price->enableEditMode();
                }) })));
    m_rows << row;
    return row;
}
