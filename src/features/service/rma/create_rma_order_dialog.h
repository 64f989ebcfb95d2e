#pragma once
// The creation of an RMA order: the reason, the store and supplier (taken
// from the purchase order when there is one), the warehouse the lines leave
// from (with lines from a purchase order or a service order) and the two
// references. It answers the created order, or nothing when dismissed; an
// order created by a submit whose lines did not all arrive is answered too
// when the dialog is then left, so it is never lost.

#include "features/service/rma/create_rma_order_cubit.h"
#include "features/service/rma/rma_screens.h"
#include "ui/dialogs/global_dialog.h"

class GlobalButtonBody;

struct CreateRmaOrderArgs {
    std::optional<PurchaseOrder> purchaseOrder = {};
    std::optional<QList<ProductQuantityDetails>> products = {};
    bool isFromServiceOrder = false;
};

class CreateRMAOrderDialog final : public GlobalDialog {
    Q_OBJECT
public:
    CreateRMAOrderDialog(RmaScreens screens, CreateRmaOrderArgs args, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<RMAOrder>> open(
        QWidget *context, RmaScreens screens, CreateRmaOrderArgs args);

    CreateRmaOrderCubit *cubit() const { return m_cubit; }
    GlobalButtonBody *submitButton() const { return m_submit; }
    // Validates the form; when valid, submits.
    void submit();
    // The required choices not made yet (their dropdowns' object names).
    QStringList missingChoices() const;

private:
    void onStateChanged(const CreateRmaOrderState &previous, const CreateRmaOrderState &current);
    void leave();

    RmaScreens m_screens;
    CreateRmaOrderArgs m_args;
    CreateRmaOrderCubit *m_cubit;
    GlobalButtonBody *m_submit = nullptr;
    QList<QWidget *> m_required;
};

// The dialog over the given lines; the created order, or none.
QCoro::Task<std::optional<RMAOrder>> openCreateRMAOrderDialog(QWidget *context, RmaScreens screens,
    std::optional<QList<ProductQuantityDetails>> products,
    std::optional<PurchaseOrder> purchaseOrder, bool isFromServiceOrder = false);
