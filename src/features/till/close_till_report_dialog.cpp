#include "features/till/close_till_report_dialog.h"

#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/validators/form_validator.h"
#include "features/till/till_widgets.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/scroll_areas.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

qint64 differenceOf(const TillCubit *till)
{
    if (!till || !till->state().tillData.data)
        return 0;
    return till->state().tillData.data->cashReport.cashDifferenceAmount;
}

GlobalDialogArgs frame(qint64 difference)
{
    GlobalDialogArgs args;
    args.title = t().tillClosedCashReportDialogTitle();
    args.height = 720;
    // With a difference only the submit button leaves the dialog.
    if (difference != 0)
        args.onClose = [] {};
    return args;
}

QString amountText(std::optional<qint64> hundredths)
{
    return hundredths ? toPrice(*hundredths).displayable() : QString();
}

QWidget *section(const QString &title, QList<std::pair<QWidget *, QWidget *>> rows)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *heading = tillLabel(title, TextStyleRole::titleSmall);
    applyTillLabelStyle(heading, 600);
    column->addWidget(heading);
    column->addWidget(new GlobalIntrinsicKeyValuesWidget({ .entries = std::move(rows) }));
    return box;
}

} // namespace

CloseTillReportDialog::CloseTillReportDialog(TillCubit *till, QWidget *parent)
    : GlobalDialog(frame(differenceOf(till)), parent)
    , m_till(till)
    , m_difference(differenceOf(till))
{
    setObjectName(QStringLiteral("closeTillReportDialog"));
    const DeviceInfo device = till ? till->deviceInfo() : DeviceInfo::empty();
    const TillCashReport report = till && till->state().tillData.data
        ? till->state().tillData.data->cashReport
        : TillCashReport {};
    using KV = GlobalIntrinsicKeyValuesWidget;

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addWidget(section(t().information(),
        {
            { KV::key(t().store()), KV::value(device.storeName()) },
            { KV::key(t().date()),
                KV::value(report.closedAt
                        ? toUserFacedTime(*report.closedAt, { .includeDate = true })
                        : QString()) },
            { KV::key(t().user()), KV::value(report.closedByDisplayName) },
            { KV::key(t().till()), KV::value(device.till.displayName()) },
        }));

    auto *differenceKey = tillLabel(t().tillClosedCashReportDifferenceAmountLabel());
    m_differenceValue = tillLabel(toPrice(m_difference).displayable());
    m_differenceValue->setObjectName(QStringLiteral("closeTillReportDifference"));
    const bool differs = m_difference != 0;
    for (QLabel *label : { differenceKey, m_differenceValue })
        styleTillLabel(label, 600, [differs]() -> std::optional<QColor> {
            return differs ? FixedColors::destructiveRed : FixedColors::successGreen;
        });
    column->addWidget(section(t().details(),
        {
            { KV::key(t().tillClosedCashReportChangeAmountLabel()),
                KV::value(amountText(report.changeAmount)) },
            { KV::key(t().tillClosedCashReportCashRevenueAmountLabel()),
                KV::value(amountText(report.cashRevenueAmount)) },
            { KV::key(t().tillClosedCashReportCountedAmountLabel()),
                KV::value(amountText(report.countedAmount)) },
            { KV::key(t().tillClosedCashReportWithdrawalAmountLabel()),
                KV::value(amountText(report.withdrawalAmount)) },
            { KV::key(t().tillClosedCashReportBankDepositAmountLabel()),
                KV::value(amountText(report.bankdepositAmount)) },
            { differenceKey, m_differenceValue },
        }));

    GlobalTextFieldWidget::Args comment;
    comment.autofocus = differs;
    comment.labelText = differs ? t().comment() + QStringLiteral(" *") : t().comment();
    comment.minLines = 3;
    comment.maxLines = 5;
    comment.isRequired = differs;
    comment.autovalidateMode = AutovalidateMode::onUserInteraction;
    comment.accessibleName = t().comment();
    if (differs)
        comment.validator
            = [](const QString &text) { return FormValidator::ensureNotEmpty(text.trimmed()); };
    m_comment = new GlobalTextFieldWidget(comment);
    m_comment->setObjectName(QStringLiteral("closeTillReportComment"));
    column->addWidget(m_comment);

    m_submit = GlobalButtonPrimary::submit([this] { submit(); },
        { .label = t().complete(), .autofocus = !differs, .expandWidth = true });
    m_submit->setObjectName(QStringLiteral("closeTillReportSubmit"));
    column->addWidget(m_submit);

    auto *scroll = new GlobalSingleChildScrollViewWidget(content, {});
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setContent(new GlobalFormShortcuts(scroll, { .onSubmit = [this] { submit(); } }));
    setFocusProxy(differs ? m_comment->editor() : static_cast<QWidget *>(m_submit));

    m_feedback = new TillOperationFeedback(this, [this] { complete(); });
    if (m_till)
        connect(m_till, &CubitBase::stateChanged, this,
            [this] { m_feedback->follow(m_till->state().updateCashReportState); });
}

void CloseTillReportDialog::submit()
{
    if (m_till && m_till->state().updateCashReportState.isInProgress())
        return;
    if (m_comment->errorText())
        return;
    const QString text = m_comment->text();
    if (text.isEmpty() || !m_till) {
        complete();
        return;
    }
    startFlow(m_till, m_till->onUpdateCashReport(text));
}

void CloseTillReportDialog::complete()
{
    closeWithoutResult();
}

QCoro::Task<> CloseTillReportDialog::open(QWidget *context, TillCubit *till)
{
    auto *dialog = new CloseTillReportDialog(till, context);
    co_await GlobalDialog::showAndWait(dialog);
    GlobalBanner::showSuccessBanner(t().tillClosedSuccessMessage());
}
