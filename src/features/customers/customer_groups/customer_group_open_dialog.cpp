/*
 * Shows one customer group in a dialog and lets the user add or remove members, rename the group
 * or delete it. A state holder loads the group, all groups and the members, then runs each change
 * against the repository and folds the result back into its data. The dialog listens to it:
 * react() compares the new state with the previous one for overlays, banners and closing, and
 * render() redraws the title and body. The member list pages through the repository with a second
 * state holder, so it has to be refreshed after a membership change. The rename dialog works on
 * the group's own state holder.
 */
#include "features/customers/customer_groups/customer_group_open_dialog.h"

#include "data/repository/customer_group_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/validators/form_validator.h"
#include "features/customers/customer_info_dialog/customer_info_dialog.h"
#include "features/customers/search/customer_search_dialogs.h"
#include "features/customers/search/customer_search_view.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/shortcuts.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

// Builds the uid index together with the member list, so the two agree. The size and the loop read
// from out because the members parameter has already been moved from.
CustomerGroupOpenData CustomerGroupOpenData::of(
    CustomerGroup group, QList<CustomerGroup> groups, QList<Customer> members)
{
    CustomerGroupOpenData out { std::move(group), std::move(groups), std::move(members), {} };
    out.memberUids.reserve(out.allCustomersInGroup.size());
    for (const Customer &c : out.allCustomersInGroup)
        out.memberUids.insert(c.customerUid);
    return out;
}

// Without new members the whole value is copied, index included, which is enough for a rename. New
// members go through of(), since keeping the old index would make isCustomerAdded() answer for the
// previous list.
CustomerGroupOpenData CustomerGroupOpenData::copyWith(
    std::optional<CustomerGroup> group, std::optional<QList<Customer>> members) const
{
    if (!members) {
        CustomerGroupOpenData out = *this;
        if (group)
            out.customerGroup = std::move(*group);
        return out;
    }
    return of(group ? std::move(*group) : customerGroup, allCustomerGroups, std::move(*members));
}

// Gives an empty list while no data is loaded, so callers cannot tell a group without members from
// one that has not arrived.
QList<QString> CustomerGroupOpenState::allCustomerUidsInGroup() const
{
    QList<QString> out;
    if (const auto *d = loaded()) {
        out.reserve(d->allCustomersInGroup.size());
        for (const Customer &c : d->allCustomersInGroup)
            out << c.customerUid;
    }
    return out;
}

// Looks in the uid index instead of walking the members, as the add dialog asks this for the rows
// it draws. Without loaded data the answer is false.
bool CustomerGroupOpenState::isCustomerAdded(const QString &customerUid) const
{
    const auto *d = loaded();
    return d && d->memberUids.contains(customerUid);
}

CustomerGroupOpenCubit::CustomerGroupOpenCubit(CustomerGroupRepository &repository,
    QString customerGroupUid, std::optional<CustomerGroupOpenState> initialState, QObject *parent)
    : Cubit(initialState.value_or(CustomerGroupOpenState {}), parent)
    , m_repository(repository)
    , m_customerGroupUid(std::move(customerGroupUid))
{
    // A state handed in is taken as it is and nothing is fetched; loading starts here only when
    // none was given.
    if (!initialState)
        startFlow(this, onInit());
}

// Reads the members as a single page of up to 9999 and drops the paging details. It works from its
// arguments alone, so the lambdas below can call it without capturing the state holder.
QCoro::Task<QList<Customer>> CustomerGroupOpenCubit::fetchCustomersInGroup(
    CustomerGroupRepository *repository, QString customerGroupUid, QString tenant)
{
    const auto page
        = co_await repository->listCustomerGroupCustomers(customerGroupUid, 9999, tenant);
    co_return page.items;
}

namespace {

// Each step of a group operation keeps the data and names its own
// operation; the other one-shot operations go back to idle.
auto groupOperationStep(AsyncState<> CustomerGroupOpenState::*operation)
{
    // The member pointer selects which operation's field receives the value, so rename, add,
    // remove and delete share this one step. Starting a removal after a finished add, for example,
    // yields a state whose add field is back at its default.
    return [operation](const CustomerGroupOpenState &now, AsyncState<> value) {
        CustomerGroupOpenState next { .data = now.data };
        next.*operation = std::move(value);
        return next;
    };
}

} // namespace

QCoro::Task<> CustomerGroupOpenCubit::onInit()
{
    // The tenant is captured once, before the first request, so the three reads that follow belong
    // to the same tenant even if the current one changes while they run.
    auto read = [repository = &m_repository, uid = m_customerGroupUid,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<CustomerGroupOpenData> {
        CustomerGroup group = co_await repository->getCustomerGroup(uid, tenant);
        const auto groups = co_await repository->listCustomerGroups(tenant, std::nullopt, 9999);
        QList<Customer> members = co_await fetchCustomersInGroup(repository, uid, tenant);
        co_return CustomerGroupOpenData::of(std::move(group), groups.items, std::move(members));
    };
    // Replaces the whole state rather than just its data, so the operation fields also return to
    // their defaults. The retry button of the error view comes through here as well.
    co_await run<AsyncData<CustomerGroupOpenData>>(
        [](const CustomerGroupOpenState &, AsyncData<CustomerGroupOpenData> data) {
            return CustomerGroupOpenState { .data = std::move(data) };
        },
        std::move(read));
}

QCoro::Task<> CustomerGroupOpenCubit::onCustomerGroupNameChanged(QString name)
{
    CustomerGroupUpdate update;
    update.name = name;
    auto rename = [repository = &m_repository, uid = m_customerGroupUid, update,
                      tenant = shared_device::tenantUid()] {
        return repository->updateCustomerGroup(uid, update, tenant);
    };
    co_await run<AsyncState<>>(
        groupOperationStep(&CustomerGroupOpenState::customerGroupNameSaveState), std::move(rename),
        [](CustomerGroupOpenState &next, CustomerGroup &renamed) {
            // The renamed group returned by the repository replaces the shown one, while members
            // and the list of all groups stay. That list therefore still carries the old name for
            // this group, which the rename dialog tolerates by skipping the group's own uid.
            if (next.data.data)
                next.data = AsyncData<CustomerGroupOpenData>::complete(
                    next.data.data->copyWith(std::move(renamed)));
        });
}

QCoro::Task<> CustomerGroupOpenCubit::onCustomersAdded(QList<QString> customerUids)
{
    co_await changeMembers(std::move(customerUids), true);
}

QCoro::Task<> CustomerGroupOpenCubit::onCustomersRemoved(QList<QString> customerUids)
{
    co_await changeMembers(std::move(customerUids), false);
}

QCoro::Task<> CustomerGroupOpenCubit::changeMembers(QList<QString> customerUids, bool add)
{
    // Fills just one of the two lists; the other stays empty, so one request either adds or
    // removes.
    CustomerGroupCustomersUpdate update;
    (add ? update.addCustomerUids : update.removeCustomerUids) = customerUids;
    auto change = [repository = &m_repository, uid = m_customerGroupUid, update,
                      tenant = shared_device::tenantUid()]() -> QCoro::Task<QList<Customer>> {
        // The members are read again after the update has finished, so the new list is what the
        // repository holds and not a local guess. If the update throws, the second read does not
        // happen.
        co_await repository->updateCustomerGroupCustomers(update, uid, tenant);
        co_return co_await fetchCustomersInGroup(repository, uid, tenant);
    };
    co_await run<AsyncState<>>(
        groupOperationStep(add ? &CustomerGroupOpenState::addCustomersState
                               : &CustomerGroupOpenState::removeCustomersState),
        std::move(change), [](CustomerGroupOpenState &next, QList<Customer> &members) {
            if (next.data.data)
                next.data = AsyncData<CustomerGroupOpenData>::complete(
                    next.data.data->copyWith(std::nullopt, std::move(members)));
        });
}

QCoro::Task<> CustomerGroupOpenCubit::onCustomerGroupDeleted()
{
    auto remove = [repository = &m_repository, uid = m_customerGroupUid,
                      tenant = shared_device::tenantUid()] {
        return repository->deleteCustomerGroup(uid, tenant);
    };
    // Passes no function to merge a result, because nothing in the data needs to change: the
    // dialog closes once this operation completes.
    co_await run<AsyncState<>>(
        groupOperationStep(&CustomerGroupOpenState::deleteCustomerGroupState), std::move(remove));
}

CustomerGroupCustomersInfinitePaginationCubit::CustomerGroupCustomersInfinitePaginationCubit(
    CustomerGroupRepository &repository, QString customerGroupUid)
    : InfinitePaginationSearchCubit([](const Customer &c) { return c.customerUid; }, NoFilter {})
    , m_repository(repository)
    , m_customerGroupUid(std::move(customerGroupUid))
{
}

// The search text is ignored, which fits the member list below, where the search field is hidden.
// Sorting still applies, as it is taken from the current state for the page being fetched.
QCoro::Task<CustomerListResponse> CustomerGroupCustomersInfinitePaginationCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    Q_UNUSED(query);
    auto page = m_repository.listCustomerGroupCustomers(
        m_customerGroupUid, kPageSize, shared_device::tenantUid(), pageNumber, state().sortBy);
    co_return co_await std::move(page);
}

namespace {

// The overlay while an operation runs, and its banner once it ended.
void reactToGroupChange(
    QWidget *at, const AsyncState<> &now, const AsyncState<> &before, const QString &done)
{
    // The callers run this on any state change, also those of other operations. Without this check
    // a finished operation would show its banner again at the next unrelated change.
    if (now == before)
        return;
    auto &overlay = GlobalLoadingOverlayWidget::of(at);
    now.isInProgress() ? overlay.show() : overlay.hide();
    // A missing message and an empty one both fall back to the general text, so the optional is
    // dereferenced only when it holds something.
    if (now.isError())
        GlobalBanner::showErrorBanner(
            now.error.value_or(QString()).isEmpty() ? t().somethingWentWrong() : *now.error);
    if (now.isComplete())
        GlobalBanner::showSuccessBanner(done);
}

} // namespace

CustomerGroupCustomersListWidget::CustomerGroupCustomersListWidget(
    CustomerScreens screens, CustomerGroupOpenCubit *group, QWidget *parent)
    : QWidget(parent)
    , m_screens(std::move(screens))
    , m_group(group)
{
    setObjectName(QStringLiteral("customerGroupMembers"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto owned = std::make_unique<CustomerGroupCustomersInfinitePaginationCubit>(
        *m_screens.customerGroups, group->customerGroupUid());
    // The raw pointer is taken before ownership moves into the list view below. It is used
    // afterwards for marking, refreshing and the removal key, so it is valid only as long as that
    // view keeps the state holder.
    m_cubit = owned.get();
    auto *cubit = m_cubit;
    InfinitePaginationListViewArgs list;
    list.hideSearchField = true;
    list.noResultsText = t().customerGroupNoCustomersFoundText();
    list.foundText = &AppLocalizations::foundCustomers;
    list.disableSelectAll = true;
    list.selectionActions = [this] {
        auto *remove
            = GlobalButtonSecondary::desctructive(t().delete_(), [this] { removeMarked(); });
        remove->setObjectName(QStringLiteral("customerGroupRemoveMarked"));
        return QList<QWidget *> { remove };
    };
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(list),
        [this, cubit](const InfinitePaginationItemBuilderData<Customer> &row) {
            // The customer is copied because the callbacks below run long after the builder's row
            // data is gone.
            const Customer c = row.item;
            GlobalListItem::Args item;
            item.body = CustomerSearchView::customerColumns(&c);
            item.selectable = true;
            item.selection = row.isSelected ? Qt::Checked : Qt::Unchecked;
            item.onSelect = [cubit, c] { cubit->onItemSelectionToggled(c); };
            // The row's own press does nothing: the card opens from its action.
            item.onTap = [] {};
            const QString uid = c.customerUid;
            item.actions
                = { GlobalListItemAction::show([this, uid] { startFlow(this, runShow(uid)); }) };
            item.forwardFocus = row.index == 0;
            auto *out = new GlobalListItem(std::move(item));
            out->setAccessibleName(c.displayName);
            return out;
        },
        [](bool, std::function<void()>) -> QWidget * {
            return new GlobalListHeaderWidget({ .checkbox = true,
                .columns = CustomerSearchView::customerColumns(nullptr),
                .actions = { GlobalListItemAction::show([] {}) },
                .checkboxHidden = true });
        },
        this);
    column->addWidget(m_list);
}

// Called by the button over the marked rows and by the dialog's delete key. It stops when nothing
// is marked or the group's state holder is gone. The uids are copied out first, so the request
// does not depend on the selection staying as it is.
void CustomerGroupCustomersListWidget::removeMarked()
{
    const auto &marked = m_cubit->state().selectedItems;
    if (marked.isEmpty() || !m_group)
        return;
    QList<QString> uids;
    uids.reserve(marked.size());
    for (const Customer &c : marked)
        uids << c.customerUid;
    startFlow(m_group, m_group->onCustomersRemoved(std::move(uids)));
}

// The list can be destroyed while the customer's dialog is open, so self is checked before any
// member is touched. The page is fetched again only if that dialog asks for it, not after a mere
// look.
QCoro::Task<> CustomerGroupCustomersListWidget::runShow(QString customerUid)
{
    const QPointer<CustomerGroupCustomersListWidget> self(this);
    const auto result = co_await CustomerInfoDialog::open(this, m_screens, customerUid);
    if (self && result && result->refreshList)
        m_cubit->onRefreshResults();
}

// The header starts as an empty widget that is fetched back through args() and filled by render().
// The repository is taken from m_screens since the parameter has been moved from, which requires
// m_screens to stay declared before m_cubit.
CustomerGroupOpenDialog::CustomerGroupOpenDialog(CustomerScreens screens, QString customerGroupUid,
    std::optional<CustomerGroupOpenState> initialState, QWidget *parent)
    : GlobalDialog({ .header = new QWidget, .fullHeight = true, .fullWidth = true }, parent)
    , m_screens(std::move(screens))
    , m_cubit(new CustomerGroupOpenCubit(
          *m_screens.customerGroups, std::move(customerGroupUid), initialState, this))
    , m_title(args().header)
{
    setObjectName(QStringLiteral("customerGroupOpenDialog"));
    setAccessibleName(t().customerGroup());
    m_title->setObjectName(QStringLiteral("customerGroupOpenTitle"));
    auto *row = new QHBoxLayout(m_title);
    row->setContentsMargins(0, 0, 0, 0);
    // Marking rebuilds the rows, so the removal key belongs to the whole
    // dialog rather than to the focused row.
    setDialogKeys([this](const QKeyEvent &event) {
        // The key is claimed only when the member list exists, something is marked and the event
        // matches the delete shortcut. In other cases it is reported as ignored, so it remains
        // available to whatever else handles keys.
        if (!m_members || m_members->cubit()->state().selectedItems.isEmpty()
            || !ShortcutsHelper::defined().delete_.activator().accepts(event))
            return KeyResult::ignored;
        m_members->removeMarked();
        return KeyResult::handled;
    });
    // Draws the current state before listening, so a state given to the constructor appears
    // without waiting for a change.
    render();
    connect(m_cubit, &CubitBase::stateChanged, this, [this] {
        react();
        render();
    });
}

// The state holder is a child and would be deleted later by the base class; it is closed here
// while the dialog's own members still exist.
CustomerGroupOpenDialog::~CustomerGroupOpenDialog()
{
    m_cubit->close();
}

void CustomerGroupOpenDialog::react()
{
    const auto &now = m_cubit->state();
    const auto &before = m_cubit->previousState();
    reactToGroupChange(this, now.addCustomersState, before.addCustomersState,
        t().customerGroupUpdatedSuccessBannerText());
    reactToGroupChange(this, now.removeCustomersState, before.removeCustomersState,
        t().customerGroupUpdatedSuccessBannerText());
    // True only at the step into completion. A later rename sets both fields back to their
    // defaults, so it does not reload the list.
    const bool changedMembers
        = (now.addCustomersState.isComplete() && !before.addCustomersState.isComplete())
        || (now.removeCustomersState.isComplete() && !before.removeCustomersState.isComplete());
    if (changedMembers && m_members)
        m_members->cubit()->onRefreshResults(true);
    reactToGroupChange(this, now.deleteCustomerGroupState, before.deleteCustomerGroupState,
        t().customerGroupDeletedSuccessBannerText());
    // Closes on the step into completion; a failed delete shows its banner and leaves the dialog
    // open.
    if (now.deleteCustomerGroupState.isComplete() && !before.deleteCustomerGroupState.isComplete())
        closeWithoutResult();
}

// The title and the body are redrawn under separate conditions. The body is rebuilt only when it
// switches between loading, failed and loaded, so a rename or a changed membership keeps the
// existing member list along with its position.
void CustomerGroupOpenDialog::render()
{
    const auto &s = m_cubit->state();
    // The header follows the name, so a rename shows at once.
    const QString name = s.loaded() ? s.loaded()->customerGroup.name : QString();
    // The first call has no title widget yet and must build one even though the name is still
    // empty and equal to the stored one.
    if (!m_titleText || name != m_shownName) {
        m_shownName = name;
        if (m_titleText) {
            m_titleText->hide();
            m_titleText->deleteLater();
        }
        const RichTextBuilder title {
            .baseStyle = BaseTextStyle { .role = TextStyleRole::titleMedium },
            .parts = { SimpleRichText::normal(t().customerGroup()), SimpleRichText::semiBold(name) }
        };
        m_titleText = title.build();
        m_title->setAccessibleName(title.plainText());
        m_title->layout()->addWidget(m_titleText);
    }
    const Face face = s.data.isComplete() ? Face::loaded
        : s.data.isError()                ? Face::failed
                                          : Face::loading;
    if (face == m_face)
        return;
    m_face = face;
    QWidget *next = nullptr;
    if (face == Face::loading) {
        next = new GlobalWorkingIndicatorWidget(32);
    } else if (face == Face::failed) {
        auto *cubit = m_cubit;
        // Captures the state holder and not the dialog, as loading again needs nothing else.
        next = GlobalErrorWidget::retry([cubit] { startFlow(cubit, cubit->onInit()); },
            t().somethingWentWrong(), { .subtitle = s.data.error.value_or(QString()) });
        next->setObjectName(QStringLiteral("customerGroupOpenError"));
    } else {
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(16);
        auto *actions = new QHBoxLayout;
        auto *add = new GlobalButtonSecondary(
            { .label = t().addCustomers(), .icon = KitIcon::add, .autofocus = true },
            [this] { addCustomers(); });
        add->setObjectName(QStringLiteral("customerGroupAddCustomers"));
        actions->addWidget(add);
        auto *options = new GlobalButtonOptions(
            { .items = {
                  GlobalButtonOptionsItem::edit(t().changeName(), [this] { rename(); }),
                  GlobalButtonOptionsItem::delete_([this] { deleteGroup(); }),
              } });
        options->setObjectName(QStringLiteral("customerGroupOptions"));
        actions->addWidget(options);
        actions->addStretch(1);
        // Adding, removing and renaming are sent to the repository as they happen, so despite its
        // label this button has nothing left to save and just closes. The form shortcut below does
        // the same.
        auto *close = GlobalButtonPrimary::submit(
            [this] { closeWithoutResult(); }, { .label = t().saveAndClose() });
        close->setObjectName(QStringLiteral("customerGroupSaveAndClose"));
        actions->addWidget(close);
        column->addLayout(actions);
        m_members = new CustomerGroupCustomersListWidget(m_screens, m_cubit);
        column->addWidget(m_members, 1);
        next = new GlobalFormShortcuts(body, { .onSubmit = [this] { closeWithoutResult(); } });
    }
    // The replaced body is deleted later, not at once: a press on its retry button can lead back
    // here while that button's handler is still running.
    if (m_shown) {
        m_shown->hide();
        m_shown->deleteLater();
    }
    setContent(next);
    m_shown = next;
}

void CustomerGroupOpenDialog::addCustomers()
{
    startFlow(this, runAdd());
}

void CustomerGroupOpenDialog::rename()
{
    startFlow(this, runRename());
}

void CustomerGroupOpenDialog::deleteGroup()
{
    startFlow(this, runDelete());
}

namespace {

// The "Already added" column of the add dialog, over the group dialog's
// state holder handed down to it.
QList<CustomerSearchColumn> alreadyAddedColumn(QWidget *context)
{
    QPointer<CustomerGroupOpenCubit> group;
    for (const auto &held : customerSearchScopedStateHolders(context)) {
        if (auto *c = qobject_cast<CustomerGroupOpenCubit *>(held.data()))
            group = c;
    }
    return { { .column = { .width = 120 },
        .title = QString(),
        .cell = [group](const Customer &c) -> QWidget * {
            if (!group || !group->state().isCustomerAdded(c.customerUid))
                return new QWidget;
            return GlobalChipWidget::text(t().alreadyAdded(), StatePair::information, true);
        } } };
}

} // namespace

QCoro::Task<> CustomerGroupOpenDialog::runAdd()
{
    const QPointer<CustomerGroupOpenDialog> self(this);
    auto *cubit = m_cubit;
    const auto chosen = co_await openCustomerSearchSelectToAddDialog(this, m_screens,
        alreadyAddedColumn, { cubit }, t().addCustomers(), cubit->state().allCustomerUidsInGroup());
    // The state holder is a child of this dialog, so self has to be checked before cubit is used
    // again. A dismissed search and an empty choice both end here without a request.
    if (!self || !chosen || chosen->isEmpty())
        co_return;
    startFlow(cubit, cubit->onCustomersAdded(*chosen));
}

QCoro::Task<> CustomerGroupOpenDialog::runRename()
{
    // Nothing is done with an outcome here: the rename changes the shared state holder, and this
    // dialog's render() picks up the new name from it.
    co_await CustomerGroupOpenEditNameDialog::open(this, m_cubit);
}

QCoro::Task<> CustomerGroupOpenDialog::runDelete()
{
    const QPointer<CustomerGroupOpenDialog> self(this);
    const auto yes = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::delete_,
        { .bodyText = t().customerGroupDeleteDialogConfirmationText() });
    // The answer is optional, so comparing with true stops on a refusal and also on a dialog
    // closed without an answer.
    if (!self || yes != true)
        co_return;
    startFlow(m_cubit, m_cubit->onCustomerGroupDeleted());
}

QCoro::Task<> CustomerGroupOpenDialog::open(
    QWidget *context, CustomerScreens screens, QString customerGroupUid)
{
    // Passing no initial state makes the new dialog load the group itself.
    auto *dialog = new CustomerGroupOpenDialog(
        std::move(screens), std::move(customerGroupUid), std::nullopt, context);
    co_await awaitResult<bool>(dialog);
}

CustomerGroupOpenEditNameDialog::CustomerGroupOpenEditNameDialog(
    CustomerGroupOpenCubit *cubit, QWidget *parent)
    : GlobalDialog(
        { .title = t().changeName(),
            .onClose =
                [this] {
                    // Closing is held back while a rename is being saved, so its result still
                    // finds the dialog. If the state holder is gone there is nothing to wait for.
                    // The base class receives this lambda before m_cubit is set, so it must not be
                    // called during construction.
                    if (!m_cubit || !m_cubit->state().customerGroupNameSaveState.isInProgress())
                        closeWithoutResult();
                } },
        parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("customerGroupEditNameDialog"));
    setAccessibleName(t().changeName());
    const auto *loaded = cubit->state().loaded();
    m_initialName = loaded ? loaded->customerGroup.name : QString();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    m_name = new GlobalTextFieldWidget({ .autofocus = true,
        .initialValue = m_initialName,
        .labelText = t().name(),
        .onSubmitted = [this](const QString &) { onSubmitted(); },
        .onChanged = [this](const QString &text) { onNameChanged(text); },
        .validator = FormValidator::ensureNotEmpty,
        .isRequired = true });
    m_name->setObjectName(QStringLiteral("customerGroupName"));
    m_name->setAccessibleName(t().name());
    column->addWidget(m_name);
    // Starts disabled because the field opens with the current name; onNameChanged() enables it
    // once the text differs.
    m_submit = GlobalButtonPrimary::submit([this] { onSubmitted(); },
        { .label = t().confirm(), .expandWidth = true, .disabled = true });
    m_submit->setObjectName(QStringLiteral("customerGroupRenameSubmit"));
    column->addWidget(m_submit);
    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { onSubmitted(); } }));
    connect(cubit, &CubitBase::stateChanged, this, [this] { react(); });
}

// Both names are compared without outer spaces: with "Gold" stored, "Gold " counts as unchanged
// and the button stays off, while "Golden" turns it on. The button and the helper text are touched
// only when their condition flips, not on each keystroke.
void CustomerGroupOpenEditNameDialog::onNameChanged(const QString &text)
{
    const QString typed = text.trimmed();
    const bool changed = typed != m_initialName.trimmed();
    if (changed != m_nameChanged) {
        m_nameChanged = changed;
        m_submit->setEnabled(changed);
    }
    bool inUse = false;
    if (const auto *d = m_cubit ? m_cubit->state().loaded() : nullptr) {
        const QString shown = d->customerGroup.customerGroupUid;
        // The group's own entry is skipped, so typing its present name gives no hint. With another
        // group called "Silver", typing " Silver " does, but "silver" does not, as case counts. It
        // is only a hint: submitting is still possible.
        inUse = std::any_of(d->allCustomerGroups.cbegin(), d->allCustomerGroups.cend(),
            [&](const CustomerGroup &g) {
                return g.customerGroupUid != shown && g.name.trimmed() == typed;
            });
    }
    if (inUse != m_nameInUse) {
        m_nameInUse = inUse;
        m_name->setHelperText(inUse
                ? t().customerGroupNameFieldCustomerGroupWithSameNameAlreadyExistsHelperText()
                : QString());
    }
}

void CustomerGroupOpenEditNameDialog::onSubmitted()
{
    // The field and the form shortcut reach this without the button, so its disabled state is not
    // enough and the conditions are tested again, including that no rename is already running.
    if (!m_nameChanged || !m_cubit || m_cubit->state().customerGroupNameSaveState.isInProgress())
        return;
    // An emptied field counts as a changed name and enables the button, so the field's own error
    // is what stops it here.
    if (m_name->errorText())
        return;
    startFlow(m_cubit, m_cubit->onCustomerGroupNameChanged(m_name->text().trimmed()));
}

void CustomerGroupOpenEditNameDialog::react()
{
    const auto &now = m_cubit->state().customerGroupNameSaveState;
    const auto &before = m_cubit->previousState().customerGroupNameSaveState;
    // This listens to the shared state holder, which also reports other changes; those leave the
    // rename field equal and are skipped.
    if (now == before)
        return;
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    now.isInProgress() ? overlay.show() : overlay.hide();
    if (now.isError())
        GlobalBanner::showErrorBanner(
            now.error.value_or(QString()).isEmpty() ? t().somethingWentWrong() : *now.error);
    // Only success closes the dialog. After an error it stays open with the typed name, ready for
    // another try.
    if (now.isComplete()) {
        GlobalBanner::showSuccessBanner(t().customerGroupNameUpdatedSuccessBannerText());
        closeWithoutResult();
    }
}

QCoro::Task<> CustomerGroupOpenEditNameDialog::open(QWidget *context, CustomerGroupOpenCubit *cubit)
{
    co_await awaitResult<bool>(new CustomerGroupOpenEditNameDialog(cubit, context));
}
