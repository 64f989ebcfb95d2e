#pragma once
// The inputs of a service order's additional details, shared by the
// creation's second step and the edit-details dialog so both read and
// check them alike: priority, the price-estimate and warranty choices, the
// two prices (an emptied one is none) and the two ready dates (an emptied
// one is none).

#include "data/models/service/service_order_model.h"

#include <QDate>
#include <QList>

#include <functional>
#include <optional>

class QWidget;

struct ServiceOrderDetailsInputsArgs {
    PriorityENUM priority = PriorityENUM::none;
    bool requiresPriceEstimate = false;
    bool warranty = false;
    std::optional<qint64> maxPrice = {}; // hundredths; 0 shows as empty
    std::optional<qint64> estimatedPrice = {};
    std::optional<QDate> readyAtEstimate = {};
    std::optional<QDate> readyAtNeeded = {};
    bool autofocus = false;
    std::function<void(PriorityENUM)> onPriorityChanged = {};
    std::function<void(bool)> onRequiresPriceEstimateChanged = {};
    std::function<void(bool)> onWarrantyChanged = {};
    std::function<void(std::optional<qint64>)> onMaxPriceChanged = {};
    std::function<void(std::optional<qint64>)> onEstimatedPriceChanged = {};
    std::function<void(std::optional<QDate>)> onReadyAtEstimateChanged = {};
    std::function<void(std::optional<QDate>)> onReadyAtNeededChanged = {};
};

struct ServiceOrderDetailsInputs {
    QList<QWidget *> widgets; // in their order on the form
    // Shows each input's message; true when all of them are valid.
    std::function<bool()> validate;
};

ServiceOrderDetailsInputs serviceOrderDetailsInputs(ServiceOrderDetailsInputsArgs args);
