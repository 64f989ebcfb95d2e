/*
 * Builds the row bodies for orders, order items and notifications, along with the column layout
 * they share. ListBodyColumns gives each cell a width from its configuration rather than from its
 * content, which is what makes separate rows line up. An order row exists in two forms: a tree of
 * widgets, and PaintedOrderBody, which draws the plain cases directly and declines the others.
 * Both take their totals from the same static helpers and must show the same columns in the same
 * order. Optional values leave an empty cell rather than no cell, so later columns stay in place.
 */
#include "ui/lists/order_list_bodies.h"

#include "ui/lists/order_reservation_texts.h"
#include "ui/lists/painted_list_body.h"

#include "data/models/files/notification_model.h"
#include "data/models/orders/order_model.h"
#include "data/support/dates/date_utils.h"
#include "data/support/enums/client_enums.h"
#include "data/support/money/price.h"
#include "data/support/text/text_extensions.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/images_and_logos.h"
#include "ui/display/order_guest_customer_chip.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/rich_text_drawing.h"
#include "ui/display/small_displays.h"
#include "ui/display/state_colors.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/touch/global_touch_state_chips.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kGap = 16;

// Stacks the parts at full width, and the holder becomes their parent. An empty list gives an
// empty widget, which still serves as a cell when an order has no reserved items.
QWidget *orderColumn(const QList<QWidget *> &parts, int spacing = 2)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *part : parts)
        layout->addWidget(part);
    return holder;
}

// Two lines is the default because the order number cell puts the voucher number on a second line.
QWidget *text(const QString &value, SpanStyle style = {}, int lines = 2,
    TextStyleRole role = TextStyleRole::bodyMedium)
{
    return kitText(value, role, style, lines, true);
}

// Unlike orderColumn, each part keeps its own width and sits against the right edge, so amounts of
// different length end at the same place.
QWidget *alignedRight(const QList<QWidget *> &parts)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (QWidget *part : parts)
        layout->addWidget(part, 0, Qt::AlignRight);
    return holder;
}
} // namespace

ListBodyColumns::ListBodyColumns(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
}

void ListBodyColumns::add(QWidget *content, ListColumnConfig config)
{
    // The column is a cell of its own width; the content sits in it by the
    // column's alignment and keeps its own size (a chip stays a chip).
    auto *cell = new QWidget;
    auto *cellLayout = new QHBoxLayout(cell);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    cellLayout->setSpacing(0);
    // The horizontal part of the alignment is carried out with spacers inside the cell, the
    // vertical part later by the row when the cell is added.
    const Qt::Alignment horizontal = config.alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & (Qt::AlignRight | Qt::AlignHCenter))
        cellLayout->addStretch();
    // Left-aligned content gets the stretch and may fill the cell, so a text can use the full
    // width; the spacer behind it only takes what content of limited size leaves over.
    // Right-aligned content has a spacer before it, and centred content has equal ones on both
    // sides.
    cellLayout->addWidget(content, horizontal & Qt::AlignLeft ? 1 : 0);
    if (horizontal & (Qt::AlignLeft | Qt::AlignHCenter))
        cellLayout->addStretch(horizontal & Qt::AlignLeft ? 0 : 1);
    // The constructor installs a QHBoxLayout, and this cast relies on it staying one.
    auto *row = static_cast<QHBoxLayout *>(layout());
    if (config.width) {
        cell->setFixedWidth(*config.width);
        row->addWidget(cell, 0, config.alignment & Qt::AlignVertical_Mask);
    } else {
        cell->setMinimumWidth(config.least.value_or(kListColumnLeast));
        // Ignored takes the content's size hint out of the reckoning. Without it a long name would
        // widen its column in one row only, and the rows would no longer line up.
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Sharing columns divide the width left by the fixed ones: with 600 px left, flex 1 and
        // flex 4 get 120 and 480, as long as both lie above their least widths.
        row->addWidget(cell, config.flex.value_or(1), config.alignment & Qt::AlignVertical_Mask);
    }
}

GlobalListItemBodyCustomerTypeIcon::GlobalListItemBodyCustomerTypeIcon(
    CustomerTypeENUM type, QWidget *parent)
    : QWidget(parent)
    , m_person(type == CustomerTypeENUM::person)
{
    // Every type other than person gets the business icon, while the accessible name still tells
    // the exact type.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *icon = new KitIconWidget(m_person ? KitIcon::person : KitIcon::business, 28);
    icon->setColor(themeColors().muted);
    row->addWidget(icon);
    setAccessibleName(label(type));
}

// A payment is shown by what was settled, other order types by their grand total. The widget and
// the painted row both call this, so the two cannot differ.
qint64 GlobalListItemBodyOrderWidget::shownTotal(const Order &order)
{
    return order.type == OrderTypeENUM::payment ? order.settlementTotals.totals
                                                : order.orderTotals.grandTotal;
}

namespace {

// One predicate serves both the list and the count of reserved items, so the count equals the
// length of the list.
bool listedUnderReservations(const OrderItem &item)
{
    return item.quantityReserved >= 1 && isAny(item.reservationType);
}

} // namespace

QList<OrderItem> GlobalListItemBodyOrderWidget::reservedItems(const Order &order)
{
    QList<OrderItem> items;
    for (const OrderItem &item : order.items) {
        if (listedUnderReservations(item))
            items << item;
    }
    return items;
}

int GlobalListItemBodyOrderWidget::reservedItemCount(const Order &order)
{
    // Counts in place, without copying the items as reservedItems() does.
    return int(std::count_if(order.items.cbegin(), order.items.cend(), listedUnderReservations));
}

std::optional<qint64> GlobalListItemBodyOrderWidget::remainingAfterPrePayment(const Order &order)
{
    // No value means there is no prepayment to tell about. With remaining at 100000 and 30000
    // prepaid the result is 70000. A result of 0 is still a value, so callers must test for
    // presence and not for a nonzero amount.
    if (order.settlementTotals.remainingPrePayment <= 0)
        return std::nullopt;
    return order.settlementTotals.remaining - order.totalPrePaidAmount();
}

QWidget *orderListDeliveryStateChip(OrderDeliveryStateENUM state, bool dense)
{
    switch (state) {
    case OrderDeliveryStateENUM::notStarted:
        return GlobalChipWidget::text(
            t().orderDeliveryStateNotStarted(), StatePair::error, dense, TextStyleRole::bodySmall);
    case OrderDeliveryStateENUM::inProgress:
        return GlobalChipWidget::text(t().orderDeliveryStateInProgress(), StatePair::warning, dense,
            TextStyleRole::bodySmall);
    case OrderDeliveryStateENUM::complete:
        return GlobalChipWidget::text(
            t().orderDeliveryStateComplete(), StatePair::success, dense, TextStyleRole::bodySmall);
    // An unknown state reads the same as one not started, but in the neutral colour instead of the
    // error colour.
    case OrderDeliveryStateENUM::unknown:
        break;
    }
    return GlobalChipWidget::text(
        t().orderDeliveryStateNotStarted(), StatePair::neutral, dense, TextStyleRole::bodySmall);
}

// Adds the columns from left to right as the flags ask. A column added, moved or dropped here
// needs the same change in PaintedOrderBody::paint and in the list's header, since each lays out
// its cells on its own.
GlobalListItemBodyOrderWidget::GlobalListItemBodyOrderWidget(
    const Order &order, OrderBodyFlags flags, QWidget *parent)
    : QWidget(parent)
{
    using namespace SimpleRichText;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *columns = new ListBodyColumns;
    row->addWidget(columns);
    const TextStyleRole small = TextStyleRole::bodySmall;

    if (flags.showOrderType) {
        const StatePair pair
            = order.type == OrderTypeENUM::order ? StatePair::information : StatePair::success;
        QList<QWidget *> parts { GlobalChipWidget::text(
            label(order.type), pair, flags.dense, small) };
        // The validity date under the type chip is independent of the separate column that
        // showValidUntil adds.
        if (order.validUntil)
            parts << text(formatDate(*order.validUntil), {}, 1, small);
        columns->add(orderColumn(parts), OrderColumns::orderType);
    }
    if (flags.showOrderState) {
        columns->add(
            globalTouchOrderStateChip(order.orderState, order.orderNumber, false, flags.dense),
            OrderColumns::orderState);
    }
    QString number = order.orderNumber;
    if (!order.voucherNumber.isEmpty())
        number += u'\n' + order.voucherNumber;
    columns->add(text(number), OrderColumns::orderNumber);

    // An order with no seller's name shows when it was made alone, not an
    // empty chip.
    const QString seller = order.tenantUserDisplayName.trimmed();
    QList<QWidget *> createdBy;
    if (!seller.isEmpty())
        createdBy << GlobalChipWidget::colorByNameHash(
            text(seller, flags.dense ? SpanStyle { .color = QColor(Qt::white) } : SpanStyle {}, 2,
                flags.dense ? small : TextStyleRole::bodyMedium),
            StringX::getInitials(seller), flags.dense);
    createdBy << text(toUserFacedTime(order.createdAt(), { .includeDate = true }), {}, 1, small);
    columns->add(orderColumn(createdBy), OrderColumns::createdBy);
    if (flags.showSettledAt) {
        // An order not yet settled adds an empty text, which holds the column's place.
        columns->add(
            text(order.settledAt ? toUserFacedTime(*order.settledAt, { .includeDate = true })
                                 : QString()),
            OrderColumns::settledDate);
    }
    if (flags.showValidUntil) {
        columns->add(text(order.validUntil ? formatDate(*order.validUntil) : QString()),
            OrderColumns::validUntilDate);
    }
    if (flags.showCustomer) {
        auto *customer = new QWidget;
        auto *customerRow = new QHBoxLayout(customer);
        customerRow->setContentsMargins(0, 0, 0, 0);
        customerRow->setSpacing(8);
        if (order.hasCustomer() || order.hasGuestCustomer()) {
            // The company name in the address decides the icon, not a stored customer type.
            const bool company = !order.customerAddress.companyName.isEmpty();
            customerRow->addWidget(new GlobalListItemBodyCustomerTypeIcon(
                company ? CustomerTypeENUM::company : CustomerTypeENUM::person));
            QList<SimpleTextSpanItem> parts { normal(order.customerAddress.displayName) };
            if (order.hasCustomerContact()) {
                parts << slim(QStringLiteral("-")) << normal(order.customerContact.displayName);
            }
            const RichTextBuilder name { .ellipsis = true, .maxLines = 2, .parts = parts };
            // The plain text comes from the same builder as the label, so it includes the
            // contact's name whenever that is shown.
            m_customerText = name.plainText();
            customerRow->addWidget(name.build(), 1);
            if (order.hasGuestCustomer()) {
                customerRow->addWidget(new OrderGuestCustomerChip(flags.dense, small));
                m_guestChip = true;
            }
        } else {
            m_customerText = t().orderListItemNoCustomerPlaceholderText();
            customerRow->addWidget(
                text(m_customerText, SpanStyle { .color = themeColors().muted }), 1);
        }
        columns->add(customer, OrderColumns::customer);
    }
    if (flags.showStoreName)
        columns->add(text(order.storeName), OrderColumns::store);
    if (flags.showReservationInfo) {
        QList<QWidget *> lines;
        // Each reserved item gets a paragraph of its own, so the row grows with their number.
        for (const OrderItem &item : reservedItems(order)) {
            const QList<SimpleTextSpanItem> parts
                = reservationInfoSpans(item, { .isListView = true });
            lines << RichTextBuilder { .baseStyle
                = BaseTextStyle { small,
                    SpanStyle { .color = stateColors(StatePair::neutral).text } },
                .ellipsis = true,
                .maxLines = 2,
                .parts = parts }
                         .build();
        }
        columns->add(orderColumn(lines), OrderColumns::reservationInfo);
    }
    if (flags.showDeliveryState) {
        // Without a valid delivery state an empty widget fills the cell, and m_deliveryChip
        // records which of the two was used.
        m_deliveryChip = order.hasValidDeliveryState();
        columns->add(m_deliveryChip ? orderListDeliveryStateChip(order.deliveryState, flags.dense)
                                    : new QWidget,
            OrderColumns::deliveryState);
    }
    if (flags.showTotal) {
        // The body's own text colour, as its other columns.
        QList<QWidget *> parts { new GlobalAmountTextWidget(
            shownTotal(order), textStyle(themeText(), TextStyleRole::bodyMedium).color) };
        // Adds the prepaid amount and what then remains below the total. The painted form has no
        // counterpart for these lines and declines such orders.
        if (const auto remaining = remainingAfterPrePayment(order)) {
            parts << RichTextBuilder {
                .parts = { normal(StringX::appendColonIf(t().prePaid(), true)),
                    semiBold(toPrice(order.totalPrePaidAmount()).displayable()) }
            }.build();
            parts << RichTextBuilder {
                .baseStyle = BaseTextStyle { TextStyleRole::bodyMedium,
                    SpanStyle { .color = StateColors::lossOn(InkGround::surface) } },
                .parts = { normal(StringX::appendColonIf(t().remaining(), true)),
                    semiBold(toPrice(*remaining).displayable()) }
            }.build();
        }
        columns->add(alignedRight(parts), OrderColumns::total);
    }
    setAccessibleName(order.orderNumber);
}

namespace {
// Offers the same order row in two ways: paint() draws it without creating widgets, and build()
// makes the full widget. The order and flags are held by value, so the body does not depend on the
// caller's order staying alive.
class PaintedOrderBody final : public PaintedListBody {
public:
    PaintedOrderBody(const Order &order, OrderBodyFlags flags)
        : m_order(order)
        , m_flags(flags)
    {
    }

    QWidget *build() const override { return new GlobalListItemBodyOrderWidget(m_order, m_flags); }

    bool paint(QPainter &painter, const QRect &room) const override
    {
        using namespace SimpleRichText;
        const Order &order = m_order;
        // These cases hold content that only the widget form can show. They are turned down before
        // anything is drawn, so a false result leaves the painter untouched. New content in the
        // widget form must either be drawn below or be added to this condition.
        if (m_flags.showOrderType || m_flags.showReservationInfo || m_flags.showDeliveryState
            || m_flags.dense
            || (m_flags.showTotal
                && GlobalListItemBodyOrderWidget::remainingAfterPrePayment(order)))
            return false;
        const TextStyleRole small = TextStyleRole::bodySmall;
        PaintedColumns columns;
        if (m_flags.showOrderState) {
            const StateChipLook look
                = orderStateChipLook(order.orderState, order.orderNumber, false);
            // Copied out because the function given to the drawing may be called after look has
            // gone out of scope.
            const QColor ink = look.colors.text;
            columns.add(PaintedBox::chip(
                            RichTextDrawing(BaseTextStyle { TextStyleRole::bodyMedium,
                                                SpanStyle { .weight = 400 } },
                                { RichTextRun { look.label, SpanStyle { .weight = 400 }, {} } }, 1,
                                true, Qt::AlignLeft, [ink] { return ink; }),
                            look.colors.background, false),
                OrderColumns::orderState);
        }
        QString number = order.orderNumber;
        if (!order.voucherNumber.isEmpty())
            number += u'\n' + order.voucherNumber;
        columns.add(
            PaintedBox::text(RichTextDrawing::text(number, TextStyleRole::bodyMedium, {}, 2)),
            OrderColumns::orderNumber);
        // No empty chip for an order without a seller's name.
        const QString seller = order.tenantUserDisplayName.trimmed();
        QList<PaintedBox> createdBy;
        if (!seller.isEmpty()) {
            RichTextDrawing sellerText
                = RichTextDrawing::text(seller, TextStyleRole::bodyMedium, {}, 2);
            // The dense look was declined above, so only the regular chip has to be matched here.
            sellerText.setBaseColor([] { return QColor(Qt::white); });
            createdBy << PaintedBox::chip(std::move(sellerText),
                calculateColorFromString(StringX::getInitials(seller)), false);
        }
        createdBy << PaintedBox::text(RichTextDrawing::text(
            toUserFacedTime(order.createdAt(), { .includeDate = true }), small, {}, 1));
        columns.add(PaintedBox::column(std::move(createdBy), 2), OrderColumns::createdBy);
        if (m_flags.showSettledAt) {
            columns.add(PaintedBox::text(RichTextDrawing::text(order.settledAt
                                ? toUserFacedTime(*order.settledAt, { .includeDate = true })
                                : QString(),
                            TextStyleRole::bodyMedium, {}, 2)),
                OrderColumns::settledDate);
        }
        if (m_flags.showValidUntil) {
            columns.add(PaintedBox::text(RichTextDrawing::text(
                            order.validUntil ? formatDate(*order.validUntil) : QString(),
                            TextStyleRole::bodyMedium, {}, 2)),
                OrderColumns::validUntilDate);
        }
        if (m_flags.showCustomer) {
            if (order.hasCustomer() || order.hasGuestCustomer()) {
                const bool company = !order.customerAddress.companyName.isEmpty();
                QList<SimpleTextSpanItem> parts { normal(order.customerAddress.displayName) };
                if (order.hasCustomerContact())
                    parts << slim(QStringLiteral("-")) << normal(order.customerContact.displayName);
                const RichTextBuilder name { .ellipsis = true, .maxLines = 2, .parts = parts };
                // The type icon stands in a box of its own that may grow, as
                // its widget does; the name takes what is left.
                QList<PaintedBox> boxes {
                    PaintedBox::row(
                        { PaintedBox::icon(company ? KitIcon::business : KitIcon::person, 28,
                            themeColors().muted) },
                        0),
                    PaintedBox::text(RichTextDrawing::of(name))
                };
                // Stretches pair with boxes by position: the icon keeps its size and the name
                // takes the rest. The guest chip must therefore be appended to both lists.
                QList<int> stretches { 0, 1 };
                if (order.hasGuestCustomer()) {
                    RichTextDrawing guest = RichTextDrawing::text(
                        t().guestCustomer(), small, SpanStyle { .weight = 400 }, 1);
                    guest.setBaseColor([] { return FixedColors::brown; });
                    boxes << PaintedBox::chip(std::move(guest), FixedColors::peach, false);
                    stretches << 0;
                }
                columns.add(PaintedBox::row(std::move(boxes), 8, std::move(stretches)),
                    OrderColumns::customer);
            } else {
                columns.add(PaintedBox::row({ PaintedBox::text(RichTextDrawing::text(
                                                t().orderListItemNoCustomerPlaceholderText(),
                                                TextStyleRole::bodyMedium,
                                                SpanStyle { .color = themeColors().muted }, 2)) },
                                8, { 1 }),
                    OrderColumns::customer);
            }
        }
        if (m_flags.showStoreName)
            columns.add(PaintedBox::text(RichTextDrawing::text(
                            order.storeName, TextStyleRole::bodyMedium, {}, 2)),
                OrderColumns::store);
        if (m_flags.showTotal) {
            const qint64 total = GlobalListItemBodyOrderWidget::shownTotal(order);
            // The amount's colour comes from the same rule as GlobalAmountTextWidget, with the
            // body text colour as its base.
            const QColor ink = GlobalAmountTextWidget::colorFor(
                total, textStyle(themeText(), TextStyleRole::bodyMedium).color);
            RichTextDrawing amount = RichTextDrawing::text(
                toPrice(total).displayable(), TextStyleRole::bodyMedium, {}, 1);
            amount.setBaseColor([ink] { return ink; });
            columns.add(PaintedBox::text(std::move(amount)), OrderColumns::total);
        }
        // Up to here the boxes were only collected; the drawing itself happens in this call, and
        // its result is passed on to the caller.
        return columns.paint(painter, room);
    }

private:
    Order m_order;
    OrderBodyFlags m_flags;
};
} // namespace

std::shared_ptr<const PaintedListBody> paintedOrderListBody(
    const Order &order, OrderBodyFlags flags)
{
    // The body is shared as const: paint() and build() only read the stored order, so several
    // holders can use one instance.
    return std::make_shared<const PaintedOrderBody>(order, flags);
}

GlobalListItemBodyOrderItemBasic::GlobalListItemBodyOrderItemBasic(
    const OrderItem &item, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new GlobalImageWidget(item.coverImage.thumbnailUrl, 64));
    // The texts take the stretch, so the image keeps its size while the name and SKU get the
    // remaining width.
    row->addWidget(
        orderColumn({ text(item.name), text(item.sku, SpanStyle { .weight = 700 }, 1) }), 1);
    setAccessibleName(item.name);
}

QWidget *orderItemSettlementInfo(const Settlement &settlement, QWidget *parent)
{
    using namespace SimpleRichText;
    auto *holder = new QWidget(parent);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    QString what;
    // The order of the tests matters: an invoice is named as such even when its amount is
    // negative, and only then does a negative amount mean a refund. What remains counts as paid,
    // zero included, and is the only case with a check mark.
    if (settlement.settlementCode == SettlementCodeENUM::invoice) {
        what = t().invoice() + u' ' + t().created().toLower();
    } else if (settlement.amount < 0) {
        what = t().paymentRefunded();
    } else {
        auto *check = new KitIconWidget(KitIcon::checkCircle, 16);
        check->setColor(StateColors::gainGreen());
        row->addWidget(check);
        what = t().paid();
    }
    const QString when = settlement.settledAt
        ? toUserFacedTime(*settlement.settledAt, { .includeDate = true })
        : QString();
    row->addWidget(RichTextBuilder { .baseStyle = BaseTextStyle { TextStyleRole::bodySmall },
        .parts = { semiBold(what), normal(when) } }
                       .build());
    row->addStretch();
    holder->setAccessibleName(what + u' ' + when);
    return holder;
}

QString GlobalListItemBodyNotificationWidget::flatMessage(const QString &message)
{
    // Tags are removed first and line breaks after that. The pair "\r\n" goes before the single
    // characters, so "a\r\nb" becomes "a b" with one space instead of two.
    QString flat = StringX::removeHtmlTags(message);
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    flat.replace(u'\n', u' ');
    flat.replace(u'\r', u' ');
    return flat;
}

GlobalListItemBodyNotificationWidget::GlobalListItemBodyNotificationWidget(
    const Notification &notification, bool showType, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *columns = new ListBodyColumns;
    row->addWidget(columns);
    if (showType) {
        const bool sms = notification.messageType == MessageTypeENUM::sms;
        const ColorPair colors = sms
            ? ColorPair { QColor::fromRgba(0xFF003C66), FixedColors::powderBlue }
            : ColorPair { FixedColors::teal, FixedColors::mint };
        columns->add(GlobalChipWidget::text(label(notification.messageType), colors),
            columnWidth(90).centered());
    }
    columns->add(text(notification.recipient), columnWidth(300));
    QList<QWidget *> content;
    // The subject is optional, so a notification without one shows its message alone.
    if (!notification.subject.isEmpty())
        content << text(
            StringX::removeHtmlTags(notification.subject), SpanStyle { .weight = 700 }, 2);
    // The message gets a single line, and flattening keeps its later paragraphs from being cut off
    // at the first line break.
    content << text(flatMessage(notification.message), {}, 1);
    // As the only sharing column, the content takes all the width the others leave. With the type
    // shown they use 90 + 300 + 120 + 130 = 640 px plus four gaps of 16, so a row of 1200 px
    // leaves 496 for it.
    columns->add(orderColumn(content), columnFlex(4));
    columns->add(globalNotificationStateChip(notification.state), columnWidth(120).centered());
    columns->add(
        text(toUserFacedTime(notification.createdAt, { .includeDate = true })), columnWidth(130));
    setAccessibleName(notification.recipient);
}
