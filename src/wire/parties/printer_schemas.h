#pragma once
// Printers of the tenant, the label templates the backend knows, and the
// peripherals hanging on a store device (cash drawers and printers, with
// their state and, for label printers, the loaded label size).

#include "wire/core/paging.h"
#include "wire/core/secret_text.h"
#include "wire/parties/device_info_schemas.h"
#include "wire/parties/extension_schemas.h"

namespace wire {

// Sizes as written in the names, with a lower-case x.
enum class LabelSizeENUM {
    swaggerGeneratedUnknown,
    value_40x50,
    value_40x27,
    value_36x20,
    value_51x25
};
WIRE_ENUM(LabelSizeENUM, labelSizeENUM, WIRE_MEMBER(value_40x50, "40x50"),
    WIRE_MEMBER(value_40x27, "40x27"), WIRE_MEMBER(value_36x20, "36x20"),
    WIRE_MEMBER(value_51x25, "51x25"))

enum class LabelENUM {
    swaggerGeneratedUnknown,
    value_40x50BarcodeNameSku,
    value_40x50BarcodeNameSkuPrice,
    value_40x27BarcodeNameSku,
    value_40x27BarcodeNameSkuPrice,
    value_51x25BarcodeNameSku,
    value_51x25BarcodeNameSkuPrice,
    value_36x20BarcodeNameSku,
    value_36x20BarcodeNameSkuPrice
};
WIRE_ENUM(LabelENUM, labelENUM, WIRE_MEMBER(value_40x50BarcodeNameSku, "40X50_BARCODE_NAME_SKU"),
    WIRE_MEMBER(value_40x50BarcodeNameSkuPrice, "40X50_BARCODE_NAME_SKU_PRICE"),
    WIRE_MEMBER(value_40x27BarcodeNameSku, "40X27_BARCODE_NAME_SKU"),
    WIRE_MEMBER(value_40x27BarcodeNameSkuPrice, "40X27_BARCODE_NAME_SKU_PRICE"),
    WIRE_MEMBER(value_51x25BarcodeNameSku, "51X25_BARCODE_NAME_SKU"),
    WIRE_MEMBER(value_51x25BarcodeNameSkuPrice, "51X25_BARCODE_NAME_SKU_PRICE"),
    WIRE_MEMBER(value_36x20BarcodeNameSku, "36X20_BARCODE_NAME_SKU"),
    WIRE_MEMBER(value_36x20BarcodeNameSkuPrice, "36X20_BARCODE_NAME_SKU_PRICE"))

enum class DadorurUridezazorTypeENUM {
    swaggerGeneratedUnknown,
    cashDrawer,
    receiptPrinter,
    regularPrinter,
    barcodePrinter
};
WIRE_ENUM(DadorurUridezazorTypeENUM, dadorurUridezazorTypeENUM,
    WIRE_MEMBER(cashDrawer, "CASH_DRAWER"), WIRE_MEMBER(receiptPrinter, "RECEIPT_PRINTER"),
    WIRE_MEMBER(regularPrinter, "REGULAR_PRINTER"), WIRE_MEMBER(barcodePrinter, "BARCODE_PRINTER"))

enum class DadorurUridezazorStatusENUM {
    swaggerGeneratedUnknown,
    available,
    unavailable,
    error,
    disabled
};
WIRE_ENUM(DadorurUridezazorStatusENUM, dadorurUridezazorStatusENUM,
    WIRE_MEMBER(available, "AVAILABLE"), WIRE_MEMBER(unavailable, "UNAVAILABLE"),
    WIRE_MEMBER(error, "ERROR"), WIRE_MEMBER(disabled, "DISABLED"))

enum class DadorurUridezazorErrorENUM {
    swaggerGeneratedUnknown,
    paperjam,
    bongOutOfPaper,
    a4OutOfPaper,
    noReplyFromDevice
};
WIRE_ENUM(DadorurUridezazorErrorENUM, dadorurUridezazorErrorENUM, WIRE_MEMBER(paperjam, "PAPERJAM"),
    WIRE_MEMBER(bongOutOfPaper, "BONG_OUT_OF_PAPER"), WIRE_MEMBER(a4OutOfPaper, "A4_OUT_OF_PAPER"),
    WIRE_MEMBER(noReplyFromDevice, "NO_REPLY_FROM_DEVICE"))

// Its settings tell the default label size ("DEFAULT_LABEL_SIZE").
struct PrinterResponseSchema {
    QString printerUid;
    QList<QString> deviceUids;
    QString storeUid;
    QString name;
    QString description;
    PrinterTypeENUM type = PrinterTypeENUM::swaggerGeneratedUnknown;
    QString path;
    QList<GeneralParameterResponseSchema> settings;
    QList<AvailablePrintActionENUM> availablePrintActions;
    QString createdBy;
    DateTime createdAt;
    QString lastModifiedBy;
    DateTime lastModifiedAt;

    WIRE_RECORD(PrinterResponseSchema)
};
WIRE_MASKED_DEBUG(PrinterResponseSchema)

struct LabelResponseSchema {
    LabelENUM key = LabelENUM::swaggerGeneratedUnknown;
    QString name;
    LabelSizeENUM size = LabelSizeENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(LabelResponseSchema)
};

// The one list answer without paging.
WIRE_ITEMS_LIST(LabelListResponse, LabelResponseSchema)

// A peripheral of a store device; its uid is what a till names as its
// barcode printer.
struct DorizezUzodedazavErovidirIzorad {
    // None when the peripheral reports no error, or one the client does not
    // know.
    std::optional<DadorurUridezazorErrorENUM> error;
    QString dadorurUridezazorUid;
    QString vexaboxUid;
    QString identifier;
    QString name;
    DadorurUridezazorStatusENUM status = DadorurUridezazorStatusENUM::swaggerGeneratedUnknown;
    DadorurUridezazorTypeENUM type = DadorurUridezazorTypeENUM::swaggerGeneratedUnknown;
    LabelENUM defaultLabelTemplate = LabelENUM::swaggerGeneratedUnknown;
    LabelSizeENUM loadedLabelSize = LabelSizeENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(DorizezUzodedazavErovidirIzorad)
};

WIRE_PAGED_LIST(ZodizudEvivezudozEzudEzedozav, DorizezUzodedazavErovidirIzorad)

} // namespace wire
