#pragma once
// The state holder of one open service order dialog: loads the order and
// everything shown around it step by step, and carries out each change
// through the repositories. Every operation reports only through the state;
// nothing is thrown to the dialog. A refresh shows no working states and
// keeps the order it had when the order cannot be read again.

#include "data/models/parties/tenant_user_model.h"
#include "data/models/service/service_request_model.h"
#include "data/support/cubit/cubit.h"
#include "data/support/cubit/lost_answer.h"
#include "data/support/session/vivo_dudu.h"
#include "features/service/service_order_open/service_order_details_form_data.h"
#include "features/service/service_order_open/service_order_open_state.h"

#include <QCoroTask>
#include <QSet>

#include <functional>
#include <memory>

class CustomerRepository;
class OrderRepository;
class PurchaseRepository;
class RMAOrderRepository;
class ServiceRepository;
class StoreRepository;

struct ServiceOrderOpenRepositories {
    ServiceRepository *service = nullptr;
    CustomerRepository *customers = nullptr;
    OrderRepository *orders = nullptr;
    StoreRepository *stores = nullptr;
    PurchaseRepository *purchases = nullptr;
    RMAOrderRepository *rmaOrders = nullptr;
};

class ServiceOrderOpenCubit final : public Cubit<ServiceOrderOpenState> {
public:
    // signedInTenantUser: the tenant user signed in now ("Assign to me").
    ServiceOrderOpenCubit(QString serviceOrderUid, QString storeUid, VivoDudu user,
        bool isCompactView, ServiceOrderOpenRepositories repositories,
        std::function<std::optional<TenantUser>()> signedInTenantUser, QObject *parent = nullptr);

    const QString &serviceOrderUid() const { return m_serviceOrderUid; }
    const QString &storeUid() const { return m_storeUid; }
    std::optional<QString> signedInTenantUserUid() const;

    QCoro::Task<> onInit();
    QCoro::Task<> onRefresh();

    void onIsCompactViewChanged(bool isCompactView);
    QCoro::Task<> onServiceStatusUpdated(QString serviceStatusUid);
    QCoro::Task<> onAssignedUserChanged(std::optional<TenantUser> user);
    QCoro::Task<> onAssignToSignedInUser();
    QCoro::Task<> onUpdateServiceOrderDetails(ServiceOrderDetailsFormData form);
    QCoro::Task<> onServiceTypeChanged(QString serviceTypeUid);
    void onServiceOrderUpdated(ServiceOrder order);
    QCoro::Task<> onCustomerChanged(Customer customer);
    QCoro::Task<> onDelete();
    QCoro::Task<> onPrintReportPdf();
    QCoro::Task<> onDownloadReportPdf();
    // One event, and its report copy when marked as final report; ignored
    // while a creation runs. A note of none sends no note.
    QCoro::Task<> onCreateServiceEvent(bool markAsFinalReport, std::optional<QString> note,
        QList<MessageTypeENUM> notifications, QString serviceStatusUid, VisibilityENUM visibility);
    // The title as typed, the description trimmed; unchanged text sends nothing.
    QCoro::Task<> onUpdateTitle(QString title);
    QCoro::Task<> onUpdateDescription(QString description);
    // The history read again after it could not be read.
    QCoro::Task<> onRetryServiceEvents();

    // Work hours: added (the list read back before it completes), changed
    // (the list read back afterwards) and deleted at once.
    QCoro::Task<> onServiceHoursEntryAdded(qint64 billedMinutes, QDateTime serviceDate,
        QString hourlyRateUid, QString note, qint64 usedMinutes);
    QCoro::Task<> onServiceHoursEntryUpdated(qint64 billedMinutes, QDateTime serviceDate,
        QString hourlyRateUid, QString note, QString serviceHoursUid, qint64 usedMinutes);
    QCoro::Task<> onDeleteServiceHoursEntry(QString serviceHoursUid);
    // The hours and the orders they were sold on, read again after a failure.
    QCoro::Task<> onRetryServiceHoursEntries();

    // Products and parts: the unit price (the quantity kept), the quantity
    // alone, and the removal (the order read back afterwards).
    QCoro::Task<> onUpdateServiceItemPrice(qint64 price, QString serviceOrderItemUid);
    QCoro::Task<> onUpdateServiceItemQuantityOrdered(qint64 quantity, QString serviceOrderItemUid);
    QCoro::Task<> onDeleteServiceItem(QString serviceOrderItemUid);
    // The sales-order line the job concerns, changed; its order read back.
    QCoro::Task<> onSalesOrderItemChanged(OrderItem orderItem);
    // One unit of a product used on the job, at the given price.
    QCoro::Task<> onSalesProductAdded(qint64 price, QString productUid,
        std::optional<QString> serialNumber, QString warehouseUid);
    // The sales order of everything not yet sold, in the signed-in user's
    // store; a press while one is being made is ignored.
    QCoro::Task<> onCreateServiceSalesOrder();
    // Links a created RMA order by its first line; when that fails the
    // order is kept as unlinked, for a retry that only links.
    QCoro::Task<> onLinkRMAOrderToService(QString rmaOrderUid);
    // The orders the items were sold on, read again after a failure.
    QCoro::Task<> onRetryServiceItemSalesOrderRefs();

    // Shows a state as given, reading nothing (the gallery's screens reach
    // no backend).
    void presentState(ServiceOrderOpenState state) { emitState(std::move(state)); }

    // The title-or-description update, sent; the order it answers with.
    QCoro::Task<ServiceOrder> updateServiceOrder(
        std::optional<QString> title, std::optional<QString> description);

private:
    QCoro::Task<> fetchData(bool emitInProgress);
    QCoro::Task<std::optional<ServiceOrder>> fetchServiceOrder(bool emitInProgress);
    // The entries read, an empty list when they could not be.
    QCoro::Task<QList<ServiceHoursEntry>> fetchServiceHoursEntries(bool emitInProgress);
    QCoro::Task<> fetchServiceHoursSalesOrderRefs(bool emitInProgress);
    QCoro::Task<> fetchServiceItemSalesOrderRefs(bool emitInProgress);
    QCoro::Task<> updateServiceItem(QString serviceOrderItemUid, ServiceOrderItemUpdate update);
    QCoro::Task<> fetchOrderItem(bool emitInProgress);
    QCoro::Task<> fetchStore(bool emitInProgress);
    QCoro::Task<> fetchServiceTypeStatuses(bool emitInProgress);
    QCoro::Task<> fetchServiceEvents(bool emitInProgress);
    QCoro::Task<> fetchCustomer(bool emitInProgress);
    QCoro::Task<> fetchOrder(bool emitInProgress);
    QCoro::Task<> fetchRMAOrder(bool emitInProgress);
    QCoro::Task<> fetchPurchaseOrder();
    // One load step: its field in progress when asked, then the result or
    // the failure in that field.
    template <class T, class Fetch>
    QCoro::Task<> load(
        AsyncData<T> ServiceOrderOpenState::*field, bool emitInProgress, Fetch fetch);
    template <class T>
    void emitField(AsyncData<T> ServiceOrderOpenState::*field, AsyncData<T> value);
    // The update built from the held order: customer, type, title,
    // description and priority as held.
    std::optional<ServiceOrderCreate> baseUpdate() const;
    // The same as a values-only operation for run().
    std::function<QCoro::Task<ServiceOrder>()> updateSender(ServiceOrderCreate update) const;
    QCoro::Task<ServiceOrder> sendUpdate(ServiceOrderCreate update);
    QCoro::Task<> storeText(bool isTitle, QString text);

    QString tenantUid() const { return m_user.tenantUid; }

    QString m_serviceOrderUid;
    QString m_storeUid;
    VivoDudu m_user;
    ServiceOrderOpenRepositories m_repositories;
    std::function<std::optional<TenantUser>()> m_signedInTenantUser;
    // An hours entry whose create got no answer, and the entries there
    // before it: the same entry added again is looked for before it is sent.
    struct UnansweredHours {
        ServiceHoursEntryCreate create;
        QSet<QString> before;
        bool operator==(const UnansweredHours &) const = default;
    };
    // A product line whose add got no answer, and the lines there before
    // it: the same line added again is looked for before it is sent.
    struct UnansweredProduct {
        ServiceOrderItemCreate create;
        QSet<QString> before;
        bool operator==(const UnansweredProduct &) const = default;
    };
    std::optional<UnansweredProduct> m_unansweredProduct;
    // What was unsold before a sales order whose create got no answer: the
    // next press looks for the sales order that now holds them first.
    struct UnsoldLines {
        QSet<QString> items;
        QSet<QString> hours;
        bool operator==(const UnsoldLines &) const = default;
    };
    std::optional<UnansweredSend<UnsoldLines>> m_unansweredSalesOrder;
    std::optional<UnansweredHours> m_unansweredHours;
    // A change that needs the service order, asked while none is held: the
    // field shows it in progress, then failed.
    template <class Member>
    QCoro::Task<> failWithoutOrder(Member ServiceOrderOpenState::Changes::*field);
    // The entry sent once, then the entries as the backend holds them.
    static QCoro::Task<AsyncData<QList<ServiceHoursEntry>>> enterHours(
        ServiceRepository *repository, ServiceHoursEntryCreate create, QString uid, QString store,
        QString tenant, std::optional<QSet<QString>> shown,
        std::shared_ptr<std::optional<UnansweredHours>> kept);
};
