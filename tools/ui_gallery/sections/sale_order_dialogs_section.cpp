// The dialogs over the open order: discounts and campaign codes (nothing
// selected, an amount on one line, a package price spread over the lines,
// a return line), order handlings (loading, failed, loaded), sending the
// order or offer by e-mail, the order's customer (a person, a company, a
// business customer; empty and filled addresses) and the offer dialogs.

#include "gallery_sections.h"

#include "app_sized_window.h"

#include "api/api_clients.h"
#include "data/repository/accounting_repository.h"
#include "data/repository/country_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receipt_repository.h"
#include "device/device_manager.h"
#include "features/sale/dialogs/discount/sale_discount_dialog.h"
#include "features/sale/dialogs/offers/offer_dialogs.h"
#include "features/sale/dialogs/order_customer/order_customer_dialog.h"
#include "features/sale/dialogs/order_followups/add_order_handling_dialog.h"
#include "features/sale/dialogs/order_followups/order_send_to_email_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_cubit/sale_seams.h"
#include "gallery_backend.h"
#include "standin_backend.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "wire/parties/device_info_schemas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fills the cubit's need for a printer without touching a device: each print finishes at once and
// reports false, so nothing in the gallery can claim that a PDF was printed.
class NoPrinter final : public OrderPdfPrinter {
public:
    QCoro::Task<bool> printPdf(QByteArray, QString) override { co_return false; }
};

// A sale whose state the gallery sets outright.
class GallerySaleCubit final : public SaleCubit {
public:
    using SaleCubit::SaleCubit;
    // Replaces the whole state, not just parts of it. To change one field, copy state(), edit the
    // copy and set it again, as handling() does.
    void set(SaleState state) { emitState(std::move(state)); }
};

// A complete set of what the sale dialogs work on. Declaration order matters: clients comes first
// because the repositories are built from it, and destruction runs the other way. The accounting
// and country repositories are not for the cubit; orderCustomer() passes them straight to its
// dialog.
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
    AccountingRepository accounting { *clients->coreApi };
    CountryRepository countries { *clients->coreApi };
    NoPrinter printer;
    // Must stay after the repositories and the printer, which have to be constructed before they
    // are handed over here.
    GallerySaleCubit cubit { products, orders, purchases, receipts, customers, deliveries,
        handlings, orderHandlings, printer };
};

// One sale per dialog: each sets the state it shows.
Sale &fresh()
{
    // Kept, and reachable, for the life of the program: the dialogs over
    // them may still use them while the program ends.
    static auto *made = new QList<Sale *>;
    *made << new Sale;
    // The list holds pointers, so this reference stays valid when later calls make the list grow
    // and move its storage.
    return *made->last();
}

// Quantity is in hundredths of a unit, while the price and the discount are per whole unit. The
// uid doubles as SKU and is what the order's discounts refer to. A negative quantity makes a
// return line.
OrderItem line(const QString &uid, const QString &name, qint64 quantity, qint64 price,
    qint64 discountPerUnit = 0)
{
    OrderItem item;
    item.orderItemUid = uid;
    item.sku = uid;
    item.name = name;
    item.quantityOrdered = quantity;
    item.itemPrice = price;
    // Equal to the item price, so the line doesn't look as if its price had been changed by hand.
    item.originalItemPrice = price;
    item.itemDiscountAmount = discountPerUnit;
    // Two bags with 1398 off each: 1398 * 200 / 100 = 2796.
    item.totalDiscountAmount = discountPerUnit * quantity / 100;
    // The discount comes off the unit price before multiplying: (6990 - 1398) * 200 / 100 = 11184.
    // For a return of one piece at 49900 the quantity of -100 gives -49900.
    item.totalPrice = (price - discountPerUnit) * quantity / 100;
    item.allowedActions = { AllowedActionENUM::discount, AllowedActionENUM::priceSale };
    return item;
}

// The common starting point for the dialogs. It returns a new order on each call, so a caller may
// change lines or discounts without affecting another picture. The offer flag changes nothing but
// the type.
Order demoOrder(bool offer = false)
{
    Order order;
    order.orderUid = QStringLiteral("gallery-discount-order");
    order.orderNumber = QStringLiteral("100512");
    order.storeUid = QStringLiteral("demo-store");
    order.type = offer ? OrderTypeENUM::offer : OrderTypeENUM::order;
    // Two lines come with a discount and two without. Callers pick lines by position, with index 2
    // being the thermos, so the order of this list matters to them.
    order.items
        = { line(QStringLiteral("l1"), QStringLiteral("Kaffe Friele 250 g"), 200, 6990, 1398),
              line(QStringLiteral("l2"), QStringLiteral("Kaffekopp hvit"), 300, 14900, 500),
              line(QStringLiteral("l3"), QStringLiteral("Termokanne 1 l"), 100, 49900),
              line(QStringLiteral("l4"), QStringLiteral("Montering"), 100, 59000) };
    // line() sets only amounts, so the percentage is added here and has to agree with them: 2000
    // means 20 percent, and 20 percent of 6990 is the 1398 given above.
    order.items[0].itemDiscountPercentage = 2000;
    // The installation line allows neither a discount nor a price change, unlike the others, for
    // which line() permits both.
    order.items[3].allowedActions = {};
    OrderDiscount campaign;
    campaign.orderDiscountUid = QStringLiteral("d1");
    campaign.discountCode = QStringLiteral("KAFFE20");
    campaign.name = QStringLiteral("Kaffekampanje");
    campaign.origin = DiscountOriginENUM::campaign;
    campaign.type = DiscountTypeENUM::percentage;
    // On the same scale as the line's percentage, so 20 percent.
    campaign.amount = 2000;
    // Refers to the line by its orderItemUid, so it has to match a uid given to line() above.
    campaign.orderItemUids = { QStringLiteral("l1") };
    // Has no code, unlike the campaign, since it comes from membership and isn't typed in.
    OrderDiscount loyalty;
    loyalty.orderDiscountUid = QStringLiteral("d2");
    loyalty.name = QStringLiteral("Medlemsrabatt");
    loyalty.origin = DiscountOriginENUM::loyalty;
    loyalty.type = DiscountTypeENUM::amount;
    // For this type the value is an amount instead of a percentage. It is per unit, matching the
    // 500 on line l2; for three cups that makes 1500.
    loyalty.amount = 500;
    loyalty.orderItemUids = { QStringLiteral("l2") };
    order.discounts = { campaign, loyalty };
    return order;
}

// Makes a new Sale with the order already loaded and a customer selected. The reference stays good
// after the return, because fresh() keeps the Sale until the program ends.
Sale &saleWith(Order order)
{
    Sale &sale = fresh();
    SaleState state;
    state.order = AsyncData<Order>::complete(std::move(order));
    Customer customer;
    // This customer is the same for each caller. A dialog about other customers has to set its own
    // state, as orderCustomer() does.
    customer.customerUid = QStringLiteral("c1");
    customer.email = QStringLiteral("kari@example.no");
    state.selectedCustomer = customer;
    sale.cubit.set(std::move(state));
    return sale;
}

// Builds the discount dialog and then lets shape operate it as a user would. The default order is
// made anew for each call. A caller that preselects a line of a changed order must pass that order
// too, or the two won't agree.
QWidget *discount(std::function<void(SaleDiscountDialog &)> shape,
    std::optional<OrderItem> preselected = std::nullopt, Order order = demoOrder())
{
    Sale &sale = saleWith(std::move(order));
    // Ends with this function, whereas the dialog is returned and lives on.
    const AppSizedWindow window;
    auto *dialog = window.holding(
        new SaleDiscountDialog(sale.cubit, sale.orders, std::move(preselected), window.window()));
    // Entries that want the untouched dialog pass {}, which is an empty std::function, and calling
    // one would throw.
    if (shape)
        shape(*dialog);
    return dialog;
}

// Setting the text from code is paired with telling the cubit directly, so that field and state
// agree. Callers choose the discount type first, so that the number is taken as that type.
void typeInto(SaleDiscountDialog &dialog, const QString &text)
{
    // The dialog may have no input field at the moment; the cubit still gets the value then.
    if (dialog.discountInput())
        dialog.discountInput()->setText(text);
    // The field keeps the text as typed, while the cubit gets a decimal point: "12,5" becomes
    // "12.5". replace() changes its string in place, hence the copy of the const argument.
    dialog.cubit().onDiscountInputChanged(QString(text).replace(u',', u'.'));
}

// Shows the handling dialog in whichever loading state the argument describes: in progress, failed
// with a message, or complete with a list.
QWidget *handling(AsyncData<QList<Handling>> handlings)
{
    Sale &sale = saleWith(demoOrder());
    // Starts from the state saleWith() has set, so that replacing the handlings keeps the order
    // and the customer.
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

// The display name is put together here, "Eirik" and "Myklebust" giving "Eirik Myklebust", as a
// contact doesn't derive it from its parts in this code.
CustomerContact contactNamed(const QString &uid, const QString &first, const QString &last)
{
    CustomerContact contact;
    contact.customerContactUid = uid;
    contact.firstname = first;
    contact.lastname = last;
    contact.displayName = first + u' ' + last;
    return contact;
}

// Type chooses who the customer is, and filled whether the order already has addresses. Only
// person is treated apart; company and business customers share the same data and differ just in
// customerType.
QWidget *orderCustomer(CustomerTypeENUM type, bool filled)
{
    Customer customer;
    customer.customerUid = QStringLiteral("c-gallery");
    customer.customerType = type;
    customer.email = QStringLiteral("post@nordfjordbygg.example.no");
    customer.mobile = QStringLiteral("+4757112233");
    // Put together in either case, but it reaches the order only when filled is true.
    OrderAddress address;
    if (type == CustomerTypeENUM::person) {
        customer.displayName = QStringLiteral("Kari Nordmann");
        customer.firstname = QStringLiteral("Kari");
        customer.lastname = QStringLiteral("Nordmann");
        // Overrides the company address set above for all types. The order address copies the
        // e-mail after the branches, so it picks up the right one.
        customer.email = QStringLiteral("kari.nordmann@example.no");
        address.firstname = customer.firstname;
        address.lastname = customer.lastname;
        address.displayName = customer.displayName;
    } else {
        customer.displayName = QStringLiteral("Nordfjord Bygg AS");
        customer.companyName = customer.displayName;
        customer.vatNumber = QStringLiteral("945678908");
        // At least one contact is needed here, because the first becomes the selected contact
        // further down.
        customer.contacts = { contactNamed(QStringLiteral("k1"), QStringLiteral("Eirik"),
                                  QStringLiteral("Myklebust")),
            contactNamed(QStringLiteral("k2"), QStringLiteral("Ingrid"), QStringLiteral("Sande")) };
        // The balance is a quarter of the limit, so both figures show and the limit isn't reached.
        // A plain company gets them as well as a business customer.
        customer.credit.limit = 5000000;
        customer.credit.balance = 1250000;
        address.companyName = customer.companyName;
        address.vatNumber = customer.vatNumber;
        address.displayName = customer.displayName;
    }
    address.email = customer.email;
    address.mobile = customer.mobile;
    address.address = QStringLiteral("Sjøgata 12");
    address.postalCode = QStringLiteral("6770");
    address.city = QStringLiteral("Nordfjordeid");
    address.countryCode = QStringLiteral("NO");
    Order order = demoOrder();
    // Set even when the addresses stay empty, so the order still belongs to the customer selected
    // in the state below.
    order.customerUid = customer.customerUid;
    // When false, both addresses keep their default, empty values, which is the case the "without
    // addresses" entries show.
    if (filled) {
        order.customerAddress = address;
        // The names follow the customer address, but e-mail, street and postal code differ, so the
        // two addresses can be told apart in the picture. Mobile and VAT number are not carried
        // over.
        order.invoiceAddress.companyName = address.companyName;
        order.invoiceAddress.firstname = address.firstname;
        order.invoiceAddress.lastname = address.lastname;
        order.invoiceAddress.displayName = address.displayName;
        order.invoiceAddress.email = QStringLiteral("faktura@nordfjordbygg.example.no");
        order.invoiceAddress.address = QStringLiteral("Postboks 44");
        order.invoiceAddress.postalCode = QStringLiteral("6771");
        order.invoiceAddress.city = QStringLiteral("Nordfjordeid");
        order.invoiceAddress.countryCode = QStringLiteral("NO");
    }
    // saleWith() would select its own fixed customer, so the state is built from scratch here.
    Sale &sale = fresh();
    SaleState state;
    state.order = AsyncData<Order>::complete(std::move(order));
    state.selectedCustomer = customer;
    // A person has no contacts, and first() must not be called on an empty list.
    if (type != CustomerTypeENUM::person)
        state.selectedCustomerContact = customer.contacts.first();
    sale.cubit.set(std::move(state));
    // The dialog gets pointers into the Sale, which stay valid because fresh() never deletes it.
    return new OrderCustomerDialog(
        { .sale = &sale.cubit, .accounting = &sale.accounting, .countries = &sale.countries });
}

// Shows the offer dialog for an ordinary order, optionally with sending to the recipient switched
// on.
QWidget *createOffer(bool sending)
{
    Order order = demoOrder();
    // Set before the order is handed on, so the copy in the sale and the one given as readOrder
    // carry the same recipient.
    order.customerAddress.email = QStringLiteral("kari.nordmann@example.no");
    Sale &sale = saleWith(order);
    // A fixed day keeps the picture the same whenever the gallery runs. Local midnight is
    // converted to UTC, so where local time is one hour ahead the value reads 23:00 on the day
    // before.
    auto *dialog = new CreateOfferDialog({ .sale = &sale.cubit,
        .orders = &sale.orders,
        .defaultExpiration = QDateTime(QDate(2027, 1, 14), QTime(0, 0), Qt::LocalTime).toUTC(),
        .readOrder = order });
    // This is a toggle, so calling it a second time would undo the first.
    if (sending)
        dialog->cubit()->onToggleSendOfferToRecipient();
    return dialog;
}

} // namespace

// Each function makes its own Sale when called, so changes made in one dialog don't show up in
// another, nor when the same entry is opened again.
QList<GallerySection> saleOrderDialogsGallerySections()
{
    return {
        { QStringLiteral("sale-discount-nothing-selected"),
            QStringLiteral("Discounts, nothing selected"), [] { return discount({}); } },
        { QStringLiteral("sale-discount-amount"), QStringLiteral("Discount amount on one line"),
            [] {
                // Taken from a separate demo order, but it has the same uid, l3, as the line in
                // the order that discount() makes by default.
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
                    // No line is preselected in this entry, so the lines are selected first; a
                    // package price needs lines to be spread over.
                    d.cubit().onItemAllSelectionToggled();
                    d.cubit().onDiscountTypeChanged(DiscountType::packagePrice);
                    typeInto(d, QStringLiteral("1000"));
                });
            } },
        { QStringLiteral("sale-discount-return-line"), QStringLiteral("Discount on a return line"),
            [] {
                Order order = demoOrder();
                // Same uid, name and price as the line it replaces, with the quantity turned to
                // minus one piece.
                order.items[2]
                    = line(QStringLiteral("l3"), QStringLiteral("Termokanne 1 l"), -100, 49900);
                // Copied after the replacement, and the changed order is passed along with it, so
                // the preselected line and the one in the order are both the return.
                const OrderItem back = order.items[2];
                return discount(
                    [](SaleDiscountDialog &d) {
                        d.cubit().onDiscountTypeChanged(DiscountType::amount);
                        typeInto(d, QStringLiteral("100"));
                    },
                    back, order);
            } },
        { QStringLiteral("sale-discount-reason-reference"),
            QStringLiteral("Discount with a reason that needs a reference"),
            [] {
                // The device information belongs to a shared instance rather than to this Sale, so
                // what is set below isn't limited to this dialog.
                return gallery_backend::linked([] {
                    // The demo device's reasons need no reference: one that
                    // does is added for this picture.
                    QJsonObject info = QJsonDocument::fromJson(
                        standin::Backend::fixture(QStringLiteral("device_info")))
                                           .object();
                    // Qt's JSON values are copies, so editing the array doesn't touch the object
                    // it came from. The changed array goes back into the reasons, and those back
                    // into info, or the addition would be lost.
                    QJsonObject reasons = info.value(u"availableReasons").toObject();
                    QJsonArray discounts = reasons.value(u"discount").toArray();
                    // Starting from the fixture and not from the current device information means
                    // that opening this entry twice doesn't add the reason twice.
                    discounts.append(QJsonObject { { u"code"_s, u"PRICE_MATCH"_s },
                        { u"description"_s, u"Price match"_s }, { u"requiresReference"_s, true },
                        { u"reasonUid"_s, u"gallery-reason-price-match"_s } });
                    reasons.insert(u"discount"_s, discounts);
                    info.insert(u"availableReasons"_s, reasons);
                    // Has to come before the dialog is made, so that the new reason is there to be
                    // chosen.
                    gallery_backend::run(DeviceManager::instance().setDeviceInfo(
                        wire::DeviceInfoResponseSchema::fromJson(info)));
                    const OrderItem kanne = demoOrder().items[2];
                    return discount(
                        [](SaleDiscountDialog &d) {
                            d.cubit().onDiscountTypeChanged(DiscountType::amount);
                            typeInto(d, QStringLiteral("50"));
                            // Must be the same code as in the reason appended above, as that is
                            // how the reason is picked.
                            d.cubit().onDiscountReasonChanged(u"PRICE_MATCH"_s);
                        },
                        kanne);
                });
            } },
        { QStringLiteral("sale-discount-campaign-codes"),
            QStringLiteral("Discount with two active campaign codes"),
            [] {
                Order order = demoOrder();
                // The second code sits on the cups, which already have the membership discount, so
                // that line has two discounts of different kinds. The value 1000 is 10 percent, on
                // the scale where 2000 is 20.
                OrderDiscount kitchen;
                kitchen.orderDiscountUid = QStringLiteral("d3");
                kitchen.discountCode = QStringLiteral("KJOKKEN10");
                kitchen.name = QStringLiteral("Kjøkkenuke");
                kitchen.origin = DiscountOriginENUM::campaign;
                kitchen.type = DiscountTypeENUM::percentage;
                kitchen.amount = 1000;
                kitchen.orderItemUids = { QStringLiteral("l2") };
                // Only the list of discounts grows. The amounts on the lines stay as demoOrder()
                // worked them out.
                order.discounts << kitchen;
                return discount({}, std::nullopt, order);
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
                // Both handlings are active, as handlingNamed() sets that for each one it makes.
                return handling(AsyncData<QList<Handling>>::complete(
                    { handlingNamed(QStringLiteral("h1"), QStringLiteral("Plukk og pakk")),
                        handlingNamed(QStringLiteral("h2"), QStringLiteral("Montering")) }));
            } },
        { QStringLiteral("sale-send-order-email"), QStringLiteral("Send the order by e-mail"),
            [] { return new OrderSendToEmailDialog(saleWith(demoOrder()).cubit); } },
        { QStringLiteral("sale-send-offer-email"), QStringLiteral("Send the offer by e-mail"),
            [] { return new OrderSendToEmailDialog(saleWith(demoOrder(true)).cubit); } },
        { QStringLiteral("sale-order-customer-person-empty"),
            QStringLiteral("Order customer, a person without addresses"),
            [] { return orderCustomer(CustomerTypeENUM::person, false); } },
        { QStringLiteral("sale-order-customer-person"), QStringLiteral("Order customer, a person"),
            [] { return orderCustomer(CustomerTypeENUM::person, true); } },
        { QStringLiteral("sale-order-customer-company-empty"),
            QStringLiteral("Order customer, a company without addresses"),
            [] { return orderCustomer(CustomerTypeENUM::company, false); } },
        { QStringLiteral("sale-order-customer-company"),
            QStringLiteral("Order customer, a company with its addresses"),
            [] { return orderCustomer(CustomerTypeENUM::company, true); } },
        { QStringLiteral("sale-order-customer-b2b"),
            QStringLiteral("Order customer, a business customer with credit"),
            [] { return orderCustomer(CustomerTypeENUM::b2b, true); } },
        { QStringLiteral("sale-create-offer"), QStringLiteral("Create offer"),
            [] { return createOffer(false); } },
        { QStringLiteral("sale-create-offer-email"), QStringLiteral("Create offer, sent by e-mail"),
            [] { return createOffer(true); } },
        { QStringLiteral("sale-offer-expiration-date"),
            QStringLiteral("Offer, change the expiration date"),
            [] {
                Order offer = demoOrder(true);
                // The last second of the day in local time, so the offer is valid through the
                // whole day instead of ending as it begins.
                offer.validUntil = QDateTime(QDate(2027, 1, 14), QTime(23, 59, 59), Qt::LocalTime);
                return new OfferChangeExpirationDateDialog(saleWith(offer).cubit);
            } },
        { QStringLiteral("sale-offer-to-order"), QStringLiteral("Offer becomes an order"),
            [] {
                // No state is set on this Sale: the dialog is given just the order repository and
                // the uids of the offer and its store, and the cubit stays unused.
                Sale &sale = fresh();
                return new ChangeOfferToOrderDialog(sale.orders,
                    { .orderUid = QStringLiteral("o1"), .storeUid = QStringLiteral("demo-store") });
            } },
    };
}
