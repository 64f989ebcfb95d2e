#pragma once
// The goods-receipt dialog's state holder: loads the purchase order (and the
// receipt being edited), applies the user's changes line by line, asks for
// serial numbers in receive mode, and saves or deletes the receipt with the
// reservations its lines serve.
//
// Submitting is single-flight. A receipt created here keeps its uid, so a
// retry after a later step failed updates that receipt instead of creating
// a second one; after any failed save or delete the receipt and the order
// are read again before the next submit, so the next one compares with
// what the backend holds. The receiving warehouse is required: without one
// no serial number is asked and no save is sent.

#include "data/support/cubit/lost_answer.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_state.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QMap>

#include <functional>
#include <optional>

class OrderRepository;
class PurchaseRepository;
class ReceivementRepository;
class WarehouseRepository;
struct Order;

struct PurchaseOrderReceivementRepositories {
    OrderRepository &orders;
    PurchaseRepository &purchases;
    ReceivementRepository &receivements;
    WarehouseRepository &warehouses;
};

class PurchaseOrderReceivementCubit final
    : public GlobalItemsActionDialogCubit<PurchaseOrderReceivementActionItem,
          PurchaseOrderItemReceivementUpdate, PurchaseOrderReceivementState> {
public:
    using Row = PurchaseOrderReceivementActionItem;
    using Update = PurchaseOrderItemReceivementUpdate;

    // Starts loading at once.
    PurchaseOrderReceivementCubit(std::optional<QString> existingReceivementUid,
        ReceivementModeENUM mode, QString purchaseOrderUid, QString storeUid,
        PurchaseOrderReceivementRepositories repositories, QObject *parent = nullptr);
    // Starts from the given state and loads nothing: for previews.
    PurchaseOrderReceivementCubit(PurchaseOrderReceivementState shown,
        PurchaseOrderReceivementRepositories repositories, QObject *parent = nullptr);

    QCoro::Task<> onInit() override;
    QCoro::Task<> onSubmitted() override;
    QCoro::Task<std::optional<Row>> updateItem(Row row, Update update) override;
    Update getToggleOnUpdate(const Row &row) const override;
    Update toggleOffUpdate() const override { return receivementToggleOffUpdate(); }

    QCoro::Task<> onItemChanged(QString itemUid, Update update);
    void onSortToggled(PurchaseOrderReceivementSortColumnENUM column);
    // The sales orders behind reservations, by order uid; one that cannot be
    // read is left out.
    QCoro::Task<QMap<QString, Order>> fetchOrdersForReservations(
        QList<OrderItemReservation> reservations);

    void onExpectedArrivalChanged(std::optional<QDate> day);
    void onExpectedDispatchChanged(std::optional<QDate> day);
    void onPackageSlipChanged(const QString &text);
    void onSupplierOrderReferenceChanged(const QString &text);
    // Choosing the warehouse asks for the serial numbers still missing.
    QCoro::Task<> onWarehouseChanged(WarehouseAccess access);
    QCoro::Task<> onDeleteReceivement();

    // Why a submit would be refused now (no warehouse, serial numbers
    // missing), as the text to show; none when it may go.
    std::optional<QString> submitRefusal() const;

private:
    struct Loaded;
    QCoro::Task<Loaded> load();
    void applyLoaded(const Loaded &loaded, bool keepInput);
    // After a failed save or delete: what the backend holds now.
    QCoro::Task<bool> reloadAfterFailure();

    QCoro::Task<> askMissingSerialnumbers();
    QCoro::Task<std::optional<QList<QString>>> serialnumbersFor(Row line, qint64 quantity);

    // The order's receipts before a create whose answer was lost.
    using UnansweredCreate = UnansweredSend<QList<QString>>;
    // Everything a save reads, taken from the holder before its first
    // request: the save's steps may run on after the holder is gone, and
    // reach it only through created, which checks the holder's guard.
    struct SaveJob {
        PurchaseOrderReceivementRepositories repositories;
        ReceivementModeENUM mode;
        QString purchaseOrderUid;
        QString storeUid;
        QString tenant;
        PurchaseOrderReceivementState s;
        std::optional<QString> receipt;
        std::function<void(const QString &)> created;
        // The order's receipts when the dialog opened (read again before
        // the create when they could not be read then), and a create that
        // got no answer and whose receipt was not found: the receipt such a
        // create may have made is looked for before another is sent.
        std::optional<QList<QString>> receiptsBefore;
        std::optional<UnansweredCreate> unansweredCreate;
        std::function<void(const std::optional<UnansweredCreate> &)> unanswered;
    };
    struct SaveOutcome {
        std::optional<Receivement> saved;
        std::optional<PurchaseOrder> order;
        std::optional<QString> failure;
        bool written = false;
    };
    SaveJob saveJob() const;
    static QCoro::Task<SaveOutcome> save(SaveJob job, bool creating);
    static QCoro::Task<Receivement> create(const SaveJob &job);
    static QCoro::Task<std::optional<Receivement>> receiptMadeWithoutAnswer(
        ReceivementRepository *receivements, QString purchaseOrderUid, QString storeUid,
        QString tenant, ReceivementCreate sent, UnansweredCreate unanswered);
    static QCoro::Task<Receivement> update(const SaveJob &job, bool *saved);
    static QCoro::Task<> updateModifiedReceivementItems(const SaveJob &job);
    static QCoro::Task<> updateNonSerialItems(
        const SaveJob &job, Row line, QList<ReceivementItem> loaded);
    static QCoro::Task<> updateSerialnumberItems(
        const SaveJob &job, Row line, QList<ReceivementItem> loaded);
    static QCoro::Task<> updateReservations(const SaveJob &job, Receivement saved);
    static QCoro::Task<> revertReservationsOnDelete(
        OrderRepository &orders, Receivement loaded, QString tenant);
    void finishSave(bool created, std::optional<Receivement> saved,
        std::optional<PurchaseOrder> order, std::optional<QString> failure);

    std::optional<Row> line(const QString &uid) const { return state().getItem(uid); }

    std::optional<QString> m_existingReceivementUid;
    ReceivementModeENUM m_mode = ReceivementModeENUM::receive;
    QString m_purchaseOrderUid;
    QString m_storeUid;
    PurchaseOrderReceivementRepositories m_repositories;
    bool m_running = false;
    // A failed save or delete could not be followed by a fresh read.
    bool m_stale = false;
    std::optional<QList<QString>> m_receiptsBefore;
    std::optional<UnansweredCreate> m_unansweredCreate;
};
