#pragma once
// Every catalogue, stock and purchasing wire record.

#include "api/gen/catalogue/campaign_schemas.h"
#include "api/gen/catalogue/catalogue_reference_schemas.h"
#include "api/gen/catalogue/internal_purchase_order_schemas.h"
#include "api/gen/catalogue/price_schemas.h"
#include "api/gen/catalogue/product_addon_schemas.h"
#include "api/gen/catalogue/product_schemas.h"
#include "api/gen/catalogue/purchase_order_schemas.h"
#include "api/gen/catalogue/purchase_request_schemas.h"
#include "api/gen/catalogue/receivement_schemas.h"
#include "api/gen/catalogue/stock_log_schemas.h"
#include "api/gen/catalogue/stock_schemas.h"
#include "api/gen/catalogue/store_product_schemas.h"
#include "api/gen/catalogue/supplier_schemas.h"
