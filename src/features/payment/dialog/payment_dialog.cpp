#include "features/payment/dialog/payment_dialog.h"

#include "data/repository/payment_session_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/orders/order_details_open/order_ticket/grouped_order_settlements.h"
#include "features/payment/dialog/payment_close_warning_dialog.h"
#include "features/payment/dialog/payment_pages.h"
#include "features/payment/flow/payment_flow_cubit.h"
#include "features/payment/session/order_payment_cubit.h"
#include "features/sale/sale_neighbours.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/dividers.h"
#include "ui/lists/order_ticket_widgets.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// 80 % of the caller's window, the rest of the veil around it; the header
// holds the step's title, its close button leaves or warns.
GlobalDialogArgs frameArgs(QWidget *parent, QLabel *title, std::function<void()> onClose)
{
    const QSize window = parent ? parent->window()->size() : QSize(1280, 800);
    GlobalDialogArgs args;
    args.width = window.width() * 8 / 10;
    args.height = window.height() * 8 / 10 - 52;
    args.contentPadding = {};
    args.barrierDismissible = false;
    args.header = title;
    args.onClose = std::move(onClose);
    return args;
}

QLabel *makeHeaderTitle()
{
    auto *title = new QLabel;
    title->setObjectName(QStringLiteral("paymentDialogTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    title->setMinimumHeight(52);
    setTextStyle(title, TextStyleRole::titleMedium);
    return title;
}

QLabel *plainLabel(const QString &text, const QString &objectName, TextStyleRole role)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, role);
    return label;
}

QString settlementTypeText(const Settlement &settlement)
{
    return settlement.settlementName;
}

QCoro::Task<> removeSettlement(QPointer<PaymentDialog> dialog, Settlement settlement)
{
    GlobalConfirmDialogOptions options;
    options.bodyText = t().removePayment() + QStringLiteral(": ") + settlement.settlementName;
    const auto sure
        = co_await GlobalConfirmDialog::open(dialog, GlobalConfirmDialogType::remove, options);
    if (!dialog || !sure.value_or(false))
        co_return;
    co_await dialog->payment().onDeleteSettlement(std::move(settlement));
}

QCoro::Task<> chooseCustomer(QPointer<PaymentDialog> dialog)
{
    const auto &search = saleCustomerDialogs().searchCustomer;
    if (!dialog || !search)
        co_return;
    const std::optional<Customer> customer = co_await search(dialog, QString());
    if (!dialog || !customer)
        co_return;
    co_await dialog->payment().onCustomerAdded(*customer);
}

QCoro::Task<> warnOnClose(QPointer<PaymentDialog> dialog, bool *open)
{
    *open = true;
    co_await PaymentCloseWarningDialog::open(dialog);
    if (dialog)
        *open = false;
}

} // namespace

void PaymentPanelFooterFocus::attach(QWidget *secondary, QWidget *primary)
{
    m_secondary = secondary;
    m_primary = primary;
}

void PaymentPanelFooterFocus::focusPrimaryButton() const
{
    if (m_primary)
        m_primary->setFocus(Qt::OtherFocusReason);
}

PaymentDialog::PaymentDialog(PaymentDialogRepositories repositories, PaymentDialogOptions options,
    QString orderUid, QString storeUid, QWidget *parent)
    : GlobalDialog(frameArgs(parent, makeHeaderTitle(), [this] { onHeaderClose(); }), parent)
    , m_repositories(std::move(repositories))
{
    m_session = std::make_unique<PaymentSessionRepository>(*m_repositories.orders,
        *m_repositories.receipts, *m_repositories.customers, std::move(options),
        std::move(orderUid), std::move(storeUid));
    build(std::nullopt);
}

PaymentDialog::PaymentDialog(
    PaymentDialogRepositories repositories, PaymentData loaded, QWidget *parent)
    : GlobalDialog(frameArgs(parent, makeHeaderTitle(), [this] { onHeaderClose(); }), parent)
    , m_repositories(std::move(repositories))
{
    const Order order = loaded.order().value_or(Order {});
    m_session = std::make_unique<PaymentSessionRepository>(*m_repositories.orders,
        *m_repositories.receipts, *m_repositories.customers, loaded.options(), order.orderUid,
        order.storeUid);
    m_session->restore(loaded);
    build(loaded);
}

void PaymentDialog::build(std::optional<PaymentData> loaded)
{
    setObjectName(QStringLiteral("paymentDialog"));
    setAccessibleName(t().selectPaymentMethod());
    m_title = findChild<QLabel *>(QStringLiteral("paymentDialogTitle"));
    if (auto *header = qobject_cast<GlobalModalHeaderContainerWidget *>(headerWidget())) {
        if (QWidget *close = header->closeButton()) {
            close->setObjectName(QStringLiteral("paymentDialogClose"));
            close->setAccessibleName(t().close());
        }
    }

    m_body = new QStackedWidget;
    m_loading = new QWidget;
    auto *loadingColumn = new QVBoxLayout(m_loading);
    loadingColumn->addStretch();
    loadingColumn->addWidget(new GlobalWorkingIndicatorWidget(), 0, Qt::AlignCenter);
    loadingColumn->addStretch();
    m_body->addWidget(m_loading);
    setContent(m_body);

    m_payment = std::make_unique<OrderPaymentCubit>(*m_session, loaded.has_value());
    m_payment->listen(
        this, [this](const OrderPaymentState &previous, const OrderPaymentState &now) {
            if (now.deleteSettlementState.isError() && !previous.deleteSettlementState.isError())
                GlobalBanner::showErrorBanner(
                    now.deleteSettlementState.error.value_or(t().somethingWentWrong()));
            render(now);
        });
    render(m_payment->state());
}

PaymentDialog::~PaymentDialog()
{
    // The pages hold state holders that read the session and the flow:
    // they go first, while both still exist.
    delete m_body;
    m_flow.reset();
    m_payment.reset();
}

QCoro::Task<std::optional<OrderPaymentModalResult>> PaymentDialog::open(QWidget *context,
    PaymentDialogRepositories repositories, PaymentDialogOptions options, QString orderUid,
    QString storeUid)
{
    auto *dialog = new PaymentDialog(std::move(repositories), std::move(options),
        std::move(orderUid), std::move(storeUid), context);
    co_return co_await GlobalDialog::awaitResult<OrderPaymentModalResult>(dialog);
}

void PaymentDialog::render(const OrderPaymentState &state)
{
    if (state.initState.isError()) {
        if (!m_error) {
            m_error = GlobalErrorWidget::retry(
                [this] { startFlow(m_payment.get(), m_payment->onInit()); },
                t().somethingWentWrong(), { .subtitle = state.initState.error });
            m_error->setObjectName(QStringLiteral("paymentDialogLoadFailed"));
            m_body->addWidget(m_error);
        }
        m_body->setCurrentWidget(m_error);
        return;
    }
    if (!state.initState.isComplete() || !state.paymentData) {
        m_body->setCurrentWidget(m_loading);
        return;
    }
    if (m_error) {
        m_error->deleteLater();
        m_error = nullptr;
    }
    if (!m_frame)
        buildFrame();
    m_body->setCurrentWidget(m_frame);
    renderOrderPane();
}

void PaymentDialog::buildFrame()
{
    m_frame = new QWidget;
    m_frame->setObjectName(QStringLiteral("paymentDialogFrame"));
    auto *column = new QVBoxLayout(m_frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_orderPane = new QScrollArea;
    m_orderPane->setObjectName(QStringLiteral("paymentOrderPane"));
    m_orderPane->setWidgetResizable(true);
    m_orderPane->setFrameShape(QFrame::NoFrame);
    m_orderPane->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_orderPane, 1);
    row->addWidget(new GlobalVDividerWidget());
    m_flowPane = new QStackedWidget;
    m_flowPane->setObjectName(QStringLiteral("paymentFlowPane"));
    row->addWidget(m_flowPane, 1);
    column->addLayout(row, 1);
    m_body->addWidget(m_frame);

    // The flow starts when the frame first shows: its first step reads the
    // loaded data.
    m_flow = std::make_unique<PaymentFlowCubit>(*m_session);
    m_flow->listen(
        this, [this](const PaymentFlowStack &, const PaymentFlowStack &) { renderFlow(); });
    renderFlow();
}

void PaymentDialog::renderOrderPane()
{
    const OrderPaymentState &state = m_payment->state();
    const PaymentData &data = *state.paymentData;
    const Order &order = *data.order();
    const auto &receipt = data.orderReceipt();
    const QList<Settlement> &all = receipt ? receipt->settlements : order.settlements;
    QList<Settlement> kept;
    for (const Settlement &settlement : all) {
        if (settlement.state != SettlementStateENUM::inProgress)
            kept << settlement;
    }
    const OrderSettlementTotals &totals
        = receipt ? receipt->settlementTotals : order.settlementTotals;

    auto *pane = new QWidget;
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    auto *ticket = new QWidget;
    ticket->setObjectName(QStringLiteral("orderPaymentTicket"));
    auto *lines = new QVBoxLayout(ticket);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(6);
    const auto amountRow = [&](const QString &label, qint64 amount, const QString &name) {
        auto *line = new QHBoxLayout;
        line->addWidget(
            plainLabel(label, name + QStringLiteral("Label"), TextStyleRole::bodyLarge), 1);
        auto *value
            = plainLabel(Price::fromInt(amount).displayable(), name, TextStyleRole::bodyLarge);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(value);
        lines->addLayout(line);
    };
    amountRow(t().total(), totals.totals, QStringLiteral("paymentTicketTotal"));
    for (const GroupedOrderSettlement &line : getGroupedOrderSettlements(kept)) {
        const Settlement &settlement = line.settlement;
        auto *row = new QHBoxLayout;
        row->addWidget(
            plainLabel(settlementTypeText(settlement),
                QStringLiteral("paymentTicketSettlementName"), TextStyleRole::bodyMedium),
            1);
        auto *amount = plainLabel(Price::fromInt(settlement.amount).displayable(),
            QStringLiteral("paymentTicketSettlementAmount"), TextStyleRole::bodyMedium);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(amount);
        if (settlement.canDeleteSettlement()
            && data.settleState() != OrderSettleStateENUM::complete) {
            auto *remove = new GlobalButtonText(
                { .label = t().removePayment(), .icon = KitIcon::deleteOutline, .compact = true },
                [this, settlement] { showRemoveSettlement(settlement); });
            remove->setObjectName(QStringLiteral("paymentTicketRemoveSettlement"));
            row->addWidget(remove);
        }
        lines->addLayout(row);
    }
    amountRow(t().toPay(), totals.remaining, QStringLiteral("paymentTicketRemaining"));
    if (totals.change != 0)
        amountRow(t().change(), totals.change, QStringLiteral("paymentTicketChange"));
    column->addWidget(ticket);

    if (state.canEditCustomer()) {
        auto *add = new GlobalButtonText(
            { .label = t().addCustomer(), .icon = KitIcon::person }, [this] { addCustomer(); });
        add->setObjectName(QStringLiteral("paymentAddCustomer"));
        column->addWidget(add, 0, Qt::AlignLeft);
    }
    column->addWidget(new GlobalOrderTicketWidget(OrderTicketType::start, order, receipt));
    column->addStretch();
    QWidget *old = m_orderPane->takeWidget();
    m_orderPane->setWidget(pane);
    if (old)
        old->deleteLater();
}

void PaymentDialog::renderFlow()
{
    const PaymentFlowStack &stack = m_flow->state();
    if (const auto flag = stack.exitedWith()) {
        closeWith(OrderPaymentModalResult { *flag });
        return;
    }
    m_title->setText(headerTitle());
    const PaymentFlowState *top = stack.top();
    if (!top)
        return;
    if (m_shownTop && *m_shownTop == *top && m_shownDepth == stack.states.size())
        return;
    m_shownTop = *top;
    m_shownDepth = stack.states.size();
    QWidget *page = createPaymentPage(*this, *top);
    m_flowPane->addWidget(page);
    m_flowPane->setCurrentWidget(page);
    if (m_page)
        m_page->deleteLater();
    m_page = page;
}

void PaymentDialog::onHeaderClose()
{
    // Before the frame shows, only a failed load can be left.
    if (!m_flow) {
        if (m_payment && m_payment->state().initState.isError())
            closeWithoutResult();
        return;
    }
    requestExit();
}

void PaymentDialog::requestExit()
{
    if (!m_flow || m_warningOpen)
        return;
    if (!m_flow->closeLeavesAtOnce()) {
        startFlow(this, warnOnClose(QPointer<PaymentDialog>(this), &m_warningOpen));
        return;
    }
    startFlow(m_flow.get(), m_flow->onExitPaymentFlow());
}

QString PaymentDialog::headerTitle() const
{
    if (!m_flow || !m_payment->state().paymentData)
        return QString();
    const PaymentData &data = *m_payment->state().paymentData;
    QString prefix;
    if (data.options().type == PaymentTypeENUM::prePayment)
        prefix = t().prePayment() + QStringLiteral(" - ");
    else if (data.options().type == PaymentTypeENUM::prePaymentRefund)
        prefix = t().refundPrePayment() + QStringLiteral(" - ");
    const PaymentFlowState *top = m_flow->state().top();
    if (!top)
        return QString();
    const bool refund = data.grandTotal() < 0;
    const QString step = std::visit(
        [&](const auto &s) -> QString {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, PaymentFlowOrderStatusesState>)
                return t().paymentDialogStatusesViewHeading();
            else if constexpr (std::is_same_v<S, PaymentFlowUsePrePaymentsState>)
                return t().usePrePayment();
            else if constexpr (std::is_same_v<S, PaymentFlowSelectPaymentMethodState>)
                return t().selectPaymentMethod();
            else if constexpr (std::is_same_v<S, PaymentFlowPaymentMethodInputState>)
                return refund ? t().refundWith(s.paymentMethod.name)
                              : t().payWith(s.paymentMethod.name);
            else if constexpr (std::is_same_v<S, PaymentFlowProcessPaymentState>)
                return t().paymentInProgress();
            else if constexpr (std::is_same_v<S, PaymentFlowExitedState>)
                return QString();
            else
                return refund ? t().refundCompleted()
                              : t().paymentDialogSettlementCompletedDialogTitle();
        },
        *top);
    return step.isEmpty() ? QString() : prefix + step;
}

void PaymentDialog::showRemoveSettlement(const Settlement &settlement)
{
    startFlow(this, removeSettlement(QPointer<PaymentDialog>(this), settlement));
}

void PaymentDialog::addCustomer()
{
    startFlow(this, chooseCustomer(QPointer<PaymentDialog>(this)));
}
