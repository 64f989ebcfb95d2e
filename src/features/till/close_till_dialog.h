#pragma once
// Closing the till. A till with a cash drawer is closed with the cash
// counted by the counting help, the amount taken to the bank or the safe
// and an optional reference, after a confirmation of the counted amount;
// one without a drawer after a single confirmation, without amounts. The
// result is true when the till was closed, false when the confirmation
// was declined (no drawer), none when the dialog was closed otherwise.

#include "data/models/receipts/receipt_model.h"
#include "features/till/till_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QPointer>

class GlobalAmountTextFieldWidget;
class GlobalButtonBody;
class GlobalTextFieldWidget;
class TillOperationFeedback;

// "Confirm closing till", or with a counted amount "Confirm closing of
// checkout with amount" and the amount; anything but yes is false.
QCoro::Task<bool> openCloseTillConfirmDialog(
    QWidget *context, std::optional<qint64> countedAmount = std::nullopt);

class CloseTillDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit CloseTillDialog(TillCubit *till, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<bool>> open(QWidget *context, TillCubit *till);

    GlobalButtonBody *countHelpButton() const { return m_countHelp; }
    GlobalAmountTextFieldWidget *countedField() const { return m_counted; }
    GlobalAmountTextFieldWidget *bankDepositField() const { return m_bankDeposit; }
    GlobalTextFieldWidget *referenceField() const { return m_reference; }
    GlobalButtonBody *drawerButton() const { return m_drawer; }
    GlobalButtonBody *confirmButton() const { return m_confirm; }
    const QList<CashDetail> &cashDetails() const { return m_cashDetails; }

    void submit();
    void openCountingHelp();

private:
    void followInputs();
    static QCoro::Task<> runCountingHelp(QPointer<CloseTillDialog> dialog);
    static QCoro::Task<> runSubmit(QPointer<CloseTillDialog> dialog);

    QPointer<TillCubit> m_till;
    GlobalButtonBody *m_countHelp = nullptr;
    GlobalAmountTextFieldWidget *m_counted = nullptr;
    GlobalAmountTextFieldWidget *m_bankDeposit = nullptr;
    GlobalTextFieldWidget *m_reference = nullptr;
    GlobalButtonBody *m_drawer = nullptr;
    GlobalButtonBody *m_confirm = nullptr;
    QList<CashDetail> m_cashDetails;
    TillOperationFeedback *m_feedback = nullptr;
    bool m_asking = false;
};
