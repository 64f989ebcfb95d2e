#include "features/till/till_cash_withdrawal_dialog.h"

#include "api/api_helper.h"
#include "data/repository/till_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/validators/form_validator.h"
#include "features/shared/device_context.h"
#include "features/till/till_cubit.h"
#include "features/till/till_widgets.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/widgets/global_button.h"

#include <QVBoxLayout>

// The state holder -----------------------------------------------------------

TillCashWithdrawalCubit::TillCashWithdrawalCubit(
    QString cashreportUid, TillRepository &repository, QObject *parent)
    : Cubit(TillCashWithdrawalState {}, parent)
    , m_cashreportUid(std::move(cashreportUid))
    , m_repository(repository)
{
}

void TillCashWithdrawalCubit::onAmountChanged(qint64 amount)
{
    TillCashWithdrawalState next = state();
    next.amount = amount;
    emitState(next);
}

void TillCashWithdrawalCubit::onCommentChanged(const QString &comment)
{
    TillCashWithdrawalState next = state();
    next.comment = comment;
    emitState(next);
}

TillCashWithdrawalCubit::Ids TillCashWithdrawalCubit::ids() const
{
    const DeviceInfo info = shared_device::info();
    return { info.tenant.tenantUid, info.storeUid(), info.till.tillUid };
}

QCoro::Task<std::optional<qint64>> TillCashWithdrawalCubit::withdrawnSoFar(
    std::exception_ptr *failure)
{
    const Ids at = ids();
    try {
        auto read = m_repository.getTillCashReport(m_cashreportUid, at.store, at.tenant, at.till);
        const TillCashReport report = co_await std::move(read);
        co_return report.withdrawalAmount.value_or(0);
    } catch (...) {
        *failure = std::current_exception();
    }
    co_return std::nullopt;
}

QCoro::Task<> TillCashWithdrawalCubit::onSubmitted()
{
    if (state().witdrawalState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    const auto emitWithdrawal = [this](AsyncState<> withdrawal) {
        TillCashWithdrawalState next = state();
        next.witdrawalState = std::move(withdrawal);
        emitState(next);
    };
    emitWithdrawal(AsyncState<>::inProgress());
    std::exception_ptr failure;

    // An earlier posting without an answer is settled first.
    if (m_pending) {
        const std::optional<qint64> now = co_await withdrawnSoFar(&failure);
        if (!alive)
            co_return;
        if (!now) {
            emitWithdrawal(AsyncState<>::failed(t().tillChangeUnverifiedText()));
            co_return;
        }
        const Pending pending = *std::exchange(m_pending, std::nullopt);
        if (*now >= pending.before + pending.amount) {
            m_registered = pending.amount;
            emitWithdrawal(AsyncState<>::complete());
            co_return;
        }
    }

    const std::optional<qint64> before = co_await withdrawnSoFar(&failure);
    if (!alive)
        co_return;
    if (!before) {
        emitWithdrawal(AsyncState<>::failed(exceptionMessage(failure)));
        co_return;
    }
    const qint64 amount = state().amount;
    const Ids at = ids();
    try {
        CashReportWithdrawalCreate create { amount, state().comment };
        auto send = m_repository.withdrawCashFromCashDrawer(
            create, m_cashreportUid, at.store, at.tenant, at.till);
        co_await std::move(send);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (failure && isUnansweredFailure(failure)) {
        std::exception_ptr readFailure;
        const std::optional<qint64> after = co_await withdrawnSoFar(&readFailure);
        if (!alive)
            co_return;
        if (!after) {
            m_pending = Pending { *before, amount };
            emitWithdrawal(AsyncState<>::failed(t().tillChangeUnverifiedText()));
            co_return;
        }
        if (*after < *before + amount) {
            emitWithdrawal(AsyncState<>::failed(t().tillWithdrawalNotMadeText()));
            co_return;
        }
        failure = nullptr;
    }
    if (failure) {
        emitWithdrawal(AsyncState<>::failed(exceptionMessage(failure)));
        co_return;
    }
    m_registered = amount;
    emitWithdrawal(AsyncState<>::complete());
}

// The dialog ------------------------------------------------------------------

namespace {

GlobalDialogArgs withdrawalFrame()
{
    GlobalDialogArgs args;
    args.title = t().tillCashWithDrawalDialogTitle();
    args.width = 420;
    return args;
}

} // namespace

TillCashWithdrawalDialog::TillCashWithdrawalDialog(
    QString cashreportUid, TillRepository &repository, QWidget *parent)
    : GlobalDialog(withdrawalFrame(), parent)
{
    setObjectName(QStringLiteral("tillCashWithdrawalDialog"));
    m_cubit = new TillCashWithdrawalCubit(std::move(cashreportUid), repository, this);
    auto *form = new QWidget;
    auto *column = tillFormColumn(form);
    m_amount = new GlobalAmountTextFieldWidget({
        .autofocus = true,
        .onChanged =
            [this](const QString &text) {
                m_cubit->onAmountChanged(parseStringToApiDecimalValueOrNull(text).value_or(0));
            },
        .isRequired = true,
        .allowDecimals = true,
        .allowNegative = false,
        .allowZero = false,
        .accessibleName = t().amount(),
    });
    m_amount->setObjectName(QStringLiteral("tillWithdrawalAmountField"));
    column->addWidget(m_amount);
    GlobalTextFieldWidget::Args comment;
    comment.labelText = t().comment();
    comment.minLines = 3;
    comment.maxLines = 5;
    comment.isRequired = true;
    comment.validator
        = [](const QString &text) { return FormValidator::ensureNotEmpty(text.trimmed()); };
    comment.onChanged = [this](const QString &text) { m_cubit->onCommentChanged(text); };
    comment.accessibleName = t().comment();
    m_comment = new GlobalTextFieldWidget(comment);
    m_comment->setObjectName(QStringLiteral("tillWithdrawalCommentField"));
    column->addWidget(m_comment);
    m_confirm = GlobalButtonPrimary::submit([this] { submit(); }, { .expandWidth = true });
    m_confirm->setObjectName(QStringLiteral("tillWithdrawalConfirmButton"));
    column->addWidget(m_confirm);
    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } }));
    setFocusProxy(m_amount->editor());

    m_feedback = new TillOperationFeedback(this, [this] {
        GlobalBanner::showSuccessBanner(t().tillCashWithDrawalDialogSuccessBanner(
            toPrice(m_cubit->registeredAmount()).displayable()));
        closeWith(true);
    });
    connect(m_cubit, &CubitBase::stateChanged, this,
        [this] { m_feedback->follow(m_cubit->state().witdrawalState); });
    connect(this, &QDialog::finished, m_cubit, &CubitBase::close);
}

void TillCashWithdrawalDialog::submit()
{
    if (m_cubit->state().witdrawalState.isInProgress())
        return;
    const bool amountFails = m_amount->validate().has_value();
    const bool commentFails = m_comment->validate().has_value();
    if (amountFails || commentFails)
        return;
    startFlow(this, m_cubit->onSubmitted());
}

QCoro::Task<std::optional<bool>> TillCashWithdrawalDialog::open(
    QWidget *context, QString cashreportUid, TillRepository &repository)
{
    auto *dialog = new TillCashWithdrawalDialog(std::move(cashreportUid), repository, context);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
