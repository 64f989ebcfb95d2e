#pragma once
// The type of an existing customer on its card. Choosing another type
// opens the customer dialog on this customer with the new type preset, so
// the data the new type needs is completed before anything is saved;
// cancelling it puts the dropdown back on the type it showed.
//
//   auto *type = new CustomerTypeDropdown(screens, customer, [](const Customer &saved) { ... });

#include "data/models/customers/customer_model.h"
#include "features/customers/customer_screens.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "ui/dropdowns/global_drop_down_button_widget.h"
class QHBoxLayout;

class CustomerTypeDropdown final : public QWidget {
    Q_OBJECT
public:
    CustomerTypeDropdown(CustomerScreens screens, Customer customer,
        std::function<void(const Customer &)> onCustomerSaved, QWidget *parent = nullptr);

    CustomerTypeENUM selectedType() const { return m_selected; }
    DropdownButtonCore *dropdown() const { return m_dropdown; }
    // What a choice in the menu does.
    void choose(CustomerTypeENUM type);

private:
    void build();
    QCoro::Task<> runEdit(CustomerTypeENUM type, CustomerTypeENUM before);

    CustomerScreens m_screens;
    Customer m_customer;
    std::function<void(const Customer &)> m_onCustomerSaved;
    CustomerTypeENUM m_selected;
    QHBoxLayout *m_row;
    QPointer<DropdownButtonCore> m_dropdown;
};
