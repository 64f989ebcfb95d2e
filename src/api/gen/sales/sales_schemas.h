#pragma once
// Every sales wire record and enum.

#include "api/gen/sales/consent_reason_schemas.h"
#include "api/gen/sales/delivery_provider_schemas.h"
#include "api/gen/sales/delivery_search_schemas.h"
#include "api/gen/sales/order_delivery_schemas.h"
#include "api/gen/sales/order_item_schemas.h"
#include "api/gen/sales/order_list_schemas.h"
#include "api/gen/sales/order_request_schemas.h"
#include "api/gen/sales/order_schemas.h"
#include "api/gen/sales/payex_callback_schemas.h"
#include "api/gen/sales/payment_schemas.h"
#include "api/gen/sales/receipt_schemas.h"
#include "api/gen/sales/settlement_schemas.h"
