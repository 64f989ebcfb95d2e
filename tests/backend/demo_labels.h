#pragma once
// Label printing: the eight label templates on the API root
// ("/metadata/labels"), the store's peripherals with one barcode printer
// ("demo-barcode-printer") and a cash drawer, the device printers' details
// with their settings, and the print requests of products (kept).

#include "standin_backend.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace standin {

inline constexpr const char *kDemoBarcodePrinter = "demo-barcode-printer";

struct LabelScript {
    // The barcode printer's "defaultLabelTemplate" and "loadedLabelSize"
    // wire texts; empty leaves the key out.
    QString defaultTemplate = QStringLiteral("36X20_BARCODE_NAME_SKU_PRICE");
    QString loadedSize;
    // A printer's "DEFAULT_LABEL_SIZE" by printer uid; none leaves the setting out.
    QHash<QString, QString> printerDefaultSize;
    // Extra label printers the device's printers read answers for (by uid).
    QList<QString> knownPrinters;
    QList<QJsonObject> printed; // the bodies of POST products/{p}/print, in order
    QList<QString> printedProducts;
};

std::shared_ptr<LabelScript> registerLabelDemo(Backend &backend);

} // namespace standin
