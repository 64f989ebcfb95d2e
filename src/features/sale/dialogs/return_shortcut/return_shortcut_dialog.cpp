/*
 * Looks up an order by number and carries it through the credit step to the till. The field starts
 * the cubit's lookup, and onState() reacts to each state: it locks the field and shows the overlay
 * while working, then goes on to creditThenOpen() or falls back to the settled-order search. Both
 * ways close this dialog, so what follows runs with the parent's window as its context, which must
 * be fetched before closing.
 */
#include "features/sale/dialogs/return_shortcut/return_shortcut_dialog.h"

#include "data/repository/order_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/input_formatters/input_formatters.h"
#include "features/sale/sale_actions.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "ui/display/dividers.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"

#include <QVBoxLayout>

#include <memory>

namespace {

GlobalDialogArgs returnArgs()
{
    GlobalDialogArgs args;
    args.title = t().returnShortcutDialogTitle();
    return args;
}

// Context, search function and text are taken by value, so they live in the coroutine for as long
// as the search runs. An empty function or a vanished context ends it quietly.
QCoro::Task<> openSettled(QPointer<QWidget> context, SettledOrderSearch search, QString text)
{
    if (context && search)
        co_await search(context, std::move(text));
}

QCoro::Task<> creditThenOpen(
    QPointer<ReturnShortcutDialog> dialog, QPointer<SaleCubit> sale, Order order)
{
    const auto &credit = screenLinks<SaleLinks>().orders.openCredit;
    // Without a credit link the flow stops here and this dialog stays open.
    if (!dialog || !credit)
        co_return;
    const std::optional<Order> credited = co_await credit(dialog, std::move(order));
    // The user may have closed this dialog during the credit step; then no order is opened, even
    // if one was credited.
    if (!dialog)
        co_return;
    // Read before closing, since the parent is reached through the dialog. A QPointer is used
    // because the window, too, can go away.
    QPointer<QWidget> window = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    dialog->closeWithoutResult();
    // No credited order means the credit step ended without one: the dialog is closed by then and
    // the till is left alone.
    if (!credited || !window)
        co_return;
    // The credit dialog asked for the PIN where the tenant wants one.
    co_await onOpenOrder(
        window, sale, *credited, { .forceReturnMode = true, .skipPasswordConfirmation = true });
}

} // namespace

ReturnShortcutDialogCubit::ReturnShortcutDialogCubit(OrderRepository &orders, QObject *parent)
    : Cubit(ReturnShortcutDialogState {}, parent)
    , m_orders(orders)
{
}

QCoro::Task<> ReturnShortcutDialogCubit::onGetOrderByOrderNumber(QString orderNumber)
{
    auto find = [orders = &m_orders, orderNumber]() -> QCoro::Task<Order> {
        const std::optional<Order> order = co_await orders->getOrderByOrderNumber(orderNumber);
        // Throwing turns an unknown number into the same error state as a failed request, so
        // onState() needs just one branch for both.
        if (!order)
            throw std::runtime_error("no order with that number");
        co_return *order;
    };
    // Each step is a state of its own: the order found is all it holds.
    co_await run<AsyncData<Order>>(
        [](const ReturnShortcutDialogState &, AsyncData<Order> order) {
            return ReturnShortcutDialogState { .order = std::move(order) };
        },
        std::move(find));
}

ReturnShortcutDialog::ReturnShortcutDialog(OrderRepository &orders, QPointer<SaleCubit> sale,
    SettledOrderSearch settledSearch, QWidget *parent)
    : GlobalDialog(returnArgs(), parent)
    , m_cubit(new ReturnShortcutDialogCubit(orders, this))
    , m_sale(std::move(sale))
    , m_settledSearch(std::move(settledSearch))
{
    setObjectName(QStringLiteral("returnShortcutDialog"));
    const auto &text = t();
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    m_number = new GlobalTextFieldWidget({ .autofocus = true,
        .labelText = text.returnShortcutDialogTextfieldLabel(),
        .onSubmitted =
            [this](const QString &typed) {
                // Submitting again during a running lookup is ignored, so one number is looked up
                // at a time.
                if (!m_cubit->state().order.isInProgress())
                    startFlow(m_cubit, m_cubit->onGetOrderByOrderNumber(typed));
            },
        .inputFormatters = { std::make_shared<UppercaseInputFormatter>() } });
    column->addWidget(m_number);
    column->addWidget(new GlobalHDividerWidget);
    // The button callbacks check this pointer before they read the dialog's members.
    const QPointer<ReturnShortcutDialog> self(this);
    column->addWidget(new GlobalButtonSecondary({ .label = text.returnShortcutDialogButtonSearch(),
                                                    .icon = KitIcon::search,
                                                    .expandWidth = true },
        [self] {
            if (self)
                startFlow(self,
                    openSettled(QPointer<QWidget>(self.data()), self->m_settledSearch, QString()));
        }));
    column->addWidget(new GlobalButtonSecondary(
        { .label = text.returnShortcutDialogButtonCreateEmpty(), .expandWidth = true }, [self] {
            if (!self)
                return;
            startFlow(self,
                onCreateOrder(
                    QPointer<QWidget>(self.data()), self->m_sale, { .returnMode = true }));
        }));
    setContent(content);
    // Connected after the field is built, because onState() uses m_number.
    m_cubit->listen(
        this, [this](const auto &previous, const auto &current) { onState(previous, current); });
}

QCoro::Task<> ReturnShortcutDialog::open(QWidget *context, OrderRepository &orders,
    QPointer<SaleCubit> sale, SettledOrderSearch settledSearch)
{
    if (!context)
        co_return;
    co_await GlobalDialog::showAndWait(
        new ReturnShortcutDialog(orders, std::move(sale), std::move(settledSearch), context));
}

void ReturnShortcutDialog::onState(
    const ReturnShortcutDialogState &, const ReturnShortcutDialogState &current)
{
    const bool working = current.order.isInProgress();
    m_number->setReadOnly(working);
    // The flag pairs each show() with one hide(), so a state that doesn't change the working
    // status leaves the overlay alone.
    if (working && !m_overlayShown) {
        m_overlayShown = true;
        GlobalLoadingOverlayWidget::of(this).show();
    } else if (!working && m_overlayShown) {
        m_overlayShown = false;
        GlobalLoadingOverlayWidget::of(this).hide();
    }
    // The order is copied into the flow, which therefore doesn't depend on the cubit's state after
    // this call.
    if (current.order.isComplete() && current.order.data) {
        startFlow(this, creditThenOpen(this, m_sale, *current.order.data));
        return;
    }
    if (current.order.isError()) {
        // Text and window are saved before the dialog closes. For an unknown A17 the overlay goes,
        // the dialog closes and the search opens with A17 already entered.
        const QString typed = m_number->text();
        QPointer<QWidget> window = parentWidget() ? parentWidget()->window() : nullptr;
        closeWithoutResult();
        // The search outlives this dialog: it runs on the window.
        if (window)
            startFlow(window, openSettled(window, m_settledSearch, typed));
    }
}
