/*
 * Groups the repositories by value in one plain struct, filled in a single step from the API
 * clients. Code that holds an AppRepositories reaches a repository by naming its public member;
 * nothing is created on first use, so a finished object has its whole set ready. A reference or
 * pointer to a member is good only while the struct lives, so the struct has to outlive everything
 * that keeps one.
 */
#pragma once
// The repositories of the process, each made once over its API object and
// kept as long as the process: the only road from a state holder to the
// backend.

#include "api/api_clients.h"
#include "data/repository/accounting_repository.h"
#include "data/repository/asset_repository.h"
#include "data/repository/auth_repository.h"
#include "data/repository/brand_repository.h"
#include "data/repository/campaign_repository.h"
#include "data/repository/category_repository.h"
#include "data/repository/config_repository.h"
#include "data/repository/consent_repository.h"
#include "data/repository/country_repository.h"
#include "data/repository/currency_repository.h"
#include "data/repository/customer_group_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/device_repository.h"
#include "data/repository/ehf_repository.h"
#include "data/repository/extension_repository.h"
#include "data/repository/giftcard_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/hourly_rate_repository.h"
#include "data/repository/internal_purchase_repository.h"
#include "data/repository/notification_repository.h"
#include "data/repository/onboarding_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/price_repository.h"
#include "data/repository/printer_repository.h"
#include "data/repository/product_group_repository.h"
#include "data/repository/product_package_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/reasons_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/reports_repository.h"
#include "data/repository/rma_order_repository.h"
#include "data/repository/service_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/template_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/repository/till_repository.h"
#include "data/repository/timeslot_repository.h"
#include "data/repository/warehouse_repository.h"


// PayexRepository and PaymentSessionRepository join with the card-terminal
// bridge.
struct AppRepositories {
    // Construction follows the order of declaration, whatever order the constructor's initializer
    // list uses. accountingRepository is therefore built first and destroyed last, and a member
    // that needed another repository while being built would have to stand below it.
    AccountingRepository accountingRepository;
    AssetRepository assetRepository;
    AuthRepository authRepository;
    BrandRepository brandRepository;
    CampaignRepository campaignRepository;
    CategoryRepository categoryRepository;
    ConfigRepository configRepository;
    ConsentRepository consentRepository;
    CountryRepository countryRepository;
    CurrencyRepository currencyRepository;
    CustomerGroupRepository customerGroupRepository;
    CustomerRepository customerRepository;
    DeliveryRepository deliveryRepository;
    DeviceRepository deviceRepository;
    EhfRepository ehfRepository;
    ExtensionRepository extensionRepository;
    GiftcardRepository giftcardRepository;
    HandlingRepository handlingRepository;
    HourlyRateRepository hourlyRateRepository;
    InternalPurchaseRepository internalPurchaseRepository;
    NotificationRepository notificationRepository;
    OnboardingRepository onboardingRepository;
    OrderHandlingRepository orderHandlingRepository;
    OrderRepository orderRepository;
    PriceRepository priceRepository;
    PrinterRepository printerRepository;
    ProductGroupRepository productGroupRepository;
    ProductPackageRepository productPackageRepository;
    ProductRepository productRepository;
    PurchaseRepository purchaseRepository;
    // The members run in byte order of their type names, where a capital letter comes before a
    // small one: RMAOrderRepository stands ahead of ReasonsRepository because "M" sorts before
    // "e".
    RMAOrderRepository rmaOrderRepository;
    ReasonsRepository reasonsRepository;
    ReceiptRepository receiptRepository;
    ReceivementRepository receivementRepository;
    ReportsRepository reportsRepository;
    ServiceRepository serviceRepository;
    StockRepository stockRepository;
    StoreRepository storeRepository;
    SupplierRepository supplierRepository;
    TemplateRepository templateRepository;
    TenantRepository tenantRepository;
    TillRepository tillRepository;
    TimeslotRepository timeslotRepository;
    WarehouseRepository warehouseRepository;

    // explicit keeps an ApiClients from turning into a second set of repositories through an
    // implicit conversion. The parameter is a non-const reference, so a temporary ApiClients can't
    // be passed. A new repository needs its include, its member above and, unless it can be
    // default-constructed, an entry in this constructor's initializer list.
    explicit AppRepositories(ApiClients &clients);
};
