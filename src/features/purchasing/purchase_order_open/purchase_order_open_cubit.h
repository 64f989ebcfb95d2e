#pragma once
// The state holder of the purchase order dialog: it loads the order with its
// supplier, the store's receiving warehouse and the confirmed goods
// receipts; adds, changes, moves, dates and deletes lines; sets the order as
// received; changes order-level data; and asks, for a tenant administrator,
// whether the supplier's purchase price should follow a line's new price.
// Every operation reports in its own outcome field (see the state's copy
// rule) and catches its failures; the backend's answer replaces the order.

#include "data/models/parties/tenant_user_model.h"
#include "data/support/cubit/cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_state.h"
#include "features/purchasing/purchasing_repositories.h"

#include <QByteArray>
#include <QCoroTask>
#include <QSet>

#include <functional>

// The signed-in tenant user, whose role decides the purchase price prompt,
// read through PurchasingLinks' signedInUser (the session knows the user).
std::optional<TenantUser> purchasingSignedInUser();

class PurchaseOrderOpenCubit final : public Cubit<PurchaseOrderOpenState> {
    Q_OBJECT
public:
    explicit PurchaseOrderOpenCubit(PurchasingRepositories repositories, QObject *parent = nullptr);

    QCoro::Task<> onInit(QString purchaseOrderUid, QString storeUid);
    QCoro::Task<> onRefreshPurchaseOrder(std::optional<PurchaseOrder> purchaseOrder = std::nullopt);
    QCoro::Task<> onNewAddItem(PurchaseOrderItemFormData formData);
    QCoro::Task<> onNewUpdateItem(PurchaseOrderItemFormData formData, QString purchaseOrderItemUid);
    // Line cells change one value each; only the given ones are sent.
    struct ItemChange {
        std::optional<qint64> quantityOrdered = {};
        std::optional<QString> supplierSku = {};
        std::optional<qint64> unitPrice = {};
        std::optional<QDate> expectedDeliveryDate = {};
        std::optional<QString> note = {};
    };
    QCoro::Task<> updateItem(QString purchaseOrderItemUid, ItemChange change);
    // A second delete while one runs is dropped.
    QCoro::Task<> onDeleteItem(QString purchaseOrderItemUid);
    // Shown at once; put back when the backend refuses it.
    QCoro::Task<> onUpdateItemSortOrder(PurchaseOrderItem item, qint64 sortOrder);
    QCoro::Task<> onNewUpdateItemExpectedDeliveryDate(QDate date, QString purchaseOrderItemUid);
    QCoro::Task<> changeExpectedDeliveryDateOnAllPurchaseOrderLines(QDate date);
    QCoro::Task<> onSetAsReceived(bool flag);
    QCoro::Task<> onGeneralDataUpdated(PurchaseOrderGeneralFormData formData);
    void onSetShowDetailedAmounts(bool value);
    void onToggleShowDetailedAmounts();
    void onItemSortingSettingChanged(PurchaseOrderItemSortingSetting setting);
    // The order's supplier's terms for the product; none without an order.
    QCoro::Task<std::optional<SupplierProduct>> getSupplierProductForCurrentSupplier(
        QString productUid);

    // The action row's operations; each reports in its own outcome field.
    QCoro::Task<> onDelete();
    QCoro::Task<> onArchive();
    // Complete only after the save dialog wrote the file; a cancelled save
    // ends idle.
    QCoro::Task<> onDownloadOrderAsPdf();
    // The system print dialog: true when it printed, false when cancelled.
    using PdfPrinter = std::function<QCoro::Task<bool>(QByteArray pdf, QString documentName)>;
    QCoro::Task<> onPrintOrderAsPdf(PdfPrinter printer);
    // The order as sent to its supplier, then the e-mail when one is asked
    // for; a second call while one runs is dropped.
    QCoro::Task<> onNewSetAsSentToSupplier(std::optional<QString> email, bool sendEmail);
    QCoro::Task<> onRefreshConfirmedReceivements();
    // The pasted rows one after the other, each once; after a failure the
    // order is read again and the rows not added are kept for another try.
    QCoro::Task<> onNewAddPastedTableItems(QList<ParsedPurchaseOrderItemTableData> rows);
    // The run of pasted rows ends after the line on its way; the lines
    // added stay on the order, the others are not sent.
    void onStopAddingPastedTableItems();
    // The freight as the supplier's percentage of the goods value.
    QCoro::Task<> onRecalculateFreightCost();
    QCoro::Task<> onUpdateSupplierProductPurchasePrice(
        qint64 unitPrice, QString supplierProductUid, QString supplierSku);
    // "Purchase order <number> - <supplier>", as the PDF is offered and printed.
    QString orderPdfName() const;

    PurchasingRepositories repositories() const { return m_repositories; }
    // The signed-in user's tenant, else the device's.
    QString tenantUid() const;

private:
    void emitWith(PurchaseOrderOpenState::Changes changes);
    QCoro::Task<> promptUpdateSupplierProductPurchasePrice(
        qint64 unitPrice, QString productUid, QString supplierSku);
    QCoro::Task<QList<Receivement>> fetchConfirmedReceivements(
        QString purchaseOrderUid, QString storeUid);
    // The same from values: it may run on after the holder is gone.
    static QCoro::Task<QList<Receivement>> confirmedReceivementsOf(
        ReceivementRepository *receivements, QString purchaseOrderUid, QString storeUid,
        QString tenant);

    PurchasingRepositories m_repositories;
    // A line whose add got no answer and was not found, and the product's
    // lines shown before it: the same line added again is looked for first.
    struct UnansweredLine {
        PurchaseOrderItemCreate create;
        QSet<QString> before;
        bool operator==(const UnansweredLine &) const = default;
    };
    std::optional<UnansweredLine> m_unansweredLine;
};
