/*
 * Lets the user choose which deliveries get the customer's address and sends the chosen uids to
 * the sale. m_selected is the single source of truth: taps change it, refresh() copies it to the
 * checkboxes and the update button, and submit() sends it. Closing after an update is left to
 * closeOnSaleOperation(), which watches the sale's state. offerCustomerAddressForDeliveries() is
 * the entry that first decides whether there is anything to ask.
 */
#include "features/sale/dialogs/set_customer_address_as_delivery_address_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/dialogs/existing_deliveries_dialog.h"
#include "features/sale/dialogs/sale_operation_feedback.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/forms/themed_text.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

SetCustomerAddressAsDeliveryAddressDialog::SetCustomerAddressAsDeliveryAddressDialog(
    SaleCubit &sale, OrderAddress address, QList<OrderDeliveryWithDetails> deliveries,
    QWidget *parent)
    : GlobalDialog(
        { .title = t().setCustomerAddressAsDeliveryAddressDialogTitle(), .width = 560 }, parent)
    , m_sale(&sale)
{
    setObjectName(QStringLiteral("setCustomerAddressAsDeliveryAddressDialog"));
    // Every delivery starts out selected, in list order, matching the checkboxes created with a
    // true value below.
    for (const OrderDeliveryWithDetails &delivery : deliveries)
        m_selected << delivery.delivery.deliveryUid;

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(wrappedPlainLabel(
        t().setCustomerAddressAsDeliveryAddressDialogSubtitle(), TextStyleRole::bodyMedium));
    auto *addressRow = new QHBoxLayout;
    addressRow->setSpacing(6);
    addressRow->addWidget(wrappedPlainLabel(t().address() + u':', TextStyleRole::bodyMedium), 0);
    auto *shown = wrappedPlainLabel(address.displayAddress(), TextStyleRole::titleSmall);
    shown->setObjectName(QStringLiteral("customerAddressLine"));
    addressRow->addWidget(shown, 1);
    column->addLayout(addressRow);

    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    for (const OrderDeliveryWithDetails &delivery : deliveries) {
        // Copied for the tap callback, which runs long after the loop variable and the
        // constructor's list are gone.
        const QString uid = delivery.delivery.deliveryUid;
        auto *mark = new GlobalCheckboxWidget({ .label = QString(), .value = true });
        // The row is the one target: a click on the box is a click on the row.
        mark->setFocusPolicy(Qt::NoFocus);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *tile = new GlobalListTileWidget({
            .leading = mark,
            .onTap = [this, uid] { onDeliverySelectionToggled(uid); },
            .titleWidget = new OrderDeliveryListTileBodyWidget(delivery),
        });
        // The tile's title is a widget and its checkbox has no label, so the name is put together
        // here from the word for delivery, the date and the recipient. A missing date leaves that
        // part empty.
        tile->setAccessibleName(t().delivery() + u' '
            + (delivery.delivery.deliveryDate ? formatDate(*delivery.delivery.deliveryDate)
                                              : QString())
            + u' ' + delivery.delivery.shipping.deliveryAddress.displayName);
        // Keeps uid and checkbox together so that refresh() can find the state of each row.
        m_rows.append({ uid, mark });
        rows->addWidget(tile);
    }
    // The stretch takes the spare height, so a few rows stay at the top instead of spreading out.
    rows->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(list);
    scroll->setMaximumHeight(420);
    column->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto *cancel = GlobalButtonSecondary::closeOrDismiss(
        t().cancel(), [this] { closeWithoutResult(); }, { .destructive = true });
    cancel->setObjectName(QStringLiteral("setCustomerAddressCancel"));
    m_update = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().update(), .autofocus = true });
    m_update->setObjectName(QStringLiteral("setCustomerAddressUpdate"));
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(m_update);
    column->addLayout(buttons);
    // The shortcut calls submit() directly, without passing through the button, so disabling the
    // button alone doesn't stop it.
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { submit(); } }));
    closeOnSaleOperation(sale, this, &SaleState::setCustomerAddressAsDeliveryAddressState,
        t().setCustomerAddressAsDeliveryAddressDialogDeliveryAddressUpdatedBannerText());
    // Has to follow the creation of m_update, which refresh() uses. With an empty delivery list it
    // leaves the button disabled from the start.
    refresh();
}

void SetCustomerAddressAsDeliveryAddressDialog::onDeliverySelectionToggled(const QString &uid)
{
    // Chosen again, a delivery goes to the end of the update order.
    if (!m_selected.removeOne(uid))
        m_selected.append(uid);
    refresh();
}

void SetCustomerAddressAsDeliveryAddressDialog::refresh()
{
    // The cast relies on the constructor putting only GlobalCheckboxWidget marks into m_rows.
    for (const auto &[uid, mark] : m_rows)
        static_cast<GlobalCheckboxWidget *>(mark)->setValue(m_selected.contains(uid));
    m_update->setEnabled(!m_selected.isEmpty());
}

void SetCustomerAddressAsDeliveryAddressDialog::submit()
{
    // Needed for the shortcut, which can arrive with nothing selected; the sale may also have gone
    // since the dialog opened.
    if (m_selected.isEmpty() || !m_sale)
        return;
    // The dialog stays open here. It closes when the sale reports completion and keeps the
    // selection after an error, so the user can submit again.
    startFlow(m_sale, m_sale->onSetCustomerAddressAsDeliveryAddress(m_selected));
}

QCoro::Task<> SetCustomerAddressAsDeliveryAddressDialog::open(QPointer<QWidget> context,
    QPointer<SaleCubit> sale, OrderAddress address, QList<OrderDeliveryWithDetails> deliveries)
{
    // Checked before the sale is dereferenced for the constructor.
    if (!context || !sale)
        co_return;
    co_await GlobalDialog::showAndWait(new SetCustomerAddressAsDeliveryAddressDialog(
        *sale, std::move(address), std::move(deliveries), context));
}

QCoro::Task<> offerCustomerAddressForDeliveries(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    if (!context || !sale)
        co_return;
    const SaleState &state = sale->state();
    const Order *order = state.openOrder();
    // Ends without a dialog when there is no open order or no delivery with a delivery address, so
    // callers can start this without checking first.
    if (!order || state.deliveriesWithDeliveryAddress().isEmpty())
        co_return;
    // Address and deliveries are passed as copies, so the dialog doesn't depend on the state
    // reference or the order pointer while it is open.
    co_await SetCustomerAddressAsDeliveryAddressDialog::open(context, sale, order->customerAddress,
        state.deliveries.data.value_or(QList<OrderDeliveryWithDetails> {}));
}
