#pragma once
// The create dialog of an internal purchase order: a sending and a receiving
// store, each required and never the other one, and "Confirm" (or the
// activator with Enter). Nothing is sent until both stores are chosen; a
// refusal shows as an error banner with the choices kept.
//
//   std::optional<InternalPurchaseOrder> order
//       = co_await CreateInternalPurchaseOrderDialog::open(page, repositories);

#include "data/models/purchasing/internal_purchase_order_model.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_repositories.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class InternalPurchaseOrderCreateCubit;
class DropdownButtonCore;
class QVBoxLayout;

class CreateInternalPurchaseOrderDialog final : public GlobalDialog {
    Q_OBJECT
public:
    CreateInternalPurchaseOrderDialog(
        InternalPurchaseOrderRepositories repositories, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<InternalPurchaseOrder>> open(
        QWidget *context, InternalPurchaseOrderRepositories repositories);

    InternalPurchaseOrderCreateCubit *cubit() const { return m_cubit; }
    DropdownButtonCore *toDropdown() const;
    // Checks both dropdowns, then creates.
    void submit();

private:
    void rebuildDropdowns();
    void listen();

    InternalPurchaseOrderCreateCubit *m_cubit;
    QVBoxLayout *m_fields;
    QPointer<DropdownButtonCore> m_from;
    QPointer<DropdownButtonCore> m_to;
};
