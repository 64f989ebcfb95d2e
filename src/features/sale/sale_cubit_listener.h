#pragma once
// What the user sees of the sale's operations, around a sale screen: the
// loading overlay while an order is loaded, parked, confirmed or deleted,
// the success banners (3 s) and error banners (10 s), the add-ons of a line
// just added, the prompt to order the remaining lines later, the payment
// dialog again for an order whose settlement is still running, the purchase
// order opened after linking lines, and the payment methods read again
// when the order's total or consents changed. The sale state holder only
// changes state; the listener reacts to each new state in one fixed order.
//
//   new SaleCubitListener(sale, screen, { .saleFinished = [this] { close(); } });
//
// Two reactions are held back where reacting to every state would stack
// dialogs: the payment dialog opens once per loaded order whose settlement
// runs, never while one is open, and again only after it closed and a
// fresh load still shows the settlement running; the remaining-lines
// prompt never opens twice, nor while its batch is running.

#include "features/sale/sale_cubit/sale_state.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class GlobalLoadingOverlayWidgetState;
class QWidget;
class SaleCubit;

struct SaleCubitListenerActions {
    std::function<void()> saleFinished = {}; // parked, confirmed, deleted or settled
    std::function<void()> refreshNavigationBar = {};
    std::function<void()> scrollToEnd = {};
};

class SaleCubitListener : public QObject {
    Q_OBJECT
public:
    SaleCubitListener(SaleCubit &sale, QWidget *screen, SaleCubitListenerActions actions);
    // An overlay this listener showed goes with it: the screen may close
    // while an operation still runs.
    ~SaleCubitListener() override;

    bool isPaymentDialogOpen() const { return m_paymentOpen; }
    bool isRemainingLinesPromptOpen() const { return m_promptOpen; }

    // Whether the payment methods should be read again, from the previous
    // and the new state.
    static bool paymentMethodsNeeded(const SaleState &previous, const SaleState &current);

private:
    void onState(const SaleState &previous, const SaleState &current);
    void overlay(bool show);
    void orderLoaded(const SaleState &previous, const SaleState &current);
    void lineUpdated(const SaleState &current);
    void productAdded(const SaleState &current);
    void purchaseOrderLinked(const SaleState &current);
    void openPayment();
    void openRemainingLinesPrompt();
    static QCoro::Task<> payment(QPointer<SaleCubitListener> self, QPointer<QWidget> screen);
    static QCoro::Task<> remainingLinesPrompt(
        QPointer<SaleCubitListener> self, QPointer<QWidget> screen, QPointer<SaleCubit> sale);
    // The price dialog for a line added without a price, then its add-ons.
    static QCoro::Task<> addons(QPointer<QWidget> screen, QPointer<SaleCubit> sale, OrderItem item);

    QPointer<SaleCubit> m_sale;
    QPointer<QWidget> m_screen;
    SaleCubitListenerActions m_actions;
    QPointer<GlobalLoadingOverlayWidgetState> m_overlay;
    bool m_paymentOpen = false;
    std::optional<QString> m_paymentOpenedFor;
    bool m_awaitFreshLoad = false;
    bool m_promptOpen = false;
    bool m_batchRunning = false;
};
