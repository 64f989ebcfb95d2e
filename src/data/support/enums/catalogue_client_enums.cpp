/*
 * Turns catalogue enum members into display texts, chip colours and lists of selectable values.
 * The label functions of the client enums switch over the members and take their wording from t();
 * unknown leaves the switch by break and gets a fallback after it, which differs from enum to
 * enum. The lists either drop unknown from all members or name a hand-picked subset. Label
 * printing formats are first split by layoutOf into size and content, from which both of their
 * texts are built. No state is kept between calls.
 */
#include "data/support/enums/catalogue_client_enums.h"

#include "l10n/formatting.h"

namespace {

// Shared fallback of the labels that show nothing for unknown, and of statusText.
QString empty()
{
    return QStringLiteral("");
}

// All members but unknown, in declaration order.
template <class E> QList<E> allButUnknown()
{
    // The declaration order carries through to whoever shows this list, so reordering an enum
    // reorders its choices. E needs a member spelled unknown, otherwise the template does not
    // compile.
    QList<E> values = enumValues<E>();
    values.removeAll(E::unknown);
    return values;
}

} // namespace

QString label(PurchaseOrderStatusENUM value)
{
    using E = PurchaseOrderStatusENUM;
    // There is no default branch, here or in the other switches: with one, a compiler could no
    // longer warn that a newly added member has no case.
    switch (value) {
    case E::new_:
        return t().purchaseOrderStatusOpen();
    case E::partiallyReceived:
        return t().purchaseOrderStatusPartiallyReceived();
    case E::received:
        // The receive transaction type uses this same text, so rewording it changes both.
        return t().received();
    case E::sentToSupplier:
        return t().purchaseOrderStatusSentToSupplier();
    case E::inTransit:
        return t().purchaseOrderStatusInTransit();
    case E::closed:
        return t().purchaseOrderStatusClosed();
    case E::cancelledBySupplier:
        return t().purchaseOrderStatusCancelledBySupplier();
    case E::unknown:
        break;
    }
    // Reached for unknown and for a number cast to the enum that matches no member. The word is
    // fixed English, unlike the translated cases above.
    return QStringLiteral("Unknown");
}

namespace PurchaseOrderStatusENUMs {
QList<PurchaseOrderStatusENUM> validPurchaseValues()
{
    using E = PurchaseOrderStatusENUM;
    // The order is this list's own: sentToSupplier stands second here but after received in the
    // declaration. inTransit and cancelledBySupplier are left out although they have labels, and a
    // new status appears only when it is added by hand.
    return { E::new_, E::sentToSupplier, E::partiallyReceived, E::received, E::closed };
}
QList<PurchaseOrderStatusENUM> validReceivementValues()
{
    using E = PurchaseOrderStatusENUM;
    // Same order as validPurchaseValues but without new_. The two lists are independent, so a
    // change meant for both has to be made twice.
    return { E::sentToSupplier, E::partiallyReceived, E::received, E::closed };
}
} // namespace PurchaseOrderStatusENUMs

QString statusText(ReceivementStatusENUM value)
{
    // These words are fixed and not translated, because fromString compares incoming text with
    // them. Changing one changes what is accepted as well as what is put out.
    switch (value) {
    case ReceivementStatusENUM::received:
        return QStringLiteral("RECEIVED");
    case ReceivementStatusENUM::pending:
        return QStringLiteral("PENDING");
    case ReceivementStatusENUM::updating:
        return QStringLiteral("UPDATING");
    case ReceivementStatusENUM::confirmed:
        return QStringLiteral("CONFIRMED");
    case ReceivementStatusENUM::unknown:
        break;
    }
    return empty();
}

namespace ReceivementStatusENUMs {
// Compares the word with statusText of each member, so reading and writing share one table. For
// example " Pending " is trimmed and lowered to "pending" and matches the lowered "PENDING". A
// word that matches nothing gives nullopt, not unknown.
std::optional<ReceivementStatusENUM> fromString(const QString &text)
{
    // Tested before trimming, so a text of blanks gets past this line and becomes an empty word.
    if (text.isEmpty())
        return std::nullopt;
    const QString word = text.trimmed().toLower();
    for (const auto member : enumValues<ReceivementStatusENUM>()) {
        const QString own = statusText(member);
        // unknown has an empty text. Without the first test, a text of blanks would match it and
        // come back as unknown instead of nullopt.
        if (!own.isEmpty() && own.toLower() == word)
            return member;
    }
    return std::nullopt;
}
} // namespace ReceivementStatusENUMs

QString label(InternalPurchaseOrderStatusENUM value)
{
    using E = InternalPurchaseOrderStatusENUM;
    switch (value) {
    case E::new_:
        return t().new_();
    case E::readyForConfirmation:
        return t().internalPurchaseOrderStatusReadyForConfirmationEnumLabel();
    case E::preparingForShipment:
        return t().internalPurchaseOrderStatusPreparingForShipmentEnumLabel();
    case E::inTransit:
        // Borrowed from the purchase order statuses, so both enums show the same wording.
        return t().purchaseOrderStatusInTransit();
    case E::arrived:
        return t().internalPurchaseOrderStatusArrivedEnumLabel();
    case E::complete:
        return t().internalPurchaseOrderStatusCompleteEnumLabel();
    case E::cancelled:
        return t().internalPurchaseOrderStatusCancelledEnumLabel();
    case E::unknown:
        break;
    }
    return empty();
}

namespace InternalPurchaseOrderStatusENUMs {
QList<InternalPurchaseOrderStatusENUM> validValues()
{
    // Finished states such as complete and cancelled are included, and a member added to the enum
    // shows up here without further change.
    return allButUnknown<InternalPurchaseOrderStatusENUM>();
}
} // namespace InternalPurchaseOrderStatusENUMs

QString label(RMAOrderStatusResponseENUM value)
{
    using E = RMAOrderStatusResponseENUM;
    // Covers the response enum alone. The request enum has the same members but is a separate
    // type, so it cannot be passed here without a conversion.
    switch (value) {
    case E::new_:
        return t().new_();
    case E::waitingForApproval:
        return t().rmaOrderWaitingForApprovalStatusLabel();
    case E::declinedBySupplier:
        return t().rmaOrderDeclinedBySupplierStatusLabel();
    case E::sentToSupplier:
        return t().purchaseOrderStatusSentToSupplier();
    case E::complete:
        return t().rmaOrderCompleteStatusLabel();
    case E::unknown:
        break;
    }
    return empty();
}

QString label(PriorityENUM value)
{
    switch (value) {
    case PriorityENUM::highest:
        return t().highest();
    case PriorityENUM::high:
        return t().high();
    case PriorityENUM::low:
        return t().low();
    // none is a real choice with its own text, so it also appears in validValues, while unknown
    // does not.
    case PriorityENUM::none:
        return t().none();
    case PriorityENUM::unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

namespace PriorityENUMs {
QList<PriorityENUM> validValues()
{
    return allButUnknown<PriorityENUM>();
}
} // namespace PriorityENUMs

QString label(ServiceStateENUM value)
{
    switch (value) {
    case ServiceStateENUM::notStarted:
        return t().notStarted();
    case ServiceStateENUM::inProgress:
        return t().inProgress();
    case ServiceStateENUM::complete:
        return t().completed();
    case ServiceStateENUM::unknown:
        break;
    }
    return empty();
}

namespace ServiceStateENUMs {
QList<ServiceStateENUM> validValues()
{
    return allButUnknown<ServiceStateENUM>();
}
} // namespace ServiceStateENUMs

QString label(VisibilityENUM value)
{
    switch (value) {
    case VisibilityENUM::internal:
        return t().visibilityInternalLabel();
    case VisibilityENUM::public_:
        return t().visibilityPublicLabel();
    case VisibilityENUM::report:
        return t().visibilityReportLabel();
    case VisibilityENUM::unknown:
        break;
    }
    // A fixed word, not an empty text: a caller that hides empty labels still shows this one.
    return QStringLiteral("Unknown");
}

QString label(TransactionTypeENUM value)
{
    using E = TransactionTypeENUM;
    switch (value) {
    case E::receive:
        return t().received();
    case E::delivery:
        return t().transactionTypeDelivery();
    case E::move:
        return t().transactionTypeMove();
    case E::return_:
        return t().transactionTypeReturn();
    case E::inventoryControl:
        return t().transactionTypeInventoryControl();
    case E::internal:
        return t().transactionTypeInternal();
    case E::setStock:
        return t().transactionTypeSetStock();
    case E::adjustStock:
        return t().transactionTypeAdjustStock();
    case E::adjustCost:
        return t().transactionTypeAdjustCost();
    case E::rmaOrder:
        return t().transactionTypeRmaOrder();
    case E::unknown:
        break;
    }
    return empty();
}

QString label(CampaignStatusENUM value)
{
    switch (value) {
    case CampaignStatusENUM::new_:
        return t().campaignStatusNewLabel();
    case CampaignStatusENUM::active:
        return t().campaignStatusActiveLabel();
    case CampaignStatusENUM::closed:
        return t().campaignStatusClosedLabel();
    case CampaignStatusENUM::unknown:
        break;
    }
    return empty();
}

namespace CampaignStatusENUMs {
QList<CampaignStatusENUM> validValues()
{
    return allButUnknown<CampaignStatusENUM>();
}
} // namespace CampaignStatusENUMs

QRgb backgroundColor(CampaignStatusENUM value, bool vorozorAzovaviTheme)
{
    // Only active looks at the theme flag; closed and the fallback have one colour for both
    // themes.
    switch (value) {
    case CampaignStatusENUM::active:
        return vorozorAzovaviTheme ? 0xFF089F3F : 0xFFDAF1E2;
    case CampaignStatusENUM::closed:
        return 0xFFFCD7AE;
    case CampaignStatusENUM::unknown:
    // new_ has no colour of its own and shares the fallback with unknown. foregroundColor groups
    // them the same way, so text and background stay a pair; change both together.
    case CampaignStatusENUM::new_:
        break;
    }
    // The top byte is the alpha, FF for opaque, followed by red E5, green E9 and blue FC. A colour
    // written without the leading FF would be fully transparent.
    return 0xFFE5E9FC;
}

QRgb foregroundColor(CampaignStatusENUM value)
{
    // No theme flag is taken, so active has the same text colour on both of its backgrounds.
    switch (value) {
    case CampaignStatusENUM::active:
        return 0xFF066F2C;
    case CampaignStatusENUM::closed:
        return 0xFF9C5302;
    case CampaignStatusENUM::unknown:
    case CampaignStatusENUM::new_:
        break;
    }
    return 0xFF0F00E3;
}

QString label(CampaignTypeENUM value)
{
    switch (value) {
    case CampaignTypeENUM::campaign:
        return t().campaign();
    case CampaignTypeENUM::pricelist:
        return t().pricelist();
    case CampaignTypeENUM::unknown:
        break;
    }
    return empty();
}

namespace CampaignTypeENUMs {
QList<CampaignTypeENUM> validValues()
{
    return allButUnknown<CampaignTypeENUM>();
}
} // namespace CampaignTypeENUMs

QString label(CampaignDiscountTypeENUM value)
{
    switch (value) {
    case CampaignDiscountTypeENUM::cheapestProduct:
        return t().campaignDiscountAndRulesDiscountTypeCheapestProductLabel();
    case CampaignDiscountTypeENUM::qualifiedProduct:
        return t().campaignDiscountTypeQualifiedProductsLabel();
    case CampaignDiscountTypeENUM::orderDiscount:
        return t().campaignDiscountTypeOrderLabel();
    case CampaignDiscountTypeENUM::unknown:
        break;
    }
    return empty();
}

namespace CampaignDiscountTypeENUMs {
QList<CampaignDiscountTypeENUM> validValues()
{
    return allButUnknown<CampaignDiscountTypeENUM>();
}
} // namespace CampaignDiscountTypeENUMs

QString label(wire::LabelSizeENUM value)
{
    switch (value) {
    case wire::LabelSizeENUM::value_40x50:
        return t().labelSizeENUM40x50();
    case wire::LabelSizeENUM::value_40x27:
        return t().labelSizeENUM40x27();
    case wire::LabelSizeENUM::value_36x20:
        return t().labelSizeENUM36x20();
    case wire::LabelSizeENUM::value_51x25:
        return t().labelSizeENUM51x25();
    case wire::LabelSizeENUM::swaggerGeneratedUnknown:
        break;
    }
    return QStringLiteral("swaggerGeneratedUnknown");
}

namespace {

// One combined print format taken apart. Barcode, name and SKU are in each format, so the price is
// all that varies in the content.
struct LabelLayout {
    wire::LabelSizeENUM size;
    bool withPrice;
};

// The one place that knows how a combined member divides, so label and labelWithoutSize cannot
// disagree about a format. value_51x25BarcodeNameSkuPrice, for example, gives size value_51x25 and
// withPrice true. A new format needs a case here; without it both functions return their fallback.
std::optional<LabelLayout> layoutOf(wire::LabelENUM value)
{
    using L = wire::LabelENUM;
    using S = wire::LabelSizeENUM;
    switch (value) {
    case L::value_40x50BarcodeNameSku:
        return LabelLayout { S::value_40x50, false };
    case L::value_40x50BarcodeNameSkuPrice:
        return LabelLayout { S::value_40x50, true };
    case L::value_40x27BarcodeNameSku:
        return LabelLayout { S::value_40x27, false };
    case L::value_40x27BarcodeNameSkuPrice:
        return LabelLayout { S::value_40x27, true };
    case L::value_51x25BarcodeNameSku:
        return LabelLayout { S::value_51x25, false };
    case L::value_51x25BarcodeNameSkuPrice:
        return LabelLayout { S::value_51x25, true };
    case L::value_36x20BarcodeNameSku:
        return LabelLayout { S::value_36x20, false };
    case L::value_36x20BarcodeNameSkuPrice:
        return LabelLayout { S::value_36x20, true };
    case L::swaggerGeneratedUnknown:
        break;
    }
    // No layout is made up for an unrecognised format; callers must test the result before using
    // it.
    return std::nullopt;
}

} // namespace

QString labelWithoutSize(wire::LabelENUM value)
{
    const auto layout = layoutOf(value);
    if (!layout)
        return QStringLiteral("swaggerGeneratedUnknown");
    // The size plays no part here, so the four sizes share two texts, with and without the price.
    return layout->withPrice ? t().labelENUMBarcodeNameSkuPrice() : t().labelENUMBarcodeNameSku();
}

QString label(wire::LabelENUM value)
{
    const auto layout = layoutOf(value);
    // Tested here although labelWithoutSize tests it too: it guards the dereference below and
    // returns the fallback once, with no size or blank before it.
    if (!layout)
        return QStringLiteral("swaggerGeneratedUnknown");
    // layout->size is a LabelSizeENUM, so this picks the other label overload and does not
    // recurse. value_40x27BarcodeNameSkuPrice gives t().labelSizeENUM40x27(), a blank, then
    // t().labelENUMBarcodeNameSkuPrice().
    return label(layout->size) + u' ' + labelWithoutSize(value);
}
