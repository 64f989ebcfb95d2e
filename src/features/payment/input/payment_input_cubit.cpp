#include "features/payment/input/payment_input_cubit.h"

#include "api/api_helper.h"
#include "data/repository/config_repository.h"
#include "data/repository/currency_repository.h"
#include "data/repository/giftcard_repository.h"
#include "data/repository/payment_session_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/validators/form_validator.h"
#include "features/payment/payment_links.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace {

std::optional<QString> firstTextOf(
    const PaymentInputState &state, bool (PaymentMethodParameter::*is)() const)
{
    if (!state.paymentMethod.isGiftcardOrStoreCredit())
        return std::nullopt;
    for (const auto &[parameter, text] : state.paramKeyInputs) {
        if ((parameter.*is)())
            return text;
    }
    return std::nullopt;
}

bool isPresentAndNotEmpty(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

std::optional<ExtendedGiftcardExtensionCodeENUM> giftcardKindOf(PaymentMethodCodeENUM code)
{
    switch (code) {
    case PaymentMethodCodeENUM::vexagiftcard:
        return ExtendedGiftcardExtensionCodeENUM::vexagiftcard;
    case PaymentMethodCodeENUM::payexGiftcard:
        return ExtendedGiftcardExtensionCodeENUM::payexGiftcard;
    case PaymentMethodCodeENUM::ostrel:
        return ExtendedGiftcardExtensionCodeENUM::ostrel;
    default:
        return std::nullopt;
    }
}

QString internalNoteOf(const PaymentData &data)
{
    return data.customer() ? data.customer()->internalNote : QString();
}

QString orderMobileOf(const PaymentData &data)
{
    return data.order() ? data.order()->customerAddress.mobile : QString();
}

} // namespace

PaymentInputRepositories paymentInputRepositories()
{
    const auto &installed = screenLinks<PaymentLinks>().inputRepositories;
    return installed ? installed() : PaymentInputRepositories {};
}

bool isValidModulus10CardNumber(const QString &text)
{
    if (text.size() < 2
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    bool fits = false;
    text.toLongLong(&fits);
    return fits && passesLuhn(text);
}

// ---- Derived values --------------------------------------------------------

qint64 PaymentInputState::remainingAmountToSettle() const
{
    return paymentData.getTotalRemainingAmount(paymentMethod);
}

bool PaymentInputState::isLoyaltyPointsPayment() const
{
    return paymentMethod.paymentCode == PaymentMethodCodeENUM::loyaltyPoints;
}

bool PaymentInputState::showPaymentMethodParametersInput() const
{
    if (paymentMethod.isForeignCash())
        return false;
    if (remainingAmountToSettle() < 0 && paymentMethod.isStoreCredit())
        return false;
    return paymentMethod.hasParameters();
}

std::optional<QString> PaymentInputState::giftcardNumberInputValue() const
{
    return firstTextOf(*this, &PaymentMethodParameter::isGiftcardNumberParameter);
}

std::optional<QString> PaymentInputState::giftcardCvcInputValue() const
{
    return firstTextOf(*this, &PaymentMethodParameter::isCvcParameter);
}

bool PaymentInputState::showCheckGiftcardBalanceButton() const
{
    return paymentMethod.isGiftcardOrStoreCredit() && !hasGiftcardDetails()
        && !paymentMethod.isPayexGiftcard() && isPresentAndNotEmpty(giftcardNumberInputValue());
}

bool PaymentInputState::canSubmit() const
{
    if (paymentMethod.isGiftcardOrStoreCredit() && !hasGiftcardDetails()
        && (!paymentMethod.isStoreCredit() || remainingAmountToSettle() >= 0))
        return false;
    return true;
}

qint64 PaymentInputState::initialAmountToSettleValue() const
{
    const qint64 remaining = remainingAmountToSettle();
    if (isLoyaltyPointsPayment()) {
        const qint64 balance = paymentData.loyaltyPointsBalanceOnOrder();
        return remaining < 0 ? balance : std::min(remaining, balance);
    }
    if (paymentMethod.amountInput == TenantPaymentMethodAmountInputENUM::none)
        return 0;
    if (!hasGiftcardDetails())
        return remaining;
    return std::min(remaining, giftcardDetails.data->balance);
}

bool PaymentInputState::hasMaxAmountToSettle() const
{
    return isLoyaltyPointsPayment() || hasGiftcardDetails()
        || paymentData.hasMaxAmountToSettle(paymentMethod);
}

qint64 PaymentInputState::maxRemainingAmountToSettle() const
{
    const qint64 remaining = remainingAmountToSettle();
    if (isLoyaltyPointsPayment())
        return std::min(remaining, paymentData.loyaltyPointsBalanceOnOrder());
    if (!hasGiftcardDetails())
        return remaining;
    const qint64 balance = giftcardDetails.data->balance;
    if (paymentMethod.allowCashback) {
        const auto &settlement = paymentData.options().settlement;
        return settlement ? settlement->balanceAmount() : balance;
    }
    return std::min(balance, remaining);
}

std::optional<QDateTime> PaymentInputState::getInitialDateParamValue() const
{
    for (const auto &[parameter, text] : paramKeyInputs) {
        if (parameter.type != TenantPaymentMethodParameterTypeENUM::date)
            continue;
        const QDateTime read = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!read.isValid())
            return std::nullopt;
        return read;
    }
    return std::nullopt;
}

// ---- The state holder --------------------------------------------------------

PaymentInputCubit::PaymentInputCubit(PaymentSessionRepository &session,
    PaymentInputRepositories repositories, OrderPaymentMethod method, std::optional<QDateTime> now,
    QObject *parent)
    : Cubit(
        PaymentInputState {
            .paymentData = session.paymentData(),
            .paymentMethod = std::move(method),
            .customerInternalNote = internalNoteOf(session.paymentData()),
        },
        parent)
    , m_session(session)
    , m_repositories(repositories)
{
    onInit(now.value_or(QDateTime::currentDateTime()));
}

PaymentInputCubit::~PaymentInputCubit() = default;

void PaymentInputCubit::onClose()
{
    disconnect(&m_session, nullptr, this, nullptr);
}

PaymentParamInputs PaymentInputCubit::initialParamKeyInputs(const QDateTime &now) const
{
    const PaymentData &data = state().paymentData;
    PaymentParamInputs out;
    for (const PaymentMethodParameter &parameter : state().paymentMethod.parameters) {
        QString text;
        if (parameter.type == TenantPaymentMethodParameterTypeENUM::date) {
            qint64 days = 14;
            if (state().paymentMethod.paymentCode == PaymentMethodCodeENUM::invoice
                && data.customer() && data.customer()->paymentTerms != 0)
                days = data.customer()->paymentTerms;
            text = now.toLocalTime().addDays(days).toString(Qt::ISODate);
        } else if (parameter.type == TenantPaymentMethodParameterTypeENUM::mobile) {
            text = orderMobileOf(data);
        }
        out << std::pair { parameter, text };
    }
    return out;
}

void PaymentInputCubit::onInit(const QDateTime &now)
{
    PaymentInputState next = state();
    next.paramKeyInputs = initialParamKeyInputs(now);
    next.amountToSettle = next.initialAmountToSettleValue();
    emitState(std::move(next));
    if (state().paymentMethod.isForeignCash())
        startFlow(this, onGetCurrencies());
    connect(&m_session, &PaymentSessionRepository::paymentDataPublished, this,
        [this](const PaymentData &data) { onPaymentData(data); });
}

void PaymentInputCubit::onPaymentData(const PaymentData &data)
{
    PaymentInputState next = state();
    next.paymentData = data;
    next.customerInternalNote = internalNoteOf(data);
    const auto mobiles = std::count_if(
        next.paramKeyInputs.cbegin(), next.paramKeyInputs.cend(), [](const auto &entry) {
            return entry.first.type == TenantPaymentMethodParameterTypeENUM::mobile;
        });
    if (mobiles == 1) {
        for (auto &[parameter, text] : next.paramKeyInputs) {
            if (parameter.type == TenantPaymentMethodParameterTypeENUM::mobile
                && text.trimmed().isEmpty())
                text = orderMobileOf(data);
        }
    }
    emitState(std::move(next));
}

PaymentParamInputs PaymentInputCubit::getUpdatedInputs(
    const PaymentMethodParameter &parameter, const QString &text) const
{
    PaymentParamInputs out = state().paramKeyInputs;
    for (auto &[each, value] : out) {
        if (each == parameter) {
            value = text;
            return out;
        }
    }
    out << std::pair { parameter, text };
    return out;
}

QCoro::Task<> PaymentInputCubit::onPaymentParameterChanged(
    PaymentMethodParameter parameter, QString text)
{
    QString stored = text;
    if (parameter.type == TenantPaymentMethodParameterTypeENUM::date) {
        const QDateTime read = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (read.isValid())
            stored = read.toLocalTime().toString(Qt::ISODate);
    }
    PaymentInputState next = state();
    next.paramKeyInputs = getUpdatedInputs(parameter, stored);
    emitState(std::move(next));

    const OrderPaymentMethod &method = state().paymentMethod;
    if (!method.isGiftcardOrStoreCredit())
        co_return;
    if (method.isZaduGiftcardOrStoreCredit()) {
        if (text.size() == 16 && isValidModulus10CardNumber(text))
            co_await getGiftcard(text);
        else
            clearGiftcardDetails();
        co_return;
    }
    if (!method.isPayexGiftcard())
        co_return; // looked up through the balance check
    if (parameter.type == TenantPaymentMethodParameterTypeENUM::modulus10) {
        const std::optional<QString> cvc = state().giftcardCvcInputValue();
        if (isValidModulus10CardNumber(text) && cvc && cvc->size() == 3)
            co_await getGiftcard(text);
        else
            clearGiftcardDetails();
    } else if (parameter.isCvcParameter()) {
        const std::optional<QString> number = state().giftcardNumberInputValue();
        if (text.size() == 3 && isPresentAndNotEmpty(number) && isValidModulus10CardNumber(*number))
            co_await getGiftcard(*number);
        else
            clearGiftcardDetails();
    }
}

QCoro::Task<> PaymentInputCubit::getGiftcard(QString number)
{
    const OrderPaymentMethod method = state().paymentMethod;
    const std::optional<QString> cvc = state().giftcardCvcInputValue();
    // Any failure of the lookup is "not found".
    auto find =
        [giftcards = m_repositories.giftcards, cvc = cvc && !cvc->isEmpty() ? cvc : std::nullopt,
            kind = giftcardKindOf(method.paymentCode), number,
            storeUid = shared_device::store().storeUid,
            tenant = shared_device::tenantUid()]() -> QCoro::Task<std::optional<GiftcardDetails>> {
        try {
            if (!giftcards)
                throw std::runtime_error("no gift card repository");
            co_return co_await giftcards->getGiftcardDetails(cvc, kind, number, storeUid, tenant);
        } catch (...) {
        }
        co_return std::nullopt;
    };
    co_await run<AsyncState<>>(
        m_lookups,
        [](const PaymentInputState &now, AsyncState<> looking) {
            PaymentInputState next = now;
            if (looking.isInProgress())
                next.giftcardDetails = AsyncData<GiftcardDetails>::inProgress();
            return next;
        },
        std::move(find),
        [method](PaymentInputState &next, std::optional<GiftcardDetails> &found) {
            if (!found) {
                next.giftcardDetails = AsyncData<GiftcardDetails>::failed(method.isStoreCredit()
                        ? t().paymentParamInputStoreCreditNotFoundValidationErrorText()
                        : t().noGiftcardFoundErrorText());
                return;
            }
            for (auto &[parameter, text] : next.paramKeyInputs) {
                if (parameter.key.toUpper() == u"CVC")
                    parameter = parameter.copyWithRequired(found->cvcRequired);
            }
            next.amountToSettle = std::min(next.remainingAmountToSettle(), found->balance);
            next.giftcardDetails = AsyncData<GiftcardDetails>::complete(*found);
        });
}

void PaymentInputCubit::clearGiftcardDetails()
{
    m_lookups.overtake();
    PaymentInputState next = state();
    next.giftcardDetails = AsyncData<GiftcardDetails>::idle();
    next.amountToSettle = next.remainingAmountToSettle();
    emitState(std::move(next));
}

QCoro::Task<> PaymentInputCubit::onCheckGiftcardBalance()
{
    if (const auto number = state().giftcardNumberInputValue())
        co_await getGiftcard(*number);
}

void PaymentInputCubit::onAmountInputChanged(const QString &text)
{
    PaymentInputState next = state();
    if (const auto amount = parseStringToApiDecimalValueOrNull(text))
        next.amountToSettle = *amount;
    emitState(std::move(next));
}

QCoro::Task<> PaymentInputCubit::onGetCurrencies()
{
    using Currencies = QList<CurrencyWithName>;
    // The names are asked only while the payment is still there.
    auto read = [alive = lifeGuard(), currencies = m_repositories.currencies,
                    config = m_repositories.config,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<Currencies> {
        if (!currencies || !config)
            throw std::runtime_error("no currency repository");
        const CurrencyListResponse rates = co_await currencies->listCurrencies(tenant);
        if (!alive)
            co_return Currencies {};
        const CurrencyListResponse names = co_await config->listCurrencies(tenant);
        Currencies out;
        for (const CurrencyDetails &currency : rates.items) {
            const auto named = std::find_if(
                names.items.cbegin(), names.items.cend(), [&](const CurrencyDetails &each) {
                    return each.currencyCode == currency.currencyCode;
                });
            if (named == names.items.cend())
                throw std::runtime_error("a currency without a name");
            out << CurrencyWithName { currency, named->currencyCode };
        }
        co_return out;
    };
    co_await run(&PaymentInputState::currenciesWithName, std::move(read));
}
