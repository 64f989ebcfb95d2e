#pragma once
// A service chosen for one order line in the delivery-options lookup: which
// line, the product and pieces it is for, and which value or freight service.

#include "data/models/model_support.h"
#include "data/models/service/service_order_model.h"

#include <QString>

#include <tuple>

struct ServiceProduct {
    QString orderItemUid = {};
    QString productUid = {}; // the product the service belongs to
    qint64 quantity = 0; // whole pieces of the line
    QString serviceProductUid = {};
    QString name = {};
    ServiceTypeENUM type = ServiceTypeENUM::value;

    auto props() const
    {
        return std::tie(orderItemUid, productUid, quantity, serviceProductUid, name, type);
    }
    bool operator==(const ServiceProduct &) const = default;
    MODEL_HASH(ServiceProduct)
};
