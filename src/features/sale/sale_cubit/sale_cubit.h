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

#include "data/support/cubit/cubit.h"
#include "features/sale/sale_cubit/operation_queue.h"
#include "features/sale/sale_cubit/purchase_order_links.h"
#include "features/sale/sale_cubit/sale_state.h"
#include "features/shared/address/address_form_data.h"

#include "data/models/orders/order_request_model.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "data/support/enums/client_enums.h"

#include <QCoroTask>
#include <QDate>

#include <functional>
#include <optional>

class CustomerRepository;
class DeliveryRepository;
class HandlingRepository;
class OrderHandlingRepository;
class OrderPdfPrinter;
class OrderRepository;
class ProductRepository;
class PurchaseRepository;
class ReceiptRepository;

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
    QCoro::Task<> onCustomerAdded(Customer customer);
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
    // What an operation's failure changes, made from the localized message.
    using FailureChange = std::function<SaleStateChange(const QString &message)>;
    // Awaits an operation's body (started after its status went in
    // progress); when it throws, emits what `failed` makes of the message,
    // and nothing else changes. True when the body ran to its end and the
    // holder still lives. The body is a lambda named in the caller, which
    // outlives it: the caller awaits this.
    QCoro::Task<bool> attempt(QCoro::Task<> body, const FailureChange &failed);
    static QString tenantUid();
    static QString myStoreUid();
    static DeviceInfo currentDeviceInfo();

    // The operations without taking a turn, for operations that chain them.
    QCoro::Task<> restoreLastOrder(DeviceInfo info, QString lastOrderUid);
    QCoro::Task<> openOrder(
        QString orderUid, QString storeUid, std::optional<Order> updatedOrder, bool returnMode);
    QCoro::Task<bool> parkOrder(std::optional<QDateTime> validUntil);
    QCoro::Task<bool> confirmOrder();
    QCoro::Task<bool> deleteOrder();
    QCoro::Task<> fetchLoyaltyPoints();
    QCoro::Task<> changeQuantity(OrderItem item, qint64 quantity, std::optional<QString> serial);
    QCoro::Task<> updateLine(OrderItem item, OrderItemUpdate update);
    QCoro::Task<> deleteLine(OrderItem item);
    QCoro::Task<> changeReservation(OrderItem item, OrderItemUpdate update);
    QCoro::Task<> addSelectedToPurchaseOrder(QList<OrderItem> items, PurchaseOrder purchaseOrder,
        QList<PurchaseOrderItemCreate> creates, bool readPurchaseOrderAgain);
    QCoro::Task<PurchaseOrderItemsAddResult> addPurchaseOrderItemsAndLinkReservations(
        QList<OrderItem> items, PurchaseOrder purchaseOrder,
        QList<PurchaseOrderItemCreate> creates);
    QCoro::Task<Order> internalCreateOrder();
    QCoro::Task<QList<OrderDeliveryWithDetails>> internalGetDeliveries(
        QString orderUid, QString storeUid);
    QCoro::Task<> internalDeleteDelivery(QString deliveryUid);
    QCoro::Task<> addLine(Order order, OrderItemCreate create, std::optional<StoreProduct> product,
        std::optional<OrderItemAddon> addon, QStringList secrets, bool completesInit,
        ProductAddResultError failure);
    // The open order and its deliveries read again after a failure, so the
    // state shows what the backend holds; empty when the read fails too.
    QCoro::Task<SaleStateChange> freshOrderAfterFailure();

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
};
