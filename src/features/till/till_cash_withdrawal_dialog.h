#pragma once
// Registering cash taken out of (or put into) the open till's drawer, with
// the reason, on the till's current cash report. A withdrawal whose answer
// was lost is never posted again blindly: the report's withdrawn total is
// read before each posting and again after a lost answer, which tells
// whether the backend recorded it.

#include "data/models/receipts/receipt_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QString>

#include <memory>
#include <optional>

class GlobalAmountTextFieldWidget;
class GlobalButtonBody;
class GlobalTextFieldWidget;
class TillOperationFeedback;
class TillRepository;

struct TillCashWithdrawalState {
    qint64 amount = 0; // hundredths
    QString comment = {};
    AsyncState<> witdrawalState = {};

    bool operator==(const TillCashWithdrawalState &) const = default;
};

class TillCashWithdrawalCubit : public Cubit<TillCashWithdrawalState> {
    Q_OBJECT
public:
    TillCashWithdrawalCubit(
        QString cashreportUid, TillRepository &repository, QObject *parent = nullptr);

    void onAmountChanged(qint64 amount);
    void onCommentChanged(const QString &comment);
    QCoro::Task<> onSubmitted();

    // The amount the last completed withdrawal registered.
    qint64 registeredAmount() const { return m_registered; }

private:
    struct Ids {
        QString tenant, store, till;
    };
    Ids ids() const;
    // A posting whose answer was lost and could not be checked yet.
    struct Pending {
        qint64 before = 0;
        qint64 amount = 0;
    };
    // The report's withdrawn total; OrNone answers none when the read failed.
    static QCoro::Task<qint64> withdrawnSoFar(
        TillRepository *repository, QString cashreportUid, Ids at);
    static QCoro::Task<std::optional<qint64>> withdrawnSoFarOrNone(
        TillRepository *repository, QString cashreportUid, Ids at);
    // The posting and its checks; answers the amount registered, and keeps
    // in `pending` a posting whose answer was lost and could not be checked.
    static QCoro::Task<qint64> withdraw(TillRepository *repository, QString cashreportUid, Ids at,
        CashReportWithdrawalCreate create, std::shared_ptr<std::optional<Pending>> pending);

    QString m_cashreportUid;
    TillRepository &m_repository;
    qint64 m_registered = 0;
    std::optional<Pending> m_pending;
};

class TillCashWithdrawalDialog : public GlobalDialog {
    Q_OBJECT
public:
    TillCashWithdrawalDialog(
        QString cashreportUid, TillRepository &repository, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<bool>> open(
        QWidget *context, QString cashreportUid, TillRepository &repository);

    TillCashWithdrawalCubit *cubit() const { return m_cubit; }
    GlobalAmountTextFieldWidget *amountField() const { return m_amount; }
    GlobalTextFieldWidget *commentField() const { return m_comment; }
    GlobalButtonBody *confirmButton() const { return m_confirm; }

    void submit();

private:
    TillCashWithdrawalCubit *m_cubit = nullptr;
    GlobalAmountTextFieldWidget *m_amount = nullptr;
    GlobalTextFieldWidget *m_comment = nullptr;
    GlobalButtonBody *m_confirm = nullptr;
    TillOperationFeedback *m_feedback = nullptr;
};
