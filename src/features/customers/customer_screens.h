#pragma once
// What every customer screen works with: the repositories the application
// root made, the sale at the till (when there is one) and the few links
// the shell puts in, so that the customer folders include none of the
// screens that open them.
//
//   CustomerScreens screens = customerScreens(repositories, session); // the shell's
//   const auto saved = co_await CustomerEditDialog::open(this, screens, { .customer = c });

#include "data/models/customers/customer_model.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class AccountingRepository;
class ConsentRepository;
class CountryRepository;
class CustomerGroupRepository;
class CustomerRepository;
class NotificationRepository;
class SaleCubit;
class StoreRepository;
struct OrderRepositories;
class TemplateRepository;
class QWidget;

struct CustomerScreens {
    CustomerRepository *customers = nullptr;
    ConsentRepository *consents = nullptr;
    NotificationRepository *notifications = nullptr;
    TemplateRepository *templates = nullptr;
    AccountingRepository *accounting = nullptr;
    CustomerGroupRepository *customerGroups = nullptr;
    CountryRepository *countries = nullptr;
    // The card's orders (its orders tab and recent orders) and the messages
    // tab's store choice; without them those views stay empty.
    std::shared_ptr<const OrderRepositories> orders = {};
    StoreRepository *stores = nullptr;
    // The sale at the till; none before the signed-in frame made it.
    SaleCubit *sale = nullptr;
    // The signed-in user is a tenant administrator (credit limit and
    // payment terms are theirs to change).
    std::function<bool()> isTenantAdmin = {};
    // The tenant has the loyalty points extension; without it, as the
    // device information says.
    std::function<bool()> tenantHasLoyalty = {};
    // The customer card, with the search's refresh to run when it changed
    // the customer; without it rows offer no "View".
    std::function<void(QWidget *context, Customer customer, std::function<void()> refresh)>
        openCustomerCard = {};
    // The primary-customer search of the customer form: the chosen company,
    // or none. `editedCustomerUid` cannot be chosen.
    std::function<QCoro::Task<std::optional<Customer>>(
        QWidget *context, CustomerScreens screens, QString editedCustomerUid)>
        openParentCustomerSearch = {};
};
