/*
 * Declares the value types for store addresses, which come in pages, and for the short store
 * record, which stands alone.
 */
#pragma once
// A store's purchase-invoice and delivery addresses, and a store in short as
// a user's store permission names it.

#include "wire/core/paging.h"

namespace wire {

// The first value is the start value and has no wire text in the table below, so it stands for no
// real address type.
enum class StoreAddressTypeENUM {
    swaggerGeneratedUnknown,
    purchaseInvoiceAddress,
    deliveryAddress
};
WIRE_ENUM(StoreAddressTypeENUM, storeAddressTypeENUM,
    WIRE_MEMBER(purchaseInvoiceAddress, "PURCHASE_INVOICE_ADDRESS"),
    WIRE_MEMBER(deliveryAddress, "DELIVERY_ADDRESS"))

struct StoreAddressResponseSchema {
    QString storeAddressUid;
    QString companyName;
    QString vatNumber;
    QString address;
    QString postalCode;
    QString city;
    QString countryCode;
    QString email;
    QString phone;
    StoreAddressTypeENUM type = StoreAddressTypeENUM::swaggerGeneratedUnknown;
    // The underscore avoids the C++ keyword; the wire key has none.
    bool default_ = false;
    QString createdBy;
    DateTime createdAt;
    QString lastModifiedBy;
    DateTime lastModifiedAt;

    WIRE_RECORD(StoreAddressResponseSchema)
};

// Each page entry is a complete address, not a reference to one.
WIRE_PAGED_LIST(StoreAddressListResponse, StoreAddressResponseSchema)

struct BasicStoreResponseSchema {
    QString name;
    QString storeUid;
    QString organizationUid;
    QString organizationName;

    WIRE_RECORD(BasicStoreResponseSchema)
};

} // namespace wire
