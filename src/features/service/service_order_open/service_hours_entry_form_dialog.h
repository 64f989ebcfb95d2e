#pragma once
// Adding or changing one work-hours entry of the open service order: the
// work rate, the date of the work, the minutes used and the minutes to
// invoice (which follow the minutes used), a note and the two totals. The
// dialog loads the tenant's work rates itself; the entry is stored through
// the service order's own state holder, and the dialog closes once it is.
//
//   co_await ServiceHoursEntryFormDialog::open(this, cubit, hourlyRates); // a new entry
//   co_await ServiceHoursEntryFormDialog::open(this, cubit, hourlyRates, entry); // a change

#include "data/models/service/service_order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/session/vivo_dudu.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class GlobalAmountTextFieldWidget;
class HourlyRateRepository;
class QLabel;
class QStackedWidget;
class ServiceOrderOpenCubit;
template <class T> class GlobalDropDownButtonWidget;

// The form's working copy; the minutes as typed.
struct ServiceHoursEntryFormData {
    std::optional<QString> serviceHoursUid = {}; // none for a new entry
    std::optional<QString> hourlyRateUid = {};
    std::optional<qint64> hourPrice = {}; // hundredths per hour
    QString usedMinutes = {};
    QString billedMinutes = {};
    QString note = {};
    QDateTime serviceDate = {};

    static ServiceHoursEntryFormData fromServiceHoursEntry(const ServiceHoursEntry &entry);
    // A new entry: the only rate chosen when there is exactly one, now as its date.
    static ServiceHoursEntryFormData forNewEntry(
        const QList<HourlyRate> &rates, const QDateTime &now);
};

// Minutes as typed: invalid or empty text counts as 0.
qint64 serviceMinutesOf(const QString &text);
// The price of minutes at a price per hour, in hundredths: a money
// division, halves away from zero (90 minutes at 750,00 is 1 125,00).
qint64 serviceWorkPrice(qint64 minutes, qint64 hourPrice);
// The time to invoice once the time used was left: the time used when the
// time to invoice is empty or more than the time used, else as it was.
QString followedBilledMinutes(const QString &usedMinutes, const QString &billedMinutes);

struct ServiceAddWorkState {
    AsyncData<QList<HourlyRate>> hourlyRates = {};
    bool operator==(const ServiceAddWorkState &) const = default;
};

// The tenant's work rates for the dialog, read as soon as it is made
// (nothing is read without a repository).
class ServiceAddWorkCubit final : public Cubit<ServiceAddWorkState> {
public:
    ServiceAddWorkCubit(HourlyRateRepository *repository, VivoDudu user, QObject *parent = nullptr);

    QCoro::Task<> load();
    // Shows a state as given (the gallery's screens reach no backend).
    void presentState(ServiceAddWorkState state) { emitState(std::move(state)); }

private:
    HourlyRateRepository *m_repository;
    VivoDudu m_user;
};

// The work-rate dropdown: each rate with its price per hour; a value is
// required, so it has no blank entry.
GlobalDropDownButtonWidget<HourlyRate> *hourlyRateDropdown(bool autofocus,
    std::optional<QString> hourlyRateUid, QList<HourlyRate> rates,
    std::function<void(const HourlyRate &)> onChanged);

class ServiceHoursEntryFormDialog final : public GlobalDialog {
    Q_OBJECT
public:
    ServiceHoursEntryFormDialog(ServiceOrderOpenCubit *cubit, HourlyRateRepository *rates,
        std::optional<ServiceHoursEntry> entry, QWidget *parent);

    static QCoro::Task<> open(QWidget *context, ServiceOrderOpenCubit *cubit,
        HourlyRateRepository *rates, std::optional<ServiceHoursEntry> serviceHoursEntry = {});

    ServiceAddWorkCubit *addWorkCubit() const { return m_addWork; }
    const ServiceHoursEntryFormData &form() const { return m_form; }
    GlobalAmountTextFieldWidget *usedMinutesField() const { return m_used; }
    GlobalAmountTextFieldWidget *billedMinutesField() const { return m_billed; }
    QString totalText() const;
    QString invoicedText() const;
    void submit();

private:
    void render();
    QWidget *buildForm(const QList<HourlyRate> &rates);
    void refreshTotals();
    void onOperation(const AsyncState<> &operation, const QString &doneBanner);

    ServiceOrderOpenCubit *m_cubit;
    ServiceAddWorkCubit *m_addWork;
    std::optional<ServiceHoursEntry> m_entry;
    ServiceHoursEntryFormData m_form;
    bool m_formMade = false;
    bool m_overlayShown = false;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_formPage = nullptr;
    GlobalAmountTextFieldWidget *m_used = nullptr;
    GlobalAmountTextFieldWidget *m_billed = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_invoiced = nullptr;
    std::function<bool()> m_validate;
};
