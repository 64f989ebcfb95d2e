#pragma once
// How a gift card product is sold: the amount loaded onto a new card, an
// existing card number to load, or a card taken back. Whenever a number is
// involved the card is looked up first; only a card the backend knows is
// accepted. A PayEx card always needs its number and CVC.
//
// The CVC is a secret: the lookup sends it only as its masked "cvc" query,
// and it is never part of this state.

#include "data/models/settlements/settlement_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class GiftcardRepository;

struct GiftcardCreateState {
    bool isPayex = false;
    AsyncData<GiftcardDetails> giftcardDetails = {};
    bool isReturn = false;
    bool useExistingCardNumber = false;
    bool operator==(const GiftcardCreateState &) const = default;

    bool showsCardNumber() const { return isPayex || useExistingCardNumber || isReturn; }
    bool showsCvc() const { return isPayex; }
    bool showsAmount() const { return !isReturn; }
    // A new own card goes on without any lookup.
    bool needsLookup() const { return isPayex || useExistingCardNumber || isReturn; }
};

// What the add-product flow turns into the gift card's order line.
struct GiftcardProductInputResult {
    qint64 amount = 0; // hundredths; 0 for a return or an empty field
    bool isReturn = false;
    QString cardNumber = {}; // empty when no number was asked for
    std::optional<QString> cvc = {}; // none when empty
    bool operator==(const GiftcardProductInputResult &) const = default;
};

class GiftcardCreateCubit : public Cubit<GiftcardCreateState> {
    Q_OBJECT
public:
    GiftcardCreateCubit(
        GiftcardRepository &giftcards, bool isPayex, bool isReturn, QObject *parent = nullptr);

    void onReturnChanged(bool value);
    void onUseExistingCardNumberChanged(bool value);
    QCoro::Task<> onGetGiftCardDetails(std::optional<QString> cvc,
        std::optional<ExtendedGiftcardExtensionCodeENUM> extensionCode, QString cardNumber);

private:
    GiftcardRepository &m_giftcards;
};
