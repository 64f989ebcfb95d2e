#pragma once
// Opening the till. A till with a cash drawer is opened with a counted
// float, typed or counted by denomination; one without a drawer opens at
// once with a float of 0. The result is true when the till was opened,
// none when the dialog was closed otherwise.
//
//   const std::optional<bool> opened = co_await OpenTillDialog::open(this, tillCubit);

#include "data/models/receipts/receipt_model.h"
#include "features/till/till_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QPointer>

#include <memory>

class GlobalAmountTextFieldWidget;
class GlobalButtonBody;
class TillOperationFeedback;
class TillPanels;

class OpenTillDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit OpenTillDialog(TillCubit *till, QWidget *parent = nullptr);
    ~OpenTillDialog() override;

    static QCoro::Task<std::optional<bool>> open(QWidget *context, TillCubit *till);

    GlobalAmountTextFieldWidget *floatField() const { return m_float; }
    GlobalButtonBody *countHelpButton() const { return m_countHelp; }
    GlobalButtonBody *drawerButton() const { return m_drawer; }
    GlobalButtonBody *confirmButton() const { return m_confirm; }
    const QList<CashDetail> &cashDetails() const { return m_cashDetails; }
    // Which panel shows: "loading", "notFound", "error" or "form".
    QString shownPanel() const;

    void submit();
    void openCountingHelp();

private:
    void render(const TillState &state);
    QWidget *buildForm();
    void connectToTill();
    static QCoro::Task<> runCountingHelp(QPointer<OpenTillDialog> dialog);
    static QCoro::Task<> runConnect(QPointer<OpenTillDialog> dialog);

    QPointer<TillCubit> m_till;
    std::unique_ptr<TillPanels> m_panels;
    GlobalAmountTextFieldWidget *m_float = nullptr;
    GlobalButtonBody *m_countHelp = nullptr;
    GlobalButtonBody *m_drawer = nullptr;
    GlobalButtonBody *m_confirm = nullptr;
    QList<CashDetail> m_cashDetails;
    TillOperationFeedback *m_feedback = nullptr;
};
