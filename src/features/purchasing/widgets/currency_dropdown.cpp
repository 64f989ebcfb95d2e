/*
 * Builds the searchable currency picker and a wrapper that fills it from the repository.
 * FutureCurrencyDropdownWidget starts with a disabled picker, loads the currencies when it is
 * first shown, and then replaces that picker with a new one built from the same arguments plus the
 * loaded list.
 */
#include "features/purchasing/widgets/currency_dropdown.h"

#include "data/repository/currency_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"

#include <QVBoxLayout>

std::optional<CurrencyDetails> currencyOfCode(
    const QList<CurrencyDetails> &currencies, const std::optional<QString> &code)
{
    if (!code)
        return std::nullopt;
    for (const CurrencyDetails &c : currencies)
        if (c.currencyCode == *code)
            return c;
    return std::nullopt;
}

GlobalDropDownButtonWidget<CurrencyDetails> *currencyDropdown(
    CurrencyDropdownArgs args, QWidget *parent)
{
    // A code that is not in the list gives none, so the picker shows its empty text; the loading
    // face, which has no currencies, does so for any code.
    const auto current = currencyOfCode(args.currencies, args.selectedCode);
    auto *dropdown = new GlobalDropDownButtonWidget<CurrencyDetails>(
        { .items = args.currencies,
            .itemLabel = [](const CurrencyDetails &c) { return c.currencyCode; },
            .value = current,
            .onChanged = args.onChanged },
        { .labelText = t().currency(),
            .hintText = args.emptyText.value_or(t().blankEmptyDropdownValueText()),
            .searchHintText = t().paymentDialogSearchForCurrency(),
            .autofocus = args.autofocus,
            .isSearchable = true,
            .variant = DropdownVariant::outlined },
        parent);
    dropdown->setObjectName(QStringLiteral("currencyDropdown"));
    dropdown->setAccessibleName(t().currency());
    return dropdown;
}

QString defaultCurrencyEntryText()
{
    return t().supplierFormDefaultCurrencyLabelText() + QStringLiteral(" (")
        + shared_device::info().currencyCode() + QStringLiteral(")");
}

FutureCurrencyDropdownWidget::FutureCurrencyDropdownWidget(
    CurrencyRepository &repository, CurrencyDropdownArgs args, QWidget *parent)
    : QWidget(parent)
    , m_repository(repository)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("futureCurrencyDropdown"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The loading face: the picker without entries, not yet usable.
    CurrencyDropdownArgs loading = m_args;
    // Only the copy is emptied and moved away; m_args stays whole, because showEvent builds the
    // final picker from it.
    loading.currencies = {};
    auto *face = currencyDropdown(std::move(loading));
    face->setEnabled(false);
    m_dropdown = face;
    m_layout->addWidget(face);
}

namespace {

// A free coroutine that takes its arguments by value, so that they stay valid across the wait. The
// result is handed to done only if the widget still exists.
QCoro::Task<> loadCurrencies(QPointer<FutureCurrencyDropdownWidget> self,
    CurrencyRepository *repository, std::function<void(QList<CurrencyDetails>)> done)
{
    try {
        // A user without a tenant falls back to the tenant of the device.
        auto read = repository->listCurrencies(UserManager::instance().user().tenantUid.isEmpty()
                ? shared_device::tenantUid()
                : UserManager::instance().user().tenantUid);
        const QList<CurrencyDetails> items = (co_await std::move(read)).items;
        if (self)
            done(items);
    } catch (...) {
        // No error is shown: the picker keeps its loading face.
    }
}

} // namespace

// Loading waits for the first show, so a picker that is never shown sends no request.
void FutureCurrencyDropdownWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    // Set before the load starts and not reset, so hiding and showing the widget again does not
    // load twice, nor does it retry after a failure.
    m_started = true;
    QPointer<FutureCurrencyDropdownWidget> self(this);
    startFlow(this, loadCurrencies(self, &m_repository, [self](QList<CurrencyDetails> items) {
        if (!self)
            return;
        CurrencyDropdownArgs loaded = self->m_args;
        loaded.currencies = std::move(items);
        // The old picker is deleted before the new one takes its place in the layout, so a pointer
        // obtained earlier from dropdown() is no longer valid. No choice is lost, as the old one
        // was disabled.
        delete self->m_dropdown;
        auto *dropdown = currencyDropdown(std::move(loaded));
        self->m_dropdown = dropdown;
        self->m_layout->addWidget(dropdown);
    }));
}
