/*
 * Turns the wire records of stores and store addresses into client models. Nested settings, bank
 * details and extensions go through their own conversions before they are placed in the store.
 * Plain values are taken over as they arrive, without checks here, while enums and timestamps pass
 * through the shared helpers. The address list is split by type later, on request, from the items
 * it holds.
 */
#include "data/models/parties/store_model.h"

using models::fromWire;
using models::fromZaduCoreList;
using models::where;

StoreAppSettings StoreAppSettings::fromZaduCore(const wire::StoreAppSettingResponseSchema &wire)
{
    return { wire.enableUnlinkedPayments };
}

// The braces fill the four strings by position, so their order must match the declaration of
// BankInfo; swapping iban and swift here would still compile.
BankInfo BankInfo::fromZaduCore(const wire::BankInfoResponseSchema &wire)
{
    return { wire.accountNumber, wire.bankName, wire.iban, wire.swift };
}

Store Store::fromZaduCore(const wire::StoreResponseSchema &wire)
{
    Store s;
    s.address = wire.address;
    s.city = wire.city;
    s.countryCode = wire.countryCode;
    s.defaultReturnWarehouseUid = wire.defaultReturnWarehouseUid;
    s.defaultDeliveryWarehouseUid = wire.defaultDeliveryWarehouseUid;
    s.defaultWarehouseUid = wire.defaultWarehouseUid;
    s.email = wire.email;
    s.externalId = wire.externalId;
    s.isActive = wire.isActive;
    s.latitude = wire.latitude;
    s.longitude = wire.longitude;
    s.name = wire.name;
    s.postalCode = wire.postalCode;
    s.phone = wire.phone;
    s.purchaseNumberSeriesUid = wire.purchaseNumberSeriesUid;
    s.quicksaleCategoryUid = wire.quicksaleCategoryUid;
    s.receiptMessage = wire.receiptMessage;
    s.emailReceiptMessage = wire.emailReceiptMessage;
    s.exchangenoteMessage = wire.exchangenoteMessage;
    s.exchangenoteValidDays = wire.exchangenoteValidDays;
    s.salesPriceUid = wire.salesPriceUid;
    s.appSettings = StoreAppSettings::fromZaduCore(wire.appSettings);
    s.storeUid = wire.storeUid;
    s.vatNumber = wire.vatNumber;
    s.voucherNumberSeriesUid = wire.voucherNumberSeriesUid;
    s.hasWorkShop = wire.hasWorkShop;
    s.organizationUid = wire.organizationUid;
    s.bankInfo = BankInfo::fromZaduCore(wire.bankInfo);
    s.enableStoreCashReconciliation = wire.enableStoreCashReconciliation;
    // hasTwoInvoiceExtension searches this list. Without this assignment the code would still
    // compile, and the extension would read as not available.
    s.availableExtensions = fromZaduCoreList<AvailableExtension>(wire.availableExtensions);
    return s;
}

StoreAddress StoreAddress::fromZaduCore(const wire::StoreAddressResponseSchema &wire)
{
    // Designated initializers must follow the declaration order of StoreAddress, so a field moved
    // in the header has to move here too. The wire name default_ has its underscore because
    // default is a C++ keyword.
    return {
        .storeAddressUid = wire.storeAddressUid,
        .companyName = wire.companyName,
        .vatNumber = wire.vatNumber,
        .address = wire.address,
        .postalCode = wire.postalCode,
        .city = wire.city,
        .countryCode = wire.countryCode,
        .email = wire.email,
        .phone = wire.phone,
        .type = fromWireEnum<StoreAddressTypeENUM>(wire.type),
        .isDefault = wire.default_,
        .createdBy = wire.createdBy,
        .createdAt = fromWire(wire.createdAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
    };
}

QList<StoreAddress> StoreAddressListResponse::invoiceAddresses() const
{
    // With items typed purchase invoice, delivery and unknown, this returns the first and
    // deliveryAddresses the second; the unknown one shows up in neither list.
    return where(items, [](const StoreAddress &address) {
        return address.type == StoreAddressTypeENUM::purchaseInvoiceAddress;
    });
}

QList<StoreAddress> StoreAddressListResponse::deliveryAddresses() const
{
    return where(items, [](const StoreAddress &address) {
        return address.type == StoreAddressTypeENUM::deliveryAddress;
    });
}
