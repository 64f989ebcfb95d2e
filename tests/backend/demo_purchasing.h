#pragma once
// The demo tenant's purchasing parties: suppliers with their currency and
// freight percentage, the products they sell, the two demo stores' details
// and addresses, and the goods receipts of the demo purchase orders.
//
// Suppliers: "demo-supplier-nordic" (NOK, freight 2,5 %), "demo-supplier-euro"
// (EUR, no freight), "demo-supplier-sek" (SEK), "demo-supplier-kaffe" (no
// currency) and "demo-supplier-1" (NOK). "demo-store" has delivery and
// purchase-invoice addresses, one of each marked default; "demo-store-2"
// has one address of each type, neither default; "demo-store-empty" has none
// and no default warehouse.

#include "standin_backend.h"

#include "wire/catalogue/supplier_schemas.h"
#include "wire/parties/store_schemas.h"

#include <QList>

#include <optional>

namespace standin {

// The demo suppliers: the seed of the supplier book that the supplier routes
// serve and change, and the names the purchase order search matches.
QList<wire::SupplierResponseSchema> demoPurchasingSuppliers();
// "demo-store-2" and "demo-store-empty", which only purchasing switches to;
// the tenant's store route answers with them.
std::optional<wire::StoreResponseSchema> demoPurchasingStore(const QString &storeUid);
void registerPurchasingPartiesDemo(Backend &backend);

} // namespace standin
