/*
 * Wraps a single-line text field in a key handler to take a 24-hour clock time. Edits pass the
 * formatter and then check(), and only text that passes is parsed and handed to the owner. The
 * field's validator is the same check(), so text shown as wrong is never reported as a time. Times
 * from the owner go the other way, through timeText() into the field, and m_args.initialTime keeps
 * the last one given.
 */
#include "ui/fields/global_time_form_field_widget.h"

#include "data/support/dates/date_utils.h"
#include "device/app_sizes_scaler.h"
#include "l10n/localizations.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/keyboard_handler.h"

#include <QVBoxLayout>

GlobalTimeFormFieldWidget::GlobalTimeFormFieldWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    m_field = new GlobalTextFieldWidget({
        .initialValue = timeText(m_args.initialTime),
        .labelText = m_args.labelText.value_or(QStringLiteral("HH:MM")),
        .onChanged =
            [this](const QString &text) {
                // Partial or cleared text is not reported, so the owner keeps the last complete
                // time it heard.
                if (check(text) || !m_args.onChanged)
                    return;
                m_args.onChanged(parseStringToTimeOfDay(text));
            },
        .onFocusChange = [this](bool focused) { refill(focused); },
        .inputFormatters = { std::make_shared<TimeTextInputFormatter>() },
        .validator = [this](const QString &text) { return check(text); },
        .autovalidateMode = AutovalidateMode::onUserInteraction,
        .keyboardType = FieldInputKind::number,
        .isRequired = true,
        .moveFocusOnArrowLeft = true,
        .moveFocusOnArrowRight = true,
    });
    // The box is narrow; the error line under it takes the width it needs.
    m_field->box()->setFixedWidth(int(AppSizesScaler::instance().scaled(62) + 24));
    KeyboardHandlerCallbacks keys;
    keys.onEnter = [this] {
        if (m_args.onSubmitted)
            m_args.onSubmitted();
        // Enter counts as handled even when no onSubmitted is set.
        return KeyResult::handled;
    };
    KeyboardHandlerOptions options;
    options.canRequestFocus = false;
    auto *handler = new GlobalKeyboardHandlerWidget(m_field, std::move(keys), std::move(options));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(handler);
    setFocusProxy(m_field);
    refill(false);
}

QString GlobalTimeFormFieldWidget::timeText(const std::optional<QTime> &time)
{
    // Null and invalid times both give empty text. Seconds are dropped: 07:05:59 becomes "07:05".
    if (!time || !time->isValid())
        return {};
    return QStringLiteral("%1:%2")
        .arg(time->hour(), 2, 10, QLatin1Char('0'))
        .arg(time->minute(), 2, 10, QLatin1Char('0'));
}

ValidationResult GlobalTimeFormFieldWidget::check(const QString &text) const
{
    // The shape alone would let 24:00 or 25:30 through when they arrive by
    // paste or from the owner; the time rules refuse them.
    const bool shaped = text.size() == 5 && text.at(2) == QLatin1Char(':');
    // "7:05" has four characters and fails on shape before any parsing; empty text fails the same
    // way.
    if (shaped && parseStringToTimeOfDay(text))
        return std::nullopt;
    return m_args.errorText.value_or(t().invalidTimeHHMM());
}

QString GlobalTimeFormFieldWidget::text() const
{
    return m_field->text();
}

ValidationResult GlobalTimeFormFieldWidget::errorText()
{
    return m_field->errorText();
}

void GlobalTimeFormFieldWidget::setInitialTime(const std::optional<QTime> &time)
{
    // Compares with the last time given, not the typed text: after 07:05 was given and 08:10
    // typed, giving 07:05 again leaves 08:10 standing.
    if (time == m_args.initialTime)
        return;
    m_args.initialTime = time;
    // The queued call reads m_args.initialTime when it runs, so several changes within one event
    // all end on the latest. With this as context, Qt drops the call if the widget is destroyed
    // first.
    QMetaObject::invokeMethod(
        this, [this] { m_field->setText(timeText(m_args.initialTime)); }, Qt::QueuedConnection);
}

void GlobalTimeFormFieldWidget::showTime(const std::optional<QTime> &time)
{
    // Stored as well as shown, so a setInitialTime() call still queued shows this time and not an
    // older one.
    m_args.initialTime = time;
    m_field->setText(timeText(time));
}

void GlobalTimeFormFieldWidget::refill(bool focused)
{
    const ColorTheme &colors = themeColors();
    // fillColor counts only with fillByFocus on, and then holds with or without focus.
    if (!m_args.fillByFocus) {
        m_field->setFillColor(colors.inputFieldBackground());
        return;
    }
    if (m_args.fillColor)
        m_field->setFillColor(*m_args.fillColor);
    else
        m_field->setFillColor(focused ? colors.focusedBackground() : colors.inputFieldBackground());
}
