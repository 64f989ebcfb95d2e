#pragma once
// The warning shown when the cashier tries to leave a payment that is part
// paid (or has a settlement running): the payment cannot be closed until it
// is completed or its lines are removed. Closing the warning leaves the
// payment dialog and its page as they were.
//
//   co_await PaymentCloseWarningDialog::open(this);

#include "ui/dialogs/global_dialog.h"

class PaymentCloseWarningDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit PaymentCloseWarningDialog(QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context);
};
