/*
 * Lists the given deliveries with a print action each and shows the progress of that print over
 * the dialog. A press starts the cubit's print flow, and the cubit's state then drives the loading
 * overlay and the error banner through a single stateChanged connection. The dialog does not take
 * ownership of the cubit, so the callbacks hold it by QPointer and do nothing once it is gone.
 */
#include "features/orders/order_handling_open/print_profrakt_shipping_labels_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/orders/order_handling_open/order_handling_open_cubit.h"
#include "features/paging/global_list_item.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/keys/arrow_focus_walk.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QWidget *deliveryRow(OrderHandlingOpenCubit *cubit, const OrderDelivery &delivery, bool first)
{
    const QString text = delivery.getDisplayInfo(cubit->state().getDeliveryProviderWithMethodLabel(
        delivery.shipping.deliveryProviderMethodUid));
    auto *body = new QLabel(text);
    // Keeps QLabel from detecting markup, so a delivery text with angle brackets appears as
    // written.
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    setTextStyle(body, TextStyleRole::bodyMedium);
    // The print action copies the uid, because the delivery reference belongs to the caller's list
    // and may be gone when the button is pressed.
    auto *row = new GlobalListItem({
        .body = body,
        .actions = { GlobalListItemAction::print(
            [holder = QPointer<OrderHandlingOpenCubit>(cubit), uid = delivery.deliveryUid] {
                if (holder)
                    startFlow(holder, holder->onPrintProfraktShippingLabels(uid));
            }) },
        .forwardFocus = true,
        .autofocus = first,
    });
    row->setAccessibleName(text);
    return row;
}

} // namespace

GlobalDialog *PrintProfraktShippingLabelsDialog::create(
    QWidget *context, OrderHandlingOpenCubit *cubit, const QList<OrderDelivery> &deliveries)
{
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    bool first = true;
    for (const OrderDelivery &delivery : deliveries) {
        column->addWidget(deliveryRow(cubit, delivery, first));
        first = false;
    }
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes no focus itself, leaving it to the rows.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(t().printShippingLabel());
    scroll->setWidget(list);
    auto *dialog
        = new GlobalDialog({ .title = t().printShippingLabel(), .content = scroll }, context);
    dialog->setObjectName(QStringLiteral("printProfraktShippingLabelsDialog"));
    addArrowFocusWalk(list);
    // Only a change of the label print's progress shows here.
    QObject::connect(cubit, &CubitBase::stateChanged, dialog,
        [dialog, cubit = QPointer<OrderHandlingOpenCubit>(cubit),
            last = std::make_shared<AsyncState<>>(cubit->state().printProfraktShippingLabelState)] {
            if (!cubit)
                return;
            const AsyncState<> now = cubit->state().printProfraktShippingLabelState;
            // The remembered value starts as the print state at creation, so an error left by an
            // earlier print is not reported on opening. It sits behind a shared_ptr because the
            // lambda's own captures are const, yet the value must be replaced.
            if (now == *last)
                return;
            *last = now;
            if (now.isInProgress()) {
                GlobalLoadingOverlayWidget::of(dialog).show();
                return;
            }
            // Reached by any state other than in progress, so a return to idle also takes the
            // overlay down.
            GlobalLoadingOverlayWidget::of(dialog).hide();
            if (now.isError()) {
                // A missing error text and an empty one both end in the general message.
                const QString message = now.error.value_or(QString());
                GlobalBanner::showErrorBanner(
                    message.isEmpty() ? t().somethingWentWrong() : message);
            }
        });
    return dialog;
}

QCoro::Task<> PrintProfraktShippingLabelsDialog::open(
    QWidget *context, OrderHandlingOpenCubit *cubit, QList<OrderDelivery> deliveries)
{
    co_await GlobalDialog::awaitResult<bool>(create(context, cubit, deliveries));
}
