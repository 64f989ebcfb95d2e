#pragma once
// The state of the purchase order dialog: the order and its supplier, one
// outcome per operation, and what the screens derive from them (the lines in
// display order with package components under their package, the currency,
// the delete rule, the label lines, the freight the supplier's percentage
// asks for).
//
// Copy rule: copyWith keeps every data field not named (a none date counts
// as not named, so the last delivery date is never cleared) and returns
// every operation outcome not named to idle. A completed or failed operation
// therefore lives in exactly one emitted state, and listeners react once.

#include "data/models/products/store_product_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "data/models/purchasing/purchase_order_work_model.h"
#include "data/models/purchasing/receivement_model.h"
#include "data/models/purchasing/supplier_model.h"
#include "data/support/async/async_data.h"
#include "data/support/async/wrapped.h"
#include "features/purchasing/purchase_order_open/purchase_order_paste_rows.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// How the lines are ordered on screen; every order is stable.
enum class PurchaseOrderItemSortingSetting {
    manual,
    dateAdded,
    productName,
    productSku,
    quantityOrdered
};
QString label(PurchaseOrderItemSortingSetting setting);
QList<PurchaseOrderItemSortingSetting> allPurchaseOrderItemSortingSettings();

// What the receive step of a line starts from.
struct ReceivementItemForm {
    qint64 costPrice = 0; // the line's unit cost when made
    qint64 receiveQuantity = 0; // hundredths
    bool operator==(const ReceivementItemForm &) const = default;
};

// Whether the supplier's standard purchase price should follow a line's.
struct SupplierProductPurchasePriceUpdatePrompt {
    QString supplierProductUid;
    QString supplierSku;
    qint64 purchasePrice = 0; // the supplier product's current price
    qint64 unitPrice = 0; // the line's new price, offered as the new one
    bool operator==(const SupplierProductPurchasePriceUpdatePrompt &) const = default;
};

// An order-level change: only what is given is sent. The invoice address
// goes out only when given, so a discount or freight change never touches
// it.
struct PurchaseOrderGeneralFormData {
    std::optional<QString> deliveryAddress;
    std::optional<QString> deliveryCity;
    std::optional<QString> deliveryCountryCode;
    std::optional<QString> deliveryName;
    std::optional<QString> deliveryPostalCode;
    std::optional<PurchaseOrderInvoiceAddress> invoiceAddress;
    std::optional<QString> note;
    std::optional<qint64> freight;
    std::optional<qint64> discountRate;
    std::optional<QDate> reserveAfter;
    bool operator==(const PurchaseOrderGeneralFormData &) const = default;
};

// A line as the add-product form hands it over.
struct PurchaseOrderItemFormData {
    std::optional<StoreProduct> storeProduct;
    double quantity = 0; // whole units, as typed
    qint64 unitPrice = 0;
    QString supplierSku;
    QString note;
    std::optional<QDate> expectedDeliveryDate;
    bool operator==(const PurchaseOrderItemFormData &) const = default;
};

using ReceivementItems = QList<QPair<PurchaseOrderItem, ReceivementItemForm>>;

// What the far end of the action row offers.
enum class PurchaseOrderPrimaryActionENUM { continue_, receive, none };
// The ways forward the continue dialog offers.
enum class PurchaseOrderActiveActionENUM { receive, directReceive, sendToSupplier, setAsReceived };

struct PurchaseOrderOpenState {
    AsyncData<PurchaseOrder> purchaseOrder = {};
    AsyncData<Supplier> supplier = {};
    AsyncState<PurchaseOrderStatusChange> updateStatusState = {};
    AsyncState<> updateGeneralDataState = {};
    AsyncState<> sendOrderToEmailState = {};
    // Complete with the saved file's name, only once it was written.
    AsyncState<QString> downloadOrderAsPdfState = {};
    AsyncState<> printOrderAsPdfState = {};
    AsyncState<> archiveOrderState = {};
    AsyncState<> deleteOrderState = {};
    AsyncState<PurchaseOrderItem> addItemState = {};
    AsyncState<> addPastedTableItemsState = {};
    AsyncState<PurchaseOrderItem> updateItemState = {};
    AsyncState<> deleteItemState = {};
    AsyncState<> updateSupplierProductPurchasePriceState = {};
    AsyncState<SupplierProductPurchasePriceUpdatePrompt>
        promptUpdateSupplierProductPurchasePriceState = {};
    AsyncState<> recalculateFreightCostState = {};
    std::optional<QDate> lastSetExpectedDeliveryDate = {};
    bool showDetailedAmounts = false;
    ReceivementItems receivementItems = {};
    Wrapped<QString> warehouseUidToReceiveAt = {};
    QList<Receivement> confirmedReceivements = {};
    PurchaseOrderItemSortingSetting itemSortingSetting = PurchaseOrderItemSortingSetting::manual;
    // The pasted rows a failed run did not add: offered again, alone, so no
    // row is added twice.
    QList<ParsedPurchaseOrderItemTableData> pastedRowsNotAdded = {};
    // How far the run of pasted rows has come, and whether the user stopped
    // it; kept after the run so the screen can say where it stopped.
    struct PastedRowsRun {
        int added = 0;
        int total = 0;
        bool stopRequested = false;
        bool operator==(const PastedRowsRun &) const = default;
    };
    PastedRowsRun pastedRowsRun = {};
    // The goods value the freight was last settled against here (the order
    // as read, or its freight saved): the freight question is only asked
    // once the lines or the discount moved it.
    std::optional<qint64> goodsValueFreightSettledFor = {};

    bool operator==(const PurchaseOrderOpenState &) const = default;

    struct Changes {
        std::optional<AsyncData<PurchaseOrder>> purchaseOrder = {};
        std::optional<AsyncData<Supplier>> supplier = {};
        std::optional<AsyncState<PurchaseOrderStatusChange>> updateStatusState = {};
        std::optional<AsyncState<>> updateGeneralDataState = {};
        std::optional<AsyncState<>> sendOrderToEmailState = {};
        std::optional<AsyncState<QString>> downloadOrderAsPdfState = {};
        std::optional<AsyncState<>> printOrderAsPdfState = {};
        std::optional<AsyncState<>> archiveOrderState = {};
        std::optional<AsyncState<>> deleteOrderState = {};
        std::optional<AsyncState<PurchaseOrderItem>> addItemState = {};
        std::optional<AsyncState<>> addPastedTableItemsState = {};
        std::optional<AsyncState<PurchaseOrderItem>> updateItemState = {};
        std::optional<AsyncState<>> deleteItemState = {};
        std::optional<AsyncState<>> updateSupplierProductPurchasePriceState = {};
        std::optional<AsyncState<SupplierProductPurchasePriceUpdatePrompt>>
            promptUpdateSupplierProductPurchasePriceState = {};
        std::optional<AsyncState<>> recalculateFreightCostState = {};
        std::optional<QDate> lastSetExpectedDeliveryDate = {};
        std::optional<bool> showDetailedAmounts = {};
        std::optional<ReceivementItems> receivementItems = {};
        std::optional<Wrapped<QString>> warehouseUidToReceiveAt = {};
        std::optional<QList<Receivement>> confirmedReceivements = {};
        std::optional<PurchaseOrderItemSortingSetting> itemSortingSetting = {};
        std::optional<QList<ParsedPurchaseOrderItemTableData>> pastedRowsNotAdded = {};
        std::optional<PastedRowsRun> pastedRowsRun = {};
        std::optional<qint64> goodsValueFreightSettledFor = {};
    };
    PurchaseOrderOpenState copyWith(Changes changes) const;

    // The order's lines in display order. Requires a loaded order.
    QList<PurchaseOrderItem> items() const;
    bool isDragAndDropEnabled() const
    {
        return itemSortingSetting == PurchaseOrderItemSortingSetting::manual;
    }
    // No line of a closed order, nor a line with goods receipts.
    bool canDeleteItem(const PurchaseOrderItem &item) const;
    // The order's currency, else the device's.
    QString currencyCode() const;
    bool isCurrencyDefault() const;
    qint64 currencyExchangeRate() const;
    qint64 supplierDisountRate() const;
    qint64 productsWithReceiveQuantitySet() const;
    struct LabelLine {
        QString productUid;
        QString productName;
        QString productSku;
        qint64 quantity = 0;
        bool operator==(const LabelLine &) const = default;
    };
    QList<LabelLine> getLabelPrintDataFromItems() const;
    bool canEditFreightCost() const;

    // The action row's guards.
    bool hasNote() const;
    bool hasConfirmedReceivements() const { return !confirmedReceivements.isEmpty(); }
    int confirmedReceivementsCount() const { return int(confirmedReceivements.size()); }
    bool canShowConfirmReceivement() const;
    bool purchaseOrderIsNotComplete() const;
    bool canPrintProductLabels(bool deviceHasLabelPrinter) const;
    bool canCreateRMA() const;
    bool canCompletePurchaseOrder() const;
    bool canArchivePurchaseOrder() const;
    bool canDeletePurchaseOrder() const;
    bool hasReceivedReceivements() const;
    PurchaseOrderPrimaryActionENUM primaryAction() const;
    QList<PurchaseOrderActiveActionENUM> continueActions() const;
    qint64 freightCostCalculatedFromSupplierFreightPercentage() const;
    bool canRecalculateFreightFromSupplierFreightPercentage() const;
    // The question "You have made changes…": a recalculation would change
    // the freight and this dialog changed the goods value it stands on.
    bool shouldAskToRecalculateFreight() const;
};

// The displayed order of lines: sorted by the setting (stably), then every
// package's components right under it by their sort order. A component
// whose package is not in the list is an ordinary line.
QList<PurchaseOrderItem> displayedPurchaseOrderItems(
    QList<PurchaseOrderItem> items, PurchaseOrderItemSortingSetting setting);

// One form per line of the order, in line order: new forms (a full reload),
// or each existing form kept with the line's current cost.
ReceivementItems initialReceivementItems(const PurchaseOrder &order);
ReceivementItems updatedReceivementItems(
    const ReceivementItems &current, const PurchaseOrder &order);
