#pragma once
// The processing page: it makes the settlement (or follows the one already
// running) through its state holder and shows how it goes: the terminal
// connecting, the settlement's messages with Cancel, the panels of a
// failure or a cancelled payment, and the force question when a cancel
// did not take effect.

#include "features/payment/flow/payment_flow_state.h"

#include <QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <memory>

class PaymentDialog;
class PaymentProcessingCubit;
class QStackedWidget;
struct GlobalConfirmDialogOptions;
struct PaymentProcessingState;

class PaymentProcessingView final : public QWidget {
    Q_OBJECT
public:
    PaymentProcessingView(
        PaymentDialog &dialog, PaymentFlowProcessPaymentState step, QWidget *parent = nullptr);
    ~PaymentProcessingView() override;

    PaymentProcessingCubit &cubit() const { return *m_cubit; }

private:
    void react(const PaymentProcessingState &previous, const PaymentProcessingState &now);
    void render(const PaymentProcessingState &state);
    void showPanel(QWidget *panel);
    void returnToMethods();
    QCoro::Task<> retryOnceTheTillIsOpen();
    // Where the settlement's messages begin that the page has not shown
    // yet; the ones before it were on show in the same order.
    qsizetype newMessagesFrom(const QString &settlementUid, const QList<PaymentMessage> &messages);

    QPointer<PaymentDialog> m_dialog;
    std::unique_ptr<PaymentProcessingCubit> m_cubit;
    QWidget *m_panel = nullptr;
    QString m_shownKey;
    QString m_messagesOf;
    QStringList m_messagesShown;
    bool m_completedSent = false;
    // By hand: a widget, not a state holder; a later press takes over from an earlier one.
    quint64 m_tillRetries = 0;
    // Activator+Enter cancels a running settlement, but not as the second
    // half of the double press that started it: the key counts from a
    // second after Cancel appeared for a settlement, and after each press.
    QString m_cancelKeySettlement;
    QDateTime m_cancelKeyFrom;
};

// The text of a finished settlement's status, as the cancelled panel shows it.
QString settlementStatusMessage(SettlementStatusENUM status);

// The question offered when a cancel did not take: whether to force it.
GlobalConfirmDialogOptions forceCancelQuestionOptions();
