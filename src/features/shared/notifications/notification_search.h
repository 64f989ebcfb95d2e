#pragma once
// The log of the SMS and e-mails the backend sent: a paged, searchable
// list over the tenant's notification search, its filter with the fixed
// presets of the main menu, one customer, one order and one purchase order,
// the filter dialog, and the details of one notification.
//
//   co_await openNotificationSearchDialog(this, repositories, t().messages(),
//       NotificationSearchFilter::general());
//   co_await openNotificationSearchDialog(this, repositories, title,
//       NotificationSearchFilter::order(order.orderUid));

#include "data/models/customers/customer_model.h"
#include "data/models/files/notification_model.h"
#include "data/models/parties/tenant_user_model.h"
#include "data/support/dates/date_range.h"
#include "data/support/search/base_filter.h"
#include "data/support/search/infinite_pagination_search_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QDebug>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalFilterDialog;
class InfinitePaginationListView;
class NotificationRepository;
class StoreRepository;

// The developer log's text of the filter entries.
QDebug operator<<(QDebug debug, MessageTypeENUM type);
QDebug operator<<(QDebug debug, const DateRange &range);
QDebug operator<<(QDebug debug, const Customer &customer);

// What the log reaches the backend through.
struct NotificationSearchRepositories {
    NotificationRepository &notifications;
    StoreRepository &stores; // the filter's store choice
};

struct NotificationSearchFilter : BaseFilter {
    NullableFilterValue<MessageTypeENUM> messageType = {};
    NullableFilterValue<DateRange> createdAt = {};
    NullableFilterValue<Customer> customer = {};
    NullableFilterValue<QString> storeUid = {};
    NullableFilterValue<QString> purchaseOrderUid = {};
    NullableFilterValue<QString> orderUid = {};

    QList<FilterEntry> filterValues() const override
    {
        return { messageType, createdAt, customer, storeUid, purchaseOrderUid, orderUid };
    }
    bool operator==(const NotificationSearchFilter &) const = default;

    // Absent keeps an entry, an empty box clears it; the purchase-order and
    // order entries are always kept.
    struct Changes {
        std::optional<Wrapped<MessageTypeENUM>> messageType = {};
        std::optional<Wrapped<DateRange>> createdAt = {};
        std::optional<Wrapped<Customer>> customer = {};
        std::optional<Wrapped<QString>> storeUid = {};
    };
    NotificationSearchFilter copyWith(Changes changes) const;

    // The main menu's log: every entry offered, starting at this store.
    static NotificationSearchFilter general();
    static NotificationSearchFilter individualCustomer(const Customer &customer);
    static NotificationSearchFilter order(const QString &orderUid);
    // E-mails only.
    static NotificationSearchFilter purchaseOrder(const QString &purchaseOrderUid);

    // The search request for a text (an empty text is not sent).
    NotificationSearchSchema toSearch(const std::optional<QString> &query) const;
};

class NotificationInfinitePaginationSearchCubit final
    : public InfinitePaginationSearchCubit<Notification, NotificationListResponse,
          NotificationSearchFilter> {
public:
    NotificationInfinitePaginationSearchCubit(NotificationSearchFilter filter,
        QString initialSearchText, NotificationRepository &repository);

    // Choosing the type set now clears it.
    void onMessageTypeFilterChanged(MessageTypeENUM type);
    void onCreatedAtFilterChanged(std::optional<DateRange> range);
    void onCustomerFilterChanged(std::optional<Customer> customer);
    void onStoreFilterChanged(std::optional<QString> storeUid);

protected:
    QCoro::Task<NotificationListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    NotificationRepository &m_repository;
};

class NotificationSearchView : public QWidget {
    Q_OBJECT
public:
    struct Args {
        NotificationSearchFilter filter = {};
        // Without it there is no filter button.
        std::function<void(NotificationSearchView *)> onFilterPressed = {};
        // The filter button again under "No more results".
        bool filterUnderNoResults = true;
        bool autofocus = false;
        std::optional<QMargins> padding = {};
        std::function<void()> onArrowLeft = {};
        // The signed-in user's tenant user: its store roles decide which
        // stores the filter offers (none without it).
        std::optional<TenantUser> tenantUser = {};
    };
    NotificationSearchView(
        NotificationSearchRepositories repositories, Args args, QWidget *parent = nullptr);

    NotificationInfinitePaginationSearchCubit *cubit() const { return m_cubit; }
    InfinitePaginationListView *listView() const { return m_list; }
    NotificationSearchRepositories repositories() const { return m_repositories; }
    const std::optional<TenantUser> &tenantUser() const { return m_tenantUser; }
    // The standard filter action: the filter dialog over this view's search.
    static void defaultFilterPressed(NotificationSearchView *view);

private:
    NotificationSearchRepositories m_repositories;
    std::optional<TenantUser> m_tenantUser;
    NotificationInfinitePaginationSearchCubit *m_cubit = nullptr;
    InfinitePaginationListView *m_list = nullptr;
};

// The filter dialog: every change applies to the open list at once.
class NotificationSearchFilterDialog : public QObject {
    Q_OBJECT
public:
    static QCoro::Task<> open(NotificationSearchView *view);
    // The dialog over the view's search, not yet shown.
    static GlobalFilterDialog *build(NotificationSearchView *view);
};

// One notification: state, error, recipient, time, subject and message,
// texts shown as plain text without their markup.
class NotificationOpenDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit NotificationOpenDialog(const Notification &notification, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *context, const Notification &notification);

    // The text of a box: tags taken out, entities read, never markup.
    static QString boxText(const QString &text);
};

QCoro::Task<> openNotificationSearchDialog(QWidget *context,
    NotificationSearchRepositories repositories, const QString &title,
    NotificationSearchFilter filter);
