/*
 * Asks for one text in a line edit or a multi-line field and closes with the trimmed text and a
 * changed flag. The constructor creates one of the two fields, and the other methods reach it
 * through field(), text() and setText(), so clearing and submitting work the same for both. Enter
 * in the line edit, the confirm button and the form's submit shortcut lead to submit(), which
 * refuses an empty text and leaves the dialog open.
 */
#include "ui/dialogs/global_textarea_dialog.h"

#include "l10n/formatting.h"
#include "ui/dialogs/text_entry.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
GlobalDialogArgs textareaFrame(const QString &title, const GlobalTextareaDialogOptions &options)
{
    GlobalDialogArgs args;
    args.title = title;
    args.subtitle = options.dialogSubtitle;
    return args;
}
} // namespace

// The base class is built first, so textareaFrame still reads options before they are moved into
// m_options; the body uses m_options from then on.
GlobalTextareaDialog::GlobalTextareaDialog(
    const QString &title, GlobalTextareaDialogOptions options, QWidget *parent)
    : GlobalDialog(textareaFrame(title, options), parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("globalTextareaDialog"));
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget *field = nullptr;
    // Exactly one of m_line and m_multi is set here. The other stays null, and that null is how
    // the accessors tell the two modes apart.
    if (m_options.singleLine) {
        m_line = new QLineEdit(m_options.initialValue, form);
        connect(m_line, &QLineEdit::returnPressed, this, &GlobalTextareaDialog::submit);
        field = m_line;
    } else {
        m_multi = makeMultiLineEntry(m_options.initialValue, 5, form);
        field = m_multi;
    }
    field->setAccessibleName(title);
    field->setObjectName(QStringLiteral("textareaDialogField"));
    // Single line: up and down move to the neighbouring controls; in several
    // lines they move the cursor.
    KeyboardTraversalOptions traversal;
    traversal.arrowLeft = false;
    traversal.arrowRight = false;
    traversal.tab = false;
    traversal.arrowUp = m_options.singleLine;
    traversal.arrowDown = m_options.singleLine;
    column->addWidget(new GlobalKeyboardTraversalWidget(field, traversal, form));

    m_error = makeFieldErrorLabel(form);
    column->addWidget(m_error);

    column->addSpacing(4);
    auto *clearButton = GlobalButtonText::withShortcutHint(
        t().textAreaClearButton(), [this] { clear(); }, ShortcutsHelper::defined().delete_, {},
        form);
    column->addWidget(clearButton, 0, Qt::AlignRight);
    column->addSpacing(20);
    column->addWidget(GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().confirm(), .expandWidth = true }, form));

    setContent(new GlobalFormShortcuts(
        form, { .onSubmit = [this] { submit(); }, .onDelete = [this] { clear(); } }));
    field->setFocus();
    // Focus given to the dialog itself lands in the field.
    setFocusProxy(field);
}

QWidget *GlobalTextareaDialog::field() const
{
    return m_line ? static_cast<QWidget *>(m_line) : m_multi;
}

QString GlobalTextareaDialog::text() const
{
    return m_line ? m_line->text() : m_multi->toPlainText();
}

void GlobalTextareaDialog::setText(const QString &text)
{
    if (m_line)
        m_line->setText(text);
    else
        m_multi->setPlainText(text);
}

// An error from a refused submit stays visible, since the label is updated in submit() and not
// here.
void GlobalTextareaDialog::clear()
{
    setText(QString());
    field()->setFocus();
}

void GlobalTextareaDialog::submit()
{
    const QString entered = text();
    if (entered.isEmpty()) {
        showFieldError(field(), m_error, t().fieldIsRequired());
        return;
    }
    showFieldError(field(), m_error, QString());
    // Compared with the initial value untrimmed: an initial "note " left as it is answers "note"
    // with isChanged true.
    closeWith(TextareaDialogResult {
        trimmedDialogText(entered), trimmedDialogText(entered) != m_options.initialValue });
}

QCoro::Task<std::optional<TextareaDialogResult>> GlobalTextareaDialog::open(
    QWidget *context, QString title, GlobalTextareaDialogOptions options)
{
    auto *dialog = new GlobalTextareaDialog(title, std::move(options), context);
    co_return co_await awaitResult<TextareaDialogResult>(dialog);
}
