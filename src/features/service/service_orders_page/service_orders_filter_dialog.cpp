/*
 * Builds the service order filter as a set of controls over a live cubit. The dialog keeps no
 * draft of its own: a change in a control starts a task on the cubit, and the controls read their
 * values from the cubit's filter. Service types and stores have to be read first, so each sits in
 * a section that shows an indicator until its own read ends and does not hold up the rest. The
 * result count follows the cubit's state as well. The handlers hold the cubit as a plain pointer,
 * so it has to outlive the dialog's controls.
 */
#include "features/service/service_orders_page/service_orders_filter_dialog.h"

#include "data/repository/service_repository.h"
#include "data/repository/store_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/paging/filter_sections.h"
#include "features/paging/global_filter_dialog.h"
#include "features/service/service_orders_page/service_orders_cubit.h"
#include "features/service/service_screens.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/display/dividers.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// A check box over one value of the filter.
GlobalCheckboxListTileWidget *box(ServiceOrdersCubit *cubit, const QString &title,
    std::function<bool(const ServiceOrderFilter &)> read,
    std::function<QCoro::Task<>(bool)> onChanged)
{
    // The tick is read through the cubit at the time of asking, not from a copy taken here, so a
    // box also follows changes made elsewhere, such as a reset.
    return FilterSections::followingBox(
        cubit, title, [cubit, read] { return read(cubit->filter()); },
        [cubit, onChanged](bool ticked) { startFlow(cubit, onChanged(ticked)); });
}

// Plain text is set because a label otherwise guesses the format, and a text that looks like
// markup would be rendered instead of shown as written.
QWidget *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("role", QStringLiteral("titleSmall"));
    return label;
}

// A section over a list the dialog reads once: working, failed with its
// message, or the check boxes.
template <class List> class ReadSection final : public QWidget {
public:
    // The build function is only stored here; it runs in load(), once there is a list to give it.
    ReadSection(
        QString errorTitle, std::function<QWidget *(const List &)> build, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_errorTitle(std::move(errorTitle))
        , m_build(std::move(build))
    {
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
        // The body is never null from here on, so load() can delete and replace it without a
        // check.
        m_body = new GlobalWorkingIndicatorWidget(24);
        m_column->addWidget(m_body);
    }
    // The task is taken by value, so it lives in this coroutine's frame for as long as the read is
    // pending.
    QCoro::Task<> load(QCoro::Task<List> read)
    {
        // The dialog can be closed while the read is pending, which destroys this section. The
        // guarded pointer turns null then, and no member may be touched after the wait until it
        // has been checked.
        const QPointer<ReadSection> self(this);
        // The optional tells a failed read from one that found nothing: a list with zero items
        // still goes to the build function, and only an exception leads to the error widget.
        std::optional<List> list;
        QString failure;
        try {
            list = co_await std::move(read);
        } catch (...) {
            failure = exceptionMessage(std::current_exception());
        }
        if (!self)
            co_return;
        // Deleting the old body also takes it out of the layout, so the section holds one body at
        // a time.
        delete m_body;
        if (list) {
            // This runs outside the try block, so an exception thrown while building the boxes is
            // not shown as a failed read.
            m_body = m_build(*list);
        } else {
            m_body = new GlobalErrorWidget(m_errorTitle, failure, {}, true);
            m_body->setObjectName(QStringLiteral("sectionError"));
        }
        m_column->addWidget(m_body);
    }

private:
    QString m_errorTitle;
    std::function<QWidget *(const List &)> m_build;
    QVBoxLayout *m_column;
    QWidget *m_body;
};

} // namespace

GlobalFilterDialog *ServiceOrdersFilterDialog::build(
    QWidget *context, ServiceOrdersCubit *cubit, const ServiceScreens &screens)
{
    // This reference serves only for the starting values below. The handlers ask the cubit again
    // instead of capturing it.
    const ServiceOrderFilter &filter = cubit->filter();
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const auto divider = [column] { column->addWidget(new GlobalHDividerWidget); };

    // Created.
    column->addWidget(caption(t().created()));
    auto *from = new GlobalDateFieldWidget({ .autofocus = true,
        .showDatePicker = true,
        .labelText = t().fromDate(),
        .initialDate = filter.fromDate.value,
        .onChanged = [cubit](std::optional<QDate> day) {
            startFlow(cubit, cubit->onFromDateFilterChanged(day));
        } });
    from->setObjectName(QStringLiteral("fromDate"));
    auto *to = new GlobalDateFieldWidget({ .showDatePicker = true,
        .labelText = t().toDate(),
        .initialDate = filter.toDate.value,
        .onChanged = [cubit](std::optional<QDate> day) {
            startFlow(cubit, cubit->onToDateFilterChanged(day));
        } });
    to->setObjectName(QStringLiteral("toDate"));
    // A reset empties the from-date; a to-date the filter gains is shown.
    QObject::connect(cubit, &CubitBase::stateChanged, from, [from, cubit] {
        // A state change can arrive while the user is still typing a date; writing to the focused
        // field would overwrite the unfinished input.
        if (!from->hasFieldFocus())
            from->setInitialDate(cubit->filter().fromDate.value);
    });
    QObject::connect(cubit, &CubitBase::stateChanged, to, [to, cubit] {
        // Unlike the from-date, this field is written only when the filter holds a to-date;
        // without one it keeps what it shows.
        if (cubit->filter().toDate.value && !to->hasFieldFocus())
            to->setInitialDate(cubit->filter().toDate.value);
    });
    column->addWidget(from);
    column->addWidget(to);
    divider();

    // Assigned.
    column->addWidget(caption(t().assigned()));
    // The filter holds a list of assignees but the dropdown shows one, so the first is
    // preselected. The empty check must come before constFirst(), which requires at least one
    // element. The tenant repository is dereferenced here and must be set.
    auto *assigned = new FutureTenantUserDropdownWidget(*screens.tenants,
        { .labelText = t().choose(),
            .selectedUid = filter.assignedUserUids.isEmpty()
                ? std::nullopt
                : std::optional<QString>(filter.assignedUserUids.constFirst()),
            .onChanged = [cubit](const std::optional<TenantUser> &user) {
                startFlow(cubit,
                    cubit->onAssignedUserChanged(
                        user ? std::optional<QString>(user->tenantUserUid) : std::nullopt));
            } });
    assigned->setObjectName(QStringLiteral("assignedUser"));
    column->addWidget(assigned);
    divider();

    // Status.
    QList<QWidget *> states;
    for (ServiceStateENUM state : offeredServiceStates()) {
        // The state is captured by value, as the loop variable is gone by the time a box is
        // ticked.
        states << box(
            cubit, label(state),
            [state](const ServiceOrderFilter &f) { return f.isServiceStateFilterActive(state); },
            [cubit, state](
                bool ticked) { return cubit->onStateFilterValueChanged(ticked, state); });
    }
    column->addWidget(
        FilterSections::boxGroup(t().status(), QStringLiteral("stateSection"), states));
    divider();

    // Service types.
    auto *types = new ReadSection<ServiceTypeListResponse>(
        t().serviceOrderFilterErrorCouldNotGetServiceTypes(),
        [cubit](const ServiceTypeListResponse &list) -> QWidget * {
            QList<QWidget *> boxes;
            for (const ServiceType &type : list.items) {
                // The uid is copied because the list belongs to the coroutine in load() and is
                // gone once that ends, while the boxes live on.
                const QString uid = type.serviceTypeUid;
                boxes << box(
                    cubit, type.name,
                    [uid](const ServiceOrderFilter &f) { return f.isServiceTypeFilterActive(uid); },
                    [cubit, uid](bool ticked) {
                        return cubit->onServiceTypeFilterValueChanged(ticked, uid);
                    });
            }
            return new GlobalFilterCheckboxColumnWidget(t().serviceOrderFilterTypeTitle(), boxes);
        });
    types->setObjectName(QStringLiteral("typeSection"));
    startFlow(types,
        types->load(screens.service->listServiceTypes(
            shared_device::tenantUid(), SortDirectionENUM::desc)));
    column->addWidget(types);
    divider();

    // Created by store.
    auto *stores
        = new ReadSection<StoreListResponse>(t().serviceOrderFilterErrorCouldNotGetStores(),
            [cubit](const StoreListResponse &list) -> QWidget * {
                QList<QWidget *> boxes;
                for (const Store &store : list.items) {
                    const QString uid = store.storeUid;
                    boxes << box(
                        cubit, store.name,
                        [uid](const ServiceOrderFilter &f) { return f.isStoreFilterActive(uid); },
                        [cubit, uid](bool ticked) {
                            return cubit->onCreatedFromStoreFilterValueChanged(ticked, uid);
                        });
                }
                return new GlobalFilterCheckboxColumnWidget(
                    t().serviceOrderFilterCreatedByStoresTitle(), boxes);
            });
    stores->setObjectName(QStringLiteral("storeSection"));
    // Only the stores of the organization that the device's store belongs to are asked for. This
    // read runs alongside the one for service types; neither waits for the other.
    startFlow(stores,
        stores->load(screens.stores->listStores(shared_device::tenantUid(), std::nullopt,
            std::nullopt, std::nullopt, shared_device::store().organizationUid)));
    column->addWidget(stores);
    divider();

    // Priority.
    QList<QWidget *> priorities;
    for (PriorityENUM priority : offeredPriorities()) {
        priorities << box(
            cubit, label(priority),
            [priority](const ServiceOrderFilter &f) { return f.isPriorityFilterActive(priority); },
            [cubit, priority](
                bool ticked) { return cubit->onPriorityFilterValueChanged(ticked, priority); });
    }
    column->addWidget(
        FilterSections::boxGroup(t().priority(), QStringLiteral("prioritySection"), priorities));

    auto *dialog = new GlobalFilterDialog(
        { .count = cubit->resultCount(),
            .onSubmit = [] {},
            .onReset = [cubit] { startFlow(cubit, cubit->onFilterReset()); },
            .content = content },
        context);
    // The count changes only once the item list is complete. If 12 orders were found and a new
    // search then finds 7, the button stays at 12 while the search runs and goes straight to 7.
    QObject::connect(cubit, &CubitBase::stateChanged, dialog, [dialog, cubit] {
        if (cubit->state().itemList.isComplete())
            dialog->setCount(cubit->resultCount());
    });
    return dialog;
}

QCoro::Task<> ServiceOrdersFilterDialog::open(
    QWidget *context, ServiceOrdersCubit *cubit, const ServiceScreens &screens)
{
    // The screens are used only while the dialog is built, before the wait, and no handler keeps
    // the reference.
    co_await GlobalFilterDialog::open(build(context, cubit, screens));
}
