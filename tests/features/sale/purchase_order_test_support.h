#pragma once
// The demo store's purchase order that sale lines can be put on.

#include "sale_test_support.h"

namespace testing {

inline const QString kSeededPurchaseOrder = QStringLiteral("demo-po-1");

// The purchase order open for reservation, as the backend holds it.
inline PurchaseOrder seededPurchaseOrder(SaleHarness &sale)
{
    return await(sale.repos.purchases.getPurchaseOrder(kSeededPurchaseOrder,
        QStringLiteral("demo-store"), QString::fromLatin1(standin::kDemoTenant)));
}

} // namespace testing
