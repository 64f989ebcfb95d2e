/*
 * Builds the dialog that records a new event on the open service order. open() turns the user away
 * while needed data is not loaded; the constructor then takes the starting status, visibility and
 * message types from the cubit's state, and the controls edit only the dialog's own members.
 * renderChoices() rebuilds the part for public events when the status or visibility changes.
 * submit() hands the members to the cubit, and the listener made in the constructor turns
 * createServiceEventState into the loading overlay, the banners and closing with true.
 */
#include "features/service/service_order_open/service_order_create_event_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/dividers.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/focus/focus_helpers.h"
#include "ui/focus/form_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QVBoxLayout>

// Both texts are trimmed first, so one of blanks alone counts as missing. With an address and a
// mobile number but no SMS extension the list is just email; with the extension it is email, then
// sms.
QList<MessageTypeENUM> ServiceOrderCreateEventDialog::availableMessageTypes(
    const QString &email, const QString &mobile, bool tenantHasSms)
{
    QList<MessageTypeENUM> types;
    if (!email.trimmed().isEmpty())
        types << MessageTypeENUM::email;
    if (!mobile.trimmed().isEmpty() && tenantHasSms)
        types << MessageTypeENUM::sms;
    return types;
}

// Reads the statuses, the customer and the held order without testing them, so all three must be
// loaded before this runs.
ServiceOrderCreateEventDialog::ServiceOrderCreateEventDialog(ServiceOrderOpenCubit *cubit,
    std::optional<QString> note, VisibilityENUM initialVisibility, QWidget *parent)
    : GlobalDialog({ .title = t().update() }, parent)
    , m_cubit(cubit)
    , m_note(std::move(note))
    , m_visibility(initialVisibility)
{
    setObjectName(QStringLiteral("serviceOrderCreateEventDialog"));
    const ServiceOrderOpenState &state = cubit->state();
    const QList<ServiceStatusWithPosition> statuses = *state.serviceStatuses.data;
    // Preselects the order's present status by uid. Without a match m_status stays empty, and
    // submit() does nothing until a status is chosen.
    for (const auto &status : statuses) {
        if (status.serviceStatusUid == state.heldServiceOrder()->serviceStatusUid)
            m_status = status;
    }
    const Customer &customer = *state.customer.data;
    m_available = availableMessageTypes(
        customer.email, customer.mobile, shared_device::info().tenantHasSMSExtension());
    // What can be sent starts ticked; the user unticks what should not go out.
    m_selected = m_available;

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *status = serviceTypeStatusDropdown({ .statuses = statuses,
        .value = m_status,
        .labelText = t().status(),
        .isRequired = true,
        .autofocus = true,
        .onChanged = [this](const std::optional<ServiceStatusWithPosition> &chosen) {
            // The final report box depends on the chosen status, so the choices are rebuilt before
            // the focus is asked to move on.
            m_status = chosen;
            renderChoices();
            nextFocusDelayed(focusWidget());
        } });
    status->setObjectName(QStringLiteral("eventStatusDropdown"));
    column->addWidget(status);
    auto *visibility = new GlobalDropDownButtonWidget<VisibilityENUM>(
        { .items = { VisibilityENUM::internal, VisibilityENUM::public_ },
            .itemLabel = [](const VisibilityENUM &v) { return label(v); },
            .value = m_visibility,
            .onChanged =
                [this](const std::optional<VisibilityENUM> &chosen) {
                    // An empty choice is ignored, because m_visibility has no "none" to store.
                    if (!chosen)
                        return;
                    m_visibility = *chosen;
                    renderChoices();
                } },
        { .labelText = requiredFieldLabel(t().serviceOrderEventTypeDropdownLabel(), true)
                           .value_or(t().serviceOrderEventTypeDropdownLabel()),
            .isRequired = true,
            .checkmarkAtEnd = true });
    visibility->setObjectName(QStringLiteral("eventVisibilityDropdown"));
    column->addWidget(visibility);
    // This container stays for the dialog's life; renderChoices() replaces only what is in it.
    m_choices = new QWidget;
    m_choicesColumn = new QVBoxLayout(m_choices);
    m_choicesColumn->setContentsMargins(0, 0, 0, 0);
    m_choicesColumn->setSpacing(8);
    column->addWidget(m_choices);
    auto *confirm = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().confirm(), .expandWidth = true });
    confirm->setObjectName(QStringLiteral("confirmEvent"));
    column->addWidget(confirm);
    addKeyHandler(content,
        shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = [this] { submit(); } })));
    setContent(content);
    renderChoices();

    cubit->listen(
        this, [this](const ServiceOrderOpenState &, const ServiceOrderOpenState &current) {
            const auto &op = current.createServiceEventState;
            const bool busy = op.status == AsyncStatus::inProgress;
            // The listener also hears state changes that leave this operation alone, so the
            // overlay is touched only when busy differs from what is shown. In progress, in
            // progress, complete gives one show() and one hide().
            if (busy != m_overlayShown) {
                m_overlayShown = busy;
                if (busy)
                    GlobalLoadingOverlayWidget::of(this).show();
                else
                    GlobalLoadingOverlayWidget::of(this).hide();
            }
            if (op.status == AsyncStatus::error)
                GlobalBanner::showErrorBanner(op.error.value_or(t().somethingWentWrong()));
            if (op.status == AsyncStatus::complete) {
                GlobalBanner::showSuccessBanner(t().serviceOrderOpenServiceWasUpdated());
                closeWith(true);
            }
        });
}

QCoro::Task<std::optional<bool>> ServiceOrderCreateEventDialog::open(
    QWidget *context, ServiceOrderOpenCubit *cubit, std::optional<QString> note)
{
    const ServiceOrderOpenState &state = cubit->state();
    // Tested before the dialog is made, because its constructor dereferences all three.
    if (!state.heldServiceOrder() || !state.serviceStatuses.data || !state.customer.data) {
        GlobalBanner::showErrorBanner(t().somethingWentWrong());
        co_return std::nullopt;
    }
    co_return co_await awaitResult<bool>(new ServiceOrderCreateEventDialog(
        cubit, std::move(note), VisibilityENUM::internal, context));
}

// Makes no test of the state, unlike open(): the caller answers for the loaded data.
ServiceOrderCreateEventDialog *ServiceOrderCreateEventDialog::create(ServiceOrderOpenCubit *cubit,
    std::optional<QString> note, VisibilityENUM visibility, QWidget *parent)
{
    return new ServiceOrderCreateEventDialog(cubit, std::move(note), visibility, parent);
}

// Builds the checkboxes anew from m_finalReport, m_selected and m_available. The answers live in
// those members, so they outlast a rebuild and a spell of being hidden.
void ServiceOrderCreateEventDialog::renderChoices()
{
    // Has to be asked before the deletion, while the focused checkbox still exists.
    const bool hadFocus = m_choices->isAncestorOf(focusWidget());
    // Direct children only: each takes its own children with it, so a recursive list would delete
    // those twice. The layout is no widget and stays.
    qDeleteAll(m_choices->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    if (m_visibility != VisibilityENUM::public_) {
        m_choices->hide();
        return;
    }
    m_choices->show();
    QWidget *first = nullptr;
    if (m_status && m_status->state == ServiceStateENUM::complete) {
        auto *report = new GlobalCheckboxListTileWidget(
            { .title = t().serviceOrderEventfinalReportCheckboxLabel(),
                .value = m_finalReport,
                .onChanged = [this](bool value) { m_finalReport = value; } });
        report->setObjectName(QStringLiteral("finalReportCheckbox"));
        m_choicesColumn->addWidget(report);
        first = report;
    }
    m_choicesColumn->addWidget(new GlobalHDividerWidget);
    auto *header = new QLabel(t().serviceOrderOpenCreateEventNotificationsHeader());
    header->setTextFormat(Qt::PlainText);
    header->setProperty("role", QStringLiteral("titleSmall"));
    m_choicesColumn->addWidget(header);
    const auto box = [this](MessageTypeENUM type, const QString &title, const QString &name) {
        auto *check = new GlobalCheckboxListTileWidget({ .title = title,
            .value = m_selected.contains(type),
            .onChanged =
                [this, type](bool value) {
                    // Keeps a type from being listed twice.
                    if (value && !m_selected.contains(type))
                        m_selected << type;
                    if (!value)
                        m_selected.removeAll(type);
                },
            .disabled = !m_available.contains(type) });
        check->setObjectName(name);
        m_choicesColumn->addWidget(check);
        return check;
    };
    // E-mail is listed even when it cannot be sent, then disabled and unticked, while SMS is left
    // out altogether.
    QWidget *email = box(MessageTypeENUM::email, t().email(), QStringLiteral("emailCheckbox"));
    if (!first)
        first = email;
    if (m_available.contains(MessageTypeENUM::sms))
        box(MessageTypeENUM::sms, QStringLiteral("SMS"), QStringLiteral("smsCheckbox"));
    // The focus lands on the topmost checkbox: the final report if it is there, else e-mail.
    if (hadFocus && first)
        first->setFocus(Qt::OtherFocusReason);
}

// Used by the confirm button and the form's submit shortcut. It does not close the dialog; the
// listener does that when the cubit reports the event as complete.
void ServiceOrderCreateEventDialog::submit()
{
    if (!m_status)
        return;
    startFlow(m_cubit,
        m_cubit->onCreateServiceEvent(
            m_finalReport, m_note, m_selected, m_status->serviceStatusUid, m_visibility));
}
