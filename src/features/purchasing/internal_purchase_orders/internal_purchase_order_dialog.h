#pragma once
// The internal purchase order dialog: the order's header, progress stepper
// and info row, the add-product row while the order is new, and its lines
// in a table whose columns follow the status. Closing it (its close
// control, Esc, F1) opens the actions dialog instead; the dialog closes
// itself after most status changes, a deletion and "Save and close". An
// order that cannot be read shows its error with a retry and a close
// control.
//
//   co_await InternalPurchaseOrderOpenDialog::open(page, repositories, from, order, to);

#include "data/models/parties/store_model.h"
#include "data/models/purchasing/internal_purchase_order_model.h"
#include "features/paging/list_search_page_layout.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_repositories.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class InternalPurchaseOrderAddProductRow;
class InternalPurchaseOrderItemsTable;
class InternalPurchaseOrderOpenFormCubit;
class QLabel;
class QScrollArea;
class QVBoxLayout;
struct InternalPurchaseOrderOpenFormState;

struct InternalPurchaseOrderOpenDialogResult : ListSearchPageLayoutModalResult { };

class InternalPurchaseOrderOpenDialog final : public GlobalDialog {
    Q_OBJECT
public:
    InternalPurchaseOrderOpenDialog(
        InternalPurchaseOrderRepositories repositories, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<InternalPurchaseOrderOpenDialogResult>> open(QWidget *context,
        InternalPurchaseOrderRepositories repositories, Store fromStore,
        InternalPurchaseOrder order, Store toStore);
    // Made and loading; the caller awaits it.
    static InternalPurchaseOrderOpenDialog *build(QWidget *context,
        InternalPurchaseOrderRepositories repositories, Store fromStore, QString orderUid,
        Store toStore);

    InternalPurchaseOrderOpenFormCubit *cubit() const { return m_cubit; }
    InternalPurchaseOrderItemsTable *table() const;
    InternalPurchaseOrderAddProductRow *addProductRow() const;
    QWidget *infoRow() const { return m_info; }
    void closeWithRefresh();
    void openActions();

private:
    InternalPurchaseOrderOpenDialog(
        InternalPurchaseOrderRepositories repositories, QLabel *title, QWidget *parent);
    void render();
    void renderBody();
    void renderInfo();
    void listen();

    InternalPurchaseOrderRepositories m_repositories;
    InternalPurchaseOrderOpenFormCubit *m_cubit;
    QLabel *m_title;
    QWidget *m_chip = nullptr;
    QWidget *m_body;
    QVBoxLayout *m_bodyLayout;
    QPointer<QWidget> m_stepper;
    QPointer<QWidget> m_info;
    QPointer<InternalPurchaseOrderAddProductRow> m_addRow;
    QPointer<InternalPurchaseOrderItemsTable> m_table;
    std::optional<InternalPurchaseOrderStatusENUM> m_builtStatus;
    bool m_actionsOpen = false;
};
