/*
 * Holds the state of a supplier form and turns it into create, update and delete requests. Edits
 * go through changeForm, which emits a new copy of the state; submitting chooses between create
 * and update by whether the form carries a supplierUid. A request works on values copied when it
 * starts, and its progress and outcome go to a field of their own in the same state: newSupplier,
 * updatedSupplier or deleteSupplierState.
 */
#include "features/purchasing/suppliers/supplier_form_cubit.h"

#include "data/repository/supplier_repository.h"

#include <stdexcept>

namespace {

// Turns an empty text into no value, so "" and an unset field look alike to the receiver.
std::optional<QString> nonEmpty(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

// Treats a rate of 0 as not given: 0 becomes no value, 5 stays 5.
std::optional<qint64> nonZero(const std::optional<qint64> &rate)
{
    return rate && *rate != 0 ? rate : std::nullopt;
}

// The form is validated before it is sent; a request without these two
// would be refused by the backend anyway.
void requireNameAndCountry(const SupplierFormData &form)
{
    // Tests whether the two are set, which the callers rely on when they dereference them; an
    // empty string counts as set.
    if (!form.name || !form.countryCode)
        throw std::invalid_argument("a supplier needs a name and a country code");
}

} // namespace

// Two names differ between the types: phone becomes mobile and currency becomes currencyCode. A
// new field has to be added here and in both conversions below, or it is lost on the way.
SupplierFormData SupplierFormData::fromSupplier(const Supplier &s)
{
    SupplierFormData form;
    form.supplierUid = s.supplierUid;
    form.name = s.name;
    form.address = s.address;
    form.city = s.city;
    form.countryCode = s.countryCode;
    form.email = s.email;
    form.externalId = s.externalId;
    form.mobile = s.phone;
    form.postalCode = s.postalCode;
    form.vatNumber = s.vatNumber;
    form.fixedDiscountRate = s.fixedDiscountRate;
    form.freightPercentage = s.freightPercentage;
    form.currencyCode = s.currency;
    return form;
}

SupplierCreate SupplierFormData::toSupplierCreate() const
{
    requireNameAndCountry(*this);
    SupplierCreate out;
    out.name = *name;
    out.countryCode = *countryCode;
    // Optional texts left blank are omitted from a new supplier: a city of "" is sent as no value.
    out.address = nonEmpty(address);
    out.city = nonEmpty(city);
    out.email = nonEmpty(email);
    out.externalId = nonEmpty(externalId);
    out.phone = nonEmpty(mobile);
    out.postalCode = nonEmpty(postalCode);
    out.vatNumber = nonEmpty(vatNumber);
    out.currency = nonEmpty(currencyCode);
    out.fixedDiscountRate = nonZero(fixedDiscountRate);
    out.freightPercentage = nonZero(freightPercentage);
    return out;
}

SupplierUpdate SupplierFormData::toSupplierUpdate() const
{
    requireNameAndCountry(*this);
    SupplierUpdate out;
    out.name = *name;
    out.countryCode = *countryCode;
    // Unlike in the create request, texts are passed on unchanged, so a city cleared to "" stays
    // distinct from one that was never set. The two rates still go through nonZero.
    out.address = address;
    out.city = city;
    out.email = email;
    out.externalId = externalId;
    out.phone = mobile;
    out.postalCode = postalCode;
    out.vatNumber = vatNumber;
    out.currency = currencyCode;
    out.fixedDiscountRate = nonZero(fixedDiscountRate);
    out.freightPercentage = nonZero(freightPercentage);
    return out;
}

// The repository is kept by reference and must outlive the cubit.
SupplierFormCubit::SupplierFormCubit(
    SupplierFormData formData, SupplierRepository &repository, QString tenantUid, QObject *parent)
    : Cubit(SupplierFormState { .formData = std::move(formData) }, parent)
    , m_repository(repository)
    , m_tenantUid(std::move(tenantUid))
{
}

// The common path of the field setters. It starts from a copy of the current state, so the
// outcomes of earlier saves are carried over.
void SupplierFormCubit::changeForm(SupplierFormData formData)
{
    SupplierFormState next = state();
    next.formData = std::move(formData);
    // A delete's outcome is shown once; any later state is idle for it.
    next.deleteSupplierState = {};
    emitState(std::move(next));
}

// Generates one setter per form field. The value is written into a copy of the form before
// anything is emitted, so a reference into the current state is still good when it is read.
// Clearing the name stores "", not an unset value.
#define SUPPLIER_FORM_SETTER(Operation, Type, field)                                               \
    void SupplierFormCubit::Operation(Type value)                                                  \
    {                                                                                              \
        SupplierFormData form = state().formData;                                                  \
        form.field = value;                                                                        \
        changeForm(std::move(form));                                                               \
    }

SUPPLIER_FORM_SETTER(onNameChanged, const QString &, name)
SUPPLIER_FORM_SETTER(onCountryCodeChanged, const QString &, countryCode)
SUPPLIER_FORM_SETTER(onVatNumberChanged, const QString &, vatNumber)
SUPPLIER_FORM_SETTER(onEmailChanged, const QString &, email)
SUPPLIER_FORM_SETTER(onMobileChanged, const QString &, mobile)
SUPPLIER_FORM_SETTER(onAddressChanged, const QString &, address)
SUPPLIER_FORM_SETTER(onPostalCodeChanged, const QString &, postalCode)
SUPPLIER_FORM_SETTER(onCityChanged, const QString &, city)
SUPPLIER_FORM_SETTER(onFixedDiscountRateChanged, qint64, fixedDiscountRate)
SUPPLIER_FORM_SETTER(onCurrencyCodeChanged, const QString &, currencyCode)
SUPPLIER_FORM_SETTER(onFreightPercentageChanged, qint64, freightPercentage)

#undef SUPPLIER_FORM_SETTER

QCoro::Task<> SupplierFormCubit::onFormSubmitted()
{
    // A second submit during a running save is ignored, which prevents a duplicate supplier from a
    // double press.
    if (state().isSaving())
        co_return;
    if (!state().formData.supplierUid)
        co_await createSupplier();
    else
        co_await updateSupplier();
}

// A save clears any earlier deletion's outcome on every step.
QCoro::Task<> SupplierFormCubit::createSupplier()
{
    // The form is copied here, so edits made while the request runs do not alter what is sent. The
    // conversion happens when the lambda is called, and so does its exception for a missing name
    // or country.
    auto create = [repository = &m_repository, form = state().formData, tenant = m_tenantUid] {
        return repository->createSupplier(form.toSupplierCreate(), tenant);
    };
    // The function receives the state as it is at that moment and changes two fields of it, so
    // form edits made during the request are kept.
    co_await run<AsyncData<Supplier>>(
        [](const SupplierFormState &now, AsyncData<Supplier> made) {
            SupplierFormState next = now;
            next.newSupplier = std::move(made);
            next.deleteSupplierState = {};
            return next;
        },
        std::move(create));
}

QCoro::Task<> SupplierFormCubit::updateSupplier()
{
    // Dereferences supplierUid, which onFormSubmitted has checked before coming here.
    auto update = [repository = &m_repository, form = state().formData, tenant = m_tenantUid] {
        return repository->updateSupplier(*form.supplierUid, form.toSupplierUpdate(), tenant);
    };
    // Works as in createSupplier, but reports to updatedSupplier, so observers can tell the two
    // kinds of save apart.
    co_await run<AsyncData<Supplier>>(
        [](const SupplierFormState &now, AsyncData<Supplier> saved) {
            SupplierFormState next = now;
            next.updatedSupplier = std::move(saved);
            next.deleteSupplierState = {};
            return next;
        },
        std::move(update));
}

QCoro::Task<> SupplierFormCubit::onSupplierDeleted()
{
    const std::optional<QString> uid = state().formData.supplierUid;
    // A supplier that was never saved has no uid and nothing to delete; a second request while one
    // is in progress is dropped.
    if (!uid || state().deleteSupplierState.isInProgress())
        co_return;
    auto remove = [repository = &m_repository, id = *uid, tenant = m_tenantUid] {
        return repository->deleteSupplier(id, tenant);
    };
    // The member pointer names the one field that receives the progress and outcome. The form
    // itself is left as it is.
    co_await run(&SupplierFormState::deleteSupplierState, std::move(remove));
}
