#pragma once
// One delivery of an order on a full-size dialog: where the goods go from
// and to, with which carrier and method, on which date and timeslot, its
// state, who made and changed it, whether the order is paid, and its order
// lines. From it the address, method, date and state change, the order's
// notes are edited, the packing list printed, the tracking number set and
// the delivery deleted.
//
// It shares the UpdateDeliveriesCubit of the deliveries page it was opened
// from, or makes its own elsewhere (the order ticket). Closing answers the
// delivery as it stands; a deletion, a change to "delivered" or a complete
// deliver-out answer nothing.
//
//   const auto delivery = co_await DeliveryOpenDialog::open(this, deliveryUid,
//       order.orderUid, order.storeUid, services);

#include "features/deliveries/deliveries_services.h"
#include "features/deliveries/delivery_open/delivery_open_cubit.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class UpdateDeliveriesCubit;
class QLabel;
class QVBoxLayout;

class DeliveryOpenDialog final : public GlobalDialog {
    Q_OBJECT
public:
    DeliveryOpenDialog(DeliveryOpenCubit *cubit, UpdateDeliveriesCubit *updates,
        DeliveriesServices services, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<OrderDelivery>> open(QWidget *context, QString deliveryUid,
        QString orderUid, QString storeUid, DeliveriesServices services);

    // The page's holder above the widget, if there is one.
    static UpdateDeliveriesCubit *findUpdateDeliveriesCubit(QWidget *context);

    DeliveryOpenCubit *cubit() const { return m_cubit; }
    UpdateDeliveriesCubit *updates() const { return m_updates; }
    const DeliveriesServices &services() const { return m_services; }

    // The action row's buttons (null until loaded).
    GlobalButtonBody *changeAddressButton() const { return m_address; }
    GlobalButtonBody *changeMethodButton() const { return m_method; }
    GlobalButtonBody *changeDateButton() const { return m_date; }
    GlobalButtonOptions *moreButton() const { return m_more; }
    GlobalButtonBody *changeStatusButton() const { return m_status; }
    QList<QWidget *> lineRows() const { return m_lines; }

    void closeWithDelivery();
    void onChangeStatusPressed();
    void onEditNotesPressed();
    void onTrackingNumberPressed();
    void onDeletePressed();
    void onChangeAddressPressed();
    void onChangeMethodPressed();
    void onChangeDatePressed();

private:
    static QWidget *header();
    void render();
    void onStateChanged(const DeliveryOpenState &previous, const DeliveryOpenState &current);
    QWidget *loaded(const DeliveryOpenState &state);
    QWidget *headerInfoRow(const DeliveryOpenState &state);
    QWidget *actionRow(const DeliveryOpenState &state);
    void renderHeader();

    DeliveryOpenCubit *m_cubit;
    UpdateDeliveriesCubit *m_updates;
    DeliveriesServices m_services;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_shown;
    QLabel *m_headerText = nullptr;
    QVBoxLayout *m_headerChip = nullptr;
    QPointer<GlobalButtonBody> m_address;
    QPointer<GlobalButtonBody> m_method;
    QPointer<GlobalButtonBody> m_date;
    QPointer<GlobalButtonOptions> m_more;
    QPointer<GlobalButtonBody> m_status;
    QList<QWidget *> m_lines;
};

// One order line of a delivery: image, name and note, sku, warehouse,
// total and "1 of 2 delivered".
QWidget *deliveryListItemBody(const OrderItem &item);
