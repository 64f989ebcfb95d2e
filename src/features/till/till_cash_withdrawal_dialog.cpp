/*
 * Registers a cash withdrawal on a cash report, and finds out from the report's total whether it
 * was made when the posting gets no answer. The fields write each change into the cubit's state;
 * submit checks the fields and starts onSubmitted, which runs the static withdraw on copies of
 * that state. The dialog follows witdrawalState and on success shows the registered amount and
 * closes with true. A posting whose outcome stays unknown is kept in m_pending, and the next press
 * settles it before sending anything new.
 */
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

// Read from the shared device info at each submit, not when the cubit is made.
TillCashWithdrawalCubit::Ids TillCashWithdrawalCubit::ids() const
{
    const DeviceInfo info = shared_device::info();
    return { info.tenant.tenantUid, info.storeUid(), info.till.tillUid };
}

// The total withdrawn on the report, 0 when it has none. Static like the other steps of the
// posting, with ids and report passed by value, so it needs the repository but not the cubit.
QCoro::Task<qint64> TillCashWithdrawalCubit::withdrawnSoFar(
    TillRepository *repository, QString cashreportUid, Ids at)
{
    const TillCashReport report
        = co_await repository->getTillCashReport(cashreportUid, at.store, at.tenant, at.till);
    co_return report.withdrawalAmount.value_or(0);
}

QCoro::Task<std::optional<qint64>> TillCashWithdrawalCubit::withdrawnSoFarOrNone(
    TillRepository *repository, QString cashreportUid, Ids at)
{
    try {
        co_return co_await withdrawnSoFar(repository, cashreportUid, at);
    } catch (...) {
        // Not known: the caller says the change could not be checked.
    }
    co_return std::nullopt;
}

// Returns the amount that was registered. To judge a posting without an answer it compares the
// report's total before and after: with 5000 before and a withdrawal of 2000, a total of 7000 or
// more counts as made, 5000 as not made.
QCoro::Task<qint64> TillCashWithdrawalCubit::withdraw(TillRepository *repository,
    QString cashreportUid, Ids at, CashReportWithdrawalCreate create,
    std::shared_ptr<std::optional<Pending>> pending)
{
    // An earlier posting without an answer is settled first.
    if (*pending) {
        const std::optional<qint64> now
            = co_await withdrawnSoFarOrNone(repository, cashreportUid, at);
        // pending is left set here, so the next press checks the same posting again.
        if (!now)
            throw OperationRefused(t().tillChangeUnverifiedText());
        // Cleared before the comparison, because the total now known settles the earlier posting
        // either way.
        const Pending earlier = *std::exchange(*pending, std::nullopt);
        // The earlier posting did go through: its amount is returned and nothing is sent, even if
        // the form now holds another amount. Otherwise the new withdrawal goes on below.
        if (*now >= earlier.before + earlier.amount)
            co_return earlier.amount;
    }
    // Must be read before posting, as it is the base of the later comparison. If this read fails,
    // nothing has been posted.
    const qint64 before = co_await withdrawnSoFar(repository, cashreportUid, at);
    std::exception_ptr failure;
    try {
        co_await repository->withdrawCashFromCashDrawer(
            create, cashreportUid, at.store, at.tenant, at.till);
        co_return create.amount;
    } catch (...) {
        // Kept for after the handler, since co_await is not allowed inside a catch block.
        failure = std::current_exception();
    }
    // A failure that did come with an answer needs no check of the total and is passed on
    // unchanged.
    if (!isUnansweredFailure(failure))
        std::rethrow_exception(failure);
    const std::optional<qint64> after
        = co_await withdrawnSoFarOrNone(repository, cashreportUid, at);
    // The total can't be read either, so the base and the amount are remembered for the next
    // press.
    if (!after) {
        *pending = Pending { before, create.amount };
        throw OperationRefused(t().tillChangeUnverifiedText());
    }
    if (*after < before + create.amount)
        throw OperationRefused(t().tillWithdrawalNotMadeText());
    co_return create.amount;
}

QCoro::Task<> TillCashWithdrawalCubit::onSubmitted()
{
    if (state().witdrawalState.isInProgress())
        co_return;
    // What the holder keeps for the next press; carried out of the
    // operation, which touches nothing of the holder.
    auto pending = std::make_shared<std::optional<Pending>>(m_pending);
    // Amount, comment and ids are copied at the press; edits made while the request runs don't
    // reach it.
    auto send = [repository = &m_repository, report = m_cashreportUid, at = ids(),
                    create = CashReportWithdrawalCreate { state().amount, state().comment },
                    pending] { return withdraw(repository, report, at, create, pending); };
    // Taken before the await, because afterwards the cubit may be gone and m_pending with it.
    const auto alive = lifeGuard();
    // The dialog reads the amount when it sees the withdrawal complete.
    co_await run(&TillCashWithdrawalState::witdrawalState, std::move(send),
        [this](TillCashWithdrawalState &, qint64 registered) { m_registered = registered; });
    // Copied back after a failed run too, as that is when an unsettled posting has to be
    // remembered.
    if (alive)
        m_pending = *pending;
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
                // Empty or unreadable text becomes 0 in the state; submit stops at the field's
                // error before such an amount is sent.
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
    // Trimmed for the check only, so blanks alone fail; the state gets the text as typed.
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

    // The banner takes the registered amount and not the field's text, as the two differ when an
    // earlier posting was settled.
    m_feedback = new TillOperationFeedback(this, [this] {
        GlobalBanner::showSuccessBanner(t().tillCashWithDrawalDialogSuccessBanner(
            toPrice(m_cubit->registeredAmount()).displayable()));
        closeWith(true);
    });
    // Typing changes the state as well, so follow is also called while no withdrawal is running.
    connect(m_cubit, &CubitBase::stateChanged, this,
        [this] { m_feedback->follow(m_cubit->state().witdrawalState); });
    connect(this, &QDialog::finished, m_cubit, &CubitBase::close);
}

void TillCashWithdrawalDialog::submit()
{
    if (m_cubit->state().witdrawalState.isInProgress())
        return;
    // Both fields are asked before either result is tested; a direct || would skip the comment
    // whenever the amount fails.
    const bool amountFails = m_amount->errorText().has_value();
    const bool commentFails = m_comment->errorText().has_value();
    if (amountFails || commentFails)
        return;
    startFlow(this, m_cubit->onSubmitted());
}

// Gives true once a withdrawal is registered, none when the dialog is closed otherwise.
QCoro::Task<std::optional<bool>> TillCashWithdrawalDialog::open(
    QWidget *context, QString cashreportUid, TillRepository &repository)
{
    auto *dialog = new TillCashWithdrawalDialog(std::move(cashreportUid), repository, context);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
