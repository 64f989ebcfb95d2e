/*
 * Lets the user rename a campaign, change its period or activate it, each in a dialog over one
 * cubit. Input is checked in the dialog, then handed to the cubit as a flow. The dialog does not
 * wait for that flow: it listens to stateChanged, compares the previous and current operation
 * state, and shows the overlay, the banners or closes itself from that. The period and activation
 * dialogs share one builder, chosen by a flag. The cubit's state must already hold a campaign when
 * a dialog is built, since the fields are filled from it.
 */
#include "features/campaigns/campaign_open/campaign_small_dialogs.h"

#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "data/support/validators/form_validator.h"
#include "features/campaigns/campaign_open/campaign_open_cubit.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/fields/global_time_form_field_widget.h"
#include "ui/focus/form_helpers.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <tuple>

namespace {

// Seconds and milliseconds are dropped, so a picked 14:30:45 becomes 14:30:00 local time.
QDateTime joined(QDate date, QTime time)
{
    return QDateTime(date, QTime(time.hour(), time.minute()), Qt::LocalTime);
}

// The overlay while the followed operation runs; the banners of its
// outcome. Returns true when the operation completed.
template <class S>
bool followOutcome(QWidget *dialog, const S &before, const S &now, bool bannerFirst,
    const QString &success, const std::function<void()> &close)
{
    // The cubit signals a change of any part of its state. Without this check an unrelated change
    // would repeat the banner of an operation that had already finished.
    if (now == before)
        return false;
    // The overlay is settled before close() runs, so nothing below touches the dialog once it has
    // been closed.
    auto &overlay = GlobalLoadingOverlayWidget::of(dialog);
    now.isInProgress() ? overlay.show() : overlay.hide();
    // An error leaves the dialog open with the input still in it, so the user can correct it and
    // try again. The general text stands in when the error carries none.
    if (now.isError())
        GlobalBanner::showErrorBanner(now.error.value_or(t().somethingWentWrong()));
    if (!now.isComplete())
        return false;
    // The caller picks the order: the rename closes first and then shows the banner, the period
    // and activation dialogs do it the other way round.
    if (bannerFirst) {
        GlobalBanner::showSuccessBanner(success);
        close();
    } else {
        close();
        GlobalBanner::showSuccessBanner(success);
    }
    return true;
}

// A campaign whose period ended before today applies to no sale once it
// is active: the activation goes on, as the backend takes it, but only
// after the user has been told and still wants it.
QCoro::Task<> activateAfterAsking(QPointer<GlobalConfirmDialog> dialog,
    QPointer<CampaignOpenCubit> cubit, std::optional<QDateTime> from, std::optional<QDateTime> to,
    QDateTime campaignEnd)
{
    // An end edited in the dialog wins over the campaign's stored one; with no edit, to is empty
    // and the stored end decides.
    const QDateTime end = to.value_or(campaignEnd);
    // Only a new campaign is activated; the others are refused at once, and
    // the refusal says why.
    const bool activates = cubit && cubit->state().isLoaded()
        && cubit->state().campaign().status == CampaignStatusENUM::new_;
    // Only whole local days are compared. An end of yesterday 23:59 brings up the question, while
    // an end of today 08:00 does not, even at 15:00. An invalid end skips the question.
    if (activates && end.isValid() && end.toLocalTime().date() < localNow().date()) {
        const std::optional<bool> anyway
            = co_await GlobalConfirmDialog::open(dialog, GlobalConfirmDialogType::confirm,
                { .title = t().campaignActivateButtonLabel(),
                    .bodyText = t().campaignEndedActivateAnywayQuestion(formatDate(end)) });
        // The dialog or the cubit may have gone while the question was open, so both are looked at
        // again after the wait. Closing the question without an answer counts as no.
        if (!dialog || !cubit || !anyway.value_or(false))
            co_return;
    }
    // Empty from and to are passed on as they are, which is how an activation without an edited
    // period reaches the cubit.
    if (cubit)
        startFlow(cubit, cubit->onCampaignActivated(from, to));
}

} // namespace

namespace {
constexpr int kDateRangeDialogWidth = 600;
} // namespace

// Holds the two ends of a period as separate date and time parts, because the user edits them in
// separate fields. The parts of an invalid start or end stay empty, and that end is not reported
// until both its date and its time have been given.
CampaignValidDateRangeWidget::CampaignValidDateRangeWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("campaignValidDateRange"));
    if (m_args.validFrom.isValid()) {
        m_startDate = m_args.validFrom.date();
        m_startTime = m_args.validFrom.time();
    }
    if (m_args.validTo.isValid()) {
        m_endDate = m_args.validTo.date();
        m_endTime = m_args.validTo.time();
    }
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Builds the date and time field of one end and appends them to the row. It reads the stored
    // parts for the initial values, so they must be set before it is called.
    const auto side = [this, row](bool start) {
        auto *dateField = new GlobalDateFieldWidget({ .autofocus = start,
            .isRequired = true,
            .labelText = requiredFieldLabel(start ? t().validFromDate() : t().validToDate())
                             .value_or(QString()),
            .initialDate = start ? m_startDate : m_endDate,
            .onChanged = [this, start](std::optional<QDate> day) {
                // A cleared date keeps the last one in place and reports nothing.
                if (!day)
                    return;
                (start ? m_startDate : m_endDate) = *day;
                changed();
            } });
        dateField->setAccessibleName(start ? t().validFromDate() : t().validToDate());
        auto *timeField
            = new GlobalTimeFormFieldWidget({ .initialTime = start ? m_startTime : m_endTime,
                .onChanged =
                    [this, start](std::optional<QTime> time) {
                        // The same goes for a cleared time, so the stored value can be older than
                        // what the field shows; validate() refuses an emptied time field for that
                        // reason.
                        if (!time)
                            return;
                        (start ? m_startTime : m_endTime) = *time;
                        changed();
                    },
                .onSubmitted = [this] { focusNextChild(); } });
        // The time field is given no label of its own, so its accessible name is made from the
        // label of the date beside it.
        timeField->setAccessibleName(
            (start ? t().validFromDate() : t().validToDate()) + QStringLiteral(" HH:MM"));
        row->addWidget(dateField, 1);
        row->addSpacing(8);
        row->addWidget(timeField);
        return std::pair { dateField, timeField };
    };
    // Each call appends to the row, so the order of the calls and of the arrow between them is the
    // order on screen.
    std::tie(m_fromDate, m_fromTime) = side(true);
    row->addSpacing(12);
    auto *arrow = new QLabel(QStringLiteral("\u2192"));
    arrow->setFixedHeight(48);
    arrow->setAlignment(Qt::AlignCenter);
    row->addWidget(arrow);
    row->addSpacing(12);
    std::tie(m_toDate, m_toTime) = side(false);
}

// Reports each end that is complete, not just the edited one. Changing only the end time therefore
// also reports the unchanged start, and an activation then sends both.
void CampaignValidDateRangeWidget::changed()
{
    if (m_startDate && m_startTime && m_args.onValidFromChanged)
        m_args.onValidFromChanged(joined(*m_startDate, *m_startTime));
    if (m_endDate && m_endTime && m_args.onValidToChanged)
        m_args.onValidToChanged(joined(*m_endDate, *m_endTime));
}

// Goes through all four fields without stopping at the first bad one, so that both time fields get
// their message when both are empty.
bool CampaignValidDateRangeWidget::validate()
{
    bool valid = true;
    for (GlobalDateFieldWidget *field : { m_fromDate, m_toDate }) {
        if (field->errorText())
            valid = false;
    }
    for (GlobalTimeFormFieldWidget *field : { m_fromTime, m_toTime }) {
        // A cleared field must not send the last value it held.
        if (field->text().trimmed().isEmpty()) {
            field->field()->setErrorText(t().fieldIsRequired());
            valid = false;
        } else if (field->errorText()) {
            valid = false;
        }
    }
    return valid;
}

CampaignChangeNameDialog::CampaignChangeNameDialog(CampaignOpenCubit *cubit, QWidget *parent)
    : GlobalDialog({ .title = t().campaignEditNameButtonLabel() }, parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("campaignChangeNameDialog"));
    setAccessibleName(t().campaignEditNameButtonLabel());
    const Campaign &campaign = cubit->state().campaign();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    m_name = new GlobalTextFieldWidget({ .autofocus = true,
        .initialValue = campaign.name,
        .labelText = t().name(),
        .helperText = t().campaignNameInputHelperText(),
        .validator = FormValidator::ensureNotEmpty,
        .isRequired = true });
    m_name->setAccessibleName(t().name());
    column->addWidget(m_name);
    m_displayName = new GlobalTextFieldWidget({ .initialValue = campaign.displayName,
        .labelText = t().displayName(),
        .helperText = t().campaignDisplayNameInputHelperText(),
        .validator = FormValidator::ensureNotEmpty,
        .isRequired = true });
    m_displayName->setAccessibleName(t().displayName());
    column->addWidget(m_displayName);
    auto *save
        = new GlobalButtonPrimary({ .label = t().save(),
                                      .shortcutLabel = ShortcutsHelper::defined().submit.label(),
                                      .expandWidth = true },
            [this] { submit(); });
    save->setObjectName(QStringLiteral("campaignChangeNameSave"));
    column->addWidget(save);
    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } }));
    // The dialog is the context of the connection, so the handler ends with it. Renaming is
    // followed through campaignDetailsUpdateState, which the period dialog follows too.
    connect(cubit, &CubitBase::stateChanged, this, [this] {
        if (!m_cubit)
            return;
        followOutcome(this, m_cubit->previousState().campaignDetailsUpdateState,
            m_cubit->state().campaignDetailsUpdateState, false,
            t().campaignNameUpdatedSuccessBannerText(), [this] { closeWithoutResult(); });
    });
}

// Reached from both the save button and the submit shortcut, so the checks sit here and not in
// either caller.
void CampaignChangeNameDialog::submit()
{
    const bool nameBad = m_name->errorText().has_value();
    const bool displayBad = m_displayName->errorText().has_value();
    if (nameBad || displayBad || !m_cubit)
        return;
    // The display name goes first and the name second, the reverse of their order on screen.
    startFlow(m_cubit, m_cubit->onCampaignNameUpdated(m_displayName->text(), m_name->text()));
}

QCoro::Task<> CampaignChangeNameDialog::open(QWidget *context, CampaignOpenCubit *cubit)
{
    co_await GlobalDialog::awaitResult<bool>(new CampaignChangeNameDialog(cubit, context));
}

// Builds both dialogs around the same period fields. The flag decides which values are sent at
// first, which cubit method is called and which operation state is followed.
GlobalConfirmDialog *CampaignDateRangeDialog::build(
    QWidget *context, CampaignOpenCubit *cubit, bool activate)
{
    const Campaign &campaign = cubit->state().campaign();
    // The values to send: the activation starts with none (then only the
    // status goes out), the validity dialog with the campaign's own.
    struct Values {
        std::optional<QDateTime> from;
        std::optional<QDateTime> to;
    };
    // Shared by the field callbacks, which write it, and the confirm action, which reads it when
    // pressed; it has to outlive this function.
    auto values = std::make_shared<Values>();
    if (!activate)
        *values = { campaign.validFrom, campaign.validTo };
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (activate) {
        column->addWidget(kitText(t().campaignActivateButtonLabel(), TextStyleRole::titleMedium));
        column->addSpacing(20);
    }
    auto *range = new CampaignValidDateRangeWidget({ .validFrom = campaign.validFrom,
        .validTo = campaign.validTo,
        .onValidFromChanged = [values](QDateTime v) { values->from = v; },
        .onValidToChanged = [values](QDateTime v) { values->to = v; } });
    column->addWidget(range);
    // The confirm and cancel actions are created before the dialog they need, so they share this
    // holder, which is filled once the dialog exists.
    auto dialogRef = std::make_shared<QPointer<GlobalConfirmDialog>>();
    QPointer<CampaignOpenCubit> guard(cubit);
    QPointer<CampaignValidDateRangeWidget> rangeRef(range);
    // The campaign's end is copied here, because campaign refers into the cubit's state and the
    // action runs long after this function has returned.
    auto confirm = [guard, rangeRef, values, activate, dialogRef, end = campaign.validTo] {
        if (!guard || !rangeRef || !rangeRef->validate())
            return;
        if (activate) {
            // The flow is started on the dialog and not on the cubit, since it may first have to
            // ask a question over it.
            if (*dialogRef)
                startFlow(*dialogRef,
                    activateAfterAsking(*dialogRef, guard, values->from, values->to, end));
        } else if (values->from && values->to)
            startFlow(guard, guard->onValidDateRangeChanged(*values->from, *values->to));
    };
    auto cancel = [dialogRef] {
        if (*dialogRef)
            (*dialogRef)->closeWithoutResult();
    };
    auto *dialog = new GlobalConfirmDialog(GlobalConfirmDialogType::confirm,
        { .title = activate ? t().campaignActivateButtonLabel()
                            : t().campaignEditTimePeriodButtonLabel(),
            .bodyContent = body,
            // Two date and time pairs side by side need more than 540: at that
            // width the date boxes were pressed under the year's digits.
            .width = kDateRangeDialogWidth },
        std::move(confirm), std::move(cancel), false, context);
    *dialogRef = dialog;
    dialog->setObjectName(activate ? QStringLiteral("campaignActivateDialog")
                                   : QStringLiteral("campaignChangeValidDateRangeDialog"));
    dialog->setAccessibleName(
        activate ? t().campaignActivateButtonLabel() : t().campaignEditTimePeriodButtonLabel());
    // Activation is followed through the status update and the period through the details update.
    // Following the wrong one would leave the dialog open after a success.
    QObject::connect(cubit, &CubitBase::stateChanged, dialog, [dialog, guard, activate] {
        if (!guard)
            return;
        const auto close = [dialog] { dialog->closeWithoutResult(); };
        if (activate)
            followOutcome(dialog, guard->previousState().campaignUpdateStatusState,
                guard->state().campaignUpdateStatusState, true,
                t().campaignActivatedSuccessBannerText(), close);
        else
            followOutcome(dialog, guard->previousState().campaignDetailsUpdateState,
                guard->state().campaignDetailsUpdateState, true,
                t().campaignTimePeriodUpdatedSuccessBannerText(), close);
    });
    return dialog;
}

QCoro::Task<> CampaignChangeValidDateRangeDialog::open(QWidget *context, CampaignOpenCubit *cubit)
{
    // No result is read: the dialog closes without one, and the outcome is found in the cubit's
    // state.
    co_await GlobalDialog::awaitResult<bool>(CampaignDateRangeDialog::build(context, cubit, false));
}

QCoro::Task<> CampaignActivateDialog::open(QWidget *context, CampaignOpenCubit *cubit)
{
    co_await GlobalDialog::awaitResult<bool>(CampaignDateRangeDialog::build(context, cubit, true));
}
