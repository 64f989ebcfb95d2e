#include "data/models/device/till_model.h"

using models::fromWire;
using models::fromZaduCoreList;

TillCashReport TillCashReport::fromZaduCore(const wire::TillCashReportResponseSchema &wire)
{
    return {
        .bankdepositAmount = wire.bankdepositAmount,
        .bankdepositReference = wire.bankdepositReference,
        .cashDifferenceAmount = wire.cashDifferenceAmount,
        .cashRevenueAmount = wire.cashRevenueAmount,
        .cashreportUid = wire.cashreportUid,
        .changeAmount = wire.changeAmount,
        .closedAt = fromWire(wire.closedAt),
        .closedByDisplayName = wire.closedByDisplayName,
        .comment = wire.comment,
        .countedAmount = wire.countedAmount,
        .openAt = fromWire(wire.openAt),
        .openByDisplayName = wire.openByDisplayName,
        .status = fromWireEnum<TillStatusENUM>(wire.status),
        .withdrawalAmount = wire.withdrawalAmount,
        .cashDetailsAtOpen = fromZaduCoreList<CashDetail>(wire.cashDetailsAtOpen),
        .cashDetailsAtClose = fromZaduCoreList<CashDetail>(wire.cashDetailsAtClose),
    };
}

wire::CashReportUpdateRequestSchema CashReportUpdate::toZaduCore() const
{
    wire::CashReportUpdateRequestSchema out;
    out.comment = comment;
    return out;
}
