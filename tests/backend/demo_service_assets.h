#pragma once
// The files of the demo tenant's service orders: assets announced with
// their name and the service orders they belong to, filled with raw bytes,
// downloaded and deleted. An asset belongs to each service order it names
// from its creation on, also before its bytes arrive.

#include "standin_backend.h"

#include "wire/parties/service_order_schemas.h"

#include <functional>

namespace standin {

// "Knust glass" (demo-service-order-3) carries three photos (two PNG, one
// JPEG, drawn here so they are real images) and one PDF document.
using ServiceOrderOf = std::function<wire::ServiceOrderResponseSchema *(const QString &uid)>;
void registerServiceAssetsDemo(Backend &backend, ServiceOrderOf orderOf);

inline constexpr const char *kDemoImagesServiceOrder = "demo-service-order-3";

} // namespace standin
