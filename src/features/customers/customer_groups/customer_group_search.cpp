/*
 * Lists customer groups page by page and lets the user pick, create or open one. The same list
 * view serves a full page, where a tap opens the group, and a selection dialog, where a tap hands
 * the group to a callback that may close the dialog with it. Creating runs in its own dialog over
 * a state holder that first loads the existing groups, so that a repeated name can be pointed out
 * while typing. On the page, a successful create leads straight into opening the new group, and
 * the list is reloaded once that has closed. Work that waits on a dialog or a request checks
 * afterwards that its owner still exists.
 */
#include "features/customers/customer_groups/customer_group_search.h"

#include "data/repository/customer_group_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "data/support/validators/form_validator.h"
#include "features/customers/customer_groups/customer_group_open_dialog.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/create_outcome.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

CustomerGroupInfinitePaginationCubit::CustomerGroupInfinitePaginationCubit(
    CustomerGroupRepository &repository)
    : InfinitePaginationSearchCubit([](const CustomerGroup &g) { return g.customerGroupUid; },
        NoFilter {}, QString(), QStringLiteral("name"))
    , m_repository(repository)
{
}

QCoro::Task<CustomerGroupListResponse> CustomerGroupInfinitePaginationCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    // The search text is dropped, which fits the view below: it hides the search field. Showing
    // that field would have no effect on the results until the query is passed on here.
    Q_UNUSED(query);
    // The sort column comes from the cubit's state, but the direction is fixed to descending for
    // every page.
    auto page = m_repository.listCustomerGroups(
        shared_device::tenantUid(), pageNumber, kPageSize, state().sortBy, SortDirectionENUM::desc);
    co_return co_await std::move(page);
}

namespace {

QWidget *text(const QString &value, bool heading = false)
{
    // Group names are user input, and a QLabel guesses the format by default. With plain text, a
    // name such as "<b>A</b>" shows literally instead of being rendered as markup.
    auto *label = new QLabel(value);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, heading ? TextStyleRole::labelLarge : TextStyleRole::bodyMedium);
    return label;
}

// Puts the caller's columns after the two fixed ones, name and creation date. Header and rows are
// both built from this one list, so titles and cells keep the same order and widths.
QList<CustomerGroupColumn> columnsOf(const QList<CustomerGroupColumn> &additional)
{
    QList<CustomerGroupColumn> all {
        { t().name(), { .flex = 1 }, [](const CustomerGroup &g) { return text(g.name); } },
        { t().dateCreated(), { .flex = 1 },
            [](const CustomerGroup &g) {
                return text(toUserFacedTime(g.createdAt, { .includeDate = true }));
            } },
    };
    return all + additional;
}

} // namespace

CustomerGroupSearchView::CustomerGroupSearchView(
    CustomerScreens screens, CustomerGroupSearchViewArgs args, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("customerGroupSearchView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(args.padding, args.padding, args.padding, args.padding);
    InfinitePaginationListViewArgs list;
    list.hideSearchField = true;
    list.foundText = &AppLocalizations::foundCustomerGroups;
    list.actions = args.actions;
    list.extraShortcuts = args.shortcuts;
    const auto columns = columnsOf(args.additionalColumns);
    // The builders below run long after this constructor has returned, so they hold copies of the
    // callback and the columns rather than references into args.
    auto onOpen = args.onOpen;
    m_list = makeInfinitePaginationListView(
        std::make_unique<CustomerGroupInfinitePaginationCubit>(*screens.customerGroups),
        std::move(list),
        [this, columns, onOpen](const InfinitePaginationItemBuilderData<CustomerGroup> &row) {
            auto *body = new ListBodyColumns;
            for (const auto &c : columns)
                body->add(c.cell(row.item), c.column);
            GlobalListItem::Args item;
            item.body = body;
            // Only the first row asks for focus; with several rows asking, the last one built
            // could take it.
            item.autofocus = row.index == 0;
            // The tap comes after the builder has returned, so the handler keeps its own copy of
            // the group instead of a reference into row.
            const CustomerGroup group = row.item;
            QPointer<CustomerGroupSearchView> self(this);
            item.onTap = [self, onOpen, group] {
                if (self && onOpen)
                    onOpen(self, group);
            };
            auto *out = new GlobalListItem(item);
            out->setAccessibleName(group.name);
            return out;
        },
        [columns](bool, std::function<void()>) -> QWidget * {
            auto *header = new ListBodyColumns;
            for (const auto &c : columns)
                header->add(text(c.title, true), c.column);
            return new GlobalListHeaderWidget({ .columns = header });
        },
        this);
    column->addWidget(m_list);
}

void CustomerGroupSearchView::refresh()
{
    m_list->refreshResults();
}

namespace {

// Wraps the list view as a picker. A tap does not close the dialog by itself: it calls onSelect
// with the group and a closing function, and the dialog stays open until that function is called.
// A callback can therefore ask a question first, or turn a group down by never calling it. Without
// an onSelect, taps do nothing.
class CustomerGroupSearchDialog final : public GlobalDialog {
public:
    CustomerGroupSearchDialog(CustomerScreens screens, QList<CustomerGroupColumn> additionalColumns,
        QString title, CustomerGroupSelect onSelect, QWidget *parent)
        : GlobalDialog({ .title = title, .fullHeight = true, .fullWidth = true }, parent)
    {
        setObjectName(QStringLiteral("customerGroupSearchDialog"));
        setAccessibleName(title);
        QPointer<CustomerGroupSearchDialog> self(this);
        setContent(new CustomerGroupSearchView(screens,
            { .additionalColumns = std::move(additionalColumns),
                .onOpen =
                    [self, onSelect](QWidget *from, const CustomerGroup &group) {
                        if (!self || !onSelect)
                            return;
                        // The closing function may be called much later, when the dialog is
                        // already gone, so it checks self again rather than relying on the check
                        // made at the tap.
                        onSelect(from, group, [self, group] {
                            if (self)
                                self->closeWith(group);
                        });
                    },
                .padding = 0 }));
    }
};

} // namespace

GlobalDialog *buildCustomerGroupSearchDialog(QWidget *context, CustomerScreens screens,
    QList<CustomerGroupColumn> additionalColumns, QString title, CustomerGroupSelect onSelect)
{
    return new CustomerGroupSearchDialog(std::move(screens), std::move(additionalColumns),
        std::move(title), std::move(onSelect), context);
}

QCoro::Task<std::optional<CustomerGroup>> openCustomerGroupSearchDialog(QWidget *context,
    CustomerScreens screens, QList<CustomerGroupColumn> additionalColumns, QString title,
    CustomerGroupSelect onSelect)
{
    auto *dialog = buildCustomerGroupSearchDialog(context, std::move(screens),
        std::move(additionalColumns), std::move(title), std::move(onSelect));
    co_return co_await GlobalDialog::awaitResult<CustomerGroup>(dialog);
}

// Compares trimmed names, case included: typing " VIP " matches a group "VIP", while "vip" does
// not. Until the groups have loaded, or while nothing is typed, the answer is false.
bool CustomerGroupCreateState::hasExistingCustomerGroupWithSameName() const
{
    if (!initState.isComplete() || name.isEmpty() || !initState.data)
        return false;
    const QString typed = name.trimmed();
    return std::any_of(initState.data->cbegin(), initState.data->cend(),
        [&typed](const CustomerGroup &g) { return g.name.trimmed() == typed; });
}

CustomerGroupCreateCubit::CustomerGroupCreateCubit(
    CustomerGroupRepository &repository, bool startInit, QObject *parent)
    : Cubit({}, parent)
    , m_repository(repository)
{
    if (startInit)
        startFlow(this, onInit());
}

// Runs on construction and again from the retry of the failure face. It asks for up to 9999 groups
// in one request; a group beyond that number would not be found by the same-name check.
QCoro::Task<> CustomerGroupCreateCubit::onInit()
{
    // The request holds the repository and the tenant directly, not the cubit, so it needs nothing
    // from this object while it waits.
    auto list = [repository = &m_repository,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<QList<CustomerGroup>> {
        co_return (co_await repository->listCustomerGroups(tenant, std::nullopt, 9999)).items;
    };
    // Loading the groups puts a finished create back to idle.
    co_await run<AsyncState<QList<CustomerGroup>>>(
        [](const CustomerGroupCreateState &now, AsyncState<QList<CustomerGroup>> groups) {
            // The name is taken from the state at the time of the emission, so a change made while
            // the groups load is not overwritten.
            return CustomerGroupCreateState { std::move(groups), now.name, {} };
        },
        std::move(list));
}

// Keeps the text as typed, untrimmed, and sets the create state back to idle, so the outcome of an
// earlier attempt does not stay beside a new name.
void CustomerGroupCreateCubit::onNameChanged(const QString &name)
{
    emitState({ state().initState, name, {} });
}

QCoro::Task<> CustomerGroupCreateCubit::onCreateCustomerGroup()
{
    // Enter in the field and the button together would otherwise create
    // the group twice.
    if (m_creating)
        co_return;
    // Set before the first suspension, so a second call that arrives while the request runs
    // returns above without sending anything.
    m_creating = true;
    // The cubit can be destroyed while the request is under way. The guard tells so afterwards,
    // and without it the reset of m_creating could write to freed memory.
    const auto alive = lifeGuard();
    CustomerGroupCreate create;
    create.name = state().name;
    auto send = [repository = &m_repository, create, tenant = shared_device::tenantUid()] {
        return repository->createCustomerGroup(create, tenant);
    };
    co_await run(&CustomerGroupCreateState::createCustomerGroupState, std::move(send));
    if (alive)
        m_creating = false;
}

// Closing is refused while a create runs, so its outcome still finds the dialog open. The cubit
// starts loading as soon as it is constructed, before anything is connected to it; the first
// render therefore reads the current state, and the connection brings the later ones.
CustomerGroupCreateDialog::CustomerGroupCreateDialog(CustomerScreens screens, QWidget *parent)
    : GlobalDialog({ .title = t().createCustomerGroup(),
                       .onClose =
                           [this] {
                               if (!m_cubit->isCreating())
                                   closeWithoutResult();
                           } },
        parent)
    , m_cubit(new CustomerGroupCreateCubit(*screens.customerGroups, true, this))
    , m_faces([this](QWidget *content) { setContent(content); }, 32,
          QStringLiteral("customerGroupCreateError"))
{
    setObjectName(QStringLiteral("customerGroupCreateDialog"));
    setAccessibleName(t().createCustomerGroup());
    render();
    connect(m_cubit, &CubitBase::stateChanged, this, [this] {
        // Compares the current and previous create states to notice a change. When it returns true
        // the outcome has been dealt with, and the form is not drawn again.
        if (showCreateOutcome(*this, m_cubit->state().createCustomerGroupState,
                m_cubit->previousState().createCustomerGroupState,
                t().customerGroupCreatedSuccessBannerText()))
            return;
        render();
    });
}

// The cubit is a child object, deleted only in QObject's destructor, when the members of this
// class are already gone. Closing it here happens while they still exist.
CustomerGroupCreateDialog::~CustomerGroupCreateDialog()
{
    m_cubit->close();
}

void CustomerGroupCreateDialog::render()
{
    using Face = CreateDialogFaces::Face;
    const auto &s = m_cubit->state();
    const Face face = CreateDialogFaces::of(s.initState);
    // While the form stays visible, only the note and the button are updated. Rebuilding it on
    // each keystroke would lose the field's text, cursor and focus.
    if (face == Face::shown && m_faces.face() == Face::shown) {
        m_name->setHelperText(s.hasExistingCustomerGroupWithSameName()
                ? t().customerGroupNameFieldCustomerGroupWithSameNameAlreadyExistsHelperText()
                : QString());
        m_submit->setEnabled(s.canSubmit());
        return;
    }
    if (face == m_faces.face())
        return;
    // The old content is about to be replaced, so the pointers into it are cleared first. They
    // stay null on the faces without a form, which submit() relies on.
    m_name = nullptr;
    m_submit = nullptr;
    auto *cubit = m_cubit;
    // The form builder captures by reference and so may only run during this call; the handlers it
    // creates outlive it and capture this and the cubit by value.
    m_faces.show(
        face, s.initState.error, [cubit] { startFlow(cubit, cubit->onInit()); },
        [&] {
            auto *form = new QWidget;
            auto *column = CreateDialogFaces::formColumn(form, 16);
            m_name = new GlobalTextFieldWidget({ .autofocus = true,
                .labelText = t().name(),
                .onSubmitted = [this](const QString &) { submit(); },
                .onChanged = [cubit](const QString &text) { cubit->onNameChanged(text); },
                .validator = FormValidator::ensureNotEmpty,
                .isRequired = true });
            m_name->setObjectName(QStringLiteral("customerGroupName"));
            m_name->setAccessibleName(t().name());
            column->addWidget(m_name);
            m_submit = new GlobalButtonPrimary(
                { .label = t().confirm(),
                    .shortcutLabel = ShortcutsHelper::defined().submit.label(),
                    .expandWidth = true,
                    .disabled = !s.canSubmit() },
                [this] { submit(); });
            m_submit->setObjectName(QStringLiteral("customerGroupCreateSubmit"));
            column->addWidget(m_submit);
            return new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } });
        });
}

// Enter in the field, the button and the form shortcut all end here. Enter and the shortcut do not
// pass through the button's disabled state, so the field's own error is checked as well.
void CustomerGroupCreateDialog::submit()
{
    if (!m_name || m_name->errorText())
        return;
    startFlow(m_cubit, m_cubit->onCreateCustomerGroup());
}

QCoro::Task<std::optional<CustomerGroup>> CustomerGroupCreateDialog::open(
    QWidget *context, CustomerScreens screens)
{
    co_return co_await awaitResult<CustomerGroup>(
        new CustomerGroupCreateDialog(std::move(screens), context));
}

CustomerGroupsPage::CustomerGroupsPage(
    CustomerScreens screens, CustomerGroupOpener openGroup, QWidget *parent)
    : QWidget(parent)
    , m_screens(screens)
    , m_openGroup(std::move(openGroup))
{
    setObjectName(QStringLiteral("customerGroupsPage"));
    setAccessibleName(t().customerGroups());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The page keeps its own copy of screens for the dialogs it opens later, which is why the
    // parameter can be moved into the view here.
    m_view = new CustomerGroupSearchView(std::move(screens),
        { .actions =
                [this] {
                    auto *button = new GlobalButtonPrimary(
                        { .label = t().createNew(),
                            .shortcutLabel = ShortcutsHelper::defined().createNew.label(),
                            .autofocus = true },
                        [this] { create(); });
                    button->setObjectName(QStringLiteral("customerGroupsCreateNew"));
                    return QList<QWidget *> { button };
                },
            .shortcuts = { ShortcutsHelper::defined().createNew.bind([this] { create(); }) },
            .onOpen =
                [this](QWidget *, const CustomerGroup &group) {
                    startFlow(this, runOpen(group.customerGroupUid));
                } });
    column->addWidget(m_view);
}

void CustomerGroupsPage::create()
{
    startFlow(this, runCreate());
}

QCoro::Task<> CustomerGroupsPage::runCreate()
{
    const QPointer<CustomerGroupsPage> self(this);
    const auto created = co_await CustomerGroupCreateDialog::open(this, m_screens);
    // A cancelled create ends here without a reload, since the list has not changed. After a
    // successful one, runOpen does the reload.
    if (!self || !created)
        co_return;
    co_await runOpen(created->customerGroupUid);
}

// Takes the uid by value because the coroutine still needs it after suspending. An opener given to
// the constructor replaces the standard dialog, and the list is reloaded after either one,
// whatever happened in it, provided the page still exists.
QCoro::Task<> CustomerGroupsPage::runOpen(QString customerGroupUid)
{
    const QPointer<CustomerGroupsPage> self(this);
    if (m_openGroup)
        co_await m_openGroup(this, customerGroupUid);
    else
        co_await CustomerGroupOpenDialog::open(this, m_screens, customerGroupUid);
    if (self)
        m_view->refresh();
}
