#pragma once
// After the order's customer or customer address changed: copy that address
// into the shipping address of the chosen deliveries. Every delivery starts
// chosen; Update asks the sale to send the changes (one delivery after the
// other, in the order chosen) and the dialog closes once they are saved, or
// stays open with the error banner.
//
//   co_await offerCustomerAddressForDeliveries(this, sale); // asks only when it applies

#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/orders/order_address_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

class GlobalButtonPrimary;
class SaleCubit;

class SetCustomerAddressAsDeliveryAddressDialog : public GlobalDialog {
    Q_OBJECT
public:
    SetCustomerAddressAsDeliveryAddressDialog(SaleCubit &sale, OrderAddress address,
        QList<OrderDeliveryWithDetails> deliveries, QWidget *parent = nullptr);

    // Completes when the dialog has closed.
    static QCoro::Task<> open(QPointer<QWidget> context, QPointer<SaleCubit> sale,
        OrderAddress address, QList<OrderDeliveryWithDetails> deliveries);

    // The uids to update, in update order.
    QList<QString> selectedDeliveryUids() const { return m_selected; }

private:
    void onDeliverySelectionToggled(const QString &deliveryUid);
    void submit();
    void refresh();

    QPointer<SaleCubit> m_sale;
    QList<QString> m_selected;
    QList<std::pair<QString, QWidget *>> m_rows;
    GlobalButtonPrimary *m_update = nullptr;
};

// The offer after a customer went onto the order: the dialog with the
// order's customer address and every delivery of the sale, shown only when
// a delivery has a delivery address.
QCoro::Task<> offerCustomerAddressForDeliveries(
    QPointer<QWidget> context, QPointer<SaleCubit> sale);
