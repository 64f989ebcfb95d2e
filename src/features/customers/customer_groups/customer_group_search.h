#pragma once
// The tenant's customer groups: the paged list (20 a page, by name), the
// page of the main menu that lists them and creates one, the selection
// dialog the customer card adds a customer through, and the create dialog
// with its same-name note.
//
//   auto *page = new CustomerGroupsPage(screens);
//   const auto group = co_await CustomerGroupCreateDialog::open(this, screens);

#include "data/models/customers/customer_model.h"
#include "data/support/async/async_data.h"
#include "data/support/columns/list_column_config.h"
#include "data/support/cubit/cubit.h"
#include "data/support/search/base_filter.h"
#include "data/support/search/infinite_pagination_search_cubit.h"
#include "features/customers/customer_screens.h"
#include "ui/dialogs/create_faces.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/keys/shortcuts.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class CustomerGroupRepository;
class GlobalButtonBody;
class GlobalTextFieldWidget;
class InfinitePaginationListView;

class CustomerGroupInfinitePaginationCubit final
    : public InfinitePaginationSearchCubit<CustomerGroup, CustomerGroupListResponse, NoFilter> {
public:
    static constexpr int kPageSize = 20;
    explicit CustomerGroupInfinitePaginationCubit(CustomerGroupRepository &repository);

protected:
    QCoro::Task<CustomerGroupListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    CustomerGroupRepository &m_repository;
};

// A column after the group's name and creation time.
struct CustomerGroupColumn {
    QString title;
    ListColumnConfig column;
    std::function<QWidget *(const CustomerGroup &)> cell;
};

struct CustomerGroupSearchViewArgs {
    QList<CustomerGroupColumn> additionalColumns = {};
    std::function<QList<QWidget *>()> actions = {};
    QList<ShortcutBinding> shortcuts = {};
    std::function<void(QWidget *context, const CustomerGroup &group)> onOpen = {};
    int padding = 20;
};

// The paged group list: no search field, rows that open on press.
class CustomerGroupSearchView final : public QWidget {
    Q_OBJECT
public:
    CustomerGroupSearchView(
        CustomerScreens screens, CustomerGroupSearchViewArgs args, QWidget *parent = nullptr);
    InfinitePaginationListView *list() const { return m_list; }
    void refresh();

private:
    InfinitePaginationListView *m_list = nullptr;
};

// The group list as a dialog; onSelect decides whether the chosen group
// closes it (by calling close with the group).
using CustomerGroupSelect = std::function<void(
    QWidget *context, const CustomerGroup &group, std::function<void()> close)>;
GlobalDialog *buildCustomerGroupSearchDialog(QWidget *context, CustomerScreens screens,
    QList<CustomerGroupColumn> additionalColumns, QString title, CustomerGroupSelect onSelect);
QCoro::Task<std::optional<CustomerGroup>> openCustomerGroupSearchDialog(QWidget *context,
    CustomerScreens screens, QList<CustomerGroupColumn> additionalColumns, QString title,
    CustomerGroupSelect onSelect);

struct CustomerGroupCreateState {
    // All groups of the tenant, for the same-name note.
    AsyncState<QList<CustomerGroup>> initState = {};
    // As typed.
    QString name = {};
    // One-shot: any other emission puts it back to idle.
    AsyncState<CustomerGroup> createCustomerGroupState = {};

    bool operator==(const CustomerGroupCreateState &) const = default;

    bool canSubmit() const { return !name.isEmpty(); }
    // Another group's name equals the typed one, both trimmed; letter case counts.
    bool hasExistingCustomerGroupWithSameName() const;
};

class CustomerGroupCreateCubit final : public Cubit<CustomerGroupCreateState> {
    Q_OBJECT
public:
    explicit CustomerGroupCreateCubit(
        CustomerGroupRepository &repository, bool startInit = true, QObject *parent = nullptr);

    QCoro::Task<> onInit();
    void onNameChanged(const QString &name);
    // Single-flight: a call while a create runs does nothing.
    QCoro::Task<> onCreateCustomerGroup();
    bool isCreating() const { return m_creating; }

private:
    CustomerGroupRepository &m_repository;
    bool m_creating = false;
};

class CustomerGroupCreateDialog final : public GlobalDialog {
    Q_OBJECT
public:
    CustomerGroupCreateDialog(CustomerScreens screens, QWidget *parent = nullptr);
    ~CustomerGroupCreateDialog() override;

    static QCoro::Task<std::optional<CustomerGroup>> open(
        QWidget *context, CustomerScreens screens);

    CustomerGroupCreateCubit *cubit() const { return m_cubit; }
    void submit();

private:
    void render();
    CustomerGroupCreateCubit *m_cubit;
    CreateDialogFaces m_faces;
    GlobalTextFieldWidget *m_name = nullptr;
    GlobalButtonBody *m_submit = nullptr;
};

// How the page opens one group; the group dialog when none is given.
using CustomerGroupOpener
    = std::function<QCoro::Task<>(QWidget *context, QString customerGroupUid)>;

// The main menu's page of customer groups.
class CustomerGroupsPage final : public QWidget {
    Q_OBJECT
public:
    CustomerGroupsPage(
        CustomerScreens screens, CustomerGroupOpener openGroup = {}, QWidget *parent = nullptr);
    CustomerGroupSearchView *view() const { return m_view; }
    void create();

private:
    QCoro::Task<> runCreate();
    QCoro::Task<> runOpen(QString customerGroupUid);
    CustomerScreens m_screens;
    CustomerGroupOpener m_openGroup;
    CustomerGroupSearchView *m_view;
};
