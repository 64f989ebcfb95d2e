/*
 * Gives typed, awaitable access to a retail backend: sales orders with settlements, receipts and
 * deliveries, tills and reports, customers, catalogue and prices, stock and purchasing, service
 * orders and returns. A call takes its request record and ids by value, sends them over the shared
 * HTTP client and yields a decoded wire type, raw bytes, a number or nothing. Failures come out of
 * the awaited task as exceptions. No result is kept between calls, so the order is the caller's
 * business: a payment, for example, is addressed through its order and settlement, whose ids must
 * be known first.
 */
#pragma once
// The signed-in user's work on the backend: one stateless function per
// endpoint, each a thin typed front of one generic executor that reads the
// operation's row of the table in operations/core_api_table.h. Sent over the
// user client, which adds the user's bearer token. Callers pass every id;
// each id is percent-encoded into its own path segment.

#include "api/all_pages.h"
#include "wire/catalogue/campaign_schemas.h"
#include "wire/catalogue/catalogue_reference_schemas.h"
#include "wire/catalogue/internal_purchase_order_schemas.h"
#include "wire/catalogue/price_schemas.h"
#include "wire/catalogue/product_addon_schemas.h"
#include "wire/catalogue/product_schemas.h"
#include "wire/catalogue/purchase_order_schemas.h"
#include "wire/catalogue/purchase_request_schemas.h"
#include "wire/catalogue/receivement_schemas.h"
#include "wire/catalogue/stock_log_schemas.h"
#include "wire/catalogue/stock_schemas.h"
#include "wire/catalogue/store_product_schemas.h"
#include "wire/catalogue/supplier_schemas.h"
#include "wire/parties/customer_contact_schemas.h"
#include "wire/parties/customer_request_schemas.h"
#include "wire/parties/customer_schemas.h"
#include "wire/parties/customer_search_schemas.h"
#include "wire/parties/extension_schemas.h"
#include "wire/parties/notification_schemas.h"
#include "wire/parties/printer_schemas.h"
#include "wire/parties/report_schemas.h"
#include "wire/parties/rma_order_schemas.h"
#include "wire/parties/service_event_schemas.h"
#include "wire/parties/service_hours_schemas.h"
#include "wire/parties/service_order_schemas.h"
#include "wire/parties/store_address_schemas.h"
#include "wire/parties/store_schemas.h"
#include "wire/parties/tenant_user_schemas.h"
#include "wire/parties/till_schemas.h"
#include "wire/parties/till_status_schemas.h"
#include "wire/sales/consent_reason_schemas.h"
#include "wire/sales/delivery_provider_schemas.h"
#include "wire/sales/delivery_search_schemas.h"
#include "wire/sales/order_delivery_schemas.h"
#include "wire/sales/order_list_schemas.h"
#include "wire/sales/order_request_schemas.h"
#include "wire/sales/order_schemas.h"
#include "wire/sales/payex_callback_schemas.h"
#include "wire/sales/payment_schemas.h"
#include "wire/sales/receipt_schemas.h"
#include "wire/sales/settlement_schemas.h"
#include "api/operations/core_api_request.h"
#include "device/api_config.h"
#include "api/http/http_client_with_middleware.h"

#include <QCoroTask>

#include <memory>

// Holds a reference to the config and a share of the HTTP client, and no data about the requests
// made. A pending task may still work through this object, so the object and the config must
// outlive the calls in flight; the by-value parameters need no such care. The reference member
// also means that one CoreApi cannot be assigned to another.
class CoreApi {
public:
    // The config is borrowed and the client shared, so other holders may go on using the same
    // client. Pass a non-null pointer, because client() dereferences it without a test.
    CoreApi(ApiConfig &config, std::shared_ptr<HttpClientWithMiddleware> client)
        : m_config(config)
        , m_client(std::move(client))
    {
    }

    // The generic executor: the row's URL, query, headers and the body as
    // given; checks the status and hands back the answer.
    QCoro::Task<HttpResponse> execute(coreapi::Op op, QStringList pathIds,
        QList<std::optional<QString>> queryValues, HttpBody body = {});

    // The answer is the whole order in the same type that getOrder returns, so a caller can use it
    // directly instead of fetching the new order.
    QCoro::Task<wire::OrderResponseSchema> createOrder(
        wire::OrderCreateRequestSchema request, QString tenantUid, QString storeUid);
    QCoro::Task<wire::OrderResponseSchema> getOrder(
        QString tenantUid, QString storeUid, QString orderUid);
    // Takes the same request type as createOrder; there is no separate update record. What sets
    // the two calls apart is the orderUid.
    QCoro::Task<wire::OrderResponseSchema> updateOrder(wire::OrderCreateRequestSchema request,
        QString tenantUid, QString storeUid, QString orderUid);
    // A task without a value still has to be awaited, since a refused delete shows only as the
    // exception rethrown there.
    QCoro::Task<void> deleteOrder(QString tenantUid, QString storeUid, QString orderUid);
    // Needs just the tenant and the order, for callers that do not know the store getOrder asks
    // for.
    QCoro::Task<wire::OrderResponseSchema> getOrderByOrderUid(QString tenantUid, QString orderUid);
    // Returns the whole order after the change, whereas getOrderStatus answers with a status
    // record only.
    QCoro::Task<wire::OrderResponseSchema> changeOrderStatus(wire::OrderStatusChangeSchema request,
        QString tenantUid, QString storeUid, QString orderUid);
    QCoro::Task<wire::OrderStatusResponseSchema> getOrderStatus(
        QString tenantUid, QString storeUid, QString orderUid);
    // pageNumber and pageSize are neighbouring ints, so a swapped pair compiles: 1, 50 asks for
    // page 1 with fifty orders, while 50, 1 asks for page 50 with one. sortBy must be given here,
    // whereas searchProducts and searchCustomers let it be std::nullopt.
    QCoro::Task<wire::OrderListResponse> searchOrdersInAllStores(
        wire::TenantOrderSearchSchema request, QString tenantUid, int pageNumber, int pageSize,
        QString sortBy, coreapi::WireText sortDirection);
    QCoro::Task<wire::OrderCountResponseListSchema> getCountOfOrders(
        wire::OrderCountRequestListSchema request, QString tenantUid);
    // Returns the order, not the new item, and updateOrderItem does the same. A caller that holds
    // the order should replace it with the answer rather than patch its own list of items.
    QCoro::Task<wire::OrderResponseSchema> createOrderItem(
        wire::OrderItemCreateSchema request, QString tenantUid, QString storeUid, QString orderUid);
    QCoro::Task<wire::OrderResponseSchema> updateOrderItem(wire::OrderItemUpdateSchema request,
        QString tenantUid, QString storeUid, QString orderUid, QString orderItemUid);
    // Unlike deleteOrder and deleteOrderDiscount this delete has an answer, the order itself, so
    // no second fetch is needed to see what is left.
    QCoro::Task<wire::OrderResponseSchema> deleteOrderItem(
        QString tenantUid, QString storeUid, QString orderUid, QString orderItemUid);
    // The ids follow the nesting: tenant, store, order, item. All four are QString, so the
    // compiler cannot catch a swap, which would address another resource.
    QCoro::Task<wire::OrderItemAddonListResponse> listOrderItemAddOns(QString tenantUid,
        QString storeUid, QString orderUid, QString orderItemUid,
        coreapi::WireText productLinkType);
    // Returns the discount and not the order, so a caller that also shows the order has to fetch
    // it again with getOrder. The same holds for updateOrderDiscount, while deleteOrderDiscount
    // returns nothing at all.
    QCoro::Task<wire::OrderDiscountResponseSchema> addDiscountToOrder(
        wire::OrderDiscountCreateRequest request, QString tenantUid, QString storeUid,
        QString orderUid);
    QCoro::Task<wire::OrderDiscountResponseSchema> updateOrderDiscount(
        wire::OrderDiscountUpdateRequest request, QString tenantUid, QString storeUid,
        QString orderUid, QString discountUid);
    QCoro::Task<void> deleteOrderDiscount(
        QString tenantUid, QString storeUid, QString orderUid, QString discountUid);
    QCoro::Task<wire::OrderAdditionalNoteListResponse> listOrderAdditionalNotes(
        QString tenantUid, QString storeUid, QString orderUid);
    // The PDF comes as Base64 text inside a schema, so it has to be decoded before it is saved or
    // shown. Base64 spends four characters on three bytes: a file of 3000 bytes arrives as 4000
    // characters.
    QCoro::Task<wire::Base64EncodedFileContentSchema> createOrderPdf(
        wire::OrderPDFSchema request, QString tenantUid, QString storeUid, QString orderUid);
    // Completion says that the backend accepted the request, not that the paper has come out;
    // sendOrderByEmail below is to be read the same way.
    QCoro::Task<void> printOrder(
        wire::OrderPrintSchema request, QString tenantUid, QString storeUid, QString orderUid);
    QCoro::Task<void> sendOrderByEmail(
        wire::OrderEmailSchema request, QString tenantUid, QString storeUid, QString orderUid);
    QCoro::Task<wire::OrderPaymentMethodListResponse> getAvailablePaymentMethodsForOrder(
        QString tenantUid, QString storeUid, QString orderUid);
    // Yields a bare number and takes no store. The definition in CoreApiBase throws
    // wire::DecodeError when the balance is missing or has a fraction, so a 0 is a real balance of
    // zero and never stands for an absent one.
    QCoro::Task<qint64> getLoyaltyProgramMemberBalanceForCustomerForOrder(
        QString tenantUid, QString orderUid);
    QCoro::Task<void> updateSalesOrderReservations(
        wire::OrderItemsReservationUpdateSchema request, QString tenantUid);
    // The settlement returned here is what the payment calls below build on: each of them takes a
    // settlementUid next to the orderUid.
    QCoro::Task<wire::SettlementResponseSchema> createOrderSettlement(
        wire::OrderSettlementCreateSchema request, QString tenantUid, QString storeUid,
        QString orderUid);
    // checkStatus has three states: std::nullopt gives the backend no value, which is not the same
    // as giving it false.
    QCoro::Task<wire::SettlementResponseSchema> getOrderSettlement(QString tenantUid,
        QString storeUid, QString orderUid, QString settlementUid, std::optional<bool> checkStatus);
    QCoro::Task<wire::SettlementResponseSchema> updateOrderSettlement(
        wire::OrderSettlementUpdateSchema request, QString tenantUid, QString storeUid,
        QString orderUid, QString settlementUid);
    // forceDelete can likewise be left unset, which leaves the choice to the backend; true has to
    // be a deliberate decision of the caller.
    QCoro::Task<void> deleteOrderSettlement(QString tenantUid, QString storeUid, QString orderUid,
        QString settlementUid, std::optional<bool> forceDelete);
    // Takes a settlement record and returns the order, although it is addressed to an existing
    // settlement. addPaymentForSettlement takes a payment record and returns the payment, so the
    // two cannot stand in for each other.
    QCoro::Task<wire::OrderResponseSchema> createPaymentForSettlement(
        wire::OrderSettlementCreateSchema request, QString tenantUid, QString storeUid,
        QString orderUid, QString settlementUid);
    QCoro::Task<wire::PaymentResponseSchema> addPaymentForSettlement(
        wire::PaymentCreateRequest request, QString tenantUid, QString storeUid, QString orderUid,
        QString settlementUid);
    QCoro::Task<wire::PaymentListResponse> listPaymentsForSettlement(
        QString tenantUid, QString storeUid, QString orderUid, QString settlementUid);
    // Makes the settlement itself and so has no settlementUid. Its request type is the one
    // createSettlementOnReceipt takes, not the OrderSettlementCreateSchema of
    // createOrderSettlement.
    QCoro::Task<wire::SettlementResponseSchema> createOrderPrePaymentSettlement(
        wire::SettlementCreateRequestSchema request, QString tenantUid, QString storeUid,
        QString orderUid);
    QCoro::Task<wire::SettlementResponseSchema> refundOrderPrePaymentSettlement(
        wire::SettlementRefundCreateRequestSchema request, QString tenantUid, QString storeUid,
        QString orderUid);
    // There is no orderUid among the ids, so what the receipt is for has to be named in the
    // request.
    QCoro::Task<wire::ReceiptResponseSchema> createReceiptOnOrder(
        wire::ReceiptCreateRequestSchema request, QString tenantUid, QString storeUid);
    QCoro::Task<wire::ReceiptResponseSchema> getReceipt(
        QString tenantUid, QString storeUid, QString receiptUid);
    QCoro::Task<void> deleteReceipt(QString tenantUid, QString storeUid, QString receiptUid);
    QCoro::Task<wire::ReceiptListResponse> searchForOrderReceiptsInAllStoresOnTenant(
        wire::TenantOrderReceiptSearchSchema request, QString tenantUid);
    QCoro::Task<void> printOrderReceipt(
        wire::OrderPrintSchema request, QString tenantUid, QString storeUid, QString receiptUid);
    // Settlements on a receipt follow the pattern of those on an order, with receiptUid in the
    // place of orderUid. They have create, get and delete, but no update and no payment calls.
    QCoro::Task<wire::SettlementResponseSchema> createSettlementOnReceipt(
        wire::SettlementCreateRequestSchema request, QString tenantUid, QString storeUid,
        QString receiptUid);
    QCoro::Task<wire::SettlementResponseSchema> getSettlementOnReceipt(QString tenantUid,
        QString storeUid, QString receiptUid, QString settlementUid,
        std::optional<bool> checkStatus);
    QCoro::Task<void> deleteSettlementOnReceipt(QString tenantUid, QString storeUid,
        QString receiptUid, QString settlementUid, std::optional<bool> forceDelete);
    QCoro::Task<wire::EhfInvoiceResponseSchema> getEhfInvoiceStatus(
        QString tenantUid, QString storeUid, QString receiptUid);
    // Takes no request record, since the ids say all there is to say. The answer has the type
    // getEhfInvoiceStatus returns, so one handler can serve both the sending and later status
    // reads.
    QCoro::Task<wire::EhfInvoiceResponseSchema> sendEhfInvoice(
        QString tenantUid, QString storeUid, QString receiptUid);
    // The definition in CoreApiBase answers with version 1 and an empty message type when a 200
    // answer cannot be decoded. Callers must therefore be ready for an answer that holds nothing
    // for the terminal, besides the exceptions of a failed request.
    QCoro::Task<wire::PayexCallbackResponse> callbackPayex(
        wire::PayexCallbackSchema request, QString tenantUid);
    // Returns the new delivery. Its uid is the last id that the get, update and delete calls need,
    // and also the packing list and label calls.
    QCoro::Task<wire::OrderDeliveryResponseSchema> createOrderDelivery(
        wire::OrderDeliveryCreateRequestSchema request, QString tenantUid, QString storeUid,
        QString orderUid);
    QCoro::Task<wire::OrderDeliveryListResponse> listDeliveriesForAndOrder(
        QString tenantUid, QString storeUid, QString orderUid);
    QCoro::Task<wire::OrderDeliveryResponseSchema> getOrderDelivery(
        QString tenantUid, QString storeUid, QString orderUid, QString deliveryUid);
    QCoro::Task<wire::OrderDeliveryResponseSchema> updateOrderDelivery(
        wire::OrderDeliveryUpdateRequestSchema request, QString tenantUid, QString storeUid,
        QString orderUid, QString deliveryUid);
    QCoro::Task<void> deleteOrderDelivery(
        QString tenantUid, QString storeUid, QString orderUid, QString deliveryUid);
    QCoro::Task<wire::Base64EncodedFileContentSchema> downloadPackingListForDelivery(
        QString tenantUid, QString storeUid, QString orderUid, QString deliveryUid);
    QCoro::Task<wire::OrderDeliveryResponseSchema> createProfraktDeliveryForOrder(
        wire::OrderProfraktDeliveryRequestSchema request, QString tenantUid, QString storeUid,
        QString orderUid, QString deliveryUid);
    QCoro::Task<void> printProfraktLabelForOrder(
        QString tenantUid, QString storeUid, QString orderUid, QString deliveryUid);
    QCoro::Task<wire::DeliveryOptionResponseSchema> listOrderDeliveryOptions(
        wire::DeliveryOptionRequestSchema request, QString tenantUid, QString storeUid,
        QString orderUid);
    QCoro::Task<wire::DeliveryServiceListResponse> listDeliveryServices(
        wire::DeliveryServiceRequestSchema request, QString tenantUid, QString storeUid,
        QString orderUid);
    QCoro::Task<wire::OrderResponseSchema> deliverOrderItem(
        wire::OrderItemDeliverRequestSchema request, QString tenantUid, QString storeUid,
        QString orderUid, QString orderItemUid);
    QCoro::Task<wire::DeliverySearchListResponse> searchForDeliveries(
        wire::DeliverySearchRequestSchema request, QString tenantUid, int pageNumber,
        std::optional<QString> sortBy, coreapi::WireText sortDirection);
    // Covers several deliveries in one document. They are named in the request, which is why the
    // tenant is the only id, and the file arrives as Base64 text like the list for a single
    // delivery.
    QCoro::Task<wire::Base64EncodedFileContentSchema> downloadPackingListForSeveralDeliveries(
        wire::PostRequestCombinedDeliveriesPackingList request, QString tenantUid);
    QCoro::Task<wire::DeliveryProviderListResponse> listDeliveryProviders(QString tenantUid);
    QCoro::Task<wire::DeliveryProviderMethodListResponse> listDeliveryProviderMethods(
        QString tenantUid, QString deliveryProviderUid);
    // Timeslots are reached in steps: listDeliveryProviders, then listDeliveryProviderMethods for
    // one provider, then this call for one method. Each step supplies the id that the next one
    // needs.
    QCoro::Task<wire::DeliveryProviderMethodTimeslotListResponse>
    listDeliveryProviderMethodTimeslots(
        QString tenantUid, QString deliveryProviderUid, QString deliveryProviderMethodUid);
    // The two DateTime parameters are neighbours of one type, so only their order tells the start
    // of the range from its end.
    QCoro::Task<wire::DeliveryProviderMethodTimeslotAvailableListResponse>
    listAvailableDeliveryProviderMethodTimeslots(QString tenantUid, QString deliveryProviderUid,
        QString deliveryProviderMethodUid, wire::DateTime fromDateTime, wire::DateTime toDateTime);
    QCoro::Task<wire::TillListResponse> listTills(QString tenantUid, QString storeUid);
    QCoro::Task<wire::TillResponseSchema> getTill(
        QString tenantUid, QString storeUid, QString tillUid);
    QCoro::Task<wire::TillCashReportResponseSchema> getTillStatus(
        QString tenantUid, QString storeUid, QString tillUid);
    // There is no tillUid: the till follows from the device in the bearer token that the client
    // adds. With the token of another device this call reads another till, and
    // setTillStatusByDeviceInToken changes another till.
    QCoro::Task<wire::TillCashReportResponseSchema> getTillStatusByDeviceInToken(
        QString tenantUid, QString storeUid);
    QCoro::Task<wire::TillCashReportResponseSchema> setTillStatusByDeviceInToken(
        wire::TillStatusRequestSchema request, QString tenantUid, QString storeUid);
    QCoro::Task<void> openCashdrawer(QString tenantUid, QString storeUid, QString tillUid);
    QCoro::Task<wire::TillCashReportResponseSchema> getTillCashreport(
        QString tenantUid, QString storeUid, QString tillUid, QString cashreportUid);
    QCoro::Task<wire::TillCashReportResponseSchema> updateTillCashreport(
        wire::CashReportUpdateRequestSchema request, QString tenantUid, QString storeUid,
        QString tillUid, QString cashreportUid);
    // The withdrawal is booked on one cash report of the till and returns nothing; read the report
    // again with getTillCashreport to see its new state.
    QCoro::Task<void> createTillCashWithdrawal(wire::CashReportWithdrawalRequestSchema request,
        QString tenantUid, QString storeUid, QString tillUid, QString cashreportUid);
    QCoro::Task<wire::Base64EncodedFileContentSchema> getXZReportAsFile(
        wire::DateTime date, QString tenantUid, QString storeUid, QString tillUid);
    QCoro::Task<wire::Base64EncodedFileContentSchema> getCashControlPerTillAndPaymentmethodAsFile(
        wire::DateTime date, QString tenantUid, QString storeUid);
    // The turnover reports go from coarse to fine: stores, root product groups, one group, its
    // products, and the orders behind one product. Going down adds ids to the tenant: first the
    // store, then productGroupUid, and productUid for getTurnoverReportForOrders.
    QCoro::Task<wire::StoreTurnoverResponse> getTurnoverReportForStores(wire::DateTime fromDateTime,
        wire::DateTime toDateTime, QString tenantUid, std::optional<QString> tenantUserUid);
    QCoro::Task<wire::TurnoverResponseProductGroup> getTurnoverReportForRootProductGroups(
        wire::DateTime fromDateTime, wire::DateTime toDateTime, QString tenantUid, QString storeUid,
        std::optional<QString> tenantUserUid);
    // Pass the same DateTime values as to the neighbouring reports. The definitions in CoreApiBase
    // convert them differently, so shifting the times beforehand would apply the zone offset
    // twice.
    QCoro::Task<wire::TurnoverResponseProductGroup> getTurnoverReportForProductGroup(
        wire::DateTime fromDateTime, wire::DateTime toDateTime, QString tenantUid, QString storeUid,
        QString productGroupUid, std::optional<QString> tenantUserUid);
    QCoro::Task<wire::TurnoverResponse> getTurnoverReportForProducts(wire::DateTime fromDateTime,
        wire::DateTime toDateTime, QString tenantUid, QString storeUid, QString productGroupUid,
        std::optional<QString> tenantUserUid);
    QCoro::Task<wire::TurnoverResponse> getTurnoverReportForOrders(wire::DateTime fromDateTime,
        wire::DateTime toDateTime, QString tenantUid, QString storeUid, QString productGroupUid,
        QString productUid, std::optional<QString> tenantUserUid);
    QCoro::Task<wire::TenantUserReportTurnoverResponse> getTurnoverReportForUsers(
        wire::DateTime fromDateTime, wire::DateTime toDateTime, QString tenantUid,
        QString storeUid);
    // A card is looked up by its number together with an extension code, and cvc may be left
    // unset. updateGiftcardDetails has neither the code nor cvc as a parameter.
    QCoro::Task<wire::GiftcardDetailsResponseSchema> getGiftcardDetails(QString tenantUid,
        QString storeUid, QString cardNumber, coreapi::WireText extensionCode,
        std::optional<QString> cvc);
    QCoro::Task<wire::GiftcardDetailsResponseSchema> updateGiftcardDetails(
        wire::GiftcardUpdateRequest request, QString tenantUid, QString storeUid,
        QString cardNumber);
    QCoro::Task<wire::NotificationResponseSchema> sendNotification(
        wire::GeneralNotificationRequestSchema request, QString tenantUid, QString storeUid);
    QCoro::Task<wire::NotificationListResponse> searchNotifications(
        wire::NotificationSearchSchema request, QString tenantUid, int pageNumber,
        std::optional<QString> sortBy);
    QCoro::Task<wire::ConsentListResponse> listConsents(QString tenantUid);
    QCoro::Task<wire::OrderConsentListResponse> getCustomerConsentStatusOnOrder(
        QString tenantUid, QString storeUid, QString orderUid, coreapi::WireText orderConsentType);
    // The task completes once the question has been handed over, not when the customer has
    // replied. The reply has to be read later with getCustomerConsentStatusOnOrder.
    QCoro::Task<void> askCustomerForConsentOnOrder(wire::OrderConsentRequestSchema request,
        QString tenantUid, QString storeUid, QString orderUid);
    QCoro::Task<wire::ReasonListResponse> listReasons(
        QString tenantUid, std::optional<QString> sortBy, coreapi::WireText reasonType);
    QCoro::Task<wire::HandlingListResponse> listHandlings(QString tenantUid);
    QCoro::Task<wire::OrderHandlingResponseSchema> createOrderHandling(
        wire::OrderHandlingCreateRequestSchema request, QString tenantUid, QString storeUid,
        QString orderUid);
    QCoro::Task<wire::OrderHandlingResponseSchema> updateOrderHandling(
        wire::OrderHandlingUpdateRequestSchema request, QString tenantUid, QString storeUid,
        QString orderUid, QString handlingUid);
    QCoro::Task<void> deleteOrderHandling(
        QString tenantUid, QString storeUid, QString orderUid, QString handlingUid);
    QCoro::Task<wire::TransactionTemplatesResponse> listTransactionTemplates(QString tenantUid);
    QCoro::Task<wire::TransactionTemplateResponseSchema> getTransactionTemplate(
        QString tenantUid, QString templateUid);
    // The answer has the very type that updateAccountingConfigCustomer takes, so a caller can read
    // it, change a field and send it back. getAccountingConfigCustomerFull returns a different
    // type, which does not fit that round trip.
    QCoro::Task<wire::AccountingConfigsCustomerSchema> getAccountingConfigCustomer(
        QString tenantUid, QString storeUid, QString customerUid);
    QCoro::Task<wire::AccountingConfigsFullCustomerResponseSchema> getAccountingConfigCustomerFull(
        QString tenantUid, QString storeUid, QString customerUid);
    QCoro::Task<wire::AccountingConfigsCustomerSchema> updateAccountingConfigCustomer(
        wire::AccountingConfigsCustomerSchema request, QString tenantUid, QString storeUid,
        QString customerUid);
    QCoro::Task<wire::CustomerResponseSchema> getCustomer(QString tenantUid, QString customerUid);
    QCoro::Task<wire::CustomerResponseSchema> createCustomer(
        wire::CustomerCreateSchema request, QString tenantUid);
    // Customers have an update record of their own, so unlike with updateOrder the create record
    // cannot be reused here.
    QCoro::Task<wire::CustomerResponseSchema> updateCustomer(
        wire::CustomerUpdateSchema request, QString tenantUid, QString customerUid);
    QCoro::Task<void> deleteCustomer(QString tenantUid, QString customerUid);
    // Paging and sorting are optional but have no default arguments, so a caller that wants none
    // of them writes std::nullopt three times.
    QCoro::Task<wire::CustomerListResponse> searchCustomers(wire::CustomerSearchSchema request,
        QString tenantUid, std::optional<int> pageNumber, std::optional<int> pageSize,
        std::optional<QString> sortBy);
    // Takes the same search record as searchCustomers but answers with a different list type, and
    // here the page number has to be given.
    QCoro::Task<wire::CustomerExternalListResponse> searchCustomersExternal(
        wire::CustomerSearchSchema request, QString tenantUid, int pageNumber,
        std::optional<QString> sortBy);
    QCoro::Task<wire::CustomerLoyaltyPointResponseSchema> getCustomerLoyaltyPoints(
        QString tenantUid, QString customerUid);
    QCoro::Task<wire::CustomerConsentStatusSchema> addConsentChangeForCustomer(
        wire::CustomerConsentChangeSchema request, QString tenantUid, QString customerUid,
        QString consentUid);
    QCoro::Task<wire::CustomerResponseSchema> createCustomerExtension(
        wire::CustomerExtensionRequestSchema request, QString tenantUid, QString customerUid);
    // The definition in CoreApiBase sends an empty object, so the caller has no say in which
    // printer is used.
    QCoro::Task<void> printCustomerMembershipCard(QString tenantUid, QString customerUid);
    QCoro::Task<wire::CustomerContactListResponse> listCustomerContact(
        QString tenantUid, QString customerUid);
    QCoro::Task<wire::CustomerContactResponseSchema> getCustomerContact(
        QString tenantUid, QString customerUid, QString contactUid);
    QCoro::Task<wire::CustomerContactResponseSchema> createCustomerContact(
        wire::CustomerContactCreateRequestSchema request, QString tenantUid, QString customerUid);
    QCoro::Task<wire::CustomerContactResponseSchema> updateCustomerContact(
        wire::CustomerContactUpdateRequestSchema request, QString tenantUid, QString customerUid,
        QString contactUid);
    QCoro::Task<void> deleteCustomerContact(
        QString tenantUid, QString customerUid, QString contactUid);
    QCoro::Task<wire::CustomerContactResponseSchema> createCustomerContactExtension(
        wire::CustomerContactExtensionRequestSchema request, QString tenantUid, QString customerUid,
        QString contactUid);
    // Addresses can be created, changed and deleted, but there is no call that fetches or lists
    // them, so the returned record is the direct way to learn about the new address.
    QCoro::Task<wire::CustomerAddressResponseSchema> createCustomerAddress(
        wire::CustomerAddressCreateRequestSchema request, QString tenantUid, QString customerUid);
    QCoro::Task<wire::CustomerAddressResponseSchema> updateCustomerAddress(
        wire::CustomerAddressUpdateRequestSchema request, QString tenantUid, QString customerUid,
        QString addressUid);
    QCoro::Task<void> deleteCustomerAddress(
        QString tenantUid, QString customerUid, QString addressUid);
    QCoro::Task<wire::CustomerGroupListResponse> listCustomerGroups(QString tenantUid,
        std::optional<int> pageNumber, std::optional<int> pageSize, std::optional<QString> sortBy,
        coreapi::WireText sortDirection);
    QCoro::Task<wire::CustomerGroupResponseSchema> getCustomerGroup(
        QString tenantUid, QString customerGroupUid);
    QCoro::Task<wire::CustomerGroupResponseSchema> createCustomerGroup(
        wire::CustomerGroupCreateRequest request, QString tenantUid);
    QCoro::Task<wire::CustomerGroupResponseSchema> updateCustomerGroup(
        wire::CustomerGroupUpdateRequest request, QString tenantUid, QString customerGroupUid);
    QCoro::Task<void> deleteCustomerGroup(QString tenantUid, QString customerGroupUid);
    // pageNumber may be std::nullopt here but pageSize may not, whereas listCustomerGroups lets
    // both be unset.
    QCoro::Task<wire::CustomerListResponse> listCustomerGroupCustomers(QString tenantUid,
        QString customerGroupUid, std::optional<int> pageNumber, int pageSize,
        std::optional<QString> sortBy);
    // Changes the members through a single request on the group and returns nothing;
    // listCustomerGroupCustomers shows the result.
    QCoro::Task<void> updateCustomerGroupCustomers(
        wire::CustomerGroupCustomersUpdateRequest request, QString tenantUid,
        QString customerGroupUid);
    // Searches across the tenant. searchProductsForStore is bound to one store, has request and
    // answer types of its own, and takes no sortBy.
    QCoro::Task<wire::ProductListResponse> searchProducts(wire::ProductSearchSchema request,
        QString tenantUid, int pageNumber, int pageSize, std::optional<QString> sortBy);
    QCoro::Task<wire::StoreProductSearchListResponse> searchProductsForStore(
        wire::StoreProductSearchSchema request, QString tenantUid, QString storeUid, int pageNumber,
        int pageSize);
    QCoro::Task<wire::StoreProductResponseSchema> getProductForStore(
        QString tenantUid, QString storeUid, QString productUid);
    QCoro::Task<wire::ProductAddonListResponse> listProductAddons(
        QString tenantUid, QString productUid, coreapi::WireText productLinkType);
    QCoro::Task<wire::ProductPackageSlotListResponse> listProductPackageSlots(
        QString tenantUid, QString productUid, coreapi::WireText sortDirection);
    QCoro::Task<wire::ProductMediaListResponse> listProductMedia(
        QString tenantUid, QString productUid);
    QCoro::Task<void> printProducts(
        wire::ProductBarcodePrintSchema request, QString tenantUid, QString productUid);
    QCoro::Task<wire::ProductGroupListResponse> listProductGroups(
        QString tenantUid, int pageNumber);
    // Gathers the pages of listProductGroups and returns the bare items. In core_api.cpp
    // readAllPages is given the fetch function and no limit, so its bound comes from coreapi
    // itself; changing kMaxProductGroupPages alone would not move it.
    QCoro::Task<QList<wire::ProductGroupResponseSchema>> listAllProductGroups(QString tenantUid);
    // Mind the order of the ids: the store comes last here, while in getProductForStore it stands
    // right after the tenant. A call written from habit compiles and asks for the wrong category.
    QCoro::Task<wire::CategoryResponseSchema> getCategory(
        QString tenantUid, QString categoryUid, QString storeUid);
    // Leave brandName unset to list without a name filter. An empty QString is not the same thing,
    // because an optional that holds it does have a value.
    QCoro::Task<wire::BrandListResponse> listBrands(QString tenantUid,
        std::optional<QString> brandName, std::optional<int> pageNumber,
        std::optional<int> pageSize, std::optional<QString> sortBy,
        coreapi::WireText sortDirection);
    // A new asset takes two calls: this one sends the descriptive record, and uploadAsset then
    // sends the bytes under an assetUid, which has to be known by that time.
    QCoro::Task<wire::AssetResponseSchema> createAsset(
        wire::AssetCreateRequestSchema request, QString tenantUid);
    QCoro::Task<wire::AssetResponseSchema> uploadAsset(
        QByteArray bytes, QString tenantUid, QString assetUid);
    // The whole asset sits in one QByteArray when the task completes, so a large file costs its
    // full size in memory.
    QCoro::Task<QByteArray> downloadAsset(QString tenantUid, QString assetUid);
    QCoro::Task<void> deleteAsset(QString tenantUid, QString assetUid);
    QCoro::Task<wire::PricelistListResponse> listPricelists(QString tenantUid,
        std::optional<QString> pricelistName, std::optional<int> pageNumber,
        std::optional<int> pageSize, std::optional<QString> sortBy);
    QCoro::Task<wire::PricelistResponseSchema> getPricelist(
        QString tenantUid, QString pricelistUid);
    QCoro::Task<wire::PricelistResponseSchema> createPricelist(
        wire::PricelistCreateRequestSchema request, QString tenantUid);
    QCoro::Task<wire::PricelistResponseSchema> updatePricelist(
        wire::PricelistUpdateRequestSchema request, QString tenantUid, QString pricelistUid);
    QCoro::Task<void> deletePricelist(QString tenantUid, QString pricelistUid);
    // Without a page number the backend answers the first page.
    QCoro::Task<wire::PriceListResponse> listPrice(
        QString tenantUid, QString pricelistUid, std::optional<int> pageNumber = std::nullopt);
    QCoro::Task<wire::PriceListResponse> searchForPrices(wire::PriceSearchRequest request,
        QString tenantUid, QString pricelistUid, int pageNumber, std::optional<QString> sortBy,
        coreapi::WireText sortDirection);
    QCoro::Task<wire::PriceResponseSchema> createPrice(
        wire::PriceCreateSchema request, QString tenantUid, QString pricelistUid);
    // Sends many prices in one request and answers with a batch record instead of a
    // PriceResponseSchema. Read that record for the outcome; completion alone says only that the
    // request as a whole went through.
    QCoro::Task<wire::PriceBatchResponseSchema> batchCreatePrices(
        wire::PriceBatchRequestSchema request, QString tenantUid, QString pricelistUid);
    QCoro::Task<wire::CampaignListResponse> searchForCampaigns(
        wire::CampaignSearchRequestSchema request, QString tenantUid);
    QCoro::Task<wire::CampaignResponseSchema> getCampaign(QString tenantUid, QString campaignUid);
    QCoro::Task<wire::CampaignResponseSchema> createCampaign(
        wire::CampaignCreateRequestSchema request, QString tenantUid);
    QCoro::Task<wire::CampaignResponseSchema> updateCampaign(
        wire::CampaignUpdateRequestSchema request, QString tenantUid, QString campaignUid);
    QCoro::Task<void> deleteCampaign(QString tenantUid, QString campaignUid);
    // Selections are set through a request of their own and not through updateCampaign, and the
    // answer is the whole campaign.
    QCoro::Task<wire::CampaignResponseSchema> setSelectionsOnCampaign(
        wire::CampaignSelectionRequestSchema request, QString tenantUid, QString campaignUid);
    QCoro::Task<wire::WarehouseListResponse> listWarehouses(QString tenantUid, QString storeUid,
        std::optional<int> pageNumber, std::optional<int> pageSize);
    QCoro::Task<wire::WarehouseResponseSchema> getWarehouse(
        QString tenantUid, QString storeUid, QString warehouseUid);
    // No user appears among the parameters: the access listed is that of the user whose bearer
    // token the client adds.
    QCoro::Task<wire::MyWarehouseAccessListResponse> listWarehouseAccess(
        QString tenantUid, QString storeUid, coreapi::WireText warehouseRole);
    QCoro::Task<wire::StockListResponse> listStockForStore(QString tenantUid, QString storeUid,
        QString productUid, std::optional<QString> warehouseUid);
    // The warehouse stands before the product here, but after it in listStockForStore. An argument
    // list copied from one call to the other compiles and asks about the wrong pair.
    QCoro::Task<wire::StockResponseSchema> getStockForProductInWarehouse(
        QString tenantUid, QString storeUid, QString warehouseUid, QString productUid);
    // Products and locations both travel in the request, so one call replaces many of
    // getStockForProductInWarehouse: 20 products in 3 places would otherwise take 60 requests.
    QCoro::Task<wire::ProductSearchStockResponse> getStockListForProductsAndLocations(
        wire::ProductSearchStockRequestSchema request, QString tenantUid);
    // The answer type is the nullable form of the stock record, so a caller has to be ready for an
    // answer without stock. moveProductWarehouseStock returns the plain form.
    QCoro::Task<wire::NullableStockResponseSchema> setProductWarehouseStock(
        wire::AdjustStockRequestSchema request, QString tenantUid, QString storeUid,
        QString warehouseUid, QString productUid);
    // The ids name one warehouse only, so the other end of the move has to be in the request.
    QCoro::Task<wire::StockResponseSchema> moveProductWarehouseStock(
        wire::MoveStockRequestSchema request, QString tenantUid, QString storeUid,
        QString warehouseUid, QString productUid);
    QCoro::Task<wire::StockDetailListResponse> listSerialNumbersForProductInWarehouse(
        QString tenantUid, QString storeUid, QString warehouseUid, QString productUid,
        int pageNumber, coreapi::WireText sortDirection);
    // The question is answered by success or failure: the task either completes or throws, and
    // there is no record to look at. Callers need a handler around the await, and should not take
    // a network error for an answer about the serial number.
    QCoro::Task<void> checkAvailableSerial(QString tenantUid, QString storeUid,
        QString warehouseUid, QString productUid, QString serialNumber,
        coreapi::WireText availabilityType);
    // Covers a store, with neither a warehouse nor a product among the ids.
    // listWarehouseProductStockHistory takes both, but no sort direction.
    QCoro::Task<wire::WarehouseStockLogListResponse> listWarehouseStockHistory(
        wire::WarehouseStockLogRequestSchema request, QString tenantUid, QString storeUid,
        int pageNumber, int pageSize, coreapi::WireText sortDirection);
    QCoro::Task<wire::StockLogListResponse> listWarehouseProductStockHistory(
        wire::StockLogSearchRequestSchema request, QString tenantUid, QString storeUid,
        QString warehouseUid, QString productUid, int pageNumber, int pageSize);
    // The search spans the tenant, but getPurchaseOrder wants the store as well, so a caller has
    // to carry the store along with each hit it means to open.
    QCoro::Task<wire::PurchaseOrderListResponse> searchPurchaseOrders(
        wire::TenantPurchaseOrderSearchSchema request, QString tenantUid,
        std::optional<int> pageNumber, std::optional<int> pageSize, std::optional<QString> sortBy,
        coreapi::WireText sortDirection);
    QCoro::Task<wire::PurchaseOrderResponseSchema> getPurchaseOrder(
        QString tenantUid, QString storeUid, QString purchaseOrderUid);
    QCoro::Task<wire::PurchaseOrderResponseSchema> createPurchaseOrder(
        wire::PurchaseOrderCreateSchema request, QString tenantUid, QString storeUid);
    QCoro::Task<wire::PurchaseOrderResponseSchema> updatePurchaseOrder(
        wire::PurchaseOrderUpdateSchema request, QString tenantUid, QString storeUid,
        QString purchaseOrderUid);
    QCoro::Task<void> deletePurchaseOrder(
        QString tenantUid, QString storeUid, QString purchaseOrderUid);
    // Returns the whole purchase order and not just the item.
    // CoreApiBase::addPurchaseOrderItemUnread sends the same operation without reading the answer,
    // for callers that do not need it.
    QCoro::Task<wire::PurchaseOrderResponseSchema> addPurchaseOrderItem(
        wire::PurchaseOrderItemCreateSchema request, QString tenantUid, QString storeUid,
        QString purchaseOrderUid);
    QCoro::Task<wire::PurchaseOrderResponseSchema> updatePurchaseOrderItem(
        wire::PurchaseOrderItemUpdateSchema request, QString tenantUid, QString storeUid,
        QString purchaseOrderUid, QString purchaseOrderItemUid);
    // Returns the purchase order after the removal, whereas deleteReceivementItem and
    // deleteServiceOrderItem return nothing.
    QCoro::Task<wire::PurchaseOrderResponseSchema> removePurchaseOrderItem(QString tenantUid,
        QString storeUid, QString purchaseOrderUid, QString purchaseOrderItemUid);
    QCoro::Task<void> sendPurchaseOrderEmail(
        wire::PurchaseOrderEmailNotificationRequestSchema request, QString tenantUid,
        QString storeUid, QString purchaseOrderUid);
    QCoro::Task<wire::Base64EncodedFileContentSchema> getPurchaseOrderAsPdf(
        QString tenantUid, QString storeUid, QString purchaseOrderUid);
    QCoro::Task<wire::PurchaseRequestListResponse> listPurchaseRequests(
        wire::PurchaseRequestRequest request, QString tenantUid, int pageNumber);
    QCoro::Task<wire::PurchaseRequestOrdersListResponse> listPurchaseRequestsByOrders(
        wire::PurchaseRequestRequest request, QString tenantUid, int pageNumber);
    // The purchase order is required and the product is not, so this lists what was received on
    // one purchase order, narrowed to a product if wanted. status takes several values at a time
    // and, unlike the statuses of listInternalPurchaseOrders, is not optional.
    QCoro::Task<wire::ReceivementListResponse> listReceivements(QString tenantUid, QString storeUid,
        std::optional<QString> receivementProductUid, QString receivementPurchaseOrderUid,
        coreapi::WireTexts status, std::optional<int> pageNumber, std::optional<int> pageSize,
        std::optional<QString> sortBy, coreapi::WireText sortDirection);
    QCoro::Task<wire::ReceivementResponseSchema> getReceivement(
        QString tenantUid, QString storeUid, QString receivementUid);
    QCoro::Task<wire::ReceivementResponseSchema> createReceivement(
        wire::ReceivementCreateRequestSchema request, QString tenantUid, QString storeUid);
    QCoro::Task<wire::ReceivementResponseSchema> updateReceivement(
        wire::ReceivementUpdateRequestSchema request, QString tenantUid, QString storeUid,
        QString receivementUid);
    QCoro::Task<void> deleteReceivement(
        QString tenantUid, QString storeUid, QString receivementUid);
    // Item calls answer with the item and not with the receivement, so refresh the parent with
    // getReceivement where it is shown as well.
    QCoro::Task<wire::ReceivementItemResponseSchema> createReceivementItem(
        wire::ReceivementItemCreateRequestSchema request, QString tenantUid, QString storeUid,
        QString receivementUid);
    QCoro::Task<wire::ReceivementItemResponseSchema> updateReceivementItem(
        wire::ReceivementItemUpdateRequestSchema request, QString tenantUid, QString storeUid,
        QString receivementUid, QString receivementItemUid);
    QCoro::Task<void> deleteReceivementItem(
        QString tenantUid, QString storeUid, QString receivementUid, QString receivementItemUid);
    QCoro::Task<void> sendEmailOfReceivement(wire::EmailNotificationRequestSchema request,
        QString tenantUid, QString storeUid, QString receivementUid);
    QCoro::Task<wire::SupplierListResponse> listSuppliers(QString tenantUid,
        std::optional<QString> supplierName, std::optional<int> pageNumber,
        std::optional<int> pageSize, std::optional<QString> sortBy);
    QCoro::Task<wire::SupplierResponseSchema> getSupplier(QString tenantUid, QString supplierUid);
    QCoro::Task<wire::SupplierResponseSchema> createSupplier(
        wire::SupplierCreateRequestSchema request, QString tenantUid);
    QCoro::Task<wire::SupplierResponseSchema> updateSupplier(
        wire::SupplierUpdateRequestSchema request, QString tenantUid, QString supplierUid);
    QCoro::Task<void> deleteSupplier(QString tenantUid, QString supplierUid);
    // The record belongs to a supplier and a product together, so both ids are needed.
    // listSupplierProductsForProduct looks from the product's side and needs no supplier.
    QCoro::Task<wire::SupplierProductResponseSchema> updateSupplierProduct(
        wire::SupplierProductUpdateRequestSchema request, QString tenantUid, QString supplierUid,
        QString productUid);
    QCoro::Task<wire::SupplierProductListResponse> listSupplierProductsForProduct(
        QString tenantUid, QString productUid);
    // Internal orders hang under an organization, so organizationUid takes the second place that
    // storeUid has in the purchase order calls. The two stores are filters here, like the statuses
    // and the dates, and each may be left unset.
    QCoro::Task<wire::InternalPurchaseOrderListResponse> listInternalPurchaseOrders(
        QString tenantUid, QString organizationUid,
        std::optional<coreapi::WireTexts> internalPurchasingOrderStatuses,
        std::optional<wire::DateTime> internalPurchasingOrderFromDate,
        std::optional<wire::DateTime> internalPurchasingOrderToDate,
        std::optional<QString> receivingStoreUid, std::optional<QString> sendingStoreUid,
        int pageNumber, coreapi::WireText sortDirection);
    QCoro::Task<wire::InternalPurchaseOrderResponseSchema> getInternalPurchaseOrderDetails(
        QString tenantUid, QString organizationUid, QString internalPurchaseOrderUid);
    QCoro::Task<wire::InternalPurchaseOrderResponseSchema> createInternalPurchaseOrder(
        wire::InternalPurchaseOrderCreateSchema request, QString tenantUid,
        QString organizationUid);
    QCoro::Task<wire::InternalPurchaseOrderResponseSchema> updateInternalPurchaseOrderDetails(
        wire::InternalPurchaseOrderUpdateSchema request, QString tenantUid, QString organizationUid,
        QString internalPurchaseOrderUid);
    QCoro::Task<void> deleteInternalPurchaseOrder(
        QString tenantUid, QString organizationUid, QString internalPurchaseOrderUid);
    QCoro::Task<wire::Base64EncodedFileContentSchema> downloadInternalPurchaseOrderReceipt(
        QString tenantUid, QString organizationUid, QString internalPurchaseOrderUid);
    QCoro::Task<wire::InternalPurchaseOrderItemResponseSchema> createInternalPurchaseOrderItem(
        wire::InternalPurchaseOrderItemCreateSchema request, QString tenantUid,
        QString organizationUid, QString internalPurchaseOrderUid);
    // Three updates address the same item with the same ids and differ in their request type: a
    // general edit here, the quantity sent and the quantity received in the two calls below.
    QCoro::Task<wire::InternalPurchaseOrderItemResponseSchema>
    updateInternalPurchaseOrderItemDetails(wire::InternalPurchaseOrderItemUpdateSchema request,
        QString tenantUid, QString organizationUid, QString internalPurchaseOrderUid,
        QString internalPurchaseOrderItemUid);
    QCoro::Task<wire::InternalPurchaseOrderItemResponseSchema>
    updateInternalPurchaseOrderItemDetailsWithSendQuantity(
        wire::InternalPurchaseOrderItemSendSchema request, QString tenantUid,
        QString organizationUid, QString internalPurchaseOrderUid,
        QString internalPurchaseOrderItemUid);
    // Kept apart from the sending call because the two quantities can differ, for instance when 10
    // are sent and 9 arrive.
    QCoro::Task<wire::InternalPurchaseOrderItemResponseSchema>
    updateInternalPurchaseOrderItemDetailsWithReceiveQuantity(
        wire::InternalPurchaseOrderItemReceiveSchema request, QString tenantUid,
        QString organizationUid, QString internalPurchaseOrderUid,
        QString internalPurchaseOrderItemUid);
    QCoro::Task<void> deleteInternalPurchaseOrderItem(QString tenantUid, QString organizationUid,
        QString internalPurchaseOrderUid, QString internalPurchaseOrderItemUid);
    // Bound to one store, unlike searchPurchaseOrders and searchOrdersInAllStores, which span the
    // tenant.
    QCoro::Task<wire::ServiceOrderListResponse> searchForServiceOrders(
        wire::ServiceOrderSearchRequestSchema request, QString tenantUid, QString storeUid,
        int pageNumber, int pageSize, coreapi::WireText sortDirection);
    QCoro::Task<wire::ServiceOrderResponseSchema> getServiceOrder(
        QString tenantUid, QString storeUid, QString serviceOrderUid);
    QCoro::Task<wire::ServiceOrderResponseSchema> createServiceOrder(
        wire::ServiceOrderCreateRequestSchema request, QString tenantUid, QString storeUid);
    QCoro::Task<wire::ServiceOrderResponseSchema> updateServiceOrder(
        wire::ServiceOrderCreateRequestSchema request, QString tenantUid, QString storeUid,
        QString serviceOrderUid);
    QCoro::Task<void> deleteServiceOrder(
        QString tenantUid, QString storeUid, QString serviceOrderUid);
    QCoro::Task<wire::Base64EncodedFileContentSchema> getServiceOrderReportAsPdf(
        QString tenantUid, QString storeUid, QString serviceOrderUid);
    // Events can be listed and created, but not changed or deleted; the hours entries below have
    // calls for all four.
    QCoro::Task<wire::ServiceEventListResponse> listServiceOrderEvents(QString tenantUid,
        QString storeUid, QString serviceOrderUid, coreapi::WireText sortDirection);
    QCoro::Task<wire::ServiceEventResponseSchema> createServiceOrderEvent(
        wire::ServiceEventCreateRequestSchema request, QString tenantUid, QString storeUid,
        QString serviceOrderUid);
    QCoro::Task<wire::ServiceHoursListResponse> listServiceOrderHoursEntries(QString tenantUid,
        QString storeUid, QString serviceOrderUid, coreapi::WireText sortDirection);
    QCoro::Task<wire::ServiceHoursResponseSchema> createServiceOrderHoursEntry(
        wire::ServiceHoursCreateRequestSchema request, QString tenantUid, QString storeUid,
        QString serviceOrderUid);
    QCoro::Task<wire::ServiceHoursResponseSchema> updateServiceOrderHoursEntry(
        wire::ServiceHoursUpdateRequestSchema request, QString tenantUid, QString storeUid,
        QString serviceOrderUid, QString serviceHoursUid);
    QCoro::Task<void> deleteServiceOrderHoursEntry(
        QString tenantUid, QString storeUid, QString serviceOrderUid, QString serviceHoursUid);
    // Adding or updating an item returns the whole service order, but deleteServiceOrderItem
    // returns nothing, so after a delete the order has to be read again with getServiceOrder.
    QCoro::Task<wire::ServiceOrderResponseSchema> addServiceOrderItem(
        wire::ServiceOrderItemCreateRequestSchema request, QString tenantUid, QString storeUid,
        QString serviceOrderUid);
    QCoro::Task<wire::ServiceOrderResponseSchema> updateServiceOrderItem(
        wire::ServiceOrderItemUpdateRequestSchema request, QString tenantUid, QString storeUid,
        QString serviceOrderUid, QString serviceOrderItemUid);
    QCoro::Task<void> deleteServiceOrderItem(
        QString tenantUid, QString storeUid, QString serviceOrderUid, QString serviceOrderItemUid);
    // Crosses over into sales: the answer is a sales order, to be used with the order functions at
    // the top of the class and not with the service order calls.
    QCoro::Task<wire::OrderResponseSchema> createSalesOrderForServiceOrder(
        wire::ServiceOrderSalesOrderRequest request, QString tenantUid, QString storeUid,
        QString serviceOrderUid);
    QCoro::Task<wire::ServiceTypeListResponse> listServiceTypes(
        QString tenantUid, coreapi::WireText sortDirection);
    QCoro::Task<wire::ServiceTypeResponseSchema> getServiceOrderType(
        QString tenantUid, QString serviceTypeUid);
    QCoro::Task<wire::HourlyRateListResponse> listHourlyRates(QString tenantUid);
    // The store has to be given, while the supplier and both dates may be unset. The store is
    // needed only for this listing: the other RMA calls get by with the tenant and the ids of the
    // order and its item.
    QCoro::Task<wire::RMAOrderListResponse> listRMAOrders(QString tenantUid, int pageNumber,
        coreapi::WireText sortDirection, std::optional<wire::DateTime> rmaOrderFromDate,
        std::optional<wire::DateTime> rmaOrderToDate, QString rmaOrderStoreUid,
        std::optional<QString> rmaOrderSupplierUid);
    QCoro::Task<wire::RMAOrderResponseSchema> getRMAOrder(QString tenantUid, QString rmaOrderUid);
    QCoro::Task<wire::RMAOrderResponseSchema> createRMAOrder(
        wire::RMAOrderCreateRequestSchema request, QString tenantUid);
    QCoro::Task<wire::RMAOrderResponseSchema> updateRMAOrder(
        wire::RMAOrderUpdateRequestSchema request, QString tenantUid, QString rmaOrderUid);
    QCoro::Task<void> deleteRMAOrder(QString tenantUid, QString rmaOrderUid);
    // Creating and updating an item return the whole RMA order; after deleteRMAOrderItem, which
    // returns nothing, getRMAOrder has to fetch it.
    QCoro::Task<wire::RMAOrderResponseSchema> createRMAOrderItem(
        wire::RMAOrderItemCreateRequestSchema request, QString tenantUid, QString rmaOrderUid);
    QCoro::Task<wire::RMAOrderResponseSchema> updateRMAOrderItem(
        wire::RMAOrderItemUpdateRequestSchema request, QString tenantUid, QString rmaOrderUid,
        QString rmaOrderItemUid);
    QCoro::Task<void> deleteRMAOrderItem(
        QString tenantUid, QString rmaOrderUid, QString rmaOrderItemUid);
    // Yields the raw bytes of the response body, whereas downloadRMAOrder yields a record with
    // Base64 text, so only the latter needs decoding before the file is saved.
    QCoro::Task<QByteArray> finalizeRMAOrder(QString tenantUid, QString rmaOrderUid);
    QCoro::Task<void> sendRMAOrderToSupplierByEmail(
        wire::EmailNotificationRequestSchema request, QString tenantUid, QString rmaOrderUid);
    QCoro::Task<wire::Base64EncodedFileContentSchema> downloadRMAOrder(
        QString tenantUid, QString rmaOrderUid);
    QCoro::Task<wire::StoreListResponse> listStores(QString tenantUid,
        std::optional<QString> storeOrganizationUid, std::optional<int> pageNumber,
        std::optional<int> pageSize, std::optional<QString> sortBy);
    QCoro::Task<wire::StoreResponseSchema> getStore(QString tenantUid, QString storeUid);
    QCoro::Task<wire::StoreAddressListResponse> listStoreAddresses(
        QString tenantUid, QString storeUid);
    QCoro::Task<wire::ZodizudEvivezudozEzudEzedozav> listStorePeripherals(
        QString tenantUid, QString storeUid);
    // Takes a page size but no page number, so a caller that needs more users has to raise the
    // size instead of turning pages.
    QCoro::Task<wire::TenantUserListResponse> listUsers(
        QString tenantUid, std::optional<int> pageSize);
    // No user id is passed, so the bearer token is what tells whose account is meant.
    QCoro::Task<wire::TenantUserResponseSchema> updateTenantAccountInfo(
        wire::TenantUserUpdateRequestSchema request, QString tenantUid);
    QCoro::Task<wire::CustomerListResponse> companyRegistryLookup(
        wire::CompanyRegistryLookupSchema request, QString tenantUid);
    QCoro::Task<wire::TenantExtensionResponseSchema> getTenantExtensionDetails(
        QString tenantUid, QString tenantExtensionUid);
    QCoro::Task<wire::PrinterResponseSchema> getPrinter(QString tenantUid, QString printerUid);
    QCoro::Task<wire::CurrencyListResponse> listCurrencies(QString tenantUid);
    // This and listLabels take no arguments; the other endpoint functions want at least the
    // tenantUid.
    QCoro::Task<wire::CountryListResponse> listCountries();
    QCoro::Task<wire::LabelListResponse> listLabels();

    // Pages asked for at most before listAllProductGroups gives up.
    static constexpr int kMaxProductGroupPages = coreapi::kMaxPages;

    // Lends the client for requests that the functions above do not cover. The reference carries
    // no ownership: it is valid only while this object or another holder of the shared pointer
    // lives, so do not store it.
    HttpClientWithMiddleware &client() const { return *m_client; }

private:
    // Kept as a reference and not as a copy, so a changed base URL or user agent is seen by the
    // next request without building a new CoreApi.
    ApiConfig &m_config;
    std::shared_ptr<HttpClientWithMiddleware> m_client;
};
