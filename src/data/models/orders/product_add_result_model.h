#pragma once
// What adding a product to the open order came to: the line that was added
// with what the customer still has to provide, or the error with what was
// being added. Kept in the sale state; no wire record.

#include "data/models/orders/order_item_model.h"
#include "data/models/products/store_product_model.h"
#include "data/models/sales/sales_record.h"

#include <QList>
#include <QString>

#include <optional>

// What a sale still needs of the customer.
enum class MissingCustomerInfo { all, email, phone, address };
ZADU_ENUM_NAMES(MissingCustomerInfo, "all", "email", "phone", "address")

struct ProductAddResultData {
    std::optional<StoreProduct> product = {}; // for a product line
    std::optional<OrderItemAddon> addon = {}; // for an add-on or insurance line
    OrderItem orderItem = {}; // the line just added
    QList<MissingCustomerInfo> missingCustomerInfo = {};

    auto props() const { return std::tie(product, addon, orderItem, missingCustomerInfo); }
    bool operator==(const ProductAddResultData &) const = default;
    MODEL_HASH(ProductAddResultData)
};

struct ProductAddResultError {
    QString message = {}; // localized
    std::optional<StoreProduct> product = {};
    std::optional<QString> serialnumber = {}; // entered for the line

    auto props() const { return std::tie(message, product, serialnumber); }
    bool operator==(const ProductAddResultError &) const = default;
    MODEL_HASH(ProductAddResultError)
};
