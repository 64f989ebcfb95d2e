#include "features/purchasing/widgets/purchase_order_status_chip.h"

#include "data/support/enums/enum_traits.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/state_colors.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"

ColorPair purchaseOrderStatusColors(PurchaseOrderStatusENUM status)
{
    using E = PurchaseOrderStatusENUM;
    const auto hashed = [status] {
        return ColorPair { QColor(Qt::white), calculateColorFromString(enumName(status)) };
    };
    switch (status) {
    case E::new_:
        return stateColors(StatePair::neutral);
    case E::received:
        return stateColors(StatePair::success);
    case E::closed:
        return { QColor::fromRgba(0xFF9C5302), QColor::fromRgba(0xFFFCD7AE) };
    case E::cancelledBySupplier:
        return { QColor::fromRgba(0xFFC20A0A), QColor::fromRgba(0xFFF8DDD7) };
    case E::partiallyReceived:
    case E::sentToSupplier:
    case E::inTransit:
    case E::unknown:
        break;
    }
    return hashed();
}

GlobalChipWidget *purchaseOrderStatusChip(PurchaseOrderStatusENUM status, QWidget *parent)
{
    auto *chip = GlobalChipWidget::text(
        label(status), purchaseOrderStatusColors(status), false, TextStyleRole::bodyMedium, parent);
    chip->setObjectName(QStringLiteral("purchaseOrderStatusChip"));
    chip->setAccessibleName(label(status));
    return chip;
}

namespace PurchaseOrderItemColumns {

ListColumnConfig purchaseNumber(bool compact)
{
    return columnFlex(compact ? 2 : 1);
}
ListColumnConfig supplierReference()
{
    return columnFlex(1);
}
ListColumnConfig store()
{
    return columnFlex(2);
}
ListColumnConfig supplier(bool compact)
{
    return columnFlex(compact ? 3 : 2);
}
ListColumnConfig createdBy()
{
    return columnFlex(2);
}
ListColumnConfig currency()
{
    return columnWidth(80).centered();
}
ListColumnConfig totalCost(bool)
{
    // A share of the row rather than a fixed width: the amount has the
    // store's currency code after it, and the title is long in Finnish; a
    // fixed width wide enough for both pushed the row out of a narrow dialog.
    return columnFlex(2).centeredRight();
}

} // namespace PurchaseOrderItemColumns
