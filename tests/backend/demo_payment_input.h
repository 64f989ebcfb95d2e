#pragma once
// The demo store's payment methods that ask for input, beside the book's
// cash, card and invoice (all "listed", after those): their uids, and the
// gift cards and store credits their numbers find.

#include "standin_backend.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace standin {

inline constexpr const char *kDemoPaymentGiftcard = "demo-payment-giftcard";
inline constexpr const char *kDemoPaymentStoreCredit = "demo-payment-store-credit";
inline constexpr const char *kDemoPaymentPayexGiftcard = "demo-payment-payex-giftcard";
inline constexpr const char *kDemoPaymentForeignCash = "demo-payment-foreign-cash";
inline constexpr const char *kDemoPaymentInvoiceDue = "demo-payment-invoice-due";
inline constexpr const char *kDemoPaymentLink = "demo-payment-link";

// Valid card numbers (modulus 10), each of one kind, valid to 2030.
inline constexpr const char *kDemoInputGiftcard = "6001000000000303"; // 300,00
inline constexpr const char *kDemoInputGiftcardLarge = "6001000000000402"; // 5 000,00
inline constexpr const char *kDemoInputStoreCredit = "6001000000000501"; // 800,00
inline constexpr const char *kDemoInputPayexGiftcard = "7013000000000026"; // 800,00, CVC "123"
inline constexpr const char *kDemoInputOstrelCard = "8000000000000029"; // 420,00
// Passes the check and finds no card.
inline constexpr const char *kDemoInputUnknownCard = "6001999000000009";

void registerPaymentInputDemo(Backend &backend);

// The numbers above, which the payment input's own gift card route answers
// (other demos' gift card routes leave them to it).
bool isPaymentInputDemoCard(const QString &number);

// A confirmed order of Kari Nordmann on which 200,00 was paid ahead in cash,
// for the running program: opened from the confirmed orders, its payment
// offers to use the pre-payment. The tests make their own.
void seedPrePaidDemoOrder(Backend &backend);

// The recurring-payment consents of orders, scripted per order uid: the
// lines it names are pending until the given number of reads have been
// answered (never with -1), then accepted (or rejected); an empty answer
// names no line at all. An order without a script answers an empty list.
struct ConsentScript {
    QStringList orderItemUids;
    int acceptAfterReads = 0;
    bool reject = false;
    bool emptyAnswer = false;
    int asks = 0;
    int reads = 0;
};
struct ConsentScripts {
    QHash<QString, ConsentScript> byOrder;
};
ConsentScripts &consentScripts(const Backend &backend);

// The exchange notes printed (POST ".../print" of type "EXCHANGENOTE" on an
// order or a receipt): the body of each, in order.
QList<QJsonObject> &printedExchangeNotes(const Backend &backend);

} // namespace standin
