/*
 * Shows a free-text note in two forms and runs the dialog that edits one of them. The list cell
 * keeps the full note in m_args.text, while its read-only field shows a one-line copy. A click or
 * Enter starts a coroutine that opens the dialog, waits for it to end, and stores and reports the
 * text only if it was saved and differs. The note box lays out its parts once, in the constructor,
 * and leaves editing to onEdit; its colours follow isInternal.
 */
#include "ui/fields/global_note_widgets.h"

#include "data/support/flows/start_flow.h"
#include "l10n/localizations.h"
#include "ui/dialogs/window_await.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/keyboard_handler.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

NoteTextDialog::NoteTextDialog(QWidget *parent, const QString &title, const QString &text)
    : QDialog(parent)
    , m_start(text)
{
    setWindowTitle(title);
    // It draws its own heading and closes by its own buttons and Esc, as the
    // kit's dialogs do: a window manager's title bar above the heading (a
    // store's desktop) offered to minimise and maximise it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto *heading = new QLabel(title);
    heading->setTextFormat(Qt::PlainText);
    setTextStyle(heading, TextStyleRole::titleLarge);
    column->addWidget(heading);
    m_editor = new QPlainTextEdit;
    m_editor->setPlainText(text);
    m_editor->setAccessibleName(title);
    m_editor->setMinimumSize(420, 160);
    m_editor->setTabChangesFocus(true);
    column->addWidget(m_editor);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(GlobalButtonSecondary::closeOrDismiss(t().cancel(), [this] { reject(); }));
    auto *save = GlobalButtonPrimary::submit([this] {
        if (m_ended)
            return;
        // The start text is compared untrimmed, so saving "abc " untouched gives "abc" and counts
        // as changed.
        const QString trimmed = m_editor->toPlainText().trimmed();
        // Set before accept(), because open() reads m_result once the close has ended its wait.
        // Cancelling never sets it and so returns none.
        m_result = TextareaResult { trimmed, trimmed != m_start };
        accept();
    });
    save->setLabel(t().save());
    buttons->addWidget(save);
    column->addLayout(buttons);
    KeyboardHandlerCallbacks keys;
    keys.onEscape = [this] {
        reject();
        return KeyResult::handled;
    };
    addKeyHandler(this, std::move(keys));
    // Ctrl Enter saves, as the save button's hint says.
    addKeyHandler(this, [save](const QKeyEvent &event) {
        if (ShortcutsHelper::defined().submit.activator().accepts(event)) {
            save->click();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
}

// accept() and reject() both end here. QDialog::done() emits finished(), so without the flag a
// second close, such as Esc right after Save, would announce the end twice.
void NoteTextDialog::done(int result)
{
    if (m_ended)
        return;
    m_ended = true;
    QDialog::done(result);
}

QCoro::Task<std::optional<TextareaResult>> NoteTextDialog::open(
    QWidget *parent, const QString &title, const QString &text)
{
    // title and text are references, and text belongs to the cell, which may be gone by the time
    // the wait ends. They are read only here, before the co_await; the constructor keeps its own
    // copy of text.
    auto *dialog = new NoteTextDialog(parent, title, text);
    // Taken when the dialog shows.
    dialog->m_editor->setFocus(Qt::OtherFocusReason);
    const WindowEnd end = co_await awaitWindow(dialog);
    // The dialog is reached through end and not through the raw pointer, and a null here counts as
    // a cancel.
    const auto *closed = end.window<NoteTextDialog>();
    co_return closed ? closed->m_result : std::nullopt;
}

void GlobalListItemTextDialogFieldWidget::showNote(
    const QString &text, const QString &accessibleName)
{
    // The stored text keeps its line breaks for the dialog. Only the copy put in the field has
    // them turned into spaces, so a note of two lines "a" and "b" shows as "a b".
    m_args.text = text;
    m_args.accessibleName = accessibleName;
    m_field->setText(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    m_field->editor()->setAccessibleName(accessibleName.isEmpty() ? t().note() : accessibleName);
}

GlobalListItemTextDialogFieldWidget::GlobalListItemTextDialogFieldWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    auto *icon = new KitIconWidget(KitIcon::edit, 16);
    m_field = new GlobalTextFieldWidget({
        .readOnly = true,
        .initialValue = QString(m_args.text).replace(QLatin1Char('\n'), QLatin1Char(' ')),
        .suffixIcon = icon,
        .onTap = [this] { openDialog(); },
        .decoration = FieldDecoration::cell,
        .moveFocusOnArrowLeft = true,
        .moveFocusOnArrowRight = true,
        .accessibleName = m_args.accessibleName.isEmpty() ? t().note() : m_args.accessibleName,
    });
    KeyboardTraversalOptions traversal;
    traversal.tab = false;
    auto *moves = new GlobalKeyboardTraversalWidget(m_field, traversal);
    KeyboardHandlerCallbacks keys;
    keys.onEnter = [this] {
        openDialog();
        return KeyResult::handled;
    };
    KeyboardHandlerOptions options;
    options.canRequestFocus = false;
    auto *handler = new GlobalKeyboardHandlerWidget(moves, std::move(keys), std::move(options));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(handler);
    setFocusProxy(m_field);
}

void GlobalListItemTextDialogFieldWidget::openDialog()
{
    // Both the tap and Enter arrive here, and a second one while the dialog is up must not start
    // another flow.
    if (m_open)
        return;
    m_open = true;
    startFlow(this, runDialog());
}

QCoro::Task<> GlobalListItemTextDialogFieldWidget::runDialog()
{
    // The row can be destroyed while the dialog is open, so after the wait this guard is checked
    // before any member is touched.
    QPointer<GlobalListItemTextDialogFieldWidget> self(this);
    std::optional<TextareaResult> result;
    // Started by a click or a key: this flow catches everything itself.
    try {
        result = co_await NoteTextDialog::open(window(), t().note(), m_args.text);
    } catch (...) {
        // A failure counts as a cancel. Letting it out would skip the reset of m_open below, and
        // the cell would never open its dialog again.
        result.reset();
    }
    if (!self)
        co_return;
    m_open = false;
    if (!result || !result->changed)
        co_return;
    // Stored and shown before the callback, so a handler that asks for text() gets the new note.
    m_args.text = result->text;
    m_field->setText(QString(result->text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (m_args.onChanged)
        m_args.onChanged(result->text);
}

GlobalEditableNoteWidget::GlobalEditableNoteWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    auto *outer = new QVBoxLayout(this);
    const bool empty = m_args.note.isEmpty();
    // Without a note the margins are zero and paintEvent() draws no box, so only the button is
    // left. With one, the 12 on the left leaves 8 pixels between the 4-pixel stripe and the
    // content.
    outer->setContentsMargins(empty ? 0 : 12, empty ? 0 : 8, empty ? 0 : 8, empty ? 0 : 8);
    outer->setSpacing(4);
    GlobalButtonText *edit = nullptr;
    if (m_args.onEdit) {
        ButtonArgs named;
        named.label = editLabel();
        named.icon = KitIcon::edit;
        named.color = accent();
        edit = new GlobalButtonText(named, m_args.onEdit);
    }
    if (empty) {
        if (edit) {
            auto *row = new QHBoxLayout;
            row->addWidget(edit);
            row->addStretch();
            outer->addLayout(row);
        }
        // With no note and no way to add one, the widget hides itself and so takes no room in its
        // parent's layout.
        setVisible(edit != nullptr);
        return;
    }
    const QString colour = accent().name(QColor::HexRgb);
    if (m_args.title) {
        auto *title = new QLabel(*m_args.title);
        title->setTextFormat(Qt::PlainText);
        setTextStyle(title, TextStyleRole::titleSmall);
        title->setStyleSheet(QStringLiteral("color: %1; font-weight: 700;").arg(colour));
        outer->addWidget(title);
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    auto *icon = new KitIconWidget(KitIcon::note, 26);
    icon->setColor(accent());
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *text = new QLabel(m_args.note);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextStyle(text, TextStyleRole::bodyMedium);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    // The height is held between one line and five: at a line spacing of 20 the limit is 102
    // pixels, and what lies beyond is not shown.
    const int line = text->fontMetrics().lineSpacing();
    text->setMinimumHeight(line);
    text->setMaximumHeight(line * 5 + 2);
    row->addWidget(text, 1);
    if (edit) {
        row->addSpacing(16);
        row->addWidget(edit, 0, Qt::AlignTop);
    }
    outer->addLayout(row);
}

QString GlobalEditableNoteWidget::editLabel() const
{
    if (!m_args.note.isEmpty())
        return t().edit();
    return m_args.isInternal ? t().orderInternalNote() : t().visibleNote();
}

QColor GlobalEditableNoteWidget::accent() const
{
    return m_args.isInternal ? FixedColors::olive : FixedColors::amber;
}

QColor GlobalEditableNoteWidget::background() const
{
    return m_args.isInternal ? FixedColors::paleYellow : FixedColors::sand;
}

void GlobalEditableNoteWidget::paintEvent(QPaintEvent *)
{
    if (m_args.note.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 10, 10);
    // The clip comes first so that the square fills below, and with them the stripe's left
    // corners, follow the rounded outline. The stripe is painted second, to lie over the
    // background.
    painter.setClipPath(box);
    painter.fillRect(rect(), background());
    painter.fillRect(QRect(0, 0, 4, height()), accent());
}
