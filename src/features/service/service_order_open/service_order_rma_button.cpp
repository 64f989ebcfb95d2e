/*
 * Offers one button that opens the linked RMA order, links one made earlier, or creates one and
 * links it, in that order of preference. The cubit's state decides which: render derives the label
 * and the enabled look from it, and press takes the same decision again from a copy of the state.
 * The listener shows the operation's progress and outcome, then renders. Opening and creating go
 * through ServiceLinks callbacks, which may be unset.
 */
#include "features/service/service_order_open/service_order_rma_button.h"

#include "data/support/flows/start_flow.h"
#include "features/service/service_links.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"

#include <QPointer>
#include <QVBoxLayout>

ServiceOrderRmaButtonWidget::ServiceOrderRmaButtonWidget(
    ServiceOrderOpenCubit *cubit, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("serviceOrderRmaButton"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The click handler holds a QPointer instead of a bare this, so a click handled after the
    // widget is gone does nothing.
    const QPointer<ServiceOrderRmaButtonWidget> self(this);
    m_button = new GlobalButtonSecondary(
        { .label = t().createRmaButtonLabel(), .expandWidth = true }, [self] {
            if (self)
                startFlow(self.data(), self->press());
        });
    column->addWidget(m_button);
    m_cubit->listen(
        this, [this](const ServiceOrderOpenState &previous, const ServiceOrderOpenState &current) {
            const auto &op = current.createRMAOrderState;
            // Compared with the previous state so that a change in some other field touches
            // neither the overlay nor the banners. render stays outside the check because it
            // depends on other fields too.
            if (previous.createRMAOrderState != op) {
                const bool busy = op.status == AsyncStatus::inProgress;
                // Keeps show and hide in pairs: going from idle straight to error does not hide an
                // overlay this widget never showed.
                if (busy != m_overlayShown) {
                    m_overlayShown = busy;
                    if (busy)
                        GlobalLoadingOverlayWidget::of(this).show();
                    else
                        GlobalLoadingOverlayWidget::of(this).hide();
                }
                if (op.status == AsyncStatus::complete)
                    GlobalBanner::showSuccessBanner(t().rmaOrderCreatedSuccessText());
                if (op.status == AsyncStatus::error)
                    GlobalBanner::showErrorBanner(op.error.value_or(t().somethingWentWrong()));
            }
            render();
        });
    render();
}

void ServiceOrderRmaButtonWidget::render()
{
    const ServiceOrderOpenState &state = m_cubit->state();
    const bool linked = state.rmaOrder.isComplete() && state.rmaOrder.data;
    m_button->setLabel(linked ? t().openRMAOrderButtonLabel() : t().createRmaButtonLabel());
    // A refresh that still holds the order does not bring back the working look.
    m_button->setWorking(!state.serviceOrder.isComplete() && !state.serviceOrder.data);
    const ServiceLinks &openers = screenLinks<ServiceLinks>();
    // An RMA order needs a product: without the sales-order line there is
    // nothing to return (a made one still waits for its link).
    const bool canCreate = openers.createRmaOrder && state.salesOrderItem.data;
    // A linked order needs only the open callback; creating needs both its callback and a
    // sales-order line.
    m_button->setEnabled(
        linked ? bool(openers.openRmaOrder) : (canCreate || state.unlinkedRMAOrderUid.has_value()));
}

QCoro::Task<> ServiceOrderRmaButtonWidget::press()
{
    if (m_pressing)
        co_return;
    // Turns away a second press while the first one waits, which could otherwise create two RMA
    // orders. The flag is cleared only at the end, so an early co_return added in between would
    // leave the button ignoring presses.
    m_pressing = true;
    const QPointer<ServiceOrderRmaButtonWidget> self(this);
    // The copy lives in the coroutine, so references into it stay valid across the awaits even
    // when the cubit moves on to a new state.
    const ServiceOrderOpenState state = m_cubit->state();
    ServiceOrderOpenCubit *cubit = m_cubit;
    const ServiceLinks openers = screenLinks<ServiceLinks>();
    if (state.rmaOrder.isComplete() && state.rmaOrder.data) {
        if (openers.openRmaOrder)
            co_await openers.openRmaOrder(this, state.rmaOrder.data->rmaOrderUid);
        // The widget may have been destroyed while the RMA order was open, so self is checked
        // before going on.
        if (self)
            co_await cubit->onRefresh();
    } else if (state.unlinkedRMAOrderUid) {
        // Made before, not linked: link that one.
        co_await cubit->onLinkRMAOrderToService(*state.unlinkedRMAOrderUid);
    } else if (openers.createRmaOrder && state.salesOrderItem.data) {
        const OrderItem &line = *state.salesOrderItem.data;
        // One unit is written as 100, in hundredths, whatever quantity the sales-order line has.
        const ServiceRmaLine rmaLine { .productUid = line.productUid,
            .name = line.name,
            .sku = line.sku,
            .quantity = 100,
            .unitCost = 0 };
        const auto created
            = co_await openers.createRmaOrder(this, rmaLine, state.purchaseOrder.data);
        // An empty result means there is no uid to link, and the press ends without calling the
        // cubit.
        if (self && created)
            co_await cubit->onLinkRMAOrderToService(*created);
    }
    if (self)
        m_pressing = false;
}
