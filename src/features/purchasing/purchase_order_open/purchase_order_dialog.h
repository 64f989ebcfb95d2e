#pragma once
// The purchase order dialog: the order's header and information row, the
// switch of the detailed amounts (held with the pointer, or the activator
// with D), and its lines: the active table while the order is open for
// changes (new, sent, partly received, in transit), the finished table
// otherwise (received, closed, and statuses it does not know, read-only).
// Esc and F1 always close it; every close asks the opener to refresh.
//
//   const auto result = co_await PurchaseOrderDialog::open(view, repositories, uid, store);

#include "features/purchasing/purchase_order_flows.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class GeneralPurchaseOrderActionsWidget;
class PurchaseOrderItemsTableWidget;
struct PurchaseOrderOpenState;
struct SupplierProductPurchasePriceUpdatePrompt;
class PurchaseOrderOpenCubit;
class QLabel;
class QStackedLayout;
class QVBoxLayout;

class PurchaseOrderDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PurchaseOrderDialog(PurchasingRepositories repositories, QWidget *parent = nullptr);
    ~PurchaseOrderDialog() override;

    static QCoro::Task<std::optional<PurchaseOrderDialogResult>> open(QWidget *context,
        PurchasingRepositories repositories, QString purchaseOrderUid, QString storeUid);
    // The dialog over the context's window, loading; the caller awaits it.
    static PurchaseOrderDialog *build(QWidget *context, PurchasingRepositories repositories,
        QString purchaseOrderUid, QString storeUid);

    PurchaseOrderOpenCubit *cubit() const { return m_cubit; }
    PurchaseOrderItemsTableWidget *table() const { return m_table; }
    QWidget *detailsSwitch() const { return m_details; }
    GeneralPurchaseOrderActionsWidget *actions() const { return m_actions; }
    // Active while the order can change.
    static bool isActiveStatus(PurchaseOrderStatusENUM status);

private:
    PurchaseOrderDialog(PurchasingRepositories repositories, QLabel *title, QWidget *parent);
    void render();
    void renderBody();
    void listen();
    void onStateChanged(const PurchaseOrderOpenState &before, const PurchaseOrderOpenState &now);
    static QCoro::Task<> askSupplierPrice(
        QPointer<PurchaseOrderDialog> dialog, SupplierProductPurchasePriceUpdatePrompt prompt);
    void closeWithRefresh();

    PurchaseOrderOpenCubit *m_cubit;
    QLabel *m_title;
    QWidget *m_statusHolder = nullptr;
    std::optional<PurchaseOrderStatusENUM> m_shownStatus;
    QWidget *m_body;
    QVBoxLayout *m_bodyLayout;
    QWidget *m_infoRow = nullptr;
    QWidget *m_details = nullptr;
    PurchaseOrderItemsTableWidget *m_table = nullptr;
    GeneralPurchaseOrderActionsWidget *m_actions = nullptr;
    std::optional<bool> m_builtActive;
    PurchaseOrderStatusENUM m_builtStatus = PurchaseOrderStatusENUM::unknown;
};
