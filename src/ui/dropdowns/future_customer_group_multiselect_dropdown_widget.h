#pragma once
// The multi-select over the tenant's customer groups, read from the backend
// once when it is made: a loading box meanwhile, an error panel with the
// localized failure when the read fails (it does not ask again by itself).

#include "data/models/customers/customer_model.h"
#include "ui/dropdowns/multi_select_dropdown_widget.h"

#include <QWidget>

#include <functional>

class CustomerGroupRepository;
class FutureBuilderBase;

class FutureCustomerGroupMultiselectDropdownWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QList<QString> selectedUids = {};
        std::function<void(const QList<CustomerGroup> &)> onChanged = {};
    };
    FutureCustomerGroupMultiselectDropdownWidget(
        CustomerGroupRepository &repository, Args args, QWidget *parent = nullptr);

    // The multi-select once the groups are there, else nullptr.
    MultiSelectDropdownWidget<CustomerGroup> *dropdown() const;
    FutureBuilderBase *builder() const { return m_builder; }

private:
    FutureBuilderBase *m_builder;
};
