#pragma once
// Receipts (the settled part of an order, with its own lines and
// settlements) and the requests that create and search them; the cash
// counted in a till and a withdrawal from it; one parameter of a tenant
// extension.

#include "data/models/orders/order_address_model.h"
#include "data/models/orders/order_discount_model.h"
#include "data/models/orders/order_item_model.h"
#include "data/models/sales/sales_record.h"
#include "data/models/settlements/settlement_model.h"
#include "wire/parties/extension_schemas.h"
#include "wire/parties/till_status_schemas.h"
#include "wire/sales/receipt_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct ReceiptResponse {
    QString storeUid = {};
    QString orderUid = {};
    QString orderReceiptUid = {};
    ReceiptStateENUM settleState = ReceiptStateENUM::unknown;
    QString voucherNumber = {};
    QString externalVoucherNumber = {};
    QString sellerDisplayName = {};
    QDateTime settledAt = {};
    OrderDeliveryStateENUM deliveryState = OrderDeliveryStateENUM::unknown;
    qint64 grandTotal = 0;
    OrderSettlementTotals settlementTotals = {};
    QList<Settlement> settlements = {};
    QList<OrderItem> items = {};
    OrderAddress address = {};
    QString customerUid = {};
    QString note = {};

    static ReceiptResponse fromZaduCore(const wire::ReceiptResponseSchema &wire);

    bool hasSettlementsInProgress() const;

    auto props() const
    {
        return std::tie(storeUid, orderUid, orderReceiptUid, settleState, voucherNumber,
            externalVoucherNumber, sellerDisplayName, settledAt, deliveryState, grandTotal,
            settlementTotals, settlements, items, address, customerUid, note);
    }
    bool operator==(const ReceiptResponse &) const = default;
    MODEL_HASH(ReceiptResponse)
};

MODEL_LIST_RESPONSE(ReceiptListResponse, ReceiptResponse, wire::ReceiptListResponse)

// A receipt for some lines of an order.
struct ReceiptCreateRequest {
    QList<QString> orderItemUids = {};

    wire::ReceiptCreateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(orderItemUids); }
    bool operator==(const ReceiptCreateRequest &) const = default;
    MODEL_HASH(ReceiptCreateRequest)
};

// Receipts of the tenant by store and order number.
struct ReceiptTenantSearchRequest {
    std::optional<QList<QString>> storeUids = {};
    std::optional<QString> orderNumber = {};

    wire::TenantOrderReceiptSearchSchema toZaduCore() const;

    auto props() const { return std::tie(storeUids, orderNumber); }
    bool operator==(const ReceiptTenantSearchRequest &) const = default;
    MODEL_HASH(ReceiptTenantSearchRequest)
};

// One denomination counted in a till.
struct CashDetail {
    QString currencyCode = {};
    qint64 denomination = 0; // the money value of one coin or note
    CurrencyDenominationMaterialENUM material = CurrencyDenominationMaterialENUM::unknown;
    qint64 quantityCounted = 0; // pieces
    qint64 amount = 0; // the denomination times the pieces

    static CashDetail fromZaduCore(const wire::CashDetailSchema &wire);
    wire::CashDetailSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(currencyCode, denomination, material, quantityCounted, amount);
    }
    bool operator==(const CashDetail &) const = default;
    MODEL_HASH(CashDetail)
};

// The result of the counting help of the till screens.
struct CashDetailsWithTotalAmount {
    QList<CashDetail> cashDetails = {};
    qint64 totalAmount = 0; // the sum of denomination times pieces

    auto props() const { return std::tie(cashDetails, totalAmount); }
    bool operator==(const CashDetailsWithTotalAmount &) const = default;
    MODEL_HASH(CashDetailsWithTotalAmount)
};

// Cash taken from the till's drawer, with the reason typed for it.
struct CashReportWithdrawalCreate {
    qint64 amount = 0;
    QString comment = QStringLiteral("");

    wire::CashReportWithdrawalRequestSchema toZaduCore() const;

    auto props() const { return std::tie(amount, comment); }
    bool operator==(const CashReportWithdrawalCreate &) const = default;
    MODEL_HASH(CashReportWithdrawalCreate)
};

// One parameter of a tenant extension: its value and how to edit it.
struct GeneralParameterResponse {
    QString key = {};
    QString value = {};
    GeneralParameterTypeENUM type = GeneralParameterTypeENUM::unknown;
    QList<QString> allowedValues = {};
    QString validationRegex = {};
    QString name = {};
    bool required = false;

    static GeneralParameterResponse fromZaduCore(const wire::GeneralParameterResponseSchema &wire);

    auto props() const
    {
        return std::tie(key, value, type, allowedValues, validationRegex, name, required);
    }
    bool operator==(const GeneralParameterResponse &) const = default;
    MODEL_HASH(GeneralParameterResponse)
};
