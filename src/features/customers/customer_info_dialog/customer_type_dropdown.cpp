/*
 * Shows a customer's type in a dropdown and turns a new choice into an edit. choose() takes over
 * the new type at once and starts runEdit(), which waits for the customer dialog. A save goes to
 * the callback, and a cancel restores the earlier type through build().
 */
#include "features/customers/customer_info_dialog/customer_type_dropdown.h"

#include "data/support/flows/start_flow.h"
#include "features/customers/customer_edit/customer_edit_dialog.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"

#include <QHBoxLayout>

CustomerTypeDropdown::CustomerTypeDropdown(CustomerScreens screens, Customer customer,
    std::function<void(const Customer &)> onCustomerSaved, QWidget *parent)
    : QWidget(parent)
    , m_screens(std::move(screens))
    , m_customer(std::move(customer))
    , m_onCustomerSaved(std::move(onCustomerSaved))
    , m_selected(m_customer.customerType)
    , m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("customerTypeDropdown"));
    m_row->setContentsMargins(0, 0, 0, 0);
    build();
}

void CustomerTypeDropdown::build()
{
    if (m_dropdown) {
        m_dropdown->hide();
        m_dropdown->deleteLater();
    }
    using Type = CustomerTypeENUM;
    QList<Type> types { Type::person, Type::company };
    // The b2b entry is offered only to tenants with that extension; it is read anew on each build.
    if (shared_device::info().tenantHasB2BExtension())
        types << Type::b2b;
    auto *dropdown = new GlobalDropDownButtonWidget<Type>(
        { .items = types,
            .itemLabel = [](const Type &type) { return label(type); },
            .value = m_selected,
            .onChanged =
                [this](const std::optional<Type> &type) {
                    // An empty choice is ignored, so m_selected always holds a type.
                    if (type)
                        choose(*type);
                } },
        { .isRequired = true, .width = 200 });
    dropdown->setFocusPolicy(Qt::NoFocus);
    dropdown->setAccessibleName(t().type());
    m_row->addWidget(dropdown, 0, Qt::AlignLeft);
    m_dropdown = dropdown;
}

void CustomerTypeDropdown::choose(CustomerTypeENUM type)
{
    // Choosing the type already shown must not open the dialog.
    if (type == m_selected)
        return;
    const CustomerTypeENUM before = m_selected;
    m_selected = type;
    startFlow(this, runEdit(type, before));
}

QCoro::Task<> CustomerTypeDropdown::runEdit(CustomerTypeENUM type, CustomerTypeENUM before)
{
    const QPointer<CustomerTypeDropdown> self(this);
    const auto saved = co_await CustomerEditDialog::open(
        this, m_screens, { .customer = m_customer, .customerType = type });
    // The dialog can stay open longer than this widget lives, so no member is touched before this
    // check.
    if (!self)
        co_return;
    if (!saved) {
        // The menu cannot be set from outside: a fresh one shows the old type.
        m_selected = before;
        build();
        co_return;
    }
    // The dropdown keeps its old m_customer; the receiver is expected to load the saved one and
    // replace this widget.
    if (m_onCustomerSaved)
        m_onCustomerSaved(*saved);
}
