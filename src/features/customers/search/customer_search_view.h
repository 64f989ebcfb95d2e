#pragma once
// The one customer search: customers page by page as the user types, from
// the tenant's own register or, behind a switch, from the external registry
// the tenant subscribes to. Every customer picker is this view with its own
// settings (CustomerSearchViewArgs): rows with Add, View and Send SMS, marks
// for a bulk choice, extra columns, and a toolbar with the source switch,
// Send SMS and Create new.
//
//   auto *view = new CustomerSearchView(screens, { .onAddActionPressed = [](const Customer &c)
//   {...} });
//
// The search text is shared by both sources: switching keeps it and
// searches it in the other source at once; marks stay behind.

#include "data/models/customers/customer_model.h"
#include "data/support/columns/list_column_config.h"
#include "features/customers/customer_screens.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"

#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CustomerExternalInfinitePaginationCubit;
class CustomerInfinitePaginationCubit;
class CustomerSearchView;
class GlobalDialog;
class QVBoxLayout;

// An extra column: its layout, its title and its cell.
struct CustomerSearchColumn {
    ListColumnConfig column = {};
    QString title = {};
    std::function<QWidget *(const Customer &)> cell = {};
};

struct CustomerSearchViewArgs {
    QMargins padding { 20, 20, 20, 20 };
    std::function<void(const Customer &)> onAddActionPressed = {};
    QList<QPair<ShortcutConfig, QString>> itemShortcutHints = {};
    std::function<void(QWidget *context, const Customer &)> onCustomerCreated = {};
    std::optional<QString> initialSearchText = {};
    bool selectable = false;
    QList<QString> existingCustomerUids = {};
    // The marked-rows toolbar of each source; nothing is offered without it.
    std::function<QList<QWidget *>(CustomerSearchView *)> selectionActions = {};
    std::function<QList<QWidget *>(CustomerSearchView *)> externalSelectionActions = {};
    bool disableSelectAll = false;
    // The keys of the marked-rows toolbar (the same for both sources).
    std::function<QList<ShortcutBinding>(CustomerSearchView *)> selectionShortcuts = {};
    std::function<QList<CustomerSearchColumn>(QWidget *)> additionalColumnsBuilder = {};
    // Replaces the default row actions when it gives a list.
    std::function<std::optional<QList<GlobalListItemAction>>(
        QWidget *context, const Customer &, std::function<void()> refresh)>
        itemActionsBuilder = {};
    bool allowExternalSearch = true;
    // Unset: the first page is fetched on open only when there is text.
    std::optional<bool> fetchOnOpen = {};
    std::optional<QString> customerParentUid = {};
    std::optional<QList<CustomerTypeENUM>> customerTypes = {};
    bool autofocus = true;
    std::function<void()> onSearchArrowLeft = {};
    bool showActions = true;
};

class CustomerSearchView : public QWidget {
    Q_OBJECT
public:
    CustomerSearchView(
        CustomerScreens screens, CustomerSearchViewArgs args, QWidget *parent = nullptr);

    // The switch is offered: allowed by the caller, and the tenant has the
    // external-search extension.
    bool offersExternalSearch() const;
    bool isExternalSearch() const { return m_external; }
    void onExternalSearchChanged(bool external);

    InfinitePaginationListView *listView() const { return m_list; }
    CustomerInfinitePaginationCubit *cubit() const { return m_own; }
    CustomerExternalInfinitePaginationCubit *externalCubit() const { return m_externalCubit; }
    QString searchText() const;
    // The uids of the marked rows of the active source, in marking order.
    // An external hit is marked only once it was created in the own register.
    QList<QString> selectedCustomerUids() const;
    void refreshActiveList();
    const CustomerScreens &screens() const { return m_screens; }

    static QList<CustomerSearchColumn> defaultColumns();
    // The cells of one customer's row, or the headings without a customer:
    // every list of customers (the search, the card's departments, a
    // group's members) builds its rows through this one.
    static ListBodyColumns *customerColumns(
        const Customer *customer, const QList<CustomerSearchColumn> &columns = defaultColumns());
    // A customer's row body of the default columns as a long list draws it
    // from its data; its widgets (customerColumns) only for the row that
    // takes keys or presses.
    static std::shared_ptr<const PaintedListBody> paintedCustomerBody(const Customer &customer);

private:
    void buildList(const QString &text);
    QList<QWidget *> toolbar();
    GlobalListItem *row(const Customer &customer, int index, bool marked, bool external,
        std::function<void()> refresh, std::function<void()> toggle);
    QWidget *header(const std::optional<Customer> &first);
    QList<GlobalListItemAction> rowActions(const Customer &customer, std::function<void()> refresh);
    ListBodyColumns *columns(const Customer *customer) const;
    void onAddPressed(Customer customer);
    void onSendSmsPressed(Customer customer);
    void onSendSmsToManyPressed(QWidget *anchor);
    void onCreateNewPressed();
    void toggleExternal(const CustomerExternal &hit);

    QCoro::Task<> addFlow(Customer customer);
    QCoro::Task<> createNewFlow(QString prefill, std::optional<QString> submitText);
    QCoro::Task<> markExternalFlow(CustomerExternal hit);

    CustomerScreens m_screens;
    CustomerSearchViewArgs m_args;
    // The rows that cannot be marked, looked up once per row (a group can
    // hold thousands of members).
    QSet<QString> m_existing;
    bool m_external = false;
    bool m_createKeyBound = false; // the toolbar is rebuilt; its key is bound once
    QVBoxLayout *m_slot = nullptr;
    InfinitePaginationListView *m_list = nullptr;
    CustomerInfinitePaginationCubit *m_own = nullptr;
    CustomerExternalInfinitePaginationCubit *m_externalCubit = nullptr;
    // The own-register uid of each external hit created to be marked.
    QHash<QString, QString> m_createdHits;
};

// The dialog the search is shown in, if any: its choices close it.
GlobalDialog *dialogAround(QWidget *widget);
