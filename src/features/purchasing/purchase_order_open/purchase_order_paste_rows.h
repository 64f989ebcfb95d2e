#pragma once
// One row of a table pasted from a spreadsheet, as the purchase order adds
// it: the product found for its item code, the supplier's item code, whole
// units, the price in hundredths (0: the supplier product's own applies) and
// the expected delivery date. The row number (from 1) names it in messages.

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct ParsedPurchaseOrderItemTableData {
    QString productUid;
    QString supplierSku;
    qint64 quantity = 0; // whole units
    qint64 unitPrice = 0; // hundredths
    std::optional<QDate> expectedDeliveryDate;
    int rowNumber = 0;
    bool operator==(const ParsedPurchaseOrderItemTableData &) const = default;
};

// "3, 4": the rows' numbers in the order given.
QString pastedRowNumbers(const QList<ParsedPurchaseOrderItemTableData> &rows);
