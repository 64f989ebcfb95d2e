/*
 * Lets the user add or edit one entry of worked time on a service order. A small cubit loads the
 * hourly rates, and the dialog shows a status page until they are there, then builds the form
 * once. The inputs write into m_form, from which the totals and the submitted values are taken.
 * Submitting starts a flow on the order's cubit; the dialog listens to that cubit's add and update
 * states and closes itself when one completes.
 */
#include "features/service/service_order_open/service_hours_entry_form_dialog.h"

#include "data/repository/hourly_rate_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/session/user_manager.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/dividers.h"
#include "ui/display/key_value_widgets.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/focus_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

// Carries over serviceHoursUid, whose presence later makes the form an edit: it selects the update
// call, the save label and the initial focus. Minutes become text because the form holds them as
// typed.
ServiceHoursEntryFormData ServiceHoursEntryFormData::fromServiceHoursEntry(
    const ServiceHoursEntry &entry)
{
    return { .serviceHoursUid = entry.serviceHoursUid,
        .hourlyRateUid = entry.hourlyRateUid,
        .hourPrice = entry.hourPrice,
        .usedMinutes = QString::number(entry.usedMinutes),
        .billedMinutes = QString::number(entry.billedMinutes),
        .note = entry.note,
        .serviceDate = entry.serviceDate };
}

// Leaves serviceHoursUid unset, which marks the form as a new entry. A single rate is chosen in
// advance together with its price; with two or more the user has to pick one.
ServiceHoursEntryFormData ServiceHoursEntryFormData::forNewEntry(
    const QList<HourlyRate> &rates, const QDateTime &now)
{
    ServiceHoursEntryFormData form;
    if (rates.size() == 1) {
        form.hourlyRateUid = rates.constFirst().hourlyRateUid;
        form.hourPrice = rates.constFirst().price;
    }
    form.serviceDate = now;
    return form;
}

// Reads whole minutes from typed text, ignoring spaces around them. Text that is no whole number
// counts as 0, so " 90 " gives 90 while an empty field or "1.5" gives 0, and totals can be worked
// out during typing.
qint64 serviceMinutesOf(const QString &text)
{
    bool ok = false;
    const qint64 minutes = text.trimmed().toLongLong(&ok);
    return ok ? minutes : 0;
}

// The result is in the unit of hourPrice. Multiplying before dividing keeps parts of an hour: 90
// minutes at 6000 an hour is 540000 / 60 = 9000, whereas whole hours taken first would give 6000.
qint64 serviceWorkPrice(qint64 minutes, qint64 hourPrice)
{
    return (Price::fromInt(minutes * hourPrice) / qint64(60)).asIntApiValue();
}

// Keeps the billed minutes from being blank or above the used ones, yet lets them stay lower. With
// 45 used, a billed 60 becomes 45; with 90 used, a billed 60 stays 60.
QString followedBilledMinutes(const QString &usedMinutes, const QString &billedMinutes)
{
    if (billedMinutes.trimmed().isEmpty()
        || serviceMinutesOf(billedMinutes) > serviceMinutesOf(usedMinutes))
        return usedMinutes;
    return billedMinutes;
}

ServiceAddWorkCubit::ServiceAddWorkCubit(
    HourlyRateRepository *repository, VivoDudu user, QObject *parent)
    : Cubit(ServiceAddWorkState {}, parent)
    , m_repository(repository)
    , m_user(std::move(user))
{
    // The first load starts by itself; without a repository none is started and the state stays as
    // it was made.
    if (m_repository)
        startFlow(this, load());
}

QCoro::Task<> ServiceAddWorkCubit::load()
{
    // Repository and tenant are copied into the lambda. Captures belong to the lambda object and
    // not to the coroutine's frame, so that object has to live until the fetch is done; it is
    // moved into run for that reason.
    auto fetch = [repository = m_repository,
                     tenant = m_user.tenantUid]() -> QCoro::Task<QList<HourlyRate>> {
        const auto list = co_await repository->listHourlyRates(tenant);
        co_return list.items;
    };
    // Each step is a state of its own: the rates are all it holds.
    co_await run<AsyncData<QList<HourlyRate>>>(
        [](const ServiceAddWorkState &, AsyncData<QList<HourlyRate>> rates) {
            return ServiceAddWorkState { .hourlyRates = std::move(rates) };
        },
        std::move(fetch));
}

// Looks up the rate by its uid and passes a change on only when a rate is chosen. A uid that is
// not in the list leaves the dropdown without a value, but the caller's own uid is not touched.
GlobalDropDownButtonWidget<HourlyRate> *hourlyRateDropdown(bool autofocus,
    std::optional<QString> hourlyRateUid, QList<HourlyRate> rates,
    std::function<void(const HourlyRate &)> onChanged)
{
    // The match is copied out before rates is moved into the dropdown's items, so the search has
    // to stay ahead of that move.
    std::optional<HourlyRate> chosen;
    for (const HourlyRate &rate : rates) {
        if (hourlyRateUid && rate.hourlyRateUid == *hourlyRateUid) {
            chosen = rate;
            break;
        }
    }
    auto *dropdown = new GlobalDropDownButtonWidget<HourlyRate>(
        { .items = std::move(rates),
            .itemLabel = [](const HourlyRate &rate) { return rate.name; },
            .value = chosen,
            .itemTrailingBuilder = [](const HourlyRate &rate) -> QWidget * {
                auto *price = new QLabel(toPrice(rate.price).displayable());
                price->setTextFormat(Qt::PlainText);
                return price;
            },
            .onChanged =
                [onChanged = std::move(onChanged)](const std::optional<HourlyRate> &rate) {
                    if (rate && onChanged)
                        onChanged(*rate);
                } },
        { .labelText = t().serviceOrderAddWorkHourlyRateDropdownLabel(),
            .autofocus = autofocus,
            .isRequired = true });
    dropdown->setObjectName(QStringLiteral("hourlyRateDropdown"));
    return dropdown;
}

namespace {

// "Service #1007"; a number series that writes a prefix of its own
// ("S-1007") is not given a second one.
QString serviceSubtitle(const QString &serviceNumber)
{
    // The empty check comes first because front() needs at least one character. "1007" gets " #"
    // before it, "S-1007" just a space.
    const bool bare = !serviceNumber.isEmpty() && serviceNumber.front().isDigit();
    return t().service()
        + (bare || serviceNumber.isEmpty() ? QStringLiteral(" #") : QStringLiteral(" "))
        + serviceNumber;
}

} // namespace

// cubit must not be null, as its state is read for the subtitle. The title tests the entry
// parameter before m_entry takes it over, which holds because the base class is initialised ahead
// of the members.
ServiceHoursEntryFormDialog::ServiceHoursEntryFormDialog(ServiceOrderOpenCubit *cubit,
    HourlyRateRepository *rates, std::optional<ServiceHoursEntry> entry, QWidget *parent)
    : GlobalDialog(
        {
            .title = entry ? t().serviceOrderAddWorkTitleEdit() : t().serviceOrderAddWorkTitleAdd(),
            .subtitle = serviceSubtitle(cubit->state().heldServiceOrder()
                    ? cubit->state().heldServiceOrder()->serviceNumber
                    : QString()),
        },
        parent)
    , m_cubit(cubit)
    , m_addWork(new ServiceAddWorkCubit(rates, UserManager::instance().user(), this))
    , m_entry(std::move(entry))
{
    setObjectName(QStringLiteral("serviceHoursEntryFormDialog"));
    m_pages = new QStackedWidget;
    setContent(m_pages);
    connect(m_addWork, &CubitBase::stateChanged, this, &ServiceHoursEntryFormDialog::render);
    m_cubit->listen(
        this, [this](const ServiceOrderOpenState &previous, const ServiceOrderOpenState &current) {
            // Comparing with the previous state lets a finished operation act once; other changes
            // of the order's state would otherwise show its banner again.
            if (previous.addServiceHourEntryState != current.addServiceHourEntryState)
                onOperation(current.addServiceHourEntryState, t().serviceOrderAddWorkBannerAdded());
            if (previous.updateServiceHourEntryState != current.updateServiceHourEntryState)
                onOperation(
                    current.updateServiceHourEntryState, t().serviceOrderAddWorkBannerUpdated());
        });
    // The rates cubit may already have moved on while it was constructed, before the connection
    // above existed, so the first page is drawn from its current state.
    render();
}

QCoro::Task<> ServiceHoursEntryFormDialog::open(QWidget *context, ServiceOrderOpenCubit *cubit,
    HourlyRateRepository *rates, std::optional<ServiceHoursEntry> serviceHoursEntry)
{
    co_await showAndWait(
        new ServiceHoursEntryFormDialog(cubit, rates, std::move(serviceHoursEntry), context));
}

// Follows one add or update: the overlay shows while it runs, an error leaves the form open with
// its input for another try, and completion closes the dialog.
void ServiceHoursEntryFormDialog::onOperation(
    const AsyncState<> &operation, const QString &doneBanner)
{
    const bool busy = operation.status == AsyncStatus::inProgress;
    // m_overlayShown pairs every hide with one earlier show, so a repeated state does not show or
    // hide twice. Hiding comes before the close below, since the overlay is looked up through this
    // dialog.
    if (busy != m_overlayShown) {
        m_overlayShown = busy;
        if (busy)
            GlobalLoadingOverlayWidget::of(this).show();
        else
            GlobalLoadingOverlayWidget::of(this).hide();
    }
    if (operation.status == AsyncStatus::error)
        GlobalBanner::showErrorBanner(operation.error.value_or(t().somethingWentWrong()));
    if (operation.status == AsyncStatus::complete) {
        GlobalBanner::showSuccessBanner(doneBanner);
        closeWithoutResult();
    }
}

// Picks the page for the state of the rates and swaps it in. The order of the tests matters: data
// is only read once the rates are known to be complete.
void ServiceHoursEntryFormDialog::render()
{
    const auto &rates = m_addWork->state().hourlyRates;
    QWidget *page = nullptr;
    if (rates.isError()) {
        page = GlobalErrorWidget::retry([this] { startFlow(m_addWork, m_addWork->load()); },
            t().somethingWentWrong(), { .subtitle = rates.error });
    } else if (!rates.isComplete()) {
        auto *holder = new QWidget;
        auto *column = new QVBoxLayout(holder);
        column->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignCenter);
        page = holder;
    } else if (rates.data->isEmpty()) {
        page = new GlobalErrorWidget(t().serviceOrderAddWorkHourlyRatesEmptyErrorTitle(),
            t().serviceOrderAddWorkHourlyRatesEmptyErrorSubtitle(),
            { { .label = t().goBack(), .onPressed = [this] { closeWithoutResult(); } } }, true);
    } else if (!m_formMade) {
        m_formMade = true;
        // m_form has to be filled before buildForm, which takes the inputs' initial values from
        // it.
        m_form = m_entry
            ? ServiceHoursEntryFormData::fromServiceHoursEntry(*m_entry)
            : ServiceHoursEntryFormData::forNewEntry(*rates.data, QDateTime::currentDateTime());
        m_formPage = buildForm(*rates.data);
        page = m_formPage;
    } else {
        // The form is already there; building it again would discard what the user has typed.
        return;
    }
    page->setObjectName(page == m_formPage ? QStringLiteral("serviceHoursEntryForm")
                                           : QStringLiteral("serviceHoursEntryStatus"));
    // removeWidget does not delete the page. deleteLater is used because this may run from a click
    // on the old page's own retry button, which must survive until its handler returns.
    while (m_pages->count() > 0) {
        QWidget *old = m_pages->widget(0);
        m_pages->removeWidget(old);
        old->deleteLater();
    }
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
}

// Builds the inputs around m_form and sets m_used, m_billed, the total labels and m_validate for
// the other methods. One input asks for the initial focus: the rate when adding without one, the
// date when a single rate was preselected, and the note when editing.
QWidget *ServiceHoursEntryFormDialog::buildForm(const QList<HourlyRate> &rates)
{
    const bool adding = !m_form.serviceHoursUid;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    if (!adding && m_entry) {
        auto *created = new GlobalKeyValueWidget(t().createdBy(), m_entry->tenantUserDisplayName);
        column->addWidget(created);
    }
    auto *dropdown = hourlyRateDropdown(adding && !m_form.hourlyRateUid, m_form.hourlyRateUid,
        rates, [this](const HourlyRate &rate) {
            // The price is stored along with the uid, since the totals are worked out from m_form
            // and not from the dropdown.
            m_form.hourlyRateUid = rate.hourlyRateUid;
            m_form.hourPrice = rate.price;
            refreshTotals();
            if (QWidget *focused = QApplication::focusWidget())
                nextFocusDelayed(focused);
        });
    column->addWidget(dropdown);

    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    // The field edits only the day. Moving an entry from the 3rd at 14:30 to the 5th keeps 14:30
    // in local time.
    auto *date = new GlobalDateFieldWidget({ .autofocus = adding && m_form.hourlyRateUid,
        .showDatePicker = true,
        .labelText = t().serviceOrderAddWorkDateFieldLabel(),
        .initialDate = m_form.serviceDate.toLocalTime().date(),
        .onChanged = [this](std::optional<QDate> day) {
            // An emptied field keeps the date chosen before.
            if (day && day->isValid())
                m_form.serviceDate = QDateTime(*day, m_form.serviceDate.toLocalTime().time());
        } });
    date->setObjectName(QStringLiteral("serviceDate"));
    const auto minutes
        = [](const QString &name, const QString &label, const QString &value, bool arrowLeft,
              bool arrowRight, std::function<void(const QString &)> changed,
              std::function<void(bool)> focus) {
              auto *field = new GlobalAmountTextFieldWidget({ .initialValue = value,
                  .labelText = label,
                  .suffixText = t().minutes().toLower(),
                  .onChanged = std::move(changed),
                  .onFocusChange = std::move(focus),
                  .selectAllOnFocus = true,
                  .textAlign = Qt::AlignRight,
                  .autovalidateMode = AutovalidateMode::onUserInteraction,
                  .isRequired = true,
                  .moveFocusOnArrowLeft = arrowLeft,
                  .moveFocusOnArrowRight = arrowRight,
                  .allowDecimals = false,
                  .allowNegative = false,
                  .allowZero = true,
                  .accessibleName = label });
              field->setObjectName(name);
              return field;
          };
    m_used = minutes(
        QStringLiteral("usedMinutes"), t().serviceOrderAddWorkUsedHourAmountFieldLabel(),
        m_form.usedMinutes, false, true,
        [this](const QString &text) {
            m_form.usedMinutes = text;
            refreshTotals();
        },
        [this](bool focused) {
            if (focused)
                return;
            // This waits until the field loses focus. Run on each keystroke, typing "90" over a
            // billed 60 would pass through "9", cut the billed minutes to 9 and leave them there.
            const QString followed
                = followedBilledMinutes(m_form.usedMinutes, m_form.billedMinutes);
            if (followed != m_form.billedMinutes) {
                m_form.billedMinutes = followed;
                m_billed->setText(followed);
                refreshTotals();
            }
        });
    m_billed = minutes(QStringLiteral("billedMinutes"),
        t().serviceOrderAddWorkInvoiceHouramountFieldLabel(), m_form.billedMinutes, true, false,
        [this](const QString &text) {
            m_form.billedMinutes = text;
            refreshTotals();
        },
        {});
    row->addWidget(date, 3);
    row->addWidget(m_used, 2);
    row->addWidget(m_billed, 2);
    column->addLayout(row);

    auto *note = new GlobalTextFieldWidget({ .autofocus = !adding,
        .initialValue = m_form.note,
        .labelText = t().note(),
        .onChanged = [this](const QString &text) { m_form.note = text; },
        .minLines = 3,
        .maxLines = 5,
        .accessibleName = t().note() });
    note->setObjectName(QStringLiteral("serviceHoursNote"));
    column->addWidget(note);
    column->addWidget(new GlobalHDividerWidget);

    // value is a reference to the member pointer, so each call also stores the new label in
    // m_total or m_invoiced for refreshTotals.
    const auto line = [column](const QString &key, QLabel *&value) {
        auto *holder = new QWidget;
        auto *run = new QHBoxLayout(holder);
        run->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(key);
        label->setTextFormat(Qt::PlainText);
        value = new QLabel;
        value->setTextFormat(Qt::PlainText);
        value->setProperty("role", QStringLiteral("strong"));
        run->addWidget(label, 1);
        run->addWidget(value);
        column->addWidget(holder);
    };
    line(t().total(), m_total);
    line(t().invoiced(), m_invoiced);
    m_total->setObjectName(QStringLiteral("serviceHoursTotal"));
    m_invoiced->setObjectName(QStringLiteral("serviceHoursInvoiced"));
    refreshTotals();

    auto *submitButton = GlobalButtonPrimary::submit([this] { submit(); },
        { .label = adding ? t().confirm() : t().save(), .expandWidth = true });
    submitButton->setObjectName(QStringLiteral("serviceHoursSubmit"));
    column->addWidget(submitButton);

    // Both fields are asked before the results are combined, so an error in the first does not
    // keep the second from being checked.
    m_validate = [this] {
        const bool used = !m_used->errorText().has_value();
        const bool billed = !m_billed->errorText().has_value();
        return used && billed;
    };
    addKeyHandler(content,
        shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = [this] { submit(); } })));
    return new GlobalKeyboardTraversalListWidget({ content });
}

// Works out both amounts from m_form, so callers update the form first. Without a rate the hour
// price counts as 0. The guard covers calls made before the labels exist; m_invoiced is created
// right after m_total, so one test serves for both.
void ServiceHoursEntryFormDialog::refreshTotals()
{
    if (!m_total)
        return;
    const qint64 hourPrice = m_form.hourPrice.value_or(0);
    m_total->setText(
        toPrice(serviceWorkPrice(serviceMinutesOf(m_form.usedMinutes), hourPrice)).displayable());
    m_invoiced->setText(
        toPrice(serviceWorkPrice(serviceMinutesOf(m_form.billedMinutes), hourPrice)).displayable());
}

QString ServiceHoursEntryFormDialog::totalText() const
{
    return m_total ? m_total->text() : QString();
}

QString ServiceHoursEntryFormDialog::invoicedText() const
{
    return m_invoiced ? m_invoiced->text() : QString();
}

// Reached from the button and from the form's shortcut. It only starts the operation; the outcome
// arrives through the listener set up in the constructor.
void ServiceHoursEntryFormDialog::submit()
{
    if (!m_formMade || !m_validate || !m_validate())
        return;
    const qint64 used = serviceMinutesOf(m_form.usedMinutes);
    const qint64 billed = serviceMinutesOf(m_form.billedMinutes);
    if (!m_form.serviceHoursUid) {
        // A new entry is not sent without a rate.
        if (!m_form.hourlyRateUid)
            return;
        // Billed minutes go first and used minutes last, here and in the update below. Both are
        // qint64, so the compiler would not notice a swap.
        startFlow(m_cubit,
            m_cubit->onServiceHoursEntryAdded(
                billed, m_form.serviceDate, *m_form.hourlyRateUid, m_form.note, used));
        return;
    }
    // An edit without a rate sends an empty uid instead of stopping, unlike a new entry.
    startFlow(m_cubit,
        m_cubit->onServiceHoursEntryUpdated(billed, m_form.serviceDate,
            m_form.hourlyRateUid.value_or(QString()), m_form.note, *m_form.serviceHoursUid, used));
}
