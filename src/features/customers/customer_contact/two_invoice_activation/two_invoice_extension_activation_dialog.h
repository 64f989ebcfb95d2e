#pragma once
// The wait for a contact's Two invoice sign-up: the backend sends the
// contact an activation link by SMS, and the contact is read again until
// it carries the extension.
//
// The contact is read one request at a time, the next read a fixed pause
// after the previous answer, so a slow backend never has reads piling up;
// and the wait ends after a stated bound with a message and a way to check
// again, so a contact that never confirms does not keep the dialog reading
// for ever. Closing the dialog stops the reads.
//
//   const auto activated = co_await TwoInvoiceExtensionActivationDialog::open(this, screens,
//       contact, customer.customerUid);

#include "data/models/customers/customer_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/customers/customer_screens.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class DelayedAction;

struct TwoInvoiceExtensionActivationState {
    AsyncData<CustomerContact> activationState = {};
    bool pollingError = false;
    // The bound passed without the extension; a check again restarts the wait.
    bool timedOut = false;
    bool operator==(const TwoInvoiceExtensionActivationState &) const = default;
};

struct TwoInvoiceActivationTiming {
    int pauseMs = 3000; // between an answer and the next read
    int boundMs = 10 * 60 * 1000; // how long the wait lasts
};

class TwoInvoiceExtensionActivationCubit final : public Cubit<TwoInvoiceExtensionActivationState> {
    Q_OBJECT
public:
    TwoInvoiceExtensionActivationCubit(CustomerRepository &customers, QString customerUid,
        CustomerContact contact, TwoInvoiceActivationTiming timing = {}, QObject *parent = nullptr);

    QCoro::Task<> onInit();
    // After the bound: waits once more.
    void onCheckAgain();
    bool isReading() const { return m_reading; }

protected:
    void onClose() override;

private:
    void startBound();
    void scheduleRead();
    QCoro::Task<> read();

    CustomerRepository &m_customers;
    QString m_customerUid;
    CustomerContact m_contact;
    TwoInvoiceActivationTiming m_timing;
    DelayedAction *m_pause;
    DelayedAction *m_bound;
    bool m_boundPassed = false;
    bool m_reading = false;
};

class TwoInvoiceExtensionActivationDialog final : public GlobalDialog {
    Q_OBJECT
public:
    TwoInvoiceExtensionActivationDialog(CustomerScreens screens, CustomerContact contact,
        QString customerUid, TwoInvoiceActivationTiming timing = {}, QWidget *parent = nullptr);
    ~TwoInvoiceExtensionActivationDialog() override;

    static QCoro::Task<std::optional<CustomerContact>> open(QWidget *context,
        CustomerScreens screens, CustomerContact contact, QString customerUid,
        TwoInvoiceActivationTiming timing = {});

    TwoInvoiceExtensionActivationCubit *cubit() const { return m_cubit; }

private:
    void react();
    TwoInvoiceExtensionActivationCubit *m_cubit;
    QWidget *m_timedOut = nullptr;
};

// Makes sure the contact has an e-mail and a mobile (asking to add them in
// the contact form, which then runs the activation itself), then waits for
// the activation: the activated or saved contact, or none.
QCoro::Task<std::optional<CustomerContact>> onAddTwoInvoiceToContact(
    QWidget *context, CustomerScreens screens, CustomerContact contact, Customer customer);
