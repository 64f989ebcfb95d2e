#pragma once
// The state holder of the order details dialog: the order read again with
// its customer, then five side loads started together (stock of the lines'
// warehouses, deliveries, credited orders, additional notes, the e-invoice
// status), and the changes made from the dialog (note, due date, e-invoice).
//
// Every load carries a run number per field: an answer of a run that a
// newer one replaced is dropped, so an earlier reload that answers last
// cannot put an older order (or older deliveries or stock) back over a
// newer one, such as over a note just saved.

#include "data/models/customers/customer_model.h"
#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/orders/order_note_model.h"
#include "data/models/settlements/settlement_model.h"
#include "data/support/async/async_data.h"
#include "data/support/async/wrapped.h"
#include "data/support/cubit/cubit.h"
#include "features/orders/order_repositories.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The stock of one product in one warehouse, as a ticket line shows it.
struct ItemStockInfo {
    QString warehouseUid = {};
    QString productUid = {};
    qint64 quantityStock = 0;

    bool operator==(const ItemStockInfo &) const = default;
};

struct OrderDetailsOpenData {
    Order order = {};
    std::optional<Customer> customer = {};
    // Why the order's customer could not be read (the backend no longer
    // has it, say): the order is shown all the same, the customer's part
    // says this.
    std::optional<QString> customerError = {};

    OrderDetailsOpenData copyWith(Order newOrder) const
    {
        return { std::move(newOrder), customer, customerError };
    }
    bool operator==(const OrderDetailsOpenData &) const = default;
};

struct OrderDetailsOpenState {
    AsyncData<OrderDetailsOpenData> orderData = {};
    AsyncData<QList<OrderDeliveryWithDetails>> deliveries = {};
    AsyncData<QList<ItemStockInfo>> stockInfo = {};
    AsyncData<EhfInvoiceResponse> ehfInvoice = {};
    AsyncState<> sendEhfInvoiceState = {};
    AsyncState<> updateOrderNoteState = {};
    AsyncState<> updateSettlementState = {};
    AsyncData<QList<Order>> alreadyCreditedOrders = {};
    AsyncData<QList<OrderAdditionalNote>> additionalNotes = {};

    bool operator==(const OrderDetailsOpenState &) const = default;

    // The loaded data stays when not given; the three operations go back
    // to idle, so each completion or error is seen once.
    struct Changes {
        std::optional<AsyncData<OrderDetailsOpenData>> orderData = {};
        std::optional<AsyncData<QList<OrderDeliveryWithDetails>>> deliveries = {};
        std::optional<AsyncData<QList<ItemStockInfo>>> stockInfo = {};
        std::optional<AsyncData<EhfInvoiceResponse>> ehfInvoice = {};
        std::optional<AsyncState<>> sendEhfInvoiceState = {};
        std::optional<AsyncState<>> updateOrderNoteState = {};
        std::optional<AsyncState<>> updateSettlementState = {};
        std::optional<AsyncData<QList<Order>>> alreadyCreditedOrders = {};
        std::optional<AsyncData<QList<OrderAdditionalNote>>> additionalNotes = {};
    };
    OrderDetailsOpenState copyWith(Changes changes) const;

    // Read while orderData is complete.
    bool hasEhfInvoice() const;
    bool showInvoiceRegisterManualPaymentButton() const;
    bool disableInvoicePayment() const;
    bool showGiftcardButton() const;
    AsyncData<Wrapped<ItemStockInfo>> getStockInfoForOrderItem(const OrderItem &item) const;
    std::optional<QList<Order>> getAlreadyCreditedOrdersForOrderItem(const OrderItem &item) const;
    AsyncData<Wrapped<OrderDeliveryWithDetails>> getDeliveryForOrderItem(
        const OrderItem &item) const;
};

class OrderDetailsOpenCubit final : public Cubit<OrderDetailsOpenState> {
    Q_OBJECT
public:
    // Starts the first load at once.
    OrderDetailsOpenCubit(QString orderUid, QString storeUid, OrderRepositories repositories,
        QObject *parent = nullptr);

    const QString &orderUid() const { return m_orderUid; }

    QCoro::Task<> onInit();
    // The same without showing the loading state: the old order stays.
    QCoro::Task<> onRefresh();
    // An order another dialog gave back; its deliveries are read again.
    QCoro::Task<> onOrderUpdated(Order order);
    QCoro::Task<> onOrderNoteUpdated(
        std::optional<QString> note, std::optional<QString> internalNote);
    QCoro::Task<> onSettlementDueDateUpdated(QDateTime dueDate, QString settlementUid);
    QCoro::Task<> onRefreshEhfStatus();
    QCoro::Task<> onSendEhfInvoice();

private:
    QCoro::Task<> reload(bool showLoading);
    void startSideLoads(Order order, std::optional<Customer> customer);
    QCoro::Task<> loadStock(Order order);
    QCoro::Task<> loadDeliveries(Order order);
    QCoro::Task<> loadCreditedOrders(Order order);
    QCoro::Task<> loadNotes(Order order);
    QCoro::Task<> loadEhfStatus(Order order, std::optional<Customer> customer);
    void showSavedOrder(OrderDetailsOpenState &next, const Order &saved);
    void emitChanges(OrderDetailsOpenState::Changes changes)
    {
        emitState(state().copyWith(std::move(changes)));
    }

    QString m_orderUid;
    QString m_storeUid;
    OrderRepositories m_repositories;
    // Per field that a load sets: the latest load's answer is the one shown.
    LatestRequest m_orderLoads;
    LatestRequest m_stockLoads;
    LatestRequest m_deliveriesLoads;
    LatestRequest m_creditedLoads;
    LatestRequest m_notesLoads;
    LatestRequest m_ehfLoads;
};
