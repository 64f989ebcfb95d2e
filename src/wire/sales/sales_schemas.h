#pragma once
// Every sales wire record and enum.

#include "wire/sales/consent_reason_schemas.h"
#include "wire/sales/delivery_provider_schemas.h"
#include "wire/sales/delivery_search_schemas.h"
#include "wire/sales/order_delivery_schemas.h"
#include "wire/sales/order_item_schemas.h"
#include "wire/sales/order_list_schemas.h"
#include "wire/sales/order_request_schemas.h"
#include "wire/sales/order_schemas.h"
#include "wire/sales/payex_callback_schemas.h"
#include "wire/sales/payment_schemas.h"
#include "wire/sales/receipt_schemas.h"
#include "wire/sales/settlement_schemas.h"
