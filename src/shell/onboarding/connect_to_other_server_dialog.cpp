/*
 * Asks for a backend address and hands it to the coroutine that opened the dialog. Edits go
 * through onChanged(), which expands shortcut words and keeps the not-encrypted note in step with
 * the address. Enter in the field, the Connect button and the form shortcut meet in submit(),
 * which closes the dialog with the field's text.
 */
#include "shell/onboarding/connect_to_other_server_dialog.h"

#include "l10n/localizations.h"
#include "shell/onboarding/environment_addresses.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QVBoxLayout>

ConnectToOtherServerDialog::ConnectToOtherServerDialog(std::optional<QString> url, QWidget *parent)
    : GlobalDialog({ .title = t().onboardingLinkDeviceConnectToOtherServerLabelText() }, parent)
{
    setObjectName(QStringLiteral("connectToOtherServerDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_url = new GlobalTextFieldWidget({
        .autofocus = true,
        .initialValue = url.value_or(QString()),
        .labelText = t().url(),
        .onSubmitted = [this](const QString &) { submit(); },
        .onChanged = [this](const QString &text) { onChanged(text); },
        .validator = validateEnvironmentUrl,
        .keyboardType = FieldInputKind::text,
    });
    column->addWidget(m_url);
    m_note = new QLabel(t().environmentUrlNotEncryptedNote());
    m_note->setObjectName(QStringLiteral("unencryptedConnectionNote"));
    m_note->setProperty("role", QStringLiteral("fieldError"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    // Decided here as well, because a pre-filled address can be plain HTTP before the first edit.
    m_note->setVisible(isUnencryptedEnvironmentUrl(m_url->text()));
    column->addWidget(m_note);
    auto *connect = new GlobalButtonPrimary(
        { .label = t().connect(), .expandWidth = true }, [this] { submit(); });
    connect->setObjectName(QStringLiteral("connectToOtherServerSubmit"));
    column->addWidget(connect);
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { submit(); } }));
}

void ConnectToOtherServerDialog::onChanged(const QString &text)
{
    // A shortcut is replaced as soon as its last letter is typed. The note has to be judged by the
    // expanded address: "local" itself has no scheme, so testing the typed word would hide the
    // note.
    if (const auto expanded = environmentUrlForShortcut(text)) {
        m_url->setText(*expanded);
        m_note->setVisible(isUnencryptedEnvironmentUrl(*expanded));
        return;
    }
    m_note->setVisible(isUnencryptedEnvironmentUrl(text));
}

void ConnectToOtherServerDialog::submit()
{
    // While the field reports an error the dialog stays open and no result is given.
    if (m_url->errorText())
        return;
    closeWith(m_url->text());
}

QCoro::Task<std::optional<QString>> ConnectToOtherServerDialog::open(
    QWidget *context, std::optional<QString> url)
{
    auto *dialog = new ConnectToOtherServerDialog(std::move(url), context);
    co_return co_await GlobalDialog::awaitResult<QString>(dialog);
}
