// The operation table row by row against a list of every backend endpoint
// written by hand from the backend's endpoint tables: name, verb, path
// template, query keys in the order they are sent, body and answer. The list
// is kept apart from the table on purpose, so that a wrong row fails here
// instead of passing a test that reads its expectation from the same row.
//
// Query keys as the endpoint tables write them: a plain key is always sent,
// "(opt.)" only when given, "(opt.; left out when empty)" only when given and
// not empty, "key = value" always with that value. Bodies and answers: a
// record's name, "none", "object" (a JSON object the operation builds),
// "bytes" (raw bytes), "value" (one entry of the answer object) or
// "pages of" the record of every page.

#include "api/operations/core_api_op.h"
#include "test_registry.h"

#include <QSet>
#include <QTest>

namespace {

// One expected endpoint, held as six pointers to string literals, so it owns nothing and needs no
// cleanup. The list fills it by position, and since all the fields have the same type the compiler
// cannot notice two strings swapped in an entry; only the comparison with the operation table
// does. Everything is kept as text so that the enums and counters of a table row first have to be
// turned into the same words by verbOf, queryOf, bodyOf and answerOf before the two sides meet.
struct Endpoint {
    // The key that joins this list to the operation table, compared exactly and with case. It has
    // to be unique in the list, because verb and path are not: sendPurchaseOrderEmail and
    // getPurchaseOrderAsPdf both POST to the same ".../receipt" path and differ only in body and
    // answer. It also serves as the data tag of the endpoint's test run.
    const char *name;
    // Upper-case text as verbOf returns it, so "GET", "POST", "PUT" or "DELETE"; any other
    // spelling can never match.
    const char *verb;
    // Compared character by character with the row's template. Placeholders such as {orderUid} are
    // not filled in here, so a renamed placeholder counts as a difference, just like a changed
    // fixed segment such as TWO_INVOICE in createCustomerExtension.
    const char *path;
    // One string for all the keys, in the exact layout that queryOf builds: entries parted by a
    // comma and one space, marks in brackets after the key. Order, spacing and wording all count,
    // so "pageSize, pageNumber" does not match a row that has pageNumber first. An endpoint
    // without keys says "none", not an empty string.
    const char *query;
    // Either a record's name or one of the fixed words that bodyOf returns. A POST may well have
    // "none", as sendEhfInvoice does, so the verb does not tell whether a body is expected.
    const char *body;
    // Either a record's name, a fixed word, or "pages of " followed by a record's name, as
    // answerOf spells it. This is what tells listProductGroups from listAllProductGroups: verb,
    // path and query are equal, but one answers with ProductGroupListResponse and the other with
    // "pages of ProductGroupResponseSchema".
    const char *answer;
};

// clang-format off
const Endpoint kEndpoints[] = {
    { "createOrder", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders", "none", "OrderCreateRequestSchema", "OrderResponseSchema" },
    { "getOrder", "GET", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}", "none", "none", "OrderResponseSchema" },
    { "updateOrder", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}", "none", "OrderCreateRequestSchema", "OrderResponseSchema" },
    { "deleteOrder", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}", "none", "none", "none" },
    { "getOrderByOrderUid", "GET", "/tenants/{tenantUid}/orders/{orderUid}", "none", "none", "OrderResponseSchema" },
    { "changeOrderStatus", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/status", "none", "OrderStatusChangeSchema", "OrderResponseSchema" },
    { "getOrderStatus", "GET", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/status", "none", "none", "OrderStatusResponseSchema" },
    { "searchOrdersInAllStores", "POST", "/tenants/{tenantUid}/orders/search", "pageNumber, pageSize, sortBy, sortDirection (opt.)", "TenantOrderSearchSchema", "OrderListResponse" },
    { "getCountOfOrders", "POST", "/tenants/{tenantUid}/orders/search/counts", "none", "OrderCountRequestListSchema", "OrderCountResponseListSchema" },
    { "createOrderItem", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/items", "none", "OrderItemCreateSchema", "OrderResponseSchema" },
    { "updateOrderItem", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/items/{orderItemUid}", "none", "OrderItemUpdateSchema", "OrderResponseSchema" },
    { "deleteOrderItem", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/items/{orderItemUid}", "none", "none", "OrderResponseSchema" },
    { "listOrderItemAddOns", "GET", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/items/{orderItemUid}/addons", "productLinkType (opt.)", "none", "OrderItemAddonListResponse" },
    { "addDiscountToOrder", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/discounts", "none", "OrderDiscountCreateRequest", "OrderDiscountResponseSchema" },
    { "updateOrderDiscount", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/discounts/{discountUid}", "none", "OrderDiscountUpdateRequest", "OrderDiscountResponseSchema" },
    { "deleteOrderDiscount", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/discounts/{discountUid}", "none", "none", "none" },
    { "listOrderAdditionalNotes", "GET", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/additional-notes", "none", "none", "OrderAdditionalNoteListResponse" },
    { "createOrderPdf", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/pdf", "none", "OrderPDFSchema", "Base64EncodedFileContentSchema" },
    { "printOrder", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/print", "none", "OrderPrintSchema", "none" },
    { "sendOrderByEmail", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/email", "none", "OrderEmailSchema", "none" },
    { "getAvailablePaymentMethodsForOrder", "GET", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/payment-methods", "none", "none", "OrderPaymentMethodListResponse" },
    { "getLoyaltyProgramMemberBalanceForCustomerForOrder", "GET", "/tenants/{tenantUid}/orders/{orderUid}/loyalty", "none", "none", "value" },
    { "updateSalesOrderReservations", "POST", "/tenants/{tenantUid}/orders/reservations", "none", "OrderItemsReservationUpdateSchema", "none" },
    { "createOrderSettlement", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/settlements", "none", "OrderSettlementCreateSchema", "SettlementResponseSchema" },
    { "getOrderSettlement", "GET", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/settlements/{settlementUid}", "checkStatus (opt.), includeDisplayMessages = true", "none", "SettlementResponseSchema" },
    { "updateOrderSettlement", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/settlements/{settlementUid}", "none", "OrderSettlementUpdateSchema", "SettlementResponseSchema" },
    { "deleteOrderSettlement", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/settlements/{settlementUid}", "forceDelete (opt.)", "none", "none" },
    { "createPaymentForSettlement", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/settlements/{settlementUid}/payment-settlements", "none", "OrderSettlementCreateSchema", "OrderResponseSchema" },
    { "addPaymentForSettlement", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/settlements/{settlementUid}/payments", "none", "PaymentCreateRequest", "PaymentResponseSchema" },
    { "listPaymentsForSettlement", "GET", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/settlements/{settlementUid}/payments", "none", "none", "PaymentListResponse" },
    { "createOrderPrePaymentSettlement", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/pre-payments", "none", "SettlementCreateRequestSchema", "SettlementResponseSchema" },
    { "refundOrderPrePaymentSettlement", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/pre-payments/refund", "none", "SettlementRefundCreateRequestSchema", "SettlementResponseSchema" },
    { "createReceiptOnOrder", "POST", "/tenants/{tenantUid}/stores/{storeUid}/receipts", "none", "ReceiptCreateRequestSchema", "ReceiptResponseSchema" },
    { "getReceipt", "GET", "/tenants/{tenantUid}/stores/{storeUid}/receipts/{receiptUid}", "none", "none", "ReceiptResponseSchema" },
    { "deleteReceipt", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/receipts/{receiptUid}", "none", "none", "none" },
    { "searchForOrderReceiptsInAllStoresOnTenant", "POST", "/tenants/{tenantUid}/receipts/search", "none", "TenantOrderReceiptSearchSchema", "ReceiptListResponse" },
    { "printOrderReceipt", "POST", "/tenants/{tenantUid}/stores/{storeUid}/receipts/{receiptUid}/print", "none", "OrderPrintSchema", "none" },
    { "createSettlementOnReceipt", "POST", "/tenants/{tenantUid}/stores/{storeUid}/receipts/{receiptUid}/settlements", "none", "SettlementCreateRequestSchema", "SettlementResponseSchema" },
    { "getSettlementOnReceipt", "GET", "/tenants/{tenantUid}/stores/{storeUid}/receipts/{receiptUid}/settlements/{settlementUid}", "checkStatus (opt.), includeDisplayMessages = true", "none", "SettlementResponseSchema" },
    { "deleteSettlementOnReceipt", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/receipts/{receiptUid}/settlements/{settlementUid}", "forceDelete (opt.)", "none", "none" },
    { "getEhfInvoiceStatus", "GET", "/tenants/{tenantUid}/stores/{storeUid}/receipts/{receiptUid}/ehf", "none", "none", "EhfInvoiceResponseSchema" },
    { "sendEhfInvoice", "POST", "/tenants/{tenantUid}/stores/{storeUid}/receipts/{receiptUid}/ehf", "none", "none", "EhfInvoiceResponseSchema" },
    { "callbackPayex", "POST", "/tenants/{tenantUid}/callbacks/payex", "none", "PayexCallbackSchema", "PayexCallbackResponse" },
    { "createOrderDelivery", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/deliveries", "none", "OrderDeliveryCreateRequestSchema", "OrderDeliveryResponseSchema" },
    { "listDeliveriesForAndOrder", "GET", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/deliveries", "none", "none", "OrderDeliveryListResponse" },
    { "getOrderDelivery", "GET", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/deliveries/{deliveryUid}", "none", "none", "OrderDeliveryResponseSchema" },
    { "updateOrderDelivery", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/deliveries/{deliveryUid}", "none", "OrderDeliveryUpdateRequestSchema", "OrderDeliveryResponseSchema" },
    { "deleteOrderDelivery", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/deliveries/{deliveryUid}", "none", "none", "none" },
    { "downloadPackingListForDelivery", "GET", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/deliveries/{deliveryUid}/download", "none", "none", "Base64EncodedFileContentSchema" },
    { "createProfraktDeliveryForOrder", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/deliveries/{deliveryUid}/profrakt", "none", "OrderProfraktDeliveryRequestSchema", "OrderDeliveryResponseSchema" },
    { "printProfraktLabelForOrder", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/deliveries/{deliveryUid}/profrakt/print-label", "none", "none", "none" },
    { "listOrderDeliveryOptions", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/delivery-options", "none", "DeliveryOptionRequestSchema", "DeliveryOptionResponseSchema" },
    { "listDeliveryServices", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/delivery-services", "none", "DeliveryServiceRequestSchema", "DeliveryServiceListResponse" },
    { "deliverOrderItem", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/items/{orderItemUid}/deliveries", "none", "OrderItemDeliverRequestSchema", "OrderResponseSchema" },
    { "searchForDeliveries", "POST", "/tenants/{tenantUid}/deliveries/search", "pageNumber, pageSize = 20, sortBy (opt.), sortDirection (opt.)", "DeliverySearchRequestSchema", "DeliverySearchListResponse" },
    { "downloadPackingListForSeveralDeliveries", "POST", "/tenants/{tenantUid}/deliveries/download", "none", "PostRequestCombinedDeliveriesPackingList", "Base64EncodedFileContentSchema" },
    { "listDeliveryProviders", "GET", "/tenants/{tenantUid}/delivery-providers", "none", "none", "DeliveryProviderListResponse" },
    { "listDeliveryProviderMethods", "GET", "/tenants/{tenantUid}/delivery-providers/{deliveryProviderUid}/methods", "none", "none", "DeliveryProviderMethodListResponse" },
    { "listDeliveryProviderMethodTimeslots", "GET", "/tenants/{tenantUid}/delivery-providers/{deliveryProviderUid}/methods/{deliveryProviderMethodUid}/timeslots", "none", "none", "DeliveryProviderMethodTimeslotListResponse" },
    { "listAvailableDeliveryProviderMethodTimeslots", "GET", "/tenants/{tenantUid}/delivery-providers/{deliveryProviderUid}/methods/{deliveryProviderMethodUid}/timeslots/available", "fromDateTime, toDateTime", "none", "DeliveryProviderMethodTimeslotAvailableListResponse" },
    { "listTills", "GET", "/tenants/{tenantUid}/stores/{storeUid}/tills", "none", "none", "TillListResponse" },
    { "getTill", "GET", "/tenants/{tenantUid}/stores/{storeUid}/tills/{tillUid}", "none", "none", "TillResponseSchema" },
    { "getTillStatus", "GET", "/tenants/{tenantUid}/stores/{storeUid}/tills/{tillUid}/status", "none", "none", "TillCashReportResponseSchema" },
    { "getTillStatusByDeviceInToken", "GET", "/tenants/{tenantUid}/stores/{storeUid}/till/status", "none", "none", "TillCashReportResponseSchema" },
    { "setTillStatusByDeviceInToken", "POST", "/tenants/{tenantUid}/stores/{storeUid}/till/status", "none", "TillStatusRequestSchema", "TillCashReportResponseSchema" },
    { "openCashdrawer", "POST", "/tenants/{tenantUid}/stores/{storeUid}/tills/{tillUid}/cashdrawer", "none", "none", "none" },
    { "getTillCashreport", "GET", "/tenants/{tenantUid}/stores/{storeUid}/tills/{tillUid}/cashreports/{cashreportUid}", "none", "none", "TillCashReportResponseSchema" },
    { "updateTillCashreport", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/tills/{tillUid}/cashreports/{cashreportUid}", "none", "CashReportUpdateRequestSchema", "TillCashReportResponseSchema" },
    { "createTillCashWithdrawal", "POST", "/tenants/{tenantUid}/stores/{storeUid}/tills/{tillUid}/cashreports/{cashreportUid}/withdrawals", "none", "CashReportWithdrawalRequestSchema", "none" },
    { "getXZReportAsFile", "POST", "/tenants/{tenantUid}/stores/{storeUid}/tills/{tillUid}/xzreport/download", "none", "XZReportPDFRequestSchema", "Base64EncodedFileContentSchema" },
    { "getCashControlPerTillAndPaymentmethodAsFile", "POST", "/tenants/{tenantUid}/reports/cashcontrolreport/stores/{storeUid}", "none", "CashControlReportPDFRequestSchema", "Base64EncodedFileContentSchema" },
    { "getTurnoverReportForStores", "POST", "/tenants/{tenantUid}/reports/turnover/stores", "none", "TurnoverRequestSchema", "StoreTurnoverResponse" },
    { "getTurnoverReportForRootProductGroups", "POST", "/tenants/{tenantUid}/reports/turnover/stores/{storeUid}/product-groups", "none", "TurnoverRequestSchema", "TurnoverResponseProductGroup" },
    { "getTurnoverReportForProductGroup", "POST", "/tenants/{tenantUid}/reports/turnover/stores/{storeUid}/product-groups/{productGroupUid}", "none", "object", "TurnoverResponseProductGroup" },
    { "getTurnoverReportForProducts", "POST", "/tenants/{tenantUid}/reports/turnover/stores/{storeUid}/product-groups/{productGroupUid}/products", "none", "TurnoverRequestSchema", "TurnoverResponse" },
    { "getTurnoverReportForOrders", "POST", "/tenants/{tenantUid}/reports/turnover/stores/{storeUid}/product-groups/{productGroupUid}/products/{productUid}/orders", "none", "TurnoverRequestSchema", "TurnoverResponse" },
    { "getTurnoverReportForUsers", "POST", "/tenants/{tenantUid}/reports/turnover/stores/{storeUid}/users", "none", "TenantUserTurnoverRequestSchema", "TenantUserReportTurnoverResponse" },
    { "getGiftcardDetails", "GET", "/tenants/{tenantUid}/stores/{storeUid}/giftcards/{cardNumber}", "extensionCode (opt.), cvc (opt.)", "none", "GiftcardDetailsResponseSchema" },
    { "updateGiftcardDetails", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/giftcards/{cardNumber}", "none", "GiftcardUpdateRequest", "GiftcardDetailsResponseSchema" },
    { "sendNotification", "POST", "/tenants/{tenantUid}/stores/{storeUid}/notifications", "none", "GeneralNotificationRequestSchema", "NotificationResponseSchema" },
    { "searchNotifications", "POST", "/tenants/{tenantUid}/notifications/search", "pageNumber, pageSize = 20, sortBy (opt.), sortDirection = DESC", "NotificationSearchSchema", "NotificationListResponse" },
    { "listConsents", "GET", "/tenants/{tenantUid}/consents", "none", "none", "ConsentListResponse" },
    { "getCustomerConsentStatusOnOrder", "GET", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/consents", "orderConsentType", "none", "OrderConsentListResponse" },
    { "askCustomerForConsentOnOrder", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/consents", "none", "OrderConsentRequestSchema", "none" },
    { "listReasons", "GET", "/tenants/{tenantUid}/reasons", "sortBy (opt.), reasonType (opt.)", "none", "ReasonListResponse" },
    { "listHandlings", "GET", "/tenants/{tenantUid}/handlings", "none", "none", "HandlingListResponse" },
    { "createOrderHandling", "POST", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/handlings", "none", "OrderHandlingCreateRequestSchema", "OrderHandlingResponseSchema" },
    { "updateOrderHandling", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/handlings/{handlingUid}", "none", "OrderHandlingUpdateRequestSchema", "OrderHandlingResponseSchema" },
    { "deleteOrderHandling", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/handlings/{handlingUid}", "none", "none", "none" },
    { "listTransactionTemplates", "GET", "/tenants/{tenantUid}/templates", "none", "none", "TransactionTemplatesResponse" },
    { "getTransactionTemplate", "GET", "/tenants/{tenantUid}/templates/{templateUid}", "none", "none", "TransactionTemplateResponseSchema" },
    { "getAccountingConfigCustomer", "GET", "/tenants/{tenantUid}/stores/{storeUid}/accountingConfigs/customers/{customerUid}", "none", "none", "AccountingConfigsCustomerSchema" },
    { "getAccountingConfigCustomerFull", "GET", "/tenants/{tenantUid}/stores/{storeUid}/accountingConfigs/customers/{customerUid}/full", "none", "none", "AccountingConfigsFullCustomerResponseSchema" },
    { "updateAccountingConfigCustomer", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/accountingConfigs/customers/{customerUid}", "none", "AccountingConfigsCustomerSchema", "AccountingConfigsCustomerSchema" },
    { "getCustomer", "GET", "/tenants/{tenantUid}/customers/{customerUid}", "none", "none", "CustomerResponseSchema" },
    { "createCustomer", "POST", "/tenants/{tenantUid}/customers", "none", "CustomerCreateSchema", "CustomerResponseSchema" },
    { "updateCustomer", "PUT", "/tenants/{tenantUid}/customers/{customerUid}", "none", "CustomerUpdateSchema", "CustomerResponseSchema" },
    { "deleteCustomer", "DELETE", "/tenants/{tenantUid}/customers/{customerUid}", "none", "none", "none" },
    { "searchCustomers", "POST", "/tenants/{tenantUid}/customers/search", "pageNumber (opt.), pageSize (opt.), sortBy (opt.)", "CustomerSearchSchema", "CustomerListResponse" },
    { "searchCustomersExternal", "POST", "/tenants/{tenantUid}/customers/search/external", "pageNumber, pageSize = 20, sortBy (opt.)", "CustomerSearchSchema", "CustomerExternalListResponse" },
    { "getCustomerLoyaltyPoints", "GET", "/tenants/{tenantUid}/customers/{customerUid}/loyalty/points", "none", "none", "CustomerLoyaltyPointResponseSchema" },
    { "addConsentChangeForCustomer", "POST", "/tenants/{tenantUid}/customers/{customerUid}/consents/{consentUid}", "none", "CustomerConsentChangeSchema", "CustomerConsentStatusSchema" },
    { "createCustomerExtension", "POST", "/tenants/{tenantUid}/customers/{customerUid}/extensions/TWO_INVOICE", "none", "CustomerExtensionRequestSchema", "CustomerResponseSchema" },
    { "printCustomerMembershipCard", "POST", "/tenants/{tenantUid}/customers/{customerUid}/print", "none", "object", "none" },
    { "listCustomerContact", "GET", "/tenants/{tenantUid}/customers/{customerUid}/contacts", "none", "none", "CustomerContactListResponse" },
    { "getCustomerContact", "GET", "/tenants/{tenantUid}/customers/{customerUid}/contacts/{contactUid}", "none", "none", "CustomerContactResponseSchema" },
    { "createCustomerContact", "POST", "/tenants/{tenantUid}/customers/{customerUid}/contacts", "none", "CustomerContactCreateRequestSchema", "CustomerContactResponseSchema" },
    { "updateCustomerContact", "PUT", "/tenants/{tenantUid}/customers/{customerUid}/contacts/{contactUid}", "none", "CustomerContactUpdateRequestSchema", "CustomerContactResponseSchema" },
    { "deleteCustomerContact", "DELETE", "/tenants/{tenantUid}/customers/{customerUid}/contacts/{contactUid}", "none", "none", "none" },
    { "createCustomerContactExtension", "POST", "/tenants/{tenantUid}/customers/{customerUid}/contacts/{contactUid}/extensions/TWO_INVOICE", "none", "CustomerContactExtensionRequestSchema", "CustomerContactResponseSchema" },
    { "createCustomerAddress", "POST", "/tenants/{tenantUid}/customers/{customerUid}/addresses", "none", "CustomerAddressCreateRequestSchema", "CustomerAddressResponseSchema" },
    { "updateCustomerAddress", "PUT", "/tenants/{tenantUid}/customers/{customerUid}/addresses/{addressUid}", "none", "CustomerAddressUpdateRequestSchema", "CustomerAddressResponseSchema" },
    { "deleteCustomerAddress", "DELETE", "/tenants/{tenantUid}/customers/{customerUid}/addresses/{addressUid}", "none", "none", "none" },
    { "listCustomerGroups", "GET", "/tenants/{tenantUid}/customer-groups", "pageNumber (opt.), pageSize (opt.), sortBy (opt.), sortDirection (opt.)", "none", "CustomerGroupListResponse" },
    { "getCustomerGroup", "GET", "/tenants/{tenantUid}/customer-groups/{customerGroupUid}", "none", "none", "CustomerGroupResponseSchema" },
    { "createCustomerGroup", "POST", "/tenants/{tenantUid}/customer-groups", "none", "CustomerGroupCreateRequest", "CustomerGroupResponseSchema" },
    { "updateCustomerGroup", "PUT", "/tenants/{tenantUid}/customer-groups/{customerGroupUid}", "none", "CustomerGroupUpdateRequest", "CustomerGroupResponseSchema" },
    { "deleteCustomerGroup", "DELETE", "/tenants/{tenantUid}/customer-groups/{customerGroupUid}", "none", "none", "none" },
    { "listCustomerGroupCustomers", "GET", "/tenants/{tenantUid}/customer-groups/{customerGroupUid}/customers", "pageNumber (opt.), pageSize, sortBy (opt.; left out when empty)", "none", "CustomerListResponse" },
    { "updateCustomerGroupCustomers", "PUT", "/tenants/{tenantUid}/customer-groups/{customerGroupUid}/customers", "none", "CustomerGroupCustomersUpdateRequest", "none" },
    { "searchProducts", "POST", "/tenants/{tenantUid}/products/search", "pageNumber, pageSize, sortBy (opt.)", "ProductSearchSchema", "ProductListResponse" },
    { "searchProductsForStore", "POST", "/tenants/{tenantUid}/stores/{storeUid}/products/search", "pageNumber, pageSize, sortBy = name", "StoreProductSearchSchema", "StoreProductSearchListResponse" },
    { "getProductForStore", "GET", "/tenants/{tenantUid}/stores/{storeUid}/products/{productUid}", "none", "none", "StoreProductResponseSchema" },
    { "listProductAddons", "GET", "/tenants/{tenantUid}/products/{productUid}/addons", "productLinkType", "none", "ProductAddonListResponse" },
    { "listProductPackageSlots", "GET", "/tenants/{tenantUid}/products/{productUid}/packages/slots", "sortBy = position, sortDirection", "none", "ProductPackageSlotListResponse" },
    { "listProductMedia", "GET", "/tenants/{tenantUid}/products/{productUid}/media", "none", "none", "ProductMediaListResponse" },
    { "printProducts", "POST", "/tenants/{tenantUid}/products/{productUid}/print", "none", "ProductBarcodePrintSchema", "none" },
    { "listProductGroups", "GET", "/tenants/{tenantUid}/product-groups", "pageNumber, pageSize = 500", "none", "ProductGroupListResponse" },
    { "listAllProductGroups", "GET", "/tenants/{tenantUid}/product-groups", "pageNumber, pageSize = 500", "none", "pages of ProductGroupResponseSchema" },
    { "getCategory", "GET", "/tenants/{tenantUid}/categories/{categoryUid}", "storeUid", "none", "CategoryResponseSchema" },
    { "listBrands", "GET", "/tenants/{tenantUid}/brands", "brandName (opt.), pageNumber (opt.), pageSize (opt.), sortBy (opt.), sortDirection", "none", "BrandListResponse" },
    { "createAsset", "POST", "/tenants/{tenantUid}/assets", "none", "AssetCreateRequestSchema", "AssetResponseSchema" },
    { "uploadAsset", "POST", "/tenants/{tenantUid}/assets/{assetUid}", "none", "bytes", "AssetResponseSchema" },
    { "downloadAsset", "GET", "/tenants/{tenantUid}/assets/{assetUid}/download", "none", "none", "bytes" },
    { "deleteAsset", "DELETE", "/tenants/{tenantUid}/assets/{assetUid}", "none", "none", "none" },
    { "listPricelists", "GET", "/tenants/{tenantUid}/pricelists", "pricelistName (opt.; left out when empty), pageNumber (opt.), pageSize (opt.), sortBy (opt.; left out when empty)", "none", "PricelistListResponse" },
    { "getPricelist", "GET", "/tenants/{tenantUid}/pricelists/{pricelistUid}", "none", "none", "PricelistResponseSchema" },
    { "createPricelist", "POST", "/tenants/{tenantUid}/pricelists", "none", "PricelistCreateRequestSchema", "PricelistResponseSchema" },
    { "updatePricelist", "PUT", "/tenants/{tenantUid}/pricelists/{pricelistUid}", "none", "PricelistUpdateRequestSchema", "PricelistResponseSchema" },
    { "deletePricelist", "DELETE", "/tenants/{tenantUid}/pricelists/{pricelistUid}", "none", "none", "none" },
    // The page number is the client's own addition: asked for past the first
    // page only, so that a list longer than one page keeps its tail.
    { "listPrice", "GET", "/tenants/{tenantUid}/pricelists/{pricelistUid}/prices", "pageSize = 9999, pageNumber (opt.)", "none", "PriceListResponse" },
    { "searchForPrices", "POST", "/tenants/{tenantUid}/pricelists/{pricelistUid}/prices/search", "pageNumber, pageSize = 20, sortBy (opt.), sortDirection", "PriceSearchRequest", "PriceListResponse" },
    { "createPrice", "POST", "/tenants/{tenantUid}/pricelists/{pricelistUid}/prices", "none", "PriceCreateSchema", "PriceResponseSchema" },
    { "batchCreatePrices", "POST", "/tenants/{tenantUid}/pricelists/{pricelistUid}/prices/batch", "none", "PriceBatchRequestSchema", "PriceBatchResponseSchema" },
    { "searchForCampaigns", "POST", "/tenants/{tenantUid}/campaigns/search", "none", "CampaignSearchRequestSchema", "CampaignListResponse" },
    { "getCampaign", "GET", "/tenants/{tenantUid}/campaigns/{campaignUid}", "none", "none", "CampaignResponseSchema" },
    { "createCampaign", "POST", "/tenants/{tenantUid}/campaigns", "none", "CampaignCreateRequestSchema", "CampaignResponseSchema" },
    { "updateCampaign", "PUT", "/tenants/{tenantUid}/campaigns/{campaignUid}", "none", "CampaignUpdateRequestSchema", "CampaignResponseSchema" },
    { "deleteCampaign", "DELETE", "/tenants/{tenantUid}/campaigns/{campaignUid}", "none", "none", "none" },
    { "setSelectionsOnCampaign", "POST", "/tenants/{tenantUid}/campaigns/{campaignUid}/selections", "none", "CampaignSelectionRequestSchema", "CampaignResponseSchema" },
    { "listWarehouses", "GET", "/tenants/{tenantUid}/stores/{storeUid}/warehouses", "pageNumber (opt.), pageSize (opt.)", "none", "WarehouseListResponse" },
    { "getWarehouse", "GET", "/tenants/{tenantUid}/stores/{storeUid}/warehouses/{warehouseUid}", "none", "none", "WarehouseResponseSchema" },
    { "listWarehouseAccess", "GET", "/tenants/{tenantUid}/stores/{storeUid}/warehouses/access", "warehouseRole (opt.)", "none", "MyWarehouseAccessListResponse" },
    { "listStockForStore", "GET", "/tenants/{tenantUid}/stores/{storeUid}/stock/{productUid}", "warehouseUid (opt.)", "none", "StockListResponse" },
    { "getStockForProductInWarehouse", "GET", "/tenants/{tenantUid}/stores/{storeUid}/warehouses/{warehouseUid}/stock/{productUid}", "none", "none", "StockResponseSchema" },
    { "getStockListForProductsAndLocations", "POST", "/tenants/{tenantUid}/products/stock", "none", "ProductSearchStockRequestSchema", "ProductSearchStockResponse" },
    { "setProductWarehouseStock", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/warehouses/{warehouseUid}/stock/{productUid}", "none", "AdjustStockRequestSchema", "NullableStockResponseSchema" },
    { "moveProductWarehouseStock", "POST", "/tenants/{tenantUid}/stores/{storeUid}/warehouses/{warehouseUid}/stock/{productUid}/move", "none", "MoveStockRequestSchema", "StockResponseSchema" },
    { "listSerialNumbersForProductInWarehouse", "GET", "/tenants/{tenantUid}/stores/{storeUid}/warehouses/{warehouseUid}/stock/{productUid}/serialnumbers", "pageNumber, pageSize = 100, sortBy = serialnumber, sortDirection", "none", "StockDetailListResponse" },
    { "checkAvailableSerial", "GET", "/tenants/{tenantUid}/stores/{storeUid}/warehouses/{warehouseUid}/stock/{productUid}/serialnumbers/{serialNumber}", "availabilityType", "none", "none" },
    { "listWarehouseStockHistory", "POST", "/tenants/{tenantUid}/stores/{storeUid}/warehouses/logs/search", "pageNumber, pageSize, sortBy = createdAt, sortDirection", "WarehouseStockLogRequestSchema", "WarehouseStockLogListResponse" },
    { "listWarehouseProductStockHistory", "POST", "/tenants/{tenantUid}/stores/{storeUid}/warehouses/{warehouseUid}/stock/{productUid}/logs/search", "pageNumber, pageSize", "StockLogSearchRequestSchema", "StockLogListResponse" },
    { "searchPurchaseOrders", "POST", "/tenants/{tenantUid}/purchase-orders/search", "pageNumber (opt.), pageSize (opt.), sortBy (opt.), sortDirection (opt.)", "TenantPurchaseOrderSearchSchema", "PurchaseOrderListResponse" },
    { "getPurchaseOrder", "GET", "/tenants/{tenantUid}/stores/{storeUid}/purchase-orders/{purchaseOrderUid}", "none", "none", "PurchaseOrderResponseSchema" },
    { "createPurchaseOrder", "POST", "/tenants/{tenantUid}/stores/{storeUid}/purchase-orders", "none", "PurchaseOrderCreateSchema", "PurchaseOrderResponseSchema" },
    { "updatePurchaseOrder", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/purchase-orders/{purchaseOrderUid}", "none", "PurchaseOrderUpdateSchema", "PurchaseOrderResponseSchema" },
    { "deletePurchaseOrder", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/purchase-orders/{purchaseOrderUid}", "none", "none", "none" },
    { "addPurchaseOrderItem", "POST", "/tenants/{tenantUid}/stores/{storeUid}/purchase-orders/{purchaseOrderUid}/purchase-order-items", "none", "PurchaseOrderItemCreateSchema", "PurchaseOrderResponseSchema" },
    { "updatePurchaseOrderItem", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/purchase-orders/{purchaseOrderUid}/purchase-order-items/{purchaseOrderItemUid}", "none", "PurchaseOrderItemUpdateSchema", "PurchaseOrderResponseSchema" },
    { "removePurchaseOrderItem", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/purchase-orders/{purchaseOrderUid}/purchase-order-items/{purchaseOrderItemUid}", "none", "none", "PurchaseOrderResponseSchema" },
    { "sendPurchaseOrderEmail", "POST", "/tenants/{tenantUid}/stores/{storeUid}/purchase-orders/{purchaseOrderUid}/receipt", "none", "PurchaseOrderEmailNotificationRequestSchema", "none" },
    { "getPurchaseOrderAsPdf", "POST", "/tenants/{tenantUid}/stores/{storeUid}/purchase-orders/{purchaseOrderUid}/receipt", "none", "none", "Base64EncodedFileContentSchema" },
    { "listPurchaseRequests", "POST", "/tenants/{tenantUid}/purchase-orders/requests", "pageNumber, pageSize = 20", "PurchaseRequestRequest", "PurchaseRequestListResponse" },
    { "listPurchaseRequestsByOrders", "POST", "/tenants/{tenantUid}/purchase-orders/requests-by-orders", "pageNumber, pageSize = 20", "PurchaseRequestRequest", "PurchaseRequestOrdersListResponse" },
    { "listReceivements", "GET", "/tenants/{tenantUid}/stores/{storeUid}/receivements", "receivementProductUid (opt.), receivementPurchaseOrderUid, status (opt.; left out when empty), pageNumber (opt.), pageSize (opt.), sortBy (opt.), sortDirection (opt.)", "none", "ReceivementListResponse" },
    { "getReceivement", "GET", "/tenants/{tenantUid}/stores/{storeUid}/receivements/{receivementUid}", "none", "none", "ReceivementResponseSchema" },
    { "createReceivement", "POST", "/tenants/{tenantUid}/stores/{storeUid}/receivements", "none", "ReceivementCreateRequestSchema", "ReceivementResponseSchema" },
    { "updateReceivement", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/receivements/{receivementUid}", "none", "ReceivementUpdateRequestSchema", "ReceivementResponseSchema" },
    { "deleteReceivement", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/receivements/{receivementUid}", "none", "none", "none" },
    { "createReceivementItem", "POST", "/tenants/{tenantUid}/stores/{storeUid}/receivements/{receivementUid}/items", "none", "ReceivementItemCreateRequestSchema", "ReceivementItemResponseSchema" },
    { "updateReceivementItem", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/receivements/{receivementUid}/items/{receivementItemUid}", "none", "ReceivementItemUpdateRequestSchema", "ReceivementItemResponseSchema" },
    { "deleteReceivementItem", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/receivements/{receivementUid}/items/{receivementItemUid}", "none", "none", "none" },
    { "sendEmailOfReceivement", "POST", "/tenants/{tenantUid}/stores/{storeUid}/receivements/{receivementUid}/email", "none", "EmailNotificationRequestSchema", "none" },
    { "listSuppliers", "GET", "/tenants/{tenantUid}/suppliers", "supplierName (opt.), pageNumber (opt.), pageSize (opt.), sortBy (opt.)", "none", "SupplierListResponse" },
    { "getSupplier", "GET", "/tenants/{tenantUid}/suppliers/{supplierUid}", "none", "none", "SupplierResponseSchema" },
    { "createSupplier", "POST", "/tenants/{tenantUid}/suppliers", "none", "SupplierCreateRequestSchema", "SupplierResponseSchema" },
    { "updateSupplier", "PUT", "/tenants/{tenantUid}/suppliers/{supplierUid}", "none", "SupplierUpdateRequestSchema", "SupplierResponseSchema" },
    { "deleteSupplier", "DELETE", "/tenants/{tenantUid}/suppliers/{supplierUid}", "none", "none", "none" },
    { "updateSupplierProduct", "PUT", "/tenants/{tenantUid}/suppliers/{supplierUid}/products/{productUid}", "none", "SupplierProductUpdateRequestSchema", "SupplierProductResponseSchema" },
    { "listSupplierProductsForProduct", "GET", "/tenants/{tenantUid}/products/{productUid}/suppliers", "none", "none", "SupplierProductListResponse" },
    { "listInternalPurchaseOrders", "GET", "/tenants/{tenantUid}/organizations/{organizationUid}/internal-purchase-orders", "internalPurchasingOrderStatuses (opt.), internalPurchasingOrderFromDate (opt.), internalPurchasingOrderToDate (opt.), receivingStoreUid (opt.), sendingStoreUid (opt.), pageNumber, pageSize = 20, sortDirection", "none", "InternalPurchaseOrderListResponse" },
    { "getInternalPurchaseOrderDetails", "GET", "/tenants/{tenantUid}/organizations/{organizationUid}/internal-purchase-orders/{internalPurchaseOrderUid}", "none", "none", "InternalPurchaseOrderResponseSchema" },
    { "createInternalPurchaseOrder", "POST", "/tenants/{tenantUid}/organizations/{organizationUid}/internal-purchase-orders", "none", "InternalPurchaseOrderCreateSchema", "InternalPurchaseOrderResponseSchema" },
    { "updateInternalPurchaseOrderDetails", "PUT", "/tenants/{tenantUid}/organizations/{organizationUid}/internal-purchase-orders/{internalPurchaseOrderUid}", "none", "InternalPurchaseOrderUpdateSchema", "InternalPurchaseOrderResponseSchema" },
    { "deleteInternalPurchaseOrder", "DELETE", "/tenants/{tenantUid}/organizations/{organizationUid}/internal-purchase-orders/{internalPurchaseOrderUid}", "none", "none", "none" },
    { "downloadInternalPurchaseOrderReceipt", "GET", "/tenants/{tenantUid}/organizations/{organizationUid}/internal-purchase-orders/{internalPurchaseOrderUid}/download", "none", "none", "Base64EncodedFileContentSchema" },
    { "createInternalPurchaseOrderItem", "POST", "/tenants/{tenantUid}/organizations/{organizationUid}/internal-purchase-orders/{internalPurchaseOrderUid}/items", "none", "InternalPurchaseOrderItemCreateSchema", "InternalPurchaseOrderItemResponseSchema" },
    { "updateInternalPurchaseOrderItemDetails", "PUT", "/tenants/{tenantUid}/organizations/{organizationUid}/internal-purchase-orders/{internalPurchaseOrderUid}/items/{internalPurchaseOrderItemUid}", "none", "InternalPurchaseOrderItemUpdateSchema", "InternalPurchaseOrderItemResponseSchema" },
    { "updateInternalPurchaseOrderItemDetailsWithSendQuantity", "PUT", "/tenants/{tenantUid}/organizations/{organizationUid}/internal-purchase-orders/{internalPurchaseOrderUid}/items/{internalPurchaseOrderItemUid}/send", "none", "InternalPurchaseOrderItemSendSchema", "InternalPurchaseOrderItemResponseSchema" },
    { "updateInternalPurchaseOrderItemDetailsWithReceiveQuantity", "PUT", "/tenants/{tenantUid}/organizations/{organizationUid}/internal-purchase-orders/{internalPurchaseOrderUid}/items/{internalPurchaseOrderItemUid}/receive", "none", "InternalPurchaseOrderItemReceiveSchema", "InternalPurchaseOrderItemResponseSchema" },
    { "deleteInternalPurchaseOrderItem", "DELETE", "/tenants/{tenantUid}/organizations/{organizationUid}/internal-purchase-orders/{internalPurchaseOrderUid}/items/{internalPurchaseOrderItemUid}", "none", "none", "none" },
    { "searchForServiceOrders", "POST", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/search", "pageNumber, pageSize, sortBy = createdAt, sortDirection", "ServiceOrderSearchRequestSchema", "ServiceOrderListResponse" },
    { "getServiceOrder", "GET", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}", "none", "none", "ServiceOrderResponseSchema" },
    { "createServiceOrder", "POST", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders", "none", "ServiceOrderCreateRequestSchema", "ServiceOrderResponseSchema" },
    { "updateServiceOrder", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}", "none", "ServiceOrderCreateRequestSchema", "ServiceOrderResponseSchema" },
    { "deleteServiceOrder", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}", "none", "none", "none" },
    { "getServiceOrderReportAsPdf", "GET", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}/reports", "none", "none", "Base64EncodedFileContentSchema" },
    { "listServiceOrderEvents", "GET", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}/events", "sortBy = createdAt, sortDirection", "none", "ServiceEventListResponse" },
    { "createServiceOrderEvent", "POST", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}/events", "none", "ServiceEventCreateRequestSchema", "ServiceEventResponseSchema" },
    { "listServiceOrderHoursEntries", "GET", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}/hours", "sortBy = createdAt, sortDirection", "none", "ServiceHoursListResponse" },
    { "createServiceOrderHoursEntry", "POST", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}/hours", "none", "ServiceHoursCreateRequestSchema", "ServiceHoursResponseSchema" },
    { "updateServiceOrderHoursEntry", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}/hours/{serviceHoursUid}", "none", "ServiceHoursUpdateRequestSchema", "ServiceHoursResponseSchema" },
    { "deleteServiceOrderHoursEntry", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}/hours/{serviceHoursUid}", "none", "none", "none" },
    { "addServiceOrderItem", "POST", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}/items", "none", "ServiceOrderItemCreateRequestSchema", "ServiceOrderResponseSchema" },
    { "updateServiceOrderItem", "PUT", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}/items/{serviceOrderItemUid}", "none", "ServiceOrderItemUpdateRequestSchema", "ServiceOrderResponseSchema" },
    { "deleteServiceOrderItem", "DELETE", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}/items/{serviceOrderItemUid}", "none", "none", "none" },
    { "createSalesOrderForServiceOrder", "POST", "/tenants/{tenantUid}/stores/{storeUid}/serviceorders/{serviceOrderUid}/orders", "none", "ServiceOrderSalesOrderRequest", "OrderResponseSchema" },
    { "listServiceTypes", "GET", "/tenants/{tenantUid}/serviceorders/types", "sortDirection (opt.)", "none", "ServiceTypeListResponse" },
    { "getServiceOrderType", "GET", "/tenants/{tenantUid}/serviceorders/types/{serviceTypeUid}", "none", "none", "ServiceTypeResponseSchema" },
    { "listHourlyRates", "GET", "/tenants/{tenantUid}/hourlyrates", "none", "none", "HourlyRateListResponse" },
    { "listRMAOrders", "GET", "/tenants/{tenantUid}/rma-orders", "pageNumber, pageSize = 20, sortBy = createdAt, sortDirection, rmaOrderFromDate (opt.), rmaOrderToDate (opt.), rmaOrderStoreUid, rmaOrderSupplierUid (opt.)", "none", "RMAOrderListResponse" },
    { "getRMAOrder", "GET", "/tenants/{tenantUid}/rma-orders/{rmaOrderUid}", "none", "none", "RMAOrderResponseSchema" },
    { "createRMAOrder", "POST", "/tenants/{tenantUid}/rma-orders", "none", "RMAOrderCreateRequestSchema", "RMAOrderResponseSchema" },
    { "updateRMAOrder", "PUT", "/tenants/{tenantUid}/rma-orders/{rmaOrderUid}", "none", "RMAOrderUpdateRequestSchema", "RMAOrderResponseSchema" },
    { "deleteRMAOrder", "DELETE", "/tenants/{tenantUid}/rma-orders/{rmaOrderUid}", "none", "none", "none" },
    { "createRMAOrderItem", "POST", "/tenants/{tenantUid}/rma-orders/{rmaOrderUid}/items", "none", "RMAOrderItemCreateRequestSchema", "RMAOrderResponseSchema" },
    { "updateRMAOrderItem", "PUT", "/tenants/{tenantUid}/rma-orders/{rmaOrderUid}/items/{rmaOrderItemUid}", "none", "RMAOrderItemUpdateRequestSchema", "RMAOrderResponseSchema" },
    { "deleteRMAOrderItem", "DELETE", "/tenants/{tenantUid}/rma-orders/{rmaOrderUid}/items/{rmaOrderItemUid}", "none", "none", "none" },
    { "finalizeRMAOrder", "POST", "/tenants/{tenantUid}/rma-orders/{rmaOrderUid}/complete", "none", "none", "bytes" },
    { "sendRMAOrderToSupplierByEmail", "POST", "/tenants/{tenantUid}/rma-orders/{rmaOrderUid}/email", "none", "EmailNotificationRequestSchema", "none" },
    { "downloadRMAOrder", "POST", "/tenants/{tenantUid}/rma-orders/{rmaOrderUid}/download", "none", "none", "Base64EncodedFileContentSchema" },
    { "listStores", "GET", "/tenants/{tenantUid}/stores", "storeOrganizationUid (opt.), pageNumber (opt.), pageSize (opt.), sortBy (opt.)", "none", "StoreListResponse" },
    { "getStore", "GET", "/tenants/{tenantUid}/stores/{storeUid}", "none", "none", "StoreResponseSchema" },
    { "listStoreAddresses", "GET", "/tenants/{tenantUid}/stores/{storeUid}/addresses", "none", "none", "StoreAddressListResponse" },
    { "listStorePeripherals", "GET", "/tenants/{tenantUid}/stores/{storeUid}/peripherals", "none", "none", "ZodizudEvivezudozEzudEzedozav" },
    { "listUsers", "GET", "/tenants/{tenantUid}/users", "pageSize (opt.), sortBy = displayName", "none", "TenantUserListResponse" },
    { "updateTenantAccountInfo", "PUT", "/tenants/{tenantUid}/account", "none", "TenantUserUpdateRequestSchema", "TenantUserResponseSchema" },
    { "companyRegistryLookup", "POST", "/tenants/{tenantUid}/company-registry/lookup", "none", "CompanyRegistryLookupSchema", "CustomerListResponse" },
    { "getTenantExtensionDetails", "GET", "/tenants/{tenantUid}/extensions/{tenantExtensionUid}", "none", "none", "TenantExtensionResponseSchema" },
    { "getPrinter", "GET", "/tenants/{tenantUid}/printers/{printerUid}", "none", "none", "PrinterResponseSchema" },
    { "listCurrencies", "GET", "/tenants/{tenantUid}/currencies", "none", "none", "CurrencyListResponse" },
    { "listCountries", "GET", "/countries", "none", "none", "CountryListResponse" },
    { "listLabels", "GET", "/metadata/labels", "none", "none", "LabelListResponse" },
};
// clang-format on

QString verbOf(const coreapi::Operation &row)
{
    // There is no default branch, which lets a compiler that checks enum switches warn when a new
    // verb is added to coreapi::Verb but not here. Each case returns at once, so nothing falls
    // through from one verb to the next.
    switch (row.verb) {
    // For getOrder the row's Verb::GET becomes "GET", which is then compared with the second
    // string of its list entry.
    case coreapi::Verb::GET:
        return u"GET"_qs;
    // Searches use this verb too, since they send their filter as a body: searchCustomers is
    // expected as "POST" although it only reads.
    case coreapi::Verb::POST:
        return u"POST"_qs;
    // Updates are listed with this verb, and so is setProductWarehouseStock; a row that used POST
    // for one of them would fail on the verb before its path is even looked at.
    case coreapi::Verb::PUT:
        return u"PUT"_qs;
    // Deleting does not imply an empty answer: deleteOrder expects "none", while deleteOrderItem
    // expects OrderResponseSchema. The verb is therefore translated on its own and says nothing
    // about the other columns.
    case coreapi::Verb::DELETE:
        return u"DELETE"_qs;
    }
    // Reached only when the verb holds a value without a case above. The null string equals no
    // verb in the list, so such a row fails the comparison instead of passing unnoticed.
    return QString();
}

// Writes the query keys of a row as one line of text in the notation of the list. Each used key
// becomes its name plus a suffix for its mark, and the pieces are joined in row order. For
// getOrderSettlement, checkStatus marked optional and includeDisplayMessages marked constant with
// "true" give "checkStatus (opt.), includeDisplayMessages = true".
QString queryOf(const coreapi::Operation &row)
{
    // Collected as separate pieces first, so that the separator is put only between keys and an
    // empty result can still be told apart at the end.
    QStringList keys;
    // Only the first queryCount entries are in use; whatever stands in row.query after them is not
    // part of the operation and must not reach the text. The count has to stay within the size of
    // row.query, since nothing here checks it. With a count of 0 the body never runs.
    for (int i = 0; i < row.queryCount; ++i) {
        // The loop counter is signed like queryCount, so it is cast for the index; i is never
        // negative here. The entry is taken by reference, as it is only read.
        const auto &key = row.query[size_t(i)];
        // Converted once before the switch because each of the marks below starts its text with
        // the key's name.
        const QString name = QString::fromUtf8(key.key);
        // The mark decides how the key is written, and so whether a change in when a key is sent
        // shows up as a difference. Without a default branch, a mark that has no case adds
        // nothing, and the key is then absent from the text that is compared.
        switch (key.mark) {
        // The bare name stands for a key that is sent every time, such as fromDateTime and
        // toDateTime of listAvailableDeliveryProviderMethodTimeslots, which come out as
        // "fromDateTime, toDateTime".
        case coreapi::Mark::plain:
            keys << name;
            break;
        // The space before the bracket belongs to the notation: sortBy has to become "sortBy
        // (opt.)". Dropping it would make every endpoint with an optional key fail.
        case coreapi::Mark::optional:
            keys << name + u" (opt.)"_qs;
            break;
        // Kept apart from the plain optional mark, because an empty string that is given is
        // treated differently by the two. In listCustomerGroupCustomers both occur side by side:
        // "pageNumber (opt.), pageSize, sortBy (opt.; left out when empty)". A row that mixes up
        // the two marks fails here.
        case coreapi::Mark::nonEmpty:
            keys << name + u" (opt.; left out when empty)"_qs;
            break;
        // The only mark for which key.constant is read; for the others the field does not enter
        // the text. Key "pageSize" with constant "20" becomes "pageSize = 20", so a changed
        // default value is caught as well as a changed name.
        case coreapi::Mark::constant:
            keys << name + u" = "_qs + QString::fromUtf8(key.constant);
            break;
        }
    }
    // The word "none" is needed because the list never leaves the column empty; joining an empty
    // list would give "" and fail every endpoint without keys. With keys, the separator is the
    // same comma and space that the list uses, and no separator follows the last one.
    return keys.isEmpty() ? u"none"_qs : keys.join(u", "_qs);
}

// Names the request body of a row. The kind picks the wording, and the row's own body name is used
// only for records, so a leftover name in a row of another kind has no effect on the result.
QString bodyOf(const coreapi::Operation &row)
{
    // The kind is tested rather than whether row.body is set, since several kinds have no record
    // name to show and must still be told from one another.
    switch (row.bodyKind) {
    // The expected word for requests without a body, the GET and DELETE entries of the list among
    // them. It must be the literal word, as an empty string would not match.
    case coreapi::BodyKind::none:
        return u"none"_qs;
    // Gives for example "OrderCreateRequestSchema" for createOrder. Only the name of the record is
    // compared; which fields it has and how they are written is not tested here.
    case coreapi::BodyKind::record:
        return QString::fromUtf8(row.body);
    // Used by getTurnoverReportForProductGroup and printCustomerMembershipCard. The text says only
    // that an object is built, so the test pins the kind of body but not the entries the operation
    // puts in it.
    case coreapi::BodyKind::object:
        return u"object"_qs;
    // The kind is called raw in the operation table but "bytes" in the list; this line is where
    // the two words meet. uploadAsset is the one endpoint in the list with such a body.
    case coreapi::BodyKind::raw:
        return u"bytes"_qs;
    }
    // A body kind without a case above ends here. The list has no empty body column, so the null
    // string makes the comparison fail and points to the missing case.
    return QString();
}

// Counterpart of bodyOf for the response. It knows two kinds that a body does not have, a single
// value and a sequence of pages, and lacks the built object, so the two functions read different
// enums and cannot share one switch.
QString answerOf(const coreapi::Operation &row)
{
    // As in the other translations, every case returns, and an enumerator added later without a
    // case shows up as a compiler warning where that is switched on, and otherwise as a failed
    // comparison.
    switch (row.answerKind) {
    // Expected for operations whose answer carries nothing to read, such as printOrder or
    // deleteCustomer. Changing such a row to a record makes the test fail until the list agrees.
    case coreapi::AnswerKind::none:
        return u"none"_qs;
    // Gives for example "OrderResponseSchema" for getOrder. Body and answer are read from separate
    // fields, so updateAccountingConfigCustomer, where both columns name
    // AccountingConfigsCustomerSchema, still has each side checked by itself.
    case coreapi::AnswerKind::record:
        return QString::fromUtf8(row.answer);
    // Expected for downloadAsset and finalizeRMAOrder. It differs from the many downloads that
    // answer with the record Base64EncodedFileContentSchema: those are records like any other and
    // take the case above.
    case coreapi::AnswerKind::raw:
        return u"bytes"_qs;
    // Only getLoyaltyProgramMemberBalanceForCustomerForOrder expects this. Which entry of the
    // answer object is taken does not appear in the text, so a wrong entry would not be noticed by
    // this comparison.
    case coreapi::AnswerKind::value:
        return u"value"_qs;
    // Here row.answer names the record inside the pages, not the page itself. For
    // listAllProductGroups, "ProductGroupResponseSchema" becomes "pages of
    // ProductGroupResponseSchema"; the trailing space in the prefix is what parts the two words.
    case coreapi::AnswerKind::pages:
        return u"pages of "_qs + QString::fromUtf8(row.answer);
    }
    // Taken for an answer kind that no case covers. As with verb and body, the null string differs
    // from every entry of the list, so the row is reported.
    return QString();
}

// Finds the row of an endpoint by name, or returns null when there is none. The pointer leads into
// coreapi::kOperations itself, so the caller must neither free it nor use it before checking it
// for null.
const coreapi::Operation *rowNamed(const QString &name)
{
    // The loop variable has to be a reference: its address is returned, and with a copy the
    // pointer would dangle as soon as the function ends. The search goes through the table from
    // the start for each endpoint, which is cheap enough for a few hundred rows in a test.
    for (const auto &row : coreapi::kOperations) {
        // Both names are compared as QString, so the text decides; comparing the two char pointers
        // directly would only tell whether they point to the same literal. The first match wins,
        // so a second row of the same name would stay hidden here. everyRowIsAnEndpoint is what
        // finds such a pair.
        if (QString::fromUtf8(row.name) == name)
            return &row;
    }
    // Null stands for an endpoint that the operation table lacks. It is left to the caller to turn
    // this into a test failure with a message.
    return nullptr;
}

} // namespace

// Checks the list and the operation table against each other in both directions. The first test
// goes from each list entry to its row and compares the contents; the second goes from each row
// back to the list and compares names only. Both are needed: the first cannot see surplus or
// doubled rows, the second cannot see a wrong path. The tests share no state and can run in any
// order. As a Q_OBJECT class defined in a .cpp file, it needs the .moc include at the end.
class TestOperationTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this with the test function by name: the part before "_data" must equal the
    // function's name, or the function runs without data. It makes one data row per list entry, so
    // each endpoint is run, reported and selectable on its own, and one wrong row does not keep
    // the others from being checked.
    void everyEndpointHasItsRow_data()
    {
        // Only the position is passed on, since a plain int needs no metatype registration, unlike
        // the Endpoint struct. The type and the name given here must be the same as in the QFETCH
        // that reads the column.
        QTest::addColumn<int>("index");
        // The bound comes from the array itself, so a new list entry is tested without any further
        // change. The entry's name becomes the data tag, which is why a failure can be traced to
        // its endpoint even though the column holds just a number.
        for (size_t i = 0; i < std::size(kEndpoints); ++i)
            QTest::newRow(kEndpoints[i].name) << int(i);
    }

    // Compares one endpoint with its row, column by column. The checks return from the function at
    // the first failure, so a row with a wrong path and a wrong body reports only the path until
    // that is put right. The other endpoints still run, each with its own data row.
    void everyEndpointHasItsRow()
    {
        // Declares a local variable called index and fills it from the column of that name for the
        // current data row.
        QFETCH(int, index);
        // No range check is needed, because the index was counted from this same array. A
        // reference is enough, as the list is constant and outlives the test.
        const Endpoint &endpoint = kEndpoints[index];
        // The search goes by name and not by position, so the table may keep its rows in another
        // order than the list.
        const coreapi::Operation *row = rowNamed(QString::fromUtf8(endpoint.name));
        // Must come before the comparisons: it leaves the function when the pointer is null, and
        // each line below dereferences it. The endpoint is not named in the message because the
        // data tag already appears in the report.
        QVERIFY2(row, "no row of that name in the operation table");
        // The row's enum is turned into text, rather than the list's text into an enum, so that a
        // failure prints two readable words, such as "GET" against "POST".
        QCOMPARE(verbOf(*row), QString::fromUtf8(endpoint.verb));
        // Both sides are plain char pointers, so they are converted to QString first: that
        // compares the contents and lets the report show both templates.
        QCOMPARE(QString::fromUtf8(row->path), QString::fromUtf8(endpoint.path));
        // Compares all keys at once, with their order, marks and constants. The report then shows
        // the whole line as expected and as found. For listTills, with a queryCount of 0, both
        // sides are "none".
        QCOMPARE(queryOf(*row), QString::fromUtf8(endpoint.query));
        // Needed besides verb and path, because for purchase orders the same POST to ".../receipt"
        // is sent either with PurchaseOrderEmailNotificationRequestSchema or with no body at all.
        QCOMPARE(bodyOf(*row), QString::fromUtf8(endpoint.body));
        // The last column, and the one that tells apart rows that agree in everything else but
        // their name, such as listProductGroups and listAllProductGroups.
        QCOMPARE(answerOf(*row), QString::fromUtf8(endpoint.answer));
    }

    // The other way round: no row that the endpoint tables do not have, and
    // none twice.
    void everyRowIsAnEndpoint()
    {
        // The set serves twice: to look up each row's name quickly, and to show by its size
        // whether the list repeats a name.
        QSet<QString> listed;
        for (const auto &endpoint : kEndpoints)
            listed.insert(QString::fromUtf8(endpoint.name));
        // Checks the list itself before it is used as a measure. A set drops duplicates, so if one
        // name were entered twice, the set would have one element fewer than the array and the
        // test would stop here. Without this, the count at the end would compare against a number
        // that is too low. The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(listed.size(), qsizetype(std::size(kEndpoints)));
        // Holds the names of the rows passed so far, so that a name met again can be recognised as
        // a repetition.
        QSet<QString> rows;
        // Unlike the other test, this one walks the operation table and has no data rows. It
        // therefore ends at the first row that fails, and further bad rows show only after that
        // one is settled.
        for (const auto &row : coreapi::kOperations) {
            // Kept in a variable because it is used for both lookups, for the messages and for the
            // insertion.
            const QString name = QString::fromUtf8(row.name);
            // Catches a row that was added to the table without an entry in the list, or whose
            // name is spelled differently. The message carries the name, since without data tags
            // the report could not tell which row is meant.
            QVERIFY2(listed.contains(name), qPrintable(name + u" is not an endpoint"_qs));
            // Has to run before the name is inserted below, or every row would find itself and be
            // reported as double. For a table with getOrder twice, the first passes and is stored,
            // and the second is found in the set and fails.
            QVERIFY2(!rows.contains(name), qPrintable(name + u" has two rows"_qs));
            rows.insert(name);
        }
        // At this point each row's name is in the list and none came twice, so the rows are a
        // subset of the list. Equal sizes then mean that the two sets are the same; a smaller
        // number means that endpoints are without a row, and the data-driven test names them.
        QCOMPARE(rows.size(), listed.size());
    }
};

// Stands outside the unnamed namespace and after the class, whose full definition it can then use.
// Only the helpers and the list are local to the file.
ZADU_TEST(TestOperationTable)
#include "test_operation_table.moc"
