#pragma once
// The choice of the completed pre-payment a refund pays back: one line per
// settlement, with its name, creation time and amount.

#include "data/models/settlements/settlement_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QList>

class SelectPrePaymentSettlementDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit SelectPrePaymentSettlementDialog(
        QList<Settlement> settlements, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<Settlement>> open(
        QWidget *context, QList<Settlement> settlements);
};
