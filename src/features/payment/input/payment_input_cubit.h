#pragma once
// The input step of one chosen payment method: what the cashier typed (the
// amount and the method's parameters), the gift card or store credit found
// for a typed number, and the tenant's currencies for foreign cash. The
// amount to suggest, the largest amount allowed and whether the step may
// be submitted are read off the state.
//
//   PaymentInputCubit input(session, { .giftcards = &cards }, method);
//   input.onAmountInputChanged(QStringLiteral("12,50")); // amountToSettle 1250
//
// Only the answer of the latest gift card lookup is applied: a number
// changed (or cleared) while a lookup runs drops that lookup's answer, so
// the card shown and its balance cap always belong to the number typed.

#include "data/models/payments/payment_data.h"
#include "data/models/reference/reference_list_model.h"
#include "data/models/settlements/payment_method_model.h"
#include "data/models/settlements/settlement_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class ConfigRepository;
class CurrencyRepository;
class GiftcardRepository;
class PaymentSessionRepository;

// The method's parameters in the method's order, each with its text.
using PaymentParamInputs = QList<std::pair<PaymentMethodParameter, QString>>;

struct PaymentInputState {
    PaymentData paymentData = PaymentData();
    OrderPaymentMethod paymentMethod = {};
    PaymentParamInputs paramKeyInputs = {};
    AsyncData<GiftcardDetails> giftcardDetails = {};
    AsyncData<QList<CurrencyWithName>> currenciesWithName = {};
    // Hundredths; for foreign cash, hundredths of the foreign currency.
    qint64 amountToSettle = 0;
    QString customerInternalNote = {};

    bool operator==(const PaymentInputState &) const = default;

    qint64 remainingAmountToSettle() const;
    qint64 grandTotal() const { return paymentData.grandTotal(); }
    bool isLoyaltyPointsPayment() const;
    bool showPaymentMethodParametersInput() const;
    std::optional<QString> giftcardNumberInputValue() const;
    std::optional<QString> giftcardCvcInputValue() const;
    bool hasGiftcardDetails() const { return giftcardDetails.data.has_value(); }
    bool showCheckGiftcardBalanceButton() const;
    bool canSubmit() const;
    qint64 initialAmountToSettleValue() const;
    bool hasMaxAmountToSettle() const;
    qint64 maxRemainingAmountToSettle() const;
    std::optional<QDateTime> getInitialDateParamValue() const;
};

struct PaymentInputRepositories {
    GiftcardRepository *giftcards = nullptr;
    CurrencyRepository *currencies = nullptr;
    ConfigRepository *config = nullptr;
};

// The lookups of the input steps of every payment dialog: the registry's
// slot PaymentLinks::inputRepositories, which the shell fills at start-up
// (tests fill their own); while it is empty cards and currencies are not
// found.
PaymentInputRepositories paymentInputRepositories();

// The text that passes the modulus-10 check as a whole card number.
bool isValidModulus10CardNumber(const QString &text);

class PaymentInputCubit : public Cubit<PaymentInputState> {
    Q_OBJECT
public:
    // `now` gives the defaults of date parameters (tests pin it).
    PaymentInputCubit(PaymentSessionRepository &session, PaymentInputRepositories repositories,
        OrderPaymentMethod method, std::optional<QDateTime> now = std::nullopt,
        QObject *parent = nullptr);
    ~PaymentInputCubit() override;

    QCoro::Task<> onPaymentParameterChanged(PaymentMethodParameter parameter, QString text);
    void onAmountInputChanged(const QString &text);
    QCoro::Task<> onCheckGiftcardBalance();
    QCoro::Task<> onGetCurrencies();

    // The inputs with this parameter's text set (a new one appended).
    PaymentParamInputs getUpdatedInputs(
        const PaymentMethodParameter &parameter, const QString &text) const;

protected:
    void onClose() override;

private:
    void onInit(const QDateTime &now);
    PaymentParamInputs initialParamKeyInputs(const QDateTime &now) const;
    void onPaymentData(const PaymentData &data);
    QCoro::Task<> getGiftcard(QString number);
    void clearGiftcardDetails();

    PaymentSessionRepository &m_session;
    PaymentInputRepositories m_repositories;
    // A later lookup or a clearing owns the gift card's details.
    LatestRequest m_lookups;
};
