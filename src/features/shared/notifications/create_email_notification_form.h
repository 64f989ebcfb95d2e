#pragma once
// The body of an e-mail composer: recipient address, subject, text and
// attachments. It sends nothing: its owner places it in its own form with
// its own send button, and gets the whole, current EmailCreateFormData
// after every change, attachments already in Base64 so that the data can
// be sent as it stands.
//
//   auto *form = new CreateEmailNotificationForm({ .initialFormData = data,
//       .onChanged = [this](const EmailCreateFormData &now) { m_email = now; } });
//   ... on send: if (!form->validate()) return; build the request from m_email

#include "data/models/notification_requests/notification_request_model.h"
#include "data/support/cubit/cubit.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalFilePickerWidget;
class GlobalTextFieldWidget;
struct FileReference;

struct EmailCreateFormData {
    QString recipientEmail = {};
    QString subject = {};
    QString body = {};
    QList<Base64EncodedFile> attachments = {};

    bool operator==(const EmailCreateFormData &) const = default;

    struct Changes {
        std::optional<QString> recipientEmail = {};
        std::optional<QString> subject = {};
        std::optional<QString> body = {};
        std::optional<QList<Base64EncodedFile>> attachments = {};
    };
    EmailCreateFormData copyWith(Changes changes) const;
};

struct CreateEmailNotificationFormState {
    EmailCreateFormData formData = {};
    bool operator==(const CreateEmailNotificationFormState &) const = default;
};

class CreateEmailNotificationFormCubit : public Cubit<CreateEmailNotificationFormState> {
    Q_OBJECT
public:
    explicit CreateEmailNotificationFormCubit(
        EmailCreateFormData initial, QObject *parent = nullptr);

    void onEmailRecipientChanged(const QString &text);
    void onEmailSubjectChanged(const QString &text);
    void onEmailBodyChanged(const QString &text);
    // Rebuilds the whole attachment list from the picker's files, in order;
    // when one cannot be read (or is no regular file, or is larger than the
    // bound) the attachments stay as they were.
    void onAttachmentsChanged(const QList<FileReference> &files);

    // The largest file one attachment may be.
    static constexpr qint64 kMaxAttachmentBytes = 10LL * 1024 * 1024;
};

class CreateEmailNotificationForm : public QWidget {
    Q_OBJECT
public:
    struct Args {
        EmailCreateFormData initialFormData = {};
        std::function<void(const EmailCreateFormData &)> onChanged = {};
    };
    explicit CreateEmailNotificationForm(Args args, QWidget *parent = nullptr);

    CreateEmailNotificationFormCubit *cubit() const { return m_cubit; }
    GlobalTextFieldWidget *recipientField() const { return m_recipient; }
    GlobalTextFieldWidget *subjectField() const { return m_subject; }
    GlobalFilePickerWidget *filePicker() const { return m_picker; }

    // The owner's validation of this form's fields: true when valid.
    bool validate();

private:
    CreateEmailNotificationFormCubit *m_cubit = nullptr;
    GlobalTextFieldWidget *m_recipient = nullptr;
    GlobalTextFieldWidget *m_subject = nullptr;
    GlobalTextFieldWidget *m_content = nullptr;
    GlobalFilePickerWidget *m_picker = nullptr;
};
