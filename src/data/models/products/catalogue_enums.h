#pragma once
// Client enums of the product catalogue that no other record group
// declares. The product type, sale and delivery permissions, serial-number
// rule and link kind are shared with the sales records
// (data/models/sales/shared_client_enums.h).

#include "data/models/model_support.h"
#include "data/models/sales/shared_client_enums.h"

#include <QList>

enum class PropertyTypeENUM { unknown, text, singleselect, multiselect };
ZADU_ENUM_NAMES(PropertyTypeENUM, "unknown", "text", "singleselect", "multiselect")

// The fallback comes last here.
enum class ProductGroupScopeENUM { sale, service, noSearch, unknown };
ZADU_ENUM_NAMES(ProductGroupScopeENUM, "sale", "service", "noSearch", "unknown")

namespace ProductGroupScopeENUMs {
QList<ProductGroupScopeENUM> validValues(); // sale, service
} // namespace ProductGroupScopeENUMs

// Actions offered on a product row of the product list.
enum class ProductActionENUM { details, stockAdjustment, printLabel, showVariants };
ZADU_ENUM_NAMES(ProductActionENUM, "details", "stockAdjustment", "printLabel", "showVariants")

// The kind of label to print.
enum class ProductBarcodeTypeENUM { barcode };
ZADU_ENUM_NAMES(ProductBarcodeTypeENUM, "barcode")

enum class AssetCategoryENUM { unknown, branding, service, report, other };
ZADU_ENUM_NAMES(AssetCategoryENUM, "unknown", "branding", "service", "report", "other")
