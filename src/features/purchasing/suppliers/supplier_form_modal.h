#pragma once
// The supplier panel: a dialog at the right edge of the window with the
// general, contact, address and purchase sections of one supplier. It
// creates a new supplier, or saves or deletes an existing one, and answers
// {refresh: true} after any of those; Cancel and Esc answer nothing.
//
//   const auto result = co_await CreateOrUpdateSupplierModal::openEdit(this, repos, supplier);
//   if (result && result->refresh) reload();

#include "features/paging/list_search_page_layout.h"
#include "features/purchasing/suppliers/supplier_form_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QList>

#include <optional>

class CountryRepository;
class CurrencyRepository;
class FutureCountryDropdownWidget;
class GlobalButtonBody;
class GlobalPhoneNumberInputWidget;
class GlobalTextFieldWidget;
class SupplierRepository;

struct SupplierPanelRepositories {
    SupplierRepository &suppliers;
    CountryRepository &countries;
    CurrencyRepository &currencies;
};

class CreateOrUpdateSupplierModal final : public GlobalDialog {
    Q_OBJECT
public:
    // The cubit is taken over.
    CreateOrUpdateSupplierModal(SupplierFormCubit *cubit, SupplierPanelRepositories repositories,
        QWidget *parent = nullptr);

    static QCoro::Task<std::optional<ListSearchPageLayoutModalResult>> openCreate(
        QWidget *context, SupplierPanelRepositories repositories);
    static QCoro::Task<std::optional<ListSearchPageLayoutModalResult>> openEdit(
        QWidget *context, SupplierPanelRepositories repositories, Supplier supplier);

    SupplierFormCubit *cubit() const { return m_cubit; }
    GlobalButtonBody *submitButton() const { return m_submit; }

    void submit();

private:
    QWidget *fields(SupplierPanelRepositories repositories);
    GlobalTextFieldWidget *textField(const QString &label, const std::optional<QString> &value,
        std::function<void(const QString &)> onChanged, bool required = false);
    bool validateAll();
    void onStateChanged(const SupplierFormState &before, const SupplierFormState &now);

    SupplierFormCubit *m_cubit;
    const SupplierFormData m_initial;
    QList<GlobalTextFieldWidget *> m_required;
    GlobalTextFieldWidget *m_name = nullptr;
    FutureCountryDropdownWidget *m_country = nullptr;
    GlobalPhoneNumberInputWidget *m_phone = nullptr;
    GlobalButtonBody *m_submit = nullptr;
};
