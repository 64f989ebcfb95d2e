#pragma once
// One customer group: its name in the header, an actions row (add
// customers, rename, delete) and its members page by page, where marked
// members are removed with the activator and X. Every change goes to the
// backend at once; "Save and close" only closes.
//
//   co_await CustomerGroupOpenDialog::open(this, screens, group.customerGroupUid);
//   list->refreshResults(); // the caller's own list, however the dialog closed
//
// The dialog reads all groups once (for the rename's same-name note) and
// all members (up to 9999) after every member change, for the "Already
// added" marks of the add dialog; membership is looked up in a set.

#include "data/models/customers/customer_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/search/base_filter.h"
#include "data/support/search/infinite_pagination_search_cubit.h"
#include "features/customers/customer_screens.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QSet>

class CustomerGroupRepository;
class GlobalButtonBody;
class GlobalTextFieldWidget;
class InfinitePaginationListView;
class QLabel;

struct CustomerGroupOpenData {
    CustomerGroup customerGroup = {};
    QList<CustomerGroup> allCustomerGroups = {};
    QList<Customer> allCustomersInGroup = {};
    // The members' uids, kept with the list they come from.
    QSet<QString> memberUids = {};

    static CustomerGroupOpenData of(
        CustomerGroup group, QList<CustomerGroup> groups, QList<Customer> members);
    // The groups loaded on open are always kept.
    CustomerGroupOpenData copyWith(std::optional<CustomerGroup> group,
        std::optional<QList<Customer>> members = std::nullopt) const;

    bool operator==(const CustomerGroupOpenData &) const = default;
};

struct CustomerGroupOpenState {
    AsyncData<CustomerGroupOpenData> data = {};
    // One-shot: an emission that does not name one puts it back to idle.
    AsyncState<> customerGroupNameSaveState = {};
    AsyncState<> addCustomersState = {};
    AsyncState<> removeCustomersState = {};
    AsyncState<> deleteCustomerGroupState = {};

    bool operator==(const CustomerGroupOpenState &) const = default;

    // Valid once data is complete.
    const CustomerGroupOpenData *loaded() const { return data.data ? &*data.data : nullptr; }
    QList<QString> allCustomerUidsInGroup() const;
    bool isCustomerAdded(const QString &customerUid) const;
};

class CustomerGroupOpenCubit final : public Cubit<CustomerGroupOpenState> {
    Q_OBJECT
public:
    // onInit starts at once, unless the state is given (the screens step).
    CustomerGroupOpenCubit(CustomerGroupRepository &repository, QString customerGroupUid,
        std::optional<CustomerGroupOpenState> initialState = std::nullopt,
        QObject *parent = nullptr);

    const QString &customerGroupUid() const { return m_customerGroupUid; }

    QCoro::Task<> onInit();
    // The caller passes the name trimmed.
    QCoro::Task<> onCustomerGroupNameChanged(QString name);
    QCoro::Task<> onCustomersAdded(QList<QString> customerUids);
    QCoro::Task<> onCustomersRemoved(QList<QString> customerUids);
    QCoro::Task<> onCustomerGroupDeleted();

private:
    // Adding and removing differ only in the request's uid list and the
    // operation state that reports them.
    QCoro::Task<> changeMembers(QList<QString> customerUids, bool add);
    static QCoro::Task<QList<Customer>> fetchCustomersInGroup(
        CustomerGroupRepository *repository, QString customerGroupUid, QString tenant);

    CustomerGroupRepository &m_repository;
    QString m_customerGroupUid;
};

// The members of one group, 20 a page, in the backend's order.
class CustomerGroupCustomersInfinitePaginationCubit final
    : public InfinitePaginationSearchCubit<Customer, CustomerListResponse, NoFilter> {
public:
    static constexpr int kPageSize = 20;
    CustomerGroupCustomersInfinitePaginationCubit(
        CustomerGroupRepository &repository, QString customerGroupUid);

protected:
    QCoro::Task<CustomerListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    CustomerGroupRepository &m_repository;
    QString m_customerGroupUid;
};

// The members list of the group dialog: marks, Delete for the marked
// members without a question (the dialog binds activator+X to it), and
// each member's card.
class CustomerGroupCustomersListWidget final : public QWidget {
    Q_OBJECT
public:
    CustomerGroupCustomersListWidget(
        CustomerScreens screens, CustomerGroupOpenCubit *group, QWidget *parent = nullptr);

    InfinitePaginationListView *list() const { return m_list; }
    CustomerGroupCustomersInfinitePaginationCubit *cubit() const { return m_cubit; }
    void removeMarked();

private:
    QCoro::Task<> runShow(QString customerUid);
    CustomerScreens m_screens;
    CustomerGroupOpenCubit *m_group;
    CustomerGroupCustomersInfinitePaginationCubit *m_cubit = nullptr;
    InfinitePaginationListView *m_list = nullptr;
};

class CustomerGroupOpenDialog final : public GlobalDialog {
    Q_OBJECT
public:
    // Over data already at hand (the screens step) no load starts.
    CustomerGroupOpenDialog(CustomerScreens screens, QString customerGroupUid,
        std::optional<CustomerGroupOpenState> initialState = std::nullopt,
        QWidget *parent = nullptr);
    ~CustomerGroupOpenDialog() override;

    // Completes when the dialog closed, however it closed.
    static QCoro::Task<> open(QWidget *context, CustomerScreens screens, QString customerGroupUid);

    CustomerGroupOpenCubit *cubit() const { return m_cubit; }
    CustomerGroupCustomersListWidget *members() const { return m_members; }
    void addCustomers();
    void rename();
    void deleteGroup();

private:
    void render();
    void react();
    QCoro::Task<> runAdd();
    QCoro::Task<> runRename();
    QCoro::Task<> runDelete();

    CustomerScreens m_screens;
    CustomerGroupOpenCubit *m_cubit;
    QWidget *m_title;
    QPointer<QWidget> m_titleText;
    QString m_shownName;
    QWidget *m_shown = nullptr;
    // What the body shows: nothing yet, the loading, the failure, the group.
    enum class Face { none, loading, failed, loaded };
    Face m_face = Face::none;
    QPointer<CustomerGroupCustomersListWidget> m_members;
};

// The rename dialog over the group dialog's state holder: Confirm only
// once the trimmed name differs, the same-name note for another group's
// name, closable only while no rename runs.
class CustomerGroupOpenEditNameDialog final : public GlobalDialog {
    Q_OBJECT
public:
    CustomerGroupOpenEditNameDialog(CustomerGroupOpenCubit *cubit, QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, CustomerGroupOpenCubit *cubit);

    GlobalTextFieldWidget *nameField() const { return m_name; }
    GlobalButtonBody *submitButton() const { return m_submit; }
    bool nameInUse() const { return m_nameInUse; }

private:
    void onNameChanged(const QString &text);
    void onSubmitted();
    void react();

    QPointer<CustomerGroupOpenCubit> m_cubit;
    QString m_initialName;
    bool m_nameChanged = false;
    bool m_nameInUse = false;
    GlobalTextFieldWidget *m_name = nullptr;
    GlobalButtonBody *m_submit = nullptr;
};
