/*
 * Shows a table value and lets it be edited in place. The text cell stacks a focusable display
 * over a line editor: Enter or focus opens the editor, typing runs through the formatters,
 * onChanged and the validation, Enter commits, and the loss of focus closes it. m_args.value is
 * the owner's value, m_effectiveValue the text last set or committed. Owner callbacks may delete
 * the cell, so a guarded pointer is checked after them before members are used again. The amount
 * cell wraps a text cell and converts between its text and whole hundredths.
 */
#include "ui/tables/global_editable_table_cell.h"

#include "api/api_helper.h"
#include "data/support/input_formatters/input_formatters.h"
#include "data/support/money/price.h"
#include "l10n/localizations.h"
#include "ui/fields/scan_refusal.h"
#include "ui/focus/focus_moves.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_floating_box.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/theme/app_theme.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace {
// The keypad flag is masked out so that Enter on the keypad counts as plain, while Shift, Ctrl or
// Alt with a key do not. Releases are not of the down kind and fail here.
bool isPlainPress(const QKeyEvent &event)
{
    return keyEventKind(event) == KeyEventKind::down
        && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

GlobalEditableTableCellWidget::GlobalEditableTableCellWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    m_effectiveValue = startText(m_args.value);
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    m_display = new GlobalFocusableTableCellWidget(nullptr,
        { .autofocus = m_args.autofocus,
            .canRequestFocus = true,
            .alignment = m_args.alignment,
            .color = m_args.color,
            .insets = QMargins(8, 0, 8, 0),
            .onFocusChange = [this](bool focused) {
                // Editing starts one event-loop turn later, as enableEditMode() moves the focus
                // itself and should not do so in the middle of a focus change. The focus is asked
                // again then, because it may already have gone on to another cell.
                if (focused && m_args.editOnFocus && m_args.editable)
                    QTimer::singleShot(0, this, [this] {
                        if (m_display->hasFocus())
                            enableEditMode();
                    });
            } });
    m_display->setAccessibleName(m_args.accessibleName);
    addKeyHandler(m_display, [this](const QKeyEvent &event) {
        if (!isPlainPress(event) || !isEnterAny(event) || !m_args.editable)
            return KeyResult::ignored;
        enableEditMode();
        return KeyResult::handled;
    });
    m_stack->addWidget(m_display);
    // Must come after m_display exists: the display is made with no content, and this call puts
    // the first one into its layout.
    rebuildDisplay();

    m_editor = new QLineEdit;
    m_editor->setAccessibleName(m_args.accessibleName);
    m_editor->setFrame(false);
    m_editor->setAlignment(Qt::AlignCenter);
    m_editor->setInputMethodHints(m_args.keyboardType);
    // The cell draws the frame; the field is only the text in it.
    m_editor->setStyleSheet(QStringLiteral(
        "QLineEdit { border: none; background: transparent; padding: 0 4px; min-height: 0; }"));
    m_editor->installEventFilter(this);
    // textEdited and not textChanged: it fires for the user's typing but not for setText(), so the
    // corrections made in onTextEdited() and setEditorText() do not call back into it.
    connect(m_editor, &QLineEdit::textEdited, this, &GlobalEditableTableCellWidget::onTextEdited);
    // Before the cell's own keys: a refused scan's Enter commits nothing.
    if (m_args.refusesScans)
        refuseScans(m_editor, [this](const QString &before) {
            // setText() does not emit textEdited, so onTextEdited() is called by hand: the owner
            // and the error message then follow the restored text.
            m_editor->setText(before);
            onTextEdited(before);
        });
    // The order of the checks matters. Pass-through keys come first, so a listed key is left to
    // others even where a later branch would take it. Then anything but a plain press is let go,
    // so Shift with an arrow still selects text in the editor.
    addKeyHandler(m_editor, [this](const QKeyEvent &event) {
        if (m_args.passThroughKeys.contains(Qt::Key(event.key())))
            return KeyResult::ignored;
        if (!isPlainPress(event))
            return KeyResult::ignored;
        if (isEnterAny(event)) {
            commit();
            return KeyResult::handled;
        }
        // At the start of the text Left has nowhere to go and moves to the neighbouring cell
        // instead.
        if (isArrowLeft(event) && m_editor->cursorPosition() == 0) {
            moveFocusInDirection(m_editor, FocusDirection::left);
            return KeyResult::handled;
        }
        // The editor opens with all its text selected and the cursor at the end. Without the
        // selection test the first Right would leave the cell; with it, that press drops the
        // selection and the next one leaves.
        if (isArrowRight(event) && !m_editor->hasSelectedText()
            && m_editor->cursorPosition() == m_editor->text().size()) {
            moveFocusInDirection(m_editor, FocusDirection::right);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    m_editFrame = new GlobalTableCellWidget(m_editor,
        { .alignment = m_args.alignment, .insets = {}, .frame = { .color = m_args.color } });
    m_stack->addWidget(m_editFrame);
    m_stack->setCurrentWidget(m_display);
    // Focus given to the cell lands on the display. enableEditMode() and showDisplay() switch this
    // proxy together with the visible page, and the two must stay in step.
    setFocusProxy(m_display);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

GlobalEditableTableCellWidget::~GlobalEditableTableCellWidget()
{
    // Deleting null does nothing, so a cell without a message needs no test. The pointer has to
    // read null once the box is gone, since leaveEditMode() and setError() can delete it one after
    // the other.
    delete m_errorBox.data();
}

// The text the editor opens with. A formatter may return no value, and then the text is used as it
// is.
QString GlobalEditableTableCellWidget::startText(const QString &value) const
{
    if (m_args.editableValueFormatter) {
        if (std::optional<QString> formatted = m_args.editableValueFormatter(value))
            return *formatted;
    }
    return value;
}

void GlobalEditableTableCellWidget::rebuildDisplay()
{
    QWidget *content = m_args.displayBuilder ? m_args.displayBuilder(m_args.value)
                                             : new GlobalCellTextWidget(m_args.value, 1);
    // The old content leaves the layout at once but is deleted later, when control is back in the
    // event loop.
    auto *layout = m_display->layout();
    if (m_displayContent) {
        layout->removeWidget(m_displayContent);
        m_displayContent->deleteLater();
    }
    m_displayContent = content;
    // The cast is unchecked: the display's layout must be a QBoxLayout.
    static_cast<QBoxLayout *>(layout)->addWidget(content, 0, m_args.alignment);
}

void GlobalEditableTableCellWidget::setValue(const QString &value)
{
    // An equal value changes nothing, so an owner that sets the same value again during editing
    // does not wipe what has been typed.
    if (value == m_args.value)
        return;
    m_args.value = value;
    m_effectiveValue = startText(value);
    rebuildDisplay();
    // After the owner's rebuild has settled, as a new frame would.
    QTimer::singleShot(0, this, [this] { setEditorText(m_effectiveValue, m_editMode); });
}

void GlobalEditableTableCellWidget::enableEditMode()
{
    if (m_editMode)
        return;
    // Set before anything else, so a nested call returns at the test above. The page is switched
    // before setFocus(), because a hidden editor cannot take the focus.
    m_editMode = true;
    setEditorText(startText(m_args.value), true);
    setFocusProxy(m_editor);
    m_stack->setCurrentWidget(m_editFrame);
    m_editor->setFocus(Qt::OtherFocusReason);
    m_editor->selectAll();
}

void GlobalEditableTableCellWidget::setEditorText(const QString &text, bool selectAll)
{
    m_editor->setText(text);
    if (selectAll)
        m_editor->selectAll();
    // The text and cursor kept here are the old state that the formatters compare the next edit
    // with. Setting the editor's text without renewing them would make that comparison start from
    // a stale text.
    m_lastText = text;
    m_lastCursor = m_editor->cursorPosition();
}

void GlobalEditableTableCellWidget::onTextEdited(const QString &text)
{
    TextEditingValue value { text, TextSelection::collapsed(m_editor->cursorPosition()) };
    const TextEditingValue old { m_lastText, TextSelection::collapsed(m_lastCursor) };
    // The formatters form a chain: each gets the result of the one before it, but all get the same
    // old state.
    for (const auto &formatter : std::as_const(m_args.inputFormatters))
        value = formatter->formatEditUpdate(old, value);
    // Written back only if a formatter changed the text, because setText() sends the cursor to the
    // end and clears the undo history. The cursor is then placed where the formatters put it, kept
    // within the new text.
    if (value.text != text) {
        m_editor->setText(value.text);
        m_editor->setCursorPosition(std::clamp(value.selection.end(), 0, int(value.text.size())));
    }
    m_lastText = m_editor->text();
    m_lastCursor = m_editor->cursorPosition();
    QPointer<GlobalEditableTableCellWidget> alive(this);
    if (m_args.onChanged)
        m_args.onChanged(m_lastText);
    if (!alive)
        return;
    // Called for its effect: it shows or clears the message, and the result is not needed here.
    errorText(m_lastText);
}

// Returns the message and also displays it. An empty required field is answered before the
// validator is asked; an empty optional one still goes to the validator.
std::optional<QString> GlobalEditableTableCellWidget::errorText(const QString &text)
{
    std::optional<QString> message;
    if (m_args.required && text.isEmpty())
        message = t().fieldIsRequired();
    else if (m_args.validator)
        message = m_args.validator(text);
    setError(message);
    return message;
}

void GlobalEditableTableCellWidget::setError(std::optional<QString> message)
{
    // The same message again leaves the frame and the box alone, so typing on in an invalid text
    // does not rebuild the box at each key.
    if (message == m_error)
        return;
    m_error = message;
    m_editFrame->setFrame({ .color = m_args.color,
        .horizontalBorderColor
        = m_error ? std::optional(FixedColors::destructiveRed) : std::nullopt,
        .verticalBorderColor = m_error ? std::optional(FixedColors::destructiveRed) : std::nullopt,
        .borderWidth = m_error ? 2.0 : 1.0 });
    m_display->setBorderColor(m_error ? std::optional(FixedColors::destructiveRed) : std::nullopt);
    if (!m_error) {
        delete m_errorBox.data();
        return;
    }
    delete m_errorBox.data();
    // window() returns the cell itself when it has no parent window. There is no place for a box
    // then, and the red border alone marks the error.
    QWidget *host = window();
    if (!host || host == this)
        return;
    // The kit's field-error box: it follows the cell, under it or above it
    // when the cell is near the bottom of the screen.
    GlobalOverlayEntry *box = globalFieldErrorOverlayEntry(this, *m_error);
    // The box covers neighbouring cells, so clicks pass through it. It must not take the focus
    // either: that would count as leaving the editor and end the edit.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    m_errorBox = box;
    m_errorBox->show();
    m_errorBox->raise();
}

// Submits the text but does not close the editor; that happens in leaveEditMode(), when the focus
// goes.
void GlobalEditableTableCellWidget::commit()
{
    if (errorText(m_editor->text()))
        return; // the editor stays open with its message
    const QString text = m_editor->text();
    const QString start = startText(m_args.value);
    QPointer<GlobalEditableTableCellWidget> alive(this);
    // Compared with the opening text, not the raw value: if "12,-" opened as "12", Enter on "12"
    // is no change and onSubmitted is not called. onEditingComplete runs in both cases.
    if (text == start) {
        m_effectiveValue = start;
    } else {
        m_effectiveValue = text;
        if (m_args.onSubmitted)
            m_args.onSubmitted(text);
        if (!alive)
            return;
    }
    if (m_args.onEditingComplete)
        m_args.onEditingComplete();
    if (!alive)
        return;
    // Still in edit mode after the callbacks, the editor is brought back to the committed text in
    // its editable form.
    if (m_editMode)
        setEditorText(startText(m_effectiveValue));
}

void GlobalEditableTableCellWidget::leaveEditMode()
{
    if (!m_editMode)
        return;
    // The box goes first. If the text is still invalid with the message already stored, setError()
    // returns early and does not build the box again for a cell being left.
    delete m_errorBox.data();
    QPointer<GlobalEditableTableCellWidget> alive(this);
    const QString text = m_editor->text();
    const bool valid = !errorText(text);
    if (valid) {
        if (m_args.onFocusLost)
            m_args.onFocusLost(text);
        if (!alive)
            return;
    } else {
        // An invalid text is dropped for the owner's value, and onFocusLost is not called.
        setEditorText(m_args.value);
    }
    // Cleared before the callback below, so a nested call of this method ends at its first test.
    m_editMode = false;
    setError(std::nullopt);
    // Reports the final text once more. With a value of "10" and a refused "999", the owner last
    // heard "999" and now hears "10", so what it keeps agrees with the cell.
    if (m_args.onChanged)
        m_args.onChanged(m_editor->text());
    if (!alive)
        return;
    showDisplay();
}

void GlobalEditableTableCellWidget::showDisplay()
{
    setFocusProxy(m_display);
    m_stack->setCurrentWidget(m_display);
}

bool GlobalEditableTableCellWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // A window or menu taking over for a moment is no leaving.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                // Asked a turn later, when the focus has settled: if it is back in the editor, the
                // edit goes on.
                if (!m_editor->hasFocus())
                    leaveEditMode();
            });
    }
    return QWidget::eventFilter(watched, event);
}

// --- GlobalEditableAmountTableCellWidget

QString toString(GlobalEditableAmountTableCellWidgetType type)
{
    return type == GlobalEditableAmountTableCellWidgetType::amount
        ? QStringLiteral("GlobalEditableAmountTableCellWidgetType.amount")
        : QStringLiteral("GlobalEditableAmountTableCellWidgetType.quantity");
}

QString GlobalEditableAmountTableCellWidget::displayText(
    qint64 value, GlobalEditableAmountTableCellWidgetType type)
{
    const QString raw = Price::fromInt(value).displayableRaw();
    // A whole amount gets its decimals for display: "12" becomes "12,00", while "12,5" stays. A
    // quantity of "12" stays "12".
    if (type == GlobalEditableAmountTableCellWidgetType::amount && !raw.contains(u','))
        return raw + QStringLiteral(",00");
    return raw;
}

// Gives 0 for empty, unreadable and out-of-range text alike, so the result alone does not tell an
// error from a real zero; the validator's message does.
qint64 GlobalEditableAmountTableCellWidget::toHundredths(
    const QString &text, std::optional<double> multiplier)
{
    if (text.isEmpty())
        return 0;
    // The asterisk means "times the multiplier". For "*3" with 12.5 the factor is 300 hundredths,
    // 300 / 100 * 12.5 is 37.5, and doubleToApiValue turns that into the result.
    if (multiplier && text.startsWith(u'*')) {
        // The typed factor in the typed-amount range, the product in it too.
        const auto factor = readTypedHundredths(QStringView(text).sliced(1));
        if (!factor)
            return 0;
        const qint64 product = doubleToApiValue(double(factor->hundredths) / 100 * *multiplier);
        return std::abs(product) <= maxTypedHundredths ? product : 0;
    }
    // This runs on each edit through onChanged, so a parse error has to end here and not escape
    // through Qt's signal handling.
    try {
        return parseStringToApiDecimalValue(text);
    } catch (const std::exception &) {
        // Half-typed text ("1,2.") is no number yet.
        return 0;
    }
}

GlobalEditableAmountTableCellWidget::GlobalEditableAmountTableCellWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    const auto multiplier = m_args.multiplier;
    const auto type = m_args.type;
    FieldValidator validator;
    if (type == GlobalEditableAmountTableCellWidgetType::amount) {
        const AmountRules rules { .allowDecimals = true,
            .allowAsteriskPrefix = multiplier.has_value(),
            .allowNegative = m_args.allowNegative,
            .allowZero = m_args.allowZero };
        validator
            = [rules](const QString &text) { return FormValidator::ensureAmount(text, rules); };
    } else {
        const QuantityRules rules { .allowZero = m_args.allowZero,
            .allowMultiplyCharacter = multiplier.has_value(),
            .allowNegative = m_args.allowNegative,
            .minQuantity = m_args.minQuantity };
        validator
            = [rules](const QString &text) { return FormValidator::ensureQuantity(text, rules); };
    }
    NumberFormatterSettings settings;
    settings.allowDecimals = true;
    // The same condition opens the asterisk in the validator rules above. The two must agree, or a
    // character could be typed that the check then refuses.
    settings.allowAsteriskPrefix = multiplier.has_value();
    settings.allowPercentageCharacter = false;

    GlobalEditableTableCellWidget::Args cell;
    cell.autofocus = m_args.autofocus;
    cell.value = displayText(m_args.value, type);
    // A ",-" ending is for display, so "12,-" opens in the editor as "12".
    cell.editableValueFormatter = [](const QString &text) -> std::optional<QString> {
        QString stripped = text;
        stripped.remove(QStringLiteral(",-"));
        return stripped;
    };
    // The callbacks read m_args when they run. Capturing this is sound because the inner cell is a
    // child of this widget and goes with it.
    cell.onSubmitted = [this, multiplier](const QString &text) {
        if (m_args.onSubmitted)
            m_args.onSubmitted(toHundredths(text, multiplier));
    };
    cell.onChanged = [this, multiplier](const QString &text) {
        if (m_args.onChanged)
            m_args.onChanged(toHundredths(text, multiplier));
    };
    cell.onEditingComplete = [this] {
        if (m_args.onEditingComplete)
            m_args.onEditingComplete();
    };
    cell.validator = validator;
    cell.inputFormatters = { std::make_shared<NumberInputFormatter>(settings) };
    cell.alignment = m_args.alignment;
    cell.color = m_args.color;
    cell.required = m_args.required;
    cell.keyboardType = Qt::ImhFormattedNumbersOnly;
    cell.refusesScans = true;
    cell.editOnFocus = m_args.editOnFocus;
    cell.editable = m_args.editable;
    // Space is left to the handlers outside the editor, since an amount has no use for it.
    cell.passThroughKeys = { Qt::Key_Space };
    cell.accessibleName = m_args.accessibleName;
    m_cell = new GlobalEditableTableCellWidget(std::move(cell));
    auto *layout = new QStackedLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_cell);
    // Focus is passed on twice: to the inner cell, then by its own proxy to the display or the
    // open editor.
    setFocusProxy(m_cell);
    setSizePolicy(m_cell->sizePolicy());
}

void GlobalEditableAmountTableCellWidget::enableEditMode()
{
    m_cell->enableEditMode();
}

void GlobalEditableAmountTableCellWidget::setValue(qint64 value)
{
    m_args.value = value;
    // The inner cell compares texts, so a value that displays the same leaves it untouched.
    m_cell->setValue(displayText(value, m_args.type));
}
