#pragma once
// The discount dialog's state holder: the open order as it was when the
// dialog opened, addressed by its own store, and every change written to
// the backend and read back.
//
//   DiscountCubit cubit(order, orders, line.orderItemUid, reasons, tenantUid);
//   cubit.onItemSelectionToggled(line);
//   cubit.onDiscountInputChanged(u"10"_qs);
//   co_await cubit.onSubmitted();

#include "data/models/orders/order_request_model.h"
#include "data/support/cubit/cubit.h"
#include "features/sale/dialogs/discount/discount_state.h"

#include <QCoroTask>

#include <functional>

class OrderRepository;

class DiscountCubit : public Cubit<DiscountState> {
    Q_OBJECT
public:
    DiscountCubit(Order order, OrderRepository &orders, std::optional<QString> preselectedItemUid,
        QList<DeviceReason> reasons, QString tenantUid, QObject *parent = nullptr);

    void onInit();
    void onItemSelectionToggled(const OrderItem &line);
    void onItemAllSelectionToggled();
    void onDiscountInputChanged(const QString &text);
    void onDiscountTypeChanged(DiscountType type);
    void onDiscountReasonChanged(std::optional<QString> code);
    void onDiscountReferenceChanged(const QString &text);

    QCoro::Task<> onSubmitted();
    QCoro::Task<> onDiscountDeleted();
    QCoro::Task<> onCampaignCodeDiscountActivated(QString code);
    QCoro::Task<> onCampaignCodeDiscountRemoved(QString orderDiscountUid);

    // The operation states are one-shot signals that any later change sets
    // back to idle; these say whether a confirmation or removal still runs.
    bool isConfirmationRunning() const { return m_confirming; }
    bool isRemovalRunning() const { return m_removing; }

private:
    using Field = AsyncState<> DiscountState::*;
    // Where the order's changes are written: values, for the operations that
    // may run on after the dialog closed.
    struct OrderAddress {
        QString orderUid;
        QString storeUid;
        QString tenantUid;
    };
    // One line's discount as it is written: an update of the line's manual
    // discount when it has one, else a new discount.
    struct LineDiscountWrite {
        std::optional<QString> existingDiscountUid;
        OrderDiscountUpdate update;
        OrderDiscountCreate create;
    };
    // Runs the changes, then reads the order back. After a failure the order
    // is read back too, since part of the changes may have been made.
    QCoro::Task<> runAndReload(Field field, std::function<QCoro::Task<>()> changes);
    LineDiscountWrite lineDiscountWrite(const OrderItem &line) const;
    static QCoro::Task<> writeLineDiscounts(
        OrderRepository *orders, OrderAddress where, QList<LineDiscountWrite> writes);
    OrderAddress address() const { return { m_orderUid, m_storeUid, m_tenantUid }; }
    QHash<QString, qint64> spreadFor(
        const QList<QString> &selection, std::optional<QString> packagePrice = std::nullopt) const;
    DiscountState::Change withOperation(Field field, AsyncState<> value) const;

    OrderRepository &m_orders;
    QString m_orderUid;
    QString m_storeUid;
    QString m_tenantUid;
    Order m_initialOrder;
    std::optional<QString> m_preselectedItemUid;
    bool m_confirming = false;
    bool m_removing = false;
};
