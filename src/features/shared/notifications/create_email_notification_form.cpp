/*
 * Keeps an e-mail's fields in one state holder and reports the whole data to the owner when it
 * changes. An edit runs from a field's callback to the cubit, which copies the data with that one
 * part replaced and emits it; the listener set up in the form's constructor then passes it on.
 * Picked files are read and encoded on the way, so the state holds their contents rather than
 * their paths.
 */
#include "features/shared/notifications/create_email_notification_form.h"

#include "data/support/files/bounded_file_read.h"
#include "data/support/files/file_download.h"
#include "data/support/validators/form_validator.h"
#include "l10n/localizations.h"
#include "ui/fields/global_file_picker_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/keyboard_traversal.h"

#include <QFile>
#include <QVBoxLayout>

// An absent change keeps the current value, while a present but empty one overwrites it: a subject
// of QString() clears the subject and leaves the recipient, body and attachments alone.
EmailCreateFormData EmailCreateFormData::copyWith(Changes changes) const
{
    EmailCreateFormData next = *this;
    if (changes.recipientEmail)
        next.recipientEmail = std::move(*changes.recipientEmail);
    if (changes.subject)
        next.subject = std::move(*changes.subject);
    if (changes.body)
        next.body = std::move(*changes.body);
    if (changes.attachments)
        next.attachments = std::move(*changes.attachments);
    return next;
}

CreateEmailNotificationFormCubit::CreateEmailNotificationFormCubit(
    EmailCreateFormData initial, QObject *parent)
    : Cubit(CreateEmailNotificationFormState { std::move(initial) }, parent)
{
}

void CreateEmailNotificationFormCubit::onEmailRecipientChanged(const QString &text)
{
    emitState({ state().formData.copyWith({ .recipientEmail = text }) });
}

void CreateEmailNotificationFormCubit::onEmailSubjectChanged(const QString &text)
{
    emitState({ state().formData.copyWith({ .subject = text }) });
}

void CreateEmailNotificationFormCubit::onEmailBodyChanged(const QString &text)
{
    emitState({ state().formData.copyWith({ .body = text }) });
}

void CreateEmailNotificationFormCubit::onAttachmentsChanged(const QList<FileReference> &files)
{
    // The new list is collected apart from the state and emitted only after the last file, so a
    // failure on the third of three files discards the two already read. With no files the loop is
    // skipped and an empty list is emitted, which clears the attachments.
    QList<Base64EncodedFile> attachments;
    for (const FileReference &file : files) {
        // Regular files within the attachment bound only (the picker names
        // larger ones); anything else leaves the attachments as they were.
        const BoundedFileRead read = readFileWithin(file.path, kMaxAttachmentBytes);
        if (read.status != BoundedFileRead::Status::ok)
            return;
        // Base64 is pure ASCII, so the Latin-1 conversion loses nothing. It turns three bytes into
        // four characters: a file of 10,485,760 bytes, the bound, becomes 13,981,016 characters.
        attachments << Base64EncodedFile { QString::fromLatin1(read.bytes.toBase64()),
            file.mimeType.value_or(QString()), sendableFileName(file.path) };
    }
    emitState({ state().formData.copyWith({ .attachments = std::move(attachments) }) });
}

CreateEmailNotificationForm::CreateEmailNotificationForm(Args args, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("createEmailNotificationForm"));
    const EmailCreateFormData initial = args.initialFormData;
    // Cubit and fields start from the same initial data, so what is shown matches the state before
    // the first edit. The form is the cubit's parent and deletes it.
    m_cubit = new CreateEmailNotificationFormCubit(initial, this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    // Left and right are taken out of the traversal keys, which leaves them free to move the caret
    // inside the text fields.
    const auto traversed = [column](QWidget *child) {
        KeyboardTraversalOptions options;
        options.arrowLeft = false;
        options.arrowRight = false;
        column->addWidget(new GlobalKeyboardTraversalWidget(child, options));
    };

    m_recipient = new GlobalTextFieldWidget({
        .autofocus = true,
        .initialValue = initial.recipientEmail,
        .labelText = t().recipient() + QStringLiteral(" *"),
        .onChanged = [this](const QString &text) { m_cubit->onEmailRecipientChanged(text); },
        .validator = [](const QString &text) { return FormValidator::ensureValidEmail(text); },
        .keyboardType = FieldInputKind::text,
        .isRequired = true,
        .accessibleName = t().recipient(),
    });
    m_recipient->setObjectName(QStringLiteral("emailRecipientField"));
    traversed(m_recipient);

    m_subject = new GlobalTextFieldWidget({
        .initialValue = initial.subject,
        .labelText = t().subject(),
        .onChanged = [this](const QString &text) { m_cubit->onEmailSubjectChanged(text); },
    });
    m_subject->setObjectName(QStringLiteral("emailSubjectField"));
    traversed(m_subject);

    m_content = new GlobalTextFieldWidget({
        .initialValue = initial.body,
        .labelText = t().content(),
        .onChanged = [this](const QString &text) { m_cubit->onEmailBodyChanged(text); },
        .minLines = 3,
        .maxLines = 8,
    });
    m_content->setObjectName(QStringLiteral("emailContentField"));
    traversed(m_content);

    // The picker gets the same bound the cubit reads with; change them together, or files the
    // picker accepts would be refused later without a message.
    m_picker = new GlobalFilePickerWidget({
        .enabledMimeTypes = GlobalFilePickerEnabledMimeTypesENUM::all,
        .onFilesChanged
        = [this](const QList<FileReference> &files) { m_cubit->onAttachmentsChanged(files); },
        .maxFileBytes = CreateEmailNotificationFormCubit::kMaxAttachmentBytes,
    });
    m_picker->setObjectName(QStringLiteral("emailAttachmentsPicker"));
    traversed(m_picker);

    // The callback is moved into the listener because args ends with the constructor.
    auto onChanged = std::move(args.onChanged);
    m_cubit->listen(this,
        [onChanged](const CreateEmailNotificationFormState &previous,
            const CreateEmailNotificationFormState &current) {
            // An empty callback is allowed and skipped, since calling one would throw. Comparing
            // the whole data also spares the owner a call when a field reports the text it already
            // had.
            if (onChanged && previous.formData != current.formData)
                onChanged(current.formData);
        });
}

// Only the recipient decides the result; subject, content and attachments may all be empty.
bool CreateEmailNotificationForm::validate()
{
    return !m_recipient->errorText();
}
