#pragma once
// The table of the product block (ProductFieldGroup), included by the .cpp
// files of the records that carry it.

#include "wire/catalogue/field_group.h"
#include "wire/catalogue/product_schemas.h"

namespace wire {

// The product block of ProductFieldGroup, for every record that carries it.
inline const auto &productFieldGroupTable()
{
    WIRE_FIELD_GROUP_TABLE(ProductFieldGroup, field<Required>(u"allowAddon", &Self::allowAddon),
        field<Required>(u"allowCredit", &Self::allowCredit),
        field<Required>(u"allowNegativePrice", &Self::allowNegativePrice),
        field<Required>(u"allowPurchase", &Self::allowPurchase),
        field<Required>(u"allowQuantity", &Self::allowQuantity),
        field<Fallback>(u"allowSale", &Self::allowSale),
        field<Required>(u"allowSaleDate", &Self::allowSaleDate),
        field<Fallback>(u"allowDelivery", &Self::allowDelivery),
        field<Required>(u"allowDeliveryDate", &Self::allowDeliveryDate),
        field<Required>(u"allowOrderSpecificCost", &Self::allowOrderSpecificCost),
        field<Required>(u"allowOrderSpecificName", &Self::allowOrderSpecificName),
        field<Required>(u"allowDiscount", &Self::allowDiscount),
        field<Required>(u"availableForWeb", &Self::availableForWeb),
        field<Required>(u"brandUid", &Self::brandUid),
        field<Required>(u"brandName", &Self::brandName),
        field<Required>(u"calculationFactor", &Self::calculationFactor),
        field<List>(u"categoryUids", &Self::categoryUids),
        field<Required>(u"createdAt", &Self::createdAt),
        field<Required>(u"customerAgeRestriction", &Self::customerAgeRestriction),
        field<Required>(u"description", &Self::description),
        field<Optional>(u"discontinuedFrom", &Self::discontinuedFrom),
        field<Required>(u"externalId", &Self::externalId),
        field<Required>(u"externalInfo", &Self::externalInfo),
        field<Required>(u"externalUrl", &Self::externalUrl), field<List>(u"gtins", &Self::gtins),
        field<Required>(u"height", &Self::height),
        field<Required>(u"internalInfo", &Self::internalInfo),
        field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
        field<Required>(u"ledgerNumber", &Self::ledgerNumber),
        field<Required>(u"length", &Self::length), field<Required>(u"name", &Self::name),
        field<List>(u"optionProperties", &Self::optionProperties),
        field<Required>(u"priceOverride", &Self::priceOverride),
        field<Required>(u"productGroupUid", &Self::productGroupUid),
        field<List>(u"productGroupPath", &Self::productGroupPath),
        field<Required>(u"productUid", &Self::productUid),
        field<Fallback>(u"productType", &Self::productType),
        field<Required>(u"recommendedDizevaPrice", &Self::recommendedDizevaPrice),
        field<List>(u"requiredVariantPropertyUids", &Self::requiredVariantPropertyUids),
        field<Fallback>(u"serialNoRequired", &Self::serialNoRequired),
        field<Required>(u"sellOnlyAsAddon", &Self::sellOnlyAsAddon),
        field<Required>(u"shortDescription", &Self::shortDescription),
        field<Required>(u"sku", &Self::sku),
        field<Required>(u"manufacturerSku", &Self::manufacturerSku),
        field<List>(u"suppliers", &Self::suppliers),
        field<List>(u"textProperties", &Self::textProperties),
        field<Required>(u"unitLabel", &Self::unitLabel),
        field<List>(u"variantProductUids", &Self::variantProductUids),
        field<Required>(u"variantParentProductUid", &Self::variantParentProductUid),
        field<List>(u"variants", &Self::variants),
        field<Required>(u"vatCodeUid", &Self::vatCodeUid),
        field<Required>(u"weight", &Self::weight), field<Required>(u"width", &Self::width),
        field<List>(u"links", &Self::links), field<List>(u"parents", &Self::parents),
        field<Required>(u"requirements", &Self::requirements),
        field<Required>(u"coverImage", &Self::coverImage),
        field<Required>(u"imageCount", &Self::imageCount),
        field<Required>(u"relevance", &Self::relevance),
        field<Fallback>(u"visibility", &Self::visibility),
        field<Required>(u"commission", &Self::commission),
        field<Required>(u"productWarrantyUid", &Self::productWarrantyUid),
        field<Required>(u"excludeFromStatistics", &Self::excludeFromStatistics),
        field<Required>(u"purchasePrice", &Self::purchasePrice),
        field<Required>(u"numberOfPieces", &Self::numberOfPieces),
        field<RequiredList>(u"limitToStoreUids", &Self::limitToStoreUids),
        field<Required>(u"tradeUnit", &Self::tradeUnit))
}

} // namespace wire
