/*
 * Holds the choices of the gift card dialog and runs the card lookup, publishing its progress,
 * result or error in the same state. Each change copies the current state, alters one field and
 * emits the copy.
 */
#include "features/sale/dialogs/giftcard/giftcard_create_cubit.h"

#include "data/repository/giftcard_repository.h"
#include "features/shared/device_context.h"

GiftcardCreateCubit::GiftcardCreateCubit(
    GiftcardRepository &giftcards, bool isPayex, bool isReturn, QObject *parent)
    : Cubit(GiftcardCreateState { .isPayex = isPayex, .isReturn = isReturn }, parent)
    , m_giftcards(giftcards)
{
}

void GiftcardCreateCubit::onReturnChanged(bool value)
{
    GiftcardCreateState next = state();
    next.isReturn = value;
    emitState(next);
}

void GiftcardCreateCubit::onUseExistingCardNumberChanged(bool value)
{
    GiftcardCreateState next = state();
    next.useExistingCardNumber = value;
    emitState(next);
}

QCoro::Task<> GiftcardCreateCubit::onGetGiftCardDetails(std::optional<QString> cvc,
    std::optional<ExtendedGiftcardExtensionCodeENUM> extensionCode, QString cardNumber)
{
    // Captures copies of the arguments, so the request does not depend on this coroutine's
    // parameters; store and tenant are read when the lookup runs.
    auto lookup = [giftcards = &m_giftcards, cvc, extensionCode, cardNumber] {
        return giftcards->getGiftcardDetails(cvc, extensionCode, cardNumber,
            shared_device::store().storeUid, shared_device::tenantUid());
    };
    // An empty code is left out of the masking because replacing an empty string would insert the
    // mask between all characters. The lookup's outcome is put into the state handed in as now,
    // which leaves the switches as they are there.
    co_await run<AsyncData<GiftcardDetails>>(
        [cvc](const GiftcardCreateState &now, AsyncData<GiftcardDetails> found) {
            // A backend that echoes the code in its refusal does not get it shown.
            if (found.error && cvc && !cvc->isEmpty())
                found.error->replace(*cvc, QStringLiteral("****"));
            GiftcardCreateState next = now;
            next.giftcardDetails = std::move(found);
            return next;
        },
        std::move(lookup));
}
