#include "features/payment/dialog/payment_dialog.h"

#include "data/repository/payment_session_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/orders/order_details_open/order_ticket/grouped_order_settlements.h"
#include "features/payment/dialog/payment_close_warning_dialog.h"
#include "features/payment/dialog/payment_pages.h"
#include "features/payment/flow/payment_flow_cubit.h"
#include "features/payment/session/order_payment_cubit.h"
#include "features/sale/sale_links.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/animations.h"
#include "ui/display/dividers.h"
#include "ui/display/order_guest_customer_chip.h"
#include "ui/display/rich_text_builder.h"
#include "ui/icons/kit_icons.h"
#include "ui/lists/order_ticket_widgets.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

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

// The ticket's colours: the till slip's greens, the amber of a pre-payment
// paired with what it paid, and the reds of a payment that did not go
// through.
const QColor kSettledGreen(0x06, 0x6F, 0x2C);
const QColor kPairAmber(0xB0, 0x66, 0x12);
const QColor kPairAvatar(0x8F, 0x66, 0x00);
const QColor kFailedRed(0xD5, 0x11, 0x0F);
const QColor kFailedAvatar(0xC2, 0x0A, 0x0A);
const QColor kFailedIcon(0xF8, 0xDD, 0xD7);

QWidget *ticketText(const QString &text, const QString &name, SpanStyle style = {},
    Qt::Alignment align = Qt::AlignLeft)
{
    RichTextBuilder b { .parts = { SimpleRichText::normalWithStyle(text, style) },
        .selectable = true,
        .alignment = align };
    QWidget *w = b.build();
    w->setObjectName(name);
    w->setAccessibleName(text);
    return w;
}

QWidget *dashedSeparator()
{
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(new GlobalDashedSeparatorWidget(1, QColor(0, 0, 0, 97)));
    return holder;
}

// A row of the ticket: at least 44 high, the label left and the value right.
QWidget *ticketRow(QWidget *label, QWidget *value)
{
    auto *row = new QWidget;
    row->setMinimumHeight(44);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(16, 0, 16, 0);
    line->setSpacing(8);
    line->addWidget(label, 1, Qt::AlignVCenter);
    if (value)
        line->addWidget(value, 0, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

QWidget *settlementAvatar(const GroupedOrderSettlement &entry)
{
    const Settlement &s = entry.settlement;
    const bool failed = s.isCancelledOrTerminated();
    const bool paired = entry.prePaymentSettlement.has_value();
    auto *avatar = new QFrame;
    avatar->setObjectName(QStringLiteral("paymentTicketSettlementAvatar"));
    avatar->setFixedSize(28, 28);
    const QColor fill = failed ? kFailedAvatar : paired ? kPairAvatar : kSettledGreen;
    avatar->setStyleSheet(QStringLiteral("QFrame#paymentTicketSettlementAvatar { background: %1; "
                                         "border-radius: 14px; }")
                              .arg(fill.name()));
    auto *centre = new QHBoxLayout(avatar);
    centre->setContentsMargins(0, 0, 0, 0);
    auto *icon
        = new KitIconWidget(paired ? KitIcon::history : settlementIcon(s.settlementCode), 18);
    if (failed)
        icon->setColor(kFailedIcon);
    centre->addWidget(icon, 0, Qt::AlignCenter);
    return avatar;
}

QWidget *settlementRow(const GroupedOrderSettlement &entry, bool removable,
    const std::function<void(const Settlement &)> &onDelete,
    const std::function<bool(const Settlement &)> &showBalance)
{
    const Settlement &s = entry.settlement;
    const bool paired = entry.prePaymentSettlement.has_value();
    const auto styleOf = [](const Settlement &each, bool pair) {
        if (each.isCancelledOrTerminated())
            return SpanStyle { .color = kFailedRed, .strikeThrough = true };
        return SpanStyle { .color = pair ? kPairAmber : kSettledGreen };
    };
    const SpanStyle style = styleOf(s, paired);
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("paymentTicketSettlement"));
    row->setMinimumHeight(44);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(16, 0, 16, 0);
    line->setSpacing(8);
    line->addWidget(settlementAvatar(entry));
    QList<SimpleTextSpanItem> name;
    if (paired)
        name << SimpleRichText::normalWithStyle(
            t().prePayment() + u':', styleOf(*entry.prePaymentSettlement, true));
    name << SimpleRichText::normalWithStyle(s.settlementName, style);
    QWidget *title = RichTextBuilder { .parts = name, .selectable = true }.build();
    title->setObjectName(QStringLiteral("paymentTicketSettlementName"));
    title->setAccessibleName(s.settlementName);
    line->addWidget(title, 0, Qt::AlignVCenter);
    line->addStretch(1);
    if (!s.currency.code.isEmpty()) {
        // The foreign notes counted, in whole units: hundredths would
        // suggest coins the till never takes.
        const qint64 wholeUnits = s.currency.amount / 100;
        const QString foreign = u'(' + Price::fromInt(wholeUnits * 100).displayableRaw() + u' '
            + s.currency.code + u')';
        line->addWidget(
            ticketText(foreign, QStringLiteral("paymentTicketForeignAmount")), 0, Qt::AlignVCenter);
        line->addSpacing(8); // with the row's spacing, 16 before what follows
    }
    if (showBalance && showBalance(s)) {
        line->addWidget(
            ticketText(Price::fromInt(s.balanceAmount()).displayableRaw(),
                QStringLiteral("paymentTicketSettlementBalance"), { .color = kFailedRed }),
            0, Qt::AlignVCenter);
    }
    line->addWidget(ticketText(Price::fromInt(s.amount).displayableRaw(),
                        QStringLiteral("paymentTicketSettlementAmount"), style, Qt::AlignRight),
        0, Qt::AlignVCenter);
    if (removable && s.canDeleteSettlement()) {
        auto *remove = new GlobalButtonText({ .icon = KitIcon::cancel,
                                                .color = kFailedAvatar,
                                                .compact = true,
                                                .accessibleName = t().removePayment() },
            [onDelete, s] {
                if (onDelete)
                    onDelete(s);
            });
        remove->setObjectName(QStringLiteral("paymentTicketRemoveSettlement"));
        line->addWidget(remove, 0, Qt::AlignVCenter);
    }
    return row;
}

// The order being paid as a till slip: number, customer, paid, remaining,
// back and the payments made.
QWidget *paymentTicket(const Order &order, const QList<GroupedOrderSettlement> &settlements,
    const OrderSettlementTotals &totals, QWidget *customerSlot, bool removable,
    const std::function<void(const Settlement &)> &onDelete,
    const std::function<bool(const Settlement &)> &showBalance)
{
    auto *ticket = new QFrame;
    ticket->setObjectName(QStringLiteral("orderPaymentTicket"));
    ticket->setStyleSheet(
        QStringLiteral("QFrame#orderPaymentTicket { background: %1; }")
            .arg(themeColors().orderPaymentTicketBackground().name(QColor::HexArgb)));
    auto *column = new QVBoxLayout(ticket);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(0);
    column->addWidget(new GlobalTicketHolesWidget(OrderTicketType::start, true));

    RichTextBuilder header { .ellipsis = true,
        .maxLines = 1,
        .parts = { SimpleRichText::normalWithStyle(
            t().order() + QStringLiteral(": ") + order.orderNumber, {}) } };
    QWidget *number = header.build();
    number->setObjectName(QStringLiteral("paymentTicketOrderNumber"));
    number->setAccessibleName(t().order() + QStringLiteral(": ") + order.orderNumber);
    column->addWidget(ticketRow(number, nullptr));
    column->addWidget(dashedSeparator());

    QWidget *who = nullptr;
    const QString addressName = order.customerAddress.displayName.trimmed();
    if (addressName.isEmpty()) {
        who = customerSlot;
    } else {
        auto *named = new QWidget;
        named->setObjectName(QStringLiteral("paymentTicketCustomer"));
        named->setMinimumHeight(44);
        auto *parts = new QHBoxLayout(named);
        parts->setContentsMargins(0, 0, 0, 0);
        parts->setSpacing(6);
        parts->addWidget(new KitIconWidget(KitIcon::person, 20));
        QString shown = addressName;
        const QString contact = order.customerContact.displayName.trimmed();
        if (!contact.isEmpty())
            shown += QStringLiteral(" (") + contact + u')';
        parts->addWidget(
            ticketText(shown, QStringLiteral("paymentTicketCustomerName"), { .weight = 500 }));
        if (order.hasGuestCustomer())
            parts->addWidget(new OrderGuestCustomerChip(true));
        who = named;
        if (customerSlot)
            customerSlot->deleteLater();
    }
    column->addWidget(
        ticketRow(ticketText(t().customer(), QStringLiteral("paymentTicketCustomerLabel")), who));
    column->addWidget(dashedSeparator());
    column->addSpacing(16);

    const auto amount = [](qint64 value, const QString &name) {
        return ticketText(Price::fromInt(value).displayableRaw(), name, {}, Qt::AlignRight);
    };
    const QString paidLabel = totals.totals < 0 ? t().refunded() : t().paid();
    column->addWidget(ticketRow(ticketText(paidLabel, QStringLiteral("paymentTicketPaidLabel")),
        amount(totals.totals, QStringLiteral("paymentTicketPaid"))));
    column->addWidget(dashedSeparator());
    if (order.type != OrderTypeENUM::payment) {
        column->addWidget(ticketRow(ticketText(t().paymentTicketRemainingAmountLabel(),
                                        QStringLiteral("paymentTicketRemainingLabel")),
            amount(totals.remaining, QStringLiteral("paymentTicketRemaining"))));
        column->addWidget(dashedSeparator());
        column->addWidget(ticketRow(
            ticketText(t().paymentTicketChangeLabel(), QStringLiteral("paymentTicketChangeLabel")),
            amount(totals.change, QStringLiteral("paymentTicketChange"))));
        if (!settlements.isEmpty())
            column->addWidget(dashedSeparator());
    }
    for (const GroupedOrderSettlement &entry : settlements)
        column->addWidget(settlementRow(entry, removable, onDelete, showBalance));
    return ticket;
}

// Each step of the flow fades in over 200 ms as it comes; with the kit's
// animations off it is there at once. The fade belongs to the page, and the
// effect goes when it ends (an effect left on draws the page through an
// offscreen buffer).
void fadeInPaymentStep(QWidget *page)
{
    if (!KitAnimations::enabled())
        return;
    auto *effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(0.0);
    page->setGraphicsEffect(effect);
    auto *fade = new QVariantAnimation(page);
    fade->setDuration(200);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    QObject::connect(fade, &QVariantAnimation::valueChanged, effect,
        [effect](const QVariant &value) { effect->setOpacity(value.toDouble()); });
    QObject::connect(
        fade, &QVariantAnimation::finished, page, [page] { page->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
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
    const auto &search = screenLinks<SaleLinks>().customers.searchCustomer;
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
    // The ticket's colours are fixed as it is built: a new look builds it
    // again on the next change of state, as before.
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        [this] { m_orderPaneShown.reset(); });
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

    // The ticket holds a row of widgets for every line of the order, and
    // the state changes many times while the order stays as it was (a
    // method picked, an amount typed, a payment under way): built again
    // each time, a long order's tickets piled up until their deferred
    // deletes ran, and the heap grew with them.
    OrderPaneShown shown { .order = order,
        .receipt = receipt,
        .canEditCustomer = state.canEditCustomer(),
        .removable = data.settleState() != OrderSettleStateENUM::complete,
        .language = Localization::instance().languageCode() };
    for (const Settlement &settlement : kept) {
        shown.balanceShown << state.showSettlementBalanceInfo(
            settlement, shared_device::info().tenant.settings.sendInvoicesExternally);
    }
    if (m_orderPaneShown && *m_orderPaneShown == shown && m_orderPane->widget())
        return;
    m_orderPaneShown = std::move(shown);

    auto *pane = new QWidget;
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    // The add-customer control stands in the ticket's customer row while
    // the order's address has no name.
    QWidget *customerSlot = nullptr;
    if (state.canEditCustomer()) {
        auto *add = new GlobalButtonText(
            { .label = t().addCustomer(), .icon = KitIcon::person }, [this] { addCustomer(); });
        add->setObjectName(QStringLiteral("paymentAddCustomer"));
        customerSlot = add;
    }
    const bool removable = m_orderPaneShown->removable;
    column->addWidget(paymentTicket(
        order, getGroupedOrderSettlements(kept), totals, customerSlot, removable,
        [this](const Settlement &settlement) { showRemoveSettlement(settlement); },
        [&state](const Settlement &settlement) {
            return state.showSettlementBalanceInfo(
                settlement, shared_device::info().tenant.settings.sendInvoicesExternally);
        }));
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
    fadeInPaymentStep(page);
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
