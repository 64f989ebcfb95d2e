#pragma once
// Every catalogue, stock and purchasing wire record.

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
