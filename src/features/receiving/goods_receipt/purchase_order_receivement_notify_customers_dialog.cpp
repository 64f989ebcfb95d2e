/*
 * Lets the user pick which customers to text about a receipt, and takes them through the single or
 * the bulk send. The dialog owns a cubit and draws its state: render() rebuilds the body when its
 * kind changes and otherwise only updates ticks, marks and the button. Ticks go the other way,
 * from tile to cubit and back through onState(). The notify button opens an editable message for
 * one order, or a template preview and then the cubit's bulk send for several. Both flows wait on
 * a second dialog, so they hold guarded pointers and check them again afterwards.
 */
#include "features/receiving/goods_receipt/purchase_order_receivement_notify_customers_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/shared/notifications/create_sms_notification_dialog.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/scroll_areas.h"
#include "ui/icons/kit_icons.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The body's four forms. Only listed has tiles and a notify button.
enum BodyKind { loading, failed, empty, listed };

QColor markGreen()
{
    return QColor(0xFF089F3F);
}

// Forces plain text because error messages pass through here, and a QLabel would otherwise guess
// whether they are rich text.
QLabel *plainLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, role);
    return label;
}

// Any status that is neither an error nor complete counts as loading, including the one before the
// load has begun.
BodyKind kindOf(const PurchaseOrderReceivementNotifyCustomersState &state)
{
    if (state.initStatus.isError())
        return failed;
    if (!state.initStatus.isComplete())
        return loading;
    return state.orderNotificationItems.isEmpty() ? empty : listed;
}

QString tileTitle(const Order &order)
{
    return t().order() + QStringLiteral(" #") + order.orderNumber + QStringLiteral(" - ")
        + order.customerAddress.displayName;
}

// Takes the pointer by value so that it lives in the coroutine's frame. The state is copied too,
// as the cubit may emit a new one, or be gone, while the SMS dialog is open.
QCoro::Task<> sendToOne(QPointer<PurchaseOrderReceivementNotifyCustomersDialog> dialog)
{
    if (!dialog)
        co_return;
    QPointer<PurchaseOrderReceivementNotifyCustomersCubit> cubit = dialog->cubit();
    const PurchaseOrderReceivementNotifyCustomersState state = cubit->state();
    const QList<OrderNotificationItem> selected = state.selectedOrders();
    // The button decides by the number of selected uids, while this list holds only those with a
    // listed item, so the count is checked again.
    if (selected.size() != 1)
        co_return;
    const OrderNotificationItem item = selected.first();
    // Without a template the SMS dialog opens with an empty message; otherwise it gets the text
    // already filled in for this order.
    QString message = state.smsTemplate.value_or(QString());
    if (!message.isEmpty())
        message = ReceivementSmsTemplate::fill(message, item.order, state.receivement);
    CreateSmsNotificationDialogArgs args;
    args.orderUid = item.order.orderUid;
    // The customer found with the mobile number comes first; the order's own customer is used only
    // when there is none.
    args.customerUid = item.notification.customerUid
        ? item.notification.customerUid
        : std::optional<QString>(item.order.customerUid);
    args.recipientMobileNumber = item.notification.mobile;
    args.recipientName = item.order.customerAddress.displayName;
    args.initialMessage = message;
    args.purchaseOrderUid = state.purchaseOrder.purchaseOrderUid;
    args.receivementUid = state.receivement.receivementUid;
    NotificationRepository &notifications = cubit->repositories().notifications;
    const std::optional<bool> sent
        = co_await CreateSmsNotificationDialog::open(dialog, notifications, std::move(args));
    // Closing the SMS dialog without a result counts as not sent, so the order is then not marked.
    if (dialog && cubit && sent.value_or(false))
        cubit->markOrderAsNotified(item.order.orderUid);
}

QCoro::Task<> sendToSeveral(QPointer<PurchaseOrderReceivementNotifyCustomersDialog> dialog)
{
    if (!dialog)
        co_return;
    QPointer<PurchaseOrderReceivementNotifyCustomersCubit> cubit = dialog->cubit();
    const PurchaseOrderReceivementNotifyCustomersState state = cubit->state();
    QList<ReceivementSmsTemplate::Part> parts;
    // A missing and an empty template both leave parts empty, which the preview takes as its cue
    // to show a notice instead of a text.
    if (state.smsTemplate && !state.smsTemplate->isEmpty())
        parts = ReceivementSmsTemplate::previewParts(*state.smsTemplate);
    const std::optional<bool> confirmed
        = co_await PurchaseOrderReceivementTemplatePreviewDialog::open(
            dialog, int(state.selectedOrderUids.size()), std::move(parts));
    // The preview returns only yes or no. The recipients come from the cubit's selection at this
    // moment, not from the copy above.
    if (dialog && cubit && confirmed.value_or(false))
        co_await cubit->sendNotifications();
}

// Up and Down move between the tiles; other keys go on.
KeyResult moveAmong(const QList<QWidget *> &stops, const QKeyEvent &event)
{
    if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier
        || (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down))
        return KeyResult::ignored;
    // The focus must be on one of the stops itself; a focused child or any other widget gives -1
    // and the key passes on.
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    if (at < 0)
        return KeyResult::ignored;
    // With two stops, Down on the second gives 2, which is out of range: the focus stays, but the
    // key is still consumed.
    const qsizetype to = at + (event.key() == Qt::Key_Down ? 1 : -1);
    if (to >= 0 && to < stops.size())
        stops[to]->setFocus(Qt::TabFocusReason);
    return KeyResult::handled;
}

} // namespace

PurchaseOrderReceivementNotifyCustomersDialog::PurchaseOrderReceivementNotifyCustomersDialog(
    NotifyCustomersRepositories repositories, PurchaseOrder purchaseOrder, Receivement receivement,
    QWidget *parent)
    : GlobalDialog({ .title = t().send() + u' ' + t().sms() }, parent)
{
    setObjectName(QStringLiteral("purchaseOrderReceivementNotifyCustomersDialog"));
    setAccessibleName(t().send() + u' ' + t().sms());
    // Parented to the dialog, so it is destroyed with it. Loading starts right here, before the
    // listener below is attached.
    m_cubit = new PurchaseOrderReceivementNotifyCustomersCubit(
        repositories, std::move(purchaseOrder), std::move(receivement), this);
    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(12);
    setContent(content);
    setDialogKeys([this](const QKeyEvent &event) {
        // Ctrl+Enter does the same as the notify button. The body kind is tested first, because in
        // the other forms there is nothing to send.
        if (event.type() == QEvent::KeyPress
            && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
            && event.modifiers().testFlag(Qt::ControlModifier)) {
            if (m_bodyKind != listed || !m_cubit->state().hasSelectedOrders())
                return KeyResult::ignored;
            onNotifyPressed();
            return KeyResult::handled;
        }
        // Gathered anew for each key press, since buildBody() replaces the tiles.
        QList<QWidget *> stops;
        for (GlobalListTileWidget *tile : std::as_const(m_tiles))
            stops << tile;
        return moveAmong(stops, event);
    });
    m_cubit->listen(this,
        [this](const PurchaseOrderReceivementNotifyCustomersState &previous,
            const PurchaseOrderReceivementNotifyCustomersState &now) { onState(previous, now); });
    // Draws whatever the cubit has reached by now. The load may already have emitted, or even
    // finished for a receipt without reservations, before listen() was called.
    render(m_cubit->state());
}

// isHidden() reports the mark's own flag. isVisible() would also be false whenever the dialog or
// another parent is not shown. An index out of range counts as not marked.
bool PurchaseOrderReceivementNotifyCustomersDialog::isMarked(int tile) const
{
    return tile >= 0 && tile < m_marks.size() && !m_marks.at(tile)->isHidden();
}

// Replaces the whole body, with the old one's pointers dropped before new ones are stored. The
// tile, box and mark lists are filled together, so one index means the same order in all three.
void PurchaseOrderReceivementNotifyCustomersDialog::buildBody(
    const PurchaseOrderReceivementNotifyCustomersState &state)
{
    if (m_body) {
        m_column->removeWidget(m_body);
        // Deferred deletion keeps the old widgets alive until the event loop runs again, in case
        // one of them is still handling the event that led here.
        m_body->deleteLater();
    }
    m_tiles.clear();
    m_boxes.clear();
    m_marks.clear();
    m_notify = nullptr;
    m_bodyKind = kindOf(state);
    m_body = new QWidget;
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_column->addWidget(m_body);
    const auto closeButton = [this] {
        return GlobalButtonSecondary::closeOrDismiss(
            t().close(), [this] { closeWithoutResult(); }, { .expandWidth = true });
    };
    // The first three kinds return early, leaving the lists empty and m_notify null, so code that
    // uses them must check for listed first.
    switch (BodyKind(m_bodyKind)) {
    case loading:
        column->addWidget(new GlobalWorkingIndicatorWidget(32), 0, Qt::AlignCenter);
        return;
    case failed:
    case empty: {
        const QString error = state.initStatus.error.value_or(QString());
        // An error state without a message falls back to the general text, so the label is never
        // blank for that reason.
        const QString text = m_bodyKind == empty
            ? t().noMobileNumbersFoundForConnectedReservations()
            : error.isEmpty() ? t().somethingWentWrong()
                              : error;
        QLabel *message = plainLabel(text);
        message->setObjectName(QStringLiteral("notifyCustomersMessage"));
        column->addWidget(message);
        auto *close = GlobalButtonPrimary::submit([this] { closeWithoutResult(); },
            { .label = t().close(), .autofocus = true, .expandWidth = true });
        close->setObjectName(QStringLiteral("notifyCustomersClose"));
        column->addWidget(close);
        return;
    }
    case listed:
        break;
    }
    auto *tiles = new QWidget;
    auto *tileColumn = new QVBoxLayout(tiles);
    tileColumn->setContentsMargins(0, 0, 0, 0);
    tileColumn->setSpacing(6);
    for (const OrderNotificationItem &item : state.orderNotificationItems) {
        const QString uid = item.order.orderUid;
        QPointer<PurchaseOrderReceivementNotifyCustomersCubit> cubit(m_cubit);
        // Holds a guarded pointer and its own copy of the uid, because it outlives this loop
        // iteration.
        const auto toggle = [cubit, uid] {
            if (cubit)
                cubit->onToggleOrderSelection(uid);
        };
        auto *box = new QCheckBox;
        // Keeps keyboard focus on the tile: moveAmong() looks for the focused widget among the
        // tiles and would not find a box.
        box->setFocusPolicy(Qt::NoFocus);
        box->setAccessibleName(tileTitle(item.order));
        // The tile decides the ticks: a click on the box only asks for one.
        connect(box, &QCheckBox::clicked, this, toggle);
        // Created for every order and merely hidden when not yet notified, so render() can reveal
        // it later without a rebuild.
        auto *mark = new KitIconWidget(KitIcon::checkCircle, 24);
        mark->setColor(markGreen());
        mark->setVisible(item.isNotified);
        mark->setAccessibleName(t().smsSentSuccessfully());
        auto *details = new QWidget;
        auto *detailsColumn = new QVBoxLayout(details);
        detailsColumn->setContentsMargins(0, 0, 0, 0);
        detailsColumn->addWidget(kitText(t().mobile() + QStringLiteral(": ")
                + item.notification.mobile + u'\n' + state.getProductDetailsForOrder(item),
            TextStyleRole::bodyMedium));
        auto *tile = new GlobalListTileWidget({
            .autofocus = m_tiles.isEmpty(),
            .leading = box,
            .trailing = mark,
            .onTap = toggle,
            .title = tileTitle(item.order),
            .subtitle = details,
        });
        tile->setAccessibleName(tileTitle(item.order));
        tileColumn->addWidget(tile);
        m_tiles << tile;
        m_boxes << box;
        m_marks << mark;
    }
    tileColumn->addStretch(1);
    auto *scroll = new GlobalSingleChildScrollViewWidget(tiles, {});
    scroll->setObjectName(QStringLiteral("notifyCustomersList"));
    // The list takes at most six tenths of the screen height and asks for 96 pixels per tile below
    // that. With 1000 pixels available, three tiles give a minimum of 288, while ten would need
    // 960 and are held to 600. Without a screen, 800 is assumed.
    const QScreen *screen = QApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() : 800;
    scroll->setMaximumHeight(room * 6 / 10);
    scroll->setMinimumHeight(std::min(room * 6 / 10, int(m_tiles.size()) * 96));
    column->addWidget(scroll, 1);
    m_notify = GlobalButtonPrimary::submit([this] { onNotifyPressed(); },
        { .label = t().orderHandlingNotifyCustomerButton(), .expandWidth = true });
    m_notify->setObjectName(QStringLiteral("notifyCustomersButton"));
    column->addWidget(m_notify);
    auto *close = closeButton();
    close->setObjectName(QStringLiteral("notifyCustomersClose"));
    column->addWidget(close);
}

// Rebuilding only on a change of kind keeps the focus and scroll position while the user ticks
// orders.
void PurchaseOrderReceivementNotifyCustomersDialog::render(
    const PurchaseOrderReceivementNotifyCustomersState &state)
{
    if (kindOf(state) != m_bodyKind)
        buildBody(state);
    if (m_bodyKind != listed)
        return;
    // Pairs orders and tiles by index. This holds because the cubit's updates after loading keep
    // the list's length and order; a change that adds, removes or sorts items while listed would
    // need a rebuild.
    for (int i = 0; i < state.orderNotificationItems.size() && i < m_tiles.size(); ++i) {
        const OrderNotificationItem &item = state.orderNotificationItems.at(i);
        // setChecked() does not emit clicked, the signal wired to the toggle, so updating a box
        // from the state cannot toggle it again.
        m_boxes.at(i)->setChecked(state.selectedOrderUids.contains(item.order.orderUid));
        m_marks.at(i)->setVisible(item.isNotified);
    }
    // Two selected orders add " (2)" to the label. With none, the number is left out and the
    // button is disabled.
    const qsizetype count = state.selectedOrderUids.size();
    const QString label = t().orderHandlingNotifyCustomerButton()
        + (count > 0 ? QStringLiteral(" (%1)").arg(count) : QString());
    m_notify->setLabel(label);
    m_notify->setAccessibleName(label);
    m_notify->setEnabled(count > 0);
}

void PurchaseOrderReceivementNotifyCustomersDialog::onState(
    const PurchaseOrderReceivementNotifyCustomersState &previous,
    const PurchaseOrderReceivementNotifyCustomersState &now)
{
    render(now);
    const AsyncState<> &sending = now.sendNotificationStatus;
    // Every state change arrives here, ticks included, so the overlay and banners react only when
    // the send status itself changes. The return to idle after a send is passed over, as its
    // result was handled one emit earlier.
    if (previous.sendNotificationStatus.status == sending.status || sending.isIdle())
        return;
    if (sending.isInProgress()) {
        GlobalLoadingOverlayWidget::of(this).show();
        return;
    }
    // Reached with a finished send, either complete or failed; the overlay comes down in both
    // cases before the banner appears.
    GlobalLoadingOverlayWidget::of(this).hide();
    if (sending.isComplete()) {
        GlobalBanner::showSuccessBanner(t().smsSentSuccessfully());
    } else {
        const QString message = sending.error.value_or(QString());
        GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
    }
}

void PurchaseOrderReceivementNotifyCustomersDialog::onNotifyPressed()
{
    const auto &state = m_cubit->state();
    // Repeats the checks because the key shortcut gets here without going through the button and
    // its enabled state.
    if (!state.hasSelectedOrders() || state.sendNotificationStatus.isInProgress())
        return;
    QPointer<PurchaseOrderReceivementNotifyCustomersDialog> self(this);
    if (state.hasSingleOrderSelected())
        startFlow(this, sendToOne(self));
    else
        startFlow(this, sendToSeveral(self));
}

QCoro::Task<> PurchaseOrderReceivementNotifyCustomersDialog::open(QWidget *context,
    NotifyCustomersRepositories repositories, PurchaseOrder purchaseOrder, Receivement receivement)
{
    auto *dialog = new PurchaseOrderReceivementNotifyCustomersDialog(
        repositories, std::move(purchaseOrder), std::move(receivement), context);
    // Waits until the dialog closes and drops the result: what was sent is visible only in the
    // cubit's state, not to the caller.
    co_await GlobalDialog::awaitResult<bool>(dialog);
}

PurchaseOrderReceivementTemplatePreviewDialog::PurchaseOrderReceivementTemplatePreviewDialog(
    int count, QList<ReceivementSmsTemplate::Part> parts, QWidget *parent)
    : GlobalDialog({ .title = t().sms() }, parent)
{
    setObjectName(QStringLiteral("purchaseOrderReceivementTemplatePreviewDialog"));
    setAccessibleName(t().sms());
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The count serves the heading only; the recipients themselves are not passed to this dialog.
    const QString heading = countedText(&AppLocalizations::notifyCustomersCount, count);
    column->addWidget(kitText(heading, TextStyleRole::bodyLarge, SpanStyle { .weight = 700 }));
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("templatePreviewBox"));
    box->setFrameShape(QFrame::StyledPanel);
    auto *boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(12, 12, 12, 12);
    if (parts.isEmpty()) {
        boxColumn->addWidget(kitText(t().smsTemplateNotAvailable()));
    } else {
        RichTextBuilder paragraph;
        paragraph.spacing = false;
        for (const ReceivementSmsTemplate::Part &part : parts)
            paragraph.parts << (part.placeholder ? SimpleRichText::bold(part.text)
                                                 : SimpleRichText::normal(part.text));
        QWidget *text = paragraph.build();
        text->setObjectName(QStringLiteral("templatePreviewText"));
        text->setAccessibleName(paragraph.plainText());
        boxColumn->addWidget(text);
    }
    column->addWidget(box);
    // Cancel gives false, while closing in another way may give no result at all; sendToSeveral()
    // treats both as a no.
    m_cancel = GlobalButtonSecondary::closeOrDismiss(
        t().cancel(), [this] { closeWith(false); }, { .expandWidth = true });
    column->addWidget(m_cancel);
    m_send = GlobalButtonPrimary::submit([this] { closeWith(true); },
        { .label = t().send(), .autofocus = true, .expandWidth = true });
    column->addWidget(m_send);
    setContent(content);
    setDialogKeys([this](const QKeyEvent &event) {
        // Listed in the same order as on screen, so Down leads from cancel to send. The focus
        // starts on send, which makes Up the first useful key.
        return moveAmong({ m_cancel, m_send }, event);
    });
}

QCoro::Task<std::optional<bool>> PurchaseOrderReceivementTemplatePreviewDialog::open(
    QWidget *context, int count, QList<ReceivementSmsTemplate::Part> parts)
{
    auto *dialog
        = new PurchaseOrderReceivementTemplatePreviewDialog(count, std::move(parts), context);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
