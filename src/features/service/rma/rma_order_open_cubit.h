#pragma once
// The state holder of one open RMA order dialog: loads the order with its
// store and supplier, and carries out each change through the
// repositories. Every operation reports only through the state; nothing is
// thrown to the dialog.
//
// Two rules keep the backend's stock right. The finalize (which takes the
// order's goods out of stock) runs at most once per holder, never while one
// runs and never for a complete order. The in-place edits of one line are
// sent one after the other, each built from the latest answer, so two
// quick edits both arrive.

#include "data/support/cubit/cubit.h"
#include "features/service/rma/rma_order_open_state.h"
#include "features/service/rma/rma_screens.h"

#include <QCoroTask>
#include <QHash>
#include <QSet>

#include <functional>

class RMAOrderOpenCubit final : public Cubit<RMAOrderOpenState> {
    Q_OBJECT
public:
    RMAOrderOpenCubit(QString rmaOrderUid, RmaScreens screens, QObject *parent = nullptr);

    const QString &rmaOrderUid() const { return m_rmaOrderUid; }
    const RmaScreens &screens() const { return m_screens; }

    QCoro::Task<> onInit();
    QCoro::Task<> onUpdateRMAOrderStatus(RMAOrderStatusRequestENUM status);
    QCoro::Task<> onFinalizeRMAOrder();
    QCoro::Task<> onUpdateReason(QString reason);
    QCoro::Task<> onSupplierReferenceChanged(QString text);
    QCoro::Task<> onOurReferenceChanged(QString text);
    QCoro::Task<> onNoteChanged(QString note);
    QCoro::Task<> onAddRMAOrderItem(RMAOrderItemFormData form, QString productUid);
    QCoro::Task<> onDeleteRMAOrder();
    QCoro::Task<> onDownloadRMAOrder();
    QCoro::Task<> onPrintRMAOrder();

    // Line changes; the one-value forms change that value on the line as
    // the latest answer holds it.
    QCoro::Task<> onUpdateRMAOrderItem(RMAOrderItemFormData form, QString rmaOrderItemUid);
    QCoro::Task<> onUpdateRMAOrderItemRequestedQuantity(qint64 quantity, QString rmaOrderItemUid);
    QCoro::Task<> onUpdateRMAOrderItemUnitPrice(QString rmaOrderItemUid, qint64 unitPrice);
    QCoro::Task<> onUpdateRMAOrderItemWarehouse(QString rmaOrderItemUid, QString warehouseUid);
    QCoro::Task<> onUpdateRMAOrderItemNote(QString note, QString rmaOrderItemUid);
    QCoro::Task<> onDeleteRMAOrderItem(QString rmaOrderItemUid);

    // A finalize may start: not running, not done here, order not complete.
    bool canFinalize() const;

    // Shows a state as given, reading nothing (the gallery's screens reach
    // no backend).
    void presentState(RMAOrderOpenState state) { emitState(std::move(state)); }

Q_SIGNALS:
    // The order was finalized but could not be read back: the dialog shows
    // the message and the holder reads the order again.
    void readBackFailed(const QString &message);

private:
    using ItemEdit = std::function<RMAOrderItemFormData(const RMAOrderItemFormData &)>;
    QCoro::Task<> queueItemEdit(QString rmaOrderItemUid, ItemEdit edit);
    QCoro::Task<> pumpItemEdits(QString rmaOrderItemUid);
    QCoro::Task<RMAOrder> fetchRMAOrder();
    QCoro::Task<> reloadAfterFinalize();
    void startSaveStockReport(QByteArray report, QString name);
    QCoro::Task<> saveStockReport(QByteArray report, QString name);
    template <class T>
    QCoro::Task<> runChange(AsyncState<T> RMAOrderOpenState::*field, std::optional<T> completeValue,
        std::function<QCoro::Task<RMAOrder>()> send);
    std::function<QCoro::Task<RMAOrder>()> orderUpdate(RMAOrderUpdate update) const;
    QString tenantUid() const;

    QString m_rmaOrderUid;
    RmaScreens m_screens;
    bool m_finalizing = false;
    bool m_finalized = false;
    QHash<QString, QList<ItemEdit>> m_pendingItemEdits;
    QSet<QString> m_itemsSending;
};
