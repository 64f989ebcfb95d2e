/*
 * Builds the customer orders dialog on top of the shared order search by supplying its header, row
 * body and row menu as callbacks. For each row the order is joined with stock figures from the
 * view's cubit, and availability() turns a line's reserved quantity and stock into one of three
 * chip looks. The menu entries start coroutines that hold the view through a QPointer, because the
 * view may be gone by the time a dialog they wait for closes. The header and the row body share
 * their column configs and cell order and have to change together.
 */
#include "features/orders/customer_orders/customer_orders_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/text/text_extensions.h"
#include "features/orders/customer_orders/order_purchase_order_selection_dialog.h"
#include "features/orders/order_credit/order_credit_dialog.h"
#include "features/orders/search/order_search_cubit.h"
#include "features/orders/search/order_search_view.h"
#include "features/orders/ui_functions/order_search_entries.h"
#include "features/shared/device_context.h"
#include "features/shared/notifications/create_sms_notification_dialog.h"
#include "features/shared/notifications/sms_extension_notice.h"
#include "features/shared/shared_links.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/animations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/icons/kit_icons.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/lists/order_reservation_texts.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/touch/global_touch_state_chips.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

namespace C = CustomerOrdersTableColumnConfig;
using namespace FixedColors;

const QColor kGreenDark = darkGreen;
const QColor kGreen = successGreen;
// fromRgba() reads alpha from the leading byte, so FF makes the colour opaque.
const QColor kPaleGreen = QColor::fromRgba(0xFFDAF1E2);

// Looks at the theme on each call. The legend passes this function on and so follows a theme
// change at its next paint, while a chip takes the colour once when it is built.
QColor readyFill()
{
    return themeColors().isPartnerLook() ? kGreen : kPaleGreen;
}

QWidget *heading(const QString &text)
{
    return listHeaderTitle(text);
}

// A 12 by 12 circle with a 1-wide border.
class LegendDot final : public QWidget {
public:
    // The fill comes as a function and is asked on each paint, whereas the border colour is fixed
    // here.
    LegendDot(QColor border, std::function<QColor()> fill)
        : m_border(border)
        , m_fill(std::move(fill))
    {
        setFixedSize(12, 12);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_border, 1));
        painter.setBrush(m_fill());
        // A pen is centred on the outline, so half of its width falls outside. The ellipse runs
        // from 0.5 to 11.5 and the stroke from 0 to 12, which just fits the widget; a full 12-wide
        // ellipse would be cut at the edges.
        painter.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    }

private:
    QColor m_border;
    std::function<QColor()> m_fill;
};

// border and fill paint the dot, while color applies to the text alone.
QWidget *legendEntry(const QString &text, QColor border, std::function<QColor()> fill, QColor color)
{
    auto *entry = new QWidget;
    auto *row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(new LegendDot(border, std::move(fill)));
    row->addWidget(kitText(text, TextStyleRole::bodySmall, SpanStyle { .color = color }, 1));
    return entry;
}

// The customer orders' columns stand without the usual gap between them.
ListBodyColumns *gaplessColumns()
{
    auto *cells = new ListBodyColumns;
    cells->layout()->setSpacing(0);
    return cells;
}

QString quantityText(const OrderItem &line)
{
    // Uses the ordered quantity and not the reserved one, so a line that is already delivered
    // still shows what was ordered.
    return creditQuantityText(line.quantityOrdered) + QStringLiteral("x ") + line.name;
}

QWidget *column(QList<QWidget *> children, int spacing = 2)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(spacing);
    // The layout makes the children belong to the box. An empty list gives a box with nothing but
    // its margins.
    for (QWidget *child : children)
        layout->addWidget(child);
    return box;
}

// Both parameters are taken by value because the coroutine suspends twice; a reference to the
// caller's order could dangle by then.
QCoro::Task<> showPurchaseOrder(QPointer<OrderSearchView> view, Order order)
{
    if (!view)
        co_return;
    const auto chosen = co_await OrderPurchaseOrderSelectionDialog::open(view, order);
    const auto open = screenLinks<SharedLinks>().openPurchaseOrder;
    // Three things can end the flow after the selection: nothing was chosen, the view went away
    // while the dialog was open, or no link is registered for purchase orders. The link was copied
    // above, so the awaited call doesn't depend on the registry.
    if (!chosen || !view || !open)
        co_return;
    co_await open(view, chosen->purchaseOrderUid, order.storeUid);
}

QCoro::Task<> sendArrivedSms(
    QPointer<OrderSearchView> view, NotificationRepository *notifications, OrderWithStockInfo order)
{
    if (!view)
        co_return;
    // Refers into the by-value order in this coroutine's frame, so it stays valid while the dialog
    // is open.
    const OrderAddress &customer = order.customerAddress;
    // An empty customer uid is passed as no value, so the dialog gets "no customer" and not a
    // blank id. The number is trimmed in the same way as in the test that enables the menu entry.
    co_await CreateSmsNotificationDialog::open(view, *notifications,
        { .customerUid
            = order.customerUid.isEmpty() ? std::nullopt : std::optional(order.customerUid),
            .orderUid = order.orderUid,
            .recipientMobileNumber = customer.mobile.trimmed(),
            .recipientName = customer.displayName,
            .initialMessage = customerOrderArrivedSmsText(order) });
}

QList<GlobalListItemAction> rowActions(
    OrderSearchView *view, const Order &order, NotificationRepository *notifications)
{
    // The closures below can be called after the view is destroyed; the QPointer is null by then,
    // which each of them checks before doing anything.
    const QPointer<OrderSearchView> self(view);
    // A snapshot from when the actions are built: the SMS lists what was deliverable at that
    // moment, not at the click.
    const OrderWithStockInfo withStock = view->cubit()->orderWithStockInfo(order);
    QList<GlobalButtonOptionsItem> items;
    // Whether the entry is disabled is settled here, when the item is built, while
    // showPurchaseOrder() asks for the link again when it runs.
    items << GlobalButtonOptionsItem { .label = t().showPurchaseOrderButton(),
        .onPressed =
            [self, order] {
                if (self)
                    startFlow(self, showPurchaseOrder(self, order));
            },
        .disabled = !OrderPurchaseOrderSelectionDialog::hasAvailablePurchaseOrders(order)
            || !screenLinks<SharedLinks>().openPurchaseOrder,
        .icon = KitIcon::infoOutline };
    items << GlobalButtonOptionsItem { .label = t().showOrderButton(),
        .onPressed =
            [self, order] {
                if (self)
                    openOrderDetailsFromList(self, order);
            },
        .icon = KitIcon::infoOutline };
    // The two obstacles are handled differently: a missing mobile number disables the entry, while
    // a missing SMS extension leaves it enabled and answers the click with a notice.
    items << GlobalButtonOptionsItem { .label = t().sendSms(),
        .onPressed =
            [self, notifications, withStock] {
                if (!self)
                    return;
                if (!shared_device::info().tenantHasSMSExtension()) {
                    // The focus widget can be null or belong to another window, such as a popup.
                    // It serves as the notice's context only when it lies inside this view;
                    // otherwise the view itself does.
                    QWidget *focus = QApplication::focusWidget();
                    showSmsExtensionNotConfigured(
                        focus && self->isAncestorOf(focus) ? focus : self.data());
                    return;
                }
                startFlow(self, sendArrivedSms(self, notifications, withStock));
            },
        .disabled = order.customerAddress.mobile.trimmed().isEmpty(),
        .icon = KitIcon::smartphone };
    return { GlobalListItemAction::more({ .items = items }) };
}

} // namespace

ListBodyColumns *customerOrdersTableColumnsWidget()
{
    auto *cells = gaplessColumns();
    cells->add(heading(t().orderNumber()), C::orderNumber);
    // Shares the order number's column config, as the matching cell in the row body does; giving
    // one of them its own width would shift the headings against the rows.
    cells->add(heading(t().createdBy()), C::orderNumber);
    cells->add(heading(t().customer()), C::customer);
    cells->add(heading(t().paymentStatus()), C::orderPaymentStatus);
    auto *products = new QWidget;
    auto *row = new QHBoxLayout(products);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(heading(t().products()));
    // The legend explains two of the three looks. The delivered one needs no entry, as its chip is
    // followed by a tick and a text of its own.
    row->addWidget(legendEntry(t().readyToBeDeliveredOut(), kGreenDark, readyFill, kGreen));
    row->addWidget(legendEntry(
        t().notEnoughInStock(), destructiveRed, [] { return lightRed; }, destructiveRed));
    row->addStretch(1);
    cells->add(products, C::products);
    return cells;
}

// Nothing reserved means delivered, whatever the stock. This test has to come first: with 0
// reserved and 0 in stock the comparison below is false, and the line would pass as ready. With 3
// reserved, a stock of 2 is not enough, while a stock of 3 is ready, since equal amounts suffice.
ProductAvailability ProductAvailabilityChip::availability(
    const OrderItem &orderItem, qint64 stockQuantity)
{
    if (orderItem.quantityReserved == 0)
        return ProductAvailability::delivered;
    if (stockQuantity < orderItem.quantityReserved)
        return ProductAvailability::notEnoughInStock;
    return ProductAvailability::readyToBeDeliveredOut;
}

ProductAvailabilityChip::ProductAvailabilityChip(
    const OrderItem &orderItem, qint64 stockQuantity, QWidget *parent)
    : QWidget(parent)
    , m_state(availability(orderItem, stockQuantity))
{
    setObjectName(QStringLiteral("productAvailabilityChip"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto *label = kitText(quantityText(orderItem), TextStyleRole::bodySmall, {}, 1);
    // Each case creates m_chip around the same label and adds it to the row itself, because the
    // ready case has to wrap the chip first.
    switch (m_state) {
    case ProductAvailability::delivered:
        m_chip = new GlobalChipWidget(label,
            { .dense = true,
                .fill = [] { return kGreenDark; },
                .textColor = [] { return QColor(Qt::white); } });
        row->addWidget(m_chip);
        break;
    case ProductAvailability::notEnoughInStock:
        m_chip = new GlobalChipWidget(label,
            { .dense = true,
                .fill = [] { return lightRed; },
                .textColor = [] { return errorRed; } });
        row->addWidget(m_chip);
        break;
    case ProductAvailability::readyToBeDeliveredOut: {
        // The fill pulses towards half opacity; the chip draws what the pulse gives it.
        auto fill = std::make_shared<QColor>(readyFill());
        // The colour is held by a shared pointer because two closures use it after this
        // constructor returns: the pulse writes it and the chip's fill function reads it.
        m_chip = new GlobalChipWidget(label,
            { .dense = true,
                .fill = [fill] { return *fill; },
                .textColor = [] { return kGreenDark; } });
        QColor half = readyFill();
        half.setAlphaF(0.5);
        // The pulse widget goes into the row with the chip handed to it, so the chip is not added
        // directly as in the other cases. Both end colours are fixed here and don't follow a later
        // theme change.
        row->addWidget(new GlobalColorPulseAnimation(
            readyFill(), half, m_chip, [fill](QWidget *chip, const QColor &color) {
                *fill = color;
                // Writing the shared colour repaints nothing by itself; update() asks for the
                // paint that reads it.
                chip->update();
            }));
        // Set in this case alone, and true only where animations are switched on.
        m_pulsing = KitAnimations::enabled();
        break;
    }
    }
    if (m_state == ProductAvailability::delivered) {
        auto *check = new KitIconWidget(KitIcon::check, 16);
        check->setColor(kGreenDark);
        row->addWidget(check);
        row->addWidget(kitText(
            t().deliveredOut(), TextStyleRole::bodySmall, SpanStyle { .color = kGreenDark }, 1));
    } else {
        const QList<SimpleTextSpanItem> spans = reservationInfoSpans(orderItem,
            { .isListView = true,
                .showColorsForPurchaseOrderStatus = true,
                .stockQuantity = stockQuantity });
        // The first span is the one shown, on a single line. The list is tested before first() is
        // called, which must not happen on an empty list.
        if (!spans.isEmpty() && !spans.first().text.isEmpty())
            row->addWidget(
                RichTextBuilder { .baseStyle = BaseTextStyle { TextStyleRole::bodySmall },
                    .ellipsis = true,
                    .maxLines = 1,
                    .parts = { spans.first() } }
                    .build());
    }
    // Takes the spare width, so the chip and its text stay together on the left.
    row->addStretch(1);
    setAccessibleName(quantityText(orderItem));
}

ListItemBodyOrderWithProductsWidget::ListItemBodyOrderWithProductsWidget(
    const OrderWithStockInfo &order, QWidget *parent)
    : QWidget(parent)
{
    // Cells follow the order of customerOrdersTableColumnsWidget(): number, created by, customer,
    // payment, products.
    setObjectName(QStringLiteral("orderWithProductsBody"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *cells = gaplessColumns();
    outer->addWidget(cells);
    cells->add(kitText(order.orderNumber, TextStyleRole::bodyMedium, {}, 2), C::orderNumber);

    // Without a seller's name the order shows when it was made alone.
    const QString seller = order.tenantUserDisplayName.trimmed();
    QList<QWidget *> createdBy;
    if (!seller.isEmpty()) {
        auto *sellerLine = new QWidget;
        auto *sellerRow = new QHBoxLayout(sellerLine);
        sellerRow->setContentsMargins(0, 0, 0, 0);
        sellerRow->setSpacing(6);
        sellerRow->addWidget(GlobalChipWidget::colorByNameHash(
            kitText(StringX::getInitials(seller), TextStyleRole::bodySmall, {}, 1), seller));
        sellerRow->addWidget(kitText(seller, TextStyleRole::bodySmall, {}, 2), 1);
        createdBy << sellerLine;
    }
    // Added with or without a seller, so the cell is never empty.
    createdBy << kitText(formatDateTime(order.createdAt()), TextStyleRole::bodySmall, {}, 1);
    cells->add(column(createdBy), C::orderNumber);

    auto *customer = new QWidget;
    auto *customerRow = new QHBoxLayout(customer);
    customerRow->setContentsMargins(0, 0, 0, 0);
    customerRow->setSpacing(8);
    if (order.hasCustomer()) {
        // The company name decides the icon: empty means a person, anything else a company.
        customerRow->addWidget(new GlobalListItemBodyCustomerTypeIcon(
            order.customerAddress.companyName.isEmpty() ? CustomerTypeENUM::person
                                                        : CustomerTypeENUM::company));
        QString name = order.customerAddress.displayName;
        // The contact follows the customer's name, as in "Customer - Contact".
        if (order.hasCustomerContact())
            name += QStringLiteral(" - ") + order.customerContact.displayName;
        customerRow->addWidget(kitText(name, TextStyleRole::bodyMedium, {}, 2), 1);
    } else {
        customerRow->addWidget(
            kitText(t().orderListItemNoCustomerPlaceholderText(), TextStyleRole::bodyMedium,
                SpanStyle { .color = themeColors().muted }, 1),
            1);
    }
    cells->add(customer, C::customer);

    auto *payment = new QWidget;
    auto *paymentRow = new QHBoxLayout(payment);
    paymentRow->setContentsMargins(0, 0, 0, 0);
    // Passes on whether an unpaid invoice settlement exists, not its content.
    paymentRow->addWidget(globalTouchOrderSettleStateChip(
                              order.settleState, order.unpaidInvoiceSettlement().has_value()),
        0, Qt::AlignCenter);
    cells->add(payment, C::orderPaymentStatus);

    QList<QWidget *> chips;
    // Stock is looked up by product uid, so two lines of one product are judged against the same
    // figure. An order without lines gets an empty column.
    for (const OrderItem &line : order.items)
        chips << new ProductAvailabilityChip(line, order.getTotalQuantityStock(line.productUid));
    cells->add(column(chips), C::products);
}

// Names the deliverable lines alone, without quantities: Lamp and Chair become "- Lamp" and "-
// Chair" on two lines. With none deliverable, the template receives an empty list text.
QString customerOrderArrivedSmsText(const OrderWithStockInfo &order)
{
    QStringList lines;
    for (const OrderItem &line : order.getDeliverableOrderItems())
        lines << QStringLiteral("- ") + line.name;
    return t().notificationTemplateOrderedProductsArrivedAtStore(order.customerAddress.displayName,
        order.storeName, lines.join(QLatin1Char('\n')), order.customerAddress.mobile.trimmed());
}

GlobalDialog *buildCustomerOrderSearchDialog(
    QWidget *context, OrderRepositories repositories, NotificationRepository &notifications)
{
    OrderSearchDialogOptions options;
    options.sortBy = QStringLiteral("createdAt");
    // The availability chips and the SMS text both work from stock figures, so this dialog can't
    // do without them.
    options.withProductStockInfo = true;
    options.listHeaderColumns = [] { return customerOrdersTableColumnsWidget(); };
    // Asks the cubit for the stock each time a row body is built, so a rebuilt row doesn't reuse
    // figures captured earlier.
    options.itemBodyBuilder = [](OrderSearchView *view, const Order &order) -> QWidget * {
        return new ListItemBodyOrderWithProductsWidget(view->cubit()->orderWithStockInfo(order));
    };
    // A chip for every line: an order's row is as tall as its lines.
    options.itemKind = [](const Order &order) { return int(order.items.size()); };
    options.onFilterPressed = openOrderFilterFromList;
    // The store in the filter is read once, so the dialog stays with the store that was current
    // when it was built. The row action callback keeps a plain pointer to the notification
    // repository, which must outlive the dialog.
    auto *dialog = buildOrderSearchDialog(
        context, repositories, t().customerOrders(),
        OrderSearchFilter::customerOrders({ shared_device::store().storeUid }),
        [notifications = &notifications](OrderSearchView *view, const Order &order) {
            return rowActions(view, order, notifications);
        },
        std::move(options));
    dialog->setObjectName(QStringLiteral("customerOrdersDialog"));
    return dialog;
}

// Hands back the dialog's result as an optional, so a caller has to allow for no order.
QCoro::Task<std::optional<Order>> onOpenCustomerOrderSearchDialog(
    QWidget *context, OrderRepositories repositories, NotificationRepository &notifications)
{
    co_return co_await GlobalDialog::awaitResult<Order>(
        buildCustomerOrderSearchDialog(context, repositories, notifications));
}
