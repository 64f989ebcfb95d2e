#include "features/till/till_listener_dialog.h"

#include "features/till/till_widgets.h"
#include "ui/banner/global_banner.h"

namespace {

GlobalDialogArgs veilOnly()
{
    GlobalDialogArgs args;
    args.width = 1;
    args.contentPadding = {};
    args.backgroundColor = QColor(Qt::transparent);
    args.borderRadius = 0;
    args.content = new QWidget;
    // No title: an empty header keeps the frame's rules without showing anything.
    args.header = new QWidget;
    args.header->setFixedHeight(0);
    return args;
}

} // namespace

TillListenerDialog::TillListenerDialog(
    TillCubit *till, Operation operation, QString successText, QWidget *parent)
    : GlobalDialog(veilOnly(), parent)
    , m_till(till)
    , m_operation(operation)
{
    setObjectName(QStringLiteral("tillListenerDialog"));
    setAccessibleName(successText);
    // A failure ends the wait at once: the veil with nothing on it would
    // otherwise stay over the till, looking busy, until a tap outside (which
    // a cashier at the keyboard never makes). The error banner moves with
    // the dialog to the window under it, where the step can be taken again.
    m_feedback = new TillOperationFeedback(
        this,
        [this, successText] {
            GlobalBanner::showSuccessBanner(successText);
            closeWith(true);
        },
        [this](const QString &) { closeWithoutResult(); });
    if (!m_till)
        return;
    connect(m_till, &CubitBase::stateChanged, this,
        [this] { m_feedback->follow(m_till->state().*m_operation); });
    m_feedback->follow(m_till->state().*m_operation);
}

QCoro::Task<std::optional<bool>> TillListenerDialog::open(
    QWidget *context, TillCubit *till, Operation operation, QString successText)
{
    auto *dialog = new TillListenerDialog(till, operation, std::move(successText), context);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
