/*
 * Builds the button row of an open purchase order and runs the coroutine behind each press. A
 * press goes through startFlow into one of the free functions below, which opens a dialog or a
 * screen link, awaits the answer and hands the result to the cubit; the cubit's stateChanged
 * signal then leads back to render(). The flows hold the row as a QPointer and test it again after
 * an await before using it, because the row may be destroyed while a dialog is open. Screens
 * outside this feature are reached through the function members of PurchasingLinks, which may be
 * empty and are tested before the call.
 */
#include "features/purchasing/purchase_order_open/purchase_order_actions_widget.h"

#include "data/models/purchasing/receivement_model.h"
#include "data/support/flows/start_flow.h"
#include "features/purchasing/purchase_order_open/purchase_order_add_product_button.h"
#include "features/purchasing/purchase_order_open/purchase_order_address_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_amount_dialogs.h"
#include "features/purchasing/purchase_order_open/purchase_order_date_dialogs.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_send_dialogs.h"
#include "features/purchasing/purchasing_links.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/touch/wrap_layout.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"

#include <QApplication>
#include <QHBoxLayout>

namespace {

using Widget = QPointer<GeneralPurchaseOrderActionsWidget>;

// Must hold before orderOf() is called: the row still exists and the order is loaded. The cubit is
// reached through the row, so the row has to be tested first.
bool ready(const Widget &row)
{
    return row && row->cubit()->state().purchaseOrder.data.has_value();
}

// Dereferences the optional without a test, so call it only after ready() with no co_await in
// between. It returns a copy, which stays as it was when the state changes during a later await.
PurchaseOrder orderOf(const Widget &row)
{
    return *row->cubit()->state().purchaseOrder.data;
}

QCoro::Task<> editNote(Widget row)
{
    if (!ready(row))
        co_return;
    // Read before the dialog opens, so the answer is compared with the text the user started from
    // and not with a note that changed in the meantime.
    const QString initial = orderOf(row).note;
    auto ask = GlobalTextareaDialog::open(row, t().note(), { .initialValue = initial });
    const auto answer = co_await std::move(ask);
    // Nothing is sent when the trimmed answer equals the starting text: "Call first " against
    // "Call first" is no change. An emptied field does differ from a filled note, so it goes
    // through as an empty note.
    if (!row || !answer || answer->text.trimmed() == initial)
        co_return;
    // The form carries just the field that changed; reserveAfter() fills the same type with its
    // date alone.
    PurchaseOrderGeneralFormData form;
    form.note = answer->text.trimmed();
    co_await row->cubit()->onGeneralDataUpdated(std::move(form));
}

// The freight prompt of a supplier with a freight percentage, once this
// dialog changed what the freight is reckoned from; whatever the answer,
// the caller goes on once it has closed.
QCoro::Task<> askRecalculateFreight(Widget row)
{
    if (!row || !row->cubit()->state().shouldAskToRecalculateFreight())
        co_return;
    co_await RecalculateFreightDialog::open(row, row->cubit());
}

// Goods receipt, in receive mode: true when goods were received.
QCoro::Task<bool> openReceive(Widget row)
{
    if (!ready(row))
        co_return false;
    // Held by reference and used again after several awaits, so the links object has to stay in
    // place for the whole flow.
    const PurchasingLinks &openers = screenLinks<PurchasingLinks>();
    if (!openers.openReceivement)
        co_return false;
    // An empty uid stands for a new receivement. It stays empty when there are no confirmed ones
    // to choose from, or when the user picks createNew in the list; otherwise it becomes the
    // chosen receivement's uid.
    QString existing;
    const QList<Receivement> confirmed = row->cubit()->state().confirmedReceivements;
    if (!confirmed.isEmpty()) {
        if (!openers.openReceivementList)
            co_return false;
        auto pick = openers.openReceivementList(row, confirmed, ReceivementModeENUM::receive);
        const auto choice = co_await std::move(pick);
        if (!row || !choice)
            co_return false;
        existing = choice->createNew ? QString() : choice->receivementUid;
    }
    auto receive
        = openers.openReceivement(row, existing, ReceivementModeENUM::receive, orderOf(row));
    const auto outcome = co_await std::move(receive);
    // An outcome without an order counts as nothing received: the state is left alone and the
    // caller gets false.
    if (!row || !outcome || !outcome->purchaseOrder)
        co_return false;
    // Holds the newest order known to this flow. It starts as the one returned by the receipt and
    // is swapped for the one from the reservations step if that step returns any, so the refresh
    // below does not put an older order into the state.
    PurchaseOrder updated = *outcome->purchaseOrder;
    if (updated.hasReservations() && openers.openReservations) {
        auto reserve = openers.openReservations(row, updated,
            { .notifyCustomer = true, .printPickupLabels = true, .readyToBeDeliveredOut = true });
        // Closing the reservations without a result does not cancel the receipt; the flow goes on
        // with the order it already had.
        const auto replaced = co_await std::move(reserve);
        if (!row)
            co_return false;
        if (replaced)
            updated = *replaced;
    }
    // The order is refreshed first and the confirmed receivements second, both before the options
    // open, since that screen is handed the cubit and reads from the refreshed state if it looks
    // there. The row is tested after each step because either await may outlast it.
    co_await row->cubit()->onRefreshPurchaseOrder(updated);
    if (!row)
        co_return false;
    co_await row->cubit()->onRefreshConfirmedReceivements();
    if (!row)
        co_return false;
    if (openers.openReceivementCreatedOptions && outcome->receivement) {
        auto options = openers.openReceivementCreatedOptions(
            row, row->cubit(), updated, *outcome->receivement);
        const bool close = co_await std::move(options);
        // The callback lives in the row's own arguments, so the row is tested before it is looked
        // up. The callback may close the dialog that holds this row, which is why nothing after it
        // here touches the row.
        if (row && close && row->args().onCloseDialog)
            row->args().onCloseDialog();
    }
    // True also when the user chose to close, so the caller has to test the row again before it
    // refreshes.
    co_return true;
}

// False from openReceive() covers a missing link, a cancelled dialog and a row that has gone, and
// none of these refreshes anything. On success the order is refreshed once more, this time without
// passing one in, unlike the call inside openReceive().
QCoro::Task<> receiveAndRefresh(Widget row)
{
    auto receive = openReceive(row);
    const bool received = co_await std::move(receive);
    if (row && received)
        co_await row->cubit()->onRefreshPurchaseOrder();
}

QCoro::Task<> setAsReceived(Widget row)
{
    if (!row)
        co_return;
    auto ask = GlobalConfirmDialog::open(row, GlobalConfirmDialogType::confirm,
        { .bodyText = t().setAsReceived() + QLatin1Char('?') });
    const auto sure = co_await std::move(ask);
    // A dialog closed without an answer gives an empty optional, which value_or turns into "no".
    // The other confirmations below treat it the same way.
    if (row && sure.value_or(false))
        co_await row->cubit()->onSetAsReceived(false);
}

QCoro::Task<> sendToSupplier(Widget row)
{
    if (!ready(row))
        co_return;
    // The supplier is passed on as it stands, loaded or not, whereas sendToEmail() stops without
    // one because it reads the address from it.
    auto ask = SendToSupplierDialog::open(row, orderOf(row), row->cubit()->state().supplier.data);
    const auto result = co_await std::move(ask);
    // The result can exist and still not be confirmed, so both are tested. The choice to send an
    // e-mail travels separately from the address: the order can be set as sent with sendEmail
    // false.
    if (row && result && result->confirmed)
        co_await row->cubit()->onNewSetAsSentToSupplier(result->email, result->sendEmail);
}

QCoro::Task<> continueOrder(Widget row)
{
    if (!row)
        co_return;
    // Copied, so the offered actions and the receivement count come from the same moment.
    const PurchaseOrderOpenState s = row->cubit()->state();
    auto ask = PurchaseOrderActiveContinueDialog::open(
        row, s.continueActions(), s.confirmedReceivementsCount());
    const auto chosen = co_await std::move(ask);
    if (!row || !chosen)
        co_return;
    switch (*chosen) {
    // Both ways of receiving run the same flow; they differ just as choices in the dialog.
    case PurchaseOrderActiveActionENUM::receive:
    case PurchaseOrderActiveActionENUM::directReceive:
        co_await receiveAndRefresh(row);
        break;
    case PurchaseOrderActiveActionENUM::setAsReceived:
        co_await setAsReceived(row);
        break;
    case PurchaseOrderActiveActionENUM::sendToSupplier:
        co_await sendToSupplier(row);
        break;
    }
}

QCoro::Task<> primaryAction(Widget row)
{
    if (!row)
        co_return;
    // Read before the freight question, because answering it may change the state. The flow then
    // carries out the action that applied when the button was pressed, not one worked out
    // afterwards.
    const PurchaseOrderPrimaryActionENUM action = row->cubit()->state().primaryAction();
    if (action == PurchaseOrderPrimaryActionENUM::none)
        co_return;
    co_await askRecalculateFreight(row);
    if (!row)
        co_return;
    // "None" has already returned above, so the else branch stands for the remaining action,
    // continue.
    if (action == PurchaseOrderPrimaryActionENUM::receive)
        co_await receiveAndRefresh(row);
    else
        co_await continueOrder(row);
}

// Opens a receivement in confirm mode; an empty existingUid means a new one. The uid is taken by
// value so that the coroutine keeps its own copy while the dialog is open, even when the caller
// passes a temporary.
QCoro::Task<> confirmDelivery(Widget row, QString existingUid)
{
    const PurchasingLinks &openers = screenLinks<PurchasingLinks>();
    if (!ready(row) || !openers.openReceivement)
        co_return;
    auto confirm
        = openers.openReceivement(row, existingUid, ReceivementModeENUM::confirm, orderOf(row));
    const auto outcome = co_await std::move(confirm);
    if (!row || !outcome)
        co_return;
    // The confirmed receivements are refreshed for any outcome, even one that carries no order. In
    // receive mode, by contrast, openReceive() stops when the order is missing.
    co_await row->cubit()->onRefreshConfirmedReceivements();
    if (row && outcome->purchaseOrder)
        co_await row->cubit()->onRefreshPurchaseOrder(*outcome->purchaseOrder);
}

QCoro::Task<> deliveryConfirmation(Widget row)
{
    if (!row)
        co_return;
    const QList<Receivement> confirmed = row->cubit()->state().confirmedReceivements;
    // With nothing confirmed yet there is nothing to pick, so the list is skipped and a new
    // confirmation opens directly. With one or more the user chooses between an existing one and a
    // new one.
    if (confirmed.isEmpty()) {
        co_await confirmDelivery(row, QString());
        co_return;
    }
    const PurchasingLinks &openers = screenLinks<PurchasingLinks>();
    if (!openers.openReceivementList)
        co_return;
    auto pick = openers.openReceivementList(row, confirmed, ReceivementModeENUM::confirm);
    const auto choice = co_await std::move(pick);
    if (!row || !choice)
        co_return;
    co_await confirmDelivery(row, choice->createNew ? QString() : choice->receivementUid);
}

QCoro::Task<> reservations(Widget row)
{
    const PurchasingLinks &openers = screenLinks<PurchasingLinks>();
    if (!ready(row) || !openers.openReservations)
        co_return;
    // Opened with default options. After a goods receipt the same link is called with customer
    // notice, pickup labels and delivery readiness switched on.
    co_await openers.openReservations(row, orderOf(row), {});
}

QCoro::Task<> sendToEmail(Widget row)
{
    if (!ready(row) || !row->cubit()->state().supplier.data)
        co_return;
    // All arguments are worked out before the dialog suspends this flow, and neither the cubit nor
    // the row is used after it.
    PurchaseOrderOpenCubit *cubit = row->cubit();
    co_await PurchaseOrderSendToEmailDialog::open(row, cubit->state().supplier.data->email,
        orderOf(row), cubit->repositories().purchases, cubit->tenantUid());
}

QCoro::Task<> printPdf(Widget row)
{
    if (!row)
        co_return;
    const auto &print = screenLinks<PurchasingLinks>().orderActions.printPdf;
    QPointer<QWidget> context(row.data());
    // The cubit gets a callback to run once it has the PDF. The lambda captures copies of the link
    // and a weak pointer to the row, so it does not depend on this function's references and can
    // tell when the row has gone.
    co_await row->cubit()->onPrintOrderAsPdf(
        [print, context](QByteArray pdf, QString name) -> QCoro::Task<bool> {
            // This lambda is a plain function that returns a task, not a coroutine itself. To give
            // back a finished "false" it calls a small coroutine lambda without captures and
            // passes the value as a parameter, which is copied into the coroutine frame; a
            // captured value would be read from a closure that is already destroyed when the task
            // resumes.
            if (!print || !context)
                return [](bool value) -> QCoro::Task<bool> { co_return value; }(false);
            return print(context, std::move(pdf), std::move(name));
        });
}

QCoro::Task<> messageHistory(Widget row)
{
    const auto &open = screenLinks<PurchasingLinks>().orderActions.openMessageHistory;
    if (!ready(row) || !open)
        co_return;
    const PurchaseOrder order = orderOf(row);
    co_await open(row, t().purchaseOrderMessageHistoryDialogTitle(order.purchaseNumber),
        order.purchaseOrderUid);
}

QCoro::Task<> reserveAfter(Widget row)
{
    if (!ready(row))
        co_return;
    // Turned into local time before the date is cut out, or the dialog could show the wrong day:
    // 22:30 UTC on the 9th is 00:30 on the 10th at UTC+2, and the 10th is shown. Without a stored
    // value the dialog opens with no date.
    const auto current = orderOf(row).reserveAfter;
    auto ask = ChangeReserveAfterDateDialog::open(
        row, current ? std::optional<QDate>(current->toLocalTime().date()) : std::nullopt);
    const auto date = co_await std::move(ask);
    if (!row || !date)
        co_return;
    PurchaseOrderGeneralFormData form;
    form.reserveAfter = *date;
    co_await row->cubit()->onGeneralDataUpdated(std::move(form));
}

QCoro::Task<> printLabels(Widget row)
{
    const auto &print = screenLinks<PurchasingLinks>().orderActions.printLabels;
    if (!ready(row) || !print)
        co_return;
    // The label data is collected from the items at the moment of the press, not when the menu was
    // built.
    co_await print(row, row->cubit()->state().getLabelPrintDataFromItems());
}

QCoro::Task<> createRma(Widget row)
{
    const auto &create = screenLinks<PurchasingLinks>().createRmaFromPurchaseOrder;
    if (!ready(row) || !create)
        co_return;
    co_await create(row, orderOf(row));
}

// "Complete purchase order 1042" (the message composed with the number's
// place held, the number in semibold), then the warning.
QWidget *confirmBody(const QString &question, const QString &number, const QString &warning)
{
    QList<SimpleTextSpanItem> parts = messageParts(question, { SimpleRichText::semiBold(number) });
    // The two line breaks set the warning off as its own paragraph; without a warning they are
    // left out too, so the body does not end in blank space.
    if (!warning.isEmpty())
        parts << SimpleRichText::normal(QStringLiteral("\n\n") + warning);
    return RichTextBuilder { .parts = std::move(parts), .spacing = false }.build();
}

QCoro::Task<> complete(Widget row)
{
    if (!ready(row))
        co_return;
    auto ask = GlobalConfirmDialog::open(row, GlobalConfirmDialogType::complete,
        { .bodyContent = confirmBody(t().purchaseOrderCompleteConfirmationText(messageArgument(0)),
              orderOf(row).purchaseNumber,
              t().purchaseOrderCompleteConfirmationDialogWarningText()) });
    const auto sure = co_await std::move(ask);
    // Ends in the same cubit call as setAsReceived(); the two flows differ in how they ask.
    if (row && sure.value_or(false))
        co_await row->cubit()->onSetAsReceived(false);
}

QCoro::Task<> archive(Widget row)
{
    if (!ready(row))
        co_return;
    auto ask = GlobalConfirmDialog::open(row, GlobalConfirmDialogType::archive,
        { .bodyContent = confirmBody(t().purchaseOrderArchiveConfirmationText(messageArgument(0)),
              orderOf(row).purchaseNumber,
              t().purchaseOrderArchiveConfirmationDialogWarningText()) });
    const auto sure = co_await std::move(ask);
    if (row && sure.value_or(false))
        co_await row->cubit()->onArchive();
}

QCoro::Task<> deleteOrder(Widget row)
{
    if (!ready(row))
        co_return;
    // The number is simply appended after the text here, so it comes last in any language, while
    // confirmBody() lets the translated message decide where it stands.
    QWidget *body = RichTextBuilder {
        .parts = { SimpleRichText::normal(t().purchaseOrderDeleteDialogText()),
            SimpleRichText::semiBold(orderOf(row).purchaseNumber) }
    }.build();
    auto ask
        = GlobalConfirmDialog::open(row, GlobalConfirmDialogType::delete_, { .bodyContent = body });
    const auto sure = co_await std::move(ask);
    if (row && sure.value_or(false))
        co_await row->cubit()->onDelete();
}

// Everything other than receive reads as "continue", "none" included; render() builds no primary
// button for "none", so that label is not shown.
QString primaryLabel(PurchaseOrderPrimaryActionENUM action)
{
    return action == PurchaseOrderPrimaryActionENUM::receive ? t().receive() : t().continue_();
}

} // namespace

// The cubit is kept as a plain pointer and is not owned, so it must outlive the row.
GeneralPurchaseOrderActionsWidget::GeneralPurchaseOrderActionsWidget(
    PurchaseOrderOpenCubit *cubit, Args args, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("purchaseOrderActions"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget;
    m_row = new QHBoxLayout(inner);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(8);
    // The traversal widget wraps the inner widget once. Rebuilds replace only what is in m_row,
    // inside that widget, so the wrapper stays in place.
    outer->addWidget(
        new GlobalKeyboardTraversalWidget(inner, { .mode = KeyboardTraversalModeENUM::direction }));
    // With the row as context object the connection ends when the row is destroyed.
    connect(cubit, &CubitBase::stateChanged, this, [this] { render(); });
    // The signal reports later changes only, so an order already loaded has to be drawn here. This
    // must come after m_row is created, since render() fills it.
    render();
}

// Works out the menu from the current state. Conditions such as the disabled flags are fixed in
// the returned list, so it has to be made anew when the state changes; render() does that on each
// pass that has an order.
QList<GlobalButtonOptionsItem> GeneralPurchaseOrderActionsWidget::moreItems()
{
    const PurchaseOrderOpenState &s = m_cubit->state();
    const Widget self(this);
    // Turns a flow function into a press handler. The handler holds the row weakly and does
    // nothing once it is gone; the flow's coroutine is created at the press, not when the menu is
    // built.
    const auto run = [self](QCoro::Task<> (*flow)(Widget)) {
        return [self, flow] {
            if (self)
                startFlow(self.data(), flow(self));
        };
    };
    // Once the order has reservations, the date from which reserving is allowed can no longer be
    // changed here: the entry stays visible but disabled.
    const bool anyReservations = s.purchaseOrder.data && s.purchaseOrder.data->hasReservations();
    const auto &services = screenLinks<PurchasingLinks>().orderActions;
    // The link itself may be unset, and calling an empty std::function throws, so it is tested
    // first. Unset counts as having no label printer.
    const bool labelPrinter = services.hasLabelPrinter && services.hasLabelPrinter();
    QList<GlobalButtonOptionsItem> items;
    if (s.purchaseOrderIsNotComplete())
        items << GlobalButtonOptionsItem { .label = t().discount(),
            .onPressed =
                [self] {
                    if (self)
                        startFlow(self.data(), DiscountDialog::open(self, self->cubit()));
                },
            .icon = KitIcon::localOffer };
    items << GlobalButtonOptionsItem {
        .label = t().sendToEmail(), .onPressed = run(&sendToEmail), .icon = KitIcon::email
    };
    items << GlobalButtonOptionsItem {
        .label = t().printPdf(), .onPressed = run(&printPdf), .icon = KitIcon::print
    };
    items << GlobalButtonOptionsItem { .label = t().downloadPdf(),
        .onPressed =
            [self] {
                // Started on the cubit instead of the row, as the download is the cubit's own task
                // and is given no widget.
                if (self)
                    startFlow(self->cubit(), self->cubit()->onDownloadOrderAsPdf());
            },
        .icon = KitIcon::download };
    items << GlobalButtonOptionsItem {
        .label = t().messageHistory(), .onPressed = run(&messageHistory), .icon = KitIcon::history
    };
    items << GlobalButtonOptionsItem { .label = t().addresses(),
        .onPressed =
            [self] {
                if (self)
                    startFlow(self.data(), PurchaseOrderAddressDialog::open(self, self->cubit()));
            },
        .icon = KitIcon::locationOn };
    if (s.purchaseOrderIsNotComplete())
        items << GlobalButtonOptionsItem { .label
            = t().purchaseOrderReservationsAllowedAfterButton(),
            .onPressed = run(&reserveAfter),
            .disabled = anyReservations,
            .icon = KitIcon::calendarToday };
    if (s.canPrintProductLabels(labelPrinter))
        items << GlobalButtonOptionsItem {
            .label = t().printLabels(), .onPressed = run(&printLabels), .icon = KitIcon::print
        };
    if (s.canCreateRMA())
        items << GlobalButtonOptionsItem {
            .label = t().createRmaButtonLabel(), .onPressed = run(&createRma), .icon = KitIcon::undo
        };
    if (s.canCompletePurchaseOrder())
        items << GlobalButtonOptionsItem {
            .label = t().complete(), .onPressed = run(&complete), .icon = KitIcon::check
        };
    if (s.canArchivePurchaseOrder())
        items << GlobalButtonOptionsItem {
            .label = t().archive(), .onPressed = run(&archive), .icon = KitIcon::folder
        };
    // Stays in the menu and is disabled when deletion is not allowed, unlike completing and
    // archiving, which are left out when they do not apply.
    items << GlobalButtonOptionsItem { .label = t().purchaseOrderDeleteDialogText(),
        .onPressed = run(&deleteOrder),
        .destructive = true,
        .disabled = !s.canDeletePurchaseOrder(),
        .icon = KitIcon::delete_ };
    return items;
}

// Public, so that code outside the row can start the same flow as the button. Wrapping the row in
// a QPointer here is what makes the tests inside the flow work.
void GeneralPurchaseOrderActionsWidget::runPrimaryAction()
{
    startFlow(this, primaryAction(Widget(this)));
}

void GeneralPurchaseOrderActionsWidget::openSendToEmail()
{
    startFlow(this, sendToEmail(Widget(this)));
}

// Draws the row for the current state in one of three ways: it empties the row when there is no
// order, refreshes just the menu when the key is unchanged, or tears the buttons down and builds
// them again.
void GeneralPurchaseOrderActionsWidget::render()
{
    const PurchaseOrderOpenState &s = m_cubit->state();
    if (!s.purchaseOrder.data) {
        // An empty key means nothing is built, since a real key contains commas at the least.
        // Repeated signals without an order therefore do no work, and clearing the key below makes
        // the next order build its buttons even if its values match the last one's.
        if (!m_builtKey.isEmpty()) {
            // takeAt() hands over the layout item, which must be deleted here; deleting it does
            // not delete the widget, so the widget is hidden at once and removed later by the
            // event loop.
            while (QLayoutItem *entry = m_row->takeAt(0)) {
                if (QWidget *w = entry->widget()) {
                    w->hide();
                    w->deleteLater();
                }
                delete entry;
            }
            m_builtKey.clear();
        }
        return;
    }
    const PurchaseOrder &order = *s.purchaseOrder.data;
    const int confirmed = s.confirmedReceivementsCount();
    // Any confirmed receivement keeps the button: 2 confirmed shows it even when all items are
    // received. With 0 confirmed it appears only if some item is still to be received and the
    // state allows confirming.
    const bool showConfirm
        = !(confirmed == 0 && (order.allItemsReceived() || !s.canShowConfirmReceivement()));
    const PurchaseOrderPrimaryActionENUM primary = s.primaryAction();
    // Rebuilt only when what the buttons show changes, so focus stays put.
    const QString key
        = QStringList { QString::number(s.hasNote()), QString::number(s.canEditFreightCost()),
              QString::number(order.freight >= 1), QString::number(showConfirm),
              QString::number(confirmed), QString::number(order.hasReservations()),
              QString::number(order.reservationsCount()), QString::number(int(primary)) }
              .join(u',');
    // The key lists eight values in a fixed order. An order with a note, editable freight of 20,
    // the confirmation button, 2 confirmed receivements and no reservations starts
    // "1,1,1,1,2,0,0", followed by the primary action. A button that comes to depend on something
    // else needs that value in the key, or it will go stale. The constructor arguments are not in
    // it because they do not change.
    if (key == m_builtKey) {
        // The menu depends on more than the key covers, such as whether the order can be archived,
        // so its entries are replaced even when the buttons stay.
        if (m_more)
            m_more->setItems(moreItems());
        return;
    }
    // Has to be read before the old buttons are hidden, because hiding the focused one takes the
    // focus away from it.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    m_builtKey = key;
    while (QLayoutItem *entry = m_row->takeAt(0)) {
        // A button may be the one whose press led here.
        if (QWidget *w = entry->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete entry;
    }
    const Widget self(this);
    const auto run = [self](QCoro::Task<> (*flow)(Widget)) {
        return [self, flow] {
            if (self)
                startFlow(self.data(), flow(self));
        };
    };
    // The secondary buttons wrap onto a second row where the width ends, so
    // that long labels ("Lisää rahtikulu") are shown whole, not cut; "More"
    // takes the action before it along, never alone on the second row.
    auto *secondary = new QWidget;
    auto *buttons = new WrapLayout(secondary);
    buttons->setKeepsLastWithPrevious(true);
    if (m_args.withAddProducts)
        buttons->addWidget(purchaseOrderAddProductButton(m_cubit, false));
    auto *note = new GlobalButtonSecondary({ .label = s.hasNote() ? t().editNote() : t().addNote(),
                                               .icon = KitIcon::edit,
                                               .autofocus = m_args.noteTakesFocus },
        run(&editNote));
    note->setObjectName(QStringLiteral("purchaseOrderNoteButton"));
    buttons->addWidget(note);
    if (s.canEditFreightCost()) {
        // The label changes at the same limit as the freight value in the key: below 1 it reads
        // "add", from 1 upwards "edit". The two must stay equal for the label to follow the state.
        auto *freight = new GlobalButtonSecondary(
            { .label = order.freight < 1 ? t().addFreightCost() : t().editFreightCost(),
                .icon = KitIcon::localShipping },
            [self] {
                if (self)
                    startFlow(self.data(), FreightCostDialog::open(self, self->cubit()));
            });
        freight->setObjectName(QStringLiteral("purchaseOrderFreightButton"));
        buttons->addWidget(freight);
    }
    if (showConfirm) {
        // With 3 confirmed receivements the label ends in " (3)"; with none it offers to create
        // the first one.
        auto *button = new GlobalButtonSecondary(
            { .label = confirmed > 0 ? t().confirmedReceivementsButtonLabel() + QStringLiteral(" (")
                        + QString::number(confirmed) + QLatin1Char(')')
                                     : t().createConfirmation(),
                .icon = KitIcon::checkCircle },
            run(&deliveryConfirmation));
        button->setObjectName(QStringLiteral("purchaseOrderDeliveryConfirmationButton"));
        buttons->addWidget(button);
    }
    if (order.hasReservations()) {
        auto *button = new GlobalButtonSecondary(
            { .label = t().reservations() + QStringLiteral(" (")
                    + QString::number(order.reservationsCount()) + QLatin1Char(')'),
                .icon = KitIcon::inventory2 },
            run(&reservations));
        button->setObjectName(QStringLiteral("purchaseOrderReservationsButton"));
        buttons->addWidget(button);
    }
    m_more = new GlobalButtonOptions(
        { .items = moreItems(), .label = t().more(), .direction = PopoverDirection::right });
    m_more->setObjectName(QStringLiteral("purchaseOrderMoreButton"));
    buttons->addWidget(m_more);
    // The stretch gives the spare width to the secondary buttons, which pushes the primary button
    // to the far end.
    m_row->addWidget(secondary, 1);
    if (primary != PurchaseOrderPrimaryActionENUM::none) {
        auto *button = GlobalButtonPrimary::submit(
            [self] {
                if (self)
                    self->runPrimaryAction();
            },
            { .label = primaryLabel(primary) });
        button->setObjectName(QStringLiteral("purchaseOrderPrimaryAction"));
        m_row->addWidget(button);
    }
    // The button that had the focus is on its way out. The more button is built on every rebuild,
    // so the focus can go there and keyboard users stay in the row.
    if (hadFocus && m_more)
        m_more->setFocus(Qt::OtherFocusReason);
}
