#include "ui/lists/order_ticket_widgets.h"

#include "data/models/orders/order_model.h"
#include "data/models/receipts/receipt_model.h"
#include "data/support/enums/client_enums.h"
#include "data/support/money/price.h"
#include "l10n/localizations.h"
#include "ui/display/dividers.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/product_tags.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/state_colors.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

TicketHolesLayout ticketHolesLayout(OrderTicketType type, bool isTop)
{
    // By the type's position: 0 whole holes with the perforation both ways;
    // 1 whole on top, the upper half at the bottom; 2 the turned lower half
    // on top, the upper half at the bottom.
    switch (type) {
    case OrderTicketType::start:
        return { 16, 16, false, 1.0, true };
    case OrderTicketType::middle:
        return isTop ? TicketHolesLayout { 16, 16, false, 1.0, true }
                     : TicketHolesLayout { 16, 0, false, 0.5, false };
    case OrderTicketType::end:
        break;
    }
    return isTop ? TicketHolesLayout { 0, 16, true, 0.5, false }
                 : TicketHolesLayout { 16, 0, false, 0.5, false };
}

int ticketHoleCount(qreal width, qreal holeSize)
{
    return int(std::floor(width / (holeSize + 10)));
}

GlobalTicketHolesWidget::GlobalTicketHolesWidget(
    OrderTicketType type, bool isTop, std::optional<QColor> color, int holeSize, QWidget *parent)
    : QWidget(parent)
    , m_layout(ticketHolesLayout(type, isTop))
    , m_color(color.value_or(QColor::fromRgba(0xFFFBFBFB)))
    , m_holeSize(holeSize)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
}

QSize GlobalTicketHolesWidget::sizeHint() const
{
    const int holes = int(std::lround(m_holeSize * m_layout.shownFraction));
    return { 200, m_layout.paddingTop + holes + m_layout.paddingBottom };
}

void GlobalTicketHolesWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int count = ticketHoleCount(width(), m_holeSize);
    const qreal shown = m_holeSize * m_layout.shownFraction;
    const QRectF band(0, m_layout.paddingTop, width(), shown);
    painter.setClipRect(band);
    if (m_layout.turned) {
        // Turned half around: the lower half of the circles shows at the top.
        painter.translate(width(), m_layout.paddingTop + shown);
        painter.rotate(180);
        painter.translate(0, -m_layout.paddingTop);
        painter.setClipRect(QRectF(0, m_layout.paddingTop, width(), shown));
    }
    const qreal top = m_layout.paddingTop;
    if (m_layout.dashedLine) {
        painter.setPen(QPen(m_color, 1, Qt::DashLine));
        painter.drawLine(
            QPointF(0, top + m_holeSize / 2.0), QPointF(width(), top + m_holeSize / 2.0));
    }
    if (count <= 0)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    const qreal gap = (width() - count * m_holeSize) / qreal(count);
    for (int i = 0; i < count; ++i) {
        const qreal x = gap / 2 + i * (m_holeSize + gap);
        painter.drawEllipse(QRectF(x, top, m_holeSize, m_holeSize));
    }
}

namespace {
// An icon drawn mirrored left to right: the return arrow of a package
// component points back at its package line.
class MirroredIcon : public QWidget {
public:
    MirroredIcon(KitIcon icon, int size)
        : m_icon(icon)
    {
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.translate(width(), 0);
        painter.scale(-1, 1);
        paintKitIcon(painter, QRectF(rect()), m_icon, themeColors().onSurface);
    }

private:
    KitIcon m_icon;
};

QString ticketQuantityText(const OrderItem &item)
{
    const auto q = item.quantityOrderedDisplayableDecimal();
    if (std::holds_alternative<qint64>(q))
        return QString::number(std::get<qint64>(q));
    return QString::number(std::get<double>(q), 'f', 2).replace(u'.', u',');
}

QWidget *selectable(const QString &text, SpanStyle style = {}, Qt::Alignment align = Qt::AlignLeft)
{
    return RichTextBuilder { .baseStyle = BaseTextStyle { TextStyleRole::bodyMedium, style },
        .parts = { SimpleRichText::normal(text) },
        .selectable = true,
        .alignment = align }
        .build();
}
} // namespace

GlobalOrderTicketOrderItemWidget::GlobalOrderTicketOrderItemWidget(const OrderItem &item,
    const std::optional<OrderDiscount> &discount, const std::optional<Settlement> &settlement,
    QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *quantity = selectable(ticketQuantityText(item));
    quantity->setMinimumWidth(16);
    quantity->setMaximumWidth(32);
    quantity->setContentsMargins(0, 12, 0, 12);
    row->addWidget(quantity, 0, Qt::AlignTop);
    auto *content = new QVBoxLayout;
    content->setContentsMargins(0, 12, 16, 12);
    content->setSpacing(4);
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    m_packageComponent = item.isPackageComponent();
    if (m_packageComponent) {
        auto *arrow = new MirroredIcon(KitIcon::keyboardReturn, 16);
        arrow->setAccessibleName(t().packageProduct());
        top->addWidget(arrow, 0, Qt::AlignTop);
    }
    top->addWidget(
        RichTextBuilder {
            .ellipsis = true, .maxLines = 2, .parts = { SimpleRichText::normal(item.name) } }
            .build(),
        1, Qt::AlignTop);
    top->addWidget(
        selectable(toPrice(item.itemPrice).displayable(), {}, Qt::AlignRight), 0, Qt::AlignTop);
    content->addLayout(top);
    if (item.totalDiscountAmount != 0) {
        auto *discountRow = new QHBoxLayout;
        discountRow->setSpacing(8);
        if (discount && discount->origin == DiscountOriginENUM::campaign) {
            auto *chip = new CampaignNameChipWidget(discount->name);
            chip->setMaximumWidth(300);
            discountRow->addWidget(chip);
            m_campaignChip = true;
        }
        m_discountLabel = item.discountPrefix();
        const SpanStyle green { .color = StateColors::gainGreen() };
        discountRow->addWidget(kitText(m_discountLabel, TextStyleRole::bodyMedium, green, 1));
        discountRow->addStretch();
        discountRow->addWidget(kitText(
            toPrice(item.totalDiscountAmount).displayable(), TextStyleRole::bodyMedium, green, 1));
        content->addLayout(discountRow);
    }
    if (settlement)
        content->addWidget(orderItemSettlementInfo(*settlement));
    row->addLayout(content, 1);
    column->addLayout(row);
    auto *dashes = new GlobalDashedSeparatorWidget(1, QColor(0, 0, 0, 138));
    auto *dashesRow = new QHBoxLayout;
    dashesRow->setContentsMargins(0, 0, 16, 0);
    dashesRow->addWidget(dashes);
    column->addLayout(dashesRow);
    setAccessibleName(item.name);
}

qint64 GlobalOrderTicketWidget::grandTotal(
    const Order &order, const std::optional<ReceiptResponse> &receipt)
{
    if (order.type == OrderTypeENUM::payment)
        return order.settlementTotals.totals;
    if (receipt)
        return receipt->grandTotal;
    return order.orderTotals.grandTotal;
}

GlobalOrderTicketWidget::GlobalOrderTicketWidget(OrderTicketType type, const Order &order,
    const std::optional<ReceiptResponse> &receipt, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new GlobalTicketHolesWidget(type, true));
    const QList<OrderItem> &items = receipt ? receipt->items : order.items;
    for (const OrderItem &item : items) {
        column->addWidget(new GlobalOrderTicketOrderItemWidget(item,
            order.getOrderItemDiscount(item.orderItemUid),
            order.getLastOrderItemReceiptSettlement(item)));
    }
    auto *total = new QHBoxLayout;
    total->setContentsMargins(16, 16, 16, 0);
    const SpanStyle semi { .weight = 600 };
    total->addWidget(selectable(t().total(), semi));
    total->addStretch();
    total->addWidget(
        selectable(toPrice(grandTotal(order, receipt)).displayable(), semi, Qt::AlignRight));
    column->addLayout(total);
    column->addWidget(new GlobalTicketHolesWidget(type, false));
    setAccessibleName(t().total() + u' ' + toPrice(grandTotal(order, receipt)).displayable());
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

QList<GlobalOrderTicketOrderItemWidget *> GlobalOrderTicketWidget::lines() const
{
    return findChildren<GlobalOrderTicketOrderItemWidget *>();
}

void GlobalOrderTicketWidget::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), themeColors().orderTicketBackground());
}

KitIcon orderActionIcon(OrderActionENUM action)
{
    switch (action) {
    case OrderActionENUM::pay:
    case OrderActionENUM::refund:
        return KitIcon::creditCard;
    case OrderActionENUM::prePayment:
        return KitIcon::history;
    case OrderActionENUM::park:
        return KitIcon::download;
    case OrderActionENUM::parkUntil:
    case OrderActionENUM::changeOfferExpirationDate:
        return KitIcon::calendarMonth;
    case OrderActionENUM::closeAsConfirm:
    case OrderActionENUM::setAsConfirmed:
        return KitIcon::checkCircle;
    case OrderActionENUM::discount:
    case OrderActionENUM::changeToOffer:
        return KitIcon::localOffer;
    case OrderActionENUM::newDelivery:
    case OrderActionENUM::deliveries:
        return KitIcon::localShipping;
    case OrderActionENUM::sendOfferToEmail:
    case OrderActionENUM::sendOrderToEmail:
        return KitIcon::email;
    case OrderActionENUM::printPdf:
        return KitIcon::print;
    case OrderActionENUM::changeToOrder:
        return KitIcon::changeCircle;
    case OrderActionENUM::orderHandling:
        return KitIcon::assignmentTurnedIn;
    case OrderActionENUM::note:
        return KitIcon::note;
    case OrderActionENUM::delete_:
        break;
    }
    return KitIcon::deleteOutline;
}

OrderActionButtonWidget::OrderActionButtonWidget(OrderActionENUM action,
    std::function<void(OrderActionENUM)> onPressed, bool autofocus, bool disabled, QWidget *parent)
    : GlobalListTileWidget(
        { .autofocus = autofocus,
            .disabled = disabled,
            .icon = orderActionIcon(action),
            .iconColor = action == OrderActionENUM::delete_ ? std::optional(StateColors::lossRed())
                                                            : std::nullopt,
            .onTap =
                [action, onPressed] {
                    if (onPressed)
                        onPressed(action);
                },
            .title = label(action) },
        parent)
    , m_action(action)
{
}
