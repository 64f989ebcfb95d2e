#pragma once
// Everything the RMA order dialog shows: the order with its store and
// supplier, one operation state per action, and the rules read from the
// order's status (what may be edited, which next steps are offered). A
// loaded field keeps its value until an operation replaces it; an operation
// state not passed to copyWith goes back to idle, so a listener sees each
// completion or error in exactly one state.

#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/parties/store_model.h"
#include "data/models/purchasing/supplier_model.h"
#include "data/models/rma/rma_order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/money/price.h"

#include <QList>
#include <QString>

#include <optional>

struct RMAOrderOpenData {
    RMAOrder rmaOrder = {};
    Store store = {};
    Supplier supplier = {};

    bool operator==(const RMAOrderOpenData &) const = default;
    // Store and supplier are read once; a change answers only the order.
    RMAOrderOpenData withOrder(RMAOrder order) const
    {
        return { std::move(order), store, supplier };
    }
};

// The steps of the continue dialog, in the order it lists them.
enum class RMAOrderContinueActionENUM {
    close,
    sendForApproval,
    sendToSupplier,
    setAsDeclined,
    adjustStock,
    setAsComplete,
};

namespace RMAOrderContinueActionENUMX {
QString label(RMAOrderContinueActionENUM action);
// The steps the status offers, close first; none for a status that ends the order.
QList<RMAOrderContinueActionENUM> offeredFor(RMAOrderStatusResponseENUM status);
// The status a step asks for; none for close and adjustStock.
std::optional<RMAOrderStatusRequestENUM> requestedStatus(RMAOrderContinueActionENUM action);
} // namespace RMAOrderContinueActionENUMX

namespace RMAOrderStatusX {
// The label of a requested status is that of the reported one at its place.
QString label(RMAOrderStatusRequestENUM status);
QString wire(RMAOrderStatusRequestENUM status);
} // namespace RMAOrderStatusX

// The editable values of one line: what the in-place edits and the product
// form send. Quantities and prices are hundredths.
struct RMAOrderItemFormData {
    std::optional<QString> rmaOrderItemUid = {};
    qint64 requestedQuantity = 100;
    qint64 requestedUnitPrice = 0;
    QString serialNumber = {};
    QString note = {};
    QString warehouseUid = {};

    bool operator==(const RMAOrderItemFormData &) const = default;

    struct Changes {
        std::optional<QString> note = {};
        std::optional<qint64> requestedQuantity = {};
        std::optional<qint64> requestedUnitPrice = {};
        std::optional<QString> warehouseUid = {};
    };
    RMAOrderItemFormData copyWith(Changes changes) const;

    // The unit price times the whole units: a quantity of 150 counts as one.
    Price totalPrice() const;

    static RMAOrderItemFormData fromRMAOrderItem(const RMAOrderItem &item);
    RMAOrderItemCreate toRMAOrderItemCreate(const QString &productUid) const;
    RMAOrderItemUpdate toRMAOrderItemUpdate() const;
};

struct RMAOrderOpenState {
    AsyncData<RMAOrderOpenData> data = {};
    AsyncState<> updateReasonState = {};
    AsyncState<> updateNoteState = {};
    AsyncState<> updateOurReferenceState = {};
    AsyncState<> updateSupplierReferenceState = {};
    AsyncState<QString> downloadRMAOrderState = {}; // complete: the saved file's name
    AsyncState<Base64EncodedFile> printRMAOrderState = {};
    AsyncState<> deleteRMAOrderState = {};
    AsyncState<QString> addRMAOrderItemState = {}; // complete: the success text
    AsyncState<QString> updateRMAOrderItemState = {}; // complete: the success text
    AsyncState<> deleteRMAOrderItemState = {};
    AsyncState<RMAOrderStatusRequestENUM> updateRMAOrderStatusState = {};
    AsyncState<> finalizeRMAOrderState = {};

    bool operator==(const RMAOrderOpenState &) const = default;

    struct Changes {
        std::optional<AsyncData<RMAOrderOpenData>> data = {};
        std::optional<AsyncState<>> updateReasonState = {};
        std::optional<AsyncState<>> updateNoteState = {};
        std::optional<AsyncState<>> updateOurReferenceState = {};
        std::optional<AsyncState<>> updateSupplierReferenceState = {};
        std::optional<AsyncState<QString>> downloadRMAOrderState = {};
        std::optional<AsyncState<Base64EncodedFile>> printRMAOrderState = {};
        std::optional<AsyncState<>> deleteRMAOrderState = {};
        std::optional<AsyncState<QString>> addRMAOrderItemState = {};
        std::optional<AsyncState<QString>> updateRMAOrderItemState = {};
        std::optional<AsyncState<>> deleteRMAOrderItemState = {};
        std::optional<AsyncState<RMAOrderStatusRequestENUM>> updateRMAOrderStatusState = {};
        std::optional<AsyncState<>> finalizeRMAOrderState = {};
    };
    RMAOrderOpenState copyWith(Changes changes) const;

    // Read only while data holds content (a default order otherwise).
    const RMAOrder &rmaOrder() const;
    // The order's last item first.
    QList<RMAOrderItem> rmaOrderItems() const;
    bool canEditProducts() const;
    bool canContinue() const;
};
