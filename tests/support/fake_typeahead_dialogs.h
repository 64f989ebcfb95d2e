#pragma once
// The dialogs and the customer-scan handling of the type-ahead fields, for
// tests: each records what it was asked and answers what the test set.
// The scan answers as the sale's does: true for a trimmed "cust#" text in
// any case.

#include "ui/typeahead/typeahead_dialogs.h"

#include <QStringList>

class FakeTypeaheadDialogs final : public TypeaheadDialogs {
public:
    QStringList scans;
    QStringList productSearches;
    QStringList customerSearches;
    std::optional<ChosenStoreProduct> productAnswer;
    std::optional<Customer> customerAnswer;

    QCoro::Task<bool> onHandleCustomerScan(QWidget *, QString text) override
    {
        scans << text;
        co_return text.trimmed().toLower().startsWith(QStringLiteral("cust#"));
    }
    QCoro::Task<std::optional<ChosenStoreProduct>> openStoreProductSearchDialog(
        QWidget *, QString initialSearch) override
    {
        productSearches << initialSearch;
        co_return productAnswer;
    }
    QCoro::Task<std::optional<Customer>> onOpenSelectCustomerDialog(
        QWidget *, QString initialSearch) override
    {
        customerSearches << initialSearch;
        co_return customerAnswer;
    }
};

// Installs a fake for as long as it lives.
class InstalledTypeaheadDialogs {
public:
    InstalledTypeaheadDialogs()
    {
        auto fake = std::make_unique<FakeTypeaheadDialogs>();
        m_fake = fake.get();
        TypeaheadDialogs::setInstance(std::move(fake));
    }
    ~InstalledTypeaheadDialogs() { TypeaheadDialogs::setInstance(nullptr); }
    InstalledTypeaheadDialogs(const InstalledTypeaheadDialogs &) = delete;
    InstalledTypeaheadDialogs &operator=(const InstalledTypeaheadDialogs &) = delete;

    FakeTypeaheadDialogs &operator*() const { return *m_fake; }
    FakeTypeaheadDialogs *operator->() const { return m_fake; }

private:
    FakeTypeaheadDialogs *m_fake;
};
