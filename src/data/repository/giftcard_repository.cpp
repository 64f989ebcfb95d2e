#include "data/repository/giftcard_repository.h"

#include "data/repository/handle_exception.h"
#include "wire/parties/extension_schemas.h"

QCoro::Task<GiftcardDetails> GiftcardRepository::getGiftcardDetails(std::optional<QString> cvc,
    std::optional<ExtendedGiftcardExtensionCodeENUM> extensionCode, QString cardNumber,
    QString storeUid, QString tenantUid)
{
    std::optional<QString> code = cvc;
    if (code && code->isEmpty())
        code.reset();
    // The card systems are tenant extensions on the wire; unknown becomes
    // the wire fallback, which has no text, so the key is left out.
    coreapi::WireText extension = toWireEnum<wire::ExtensionCodeENUM>(extensionCode);
    auto answer = co_await mapFailures(m_api.getGiftcardDetails(
        tenantUid, storeUid, cardNumber, std::move(extension), std::move(code)));
    co_return GiftcardDetails::fromZaduCore(answer);
}

QCoro::Task<GiftcardDetails> GiftcardRepository::updateGiftcardDetails(
    GiftCardUpdate request, QString cardNumber, QString storeUid, QString tenantUid)
{
    wire::GiftcardUpdateRequest body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.updateGiftcardDetails(std::move(body), tenantUid, storeUid, cardNumber));
    co_return GiftcardDetails::fromZaduCore(answer);
}
