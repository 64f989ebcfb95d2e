#include "features/till/close_till_dialog.h"

#include "api/api_helper.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/till/counting_help.h"
#include "features/till/till_listener_dialog.h"
#include "features/till/till_widgets.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

QCoro::Task<bool> openCloseTillConfirmDialog(QWidget *context, std::optional<qint64> countedAmount)
{
    GlobalConfirmDialogOptions options;
    if (countedAmount) {
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(tillLabel(t().confirmClosingOfTillWithAmount()));
        auto *amount = tillLabel(toPrice(*countedAmount).displayable(), TextStyleRole::titleMedium);
        amount->setObjectName(QStringLiteral("closeTillConfirmAmount"));
        applyTillLabelStyle(amount, 700);
        column->addWidget(amount);
        options.bodyContent = body;
    } else {
        options.bodyText = t().closeTillDialogConfirmClosingOfTill();
    }
    const std::optional<bool> answer
        = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::confirm, options);
    co_return answer.value_or(false);
}

CloseTillDialog::CloseTillDialog(TillCubit *till, QWidget *parent)
    : GlobalDialog(GlobalDialogArgs { .title = t().closeTill() }, parent)
    , m_till(till)
{
    setObjectName(QStringLiteral("closeTillDialog"));
    const DeviceInfo device = till ? till->deviceInfo() : DeviceInfo::empty();
    auto *form = new QWidget;
    auto *column = tillFormColumn(form);

    const QList<ShortcutBinding> keys = tillFormKeys([this] { submit(); },
        device.till.hasCashDrawer() ? std::function<void()>([this] { openCountingHelp(); })
                                    : std::function<void()>());
    if (device.till.hasCashDrawer()) {
        m_countHelp = GlobalButtonPrimary::withShortcutHint(t().tillCountHelperOpen(),
            [this] { openCountingHelp(); }, tillCountHelpKey(),
            { .autofocus = true, .expandWidth = true });
        m_countHelp->setObjectName(QStringLiteral("closeTillCountHelpButton"));
        column->addWidget(m_countHelp);

        m_counted = new GlobalAmountTextFieldWidget({
            .labelText = t().tillCloseDialogCountedAmountFieldLabel(),
            .textAlign = Qt::AlignRight,
            .isRequired = true,
            .enabled = false,
            .readOnly = true,
            .allowZero = true,
            .fillColor = themeColors().backgroundAlt,
            .accessibleName = t().tillCloseDialogCountedAmountFieldLabel(),
        });
        m_counted->setObjectName(QStringLiteral("closeTillCountedField"));
        m_counted->setToolTip(t().useCountingHelpTooltip());
        column->addWidget(m_counted);

        m_bankDeposit = new GlobalAmountTextFieldWidget({
            .labelText = t().amountToBankOrSafe(),
            .onChanged = [this](const QString &) { followInputs(); },
            .isRequired = true,
            .allowDecimals = true,
            .allowNegative = false,
            .allowZero = true,
            .accessibleName = t().amountToBankOrSafe(),
        });
        m_bankDeposit->setObjectName(QStringLiteral("closeTillBankDepositField"));
        column->addWidget(m_bankDeposit);
        QPointer<QWidget> deposit = m_bankDeposit->editor();
        addKeyHandler(m_countHelp, [deposit](const QKeyEvent &event) {
            const bool onward = event.modifiers() == Qt::NoModifier
                && (event.key() == Qt::Key_Right || event.key() == Qt::Key_Tab);
            if (!onward || !deposit)
                return KeyResult::ignored;
            deposit->setFocus(Qt::TabFocusReason);
            return KeyResult::handled;
        });
    }
    m_reference = new GlobalTextFieldWidget({
        .labelText = t().eventualReference(),
        .accessibleName = t().eventualReference(),
    });
    m_reference->setObjectName(QStringLiteral("closeTillReferenceField"));
    column->addWidget(m_reference);
    if (device.till.hasCashDrawerWithControl()) {
        m_drawer = tillDrawerButton(m_till, QStringLiteral("closeTillDrawerButton"));
        column->addWidget(m_drawer, 0, Qt::AlignLeft);
    }
    m_confirm = tillConfirmButton([this] { submit(); }, QStringLiteral("closeTillConfirmButton"));
    column->addWidget(m_confirm);
    setContent(new GlobalCallbackShortcuts(form, ShortcutBindings(keys)));
    if (m_countHelp)
        setFocusProxy(m_countHelp);

    m_feedback = TillOperationFeedback::closingOnSuccess(
        this, m_till, &TillState::closeTillState, [] { return t().tillWasClosed(); });
    followInputs();
}

void CloseTillDialog::followInputs()
{
    const bool ready = (!m_counted || !m_counted->text().isEmpty())
        && (!m_bankDeposit || !m_bankDeposit->text().isEmpty());
    m_confirm->setEnabled(ready);
}

void CloseTillDialog::openCountingHelp()
{
    if (!m_countHelp)
        return;
    startFlow(this, runCountingHelp(QPointer<CloseTillDialog>(this)));
}

QCoro::Task<> CloseTillDialog::runCountingHelp(QPointer<CloseTillDialog> dialog)
{
    if (!dialog)
        co_return;
    const auto counted
        = co_await CountingHelpDialog::open(dialog, dialog->m_till, dialog->m_cashDetails);
    if (!dialog || !counted)
        co_return;
    dialog->m_cashDetails = counted->cashDetails;
    dialog->m_counted->setText(toPrice(counted->totalAmount).displayableRaw());
    dialog->followInputs();
    dialog->m_bankDeposit->editor()->setFocus(Qt::OtherFocusReason);
}

void CloseTillDialog::submit()
{
    if (m_asking || !m_till || m_till->state().closeTillState.isInProgress())
        return;
    startFlow(this, runSubmit(QPointer<CloseTillDialog>(this)));
}

QCoro::Task<> CloseTillDialog::runSubmit(QPointer<CloseTillDialog> dialog)
{
    if (!dialog)
        co_return;
    bool valid = true;
    if (dialog->m_counted)
        valid = !dialog->m_counted->errorText() && valid;
    if (dialog->m_bankDeposit)
        valid = !dialog->m_bankDeposit->errorText() && valid;
    if (!valid)
        co_return;
    CloseTillParams params;
    if (dialog->m_counted) {
        params.cashAmount = parseStringToApiDecimalValueOrNull(dialog->m_counted->text());
        params.bankdepositAmount
            = parseStringToApiDecimalValueOrNull(dialog->m_bankDeposit->text());
        if (!params.cashAmount || !params.bankdepositAmount)
            co_return;
        params.cashDetails = dialog->m_cashDetails;
    }
    const QString reference = dialog->m_reference->text();
    if (!reference.isEmpty())
        params.bankdepositReference = reference;
    dialog->m_asking = true;
    const bool confirmed = co_await openCloseTillConfirmDialog(dialog, params.cashAmount);
    if (!dialog)
        co_return;
    dialog->m_asking = false;
    if (!confirmed || !dialog->m_till)
        co_return;
    startFlow(dialog->m_till, dialog->m_till->onCloseTill(params, TillStatusENUM::closed));
}

QCoro::Task<std::optional<bool>> CloseTillDialog::open(QWidget *context, TillCubit *till)
{
    if (!till || !till->state().tillData.isComplete() || !till->state().tillData.data)
        co_return std::nullopt;
    if (!till->state().tillData.data->till.hasCashDrawer()) {
        QPointer<TillCubit> holder(till);
        QPointer<QWidget> caller(context);
        const bool confirmed = co_await openCloseTillConfirmDialog(context);
        if (!confirmed)
            co_return false;
        if (!holder || !caller)
            co_return std::nullopt;
        startFlow(
            holder.data(), holder->onCloseTill(CloseTillParams::empty(), TillStatusENUM::closed));
        co_return co_await TillListenerDialog::open(
            caller, holder, &TillState::closeTillState, t().tillWasClosed());
    }
    auto *dialog = new CloseTillDialog(till, context);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
