#include "features/sale/keyboard/open_sale_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_exit_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"

namespace {

GlobalDialogArgs saleDialogArgs(std::function<void()> onClose)
{
    GlobalDialogArgs args;
    args.title = t().sale();
    args.fullWidth = true;
    args.fullHeight = true;
    args.onClose = std::move(onClose);
    return args;
}

// The order left the till: parked, confirmed, deleted or paid in full. Paid
// in full also when the sale only finds so as it reads the order again (the
// marked lines paid were all it had): the sale is then reset, and its
// dialog would stay open on nothing.
bool orderLeft(const SaleState &previous, const SaleState &current)
{
    return (current.orderParkState.isComplete() && !previous.orderParkState.isComplete())
        || (current.orderConfirmState.isComplete() && !previous.orderConfirmState.isComplete())
        || (current.orderDeleteState.isComplete() && !previous.orderDeleteState.isComplete())
        || (current.orderWasSettled && !previous.orderWasSettled)
        || (previous.hasOpenOrder() && current.order.isIdle());
}

} // namespace

OpenSaleDialog::OpenSaleDialog(SaleCubit &sale, QWidget *parent)
    : GlobalDialog(saleDialogArgs([this] { onCloseRequested(); }), parent)
    , m_sale(sale)
{
    setObjectName(QStringLiteral("openSaleDialog"));
    m_view = new OpenSaleView(m_sale, { .exit = [this] { exit(); } });
    setContent(m_view);
    // An empty sale has nothing to focus: its keys still reach the order.
    setDialogKeys(m_view->orderKeys());
    m_sale.listen(this, [this](const SaleState &previous, const SaleState &current) {
        if (orderLeft(previous, current))
            closeWithoutResult();
    });
}

OpenSaleDialog::~OpenSaleDialog() = default;

QCoro::Task<> OpenSaleDialog::open(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    if (!context || !sale)
        co_return;
    co_await GlobalDialog::showAndWait(new OpenSaleDialog(*sale, context));
}

void OpenSaleDialog::onCloseRequested()
{
    // Closing never leaves an open order silently: it goes to the exit.
    if (!m_sale.state().hasOpenOrder())
        closeWithoutResult();
    else
        exit();
}

void OpenSaleDialog::exit()
{
    const SaleState &state = m_sale.state();
    if (state.isAnyOrderItemSelected()) {
        m_sale.onUnselectAllOrderItems();
        return;
    }
    if (!state.hasOpenOrder()) {
        closeWithoutResult();
        return;
    }
    startFlow(this, onOpenExitModal(this, &m_sale));
}
