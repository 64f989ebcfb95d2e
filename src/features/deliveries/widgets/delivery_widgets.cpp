/*
 * Turns delivery data into the chips, texts and cells of the deliveries list, and operation states
 * into calls on the shared overlay and banner. The row body and the header are built separately
 * but add their cells in the same column order with the same column configs, so a change to one
 * needs the same change in the other. Cells without content are filled with an empty widget, which
 * keeps the later cells under their headings. The builders return widgets without a parent, for
 * the caller to place.
 */
#include "features/deliveries/widgets/delivery_widgets.h"

#include "data/support/async/async_status.h"
#include "data/support/enums/client_enums.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/state_colors.h"
#include "ui/icons/kit_icons.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// A state not named here falls to neutral, and because of the default label the compiler won't
// point out a newly added one. Started and in transit look alike on purpose of the shared case, so
// the chip's text tells them apart.
StatePair statePairOf(DeliveryStateENUM state)
{
    switch (state) {
    case DeliveryStateENUM::delivered:
        return StatePair::success;
    case DeliveryStateENUM::inTransit:
    case DeliveryStateENUM::started:
        return StatePair::information;
    case DeliveryStateENUM::notDelivered:
        return StatePair::warning;
    case DeliveryStateENUM::new_:
        return StatePair::notice;
    default:
        return StatePair::neutral;
    }
}

QWidget *deliveryHeading(const QString &text)
{
    return listHeaderTitle(text);
}

// The layout makes the parts children of the new cell, so they need no other owner once passed in.
QWidget *stacked(QList<QWidget *> parts)
{
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (QWidget *part : parts)
        column->addWidget(part);
    return cell;
}

} // namespace

void followOperation(QWidget *context, AsyncStatus status, const std::optional<QString> &error,
    const std::function<void()> &onComplete)
{
    auto &overlay = GlobalLoadingOverlayWidget::of(context);
    switch (status) {
    case AsyncStatus::inProgress:
        overlay.show();
        return;
    case AsyncStatus::error:
        overlay.hide();
        GlobalBanner::showFailureBanner(error);
        return;
    case AsyncStatus::complete:
        // The overlay goes before the callback runs, so whatever onComplete opens or closes
        // doesn't happen beneath it. An empty callback is allowed; calling it unchecked would
        // throw.
        overlay.hide();
        if (onComplete)
            onComplete();
        return;
    // Idle leaves the overlay as it is, so one that was shown goes away through error or complete.
    case AsyncStatus::idle:
        return;
    }
}

QWidget *deliveryStateChip(DeliveryStateENUM state)
{
    auto *chip = GlobalChipWidget::text(label(state), statePairOf(state), true);
    chip->setObjectName(QStringLiteral("deliveryStateChip"));
    chip->setAccessibleName(label(state));
    return chip;
}

QWidget *deliveryMethodChip(const QString &text)
{
    static const StatePair pairs[] = { StatePair::information, StatePair::notice,
        StatePair::success, StatePair::warning, StatePair::neutral };
    // The hash picks one of five pairs: a hash of 12 gives 12 % 5 = 2, the success pair. The
    // colour says nothing about status here, and two labels can share one. Reordering or resizing
    // the array recolours existing labels.
    const StatePair pair = pairs[qHash(text) % std::size(pairs)];
    auto *chip = GlobalChipWidget::text(text, pair, true);
    chip->setObjectName(QStringLiteral("deliveryMethodChip"));
    chip->setAccessibleName(text);
    return chip;
}

namespace DeliveryListTexts {

QString orderInfo(const AssociatedOrder &order)
{
    // Order number 1001 with voucher V7 reads "1001 (V7)"; without a voucher the brackets are left
    // out too.
    if (order.voucherNumber.isEmpty())
        return order.orderNumber;
    return order.orderNumber + QStringLiteral(" (") + order.voucherNumber + QLatin1Char(')');
}

QString warehouseNames(const OrderDeliverySearchResponse &delivery)
{
    QStringList names;
    // The order can hold lines that go out with other deliveries, so each line is matched by
    // delivery uid first. Lines from North, South and North give "North, South".
    for (const OrderItem &item : delivery.order.orderItems) {
        if (item.deliveryUid == delivery.deliveryUid && !names.contains(item.warehouseName))
            names << item.warehouseName;
    }
    return names.join(QStringLiteral(", "));
}

} // namespace DeliveryListTexts

ListBodyColumns *deliveryListItemBody(
    const OrderDeliverySearchResponse &d, const std::optional<DeliveryProviderWithMethod> &method)
{
    namespace C = DeliveryListColumns;
    auto *cells = new ListBodyColumns;
    cells->add(
        kitText(DeliveryListTexts::orderInfo(d.order), TextStyleRole::bodyMedium, {}, 2), C::order);
    cells->add(deliveryStateChip(d.deliveryState), C::status);
    // The tick stands for complete settlement alone; any other settle state leaves the cell blank.
    if (d.order.settleState == OrderSettleStateENUM::complete) {
        auto *check = new KitIconWidget(KitIcon::check, 20);
        check->setColor(StateColors::gainGreen());
        check->setAccessibleName(t().paid());
        cells->add(check, C::paid);
    } else {
        cells->add(new QWidget, C::paid);
    }
    cells->add(
        kitText(DeliveryListTexts::warehouseNames(d), TextStyleRole::bodyMedium, {}, 2), C::from);
    const auto &a = d.deliveryAddress;
    cells->add(
        stacked({ kitText(a.displayName, TextStyleRole::bodyMedium, SpanStyle { .weight = 600 }, 1),
            kitText(formatAddress(a.address, a.city, a.postalCode, AddressFormatSeparator::comma),
                TextStyleRole::bodyMedium, {}, 2) }),
        C::toAddress);
    // Without a known method the cell stays blank instead of showing a raw uid.
    cells->add(method ? deliveryMethodChip(method->label()) : new QWidget, C::method);
    QList<QWidget *> date;
    // Added even when there is no date, as an empty text, so that a timeslot stays on the second
    // line.
    date << kitText(
        d.deliveryDate ? formatDate(*d.deliveryDate) : QString(), TextStyleRole::bodyMedium, {}, 1);
    if (!d.timeslot.name.isEmpty()) {
        auto *slot = new QWidget;
        auto *row = new QHBoxLayout(slot);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        // Aligned to the top so that the icon stays beside the first line when the name wraps to
        // two.
        row->addWidget(new KitIconWidget(KitIcon::schedule, 16), 0, Qt::AlignTop);
        row->addWidget(kitText(d.timeslot.name, TextStyleRole::bodyMedium, {}, 2), 1);
        date << slot;
    }
    cells->add(stacked(date), C::date);
    return cells;
}

ListBodyColumns *deliveryListHeaderColumns()
{
    namespace C = DeliveryListColumns;
    auto *cells = new ListBodyColumns;
    cells->add(deliveryHeading(t().order()), C::order);
    cells->add(deliveryHeading(t().status()), C::status);
    cells->add(deliveryHeading(t().paid()), C::paid);
    cells->add(deliveryHeading(t().addressFromLabel()), C::from);
    cells->add(deliveryHeading(t().toAddress()), C::toAddress);
    cells->add(deliveryHeading(t().deliveryMethod()), C::method);
    cells->add(deliveryHeading(t().deliveryDate()), C::date);
    return cells;
}
