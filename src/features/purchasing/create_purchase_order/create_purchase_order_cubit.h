#pragma once
// The state holder of the create dialog: the receiving store with its
// addresses, the suppliers (only those of the requested products when the
// dialog comes from purchase requests; a single one is chosen at once), the
// currency with its exchange rate, the delivery and invoice addresses, the
// auto order proposal, and the one create request.
//
// One purchase order per user action: the submit is single-flight, and once
// the order is created it is kept; a failed linking of the requests'
// reservations is retried alone and never creates a second order. A store
// change keeps the previous store and its addresses until the new ones have
// loaded, and a failed load shows its error with a retry.

#include "data/models/parties/store_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "data/models/purchasing/purchase_request_model.h"
#include "data/models/purchasing/supplier_model.h"
#include "data/models/reference/reference_list_model.h"
#include "data/support/async/async_data.h"
#include "data/support/async/wrapped.h"
#include "data/support/cubit/cubit.h"
#include "features/purchasing/purchasing_repositories.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

struct PurchaseOrderDeliveryInfo {
    QString name;
    QString address;
    QString city;
    QString postalCode;
    bool operator==(const PurchaseOrderDeliveryInfo &) const = default;

    static PurchaseOrderDeliveryInfo fromStore(const Store &store);
    static PurchaseOrderDeliveryInfo fromStoreAddress(const std::optional<StoreAddress> &address);
    bool matchesStoreAddress(const StoreAddress &address) const;
};

struct CreatePurchaseOrderState {
    AsyncState<> initState = {};
    QList<CurrencyDetails> currencies = {};
    QList<Supplier> availableSuppliers = {};
    std::optional<Store> selectedStore = {};
    std::optional<Supplier> selectedSupplier = {};
    Wrapped<CurrencyDetails> selectedCurrency = {};
    std::optional<qint64> currencyExchangeRate = {};
    // The rate as typed, so that an emptied field stays empty (and refused).
    QString currencyExchangeRateText = {};
    PurchaseOrderDeliveryInfo deliveryInfo = {};
    AsyncData<QList<StoreAddress>> storeAddresses = {};
    Wrapped<StoreAddress> selectedStoreAddress = {};
    Wrapped<StoreAddress> selectedInvoiceAddress = {};
    Wrapped<PurchaseOrderCreateAutoOrderProposal> autoOrderProposal = {};
    AsyncState<PurchaseOrder> purchaseOrderCreateState = {};
    // Loading another store's addresses; the current store stays until done.
    AsyncState<Store> storeChangeState = {};
    // The order once created; a retry only links the reservations again.
    std::optional<PurchaseOrder> createdOrder = {};
    AsyncState<> linkReservationsState = {};
    // Shown under the fields after a refused submit.
    std::optional<QString> supplierError = {};
    std::optional<QString> exchangeRateError = {};

    bool operator==(const CreatePurchaseOrderState &) const = default;

    QList<StoreAddress> deliveryAddresses() const;
    QList<StoreAddress> invoiceAddresses() const;
    bool hasAutoOrderProposal() const { return autoOrderProposal.value.has_value(); }
    bool showCurrencyExchangeRateInput() const;
};

class CreatePurchaseOrderCubit final : public Cubit<CreatePurchaseOrderState> {
    Q_OBJECT
public:
    CreatePurchaseOrderCubit(PurchasingRepositories repositories,
        std::optional<QList<PurchaseOrderItemCreate>> purchaseOrderItems = std::nullopt,
        std::optional<QList<PurchaseRequestProduct>> purchaseRequestProducts = std::nullopt,
        QObject *parent = nullptr);

    QCoro::Task<> onInit();
    QCoro::Task<> onStoreChanged(Store store);
    QCoro::Task<> onRetryStoreChange();
    void onSupplierChanged(std::optional<Supplier> supplier);
    void onCurrencyChanged(std::optional<CurrencyDetails> currency);
    void onCurrencyExchangeRateChanged(const QString &text);
    void onStoreAddressChanged(std::optional<StoreAddress> address);
    void onInvoiceAddressChanged(std::optional<StoreAddress> address);
    void onDeliveryInfoChanged(PurchaseOrderDeliveryInfo info);
    void onToggleAutoOrderProposalChanged();
    void onToggleCountReservedItemsChanged();
    void onWarehouseChanged(const QString &warehouseUid);
    // Refused (with the field's message) without a supplier, or with a
    // foreign currency and no rate above 0; a second press while one runs
    // does nothing.
    QCoro::Task<> onSubmitted();

    // The currency and rate a supplier brings: its own currency, else the
    // device's (without a rate).
    QPair<std::optional<CurrencyDetails>, std::optional<qint64>> currencyForSupplier(
        const Supplier &supplier) const;

private:
    QCoro::Task<QList<StoreAddress>> readAddresses(QString storeUid);
    QList<PurchaseOrderItemCreate> orderLines() const;
    QCoro::Task<bool> linkReservations(PurchaseOrder order);

    PurchasingRepositories m_repositories;
    std::optional<QList<PurchaseOrderItemCreate>> m_items;
    std::optional<QList<PurchaseRequestProduct>> m_requests;
    LatestRequest m_storeChanges;
    bool m_submitting = false;
};
