#pragma once
// An SMS to one customer or to several mobile numbers. The backend sends
// it: one notification of type SMS is posted per recipient, one after the
// other, tied to the customer, order, purchase order and goods receipt the
// caller names, so that it shows in their message histories.
//
//   const auto sent = co_await CreateSmsNotificationDialog::open(this, notifications,
//       { .customerUid = customer.uid, .recipientMobileNumber = customer.mobile,
//           .recipientName = customer.name });
//   if (sent) ... every recipient got it
//
// A send that fails part-way leaves the dialog open; the recipients that
// got the message are remembered (with its text), and the next send passes
// them over, so no one gets the same SMS twice by a retry.

#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalButtonBody;
class GlobalPhoneNumberInputWidget;
class GlobalTextFieldWidget;
class NotificationRepository;
class QAbstractScrollArea;
class QLabel;
class QVBoxLayout;
struct CustomerMessage;

// One message that reached one recipient in this dialog.
struct SentSms {
    QString recipient = {};
    QString message = {};
    bool operator==(const SentSms &) const = default;
};

struct CreateSmsNotificationState {
    AsyncState<> sendState = {};
    QList<SentSms> sent = {}; // in the order sent

    bool operator==(const CreateSmsNotificationState &) const = default;

    // The recipients that got this text.
    QList<QString> recipientsSent(const QString &message) const;
};

// The records the messages concern; empty ones are not sent.
struct SmsNotificationLinks {
    std::optional<QString> customerUid = {};
    std::optional<QString> orderUid = {};
    std::optional<QString> purchaseOrderUid = {};
    std::optional<QString> receivementUid = {};
};

class CreateSmsNotificationCubit : public Cubit<CreateSmsNotificationState> {
    Q_OBJECT
public:
    using Links = SmsNotificationLinks;

    explicit CreateSmsNotificationCubit(
        NotificationRepository &repository, QObject *parent = nullptr);

    // Every recipient in order that has not had this text yet, stopping at
    // the first failure. Ignored while a send is under way.
    QCoro::Task<> onSendCustomerSMSMessage(CustomerMessage message, Links links = {});

private:
    NotificationRepository &m_repository;
};

// "(" count " / " allowed ")" and the number of parts, right-aligned.
class SmsCounterWidget : public QWidget {
    Q_OBJECT
public:
    explicit SmsCounterWidget(const QString &text = {}, QWidget *parent = nullptr);
    void setText(const QString &text);

    // "(161 / 306)"
    static QString lengthText(const QString &text);
    // " SMS count: 2"
    static QString partsText(const QString &text);

    QLabel *lengthLabel() const { return m_length; }
    QLabel *partsLabel() const { return m_parts; }

private:
    QLabel *m_length;
    QLabel *m_parts;
};

// One phone field, or a list of them with add and remove.
class CreateSmsRecipientFieldsWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool allowMultipleRecipients = false;
        QList<QString> initialRecipients = {};
        // A fresh copy of the whole list after every change.
        std::function<void(QList<QString>)> onChanged = {};
        // Where Enter in the last field sends the focus.
        std::function<void()> onLastSubmitted = {};
        // The first field takes the focus when it opens empty.
        bool autofocusWhenEmpty = true;
    };
    explicit CreateSmsRecipientFieldsWidget(Args args, QWidget *parent = nullptr);

    const QList<QString> &recipients() const { return m_recipients; }
    QList<GlobalPhoneNumberInputWidget *> fields() const;
    // The row's remove button, null while it has none.
    GlobalButtonBody *removeButton(int row) const;
    GlobalButtonBody *addButton() const { return m_add; }

    // Validates every field; true when all are valid.
    bool validate();
    void onAddRecipient();
    void onDeleteRecipient(int row);

private:
    struct Row {
        QWidget *widget = nullptr;
        GlobalPhoneNumberInputWidget *field = nullptr;
        GlobalButtonBody *remove = nullptr;
    };
    Row makeRow(int position, const QString &value);
    void relabel();
    void fitRows();
    void report();
    void focusField(int row);
    int rowOf(const QWidget *widget) const;

    Args m_args;
    QList<QString> m_recipients;
    QList<Row> m_rows;
    QVBoxLayout *m_list = nullptr;
    QAbstractScrollArea *m_scroll = nullptr;
    GlobalButtonBody *m_add = nullptr;
};

struct CreateSmsNotificationDialogArgs {
    std::optional<QString> customerUid = {};
    std::optional<QString> orderUid = {};
    std::optional<QString> purchaseOrderUid = {};
    std::optional<QString> receivementUid = {};
    std::optional<QString> recipientMobileNumber = {}; // the first recipient
    std::optional<QString> recipientName = {}; // for the title only
    std::optional<QString> initialMessage = {};
    bool allowMultipleRecipients = false;
};

class CreateSmsNotificationDialog : public GlobalDialog {
    Q_OBJECT
public:
    CreateSmsNotificationDialog(NotificationRepository &repository,
        CreateSmsNotificationDialogArgs args, QWidget *parent = nullptr);
    ~CreateSmsNotificationDialog() override;

    // True once every recipient got the message; none when closed otherwise.
    static QCoro::Task<std::optional<bool>> open(QWidget *context,
        NotificationRepository &repository, CreateSmsNotificationDialogArgs args = {});

    // "Send SMS", and " to <name>" when a name is given.
    static QString titleText(const std::optional<QString> &recipientName);

    CreateSmsNotificationCubit *cubit() const { return m_cubit; }
    CreateSmsRecipientFieldsWidget *recipientFields() const { return m_recipientFields; }
    GlobalTextFieldWidget *messageField() const { return m_message; }
    SmsCounterWidget *counter() const { return m_counter; }
    GlobalButtonBody *sendButton() const { return m_send; }
    // Who got the message already, shown after a failed send.
    QLabel *sentNote() const { return m_sentNote; }
    const QList<QString> &recipients() const { return m_recipients; }

    void onConfirm();

private:
    void refreshSentNote();
    void onStateChanged(
        const CreateSmsNotificationState &previous, const CreateSmsNotificationState &current);

    CreateSmsNotificationDialogArgs m_args;
    CreateSmsNotificationCubit *m_cubit = nullptr;
    QList<QString> m_recipients;
    CreateSmsRecipientFieldsWidget *m_recipientFields = nullptr;
    GlobalTextFieldWidget *m_message = nullptr;
    SmsCounterWidget *m_counter = nullptr;
    QLabel *m_sentNote = nullptr;
    GlobalButtonBody *m_send = nullptr;
    bool m_overlayShown = false;
};
