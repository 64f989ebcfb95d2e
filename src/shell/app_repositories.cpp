/*
 * Stores, builds and hands out the repositories by expanding the row list of the header three
 * times: as the fields of Members, as their initialisers and as the accessor bodies. The
 * constructor makes them all at once on the heap, and an accessor then just returns a reference
 * into that block. A new row needs its repository's header included here, since the fields are
 * held by value and require the complete class.
 */
#include "shell/app_repositories.h"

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
#include "data/repository/zedoviv_izudorevir.h"
#include "features/payment/bridge/payex_repository.h"

struct AppRepositories::Members {
// The row for BrandRepository becomes "BrandRepository brandRepository;". The api column is unused
// here, but the macro must still accept three arguments.
#define ZADU_REPOSITORY_MEMBER(Class, name, api) Class name;
    ZADU_APP_REPOSITORIES(ZADU_REPOSITORY_MEMBER)
#undef ZADU_REPOSITORY_MEMBER
};

// Initialisers match fields by position, which holds because both come from the same rows in the
// same order. A row with coreApi expands to Class(*clients.coreApi), so the API objects named in
// the rows must exist before this runs; nothing here checks for null.
AppRepositories::AppRepositories(ApiClients &clients)
#define ZADU_REPOSITORY_INIT(Class, name, api) Class(*clients.api),
    : m(new Members { ZADU_APP_REPOSITORIES(ZADU_REPOSITORY_INIT) })
#undef ZADU_REPOSITORY_INIT
{
}

// Defaulted here, where Members is complete, because unique_ptr needs the full type to delete it.
AppRepositories::~AppRepositories() = default;

#define ZADU_REPOSITORY_ACCESSOR(Class, name, api)                                                 \
    Class &AppRepositories::name()                                                                 \
    {                                                                                              \
        return m->name;                                                                            \
    }
// The definitions match the declarations made in the class from the same rows, so the two cannot
// drift apart.
ZADU_APP_REPOSITORIES(ZADU_REPOSITORY_ACCESSOR)
#undef ZADU_REPOSITORY_ACCESSOR
