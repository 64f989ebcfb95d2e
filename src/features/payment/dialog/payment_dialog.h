#pragma once
// The payment dialog: one modal window per payment, the order and its
// payments on the left, the steps of the payment on the right. It makes
// its own session, its state holders and the footer focus handles, and
// releases them all when it closes. It closes only when the flow has
// ended (never on a tap beside it): with the flow's flag, or without a
// result when the cashier leaves a failed load.
//
//   const auto result = co_await PaymentDialog::open(this, repositories, options, orderUid,
//   storeUid);

#include "data/models/payments/payment_data.h"
#include "features/payment/flow/payment_flow_state.h"
#include "features/payment/processing/payment_timer.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <memory>
#include <optional>

class CustomerRepository;
class OrderPaymentCubit;
class OrderPdfPrinter;
class OrderRepository;
class PaymentFlowCubit;
class PaymentSessionRepository;
class PayexRepository;
class QLabel;
class QScrollArea;
class QStackedWidget;
class ReceiptRepository;
struct OrderPaymentState;

// What a payment dialog works with; the repositories outlive the dialog.
struct PaymentDialogRepositories {
    OrderRepository *orders = nullptr;
    ReceiptRepository *receipts = nullptr;
    CustomerRepository *customers = nullptr;
    PayexRepository *payex = nullptr; // none: card payments go through no terminal here
    PaymentTimerFactory timers = qtPaymentTimers();
    // The platform's print dialog for the order's A4 document; none: no A4 copy.
    OrderPdfPrinter *pdfPrinter = nullptr;
};

// The footer buttons of the right pane's pages: the completed views focus
// the primary one when they appear.
class PaymentPanelFooterFocus {
public:
    void attach(QWidget *secondary, QWidget *primary);
    void focusPrimaryButton() const;
    QWidget *primary() const { return m_primary; }
    QWidget *secondary() const { return m_secondary; }

private:
    QPointer<QWidget> m_secondary;
    QPointer<QWidget> m_primary;
};

class PaymentDialog : public GlobalDialog {
    Q_OBJECT
public:
    PaymentDialog(PaymentDialogRepositories repositories, PaymentDialogOptions options,
        QString orderUid, QString storeUid, QWidget *parent = nullptr);
    // Over data read before: the frame shows at once (the screens' renders).
    PaymentDialog(
        PaymentDialogRepositories repositories, PaymentData loaded, QWidget *parent = nullptr);
    ~PaymentDialog() override;

    static QCoro::Task<std::optional<OrderPaymentModalResult>> open(QWidget *context,
        PaymentDialogRepositories repositories, PaymentDialogOptions options, QString orderUid,
        QString storeUid);

    PaymentSessionRepository &session() const { return *m_session; }
    OrderPaymentCubit &payment() const { return *m_payment; }
    // Made the first time the frame shows; none while loading.
    PaymentFlowCubit *flow() const { return m_flow.get(); }
    const PaymentDialogRepositories &repositories() const { return m_repositories; }
    PaymentPanelFooterFocus &footerFocus() { return m_footerFocus; }

    // The header's close, also the Esc of the method and pre-payment
    // pages: leaves, or warns while the payment is part paid or running.
    void requestExit();
    // The text the header shows for the flow's top step.
    QString headerTitle() const;

private:
    void onHeaderClose();
    void build(std::optional<PaymentData> loaded);
    void render(const OrderPaymentState &state);
    void buildFrame();
    void renderOrderPane();
    void renderFlow();
    void showRemoveSettlement(const Settlement &settlement);
    void addCustomer();

    PaymentDialogRepositories m_repositories;
    std::unique_ptr<PaymentSessionRepository> m_session;
    // After the session: the state holders go before the session they read.
    std::unique_ptr<OrderPaymentCubit> m_payment;
    std::unique_ptr<PaymentFlowCubit> m_flow;
    PaymentPanelFooterFocus m_footerFocus;
    QStackedWidget *m_body = nullptr;
    QWidget *m_loading = nullptr;
    QWidget *m_error = nullptr;
    QWidget *m_frame = nullptr;
    QLabel *m_title = nullptr;
    QScrollArea *m_orderPane = nullptr;
    QStackedWidget *m_flowPane = nullptr;
    QWidget *m_page = nullptr;
    // What the order pane was last built from: it is built again only
    // when one of these changes.
    struct OrderPaneShown {
        Order order;
        std::optional<ReceiptResponse> receipt;
        bool canEditCustomer = false;
        bool removable = false;
        QList<bool> balanceShown;
        QString language;
        bool operator==(const OrderPaneShown &) const = default;
    };
    std::optional<OrderPaneShown> m_orderPaneShown;
    std::optional<PaymentFlowState> m_shownTop;
    qsizetype m_shownDepth = 0;
    bool m_warningOpen = false;
};
