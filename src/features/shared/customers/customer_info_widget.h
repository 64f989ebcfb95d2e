#pragma once
// The customer box of the sale screen: the order's customer address (name,
// e-mail, mobile, one-line address) and the contact person when one is set.
// It takes the focus; Enter or a click runs onTap, and while it has the
// focus the Enter hint "To edit / remove" shows under it. The customer card
// shows the same box.

#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_address_model.h"

#include <QWidget>

#include <functional>
#include <optional>

class GlobalInfoBoxWidget;

class CustomerInfoWidget : public QWidget {
    Q_OBJECT
public:
    CustomerInfoWidget(const std::optional<CustomerContact> &contact, const OrderAddress &address,
        std::function<void()> onTap, QWidget *parent = nullptr);

    // The focusable box.
    QWidget *box() const;

private:
    GlobalInfoBoxWidget *m_info = nullptr;
};
