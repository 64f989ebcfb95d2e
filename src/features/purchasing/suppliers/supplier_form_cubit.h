#pragma once
// The supplier panel's state: the form's values and the create, update and
// delete requests with their progress.
//
//   auto *cubit = new SupplierFormCubit(SupplierFormData::fromSupplier(s), repository, tenant);
//   cubit->onNameChanged(u"Nordic Wholesale"_s);
//   startFlow(cubit, cubit->onFormSubmitted()); // an update: the form has a uid

#include "data/models/purchasing/supplier_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class SupplierRepository;

// Every value is none until the supplier or the user gives one, so that an
// update tells a cleared field (empty, sent) from one that never had a value
// (left out).
struct SupplierFormData {
    std::optional<QString> supplierUid;
    std::optional<QString> name;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> countryCode;
    std::optional<QString> email;
    std::optional<QString> externalId; // kept as it came, never edited
    std::optional<QString> mobile;
    std::optional<QString> postalCode;
    std::optional<QString> vatNumber;
    std::optional<qint64> fixedDiscountRate; // hundredths of a percent
    std::optional<qint64> freightPercentage; // hundredths of a percent
    std::optional<QString> currencyCode;

    bool operator==(const SupplierFormData &) const = default;

    static SupplierFormData fromSupplier(const Supplier &supplier);
    // Both need a name and a country code; without them they throw. Rates of
    // 0 are left out; the creation also leaves out every empty text.
    SupplierCreate toSupplierCreate() const;
    SupplierUpdate toSupplierUpdate() const;
};

struct SupplierFormState {
    SupplierFormData formData = {};
    AsyncData<Supplier> newSupplier = {};
    AsyncData<Supplier> updatedSupplier = {};
    AsyncState<> deleteSupplierState = {};

    bool operator==(const SupplierFormState &) const = default;
    bool isSaving() const { return newSupplier.isInProgress() || updatedSupplier.isInProgress(); }
};

class SupplierFormCubit final : public Cubit<SupplierFormState> {
    Q_OBJECT
public:
    SupplierFormCubit(SupplierFormData formData, SupplierRepository &repository, QString tenantUid,
        QObject *parent = nullptr);

    void onNameChanged(const QString &text);
    void onCountryCodeChanged(const QString &text);
    void onVatNumberChanged(const QString &text);
    void onEmailChanged(const QString &text);
    void onMobileChanged(const QString &text);
    void onAddressChanged(const QString &text);
    void onPostalCodeChanged(const QString &text);
    void onCityChanged(const QString &text);
    void onFixedDiscountRateChanged(qint64 rate);
    void onCurrencyCodeChanged(const QString &code);
    void onFreightPercentageChanged(qint64 rate);

    // Creates a form without a uid, else updates it; ignored while one runs.
    QCoro::Task<> onFormSubmitted();
    // Only a supplier that has a uid; ignored while a delete runs.
    QCoro::Task<> onSupplierDeleted();

private:
    void changeForm(SupplierFormData formData);
    QCoro::Task<> createSupplier();
    QCoro::Task<> updateSupplier();

    SupplierRepository &m_repository;
    QString m_tenantUid;
};
