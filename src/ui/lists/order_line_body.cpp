/*
 * Lays out one order line in a single pass of the constructor: image at the left, a growing column
 * of texts in the middle, and prices or margin at the right. The line, settlement and sale context
 * are read only while building, so a changed quantity or permission needs a new widget. Clicks
 * leave through the callbacks of the sale context, and nothing here alters the order. Quantities,
 * amounts and percentages are whole numbers of hundredths, which the helpers above the class turn
 * into display text.
 */
#include "ui/lists/order_line_body.h"

#include "ui/lists/order_reservation_texts.h"

#include "data/models/orders/order_line_model.h"
#include "data/models/settlements/settlement_model.h"
#include "data/support/money/price.h"
#include "device/app_sizes_scaler.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/images_and_logos.h"
#include "ui/display/product_tags.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/small_displays.h"
#include "ui/display/state_colors.h"
#include "ui/lists/gross_profit_widget.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/kit_icon_button.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>

// Products without stock get wordings of their own, since the constructor puts no reservation
// details behind them. For the other products those details follow the label, except for the two
// "none" transactions. The switch has no default, so a compiler that checks enum switches can
// point out an enumerator that was not handled.
QString transactionLabel(OrderItemWarehouseTransaction transaction, bool noStock)
{
    using T = OrderItemWarehouseTransaction;
    switch (transaction) {
    case T::delivered:
        return noStock ? t().deliveredOut() : t().orderItemDeliveryWarehousePrefixLabelDelivered();
    case T::deliverNow:
        return noStock ? t().deliveryOptionDeliverNow()
                       : t().orderItemDeliveryWarehousePrefixLabelNow();
    case T::deliverLater:
        return noStock ? t().deliveryOptionDeliverLater()
                       : t().orderItemDeliveryWarehousePrefixLabelLater();
    case T::deliverPartial:
        return noStock ? t().orderDeliveryStateInProgress()
                       : t().orderItemDeliveryWarehousePrefixLabelPartial();
    case T::deliverNone:
        return t().deliveryOptionDeliverNone();
    case T::received:
        return noStock ? t().received() : t().orderItemReceiveWarehousePrefixLabelReceived();
    case T::receiveNow:
        return noStock ? t().deliveryOptionReceiveNow()
                       : t().orderItemReceiveWarehousePrefixLabelNow();
    case T::receiveLater:
        return noStock ? t().deliveryOptionReceiveLater()
                       : t().orderItemReceiveWarehousePrefixLabelLater();
    case T::receivePartial:
        return noStock ? t().deliveryOptionReceivePartial()
                       : t().orderItemReceiveWarehousePrefixLabelPartial();
    case T::receiveNone:
        // Falls through to the return after the switch, which also answers for a value outside the
        // enumerators.
        break;
    }
    return t().deliveryOptionReceiveNone();
}

QString discountChipText(qint64 totalDiscountAmount, qint64 discountPercentage)
{
    // Below one hundredth of a percent there is no percentage to show, so the amount is used:
    // percentage 0 with amount -2500 gives "- 25,00". The amount's own sign is dropped because the
    // text already starts with a minus; the constructor shows the sign by the chip's colour
    // instead.
    if (discountPercentage < 1)
        return QStringLiteral("- ") + toPrice(std::llabs(totalDiscountAmount)).displayable();
    return QStringLiteral("- ") + toPrice(discountPercentage).displayableRaw() + u'%';
}

namespace {
QString quantityText(const OrderItem &item)
{
    // The decimal is a variant: a whole quantity arrives as qint64 and prints without decimals,
    // any other as a double. QString::number writes a point whatever the locale, so 1.5 has to be
    // turned into "1,5" by hand.
    const auto q = item.quantityOrderedDisplayableDecimal();
    if (std::holds_alternative<qint64>(q))
        return QString::number(std::get<qint64>(q));
    return QString::number(std::get<double>(q)).replace(u'.', u',');
}

double absoluteQuantity(const OrderItem &item)
{
    // A quantity of -300 counts as 3.0, so a line with a negative quantity gets the same price
    // columns as a positive one.
    return std::abs(double(item.quantityOrdered) / 100.0);
}

// The quantity between minus and plus, in a 1-wide outlined box; a click on
// the number opens the quantity dialog.
class QuantityText : public QWidget {
public:
    QuantityText(const QString &text, std::function<void()> onClick)
        : m_onClick(std::move(onClick))
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        auto *label = kitText(text, TextStyleRole::bodyMedium, SpanStyle { .weight = 500 }, 1);
        // The label covers part of the box; letting the mouse pass through it makes a press on the
        // digits land on this widget, which has the handler and the hand cursor.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(label, 0, Qt::AlignCenter);
        setFixedSize(32, 32);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(text);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // An unset callback is allowed, and the click then does nothing.
        if (event->button() == Qt::LeftButton && m_onClick)
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

KitIconButton *quantityButton(KitIcon icon, bool disabled, std::function<void()> onPressed)
{
    // 28 by 28, times the size factor: larger to the finger in touch mode.
    const double factor = AppSizesScaler::instance().factor();
    // A disabled button is also given an empty callback, so it has no action to run whatever its
    // enabled state later becomes.
    auto *button = new KitIconButton(icon, int(std::lround(18 * factor)), false,
        disabled ? std::function<void()> {} : onPressed);
    button->setFixedSide(int(std::lround(28 * factor)));
    button->setEnabled(!disabled);
    // The disabled state is captured when the button is made, while the colour is looked up in the
    // theme at each call. A later setEnabled() alone would therefore leave the old background.
    button->setBackground([disabled] {
        return disabled ? themeColors().borderDisabled : themeColors().secondaryButtonBackground();
    });
    button->setAccessibleName(icon == KitIcon::add ? t().add() : t().remove());
    return button;
}
} // namespace

// The middle column is filled from top to bottom, and m_details records each optional line as it
// is added, so its order is the order on screen. m_plus and m_minus stay null unless the sale
// allows editing the quantity, so callers of plusButton() and minusButton() must expect null.
GlobalListItemBodyOrderItem::GlobalListItemBodyOrderItem(const OrderLine &line,
    const std::optional<Settlement> &settlement, OrderLineSaleContext sale, QWidget *parent)
    : QWidget(parent)
{
    using namespace SimpleRichText;
    const OrderItem &item = line.orderItem;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new GlobalImageWidget(item.coverImage.thumbnailUrl, 64), 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(kitText(item.name, TextStyleRole::bodyMedium, {}, 2));
    column->addWidget(kitText(item.sku, TextStyleRole::bodyMedium, SpanStyle { .weight = 700 }, 1));
    const SpanStyle muted { .color = themeColors().onBackgroundMedium };
    QList<SimpleTextSpanItem> delivery;
    // Without a delivery the line tells what is planned, by its warehouse transaction. With one it
    // tells what was delivered, when, from which warehouse and by which provider, leaving out the
    // date and provider where they are missing.
    if (!line.delivery) {
        delivery << normal(transactionLabel(
            item.warehouseTransaction(), item.productType == ProductTypeENUM::noStock));
        const auto transaction = item.warehouseTransaction();
        // Reservation details make sense only for a stocked product that is really to be delivered
        // or received.
        if (item.productType != ProductTypeENUM::noStock
            && transaction != OrderItemWarehouseTransaction::deliverNone
            && transaction != OrderItemWarehouseTransaction::receiveNone)
            delivery << reservationInfoSpans(item);
    } else {
        delivery << normal(item.isFullyDelivered() ? t().delivered() : t().isDelivered());
        const auto &date = line.delivery->delivery.deliveryDate;
        if (date)
            delivery << semiBold(formatDate(*date));
        delivery << normal(t().deliveredFromWarehouseWord()) << semiBold(item.warehouseName);
        if (line.delivery->deliveryProviderWithMethod)
            delivery << normal(t().with().toLower())
                     << semiBold(line.delivery->deliveryProviderWithMethod->label());
    }
    column->addWidget(
        RichTextBuilder { .baseStyle = BaseTextStyle { TextStyleRole::bodySmall, muted },
            .ellipsis = true,
            .maxLines = 2,
            .parts = delivery }
            .build());
    if (!item.note.isEmpty()) {
        auto *note = new QHBoxLayout;
        note->setSpacing(10);
        auto *icon = new KitIconWidget(KitIcon::note, 16);
        icon->setColor(FixedColors::amber);
        note->addWidget(icon);
        note->addWidget(kitText(item.note, TextStyleRole::bodyMedium,
                            SpanStyle { .color = FixedColors::amber }, 1),
            1);
        column->addLayout(note);
        m_details << QStringLiteral("note");
    }
    // Several credit links may exist, but the chip names the order of the first one only. The
    // check for an empty list guards the call to first().
    if (const QList<OrderLinkType> credits = item.creditLinks(); !credits.isEmpty()) {
        column->addWidget(
            new GlobalChipWidget(
                RichTextBuilder { .baseStyle = BaseTextStyle { TextStyleRole::bodySmall,
                                      SpanStyle { .color = stateColors(StatePair::notice).text } },
                    .parts = { normal(t().orderItemCreditLinkLabel()),
                        semiBold(credits.first().orderNumber) } }
                    .build(),
                { .dense = true,
                    .fill = [] { return stateColors(StatePair::notice).background; } }),
            0, Qt::AlignLeft);
        m_details << QStringLiteral("credit");
    }
    // Captures the local column by reference, so it may only be called while this constructor
    // runs.
    const auto withBadge = [&](const QString &badge, const QString &text, int gap) {
        auto *detail = new QHBoxLayout;
        detail->setSpacing(gap);
        detail->addWidget(new GlobalTextIconWidget(badge, 16));
        detail->addWidget(kitText(text, TextStyleRole::bodyMedium, muted, 1), 1);
        column->addLayout(detail);
    };
    if (!item.serialnumber.isEmpty()) {
        withBadge(QStringLiteral("sn"), item.serialnumber, 4);
        m_details << QStringLiteral("serial");
    }
    if (const QString reference = item.reference(); !reference.isEmpty()) {
        withBadge(QStringLiteral("ref"), reference, 10);
        m_details << QStringLiteral("reference");
    }
    if (settlement)
        column->addWidget(orderItemSettlementInfo(*settlement));
    // The stretch of 6 stands against 0 for the image and the right side, so spare width goes to
    // the texts.
    row->addLayout(column, 6);

    // Prices, kept in place while margins show so the row keeps its height.
    auto *prices = new QWidget;
    auto *pricesColumn = new QVBoxLayout(prices);
    pricesColumn->setContentsMargins(0, 0, 0, 0);
    auto *priceRow = new QHBoxLayout;
    priceRow->setSpacing(8);
    // The struck-out price depends on the discount amount alone, while the chip also needs
    // line.discount. A line can therefore show an original price without a chip.
    const bool discounted = item.totalDiscountAmount != 0;
    const double quantity = absoluteQuantity(item);
    if (sale.canEditQuantity) {
        auto *controls = new QHBoxLayout;
        controls->setSpacing(0);
        // quantityButton takes a disabled flag, hence the negated permissions.
        m_minus = quantityButton(KitIcon::remove, !sale.canDecreaseQuantity, sale.onDecrease);
        m_plus = quantityButton(KitIcon::add, !sale.canIncreaseQuantity, sale.onIncrease);
        controls->addWidget(m_minus);
        controls->addWidget(new QuantityText(quantityText(item), sale.onChangeQuantity));
        controls->addWidget(m_plus);
        // With a discount chip and two price columns beside them the
        // controls left the name a few letters of the touch panel: they
        // stand over the prices then.
        if (discounted && line.discount && quantity > 1) {
            // The leading stretch pushes the controls to the right edge, above the prices.
            controls->insertStretch(0, 1);
            pricesColumn->addLayout(controls);
            pricesColumn->addSpacing(4);
        } else {
            priceRow->addLayout(controls);
        }
    }
    if (discounted && line.discount) {
        priceRow->addWidget(GlobalChipWidget::text(
            discountChipText(item.totalDiscountAmount, item.itemDiscountPercentage),
            item.totalDiscountAmount < 0 ? StatePair::error : StatePair::success, true));
    }
    const SpanStyle struck { .color = StateColors::lossRed(), .strikeThrough = true };
    // Stacks the original price over the net price, or shows the net price alone when nothing is
    // discounted. The fixed width makes unit prices and totals line up from row to row, whatever
    // their number of digits.
    const auto priceColumn = [&](qint64 original, qint64 net, bool semi) {
        auto *holder = new QWidget;
        auto *col = new QVBoxLayout(holder);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(0);
        if (discounted)
            col->addWidget(
                kitText(toPrice(original).displayable(), TextStyleRole::bodyMedium, struck, 1), 0,
                Qt::AlignRight);
        col->addWidget(kitText(toPrice(net).displayable(), TextStyleRole::bodyMedium,
                           semi ? SpanStyle { .weight = 600 } : SpanStyle {}, 1),
            0, Qt::AlignRight);
        holder->setFixedWidth(72);
        return holder;
    };
    // The final figure of the row is the emphasised one: the unit price when it stands alone,
    // otherwise the line total beside it.
    priceRow->addWidget(priceColumn(item.itemPrice, item.itemPriceWithDiscount(), quantity <= 1));
    // The undiscounted total is worked out here. The quantity is in hundredths, so 9900 times 150
    // divided by 100 gives 14850, or 148,50 for one and a half pieces. Multiplying before dividing
    // keeps the fraction of the quantity, which integer division would drop.
    if (quantity > 1)
        priceRow->addWidget(
            priceColumn(item.itemPrice * item.quantityOrdered / 100, item.totalPrice, true));
    pricesColumn->addLayout(priceRow);
    // Of the discounts only a campaign is named below the prices; other origins show just the
    // chip.
    if (discounted && line.discount && line.discount->origin == DiscountOriginENUM::campaign) {
        pricesColumn->addSpacing(8);
        pricesColumn->addWidget(new CampaignNameChipWidget(line.discount->name), 0, Qt::AlignRight);
    }
    m_prices = prices;
    auto *right = new QVBoxLayout;
    if (sale.displayGrossProfit) {
        auto *margin = new GrossProfitWidget({ .amount = item.itemGrossProfitAmount,
            .percentage = item.itemGrossProfitPercentage,
            .width = 176 });
        right->addWidget(margin, 0, Qt::AlignRight);
    }
    // The prices are built and added even while the margin shows, so prices() returns a widget in
    // both modes.
    right->addWidget(
        new GlobalVisibilityWidget(!sale.displayGrossProfit, prices), 0, Qt::AlignRight);
    right->addStretch();
    row->addLayout(right);
    setAccessibleName(item.name);
}
