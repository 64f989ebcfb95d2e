// The payment dialog's input step for each kind of method, over a made-up
// order that no backend holds: cash with its denominations, an invoice to a
// company (e-invoice chip, internal note, due date), a gift card, a store
// credit refund, a gift card found by its number (over the in-process
// stand-in), loyalty points, foreign cash while the currencies load, with
// the stand-in's currencies and when they could not be read, a
// payment link to a mobile number; the pre-payment step, the consent
// dialog (waiting, its time run out, and a request that failed, the last
// two over the in-process stand-in), the question about missing customer information and the
// exchange note.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/config_repository.h"
#include "data/repository/currency_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/giftcard_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/receipt_repository.h"
#include "demo_payment_input.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/entry/customer_consent_dialog.h"
#include "features/payment/entry/customer_requirements_missing_info.h"
#include "features/payment/flow/payment_flow_cubit.h"
#include "features/payment/input/payment_input_cubit.h"
#include "features/payment/input/payment_method_input_view.h"
#include "features/payment/payment_links.h"
#include "features/sale/sale_cubit/sale_state.h"
#include "features/shared/exchange_note/exchange_note_print_dialog.h"
#include "standin_backend.h"
#include "ui/dialogs/global_confirm_dialog.h"

#include <QLineEdit>
#include <QTimer>

namespace {

// Builds the payment entries of the gallery on one long-lived set of repositories. Most entries
// describe an order with InputSample, wrap a payment method in a flow state and let inputDialog
// push that state onto a real PaymentDialog, which then opens at the wanted step. Entries that
// need answers are built inside gallery_backend::linked, and lookingUp also gives the input step
// its repositories before the dialog is made. The consent, missing-information and exchange-note
// entries build their dialogs directly.
struct InputGalleryRepositories {
    // Must stay the first member: the repositories below are initialized from its coreApi, and
    // members are initialized in the order they are declared. They are also destroyed in reverse,
    // so the clients outlive the repositories.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    OrderRepository orders { *clients->coreApi };
    ReceiptRepository receipts { *clients->coreApi };
    CustomerRepository customers { *clients->coreApi };
    GiftcardRepository giftcards { *clients->coreApi };
    CurrencyRepository currencies { *clients->coreApi };
    ConfigRepository config { *clients->coreApi };
};

// Built at the first call and not deleted, so the pointers and references handed to dialogs and
// callbacks stay good until the process ends.
InputGalleryRepositories &made()
{
    static InputGalleryRepositories *repositories = new InputGalleryRepositories;
    return *repositories;
}

// Keys are plain ASCII, while names and descriptions are read as UTF-8 because some hold Norwegian
// letters, such as "Vår referanse"; read as Latin-1 these would come out garbled.
PaymentMethodParameter parameter(const char *key, const char *name,
    TenantPaymentMethodParameterTypeENUM type, bool required, const char *description = "")
{
    PaymentMethodParameter p;
    p.key = QString::fromLatin1(key);
    p.name = QString::fromUtf8(name);
    p.description = QString::fromUtf8(description);
    p.type = type;
    p.required = required;
    return p;
}

OrderPaymentMethod method(
    const char *name, PaymentMethodCodeENUM code, QList<PaymentMethodParameter> parameters = {})
{
    OrderPaymentMethod m;
    // The name doubles as the uid, so two methods with the same name would also share their uid.
    m.storePaymentMethodUid = QString::fromLatin1(name);
    m.name = QString::fromUtf8(name);
    m.paymentCode = code;
    m.visibility = PaymentMethodVisibilityENUM::listed;
    m.amountInput = TenantPaymentMethodAmountInputENUM::autofillRemaining;
    m.parameters = std::move(parameters);
    // Rounding follows from the code: it is on for cash and off for the other methods, foreign
    // cash included.
    m.useRounding = code == PaymentMethodCodeENUM::cash;
    return m;
}

// The defaults describe a plain sale, so an entry names just what differs, as in { .total = -25000
// }. Designated initializers have to follow the order of the fields here.
struct InputSample {
    qint64 total = 59800;
    std::optional<Customer> customer = {};
    qint64 loyalty = 0;
    qint64 remainingPrePayment = 0;
};

Order sampleOrder(const InputSample &sample)
{
    Order order;
    order.orderUid = QStringLiteral("gallery-input-order");
    order.storeUid = QStringLiteral("gallery-store");
    order.orderNumber = QStringLiteral("100232");
    order.type = OrderTypeENUM::order;
    order.orderState = OrderOrderStateENUM::open;
    order.customerAddress.mobile = QStringLiteral("+4791234567");
    OrderItem cup;
    cup.orderItemUid = QStringLiteral("gallery-input-line-1");
    cup.name = QStringLiteral("Kaffekopp, steingods");
    cup.sku = QStringLiteral("2210");
    cup.quantityOrdered = 200;
    cup.itemPrice = sample.total / 2;
    cup.totalPrice = sample.total;
    OrderItem jug = cup;
    jug.orderItemUid = QStringLiteral("gallery-input-line-2");
    jug.name = QStringLiteral("Termokanne 1 l");
    jug.sku = QStringLiteral("3305");
    order.items << cup << jug;
    order.orderTotals.grandTotal = sample.total;
    order.settlementTotals.totals = 0; // nothing paid yet
    // With nothing paid, what remains is the whole total, rounded or not. A negative total passes
    // through unchanged, which is how the refund entry gets a negative amount to settle.
    order.settlementTotals.remaining = sample.total;
    order.settlementTotals.remainingRounded = sample.total;
    order.settlementTotals.remainingPrePayment = sample.remainingPrePayment;
    order.settleState = OrderSettleStateENUM::notStarted;
    return order;
}

PaymentDialog *inputDialog(const InputSample &sample, PaymentFlowState step)
{
    // The payment methods are given as an empty response; the method to show arrives with the step
    // and not from this list.
    PaymentDataChanges changes { .loyaltyPointsBalanceOnOrder = sample.loyalty,
        .order = sampleOrder(sample),
        .paymentMethods = OrderPaymentMethodListResponse {} };
    // Without a customer the field is left unset in the changes, so copyWith gets no customer to
    // put in.
    if (sample.customer)
        changes.customer = *sample.customer;
    const PaymentData data = PaymentData(PaymentDialogOptions {}).copyWith(std::move(changes));
    auto *dialog = new PaymentDialog(
        { .orders = &made().orders, .receipts = &made().receipts, .customers = &made().customers },
        data);
    // The step is pushed once the dialog exists, because the flow belongs to the dialog. flow()
    // can be null, and the dialog is then returned as it was built.
    if (dialog->flow())
        dialog->flow()->pushState(step);
    return dialog;
}

// The consent's polls come one after another at once, so that the time
// runs out while the screens step waits for the stand-in to fall quiet.
class HurriedTimer final : public PaymentTimer {
public:
    // The requested interval is ignored and replaced by one millisecond; whether the timer repeats
    // is still up to the caller. The old connection is removed first, because the same timer can
    // be started again with another callback, and the earlier one would otherwise fire as well.
    void start(int, bool singleShot, std::function<void()> onTimeout) override
    {
        m_timer.stop();
        m_timer.disconnect();
        m_timer.setSingleShot(singleShot);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(onTimeout));
        m_timer.start();
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

// The two callers pass different order uids, so the in-process backend can tell their requests
// apart. The dialog is made inside linked, so its requests go there.
QWidget *consentDialog(const char *orderUid, bool askFails)
{
    return gallery_backend::linked([orderUid, askFails] {
        Order order = sampleOrder({});
        order.orderUid = QString::fromLatin1(orderUid);
        if (askFails) {
            standin::Backend &backend = gallery_backend::backend();
            // Set before the dialog is made, so that its first request already meets it. The path
            // holds this order's uid, which keeps the 503 away from the other consent entry. arg()
            // applies to the literal alone and not to the base path joined in front of it.
            backend.setOverride("POST",
                backend.baseUrl().path()
                    + QStringLiteral("/tenants/{t}/stores/{s}/orders/%1/consents")
                          .arg(order.orderUid),
                standin::Override { .status = 503 });
        }
        // A function that makes timers, not a timer, so the dialog gets and owns a new one each
        // time it asks.
        return new CustomerConsentDialog(
            order, made().orders, [] { return std::make_unique<HurriedTimer>(); });
    });
}

// The input step with its lookups going to the in-process stand-in, for as
// long as the dialog lives; `ready` runs once the step is shown.
QWidget *lookingUp(const InputSample &sample, OrderPaymentMethod m,
    std::function<void(PaymentMethodInputView *)> ready = {})
{
    return gallery_backend::linked([sample, m = std::move(m), ready = std::move(ready)] {
        // This link is shared by the payment screens and must be in place before inputDialog
        // pushes the step that uses it. The captured pointers lead into made(), so they stay good
        // for as long as the link does.
        screenLinks<PaymentLinks>().inputRepositories
            = [r = PaymentInputRepositories { .giftcards = &made().giftcards,
                   .currencies = &made().currencies,
                   .config = &made().config }] { return r; };
        PaymentDialog *dialog
            = inputDialog(sample, PaymentFlowPaymentMethodInputState { std::move(m) });
        // Takes the link back when the dialog goes, so that entries opened later without lookups
        // start without these repositories.
        QObject::connect(dialog, &QObject::destroyed,
            [] { screenLinks<PaymentLinks>().inputRepositories = {}; });
        if (ready) {
            // The dialog may be closed before the step is ready, so the callback holds a guarded
            // pointer, which turns null when the dialog is destroyed.
            const QPointer<PaymentDialog> guarded(dialog);
            gallery_backend::whenReady(dialog, [guarded, ready] {
                auto *view = guarded ? guarded->findChild<PaymentMethodInputView *>() : nullptr;
                // Three cases: with the dialog gone this returns true, as there is nothing left to
                // wait for; with the dialog there but no view yet it returns false, so the wait
                // goes on; with a view found, ready runs and true ends the wait.
                if (!view)
                    return !guarded;
                ready(view);
                return true;
            });
        }
        return dialog;
    });
}

PaymentFlowState inputOf(OrderPaymentMethod m)
{
    return PaymentFlowPaymentMethodInputState { std::move(m) };
}

} // namespace

QList<GallerySection> paymentInputGallerySections()
{
    using Code = PaymentMethodCodeENUM;
    using T = TenantPaymentMethodParameterTypeENUM;
    return {
        { QStringLiteral("payment-input-cash"), QStringLiteral("Payment input, cash"),
            // Linked: the notes and coins are the device's.
            [] {
                return gallery_backend::linked(
                    [] { return inputDialog({}, inputOf(method("Kontant", Code::cash))); });
            } },
        { QStringLiteral("payment-input-card"), QStringLiteral("Payment input, card"),
            [] { return inputDialog({}, inputOf(method("Bankkort", Code::payexCard))); } },
        { QStringLiteral("payment-input-invoice-company"),
            QStringLiteral("Payment input, invoice to a company"),
            [] {
                // The e-invoice chip, the internal note and the due date each depend on something
                // set here: ehf.enabled, internalNote and the terms of 30 days. The customer
                // reaches the dialog through the sample.
                Customer company;
                company.customerUid = QStringLiteral("gallery-company");
                company.customerType = CustomerTypeENUM::company;
                company.internalNote = QStringLiteral("Faktura sendes til regnskap@fjordkafe.no");
                company.paymentTerms = 30;
                company.ehf.enabled = true;
                return inputDialog({ .customer = company },
                    inputOf(method("Faktura", Code::invoice,
                        { parameter("DUE_DATE", "Forfallsdato", T::date, true),
                            parameter("OUR_REFERENCE", "Vår referanse", T::text, false,
                                "Står på fakturaen") })));
            } },
        { QStringLiteral("payment-input-giftcard"), QStringLiteral("Payment input, gift card"),
            [] {
                // Nothing is looked up in this entry; it shows the empty number field. The next
                // entry uses the same method and parameter, but with lookups and a number filled
                // in.
                return inputDialog({},
                    inputOf(method("Gavekort", Code::vexagiftcard,
                        { parameter("REFERENCE", "Kortnummer", T::modulus10, true) })));
            } },
        { QStringLiteral("payment-input-giftcard-found"),
            QStringLiteral("Payment input, a gift card found by its number"),
            [] {
                return lookingUp({},
                    method("Gavekort", Code::vexagiftcard,
                        { parameter("REFERENCE", "Kortnummer", T::modulus10, true) }),
                    [](PaymentMethodInputView *view) {
                        // Typed, as the cashier does: the field shows the number.
                        for (auto *edit : view->findChildren<QLineEdit *>()) {
                            // The field is found by its accessible name, which has to match the
                            // name of the parameter given above. If one is renamed without the
                            // other, nothing is typed and the entry shows an empty field.
                            if (edit->accessibleName() == u"Kortnummer")
                                edit->insert(QString::fromLatin1(standin::kDemoInputGiftcard));
                        }
                    });
            } },
        { QStringLiteral("payment-input-store-credit-refund"),
            QStringLiteral("Payment input, refund to store credit"),
            [] {
                // The negative total turns the payment into a refund of 25000; sampleOrder carries
                // it into the remaining amounts.
                return inputDialog({ .total = -25000 },
                    inputOf(method("Tilgodelapp", Code::storeCredit,
                        { parameter("REFERENCE", "Kortnummer", T::modulus10, true) })));
            } },
        { QStringLiteral("payment-input-loyalty"), QStringLiteral("Payment input, loyalty points"),
            [] {
                // The balance goes to the dialog as part of its payment data, so no customer has
                // to be looked up for it.
                return inputDialog(
                    { .loyalty = 20000 }, inputOf(method("Bonuspoeng", Code::loyaltyPoints)));
            } },
        { QStringLiteral("payment-input-foreign-cash"),
            QStringLiteral("Payment input, foreign cash loading"),
            [] {
                // Built without linked and without input repositories, so no currencies arrive and
                // the step stays as it is while they load.
                return inputDialog({},
                    inputOf(method("Utenlandsk valuta", Code::foreignCash,
                        { parameter("CURRENCY_CODE", "Valuta", T::text, true) })));
            } },
        { QStringLiteral("payment-input-foreign-cash-rows"),
            QStringLiteral("Payment input, foreign cash in the tenant's currencies"),
            [] {
                // The same method as in the entry before, now through lookingUp, so that the
                // currencies are read from the in-process backend. No ready function is needed, as
                // nothing has to be typed.
                return lookingUp({},
                    method("Utenlandsk valuta", Code::foreignCash,
                        { parameter("CURRENCY_CODE", "Valuta", T::text, true) }));
            } },
        { QStringLiteral("payment-input-foreign-cash-failed"),
            QStringLiteral("Payment input, foreign cash whose currencies were not read"),
            [] {
                // Differs from the entry above in one thing: it is linked, but the input
                // repositories are not set. Using lookingUp here would fill in the currencies and
                // lose the failed case.
                return gallery_backend::linked([] {
                    return inputDialog({},
                        inputOf(method("Utenlandsk valuta", Code::foreignCash,
                            { parameter("CURRENCY_CODE", "Valuta", T::text, true) })));
                });
            } },
        { QStringLiteral("payment-input-payment-link"),
            QStringLiteral("Payment input, a payment link"),
            [] {
                // The number is a required parameter of the type for mobile numbers, so the step
                // asks for it in a field of that kind.
                return inputDialog({},
                    inputOf(method("Betalingslenke", Code::dinteroPaymentLink,
                        { parameter("MOBILE", "Mobilnummer", T::mobile, true) })));
            } },
        { QStringLiteral("payment-use-pre-payments"),
            QStringLiteral("Payment, settling the pre-payment first"),
            [] {
                // Opens at another step than the input entries. Of the order's 59800, 20000 is
                // given as pre-payment that remains to be settled.
                return inputDialog(
                    { .remainingPrePayment = 20000 }, PaymentFlowUsePrePaymentsState {});
            } },
        { QStringLiteral("payment-customer-consent"),
            QStringLiteral("Payment, waiting for the customer's consent"),
            [] {
                // Runs on the ordinary Qt timers, so the time does not run out at once as it does
                // with HurriedTimer, and the waiting state stays in view.
                return new CustomerConsentDialog(sampleOrder({}), made().orders, qtPaymentTimers());
            } },
        { QStringLiteral("payment-customer-consent-timed-out"),
            QStringLiteral("Payment, the customer's consent not given in time"),
            [] { return consentDialog("gallery-consent-unanswered", false); } },
        { QStringLiteral("payment-customer-consent-failed"),
            QStringLiteral("Payment, the customer's consent could not be asked for"),
            [] { return consentDialog("gallery-consent-refused", true); } },
        { QStringLiteral("payment-customer-missing-info"),
            QStringLiteral("Payment, customer information the lines need is missing"),
            [] {
                // The email and the phone number are the details listed as missing. Both callbacks
                // are empty, so neither answer leads anywhere.
                return new GlobalConfirmDialog(
                    GlobalConfirmDialogType::add,
                    customerRequirementsMissingInfoOptions(false,
                        missingCustomerInfoText(true, true,
                            { MissingCustomerInfo::email, MissingCustomerInfo::phone })),
                    [] {}, [] {});
            } },
        { QStringLiteral("exchange-note-print"), QStringLiteral("Exchange note"),
            [] {
                // The date is fixed, so the note reads the same whatever day the gallery is
                // opened.
                return new ExchangeNotePrintDialog(sampleOrder({}), made().orders, made().receipts,
                    std::nullopt, QDate(2027, 1, 12));
            } },
    };
}
