#pragma once
// The state holder of the order handling dialog: loads the order and what
// completing it needs, keeps the marks, warehouses and serial numbers of the
// rows, moves the order handling through its states, completes it with its
// follow-ups and prints the notes and shipping labels of the order.
//
// Completing runs once at a time. The follow-ups of a completion (SMS,
// e-mail, pickup note, shipments) each run on their own: a failure is
// collected and the next one still runs, and the banner then names what
// failed. The shipments the backend booked are kept in the state, so a
// later "Print shipping label" reprints their labels and books nothing.

#include "data/models/device/device_info_model.h"
#include "features/orders/order_handling_open/order_handling_open_state.h"

#include <QCoroTask>

class DeliveryRepository;
class NotificationRepository;
class OrderHandlingRepository;
class OrderRepository;
class StockRepository;
class TemplateRepository;

struct OrderHandlingOpenCubitRepositories {
    OrderRepository &orders;
    OrderHandlingRepository &orderHandlings;
    StockRepository &stock;
    TemplateRepository &templates;
    NotificationRepository &notifications;
    DeliveryRepository &deliveries;
};

class OrderHandlingOpenCubit final
    : public GlobalItemsActionDialogCubit<OrderHandlingOpenActionItem, OrderItemHandlingOpenUpdate,
          OrderHandlingOpenState> {
public:
    // Starts loading at once.
    OrderHandlingOpenCubit(OrderHandlingOpenCubitRepositories repositories, Handling handling,
        QString orderHandlingUid, QString orderUid, QString storeUid, QObject *parent = nullptr);
    // Starts from the given state and loads nothing: for previews of the dialog.
    OrderHandlingOpenCubit(OrderHandlingOpenCubitRepositories repositories,
        OrderHandlingOpenState shown, QObject *parent = nullptr);

    QCoro::Task<> onInit() override;
    QCoro::Task<> onSubmitted() override;
    QCoro::Task<std::optional<OrderHandlingOpenActionItem>> updateItem(
        OrderHandlingOpenActionItem row, OrderItemHandlingOpenUpdate update) override;
    OrderItemHandlingOpenUpdate getToggleOnUpdate(
        const OrderHandlingOpenActionItem &row) const override;
    OrderItemHandlingOpenUpdate toggleOffUpdate() const override;

    QCoro::Task<> onItemChanged(QString orderItemUid, OrderItemHandlingOpenUpdate update);
    QCoro::Task<> onOrderItemWarehouseChanged(QString orderItemUid, WarehouseInfo warehouse);
    QCoro::Task<> onUpdateOrderHandlingStatus(HandlingStateENUM state);

    // The completion options.
    void onSendSMSToggled();
    void onSendEmailToggled();
    void onCustomerMobileChanged(const QString &text);
    void onCustomerEmailChanged(const QString &text);
    void onCustomerMessageChanged(const QString &text);
    void onPrintPickupLabelsToggled();
    void onCreateProfraktShippingLabelsToggled();

    // The notes: all lines (receipt printer), the lines not marked (receipt,
    // else label printer), the whole order (label printer). Without that
    // printer nothing happens.
    QCoro::Task<> onPrintPickNote();
    QCoro::Task<> onPrintShortageNote();
    QCoro::Task<> onPrintPickupNote();
    // Reprints the label of a delivery that has a shipment; books the
    // shipment of one that has none (the backend prints its label).
    QCoro::Task<> onPrintProfraktShippingLabels(QString deliveryUid);

    const QString &orderUid() const { return m_orderUid; }
    const QString &storeUid() const { return m_storeUid; }
    const QString &orderHandlingUid() const { return m_orderHandlingUid; }

private:
    QCoro::Task<std::optional<Order>> saveItemChanges();
    // The completion's follow-ups; each failure's message goes into `errors`.
    QCoro::Task<> runFollowUps(Order refreshed, SubmissionOptions options,
        QList<OrderDelivery> toShip, QStringList &errors);
    QCoro::Task<> printNote(
        std::optional<BasicPrinter> printer, std::optional<QList<QString>> lines, bool shortage);
    // The state with the order taken over and every row told whether the
    // handling is complete now.
    OrderHandlingOpenState withOrder(OrderHandlingOpenState state, const Order &order) const;
    void emitOptions(SubmissionOptions options, std::optional<QString> pushMessage = std::nullopt);
    // The message of both channels after a toggle: the template while one is on.
    QString messageFor(const SubmissionOptions &options) const;

    OrderHandlingOpenCubitRepositories m_repositories;
    QString m_orderHandlingUid;
    QString m_orderUid;
    QString m_storeUid;
    bool m_submitting = false;
    bool m_updatingStatus = false;
};
