/*
 * Edits several texts on tabs and closes with a list of results in tab order. The constructor
 * builds a field and a page per tab and hands the pages to the tab view, whose callback keeps
 * m_current on the visible tab. Submitting reads all the fields, while the delete shortcut clears
 * the current one. m_tabs keeps the initial texts for the comparison, so m_tabs and m_fields must
 * keep the same length and order.
 */
#include "ui/dialogs/global_textarea_multiple_dialog.h"

#include "l10n/formatting.h"
#include "ui/dialogs/text_entry.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/tabs/global_tabs.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace {
GlobalDialogArgs multipleFrame(
    const QString &title, const GlobalTextareaMultipleDialogOptions &options)
{
    GlobalDialogArgs args;
    args.title = title;
    args.subtitle = options.dialogSubtitle;
    args.contentPadding = QMargins();
    return args;
}

// One tab's content: the entry, its Clear button and the submit button.
QWidget *tabContent(QPlainTextEdit *field, bool highlighted, std::function<void()> onSubmit,
    std::function<void()> onUp)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (highlighted)
        field->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; }")
                                 .arg(FixedColors::paleYellow.name()));
    KeyboardTraversalOptions traversal;
    traversal.arrowLeft = false;
    traversal.arrowRight = false;
    traversal.arrowDown = false;
    traversal.tab = false;
    // Up at the top line goes back to the tab bar; elsewhere it moves the cursor.
    traversal.arrowUp = false;
    column->addWidget(new GlobalKeyboardTraversalWidget(field, traversal, page));
    addKeyHandler(field, [field, onUp](const QKeyEvent &event) {
        // textCursor() returns a copy, so moving the probe leaves the visible cursor alone. The
        // move fails when there is no line above, which marks the top line; on the second of three
        // lines it succeeds and the key is ignored here.
        QTextCursor probe = field->textCursor();
        const bool onTopLine = !probe.movePosition(QTextCursor::Up);
        if (event.type() == QEvent::KeyPress && event.key() == Qt::Key_Up
            && event.modifiers() == Qt::NoModifier && onTopLine) {
            onUp();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    column->addSpacing(4);
    column->addWidget(GlobalButtonText::withShortcutHint(
                          t().textAreaClearButton(), [field] { field->clear(); },
                          ShortcutsHelper::defined().delete_, {}, page),
        0, Qt::AlignRight);
    column->addSpacing(20);
    column->addWidget(
        GlobalButtonPrimary::submit(std::move(onSubmit), { .expandWidth = true }, page));
    return page;
}
} // namespace

// A given index is returned as it stands, even if that tab's text is empty. Without one, the texts
// "", "x", "y" give 1, and a list with no text at all gives 0.
int GlobalTextareaMultipleDialog::initialTab(
    const QList<TextareaMultipleDialogTab> &tabs, std::optional<int> given)
{
    if (given)
        return *given;
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        if (!tabs[i].text.isEmpty())
            return int(i);
    }
    return 0;
}

// m_tabs is declared before m_current, so it is already filled when initialTab reads it. Swapping
// the two members would have initialTab read the list before it is built.
GlobalTextareaMultipleDialog::GlobalTextareaMultipleDialog(const QString &title,
    QList<TextareaMultipleDialogTab> tabs, GlobalTextareaMultipleDialogOptions options,
    QWidget *parent)
    : GlobalDialog(multipleFrame(title, options), parent)
    , m_tabs(std::move(tabs))
    , m_current(initialTab(m_tabs, options.initialTabIndex))
{
    setObjectName(QStringLiteral("globalTextareaMultipleDialog"));
    QList<GlobalTab> descriptors;
    QList<QWidget *> views;
    for (const TextareaMultipleDialogTab &tab : std::as_const(m_tabs)) {
        descriptors << GlobalTab { tab.title };
        auto *field = makeMultiLineEntry(tab.text, 5, nullptr);
        field->setAccessibleName(tab.title);
        m_fields << field;
        // m_view is still null here. The handler reads it through this when the key is pressed,
        // after the view has been created below.
        views << tabContent(
            field, tab.highlighted, [this] { submit(); }, [this] { m_view->focusTabBar(); });
    }
    m_view = new GlobalTabViewHorizontalWidget({ .tabs = descriptors,
        .views = views,
        .initialIndex = m_current,
        .extent = 500,
        .onTabChanged = [this](int index) { m_current = index; },
        .onEnterContent =
            [this](int index) {
                if (index >= 0 && index < m_fields.size())
                    m_fields[index]->setFocus(Qt::TabFocusReason);
            } });
    setContent(new GlobalFormShortcuts(m_view,
        { .onSubmit = [this] { submit(); },
            .onDelete =
                [this] {
                    if (m_current >= 0 && m_current < m_fields.size())
                        m_fields[m_current]->clear();
                } }));
}

void GlobalTextareaMultipleDialog::showEvent(QShowEvent *event)
{
    GlobalDialog::showEvent(event);
    if (m_focused || m_fields.isEmpty())
        return;
    // Set once, so a later show does not move the focus again.
    m_focused = true;
    // The current tab's content takes the focus, which puts the cursor in its field.
    QPlainTextEdit *field = m_fields.value(m_current);
    // Deferred until the event loop runs again, after this show event has been handled. With the
    // field as context, the call is dropped if the field is deleted first.
    if (field)
        QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
}

// Empty texts pass. With initial texts "a" and "b " left untouched, the results are "a" unchanged
// and "b" changed, because the initial text is compared untrimmed.
void GlobalTextareaMultipleDialog::submit()
{
    QList<TextareaMultipleDialogResult> results;
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        const QString text = trimmedDialogText(m_fields[i]->toPlainText());
        results.append({ text, text != m_tabs[i].text });
    }
    closeWith(results);
}

QCoro::Task<std::optional<QList<TextareaMultipleDialogResult>>> GlobalTextareaMultipleDialog::open(
    QWidget *context, QString title, QList<TextareaMultipleDialogTab> tabs,
    GlobalTextareaMultipleDialogOptions options)
{
    auto *dialog = new GlobalTextareaMultipleDialog(title, std::move(tabs), options, context);
    co_return co_await awaitResult<QList<TextareaMultipleDialogResult>>(dialog);
}
