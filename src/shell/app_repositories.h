/*
 * One table of rows drives everything about the set: here it yields a forward declaration and an
 * accessor for each repository, and in the implementation the storage and the construction. Adding
 * or removing a repository therefore means editing one row, plus the include in the
 * implementation. The class itself holds a single pointer to a hidden struct with the objects in
 * it, which is what lets this header do without their definitions. An accessor creates nothing: it
 * returns the same object on each call.
 */
#pragma once
// The repositories of the process, each made once over its API object and
// kept as long as the process: the only road from a state holder to the
// backend. Declared here without their headers, so that including this
// file does not pull in every repository, its records and the API front:
// a user includes the header of the repository it calls.

#include <memory>

// A forward declaration is enough, as the constructor takes it by reference; whoever constructs
// AppRepositories needs the full type.
struct ApiClients;

// PaymentSessionRepository joins with the payment dialog. Each row: class,
// accessor, the API object it is made over.
#define ZADU_APP_REPOSITORIES(X)                                                                   \
    X(AccountingRepository, accountingRepository, coreApi)                                         \
    X(AssetRepository, assetRepository, coreApi)                                                   \
    X(AuthRepository, authRepository, deviceApi)                                                   \
    X(BrandRepository, brandRepository, coreApi)                                                   \
    X(CampaignRepository, campaignRepository, coreApi)                                             \
    X(CategoryRepository, categoryRepository, coreApi)                                             \
    X(ConfigRepository, configRepository, coreApi)                                                 \
    X(ConsentRepository, consentRepository, coreApi)                                               \
    X(CountryRepository, countryRepository, coreApi)                                               \
    X(CurrencyRepository, currencyRepository, coreApi)                                             \
    X(CustomerGroupRepository, customerGroupRepository, coreApi)                                   \
    X(CustomerRepository, customerRepository, coreApi)                                             \
    X(DeliveryRepository, deliveryRepository, coreApi)                                             \
    X(DeviceRepository, deviceRepository, deviceApi)                                               \
    X(EhfRepository, ehfRepository, coreApi)                                                       \
    X(ExtensionRepository, extensionRepository, coreApi)                                           \
    X(GiftcardRepository, giftcardRepository, coreApi)                                             \
    X(HandlingRepository, handlingRepository, coreApi)                                             \
    X(HourlyRateRepository, hourlyRateRepository, coreApi)                                         \
    X(InternalPurchaseRepository, internalPurchaseRepository, coreApi)                             \
    X(NotificationRepository, notificationRepository, coreApi)                                     \
    X(OnboardingRepository, onboardingRepository, publicApi)                                       \
    X(OrderHandlingRepository, orderHandlingRepository, coreApi)                                   \
    X(OrderRepository, orderRepository, coreApi)                                                   \
    X(PayexRepository, payexRepository, coreApi)                                                   \
    X(PriceRepository, priceRepository, coreApi)                                                   \
    X(PrinterRepository, printerRepository, coreApi)                                               \
    X(ProductGroupRepository, productGroupRepository, coreApi)                                     \
    X(ProductPackageRepository, productPackageRepository, coreApi)                                 \
    X(ProductRepository, productRepository, coreApi)                                               \
    X(PurchaseRepository, purchaseRepository, coreApi)                                             \
    X(RMAOrderRepository, rmaOrderRepository, coreApi)                                             \
    X(ReasonsRepository, reasonsRepository, coreApi)                                               \
    X(ReceiptRepository, receiptRepository, coreApi)                                               \
    X(ReceivementRepository, receivementRepository, coreApi)                                       \
    X(ReportsRepository, reportsRepository, coreApi)                                               \
    X(ServiceRepository, serviceRepository, coreApi)                                               \
    X(StockRepository, stockRepository, coreApi)                                                   \
    X(StoreRepository, storeRepository, coreApi)                                                   \
    X(SupplierRepository, supplierRepository, coreApi)                                             \
    X(TemplateRepository, templateRepository, coreApi)                                             \
    X(TenantRepository, tenantRepository, coreApi)                                                 \
    X(TillRepository, tillRepository, coreApi)                                                     \
    X(TimeslotRepository, timeslotRepository, coreApi)                                             \
    X(WarehouseRepository, warehouseRepository, coreApi)                                           \
    X(ZedovivIzudorevir, zedovivIzudorevir, coreApi)

// The first column must be the real name of a class in the global namespace: an alias would clash
// with the declaration this produces.
#define ZADU_DECLARE_REPOSITORY(Class, name, api) class Class;
// This has to precede the class below, whose accessors name these types. A reference to an
// incomplete type can be returned and passed on, but calling a method on it takes the repository's
// own header.
ZADU_APP_REPOSITORIES(ZADU_DECLARE_REPOSITORY)
#undef ZADU_DECLARE_REPOSITORY

class AppRepositories {
public:
    // Explicit, so that an ApiClients is not silently converted into a second full set of
    // repositories.
    explicit AppRepositories(ApiClients &clients);
    // Only declared here: a destructor generated in this header would have to delete Members while
    // it is still incomplete, which does not compile.
    ~AppRepositories();
    // Declaring the copy operations also keeps the compiler from adding moves, so m stays with the
    // object that made it and the accessors can use it without a null check.
    AppRepositories(const AppRepositories &) = delete;
    AppRepositories &operator=(const AppRepositories &) = delete;

// For the AuthRepository row this gives "AuthRepository &authRepository();". The #undef after the
// expansion matters, because the implementation defines the same macro name with a different body.
#define ZADU_REPOSITORY_ACCESSOR(Class, name, api) Class &name();
    ZADU_APP_REPOSITORIES(ZADU_REPOSITORY_ACCESSOR)
#undef ZADU_REPOSITORY_ACCESSOR

private:
    // Its fields are generated from the same rows, in row order, so that order is also the order
    // of construction, and destruction runs in reverse.
    struct Members;
    // Filled once by the constructor and not replaced afterwards. References from the accessors
    // point into this block, so they are valid until the AppRepositories is destroyed and must not
    // be used after that.
    std::unique_ptr<Members> m;
};
