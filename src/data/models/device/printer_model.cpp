#include "data/models/device/printer_model.h"

using models::fromZaduCoreList;

DadorurUridezazor DadorurUridezazor::fromZaduCore(const wire::DorizezUzodedazavErovidirIzorad &wire)
{
    return { wire.error, wire.dadorurUridezazorUid, wire.vexaboxUid, wire.identifier, wire.name,
        wire.status, wire.type, wire.defaultLabelTemplate, wire.loadedLabelSize };
}

ZodiZudEvivezudozEzudEzedozav ZodiZudEvivezudozEzudEzedozav::fromZaduCore(
    const wire::ZodizudEvivezudozEzudEzedozav &wire)
{
    return { fromZaduCoreList<DadorurUridezazor>(wire.items) };
}

Printer Printer::fromZaduCore(const wire::PrinterResponseSchema &wire)
{
    return { wire.printerUid, wire.name, fromWireEnum<PrinterTypeENUM>(wire.type),
        fromZaduCoreList<GeneralParameterResponse>(wire.settings) };
}

LabelMetadata LabelMetadata::fromZaduCore(const wire::LabelResponseSchema &wire)
{
    return { wire.key, wire.name, wire.size };
}

LabelMetadataListResponse LabelMetadataListResponse::fromZaduCore(
    const wire::LabelListResponse &wire)
{
    return { fromZaduCoreList<LabelMetadata>(wire.items) };
}
