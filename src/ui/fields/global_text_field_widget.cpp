/*
 * Wraps a QLineEdit or a QPlainTextEdit, chosen once by maxLines, behind one value of text and
 * selection. A user's edit runs through onEditorChanged, where the formatters compare it with
 * m_lastValue, then through tellChanged, which validates, calls onChanged and emits textEdited.
 * Text set by code goes through setValue, which raises m_settingText so that the editor's signals
 * are not taken for typing. Focus arrives through the event filter and onFocusMoved, and
 * refreshDecoration draws the frame and the line below from the focus, the owner's error, the
 * validation error and the helper text.
 */
#include "ui/fields/global_text_field_widget.h"

#include "device/app_sizes_scaler.h"
#include "ui/fields/scan_refusal.h"
#include "ui/focus/focus_moves.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {
QString decorationName(FieldDecoration decoration)
{
    switch (decoration) {
    case FieldDecoration::outlined:
        return QStringLiteral("outlined");
    case FieldDecoration::borderless:
        return QStringLiteral("borderless");
    case FieldDecoration::cell:
        return QStringLiteral("cell");
    }
    return QStringLiteral("outlined");
}

void repolish(QWidget *widget)
{
    // Qt matches property selectors of a style sheet when a widget is polished, so a changed
    // property shows only after unpolish and polish.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

int scaledTextSize(double size)
{
    return int(std::lround(AppSizesScaler::instance().scaled(size)));
}

Qt::InputMethodHints hintsFor(FieldInputKind kind)
{
    // The hints guide an input method such as an on-screen keyboard. They do not hold back keys of
    // a hardware keyboard, so limits on the text itself belong to the formatters and the
    // validator.
    switch (kind) {
    case FieldInputKind::text:
        return Qt::ImhNone;
    case FieldInputKind::number:
        return Qt::ImhDigitsOnly;
    case FieldInputKind::numberWithDecimals:
        return Qt::ImhFormattedNumbersOnly;
    case FieldInputKind::datetime:
        return Qt::ImhDate;
    case FieldInputKind::phone:
        return Qt::ImhDialableCharactersOnly;
    case FieldInputKind::visiblePassword:
        return Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    }
    return Qt::ImhNone;
}

// Modifiers that make a key a combination; the keypad flag only tells
// where the key sits.
bool hasCombinationModifier(const QKeyEvent &event)
{
    return (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
}
} // namespace

void setFieldBoxState(QFrame *box, FieldDecoration decoration, bool focused, bool error)
{
    const QString name = decorationName(decoration);
    // Called on keystrokes and focus changes, so an unchanged state returns before the costly
    // repolish. A new box has no properties, its decoration reads as "", and the first call
    // therefore goes through.
    if (box->property("decoration").toString() == name
        && box->property("focused").toBool() == focused && box->property("error").toBool() == error)
        return;
    box->setProperty("decoration", name);
    box->setProperty("focused", focused);
    box->setProperty("error", error);
    repolish(box);
}

GlobalTextFieldWidget::GlobalTextFieldWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(scaledTextSize(4));

    m_label = new QLabel(m_args.labelText, this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setProperty("role", QStringLiteral("fieldLabel"));
    m_label->setVisible(!m_args.labelText.isEmpty());
    column->addWidget(m_label);

    m_box = new QFrame(this);
    m_box->setProperty("role", QStringLiteral("fieldBox"));
    m_row = new QHBoxLayout(m_box);
    const bool padded = m_args.decoration != FieldDecoration::borderless;
    m_row->setContentsMargins(padded ? scaledTextSize(10) : 0, padded ? scaledTextSize(4) : 0,
        padded ? scaledTextSize(6) : 0, padded ? scaledTextSize(4) : 0);
    m_row->setSpacing(scaledTextSize(4));
    column->addWidget(m_box);

    m_prefix = new QLabel(m_args.prefixText, m_box);
    m_prefix->setProperty("role", QStringLiteral("fieldAffix"));
    m_prefix->setTextFormat(Qt::PlainText);
    m_prefix->setVisible(!m_args.prefixText.isEmpty());
    m_row->addWidget(m_prefix);

    QWidget *editorWidget = nullptr;
    // Exactly one of m_line and m_multi is set from here on, and the other methods pick their
    // branch by m_line. The initial text goes in before the signals are connected, so it is
    // neither formatted nor reported.
    if (m_args.maxLines == 1) {
        m_line = new QLineEdit(m_box);
        m_line->setText(m_args.initialValue);
        m_line->setPlaceholderText(m_args.hintText);
        m_line->setEchoMode(m_args.obscureText ? QLineEdit::Password : QLineEdit::Normal);
        m_line->setAlignment(m_args.textAlign | Qt::AlignVCenter);
        m_line->setReadOnly(m_args.readOnly);
        m_line->setFrame(false);
        connect(m_line, &QLineEdit::textEdited, this, [this] { onEditorChanged(); });
        connect(m_line, &QLineEdit::cursorPositionChanged, this, [this] {
            // During an edit the caret signal can come before textEdited. Recording the value then
            // would make the new text the last one and hide the change from onEditorChanged, so
            // only caret moves over unchanged text are taken.
            if (!m_settingText && m_line->text() == m_lastValue.text)
                m_lastValue = value();
        });
        connect(m_line, &QLineEdit::selectionChanged, this, [this] {
            if (!m_settingText && m_line->text() == m_lastValue.text)
                m_lastValue = value();
        });
        // The main Enter; the keypad's Enter is the key handler's.
        connect(m_line, &QLineEdit::returnPressed, this, [this] { submit(); });
        editorWidget = m_line;
    } else {
        m_multi = new QPlainTextEdit(m_box);
        m_multi->setPlainText(m_args.initialValue);
        m_multi->setPlaceholderText(m_args.hintText);
        m_multi->setReadOnly(m_args.readOnly);
        m_multi->setFrameShape(QFrame::NoFrame);
        m_multi->setTabChangesFocus(true);
        // With minLines 2 and maxLines 5 the height may run from 2 to 5 lines plus the scaled 12;
        // without minLines both limits are maxLines, which fixes the height. A maxLines of 0 or
        // less sets no upper limit, and the lower one is at least one line.
        const int lines = std::max(1, m_args.minLines.value_or(m_args.maxLines));
        const int lineHeight = m_multi->fontMetrics().lineSpacing();
        m_multi->setMinimumHeight(lines * lineHeight + scaledTextSize(12));
        if (m_args.maxLines > 0)
            m_multi->setMaximumHeight(m_args.maxLines * lineHeight + scaledTextSize(12));
        connect(m_multi, &QPlainTextEdit::textChanged, this, [this] {
            // Unlike QLineEdit::textEdited, textChanged also fires for setPlainText, so the flag
            // keeps setValue from coming back here as typing.
            if (!m_settingText)
                onEditorChanged();
        });
        connect(m_multi, &QPlainTextEdit::cursorPositionChanged, this, [this] {
            if (!m_settingText && m_multi->toPlainText() == m_lastValue.text)
                m_lastValue = value();
        });
        editorWidget = m_multi;
    }
    editorWidget->setProperty("bare", true);
    editorWidget->setInputMethodHints(hintsFor(m_args.keyboardType));
    editorWidget->setEnabled(m_args.enabled);
    editorWidget->setAccessibleName(!m_args.accessibleName.isEmpty() ? m_args.accessibleName
            : !m_args.labelText.isEmpty()                            ? m_args.labelText
                                                                     : m_args.hintText);
    if (m_args.style)
        setTextStyle(editorWidget, *m_args.style);
    // Selecting with the mouse and the copy menu are off only for a
    // read-only field that does not select all.
    if (m_args.readOnly && !m_args.selectAllOnFocus)
        editorWidget->setContextMenuPolicy(Qt::NoContextMenu);
    editorWidget->installEventFilter(this);
    // Mouse events of a QPlainTextEdit go to its viewport, while focus events go to the editor
    // itself; the filter needs both.
    if (m_multi)
        m_multi->viewport()->installEventFilter(this);
    m_row->addWidget(editorWidget, 1);
    setFocusProxy(editorWidget);
    // Before the field's own keys: a refused scan's Enter submits nothing.
    if (m_line && m_args.refusesScans)
        refuseScans(m_line, [this](const QString &before) {
            // Puts back the text from before the scan. setValue is silent, so the owner is told
            // separately that the text is the old one again.
            setValue(TextEditingValue::atEnd(before));
            tellChanged(before);
        });
    addKeyHandler(editorWidget, [this](const QKeyEvent &event) { return onKey(event); });

    m_suffix = new QLabel(m_args.suffixText, m_box);
    m_suffix->setProperty("role", QStringLiteral("fieldAffix"));
    m_suffix->setTextFormat(Qt::PlainText);
    m_suffix->setVisible(!m_args.suffixText.isEmpty());
    m_row->addWidget(m_suffix);
    if (m_args.suffixIcon) {
        m_args.suffixIcon->setParent(m_box);
        m_row->addWidget(m_args.suffixIcon);
    }
    m_trailingSlot = new QWidget(m_box);
    auto *slotLayout = new QHBoxLayout(m_trailingSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    m_row->addWidget(m_trailingSlot);

    m_bottomLine = new QLabel(this);
    m_bottomLine->setTextFormat(Qt::PlainText);
    m_bottomLine->setWordWrap(true);
    column->addWidget(m_bottomLine);

    m_lastValue = value();
    // An autofocus field counts as focused from the start, so its frame and suffix are built that
    // way; the FocusIn of the first show is then no change for onFocusMoved.
    m_hasFocus = m_args.autofocus || editorWidget->hasFocus();
    if (m_hasFocus)
        selectText();
    if (m_args.autovalidateMode == AutovalidateMode::always)
        m_validationError = check(text());
    applyFill();
    rebuildTrailing();
    refreshDecoration();
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        const bool padded = m_args.decoration != FieldDecoration::borderless;
        m_row->setContentsMargins(padded ? scaledTextSize(10) : 0, padded ? scaledTextSize(4) : 0,
            padded ? scaledTextSize(6) : 0, padded ? scaledTextSize(4) : 0);
        updateGeometry();
    });
}

QString GlobalTextFieldWidget::text() const
{
    return m_line ? m_line->text() : m_multi->toPlainText();
}

TextEditingValue GlobalTextFieldWidget::value() const
{
    if (m_line) {
        const int cursor = m_line->cursorPosition();
        if (!m_line->hasSelectedText())
            return { m_line->text(), TextSelection::collapsed(cursor) };
        // QLineEdit gives the selection's start and length, from which the anchor is worked out.
        // In "abcdef", selected from 5 back to 2, start is 2, end is 5 and the cursor is at 2, so
        // base becomes 5 and extent 2; selected forwards, it is base 2 and extent 5.
        const int start = m_line->selectionStart();
        const int end = start + m_line->selectionLength();
        return { m_line->text(), { cursor == start ? end : start, cursor } };
    }
    const QTextCursor cursor = m_multi->textCursor();
    return { m_multi->toPlainText(), { cursor.anchor(), cursor.position() } };
}

void GlobalTextFieldWidget::setValue(const TextEditingValue &v)
{
    m_settingText = true;
    const int length = int(v.text.size());
    // A negative offset means the end, and offsets beyond the text are cut back: for "12,5", both
    // -1 and 9 give 4.
    const int base
        = std::clamp(v.selection.baseOffset < 0 ? length : v.selection.baseOffset, 0, length);
    const int extent
        = std::clamp(v.selection.extentOffset < 0 ? length : v.selection.extentOffset, 0, length);
    if (m_line) {
        // Setting the same text again would drop the editor's undo history, so it is skipped when
        // only the selection differs.
        if (m_line->text() != v.text)
            m_line->setText(v.text);
        // A length below zero keeps a backwards selection: base 5 and extent 2 select with -3 and
        // leave the caret at 2.
        if (base == extent)
            m_line->setCursorPosition(extent);
        else
            m_line->setSelection(base, extent - base);
    } else {
        if (m_multi->toPlainText() != v.text)
            m_multi->setPlainText(v.text);
        QTextCursor cursor = m_multi->textCursor();
        cursor.setPosition(base);
        cursor.setPosition(extent, QTextCursor::KeepAnchor);
        m_multi->setTextCursor(cursor);
    }
    m_settingText = false;
    m_lastValue = value();
}

void GlobalTextFieldWidget::setText(const QString &text)
{
    setValue(TextEditingValue::atEnd(text));
    if (m_args.autovalidateMode == AutovalidateMode::always) {
        m_validationError = check(text);
        refreshDecoration();
    }
}

QWidget *GlobalTextFieldWidget::editor() const
{
    return m_line ? static_cast<QWidget *>(m_line) : static_cast<QWidget *>(m_multi);
}

void GlobalTextFieldWidget::selectText()
{
    if (!m_args.selectAllOnFocus)
        return;
    const int length = int(text().size());
    setValue({ text(), { 0, length } });
}

ValidationResult GlobalTextFieldWidget::check(const QString &text) const
{
    // Blank text does not reach the validator: a required field answers it with ensureNotEmpty and
    // an optional one accepts it, so a validator need not handle it.
    if (text.trimmed().isEmpty()) {
        if (m_args.isRequired)
            return FormValidator::ensureNotEmpty(text);
        return std::nullopt;
    }
    return m_args.validator ? m_args.validator(text) : std::nullopt;
}

ValidationResult GlobalTextFieldWidget::errorText()
{
    m_validationError = check(text());
    refreshDecoration();
    return m_validationError;
}

std::optional<QString> GlobalTextFieldWidget::shownError() const
{
    // The owner's error goes before the field's own, which stays stored and shows again once the
    // owner's is set to nullopt.
    if (m_args.errorText)
        return m_args.errorText;
    return m_validationError;
}

void GlobalTextFieldWidget::setErrorText(const std::optional<QString> &errorText)
{
    m_args.errorText = errorText;
    refreshDecoration();
}

void GlobalTextFieldWidget::setValidator(FieldValidator validator)
{
    m_args.validator = std::move(validator);
}

void GlobalTextFieldWidget::setLabelText(const QString &label)
{
    m_args.labelText = label;
    m_label->setText(label);
    m_label->setVisible(!label.isEmpty());
    // An empty label leaves the accessible name as it was, so the editor does not become nameless;
    // a name given in Args is not replaced.
    if (m_args.accessibleName.isEmpty() && !label.isEmpty())
        editor()->setAccessibleName(label);
}

void GlobalTextFieldWidget::setHelperText(const QString &helper)
{
    m_args.helperText = helper;
    refreshDecoration();
}

void GlobalTextFieldWidget::setLoading(bool loading)
{
    if (m_args.isLoading == loading)
        return;
    m_args.isLoading = loading;
    rebuildTrailing();
}

void GlobalTextFieldWidget::setReadOnly(bool readOnly)
{
    m_args.readOnly = readOnly;
    if (m_line)
        m_line->setReadOnly(readOnly);
    else
        m_multi->setReadOnly(readOnly);
}

void GlobalTextFieldWidget::setFieldEnabled(bool enabled)
{
    m_args.enabled = enabled;
    editor()->setEnabled(enabled);
}

void GlobalTextFieldWidget::setFillColor(const std::optional<QColor> &fill)
{
    m_args.fillColor = fill;
    applyFill();
}

void GlobalTextFieldWidget::setOnChanged(std::function<void(const QString &)> onChanged)
{
    m_args.onChanged = std::move(onChanged);
}

void GlobalTextFieldWidget::setOnSubmitted(std::function<void(const QString &)> onSubmitted)
{
    m_args.onSubmitted = std::move(onSubmitted);
}

void GlobalTextFieldWidget::applyFill()
{
    // A caller's own fill or focus colour; the theme gives everything else.
    QString sheet;
    // HexArgb keeps the alpha: a half-transparent red is written as #80ff0000, where the default
    // name would drop the 80. With neither colour set the sheet is empty, which clears an earlier
    // one.
    if (m_args.fillColor)
        sheet += QStringLiteral("QFrame[role=\"fieldBox\"] { background: %1; }\n")
                     .arg(m_args.fillColor->name(QColor::HexArgb));
    if (m_args.focusedBorder)
        sheet
            += QStringLiteral("QFrame[role=\"fieldBox\"][focused=\"true\"] { border-color: %1; }\n")
                   .arg(m_args.focusedBorder->name(QColor::HexArgb));
    m_box->setStyleSheet(sheet);
}

void GlobalTextFieldWidget::onEditorChanged()
{
    const TextEditingValue proposed = value();
    TextEditingValue formatted = proposed;
    // Each formatter gets the last accepted value and the result of the one before it, so their
    // order matters. When a typed "12a" is turned back into "12", changed is false, setValue
    // restores the field and the owner is not told.
    for (const auto &formatter : m_args.inputFormatters)
        formatted = formatter->formatEditUpdate(m_lastValue, formatted);
    // Taken before setValue, which moves the last value on: a text the
    // formatters rewrote ("12.55" to "12,55") is still a change.
    const bool changed = formatted.text != m_lastValue.text;
    if (formatted != proposed)
        setValue(formatted);
    m_lastValue = value();
    if (changed)
        tellChanged(formatted.text);
}

// Shared end of an accepted edit and a refused scan. The check runs before onChanged, so an owner
// that reads shownError() there gets the result for the new text.
void GlobalTextFieldWidget::tellChanged(const QString &text)
{
    m_userChanged = true;
    // A message under the field follows the typing once shown: the text
    // that answers it takes it away.
    if (m_args.autovalidateMode != AutovalidateMode::disabled || m_validationError)
        errorText();
    if (m_args.onChanged)
        m_args.onChanged(text);
    Q_EMIT textEdited(text);
}

void GlobalTextFieldWidget::submit()
{
    // The owner's callback comes before the focus moves on; the move for FieldInputAction::next
    // happens even without a callback.
    if (m_args.onSubmitted)
        m_args.onSubmitted(text());
    if (m_args.textInputAction == FieldInputAction::next)
        moveFocusInOrder(editor(), true);
}

KeyResult GlobalTextFieldWidget::onKey(const QKeyEvent &event)
{
    // Given keypressArgs replace the field's own key handling altogether, arrow moves and keypad
    // Enter included.
    if (m_args.keypressArgs)
        return m_args.keypressArgs->onKey(event);
    // Keypad Enter carries Qt's keypad flag, which does not count as a combination, so it passes
    // on to the last branch; Ctrl+Enter stops here.
    if (keyEventKind(event) != KeyEventKind::down || hasCombinationModifier(event))
        return KeyResult::ignored;

    const TextEditingValue v = value();
    const int length = int(v.text.size());
    // Both ends must stand at the edge, so an arrow on selected text first drops the selection. In
    // an empty field atStart and atEnd are both true.
    const bool atStart = v.selection.baseOffset == 0 && v.selection.extentOffset == 0;
    const bool atEnd = v.selection.baseOffset == length && v.selection.extentOffset == length;
    const int base = std::clamp(v.selection.baseOffset, 0, length);
    // For "ab\ncd" with the base at 4, the text before it holds one line break: caretLine is 2 of
    // lineCount 2, so the down arrow leaves the field and the up arrow stays in the text.
    const int caretLine = int(v.text.left(base).count(QLatin1Char('\n'))) + 1;
    const int lineCount = int(v.text.count(QLatin1Char('\n'))) + 1;

    if (isArrowUp(event) && m_args.moveFocusOnArrowUp) {
        if (caretLine > 1)
            return KeyResult::ignored;
        moveFocusInDirection(editor(), FocusDirection::up);
        return KeyResult::handled;
    }
    if (isArrowDown(event) && m_args.moveFocusOnArrowDown) {
        if (caretLine < lineCount)
            return KeyResult::ignored;
        moveFocusInDirection(editor(), FocusDirection::down);
        return KeyResult::handled;
    }
    if (isArrowLeft(event) && m_args.moveFocusOnArrowLeft && atStart) {
        if (m_args.onArrowLeft)
            m_args.onArrowLeft();
        else
            moveFocusInDirection(editor(), FocusDirection::left);
        return KeyResult::handled;
    }
    if (isArrowRight(event) && m_args.moveFocusOnArrowRight && atEnd) {
        if (m_args.onArrowRight)
            m_args.onArrowRight();
        else
            moveFocusInDirection(editor(), FocusDirection::right);
        return KeyResult::handled;
    }
    // Reported as handled so that returnPressed does not submit the same key again; without
    // onSubmitted it is left to the editor.
    if (isEnterNumpad(event)) {
        if (!m_args.onSubmitted)
            return KeyResult::ignored;
        submit();
        return KeyResult::handled;
    }
    return KeyResult::ignored;
}

bool GlobalTextFieldWidget::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *ed = editor();
    const bool onEditor = watched == ed || (m_multi && watched == m_multi->viewport());
    if (!onEditor)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The reason of the focus decides: a click needs a second selection on release, Tab does
        // not. Focus gained in another way resets the flag.
        if (event->type() == QEvent::FocusIn)
            m_selectOnRelease = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
        onFocusMoved();
        break;
    case QEvent::MouseButtonPress:
        if (m_args.onTap)
            m_args.onTap();
        // The press ends here, so no caret is placed and no drag selection starts; onTap has
        // already run, so a tap still counts.
        if (m_args.readOnly && !m_args.selectAllOnFocus) {
            ed->setFocus(Qt::MouseFocusReason);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_selectOnRelease) {
            // The click that brought the focus placed the caret after the
            // focus had selected everything; select again.
            m_selectOnRelease = false;
            // Queued, so it runs after the editor has dealt with this release.
            QMetaObject::invokeMethod(
                this, [this] { selectText(); }, Qt::QueuedConnection);
        }
        if (m_args.readOnly && !m_args.selectAllOnFocus)
            return true;
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
        if (m_args.readOnly && !m_args.selectAllOnFocus)
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void GlobalTextFieldWidget::onFocusMoved()
{
    const bool now = editor()->hasFocus();
    // A FocusIn or FocusOut that changes nothing against m_hasFocus is dropped at the return
    // below. On gaining focus the text is selected before the owner is told, so its callback may
    // still change the selection.
    if (!m_hasFocus && now) {
        m_hasFocus = true;
        selectText();
        if (m_args.onFocusChange)
            m_args.onFocusChange(true);
        Q_EMIT focusChanged(true);
    } else if (m_hasFocus && !now) {
        m_hasFocus = false;
        if (m_args.onFocusChange)
            m_args.onFocusChange(false);
        Q_EMIT focusChanged(false);
    } else {
        return;
    }
    if (m_args.suffixBuilder)
        rebuildTrailing();
    refreshDecoration();
}

void GlobalTextFieldWidget::rebuildTrailing()
{
    if (m_trailing) {
        // It may be handling an event of its own right now.
        m_trailing->hide();
        m_trailing->deleteLater();
    }
    QWidget *next = nullptr;
    // Loading takes precedence over the suffix; when it ends, the builder is called again for a
    // new widget.
    if (m_args.isLoading) {
        auto *holder = new QWidget;
        auto *layout = new QHBoxLayout(holder);
        // Centred, a little below the middle, with room on its right.
        layout->setContentsMargins(0, 5, 8, 0);
        layout->addWidget(new GlobalWorkingIndicatorWidget(14));
        next = holder;
    } else if (m_args.suffixBuilder) {
        next = m_args.suffixBuilder(m_hasFocus);
    }
    if (next) {
        m_trailingSlot->layout()->addWidget(next);
        m_trailing = next;
    }
    // An empty slot is hidden so that the row leaves no spacing for it.
    m_trailingSlot->setVisible(next != nullptr);
}

void GlobalTextFieldWidget::refreshDecoration()
{
    const std::optional<QString> error = shownError();
    setFieldBoxState(m_box, m_args.decoration, m_hasFocus, error.has_value());
    // A cell shows no message below, but its frame still gets the error state.
    const bool lineShown = m_args.decoration != FieldDecoration::cell;
    if (error && lineShown) {
        m_bottomLine->setProperty("role", QStringLiteral("fieldError"));
        m_bottomLine->setText(*error);
        m_bottomLine->setVisible(true);
    } else if (!m_args.helperText.isEmpty() && lineShown) {
        m_bottomLine->setProperty("role", QStringLiteral("fieldHelper"));
        m_bottomLine->setText(m_args.helperText);
        m_bottomLine->setVisible(true);
    } else {
        m_bottomLine->clear();
        m_bottomLine->setVisible(false);
    }
    repolish(m_bottomLine);
}

void GlobalTextFieldWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Done on the first show only, so showing the field again does not take the focus from another
    // widget.
    if (m_args.autofocus && !m_autofocused) {
        m_autofocused = true;
        editor()->setFocus(Qt::OtherFocusReason);
    }
}
