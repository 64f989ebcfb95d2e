/*
 * Builds a one-line search box and keeps its clear button, frame state and error line in step with
 * the text. Typing arrives through QLineEdit::textEdited, which text set by code does not raise,
 * so setText and clear stay silent towards onChanged, while a scan that replaces the text reports
 * it by hand. These changes end in refresh(), which derives what is shown from the line and
 * m_error. Focus changes are watched by an event filter because the focus sits on the inner line,
 * not on this widget.
 */
#include "ui/fields/global_text_field_search_widget.h"

#include "device/app_sizes_scaler.h"
#include "l10n/localizations.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/key_events.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"
#include "ui/widgets/kit_icon_button.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Rounds to the nearest whole pixel: a scaled 12.5 becomes 13, where a plain int conversion would
// cut it to 12.
int scaledSearchSize(double size)
{
    return int(std::lround(AppSizesScaler::instance().scaled(size)));
}
} // namespace

GlobalTextFieldSearchWidget::GlobalTextFieldSearchWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(scaledSearchSize(4));

    QString label;
    if (m_args.labelText)
        label = *m_args.labelText + (m_args.isRequired ? QStringLiteral(" *") : QString());
    m_label = new QLabel(label, this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setProperty("role", QStringLiteral("fieldLabel"));
    m_label->setVisible(m_args.labelText.has_value());
    column->addWidget(m_label);

    m_box = new QFrame(this);
    m_box->setProperty("role", QStringLiteral("fieldBox"));
    auto *row = new QHBoxLayout(m_box);
    const int vertical = m_args.compact ? 0 : scaledSearchSize(10);
    // A labelled field has no search icon, so it brings its own left margin of 20; without a label
    // the margin is 0 and the icon's spacing of 14 on both sides takes its place.
    row->setContentsMargins(
        m_args.labelText ? scaledSearchSize(20) : 0, vertical, scaledSearchSize(8), vertical);
    row->setSpacing(0);
    column->addWidget(m_box);

    if (!m_args.labelText) {
        m_icon = new KitIconWidget(KitIcon::search, 20, m_box);
        m_icon->setMaximumWidth(48);
        row->addSpacing(scaledSearchSize(14));
        row->addWidget(m_icon);
        row->addSpacing(scaledSearchSize(14));
    }

    m_line = new QLineEdit(m_box);
    m_line->setProperty("bare", true);
    m_line->setFrame(false);
    m_line->setText(m_args.initialValue);
    m_line->setPlaceholderText(m_args.hintText);
    m_line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_line->setInputMethodHints(
        Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    m_line->setAccessibleName(!m_args.accessibleName.isEmpty() ? m_args.accessibleName
            : m_args.labelText                                 ? *m_args.labelText
                                                               : m_args.hintText);
    m_line->installEventFilter(this);
    row->addWidget(m_line, 1);
    setFocusProxy(m_line);
    addKeyHandler(m_line, [this](const QKeyEvent &event) { return onKey(event); });
    connect(m_line, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_args.onChanged)
            m_args.onChanged(text);
        refresh();
    });
    connect(m_line, &QLineEdit::returnPressed, this, [this] {
        if (m_args.onSubmitted)
            m_args.onSubmitted(m_line->text());
    });

    // Without onCleared the button is not made, so m_clear stays null and the other methods test
    // it before use.
    if (m_args.onCleared) {
        m_clear = new KitIconButton(
            KitIcon::clear, 20, false, [this] { clear(); }, m_box);
        m_clear->setAccessibleName(t().textAreaClearButton());
        // The owner renews its own texts on a language change; this one is
        // the kit's and would keep the old language while the field stays.
        connect(&Localization::instance(), &Localization::languageChanged, m_clear,
            [clear = m_clear] { clear->setAccessibleName(t().textAreaClearButton()); });
        m_clear->setColor([] { return themeColors().onBackgroundMedium; });
        // Left out of Tab, the clear button is still reached with the right arrow.
        m_clear->setFocusPolicy(
            m_args.skipClearButtonInTraversal ? Qt::ClickFocus : Qt::StrongFocus);
        // As tall as the row the text makes: shown with the first character
        // typed, a taller button would push what stands below down a step.
        m_clear->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        row->addWidget(m_clear);
    }
    if (m_args.shortcutHint) {
        m_args.shortcutHint->setParent(m_box);
        row->addWidget(m_args.shortcutHint);
    }
    row->addSpacing(scaledSearchSize(8));

    m_errorLine = new QLabel(this);
    m_errorLine->setTextFormat(Qt::PlainText);
    m_errorLine->setProperty("role", QStringLiteral("fieldError"));
    m_errorLine->setVisible(false);
    column->addWidget(m_errorLine);
    refresh();
}

QString GlobalTextFieldSearchWidget::text() const
{
    return m_line->text();
}

void GlobalTextFieldSearchWidget::setText(const QString &text)
{
    m_burst.reset();
    m_line->setText(text);
    refresh();
}

void GlobalTextFieldSearchWidget::setOnSubmitted(std::function<void(const QString &)> onSubmitted)
{
    m_args.onSubmitted = std::move(onSubmitted);
}

void GlobalTextFieldSearchWidget::setHintText(const QString &hintText)
{
    const bool namedByHint = m_args.accessibleName.isEmpty() && !m_args.labelText;
    m_args.hintText = hintText;
    m_line->setPlaceholderText(hintText);
    if (namedByHint)
        m_line->setAccessibleName(hintText);
}

void GlobalTextFieldSearchWidget::setOnChanged(std::function<void(const QString &)> onChanged)
{
    m_args.onChanged = std::move(onChanged);
}

ValidationResult GlobalTextFieldSearchWidget::errorText()
{
    // Text of spaces alone counts as blank here. The result is kept in m_error and stays shown
    // until the next call, since typing redraws it but does not check again.
    m_error = m_args.isRequired && m_line->text().trimmed().isEmpty()
        ? FormValidator::ensureNotEmpty(m_line->text())
        : std::nullopt;
    refresh();
    return m_error;
}

void GlobalTextFieldSearchWidget::clear()
{
    // Read before refresh() hides the button, because Qt takes the focus away from a widget that
    // is hidden.
    const bool hadFocus = m_clear && m_clear->hasFocus();
    m_burst.reset();
    m_line->clear();
    refresh();
    // The button goes with the text; the focus it held returns to the text.
    if (hadFocus)
        m_line->setFocus(Qt::OtherFocusReason);
    if (m_args.onCleared)
        m_args.onCleared();
}

void GlobalTextFieldSearchWidget::refresh()
{
    if (m_clear)
        m_clear->setVisible(!m_line->text().isEmpty());
    setFieldBoxState(m_box, FieldDecoration::outlined, m_line->hasFocus(), m_error.has_value());
    m_errorLine->setText(m_error.value_or(QString()));
    m_errorLine->setVisible(m_error.has_value());
}

KeyResult GlobalTextFieldSearchWidget::onKey(const QKeyEvent &event)
{
    // A scan is a code of its own: it starts the search afresh rather than
    // joining what stood in the field (a finished search, a stray digit).
    // Only keys that all stand at the end of the text: a scan typed into the
    // middle of it, or over keys the program took away, is left as it is.
    const QString text = m_line->text();
    // With "12" in the field, a scan of "5901" leaves "125901", which ends with the code and is
    // longer, so the text becomes "5901". A text equal to the code needs no change. setText raises
    // no textEdited, hence the direct onChanged call.
    if (const auto code = m_burst.observe(event);
        code && text.endsWith(*code) && text.size() > code->size()) {
        m_line->setText(*code);
        if (m_args.onChanged)
            m_args.onChanged(*code);
        refresh();
    }
    // Arrow keys may carry the keypad flag, so it is masked out; with Shift or Ctrl held the arrow
    // keeps its selecting or word-moving use in the line.
    if (keyEventKind(event) != KeyEventKind::down
        || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return KeyResult::ignored;
    const int length = int(m_line->text().size());
    const int cursor = m_line->cursorPosition();
    const bool noSelection = !m_line->hasSelectedText();
    // The arrow leaves the field only from the very start with nothing selected; elsewhere it is
    // left to the line to move the caret or drop the selection.
    if (isArrowLeft(event) && m_args.moveFocusOnArrowLeft && noSelection && cursor == 0) {
        if (m_args.onArrowLeft)
            m_args.onArrowLeft();
        else
            moveFocusInDirection(m_line, FocusDirection::left);
        return KeyResult::handled;
    }
    if (isArrowRight(event) && m_args.moveFocusOnArrowRight && noSelection && cursor == length) {
        // A length above zero is the same condition that shows the button in refresh(), so the
        // focus does not go to a hidden one; from an empty field it moves on to the right.
        if (length > 0 && m_clear)
            m_clear->setFocus(Qt::OtherFocusReason);
        else
            moveFocusInDirection(m_line, FocusDirection::right);
        return KeyResult::handled;
    }
    return KeyResult::ignored;
}

bool GlobalTextFieldSearchWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Uses the event's type for the new state and passes the event on, so the line still handles
    // it.
    if (watched == m_line
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        setFieldBoxState(m_box, FieldDecoration::outlined, event->type() == QEvent::FocusIn,
            m_error.has_value());
    return QWidget::eventFilter(watched, event);
}

void GlobalTextFieldSearchWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // m_autofocused limits this to the first show; a field hidden and shown again does not pull
    // the focus back.
    if (m_args.autofocus && !m_autofocused) {
        m_autofocused = true;
        m_line->setFocus(Qt::OtherFocusReason);
    }
}
