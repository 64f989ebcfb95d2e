#pragma once
// A till's cash report (one period from opening to closing) and the change
// of its comment. The counted cash details and the withdrawal request are
// declared with the receipt records.

#include "data/models/model_support.h"
#include "data/models/receipts/receipt_model.h"
#include "data/support/enums/client_enums.h"
#include "wire/parties/till_status_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct TillCashReport {
    std::optional<qint64> bankdepositAmount; // taken to the bank at closing
    QString bankdepositReference;
    qint64 cashDifferenceAmount = 0; // counted minus expected
    qint64 cashRevenueAmount = 0;
    QString cashreportUid;
    qint64 changeAmount = 0; // the float left in the drawer
    std::optional<QDateTime> closedAt;
    QString closedByDisplayName;
    QString comment;
    std::optional<qint64> countedAmount;
    QDateTime openAt;
    QString openByDisplayName;
    TillStatusENUM status = TillStatusENUM::unknown;
    std::optional<qint64> withdrawalAmount;
    QList<CashDetail> cashDetailsAtOpen;
    QList<CashDetail> cashDetailsAtClose;

    static TillCashReport fromZaduCore(const wire::TillCashReportResponseSchema &wire);

    auto props() const
    {
        return std::tie(bankdepositAmount, bankdepositReference, cashDifferenceAmount,
            cashRevenueAmount, cashreportUid, changeAmount, closedAt, closedByDisplayName, comment,
            countedAmount, openAt, openByDisplayName, status, withdrawalAmount, cashDetailsAtOpen,
            cashDetailsAtClose);
    }
    bool operator==(const TillCashReport &) const = default;
    MODEL_HASH(TillCashReport)
};

// Only the comment of a cash report is ever changed.
struct CashReportUpdate {
    QString comment;

    wire::CashReportUpdateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(comment); }
    bool operator==(const CashReportUpdate &) const = default;
    MODEL_HASH(CashReportUpdate)
};
