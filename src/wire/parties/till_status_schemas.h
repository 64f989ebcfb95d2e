#pragma once
// Opening and closing a till, cash withdrawals, and the cash report of one
// till period. Amounts are in hundredths.

#include "wire/core/record.h"
#include "wire/parties/device_info_schemas.h"

namespace wire {

enum class TillStatusENUM { swaggerGeneratedUnknown, open, closed, closedNotCounted };
WIRE_ENUM(TillStatusENUM, tillStatusENUM, WIRE_MEMBER(open, "OPEN"), WIRE_MEMBER(closed, "CLOSED"),
    WIRE_MEMBER(closedNotCounted, "CLOSED_NOT_COUNTED"))

// The count of one denomination.
struct CashDetailSchema {
    QString currencyCode;
    qint64 denomination = 0;
    CurrencyDenominationMaterialENUM material
        = CurrencyDenominationMaterialENUM::swaggerGeneratedUnknown;
    qint64 quantityCounted = 0;
    qint64 amount = 0;

    WIRE_RECORD(CashDetailSchema)
};

struct TillStatusRequestSchema {
    std::optional<qint64> bankdepositAmount;
    std::optional<QString> bankdepositReference;
    std::optional<qint64> cashAmount;
    TillStatusENUM status = TillStatusENUM::swaggerGeneratedUnknown;
    // None when nothing was counted: then the key is not sent.
    std::optional<QList<CashDetailSchema>> cashDetails;

    WIRE_REQUEST(TillStatusRequestSchema)
};

struct CashReportWithdrawalRequestSchema {
    qint64 amount = 0;
    QString comment;

    WIRE_REQUEST(CashReportWithdrawalRequestSchema)
};

// Only the comment is ever changed; the other keys are never sent (note the
// capital D, unlike the status request).
struct CashReportUpdateRequestSchema {
    QString comment;
    std::optional<qint64> bankDepositAmount;
    std::optional<QString> bankDepositReference;
    std::optional<qint64> cashAmount;
    std::optional<TillStatusENUM> status;
    std::optional<QList<CashDetailSchema>> cashDetails;

    WIRE_REQUEST(CashReportUpdateRequestSchema)
};

struct TillCashReportResponseSchema {
    std::optional<qint64> bankdepositAmount;
    QString bankdepositReference;
    qint64 cashDifferenceAmount = 0;
    qint64 cashRevenueAmount = 0;
    QString cashreportUid;
    qint64 changeAmount = 0;
    // None while the till is open.
    std::optional<DateTime> closedAt;
    QString closedByDisplayName;
    QString comment;
    std::optional<qint64> countedAmount;
    DateTime openAt;
    QString openByDisplayName;
    TillStatusENUM status = TillStatusENUM::swaggerGeneratedUnknown;
    std::optional<qint64> withdrawalAmount;
    QList<CashDetailSchema> cashDetailsAtOpen;
    QList<CashDetailSchema> cashDetailsAtClose;

    WIRE_RECORD(TillCashReportResponseSchema)
};

} // namespace wire
