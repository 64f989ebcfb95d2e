#pragma once
// The parts of the order handling dialog around its rows: the completion
// options with the message and Complete, and the buttons on the right.

#include "features/orders/order_handling_open/order_handling_open_cubit.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class GlobalButtonBody;
class GlobalItemsActionDialogFormState;
class GlobalPhoneNumberInputWidget;
class GlobalTextFieldWidget;
class QLabel;
class QVBoxLayout;

// Until every row is marked, the hint that all must be; then the shipping
// label and pickup note boxes, SMS with its number, e-mail with its address,
// the message and Complete. It follows the state itself and stays while the
// dialog shows it, so a message being typed keeps its text and caret; the
// text is replaced only when the state pushes a new one (a channel turned
// on or off).
class OrderHandlingOpenSelectedActionsWidget final : public QWidget {
    Q_OBJECT
public:
    OrderHandlingOpenSelectedActionsWidget(OrderHandlingOpenCubit *cubit,
        GlobalItemsActionDialogFormState *form, std::function<void()> submit,
        QWidget *parent = nullptr);

    QLabel *hint() const { return m_hint; }
    GlobalTextFieldWidget *messageField() const { return m_message; }
    GlobalButtonBody *completeButton() const { return m_complete; }
    GlobalPhoneNumberInputWidget *phoneField() const;
    GlobalTextFieldWidget *emailField() const;

private:
    // What decides which options are shown; they are rebuilt when it changes.
    struct Layout {
        bool shipping = false;
        bool shippingOn = false;
        bool pickup = false;
        bool pickupOn = false;
        bool sms = false;
        bool email = false;
        bool operator==(const Layout &) const = default;
    };
    void render();
    void buildOptions(const OrderHandlingOpenState &state);

    QPointer<OrderHandlingOpenCubit> m_cubit;
    GlobalItemsActionDialogFormState *m_form = nullptr;
    QLabel *m_hint = nullptr;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_options = nullptr;
    QWidget *m_optionsBox = nullptr;
    GlobalTextFieldWidget *m_message = nullptr;
    GlobalButtonBody *m_complete = nullptr;
    QPointer<GlobalPhoneNumberInputWidget> m_phone;
    QPointer<GlobalTextFieldWidget> m_email;
    std::optional<Layout> m_layout;
    std::optional<QString> m_pushed;
};

struct OrderHandlingOpenRightSideActions {
    std::function<void()> showOrder;
    std::function<void(QWidget *anchor)> sendSms;
    std::function<void()> printShippingLabels;
};

// The buttons by the order handling's state and the device's printers.
QWidget *orderHandlingOpenRightSide(OrderHandlingOpenCubit *cubit,
    const OrderHandlingOpenState &state, OrderHandlingOpenRightSideActions actions);
