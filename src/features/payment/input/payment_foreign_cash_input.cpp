#include "features/payment/input/payment_foreign_cash_input.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/keys/key_router.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

qint64 foreignAmountOf(qint64 localHundredths, qint64 exchangeRate)
{
    if (exchangeRate <= 0)
        return 0;
    // local hundredths * 100 / rate, rounded half away from zero.
    const qint64 scaled = std::abs(localHundredths) * 100;
    const qint64 rounded = (scaled * 2 + exchangeRate) / (exchangeRate * 2);
    return localHundredths < 0 ? -rounded : rounded;
}

qint64 foreignMaxUnitsOf(qint64 localMaxHundredths, qint64 exchangeRate)
{
    if (exchangeRate <= 0)
        return 0;
    const qint64 magnitude = std::abs(localMaxHundredths);
    return (magnitude + exchangeRate - 1) / exchangeRate;
}

// ---- One currency ------------------------------------------------------------

ForeignCashCurrencyRow::ForeignCashCurrencyRow(CurrencyWithName currency, qint64 remaining,
    std::optional<qint64> maxLocal, int position,
    std::function<void(ForeignCashCurrencyRow *, const QString &)> onChange,
    std::function<void()> onSubmit, QWidget *parent)
    : QFrame(parent)
    , m_currency(std::move(currency))
    , m_payout(remaining < 0)
    , m_onChange(std::move(onChange))
    , m_onSubmit(std::move(onSubmit))
{
    setObjectName(QStringLiteral("foreignCashCurrencyRow"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(m_currency.name);
    const qint64 rate = m_currency.currency.exchangeRate;
    m_suggestion = Price::fromInt(foreignAmountOf(remaining, rate)).displayableRaw();
    m_current = m_suggestion;
    if (maxLocal)
        m_maxUnits = foreignMaxUnitsOf(*maxLocal, rate);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    m_radio = new QLabel;
    m_radio->setObjectName(QStringLiteral("foreignCashRadio"));
    m_radio->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_radio);
    auto *name = new QLabel(m_currency.name);
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    setTextStyle(name, TextStyleRole::titleSmall);
    row->addWidget(name, 1);
    m_field = new GlobalAmountTextFieldWidget({
        .initialValue = m_suggestion,
        .suffixText = m_currency.currency.currencyCode,
        .onSubmitted =
            [this](const QString &) {
                if (m_onSubmit)
                    m_onSubmit();
            },
        .onChanged =
            [this](const QString &text) {
                m_current = text;
                if (m_onChange)
                    m_onChange(this, text);
            },
        .autovalidateMode = AutovalidateMode::onUserInteraction,
        .isRequired = false,
        .enabled = false,
        .allowDecimals = true,
        .allowNegative = m_payout,
        .forceNegative = m_payout,
        .allowZero = false,
        .maxAmount = m_maxUnits ? std::optional<double>(double(*m_maxUnits)) : std::nullopt,
        .accessibleName = t().amount() + u' ' + m_currency.currency.currencyCode,
    });
    m_field->setFixedWidth(200);
    row->addWidget(m_field);
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress)
            return KeyResult::ignored;
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (event.modifiers() & Qt::ControlModifier)
                return KeyResult::ignored;
            press();
            return KeyResult::handled;
        case Qt::Key_Right:
            if (m_chosen) {
                m_field->editor()->setFocus(Qt::TabFocusReason);
                return KeyResult::handled;
            }
            return KeyResult::ignored;
        default:
            return KeyResult::ignored;
        }
    });
    restyle();
    if (position == 0)
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void ForeignCashCurrencyRow::press()
{
    setFocus(Qt::OtherFocusReason);
    if (m_chosen) {
        m_field->editor()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_onChange)
        m_onChange(this, m_current);
}

void ForeignCashCurrencyRow::setChosen(bool chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    m_field->field()->setFieldEnabled(chosen);
    if (!chosen) {
        // Only the chosen row shows a typed amount.
        m_current = m_suggestion;
        m_field->setText(m_suggestion);
        m_field->field()->setErrorText(std::nullopt);
    }
    restyle();
}

void ForeignCashCurrencyRow::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    restyle();
}

void ForeignCashCurrencyRow::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    restyle();
}

void ForeignCashCurrencyRow::restyle()
{
    m_radio->setText(m_chosen ? QStringLiteral("◉") : QStringLiteral("○"));
    const QString border = hasFocus()
        ? QStringLiteral("2px solid %1").arg(FixedColors::ultramarine.name())
        : QStringLiteral("1px solid %1").arg(FixedColors::shadowGrey.name());
    setStyleSheet(
        QStringLiteral(
            "#foreignCashCurrencyRow { border: %1; border-radius: 6px; background: %2; }")
            .arg(border, m_chosen ? FixedColors::lavender.name() : QStringLiteral("transparent")));
}

// ---- The list ---------------------------------------------------------------

PaymentForeignCashInputWidget::PaymentForeignCashInputWidget(PaymentInputCubit &cubit,
    std::function<void(const QString &)> onCurrencySelected, std::function<void()> onGoBack,
    std::function<void()> onSubmitRow, QWidget *parent)
    : QWidget(parent)
    , m_cubit(&cubit)
    , m_onCurrencySelected(std::move(onCurrencySelected))
    , m_onGoBack(std::move(onGoBack))
    , m_onSubmitRow(std::move(onSubmitRow))
{
    setObjectName(QStringLiteral("paymentForeignCashInput"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    cubit.listen(
        this, [this](const PaymentInputState &, const PaymentInputState &now) { render(now); });
    render(cubit.state());
}

void PaymentForeignCashInputWidget::render(const PaymentInputState &state)
{
    const auto &currencies = state.currenciesWithName;
    if (m_shownStatus == currencies.status)
        return;
    m_shownStatus = currencies.status;
    if (m_body)
        m_body->deleteLater();
    m_rows.clear();
    m_chosenUid.clear();
    m_body = new QWidget;
    auto *rows = new QVBoxLayout(m_body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    if (currencies.isError()) {
        const QString error = currencies.error.value_or(t().somethingWentWrong());
        auto *panel
            = new GlobalErrorWidget(t().paymentDialogForeignCashGetCurrenciesErrorText(), error,
                { { .label = t().retry(),
                      .onPressed =
                          [this] {
                              if (m_cubit)
                                  startFlow(m_cubit.data(), m_cubit->onGetCurrencies());
                          } },
                    { .label = t().goBack(),
                        .onPressed =
                            [this] {
                                if (m_onGoBack)
                                    m_onGoBack();
                            } } },
                true);
        panel->setObjectName(QStringLiteral("foreignCashError"));
        rows->addWidget(panel);
        GlobalBanner::showErrorBanner(error);
        if (!panel->buttons().isEmpty())
            QTimer::singleShot(0, panel->buttons().first(),
                [button = panel->buttons().first()] { button->setFocus(Qt::OtherFocusReason); });
    } else if (currencies.isComplete()) {
        const qint64 remaining = state.remainingAmountToSettle();
        const std::optional<qint64> max = state.hasMaxAmountToSettle()
            ? std::optional<qint64>(state.maxRemainingAmountToSettle())
            : std::nullopt;
        int position = 0;
        for (const CurrencyWithName &currency : *currencies.data) {
            auto *row = new ForeignCashCurrencyRow(
                currency, remaining, max, position++,
                [this](ForeignCashCurrencyRow *changed, const QString &text) {
                    choose(changed, text);
                },
                [this] {
                    if (m_onSubmitRow)
                        m_onSubmitRow();
                });
            m_rows << row;
            rows->addWidget(row);
        }
        for (int i = 0; i < m_rows.size(); ++i) {
            ForeignCashCurrencyRow *row = m_rows[i];
            addKeyHandler(row, [this, i](const QKeyEvent &event) {
                if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
                    return KeyResult::ignored;
                const int next = event.key() == Qt::Key_Down ? i + 1
                    : event.key() == Qt::Key_Up              ? i - 1
                    : event.key() == Qt::Key_Right           ? i + 1
                                                             : -2;
                if (next == -2)
                    return KeyResult::ignored;
                if (next < 0 || next >= m_rows.size())
                    return KeyResult::handled;
                m_rows[next]->setFocus(Qt::TabFocusReason);
                return KeyResult::handled;
            });
            addKeyHandler(row->amountField()->editor(), [this, i](const QKeyEvent &event) {
                if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
                    return KeyResult::ignored;
                const int next = event.key() == Qt::Key_Down ? i + 1
                    : event.key() == Qt::Key_Up              ? i - 1
                                                             : -2;
                if (next < 0 || next >= m_rows.size())
                    return KeyResult::ignored;
                m_rows[next]->setFocus(Qt::TabFocusReason);
                return KeyResult::handled;
            });
        }
    } else {
        auto *working = new GlobalWorkingIndicatorWidget(50);
        working->setObjectName(QStringLiteral("foreignCashLoading"));
        working->setFixedSize(50, 50);
        rows->addWidget(working, 0, Qt::AlignCenter);
    }
    m_column->addWidget(m_body);
}

void PaymentForeignCashInputWidget::choose(ForeignCashCurrencyRow *row, const QString &text)
{
    m_chosenUid = row->currency().currency.currencyUid;
    for (ForeignCashCurrencyRow *each : m_rows)
        each->setChosen(each == row);
    if (m_onCurrencySelected)
        m_onCurrencySelected(row->currency().currency.currencyCode);
    if (m_cubit)
        m_cubit->onAmountInputChanged(text);
}

bool PaymentForeignCashInputWidget::validate()
{
    for (ForeignCashCurrencyRow *row : m_rows) {
        if (row->isChosen())
            return !row->amountField()->errorText().has_value();
    }
    return true;
}
