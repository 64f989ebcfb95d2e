#pragma once
// The sale at the till: the one open order and every operation on it, over
// the repositories. One instance for the whole application.
//
// Every backend operation emits its status in progress, calls the
// repositories, and emits the outcome built from the state current at that
// moment; failures become the status's error with the localized message and
// change nothing else. Operations run one after the other (OperationQueue):
// one started while another is in flight waits for it, so creating the open
// order happens once however many adds arrive together, and a late answer
// never replaces a newer order. Each public operation returns when it has
// run; callers from the screens need not wait.
//
// The operations live in one file per concern: sale_cubit_lifecycle.cpp
// (set-up and the order's life), sale_cubit_lines.cpp, sale_cubit_customers.cpp,
// sale_cubit_deliveries.cpp (deliveries, handlings and reservations) and
// sale_cubit_purchase_orders.cpp; sale_cubit.cpp holds what they share.

#include "data/support/cubit/cubit.h"
#include "data/support/cubit/operation_queue.h"
#include "features/sale/sale_cubit/purchase_order_links.h"
#include "features/sale/sale_cubit/sale_state.h"
#include "features/shared/address/address_form_data.h"

#include "data/models/orders/order_request_model.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "data/support/enums/client_enums.h"

#include <QCoroTask>
#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class CustomerRepository;
class DeliveryRepository;
class HandlingRepository;
class OrderHandlingRepository;
class OrderPdfPrinter;
class OrderRepository;
class ProductRepository;
class PurchaseRepository;
class ReceiptRepository;

// How an operation shows itself: what it emits once its turn came, and what
// its failure changes, made from the localized message with `secrets`
// masked in it. Without `failed` the failure goes on to the caller.
struct SaleOperationReport {
    std::optional<SaleStateChange> started = {};
    std::function<SaleStateChange(const QString &message)> failed = {};
    QStringList secrets = {};
    // A change the backend may have stored although its answer was lost:
    // with no answer, the order is read again, and this makes the failure's
    // change (from `failed`'s) with the order the backend now holds.
    std::function<SaleStateChange(
        const SaleState &now, SaleStateChange failed, SaleStateChange reread)>
        withoutAnswer = {};
};

// The quantity prefix of the product search input: "3*cable" searches
// "cable" with quantity 3.
struct ProductSearchInput {
    QString text;
    std::optional<int> quantity;

    static ProductSearchInput parse(const QString &input);
    bool operator==(const ProductSearchInput &) const = default;
};

class SaleCubit : public Cubit<SaleState> {
    Q_OBJECT
public:
    SaleCubit(ProductRepository &products, OrderRepository &orders, PurchaseRepository &purchases,
        ReceiptRepository &receipts, CustomerRepository &customers, DeliveryRepository &deliveries,
        HandlingRepository &handlings, OrderHandlingRepository &orderHandlings,
        OrderPdfPrinter &printer, QObject *parent = nullptr);
    ~SaleCubit() override;

    // Set-up and lifecycle.
    QCoro::Task<> onInit();
    QCoro::Task<> onCreateNewOrder(bool returnMode, bool vatFree);
    QCoro::Task<> onOpenOrder(QString orderUid, QString storeUid,
        std::optional<Order> updatedOrder = std::nullopt, bool returnMode = false);
    QCoro::Task<> onRefreshOrder();
    void onResetStateToInitial();
    void onOrderSettled();
    QCoro::Task<> onOrderParked(std::optional<QDate> overrideValidUntil = std::nullopt);
    QCoro::Task<> onOrderConfirmed();
    QCoro::Task<> onOrderDeleted();
    QCoro::Task<> onOrderReplaced(OrderActionENUM action, Order orderToOpen, bool returnMode);
    QCoro::Task<> onChangeTypeToOrder();
    QCoro::Task<> onUpdateOrder(Order changed, bool updateDeliveries = false);
    QCoro::Task<> onOfferValidUntilDateUpdated(QDate date);
    QCoro::Task<> onOrderNoteUpdated(
        std::optional<QString> internalNote, std::optional<QString> note);
    QCoro::Task<> onSendReceiptToEmail(QString email);
    QCoro::Task<> onPrintOrderAsPdf();
    QCoro::Task<> onGetPaymentMethods();
    QCoro::Task<> onFetchCustomerLoyaltyPoints();
    void onReturnModeSet(bool value);
    void onCreateNextVatFreeSet(bool value);
    void onCreateNextVatFreeToggled();
    void onSetDisplayGrossProfit(bool value);

    // Lines. Quantities of the add operations are whole units.
    QCoro::Task<> onProductAdded(StoreProduct product, QList<OrderProductLineProperty> properties,
        int quantity, std::optional<qint64> itemPrice = std::nullopt,
        bool requestPurchaseOrder = false, bool reserveStock = false,
        std::optional<QString> serialnumber = std::nullopt,
        std::optional<QString> warehouseUid = std::nullopt);
    QCoro::Task<> onProductAddonAdded(OrderItemAddon addon, std::optional<OrderItemLink> link,
        int quantity, bool reserveStock, std::optional<QString> serialnumber = std::nullopt);
    QCoro::Task<> onProductInsuranceAdded(
        OrderItemAddon insurance, QString insuredOrderItemUid, int quantity);
    QCoro::Task<QList<OrderItemAddon>> onFetchAddons(QString orderItemUid);
    QCoro::Task<std::optional<OrderItemAddon>> onFetchAddonByProductUid(
        ProductLinkTypeENUM linkType, QString orderItemUid, QString productUid);
    QCoro::Task<StoreProduct> onFetchProductByUid(QString productUid);
    // In hundredths.
    QCoro::Task<> onOrderItemQuantityChanged(
        OrderItem item, qint64 quantity, std::optional<QString> serialnumber = std::nullopt);
    QCoro::Task<> onOrderItemQuantityIncreased(OrderItem item);
    QCoro::Task<> onOrderItemQuantityDecreased(OrderItem item);
    QCoro::Task<> onOrderItemPriceChanged(OrderItem item, qint64 price,
        std::optional<QString> discountReasonCode = std::nullopt,
        std::optional<QString> discountReference = std::nullopt,
        std::optional<qint64> itemCostPrice = std::nullopt,
        std::optional<QString> productName = std::nullopt);
    QCoro::Task<> onOrderItemNoteUpdated(QString note, OrderItem item);
    QCoro::Task<> onOrderItemNoteDeleted(OrderItem item);
    QCoro::Task<> onOrderItemSerialNumberChanged(OrderItem item,
        std::optional<SalesReservationTypeENUM> reservationType, QString serialnumber,
        std::optional<QString> warehouseUid);
    QCoro::Task<> onOrderItemSortOrderChanged(OrderItem item, qint64 sortOrder);
    void onOrderItemSelected(const OrderLine &line);
    void onUnselectAllOrderItems();
    QCoro::Task<> onOrderItemDeleted(OrderItem item);
    QCoro::Task<> onDeleteSelectedOrderItems();

    // Customer, addresses and contacts.
    // True when the customer went onto the order; a failure of the update
    // shows in customerAddState as well, but that status falls back to idle
    // with the next state, so callers that report it read this answer.
    QCoro::Task<bool> onCustomerAdded(Customer customer);
    QCoro::Task<std::optional<Customer>> onFindCustomerExactMatch(QString text);
    QCoro::Task<> onCustomerUpdated(Customer customer);
    QCoro::Task<> onCustomerRemoved();
    QCoro::Task<> onCustomerContactAdded(CustomerContact contact);
    QCoro::Task<> onCustomerContactRemoved();
    QCoro::Task<> onOrderAddressesChanged(
        AddressFormData customerAddress, std::optional<AddressFormData> invoiceAddress = {});
    QCoro::Task<> onSetCustomerAddressAsDeliveryAddress(QList<QString> deliveryUids);

    // Deliveries, handlings and reservations.
    QCoro::Task<> onOrderItemDeliverySetToNow(
        OrderItem item, std::optional<QString> serialnumber, QString warehouseUid);
    QCoro::Task<> onDeleteDelivery(QString deliveryUid);
    QCoro::Task<> onFetchHandlings();
    QCoro::Task<> onUpdateHandlingOnOrder(std::optional<Handling> handling);
    QCoro::Task<> onOrderItemReservationChanged(OrderItem item,
        SalesReservationTypeENUM reservationType, std::optional<QString> warehouseUid,
        std::optional<QString> deliveryUid = std::nullopt,
        std::optional<QString> purchaseOrderItemUid = std::nullopt,
        std::optional<QString> serialnumber = std::nullopt);
    QCoro::Task<> onBatchUpdateReservationTypeOnItemsToRequestPurchase();

    // Purchase orders from the marked lines: `items` in sale-line order,
    // `creates` the purchase-order line for each, in the same order. The
    // first reads the purchase order chosen from the search again at the end;
    // the second takes one just created as the adding last returned it.
    QCoro::Task<> onAddSelectedOrderItemsToExistingPurchaseOrder(QList<OrderItem> items,
        PurchaseOrder purchaseOrder, QList<PurchaseOrderItemCreate> creates);
    QCoro::Task<> onLinkSelectedOrderItemsToPurchaseOrder(QList<OrderItem> items,
        PurchaseOrder purchaseOrder, QList<PurchaseOrderItemCreate> creates);

    // The default valid-until date of parking: none when the tenant sets no
    // lifespan; the order's own date when it has one; else 23:59:59 local
    // time on the day the lifespan ends, as UTC.
    std::optional<QDateTime> internalGetDefaultValidUntilForParking() const;

private:
    void emitChange(SaleStateChange change) { emitState(state().copyWith(std::move(change))); }

    // The body of an operation: a named member coroutine bound by value,
    // started only when the operation's turn came, so it reads the state the
    // operation before it left.
    using Body = std::function<QCoro::Task<>()>;
    // The preamble every operation shares. queued() waits for the holder's
    // turn and runs step() in it; step() emits what the report starts with,
    // awaits the body and, when the body throws, emits what the report makes
    // of the failure. True when the body ran to its end and the holder
    // still lives. queued() takes a body of any task type, so a step that
    // answers bool for the operations chaining it runs in a turn of its own
    // as it is; its answer is dropped there. Not run(m_queue, ...): a sale
    // operation's outcome is a change of several fields, its failure text is
    // masked and a lost answer reads the order again, none of which is a field.
    template <class Fn> QCoro::Task<bool> queued(Fn body, SaleOperationReport report = {})
    {
        if constexpr (std::is_same_v<std::invoke_result_t<Fn &>, QCoro::Task<>>)
            return queuedBody(Body(std::move(body)), std::move(report));
        else
            return queuedBody(
                Body([body = std::move(body)] { return awaitDropping(body); }), std::move(report));
    }
    QCoro::Task<bool> queuedBody(Body body, SaleOperationReport report);
    template <class Fn> static QCoro::Task<> awaitDropping(Fn body) { co_await body(); }
    QCoro::Task<bool> step(Body body, SaleOperationReport report = {});
    // The usual report: the one status field in progress, then failed with
    // the message.
    template <class Status>
    static SaleOperationReport statusOf(std::optional<Status> SaleStateChange::*field)
    {
        SaleOperationReport report;
        report.started = SaleStateChange {};
        (*report.started).*field = Status::inProgress();
        report.failed = [field](const QString &message) {
            SaleStateChange change;
            change.*field = Status::failed(message);
            return change;
        };
        return report;
    }
    // The open order, for a body that needs one: throws without one, which
    // the report shows as the operation's failure.
    Order requireOpenOrder() const;
    // The till keeps its open order in the device settings from the moment
    // it is open until it is left (parked, confirmed, deleted, settled,
    // reset), so a kill or a crash cannot lose it.
    void keepOpenOrderAtTill();
    void emitOrderLeft(SaleStateChange change);
    static QString tenantUid();
    static QString myStoreUid();
    static DeviceInfo currentDeviceInfo();

    // The bodies of the operations, each run in its operation's turn, by
    // concern as the public operations above. A body that returns bool is a
    // step other operations chain: true when it went through.
    QCoro::Task<> init();
    QCoro::Task<> loadDeliveryProviders();
    QCoro::Task<> restoreLastOrder(DeviceInfo info, QString lastOrderUid);
    QCoro::Task<> loadLastOrder(DeviceInfo info, QString lastOrderUid);
    QCoro::Task<Order> internalCreateOrder();
    QCoro::Task<> createNewOrder();
    QCoro::Task<> openOrder(
        QString orderUid, QString storeUid, std::optional<Order> updatedOrder, bool returnMode);
    QCoro::Task<> loadOrderToOpen(
        QString orderUid, QString storeUid, std::optional<Order> updatedOrder);
    QCoro::Task<> refreshOrder();
    QCoro::Task<> parkOn(std::optional<QDate> overrideValidUntil);
    QCoro::Task<bool> parkOrder(std::optional<QDateTime> validUntil);
    QCoro::Task<> sendParkedOrder(std::optional<QDateTime> validUntil);
    QCoro::Task<bool> confirmOrder();
    QCoro::Task<> sendConfirmedOrder();
    QCoro::Task<bool> deleteOrder();
    QCoro::Task<> sendDeletedOrder();
    QCoro::Task<> replaceOrder(OrderActionENUM action, Order orderToOpen, bool returnMode);
    QCoro::Task<> changeTypeToOrder();
    QCoro::Task<> takeOverOrder(Order changed, bool updateDeliveries);
    QCoro::Task<> changeOfferValidUntil(QDate date);
    QCoro::Task<> changeOrderNotes(
        std::optional<QString> internalNote, std::optional<QString> note);
    QCoro::Task<> sendReceiptToEmail(QString email);
    // The order's PDF and its document name; the turn ends with it.
    QCoro::Task<std::optional<std::pair<QByteArray, QString>>> fetchOrderPdf();
    QCoro::Task<> loadPaymentMethods();
    QCoro::Task<> readPaymentMethods(Order order);
    QCoro::Task<> fetchLoyaltyPoints();
    QCoro::Task<> loadLoyaltyPoints(QString customerUid);
    QCoro::Task<QList<OrderDeliveryWithDetails>> internalGetDeliveries(
        QString orderUid, QString storeUid);
    QCoro::Task<> internalDeleteDelivery(QString deliveryUid);
    // The open order and its deliveries read again after a failure, so the
    // state shows what the backend holds; empty when the read fails too.
    QCoro::Task<SaleStateChange> freshOrderAfterFailure();

    QCoro::Task<> addProduct(StoreProduct product, OrderItemCreate create, QStringList secrets);
    QCoro::Task<> createOrderForLine();
    QCoro::Task<> addLineToOpenOrder(OrderItemCreate create, std::optional<OrderItemAddon> addon,
        bool completesInit, ProductAddResultError failure);
    QCoro::Task<> addLine(Order order, OrderItemCreate create, std::optional<StoreProduct> product,
        std::optional<OrderItemAddon> addon, QStringList secrets, bool completesInit,
        ProductAddResultError failure);
    QCoro::Task<> createLine(Order order, OrderItemCreate create,
        std::optional<StoreProduct> product, std::optional<OrderItemAddon> addon,
        bool completesInit);
    QCoro::Task<> readAddons(
        Order order, QString orderItemUid, std::shared_ptr<QList<OrderItemAddon>> into);
    QCoro::Task<> updateLine(OrderItem item, OrderItemUpdate update);
    QCoro::Task<> sendLineUpdate(OrderItem item, OrderItemUpdate update);
    QCoro::Task<> sendPriceChange(OrderItem item, qint64 price,
        std::optional<QString> discountReasonCode, std::optional<QString> discountReference,
        std::optional<qint64> itemCostPrice, std::optional<QString> productName);
    QCoro::Task<> moveLine(OrderItem item, qint64 sortOrder);
    QCoro::Task<> sendSortOrder(
        Order before, OrderItem item, std::optional<OrderItem> insurance, qint64 sortOrder);
    QCoro::Task<> deleteLine(OrderItem item);
    QCoro::Task<> deleteSelectedLines();

    QCoro::Task<> addCustomer(Customer customer, std::shared_ptr<bool> added);
    QCoro::Task<> putCustomerOnOrder(Order order, Customer customer);
    QCoro::Task<> updateCustomer(Customer customer);
    QCoro::Task<> removeCustomer();
    QCoro::Task<> addCustomerContact(CustomerContact contact);
    QCoro::Task<> putContactOnOrder(CustomerContact contact);
    QCoro::Task<> removeCustomerContact();
    QCoro::Task<> takeContactOffOrder();
    QCoro::Task<> changeOrderAddresses(
        AddressFormData customerAddress, std::optional<AddressFormData> invoiceAddress);
    QCoro::Task<> sendOrderAddresses(Order order, AddressFormData customerAddress,
        std::optional<AddressFormData> invoiceAddress);
    QCoro::Task<> sendCustomerAddressToDeliveries(QList<QString> deliveryUids);

    QCoro::Task<> handOverNow(
        OrderItem item, std::optional<QString> serialnumber, QString warehouseUid);
    QCoro::Task<> deleteDelivery(QString deliveryUid);
    QCoro::Task<> fetchHandlings();
    QCoro::Task<> loadHandlings();
    QCoro::Task<> updateHandling(std::optional<Handling> handling);
    QCoro::Task<> sendHandling(std::optional<Handling> handling);
    QCoro::Task<> sendReservation(OrderItem item, OrderItemUpdate update);
    QCoro::Task<> batchToRequestPurchase();

    QCoro::Task<> addSelectedToPurchaseOrder(QList<OrderItem> items, PurchaseOrder purchaseOrder,
        QList<PurchaseOrderItemCreate> creates, bool readPurchaseOrderAgain);
    QCoro::Task<> linkSelectedToPurchaseOrder(QList<OrderItem> items, PurchaseOrder purchaseOrder,
        QList<PurchaseOrderItemCreate> creates, bool readPurchaseOrderAgain);
    QCoro::Task<PurchaseOrderItemsAddResult> addPurchaseOrderItemsAndLinkReservations(
        QList<OrderItem> items, PurchaseOrder purchaseOrder,
        QList<PurchaseOrderItemCreate> creates);

    ProductRepository &m_products;
    OrderRepository &m_orders;
    PurchaseRepository &m_purchases;
    ReceiptRepository &m_receipts;
    CustomerRepository &m_customers;
    DeliveryRepository &m_deliveries;
    HandlingRepository &m_handlings;
    OrderHandlingRepository &m_orderHandlings;
    OrderPdfPrinter &m_printer;
    OperationQueue m_queue;
    // A delivery removal asked for and not yet ended, running or waiting for
    // its turn: a second one is not queued behind it.
    bool m_deliveryRemovalAsked = false;
};
