// The payment dialog in its steps, over a made-up order that no backend
// holds: loading and a load that failed, the method list (featured tiles,
// listed methods, minimum amounts), the statuses step (warnings only, and
// with an error), the completed views (full, partial, pay-out, invoiced
// with invoices sent by hand or by another system, pre-payment),
// processing in each of its faces (the terminal connecting, a card
// terminal that cannot be reached, a payment in progress with messages, a
// payment link, a payment that failed, one cancelled, an order that could
// not be read again, and the force question), the ticket with a pay-out, a
// cancelled settlement and foreign cash, the step that comes with the
// payment input, and the close warning.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/customer_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/receipt_repository.h"
#include "device/device_manager.h"
#include "features/payment/dialog/payment_close_warning_dialog.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/dialog/payment_processing_view.h"
#include "features/payment/flow/payment_flow_cubit.h"
#include "features/payment/processing/payment_processing_cubit.h"
#include "features/payment/processing/payment_timer.h"
#include "l10n/localizations.h"
#include "standin_backend.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "wire/parties/device_info_schemas.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The repositories keep references into the API clients, and members are initialised in the order
// they are declared, so `clients` has to stay first. Moving it below a repository would
// dereference a null pointer while the struct is being built.
struct GalleryPaymentRepositories {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    OrderRepository orders { *clients->coreApi };
    ReceiptRepository receipts { *clients->coreApi };
    CustomerRepository customers { *clients->coreApi };
};

// The processing step's ticks never come: the page is drawn as it starts.
class StillTimer final : public PaymentTimer {
public:
    // The interval, the repeat flag and the callback are all dropped; only the active flag is
    // kept, so code that asks `isActive()` after a start or a stop still gets a consistent answer.
    void start(int, bool, std::function<void()>) override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

private:
    bool m_active = false;
};

PaymentDialogRepositories paymentRepositories()
{
    // Made on the first call and never deleted. The dialogs receive bare pointers into it, so it
    // has to outlive each of them, however late the gallery closes one. All dialogs share these
    // repositories, while the timer factory hands out a new timer on each call.
    static GalleryPaymentRepositories *made = new GalleryPaymentRepositories;
    return { .orders = &made->orders,
        .receipts = &made->receipts,
        .customers = &made->customers,
        .timers = [] { return std::make_unique<StillTimer>(); } };
}

OrderPaymentMethod method(const QString &uid, const QString &name, PaymentMethodCodeENUM code,
    PaymentMethodVisibilityENUM visibility, qint64 position)
{
    // Fields not set here keep their defaults. A caller that needs more, such as a description or
    // a minimum amount, changes the returned copy before adding it to the list.
    OrderPaymentMethod m;
    m.storePaymentMethodUid = uid;
    m.name = name;
    m.paymentCode = code;
    m.visibility = visibility;
    m.position = position;
    m.amountInput = TenantPaymentMethodAmountInputENUM::autofillRemaining;
    return m;
}

Settlement settlement(const QString &name, qint64 amount, SettlementCodeENUM code,
    SettlementStateENUM state = SettlementStateENUM::complete,
    SettlementStatusENUM status = SettlementStatusENUM::captured)
{
    // The counter runs on across all calls in the process, which gives each settlement its own uid
    // and a creation time one minute after the one before: the first is gallery-settlement-1 at
    // 10:21, the second gallery-settlement-2 at 10:22. Settlements made inside a section's builder
    // are therefore numbered by the order in which sections are opened.
    static int serial = 0;
    Settlement s;
    s.settlementUid = QStringLiteral("gallery-settlement-%1").arg(++serial);
    s.settlementName = name;
    s.amount = amount;
    s.settlementCode = code;
    s.state = state;
    s.status = status;
    s.createdAt = QDateTime(QDate(2027, 1, 12), QTime(10, 20 + serial));
    return s;
}

// What a section may vary about the made-up order; `data()` turns it into the full payment data.
// `total` is given as a positive figure even for a refund, since `data()` flips its sign, but the
// settlements must carry their own sign. Sections fill it with designated initialisers, which have
// to follow the order of these fields.
struct Sample {
    qint64 total = 59800;
    QList<Settlement> settlements = {};
    bool minimum = false;
    bool refund = false;
    std::optional<OrderStatus> statuses = {};
    PaymentTypeENUM type = PaymentTypeENUM::openOrder;
};

// Derives the totals and the settle state from the sample's settlements, so that a section cannot
// show a ticket whose figures disagree. With a total of 59800, completed settlements of 20000 and
// 10000 and a cancelled one of 20000, paid becomes 30000, remaining 29800 and the state
// `inProgress`.
PaymentData data(const Sample &sample)
{
    Order order;
    order.orderUid = QStringLiteral("gallery-payment-order");
    order.storeUid = QStringLiteral("gallery-store");
    order.orderNumber = QStringLiteral("100231");
    order.type = OrderTypeENUM::order;
    order.orderState = OrderOrderStateENUM::open;
    const qint64 total = sample.refund ? -sample.total : sample.total;
    OrderItem cup;
    cup.orderItemUid = QStringLiteral("gallery-line-1");
    cup.name = QStringLiteral("Kaffekopp, steingods");
    // Quantities are counted in hundredths here: 200 stands for two cups, which is why the item
    // price is half the total. For the default sample that is 2 x 29900 = 59800.
    cup.quantityOrdered = 200;
    cup.itemPrice = total / 2;
    cup.totalPrice = total;
    order.items << cup;
    order.orderTotals.grandTotal = total;
    qint64 paid = 0;
    for (const Settlement &s : sample.settlements) {
        // Running and cancelled settlements stay in the order's list, so the ticket can show them,
        // but they add nothing to what was paid.
        if (s.state == SettlementStateENUM::complete)
            paid += s.amount;
    }
    order.settlements = sample.settlements;
    order.settlementTotals.totals = paid; // as the backend reads it: what was paid
    order.settlementTotals.remaining = total - paid;
    // No rounding is applied, so the rounded and the exact remaining amount are the same in every
    // sample.
    order.settlementTotals.remainingRounded = total - paid;
    // A refund has a negative total, so without the second test an order with nothing paid out yet
    // (0 against -59800) would look overpaid and get 59800 in change.
    if (paid > total && !sample.refund)
        order.settlementTotals.change = paid - total;
    // Zero has to be tested first: for a refund, 0 is already greater than the negative total and
    // would otherwise count as complete. A full pay-out of -59800 against -59800 falls through to
    // the second test and is complete.
    order.settleState = paid == 0 ? OrderSettleStateENUM::notStarted
        : paid >= total           ? OrderSettleStateENUM::complete
                                  : OrderSettleStateENUM::inProgress;
    using V = PaymentMethodVisibilityENUM;
    OrderPaymentMethodListResponse methods;
    // The order of these entries matters beyond how they look: `cardMethod()` and the terminal
    // error section take index 1 as the card, and the input step section takes index 2 as the
    // invoice. Putting a method in front of them would silently change what those sections show.
    methods.items << method(QStringLiteral("cash"), QStringLiteral("Kontant"),
        PaymentMethodCodeENUM::cash, V::featured, 1);
    OrderPaymentMethod card = method(QStringLiteral("card"), QStringLiteral("Bankkort"),
        PaymentMethodCodeENUM::payexCard, V::featured, 2);
    methods.items << card;
    OrderPaymentMethod invoice = method(QStringLiteral("invoice"), QStringLiteral("Faktura"),
        PaymentMethodCodeENUM::invoice, V::listed, 3);
    invoice.description = QStringLiteral("14 dager");
    methods.items << invoice;
    methods.items << method(QStringLiteral("giftcard"), QStringLiteral("Gavekort"),
        PaymentMethodCodeENUM::payexGiftcard, V::listed, 4);
    methods.items << method(QStringLiteral("foreign"), QStringLiteral("Valuta"),
        PaymentMethodCodeENUM::foreignCash, V::listed, 5);
    // Added last, so the indexes other sections rely on are the same with and without it.
    if (sample.minimum) {
        OrderPaymentMethod points = method(QStringLiteral("points"), QStringLiteral("Bonuspoeng"),
            PaymentMethodCodeENUM::loyaltyPoints, V::listed, 6);
        points.minimumPaymentAmount = 5000;
        methods.items << points;
    }
    PaymentDialogOptions options;
    options.type = sample.type;
    // The order status is always filled in: a sample without statuses gets an empty one.
    return PaymentData(options).copyWith({ .order = order,
        .orderStatus = sample.statuses.value_or(OrderStatus {}),
        .paymentMethods = methods });
}

// Builds the dialog from ready data, with no order uid to load. With a `step`, that state is
// pushed onto the dialog's flow straight away, so the section opens there and not at the dialog's
// own first step. The dialog is returned without a parent, for the caller to take over.
PaymentDialog *dialog(const Sample &sample, std::optional<PaymentFlowState> step = std::nullopt)
{
    auto *made = new PaymentDialog(paymentRepositories(), data(sample));
    // A dialog without a flow is returned as it is, and the step is dropped.
    if (step && made->flow())
        made->flow()->pushState(*step);
    return made;
}

OrderStatus statuses(bool withError)
{
    OrderStatus status;
    // The uid is that of the single order line made in `data()`. The two must be kept equal for
    // the message to point at a line that exists.
    status.orderItems << OrderItemStatus { SeverityENUM::warning,
        QStringLiteral("Varen har lav lagerbeholdning"), QStringLiteral("gallery-line-1") };
    if (withError)
        status.orderItems << OrderItemStatus { SeverityENUM::error,
            QStringLiteral("Varen er sperret for salg"), QStringLiteral("gallery-line-1") };
    OrderDeliveryStatus delivery;
    delivery.severity = SeverityENUM::warning;
    delivery.message = QStringLiteral("Leveringen mangler adresse");
    status.deliveries << delivery;
    return status;
}

// Pass the same sample that goes to `dialog()`: the order in the completed state is built from it
// a second time, and only then matches the order behind the dialog. `paid` should be one of the
// sample's settlements.
PaymentFlowState completed(const Sample &sample, const Settlement &paid)
{
    return PaymentFlowSettlementCompletedState { *data(sample).order(), paid };
}

// An invoiced order's completed view; the device's tenant sends its
// invoices by another system when `externally` is set.
PaymentDialog *invoicedDialog(bool externally)
{
    QJsonObject info
        = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
              .object();
    QJsonObject tenant = info.value(QStringLiteral("tenantInfo")).toObject();
    QJsonObject settings = tenant.value(QStringLiteral("settings")).toObject();
    // `toObject()` returns copies, so a change to the settings reaches `info` only by putting each
    // object back into the one around it, from the innermost outwards.
    settings.insert(QStringLiteral("sendInvoicesExternally"), externally);
    tenant.insert(QStringLiteral("settings"), settings);
    info.insert(QStringLiteral("tenantInfo"), tenant);
    // The device info goes in before the dialog is built. It lives in a singleton and stays there
    // after this section, which is why both invoice sections set the flag explicitly and neither
    // counts on the value left by the other.
    gallery_backend::run(
        DeviceManager::instance().setDeviceInfo(wire::DeviceInfoResponseSchema::fromJson(info)));
    const Settlement invoiced
        = settlement(QStringLiteral("Faktura"), 59800, SettlementCodeENUM::invoice);
    const Sample paid { .settlements = { invoiced } };
    return dialog(paid, completed(paid, invoiced));
}

// The processing page drawn at one of its faces: the page starts as it
// would, and is held at `shown` as soon as it is there.
PaymentDialog *processingAt(PaymentFlowProcessPaymentState step, PaymentProcessingState shown)
{
    PaymentDialog *made = dialog({}, std::move(step));
    // Returns false while the processing view is not yet a child of the dialog, which tells the
    // caller to try again later. `shown` is captured by copy because that later try comes after
    // this function has returned.
    const auto freeze = [made, shown] {
        auto *view = made->findChild<PaymentProcessingView *>();
        if (!view)
            return false;
        view->cubit().freezeAt(shown);
        return true;
    };
    // Pushing the step may already have created the view, so it is looked for at once; only if
    // that finds nothing is the same lambda handed over to run when the dialog is ready.
    if (!freeze())
        gallery_backend::whenReady(made, freeze);
    return made;
}

OrderPaymentMethod cardMethod()
{
    // Index 1 is the card entry in the list that `data()` builds.
    return data({}).paymentMethods()->items.at(1);
}

// A dialog over an order the stand-in holds back (loading) or does not
// know (the load failed).
QWidget *loadingDialog(bool held)
{
    return gallery_backend::linked([held] {
        // The two cases use different uids, so the override that holds back one order cannot touch
        // the request for the other.
        const QString uid = held ? QStringLiteral("gallery-payment-held")
                                 : QStringLiteral("gallery-payment-unknown");
        if (held) {
            standin::Backend &backend = gallery_backend::backend();
            // The path has to equal the one the client asks for, with the same store and uid as
            // are passed to the dialog below; otherwise the request is not held and the loading
            // face does not stay. `times = 1` limits the override to a single request.
            backend.setOverride("GET",
                backend.baseUrl().path()
                    + QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/") + uid,
                standin::Override { .held = true, .times = 1 });
        }
        // This constructor gets an order uid and no data, so the dialog has to fetch the order
        // itself, which is what brings out its loading and failed faces.
        return new PaymentDialog(
            paymentRepositories(), PaymentDialogOptions {}, uid, QStringLiteral("demo-store"));
    });
}

} // namespace

// Lists each section with an id, a title and a builder that makes a new widget each time it runs.
// The builders run after this function has returned, so the settlements made here are captured by
// copy, never by reference.
QList<GallerySection> paymentGallerySections()
{
    using C = SettlementCodeENUM;
    const Settlement cash = settlement(QStringLiteral("Kontant"), 59800, C::cash);
    const Settlement part = settlement(QStringLiteral("Kontant"), 20000, C::cash);
    // Negative, to match the total that `data()` flips for a refund. A positive 59800 against
    // -59800 would leave -119600 remaining.
    const Settlement payout = settlement(QStringLiteral("Kontant"), -59800, C::cash);
    const Settlement cancelled = settlement(QStringLiteral("Bankkort"), 20000, C::payexCard,
        SettlementStateENUM::terminated, SettlementStatusENUM::cancelledByUser);
    const Settlement foreign = settlement(QStringLiteral("Valuta (EUR)"), 10000, C::foreignCash);
    return {
        { QStringLiteral("payment-methods"), QStringLiteral("Payment, the method list"),
            [] { return dialog({}); } },
        { QStringLiteral("payment-methods-minimum"),
            QStringLiteral("Payment, the method list with a minimum amount"),
            [] { return dialog({ .minimum = true }); } },
        { QStringLiteral("payment-ticket-part-paid"),
            QStringLiteral("Payment, the ticket with a cancelled card and foreign cash"),
            [part, cancelled, foreign] {
                // Only the cash and the foreign cash count, 20000 + 10000 = 30000, which leaves
                // 29800 to pay; the cancelled card payment is listed without changing the figures.
                return dialog({ .settlements = { part, cancelled, foreign } });
            } },
        { QStringLiteral("payment-statuses-warnings"), QStringLiteral("Payment, status warnings"),
            [] { return dialog({ .statuses = statuses(false) }); } },
        { QStringLiteral("payment-statuses-error"),
            QStringLiteral("Payment, status messages with an error"),
            [] { return dialog({ .statuses = statuses(true) }); } },
        { QStringLiteral("payment-input-step"),
            QStringLiteral("Payment, the input step of an invoice"),
            [] {
                // Index 2 is the invoice entry, the one that carries a description of its terms.
                return dialog({},
                    PaymentFlowPaymentMethodInputState { data({}).paymentMethods()->items.at(2) });
            } },
        { QStringLiteral("payment-completed"), QStringLiteral("Payment, settled"),
            [cash] {
                const Sample paid { .settlements = { cash } };
                return dialog(paid, completed(paid, cash));
            } },
        { QStringLiteral("payment-completed-partial"), QStringLiteral("Payment, partly settled"),
            [part] {
                // 20000 of 59800 is paid, so the order behind the completed view has 39800
                // remaining and is still `inProgress`.
                const Sample paid { .settlements = { part } };
                return dialog(paid, completed(paid, part));
            } },
        { QStringLiteral("payment-completed-refund"), QStringLiteral("Payment, paid out"),
            [payout] {
                // The total becomes -59800 and the pay-out covers it exactly, so nothing remains
                // and the order counts as complete.
                const Sample paid { .settlements = { payout }, .refund = true };
                return dialog(paid, completed(paid, payout));
            } },
        { QStringLiteral("payment-completed-pre-payment"),
            QStringLiteral("Payment, pre-payment completed"),
            [part] {
                // The type reaches the dialog through its options, and the completed step is a
                // state of its own. The order is still only partly paid, 20000 of 59800, although
                // the pre-payment is done.
                const Sample paid { .settlements = { part }, .type = PaymentTypeENUM::prePayment };
                return dialog(paid,
                    PaymentFlowPrePaymentSettlementCompletedState { *data(paid).order(), part });
            } },
        { QStringLiteral("payment-completed-invoice"),
            QStringLiteral("Payment, invoiced, on a till with a receipt printer"),
            [] { return gallery_backend::linked([] { return invoicedDialog(false); }); } },
        { QStringLiteral("payment-completed-invoice-sent-externally"),
            QStringLiteral("Payment, invoiced where invoices are sent by another system"),
            [] { return gallery_backend::linked([] { return invoicedDialog(true); }); } },
        { QStringLiteral("payment-processing-in-progress"),
            QStringLiteral("Payment, a payment in progress with the terminal's messages"),
            [] {
                // The running settlement is handed to the step alone; the order behind it has
                // none, so its ticket still shows the full 59800 as remaining.
                Settlement running
                    = settlement(QStringLiteral("Vipps"), 59800, SettlementCodeENUM::vipps,
                        SettlementStateENUM::inProgress, SettlementStatusENUM::processing);
                running.displayMessages
                    << PaymentMessage { QStringLiteral("Venter på godkjenning i appen") }
                    << PaymentMessage { QStringLiteral("Betalingsforespørsel sendt") };
                return dialog({}, PaymentFlowProcessPaymentState { .settlement = running });
            } },
        { QStringLiteral("payment-processing-terminal-error"),
            QStringLiteral("Payment, the card terminal could not be reached"),
            [] {
                // Only the payment method is given and nothing is frozen, so the page starts by
                // itself and reaches the error on its own, unlike the sections that go through
                // `processingAt()`.
                return dialog({},
                    PaymentFlowProcessPaymentState {
                        .paymentMethod = data({}).paymentMethods()->items.at(1) });
            } },
        { QStringLiteral("payment-processing-connecting"),
            QStringLiteral("Payment, the card terminal being connected"),
            [] {
                PaymentProcessingState shown;
                // Only the connection is set; the settlement keeps its default, as no payment has
                // begun at this point.
                shown.payexConnectionState = AsyncState<>::inProgress();
                return processingAt(
                    PaymentFlowProcessPaymentState { .paymentMethod = cardMethod() }, shown);
            } },
        { QStringLiteral("payment-processing-terminal-error-running"),
            QStringLiteral("Payment, the card terminal lost while a payment runs"),
            [] {
                Settlement running
                    = settlement(QStringLiteral("Bankkort"), 59800, SettlementCodeENUM::payexCard,
                        SettlementStateENUM::inProgress, SettlementStatusENUM::processing);
                PaymentProcessingState shown;
                shown.payexConnectionState = AsyncState<>::failed(
                    QStringLiteral("PayExError: Unable to connect to terminal: ")
                    + t().cardTerminalNoContact());
                // `complete` here says that the settlement has been read, not that it is paid: the
                // settlement inside is still in progress. Together with the failed connection,
                // that makes the face where contact is lost in the middle of a payment.
                shown.settlement = AsyncData<Settlement>::complete(running);
                return processingAt(
                    PaymentFlowProcessPaymentState { .settlement = running }, shown);
            } },
        { QStringLiteral("payment-processing-payment-link"),
            QStringLiteral("Payment, a payment link sent to the customer"),
            [] {
                Settlement link = settlement(QStringLiteral("Betalingslenke"), 59800,
                    SettlementCodeENUM::dintero, SettlementStateENUM::inProgress,
                    SettlementStatusENUM::processing);
                SettlementParameterResponse mobile;
                // The customer's number is not a field of the settlement but one of its
                // parameters, found by this key.
                mobile.key = SettlementParameterKeys::mobileNumber.toString();
                mobile.value = QStringLiteral("+47 912 34 567");
                link.parameters << mobile;
                return dialog({}, PaymentFlowProcessPaymentState { .settlement = link });
            } },
        { QStringLiteral("payment-processing-failed"),
            QStringLiteral("Payment, the payment failed"),
            [] {
                PaymentProcessingState shown;
                // The connection is set as complete so that the failure belongs to the payment and
                // not to the terminal. The text is looked up inside the builder, so it follows the
                // language in use when the section is opened.
                shown.payexConnectionState = AsyncState<>::complete();
                shown.settlement = AsyncData<Settlement>::failed(t().somethingWentWrong());
                return processingAt(
                    PaymentFlowProcessPaymentState { .paymentMethod = cardMethod() }, shown);
            } },
        { QStringLiteral("payment-processing-cancelled"),
            QStringLiteral("Payment, cancelled by the customer at the terminal"),
            [] {
                Settlement cancelled
                    = settlement(QStringLiteral("Bankkort"), 59800, SettlementCodeENUM::payexCard,
                        SettlementStateENUM::terminated, SettlementStatusENUM::cancelledByUser);
                cancelled.displayMessages << PaymentMessage {
                    QStringLiteral("Sett inn eller hold kortet mot terminalen")
                } << PaymentMessage { QStringLiteral("Avbrutt av kunden") };
                // Not frozen: the settlement is already terminated when it is handed to the step.
                return dialog({}, PaymentFlowProcessPaymentState { .settlement = cancelled });
            } },
        { QStringLiteral("payment-processing-order-unread"),
            QStringLiteral("Payment, the order could not be read after the payment"),
            [] {
                Settlement ended
                    = settlement(QStringLiteral("Bankkort"), 59800, SettlementCodeENUM::payexCard,
                        SettlementStateENUM::terminated, SettlementStatusENUM::cancelledByMerchant);
                PaymentProcessingState shown;
                shown.payexConnectionState = AsyncState<>::complete();
                shown.settlement = AsyncData<Settlement>::complete(ended);
                // The connection and the settlement are both complete, so the failed refresh of
                // the order is the only error left for the page to show.
                shown.settlementCompleteOrCancelledRefreshOrderState
                    = AsyncState<>::failed(t().somethingWentWrong());
                return processingAt(PaymentFlowProcessPaymentState { .settlement = ended }, shown);
            } },
        { QStringLiteral("payment-processing-force-question"),
            QStringLiteral("Payment, the question whether to force the cancel"),
            [] {
                // Both callbacks are empty, so answering the question cancels nothing. The options
                // come from the payment code itself, which keeps the wording here equal to the
                // real question.
                return new GlobalConfirmDialog(
                    GlobalConfirmDialogType::force, forceCancelQuestionOptions(), [] {}, [] {});
            } },
        { QStringLiteral("payment-dialog-loading"), QStringLiteral("Payment, the dialog loading"),
            [] { return loadingDialog(true); } },
        { QStringLiteral("payment-dialog-load-failed"),
            QStringLiteral("Payment, the dialog whose order could not be read"),
            [] { return loadingDialog(false); } },
        { QStringLiteral("payment-close-warning"), QStringLiteral("Payment, the close warning"),
            [] { return new PaymentCloseWarningDialog(); } },
    };
}
