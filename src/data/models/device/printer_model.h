#pragma once
// What can print: the peripherals of a store device (cash drawer and
// printers, with their state, default label template and loaded label
// size), the tenant's printers with their settings, and the label
// templates the backend knows. Printing itself is the backend's work.

#include "data/models/device/device_info_model.h"
#include "data/models/model_support.h"
#include "data/models/receipts/receipt_model.h"
#include "wire/parties/printer_schemas.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// A peripheral of a store device. The enums are the wire's own.
struct DadorurUridezazor {
    std::optional<wire::DadorurUridezazorErrorENUM> error; // none when there is no error
    QString dadorurUridezazorUid;
    QString vexaboxUid; // the store device it hangs on
    QString identifier; // matched against the till's barcode printer
    QString name;
    wire::DadorurUridezazorStatusENUM status
        = wire::DadorurUridezazorStatusENUM::swaggerGeneratedUnknown;
    wire::DadorurUridezazorTypeENUM type = wire::DadorurUridezazorTypeENUM::swaggerGeneratedUnknown;
    wire::LabelENUM defaultLabelTemplate = wire::LabelENUM::swaggerGeneratedUnknown;
    wire::LabelSizeENUM loadedLabelSize = wire::LabelSizeENUM::swaggerGeneratedUnknown;

    static DadorurUridezazor fromZaduCore(const wire::DorizezUzodedazavErovidirIzorad &wire);

    auto props() const
    {
        return std::tie(error, dadorurUridezazorUid, vexaboxUid, identifier, name, status, type,
            defaultLabelTemplate, loadedLabelSize);
    }
    bool operator==(const DadorurUridezazor &) const = default;
    MODEL_HASH(DadorurUridezazor)
};

// The peripherals of the store's devices; the answer's paging is dropped.
struct ZodiZudEvivezudozEzudEzedozav {
    QList<DadorurUridezazor> items;

    static ZodiZudEvivezudozEzudEzedozav fromZaduCore(
        const wire::ZodizudEvivezudozEzudEzedozav &wire);

    auto props() const { return std::tie(items); }
    bool operator==(const ZodiZudEvivezudozEzudEzedozav &) const = default;
    MODEL_HASH(ZodiZudEvivezudozEzudEzedozav)
};

struct Printer {
    QString printerUid;
    QString name;
    PrinterTypeENUM type = PrinterTypeENUM::unknown;
    QList<GeneralParameterResponse> settings;

    static Printer fromZaduCore(const wire::PrinterResponseSchema &wire);

    auto props() const { return std::tie(printerUid, name, type, settings); }
    bool operator==(const Printer &) const = default;
    MODEL_HASH(Printer)
};

// A label template the backend can print, with its size.
struct LabelMetadata {
    wire::LabelENUM key = wire::LabelENUM::swaggerGeneratedUnknown;
    QString name;
    wire::LabelSizeENUM size = wire::LabelSizeENUM::swaggerGeneratedUnknown;

    static LabelMetadata fromZaduCore(const wire::LabelResponseSchema &wire);

    auto props() const { return std::tie(key, name, size); }
    bool operator==(const LabelMetadata &) const = default;
    MODEL_HASH(LabelMetadata)
};

struct LabelMetadataListResponse {
    QList<LabelMetadata> items;

    static LabelMetadataListResponse fromZaduCore(const wire::LabelListResponse &wire);

    auto props() const { return std::tie(items); }
    bool operator==(const LabelMetadataListResponse &) const = default;
    MODEL_HASH(LabelMetadataListResponse)
};
