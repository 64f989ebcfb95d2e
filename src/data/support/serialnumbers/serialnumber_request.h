#pragma once
// What passes between a state holder that needs serial numbers, the request
// service that carries the question to the screen, and the serial-number
// dialogs that answer it.

#include "data/models/stock/warehouse_model.h"

#include <QList>
#include <QString>

#include <optional>

struct OrderItem;

struct SingleSerialnumberInputArgs {
    QString productUid = {};
    QString productName = {};
    AvailabilityTypeENUM availabilityType = AvailabilityTypeENUM::deliver;
    std::optional<QString> serialnumberToCompareWith = {};
    QList<QString> unavailableSerialnumbers = {};
    std::optional<QString> warehouseUid = {};
    bool skipAvailabilityCheck = false;
    QString helperText = {};

    bool operator==(const SingleSerialnumberInputArgs &) const = default;
};

// One request. expectedQuantity is in hundredths (100 is one piece); none
// means any number of serial numbers.
struct SerialnumberItem {
    QString sourceUid = {};
    QString productUid = {};
    QString productName = {};
    QString storeUid = {};
    std::optional<QString> warehouseUid = {};
    AvailabilityTypeENUM availabilityType = AvailabilityTypeENUM::deliver;
    std::optional<qint64> expectedQuantity = {};
    QList<QString> serialnumbers = {};
    bool skipAvailabilityCheck = false;
    QList<QString> serialnumbersToCompareWith = {};
    QString helperText = {};

    bool operator==(const SerialnumberItem &) const = default;

    static SerialnumberItem fromOrderItem(const OrderItem &orderItem,
        AvailabilityTypeENUM availabilityType, std::optional<qint64> expectedQuantity,
        QString storeUid, std::optional<QString> warehouseUid);

    bool isSingleSerialnumberExpected() const { return expectedQuantity == 100; }

    // The warehouse is replaced only when one is given.
    SerialnumberItem copyWith(
        QList<QString> newSerialnumbers, std::optional<QString> newWarehouseUid = {}) const;

    SingleSerialnumberInputArgs toSingleSerialnumberInputArgs() const;
};

struct SerialnumberInputResult {
    SerialnumberItem serialnumberItem;

    bool operator==(const SerialnumberInputResult &) const = default;

    // Something was entered, and as many numbers as whole pieces expected
    // (150 hundredths need exactly one).
    bool isValid() const;
};

// The single dialog's answer; the number as typed (not trimmed).
struct SerialnumberInputDialogResult {
    QString serialnumber = {};
    std::optional<QString> warehouseUid = {};
    std::optional<bool> reserveStock = {};
    // Set only by the sale's add-product flow, never by the dialog.
    std::optional<QString> eanNumber = {};

    bool operator==(const SerialnumberInputDialogResult &) const = default;
};

struct MultiSerialnumberInputDialogResult {
    QList<QString> serialnumbers = {}; // in the order of entry

    bool operator==(const MultiSerialnumberInputDialogResult &) const = default;
};
