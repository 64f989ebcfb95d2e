#pragma once
// The warehouse and serial-number cells of the items-action tables whose
// rows are order lines (delivering out, picking): the line's warehouse as
// text, or the choice of warehouse with the stock in each, the old one
// struck through once changed; the serial number with its edit button, or
// "Required" while there is none.
//
// The state holder's onItemChanged takes an update built from
// {nothing, serial number, warehouse} in its last two places.

#include "data/support/flows/start_flow.h"
#include "features/shared/items_action/global_items_action_dialog.h"
#include "features/shared/warehouses/warehouse_dropdowns.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/kit_icon_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

inline QLabel *orderLineCellText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, TextStyleRole::bodyMedium);
    return label;
}

// `choose`: the row offers the warehouse choice (else the text).
template <class CubitT>
QWidget *orderLineWarehouseCell(typename GlobalItemsActionDialog<CubitT>::Context &context,
    const typename CubitT::RowType &row, const QString &chosenWarehouseUid, bool choose)
{
    const OrderItem &line = row.item;
    if (!line.isDeliverable())
        return new QWidget;
    if (!choose)
        return orderLineCellText(line.warehouseName);
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    if (row.isWarehouseChanged()) {
        QLabel *old = orderLineCellText(line.warehouseName);
        old->setStyleSheet(QStringLiteral("color: %1; text-decoration: line-through;")
                               .arg(FixedColors::destructiveRed.name()));
        column->addWidget(old);
    }
    auto *dropdown = makeWarehouseWithStockDetailsDropdown({
        .required = row.isSelected(),
        .variant = DropdownVariant::filled,
        .items = context.cubit->state().warehouseStockDetails.value(line.productUid),
        .selectedWarehouseUid = chosenWarehouseUid,
        .productUid = line.productUid,
        .onChanged =
            [cubit = QPointer<CubitT>(context.cubit), uid = line.orderItemUid](
                const std::optional<WarehouseStockDetails> &chosen) {
                if (cubit && chosen)
                    startFlow(cubit,
                        cubit->onItemChanged(uid,
                            { std::nullopt, std::nullopt,
                                WarehouseInfo::fromWarehouseStockDetails(*chosen) }));
            },
    });
    dropdown->setAccessibleName(t().fromWarehouse() + u' ' + line.name);
    column->addWidget(dropdown);
    return cell;
}

template <class CubitT>
QWidget *orderLineSerialnumberCell(
    typename GlobalItemsActionDialog<CubitT>::Context &context, const typename CubitT::RowType &row)
{
    if (!row.item.isSerialnumberRequiredInDelivery())
        return new QWidget;
    const QString serialnumber = row.inputDetails.serialnumber;
    if (serialnumber.isEmpty()) {
        auto *chip = GlobalChipWidget::text(
            t().required(), ColorPair { FixedColors::amber, FixedColors::sand }, true);
        chip->setAccessibleName(t().serialnumber() + u' ' + t().required());
        return chip;
    }
    auto *cell = new QWidget;
    auto *line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(orderLineCellText(serialnumber));
    if (row.isSelected()) {
        // An empty serial number asks for it again.
        auto *edit = new KitIconButton(KitIcon::edit, 20, true,
            [cubit = QPointer<CubitT>(context.cubit), uid = row.item.orderItemUid] {
                if (cubit)
                    startFlow(cubit,
                        cubit->onItemChanged(uid, { std::nullopt, QString(), std::nullopt }));
            });
        edit->setAccessibleName(t().serialnumber() + u' ' + row.item.name);
        line->addWidget(edit);
    }
    line->addStretch(1);
    return cell;
}
