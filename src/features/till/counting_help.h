#pragma once
// Counting the drawer by denomination, coins and notes, in place of typing
// one amount: the opening and closing forms open it and take its total.
// When the till is being closed it also shows what the drawer should hold
// and the difference. Every amount is whole hundredths.
//
//   const auto counted = co_await CountingHelpDialog::open(this, tillCubit, lastCount);
//   if (counted) field->setText(toPrice(counted->totalAmount).displayableRaw());

#include "data/models/device/device_info_model.h"
#include "data/models/device/till_model.h"
#include "data/support/cubit/cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

class GlobalAmountTextFieldWidget;
class GlobalButtonBody;
class QLabel;
class TillCubit;

// Denomination -> pieces, in the order of the rows on screen.
using DenominationCounts = QList<std::pair<qint64, qint64>>;

struct CountingHelpState {
    DenominationCounts coinCounts = {};
    DenominationCounts noteCounts = {};

    bool operator==(const CountingHelpState &) const = default;

    qint64 totalValueOfCounted() const;
    // One detail per coin, then per note, in row order; zero counts included.
    QList<CashDetail> cashDetails(const QString &currencyCode) const;
};

// The first counts: from earlier cash details when there are any, else
// from the device's denominations at 0. A denomination listed twice for
// one material keeps the place of its first entry and the count of its last.
DenominationCounts initialDenominationsFromCashDetails(
    const QList<CashDetail> &details, CurrencyDenominationMaterialENUM material);
DenominationCounts initialDenominationsFromDevice(
    const QList<CurrencyDenomination> &denominations, CurrencyDenominationMaterialENUM material);

// A typed count: empty is 0, digits (grouped by blanks, as the field
// writes 1 000) are the number; anything else (a sign, a decimal part,
// letters) gives none and leaves the count as it was.
std::optional<qint64> parseCountText(const QString &text);

// What the drawer should hold at closing: float plus cash revenue less
// the withdrawals, an absent withdrawal counting as 0.
qint64 expectedCashAmount(const TillCashReport &report);

class CountingHelpCubit : public Cubit<CountingHelpState> {
    Q_OBJECT
public:
    CountingHelpCubit(
        QList<CashDetail> cashDetails, DeviceInfo deviceInfo, QObject *parent = nullptr);

    void onInit();
    // A negative count is ignored; an unknown denomination is added at the end.
    void onQuantityCountedChanged(
        CurrencyDenominationMaterialENUM material, qint64 denomination, qint64 quantity);

    QList<CashDetail> cashDetails() const { return state().cashDetails(m_currencyCode); }

private:
    QList<CashDetail> m_given;
    DeviceInfo m_device;
    QString m_currencyCode;
};

class CountingHelpDialog : public GlobalDialog {
    Q_OBJECT
public:
    CountingHelpDialog(TillCubit *till, QList<CashDetail> cashDetails, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<CashDetailsWithTotalAmount>> open(
        QWidget *context, TillCubit *till, QList<CashDetail> cashDetails);

    CountingHelpCubit *cubit() const { return m_cubit; }
    // The count field of a denomination of that material; null when none.
    GlobalAmountTextFieldWidget *countField(
        CurrencyDenominationMaterialENUM material, qint64 denomination) const;
    QLabel *countedLabel() const { return m_counted; }
    QLabel *expectedLabel() const { return m_expected; }
    QLabel *differenceLabel() const { return m_difference; }
    GlobalButtonBody *submitButton() const { return m_submit; }

    void submit();

private:
    struct Row {
        CurrencyDenominationMaterialENUM material;
        qint64 denomination;
        GlobalAmountTextFieldWidget *field;
    };
    QWidget *buildColumn(CurrencyDenominationMaterialENUM material, const QString &heading,
        const DenominationCounts &counts);
    QWidget *buildRow(CurrencyDenominationMaterialENUM material, qint64 denomination, qint64 count);
    void step(CurrencyDenominationMaterialENUM material, qint64 denomination, int by);
    void render(const CountingHelpState &state);

    CountingHelpCubit *m_cubit = nullptr;
    QPointer<TillCubit> m_till;
    QList<Row> m_rows;
    QLabel *m_counted = nullptr;
    QLabel *m_expected = nullptr;
    QLabel *m_difference = nullptr;
    GlobalButtonBody *m_submit = nullptr;
    std::optional<qint64> m_expectedAmount;
};
