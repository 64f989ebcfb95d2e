#pragma once
// The state holder of the internal purchase order dialog. It loads the
// order, the warehouses of both stores and the sending store's stock of the
// order's products; adds, changes and deletes lines while the order is new;
// records what each line ships from which warehouse while it is prepared;
// moves the order along its statuses; edits the note; deletes the order;
// and saves or prints its PDF. Every operation reports in its own outcome
// (see the state's copy rule) and catches its own failures.
//
// Stock moves once per step: a receive reads the order first and receives
// only the lines not yet received, so a retry after a failure never puts a
// line's goods in twice; the order is set complete only after every line
// went in.

#include "data/support/cubit/cubit.h"
#include "data/support/session/vivo_dudu.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_state.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_repositories.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>

class QWidget;

class InternalPurchaseOrderOpenFormCubit final : public Cubit<InternalPurchaseOrderOpenFormState> {
    Q_OBJECT
public:
    InternalPurchaseOrderOpenFormCubit(InternalPurchaseOrderRepositories repositories,
        QString organizationUid, VivoDudu user, QObject *parent = nullptr);

    QCoro::Task<> onInit(Store fromStore, QString orderUid, Store toStore);
    // Opening again after a failed load, with what onInit was given.
    QCoro::Task<> onRetryInit();

    QCoro::Task<> onAddItem(AddProductFormData formData);
    QCoro::Task<> updateItem(QString itemUid, qint64 quantityOrdered);
    // A second delete while one runs is dropped.
    QCoro::Task<> onDeleteItem(QString itemUid);
    struct SendChange {
        std::optional<qint64> quantitySent = {}; // hundredths
        std::optional<QList<QString>> serialnumbers = {};
        std::optional<QString> warehouseUid = {};
    };
    // Sends nothing when nothing changed; another warehouse starts the line
    // over at 0 with no serial numbers.
    QCoro::Task<> onUpdateItemSendQuantity(QString itemUid, SendChange change);

    QCoro::Task<> onSetStatusToReadyForConfirmation();
    QCoro::Task<> onSetStatusToConfirmedByStore();
    QCoro::Task<> onSetStatusToInTransit(QString trackingNumber);
    QCoro::Task<> onSetStatusToArrived();
    QCoro::Task<> onSetStatusToReceived(QString warehouseUid);
    QCoro::Task<> onSetToCancelled();
    QCoro::Task<> onUpdateOrderNote(QString note);
    QCoro::Task<> onDelete();
    // Complete only once the file is written; a cancelled save dialog
    // leaves the outcome idle.
    QCoro::Task<> onDownloadOrderAsPdf();
    // The print dialog opens over the given window.
    QCoro::Task<> onPrintOrderAsPdf(QPointer<QWidget> window = {});

    // "Order 1042 from North to South", without the extension.
    QString orderPdfBaseName() const;
    InternalPurchaseOrderRepositories repositories() const { return m_repositories; }

private:
    void emitWith(InternalPurchaseOrderOpenFormState::Changes changes);
    QCoro::Task<InternalPurchaseOrder> readOrder();
    // The same from values: it may run on after the holder is gone.
    static QCoro::Task<InternalPurchaseOrder> readOrderOf(
        InternalPurchaseRepository *internalPurchases, QString orderUid, QString organizationUid,
        QString tenant);
    QCoro::Task<> setStatus(InternalPurchaseOrderStatusENUM status, QString trackingNumber = {});
    // A change of a line (subject: the line that shows progress): once the
    // backend accepted it, the outcome is complete, with the order read
    // back; when that read fails, the order is read once more.
    enum class LineOperation { add, update, remove };
    QCoro::Task<> changeLine(LineOperation operation, std::optional<QString> subject,
        std::function<QCoro::Task<>()> change);
    QCoro::Task<> reloadQuietly();

    InternalPurchaseOrderRepositories m_repositories;
    QString m_organizationUid;
    VivoDudu m_user;
    Store m_fromStore;
    QString m_orderUid;
    Store m_toStore;
};
