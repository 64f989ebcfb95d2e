#pragma once
// Foreign cash: one row per currency of the tenant, each suggesting the
// remaining amount in that currency. Choosing a row makes its currency the
// step's and its amount (hundredths of that currency) the amount to settle.
// Conversions are exact: hundredths divided by the rate with integer
// rounding, never a binary floating-point product.

#include "data/models/reference/reference_list_model.h"
#include "features/payment/input/payment_input_cubit.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalAmountTextFieldWidget;
class QLabel;
class QVBoxLayout;

// The remaining local amount in hundredths of the currency, to the nearest.
qint64 foreignAmountOf(qint64 localHundredths, qint64 exchangeRate);
// The largest local amount in whole units of the currency, rounded up.
qint64 foreignMaxUnitsOf(qint64 localMaxHundredths, qint64 exchangeRate);

class ForeignCashCurrencyRow : public QFrame {
    Q_OBJECT
public:
    ForeignCashCurrencyRow(CurrencyWithName currency, qint64 remaining,
        std::optional<qint64> maxLocal, int position,
        std::function<void(ForeignCashCurrencyRow *, const QString &)> onChange,
        std::function<void()> onSubmit, QWidget *parent = nullptr);

    const CurrencyWithName &currency() const { return m_currency; }
    GlobalAmountTextFieldWidget *amountField() const { return m_field; }
    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }
    void press();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void restyle();

    CurrencyWithName m_currency;
    QString m_suggestion;
    QString m_current;
    std::optional<qint64> m_maxUnits;
    bool m_payout = false;
    bool m_chosen = false;
    std::function<void(ForeignCashCurrencyRow *, const QString &)> m_onChange;
    std::function<void()> m_onSubmit;
    QLabel *m_radio = nullptr;
    GlobalAmountTextFieldWidget *m_field = nullptr;
};

class PaymentForeignCashInputWidget : public QWidget {
    Q_OBJECT
public:
    PaymentForeignCashInputWidget(PaymentInputCubit &cubit,
        std::function<void(const QString &)> onCurrencySelected, std::function<void()> onGoBack,
        std::function<void()> onSubmitRow, QWidget *parent = nullptr);

    QList<ForeignCashCurrencyRow *> rows() const { return m_rows; }
    // The chosen row's check; true without a chosen row (submit then does nothing).
    bool validate();

private:
    void render(const PaymentInputState &state);
    void choose(ForeignCashCurrencyRow *row, const QString &text);

    QPointer<PaymentInputCubit> m_cubit;
    std::function<void(const QString &)> m_onCurrencySelected;
    std::function<void()> m_onGoBack;
    std::function<void()> m_onSubmitRow;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_body = nullptr;
    QList<ForeignCashCurrencyRow *> m_rows;
    QString m_chosenUid;
    std::optional<AsyncStatus> m_shownStatus;
};
