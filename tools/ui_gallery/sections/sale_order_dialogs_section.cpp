// The dialogs over the open order: discounts and campaign codes (nothing
// selected, an amount on one line, a package price spread over the lines,
// a return line), order handlings (loading, failed, loaded) and sending the
// order or offer by e-mail.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receipt_repository.h"
#include "features/sale/dialogs/discount/sale_discount_dialog.h"
#include "features/sale/dialogs/order_followups/add_order_handling_dialog.h"
#include "features/sale/dialogs/order_followups/order_send_to_email_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_cubit/sale_seams.h"
#include "ui/fields/global_amount_text_field_widget.h"

namespace {

class NoPrinter final : public OrderPdfPrinter {
public:
    QCoro::Task<bool> printPdf(QByteArray, QString) override { co_return false; }
};

// A sale whose state the gallery sets outright.
class GallerySaleCubit final : public SaleCubit {
public:
    using SaleCubit::SaleCubit;
    void set(SaleState state) { emitState(std::move(state)); }
};

struct Sale {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    ProductRepository products { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    ReceiptRepository receipts { *clients->coreApi };
    CustomerRepository customers { *clients->coreApi };
    DeliveryRepository deliveries { *clients->coreApi };
    HandlingRepository handlings { *clients->coreApi };
    OrderHandlingRepository orderHandlings { *clients->coreApi };
    NoPrinter printer;
    GallerySaleCubit cubit { products, orders, purchases, receipts, customers, deliveries,
        handlings, orderHandlings, printer };
};

// One sale per dialog: each sets the state it shows.
Sale &fresh()
{
    static QList<Sale *> made;
    made << new Sale;
    return *made.last();
}

OrderItem line(const QString &uid, const QString &name, qint64 quantity, qint64 price,
    qint64 discountPerUnit = 0)
{
    OrderItem item;
    item.orderItemUid = uid;
    item.sku = uid;
    item.name = name;
    item.quantityOrdered = quantity;
    item.itemPrice = price;
    item.originalItemPrice = price;
    item.itemDiscountAmount = discountPerUnit;
    item.totalDiscountAmount = discountPerUnit * quantity / 100;
    item.totalPrice = (price - discountPerUnit) * quantity / 100;
    item.allowedActions = { AllowedActionENUM::discount, AllowedActionENUM::priceSale };
    return item;
}

Order demoOrder(bool offer = false)
{
    Order order;
    order.orderUid = QStringLiteral("gallery-discount-order");
    order.orderNumber = QStringLiteral("100512");
    order.storeUid = QStringLiteral("demo-store");
    order.type = offer ? OrderTypeENUM::offer : OrderTypeENUM::order;
    order.items
        = { line(QStringLiteral("l1"), QStringLiteral("Kaffe Friele 250 g"), 200, 6990, 1398),
              line(QStringLiteral("l2"), QStringLiteral("Kaffekopp hvit"), 300, 14900, 500),
              line(QStringLiteral("l3"), QStringLiteral("Termokanne 1 l"), 100, 49900),
              line(QStringLiteral("l4"), QStringLiteral("Montering"), 100, 59000) };
    order.items[0].itemDiscountPercentage = 2000;
    order.items[3].allowedActions = {};
    OrderDiscount campaign;
    campaign.orderDiscountUid = QStringLiteral("d1");
    campaign.discountCode = QStringLiteral("KAFFE20");
    campaign.name = QStringLiteral("Kaffekampanje");
    campaign.origin = DiscountOriginENUM::campaign;
    campaign.type = DiscountTypeENUM::percentage;
    campaign.amount = 2000;
    campaign.orderItemUids = { QStringLiteral("l1") };
    OrderDiscount loyalty;
    loyalty.orderDiscountUid = QStringLiteral("d2");
    loyalty.name = QStringLiteral("Medlemsrabatt");
    loyalty.origin = DiscountOriginENUM::loyalty;
    loyalty.type = DiscountTypeENUM::amount;
    loyalty.amount = 500;
    loyalty.orderItemUids = { QStringLiteral("l2") };
    order.discounts = { campaign, loyalty };
    return order;
}

Sale &saleWith(Order order)
{
    Sale &sale = fresh();
    SaleState state;
    state.order = AsyncData<Order>::complete(std::move(order));
    Customer customer;
    customer.customerUid = QStringLiteral("c1");
    customer.email = QStringLiteral("kari@example.no");
    state.selectedCustomer = customer;
    sale.cubit.set(std::move(state));
    return sale;
}

QWidget *discount(std::function<void(SaleDiscountDialog &)> shape,
    std::optional<OrderItem> preselected = std::nullopt, Order order = demoOrder())
{
    Sale &sale = saleWith(std::move(order));
    auto *dialog = new SaleDiscountDialog(sale.cubit, sale.orders, std::move(preselected));
    dialog->setMinimumSize(1200, 720);
    if (shape)
        shape(*dialog);
    return dialog;
}

void typeInto(SaleDiscountDialog &dialog, const QString &text)
{
    if (dialog.discountInput())
        dialog.discountInput()->setText(text);
    dialog.cubit().onDiscountInputChanged(QString(text).replace(u',', u'.'));
}

QWidget *handling(AsyncData<QList<Handling>> handlings)
{
    Sale &sale = saleWith(demoOrder());
    SaleState state = sale.cubit.state();
    state.handlings = std::move(handlings);
    sale.cubit.set(std::move(state));
    return new AddOrderHandlingDialog(sale.cubit);
}

Handling handlingNamed(const QString &uid, const QString &name)
{
    Handling h;
    h.handlingUid = uid;
    h.name = name;
    h.active = true;
    return h;
}

} // namespace

QList<GallerySection> saleOrderDialogsGallerySections()
{
    return {
        { QStringLiteral("sale-discount-nothing-selected"),
            QStringLiteral("Discounts, nothing selected"), [] { return discount({}); } },
        { QStringLiteral("sale-discount-amount"), QStringLiteral("Discount amount on one line"),
            [] {
                const OrderItem kanne = demoOrder().items[2];
                return discount(
                    [](SaleDiscountDialog &d) {
                        d.cubit().onDiscountTypeChanged(DiscountType::amount);
                        typeInto(d, QStringLiteral("50"));
                    },
                    kanne);
            } },
        { QStringLiteral("sale-discount-package-price"),
            QStringLiteral("Package price spread over the lines"),
            [] {
                return discount([](SaleDiscountDialog &d) {
                    d.cubit().onItemAllSelectionToggled();
                    d.cubit().onDiscountTypeChanged(DiscountType::packagePrice);
                    typeInto(d, QStringLiteral("1000"));
                });
            } },
        { QStringLiteral("sale-discount-return-line"), QStringLiteral("Discount on a return line"),
            [] {
                Order order = demoOrder();
                order.items[2]
                    = line(QStringLiteral("l3"), QStringLiteral("Termokanne 1 l"), -100, 49900);
                const OrderItem back = order.items[2];
                return discount(
                    [](SaleDiscountDialog &d) {
                        d.cubit().onDiscountTypeChanged(DiscountType::amount);
                        typeInto(d, QStringLiteral("100"));
                    },
                    back, order);
            } },
        { QStringLiteral("sale-order-handling-loading"), QStringLiteral("Order handling, loading"),
            [] { return handling(AsyncData<QList<Handling>>::inProgress()); } },
        { QStringLiteral("sale-order-handling-failed"),
            QStringLiteral("Order handling, not loaded"),
            [] {
                return handling(
                    AsyncData<QList<Handling>>::failed(QStringLiteral("Ingen forbindelse")));
            } },
        { QStringLiteral("sale-order-handling-loaded"), QStringLiteral("Order handling, loaded"),
            [] {
                return handling(AsyncData<QList<Handling>>::complete(
                    { handlingNamed(QStringLiteral("h1"), QStringLiteral("Plukk og pakk")),
                        handlingNamed(QStringLiteral("h2"), QStringLiteral("Montering")) }));
            } },
        { QStringLiteral("sale-send-order-email"), QStringLiteral("Send the order by e-mail"),
            [] { return new OrderSendToEmailDialog(saleWith(demoOrder()).cubit); } },
        { QStringLiteral("sale-send-offer-email"), QStringLiteral("Send the offer by e-mail"),
            [] { return new OrderSendToEmailDialog(saleWith(demoOrder(true)).cubit); } },
    };
}
