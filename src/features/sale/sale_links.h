#pragma once
// The screens of other domains that the sale opens (order searches, the
// return and more dialogs, the till status, the payment, the customer and
// product screens, ...), as slots of the registry (see
// features/shared/screen_links.h), so the sale includes none of them and
// none of them closes a cycle back to the sale.
//
// The plain neighbours open over a context and answer whether they ended
// with a result. Until a domain has its screen, the shell installs the
// not-in-this-version notice under its entry, which answers false: every
// flow then stops where the neighbour is missing. The other slots pass
// what their screen needs and hand back its answer; a missing one answers
// no result at once, so a flow stops where it would have asked.
//
//   screenLinks<SaleLinks>().neighbour(SaleNeighbour::orderSearchParked)
//       = [](QWidget *context) -> QCoro::Task<bool> { co_return co_await ...; };
//   const bool paid = co_await openSaleNeighbour(SaleNeighbour::payment, this);
//   const auto chosen = co_await openSaleProductSearch(this, typed);

#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_address_model.h"
#include "data/models/orders/order_item_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/payments/payment_data.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/settlements/payment_method_model.h"
#include "features/shared/address/address_form_data.h"
#include "features/shared/screen_links.h"
#include "ui/typeahead/typeahead_dialogs.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QWidget;
class StoreProductInfinitePaginationSearchCubit;
struct SaleFlowRepositories;

enum class SaleNeighbour {
    salePage, // makes the sale the active page and closes what is open above it
    orderSearchParked,
    orderSearchConfirmed,
    orderSearchSettled,
    returnExchange,
    more,
    till,
    payment, // the payment of the open order
    prePayment,
    discount,
    offerValidUntil,
    orderHandling,
    sendToEmail,
    deliveries,
    orderCustomer, // the order's customer, contact and addresses
    createOffer, // the last: allSaleNeighbours() runs up to it
};
inline constexpr int kSaleNeighbourCount = int(SaleNeighbour::createOffer) + 1;

// Every entry, in the order above.
QList<SaleNeighbour> allSaleNeighbours();
// The entry's name as the user reads it, for its notice.
QString saleNeighbourTitle(SaleNeighbour neighbour);
// The entry's name in the code, for the registry's check.
QString saleNeighbourName(SaleNeighbour neighbour);

// Opens the neighbour over the context's window; true when it ended with a
// result (a payment completed, an order opened, ...).
using SaleNeighbourOpener = std::function<QCoro::Task<bool>(QWidget *context)>;

// The choice of the reservation screens for a sale line reserved on
// incoming goods. Exactly one is set: the chosen purchase-order line, or
// the request that purchasing turns into an order later.
struct PurchaseOrderSelectionResult {
    std::optional<QString> purchaseOrderItemUid = {};
    bool requestPurchaseOrder = false;
    bool operator==(const PurchaseOrderSelectionResult &) const = default;
};

struct SaleLinks {
    std::array<SaleNeighbourOpener, kSaleNeighbourCount> neighbours = {};
    SaleNeighbourOpener &neighbour(SaleNeighbour which) { return neighbours[size_t(which)]; }
    const SaleNeighbourOpener &neighbour(SaleNeighbour which) const
    {
        return neighbours[size_t(which)];
    }

    // The customer dialogs. Each answers the customer chosen or saved, or
    // none.
    struct Customers {
        // The customer search ("Add customer"): the customer added from a
        // row or created there.
        std::function<QCoro::Task<std::optional<Customer>>(QWidget *context, QString initialSearch)>
            searchCustomer = {};
        // The customer form for a customer, or for a new one from an
        // order's address (neither: a new customer).
        std::function<QCoro::Task<std::optional<Customer>>(QWidget *context,
            std::optional<Customer> customer, std::optional<OrderAddress> address)>
            editCustomer = {};
        // Saves an address edited for the order into the customer at once.
        std::function<QCoro::Task<std::optional<Customer>>(
            QWidget *context, AddressFormData address, Customer customer)>
            updateCustomer = {};
        // The customer card; true when it changed the customer.
        std::function<QCoro::Task<bool>(QWidget *context, QString customerUid)> openCustomerCard
            = {};
        // The contact picker for a company: the chosen contact, or none when
        // the button named `dismissLabel` was chosen.
        std::function<QCoro::Task<std::optional<CustomerContact>>(QWidget *context,
            QString dismissLabel, Customer customer, bool sendTwoInvoiceActivation)>
            selectCustomerContact = {};
        // Signs a company's contact up for the Two invoice service: the
        // contact as activated, or none.
        std::function<QCoro::Task<std::optional<CustomerContact>>(
            QWidget *context, CustomerContact contact, Customer customer)>
            addTwoInvoiceToContact = {};
    } customers = {};

    // The dialogs over a sold order (the return shortcut, the receipts list).
    struct Orders {
        // The return / exchange dialog: the credit order made, or none. It
        // has asked for the PIN where the tenant wants one, so the caller
        // opens the credit order in return mode without asking again.
        std::function<QCoro::Task<std::optional<Order>>(QWidget *context, Order order)> openCredit
            = {};
        // The delivery dialog for a delivery of the order (none: a new
        // one), opened from a line or from the order: the order as saved,
        // or none.
        std::function<QCoro::Task<std::optional<Order>>(QWidget *context,
            std::optional<QString> deliveryUid, std::optional<QString> orderItemUid, Order order)>
            openDelivery = {};
        // The receipts of the order across the tenant's stores, each
        // printed again in its own store; completes when the list closes.
        std::function<QCoro::Task<>(QWidget *context, Order order)> openReceipts = {};
    } orders = {};

    // The purchasing and payment screens the marked lines go to.
    struct SelectedLines {
        // The purchase orders to add lines to, of which only those open for
        // reservation can be chosen: the one chosen, or none.
        std::function<QCoro::Task<std::optional<PurchaseOrder>>(QWidget *context)>
            choosePurchaseOrder = {};
        // A new purchase order, made without lines: the one created, or none.
        std::function<QCoro::Task<std::optional<PurchaseOrder>>(QWidget *context)>
            createPurchaseOrder = {};
        // Pays only these lines of the open order; true when the payment
        // completed. onCustomerRequired runs when the payment wants a
        // customer.
        std::function<QCoro::Task<bool>(
            QWidget *context, QList<OrderItem> items, std::function<void()> onCustomerRequired)>
            payLines = {};
    } selectedLines = {};

    // The payment dialog with what the plain neighbours cannot pass.
    struct Payment {
        // A featured method's one-tap button: the method's checks, then the
        // payment with the method chosen, for the given lines (empty: the
        // whole order). True when the payment completed, false when it did
        // not, none when a check stopped it.
        std::function<QCoro::Task<std::optional<bool>>(
            QWidget *context, OrderPaymentMethod method, QList<OrderItem> items)>
            featured = {};
        // The payment dialog with the options as given (an unlinked payment
        // on its temporary order); the answer as above.
        std::function<QCoro::Task<std::optional<bool>>(
            QWidget *context, PaymentDialogOptions options)>
            pay = {};
    } payment = {};

    // The product screens.
    struct Products {
        // The sale filter; a configurable product comes back as it is, its
        // variant is the add-product flow's to ask for.
        std::function<QCoro::Task<std::optional<ChosenStoreProduct>>(
            QWidget *context, QString initialSearch)>
            productSearch = {};
        // The variants of a configurable product in this store, searched
        // with the other settings of the search it was found with (none: a
        // fresh one).
        std::function<QCoro::Task<std::optional<ChosenStoreProduct>>(
            QWidget *context, StoreProduct parent, std::optional<StoreProductSearch> foundWith)>
            variantSearch = {};
        // The card in sale context; its add-ons go on as add-ons of
        // parentLine.
        std::function<QCoro::Task<>(
            QWidget *context, QString productUid, std::optional<OrderItem> parentLine)>
            productCard = {};
        // A package's contents; true only when the seller chose Add.
        std::function<QCoro::Task<bool>(QWidget *context, StoreProduct package)> packageSlots = {};
        // The filter of a running store product search (the touch product
        // grid).
        std::function<QCoro::Task<>(
            QWidget *context, StoreProductInfinitePaginationSearchCubit *search)>
            productFilter = {};
    } products = {};

    // The reservation type dialog for one line of the open order in the
    // given store; none when dismissed.
    std::function<QCoro::Task<std::optional<PurchaseOrderSelectionResult>>(
        QWidget *context, OrderItem item, QString storeUid)>
        reserveFromPurchaseOrder = {};

    // The repositories the sale's own flows and rows reach beside its state
    // holder (add_product/sale_flow_repositories.h): the session's, or a
    // test's own.
    std::function<SaleFlowRepositories()> flowRepositories = {};

    void forEachSlot(const ScreenSlotVisitor &visit) const;
};

// Each opens a copy of its slot (it may be replaced while its screen is
// open) and answers no result at once when the slot is empty.
QCoro::Task<bool> openSaleNeighbour(SaleNeighbour neighbour, QWidget *context);
// For a flow a widget starts: opens nothing once the widget is gone.
QCoro::Task<> openSaleNeighbourFrom(SaleNeighbour neighbour, QPointer<QWidget> context);
QCoro::Task<std::optional<ChosenStoreProduct>> openSaleProductSearch(
    QWidget *context, QString initialSearch);
QCoro::Task<std::optional<ChosenStoreProduct>> openSaleVariantSearch(
    QWidget *context, StoreProduct parent, std::optional<StoreProductSearch> foundWith);
QCoro::Task<> openSaleProductCard(
    QWidget *context, QString productUid, std::optional<OrderItem> parentLine);
QCoro::Task<bool> openSalePackageSlots(QWidget *context, StoreProduct package);
QCoro::Task<> openSaleProductFilter(
    QWidget *context, StoreProductInfinitePaginationSearchCubit *search);
