/*
 * Joins three digit boxes into one date text, m_currentValueText, which the checks, the reports
 * and the calendar all work from. An edit pads the box's digits to full width, writes them over
 * that box's fixed place in the text, refreshes the error, reports and then may move the focus on.
 * Dates set from code take the opposite way: the text is built first and the boxes are filled from
 * its parts. The calendar runs as a coroutine that may outlive the field, and its result comes
 * back through pickDate. Focus is followed for the whole field, not for each box.
 */
#include "ui/fields/global_date_field_widget.h"

#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "device/app_sizes_scaler.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/fields/global_calendar_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/widgets/kit_icon_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// The day sits at 0, the month at 3 and the year at 6, with the dots at 2 and 5. Other code here
// replaces and cuts by these offsets, so the length of ten must hold.
const QString kNoDateText = QStringLiteral("  .  .    ");

// A box takes a new text only when it is empty or up to `digits` digits;
// any other edit keeps the text it had.
class BoxDigitsFormatter final : public TextInputFormatter {
public:
    explicit BoxDigitsFormatter(int digits)
        : m_pattern(QStringLiteral("^[0-9]{1,%1}$").arg(digits))
    {
    }
    TextEditingValue formatEditUpdate(
        const TextEditingValue &oldValue, const TextEditingValue &newValue) const override
    {
        // An edit is taken or refused whole, never shortened: "123" pasted into the day box leaves
        // the old text there. Empty text has to pass, or a box could not be cleared.
        if (newValue.text.isEmpty() || m_pattern.match(newValue.text).hasMatch())
            return newValue;
        return oldValue;
    }

private:
    QRegularExpression m_pattern;
};

int scaledSize(double size)
{
    return int(std::lround(AppSizesScaler::instance().scaled(size)));
}

QDateTime midnight(const QDate &date)
{
    return date.startOfDay();
}

std::optional<QDateTime> midnight(const std::optional<QDate> &date)
{
    if (!date)
        return std::nullopt;
    return date->startOfDay();
}

int currentYear()
{
    return localNow().date().year();
}
} // namespace

QString GlobalDateFieldWidget::dayOrMonthComponent(const QString &text)
{
    // The result has two characters for whatever the box lets through: "7" gives "07" and an empty
    // box "00". Clearing all three boxes therefore yields "00.00.0000", which countsAsEmpty
    // accepts as blank.
    if (text.size() == 2)
        return text;
    if (text.size() == 1)
        return QLatin1Char('0') + text;
    return QStringLiteral("00");
}

QString GlobalDateFieldWidget::yearComponent(const QString &text, int year)
{
    if (text.isEmpty())
        return QStringLiteral("0000");
    if (text.size() >= 4)
        return text.left(4);
    // Missing leading digits come from the given year. In 2025, "26" becomes "20" + "26" = 2026,
    // and "5" becomes "202" + "5" = 2025.
    const QString century = QString::number(year).rightJustified(4, QLatin1Char('0'));
    return century.left(4 - text.size()) + text;
}

bool GlobalDateFieldWidget::countsAsEmpty(const QString &text)
{
    // The zero form must match in full; "00.05.2024" is a date with a bad day, not a blank field.
    return text.trimmed().isEmpty() || text == kNoDateText || text == QStringLiteral("00.00.0000");
}

GlobalDateFieldWidget::GlobalDateFieldWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    // Assumed before the real focus arrives, so the first look is already the focused one. Until a
    // focus change says otherwise, setInitialDate and showDate also treat the field as being
    // edited.
    m_hasFocus = m_args.autofocus;
    std::optional<QDate> start = m_args.initialDate;
    if (!start && m_args.defaultToToday)
        start = localNow().date();
    m_currentValueText = start ? formatDate(midnight(*start)) : kNoDateText;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(scaledSize(4));
    m_label = new QLabel(m_args.labelText, this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setProperty("role", QStringLiteral("fieldLabel"));
    m_label->setVisible(!m_args.labelText.isEmpty());
    column->addWidget(m_label);

    m_box = new QFrame(this);
    m_box->setProperty("role", QStringLiteral("fieldBox"));
    m_box->installEventFilter(this);
    auto *row = new QHBoxLayout(m_box);
    row->setContentsMargins(scaledSize(8), scaledSize(4), scaledSize(4), scaledSize(4));
    row->setSpacing(0);
    column->addWidget(m_box);

    // The three boxes differ in hint, length and width; only the day box passes on the owner's
    // left-arrow callback, as it is the first in the row. Screen readers hear the label together
    // with the hint, which tells the boxes apart.
    const auto makeBox = [this](const QString &hint, int digits, int width, bool isDay) {
        auto *box = new GlobalTextFieldWidget({
            .hintText = hint,
            .selectAllOnFocus = true,
            .inputFormatters = { std::make_shared<BoxDigitsFormatter>(digits) },
            .decoration = FieldDecoration::borderless,
            .keyboardType = FieldInputKind::number,
            .textInputAction
            = isDay || digits == 2 ? FieldInputAction::next : FieldInputAction::none,
            .isRequired = m_args.isRequired,
            .moveFocusOnArrowLeft = true,
            .moveFocusOnArrowRight = true,
            .onArrowLeft
            = isDay && m_args.onArrowLeft ? m_args.onArrowLeft : std::function<void()> {},
            .accessibleName = m_args.labelText.isEmpty() ? hint : m_args.labelText + u' ' + hint,
        });
        box->setFixedWidth(scaledSize(width));
        box->editor()->installEventFilter(this);
        return box;
    };
    m_day = makeBox(QStringLiteral("dd"), 2, 30, true);
    m_month = makeBox(QStringLiteral("mm"), 2, 34, false);
    m_year = makeBox(QStringLiteral("yyyy"), 4, 44, false);
    const auto separator = [this] {
        auto *label = new QLabel(QStringLiteral("/  "), m_box);
        label->setProperty("role", QStringLiteral("fieldAffix"));
        return label;
    };
    row->addWidget(m_day);
    row->addWidget(separator());
    row->addWidget(m_month);
    row->addWidget(separator());
    row->addWidget(m_year);
    row->addStretch(1);
    if (m_args.showDatePicker) {
        m_calendar = new KitIconButton(
            KitIcon::calendarToday, 20, false, [this] { openCalendar(); }, m_box);
        m_calendar->setAccessibleName(t().selectDate());
        // A click on the button must not pull the focus out of the box being typed in.
        m_calendar->setFocusPolicy(Qt::NoFocus);
        row->addWidget(m_calendar);
    }
    setFocusProxy(m_day);

    m_day->setOnChanged(
        [this](const QString &text) { boxEdited(0, dayOrMonthComponent(text), m_day, 2); });
    m_month->setOnChanged(
        [this](const QString &text) { boxEdited(3, dayOrMonthComponent(text), m_month, 2); });
    m_year->setOnChanged([this](const QString &text) {
        boxEdited(6, yearComponent(text, currentYear()), m_year, 4);
    });
    m_year->setOnSubmitted([this](const QString &text) {
        if (m_args.onDateSubmitted) {
            // The stored text already has a four-digit year, so the owner gets the full date
            // before the box itself is widened below, from "26" to "2026" for instance. A text
            // that does not parse is submitted as no date.
            const auto parsed = tryParseDate(m_currentValueText);
            m_args.onDateSubmitted(parsed ? std::optional<QDate>(parsed->date()) : std::nullopt);
        }
        if (text.size() == 2)
            m_year->setText(QString::number(currentYear()).left(2) + text);
    });

    m_errorLine = new QLabel(this);
    m_errorLine->setTextFormat(Qt::PlainText);
    m_errorLine->setProperty("role", QStringLiteral("fieldError"));
    m_errorLine->setWordWrap(true);
    m_errorLine->setVisible(false);
    column->addWidget(m_errorLine);

    // Without a date the boxes stay truly empty and show their hints; filling them from the blank
    // text would put spaces in them.
    if (start)
        showBoxes(m_currentValueText);
    connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget *old, QWidget *now) { onApplicationFocusChanged(old, now); });
    refreshLook();
}

GlobalDateFieldWidget::~GlobalDateFieldWidget()
{
    // QWidget's own destructor moves the focus out of the children still
    // to go: that change must not reach this field, already half gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

bool GlobalDateFieldWidget::ownsWidget(const QWidget *widget) const
{
    // isAncestorOf looks only within one window, so the calendar dialog does not count as part of
    // the field although the field is its parent.
    return widget && (widget == this || isAncestorOf(widget));
}

void GlobalDateFieldWidget::showBoxes(const QString &valueText)
{
    // Only the box being typed in holds its part selected, so the next key
    // replaces it; a marked part in a box without the focus would read as
    // chosen (a row drawn from this field showed all three so).
    const auto put = [](GlobalTextFieldWidget *box, const QString &part) {
        const int end = int(part.size());
        box->setValue({ part, { box->editor()->hasFocus() ? 0 : end, end } });
    };
    put(m_day, valueText.mid(0, 2));
    put(m_month, valueText.mid(3, 2));
    put(m_year, valueText.mid(6, 4));
}

void GlobalDateFieldWidget::boxEdited(
    int position, const QString &component, GlobalTextFieldWidget *box, int full)
{
    // The component has the full width of its place, so the length stays at ten: typing "5" as the
    // day turns the blank text into "05.  .    ".
    m_currentValueText.replace(position, component.size(), component);
    m_userChanged = true;
    errorText();
    report();
    // Measured on what was typed, not on the padded part: "5" is stored as "05" but the focus
    // waits for a possible second digit.
    if (box->text().size() == full)
        moveFocusInOrder(box->editor(), true);
}

void GlobalDateFieldWidget::report()
{
    if (!m_args.onChanged)
        return;
    // An emptied field reports no date, while an unfinished or unreadable one reports nothing at
    // all, so the owner keeps the last value it was given. Neither m_error nor the limits are
    // consulted here.
    if (countsAsEmpty(m_currentValueText)) {
        m_args.onChanged(std::nullopt);
        return;
    }
    const auto parsed = tryParseDate(m_currentValueText);
    if (!parsed)
        return;
    const QStringList parts = m_currentValueText.split(QLatin1Char('.'));
    // A successful parse is not enough: a part that is still blank, such as the four spaces of the
    // year, fails toInt and holds the report back.
    for (const QString &part : parts) {
        bool whole = false;
        part.toInt(&whole);
        if (!whole)
            return;
    }
    m_args.onChanged(parsed->date());
}

ValidationResult GlobalDateFieldWidget::check(const QString &text) const
{
    // A blank field ends here in two cases: optional gives no error, and required with
    // blankIsEmpty gives the "required" message. A blank required field without blankIsEmpty goes
    // on to the date check.
    if (countsAsEmpty(text) && (!m_args.isRequired || m_args.blankIsEmpty))
        return m_args.isRequired ? ValidationResult(t().fieldIsRequired()) : std::nullopt;
    return FormValidator::ensureDate(
        text, midnight(m_args.firstDate), midnight(m_args.lastDate), m_args.isRequired);
}

ValidationResult GlobalDateFieldWidget::errorText()
{
    // More than a getter: the result is stored and the field redrawn, so a call can make a message
    // appear or vanish.
    m_error = check(m_currentValueText);
    refreshLook();
    return m_error;
}

void GlobalDateFieldWidget::refreshLook()
{
    setFieldBoxState(m_box, FieldDecoration::outlined, m_hasFocus, m_error.has_value());
    const ColorTheme &colors = themeColors();
    // fillColor and the focus colour count only with transparentBoxes; otherwise the fill is the
    // same in both focus states.
    const QColor fill = m_args.transparentBoxes
        ? m_args.fillColor.value_or(m_hasFocus ? colors.focusedBackground() : colors.surface)
        : colors.primaryButtonForeground();
    // QLabel is a QFrame too, so the selector names the role to keep this background off the
    // separators inside the box.
    m_box->setStyleSheet(QStringLiteral("QFrame[role=\"fieldBox\"] { background: %1; }")
                             .arg(fill.name(QColor::HexArgb)));
    m_errorLine->setText(m_error.value_or(QString()));
    m_errorLine->setVisible(m_error.has_value());
}

void GlobalDateFieldWidget::setLimits(std::optional<QDate> firstDate, std::optional<QDate> lastDate)
{
    m_args.firstDate = firstDate;
    m_args.lastDate = lastDate;
    // New limits recheck only a user's entry that already shows an error. They can clear or change
    // that message but do not raise one on a field that had none.
    if (m_userChanged && m_error)
        errorText();
}

void GlobalDateFieldWidget::setInitialDate(std::optional<QDate> date)
{
    // Compared with the last date the owner gave, not with the text shown, so passing the same
    // date again does not overwrite what the user typed.
    if (date == m_args.initialDate)
        return;
    m_args.initialDate = date;
    if (m_hasFocus || !date)
        return;
    m_currentValueText = formatDate(midnight(*date));
    if (m_userChanged)
        errorText();
    // The boxes are filled on a later turn of the event loop, while the value text is new at once.
    // The copy fixes what this call shows, and the queued call is dropped if the field is
    // destroyed first.
    const QString text = m_currentValueText;
    QMetaObject::invokeMethod(
        this, [this, text] { showBoxes(text); }, Qt::QueuedConnection);
}

void GlobalDateFieldWidget::showDate(QDate date)
{
    if (m_hasFocus)
        return;
    m_args.initialDate = date;
    m_currentValueText = formatDate(midnight(date));
    // The date now counts as untouched, so a later setLimits does not check it.
    m_userChanged = false;
    showBoxes(m_currentValueText);
    if (m_error) {
        m_error.reset();
        refreshLook();
    }
}

void GlobalDateFieldWidget::pickDate(QDate date)
{
    m_currentValueText = formatDate(midnight(date));
    showBoxes(m_currentValueText);
    m_userChanged = true;
    errorText();
    report();
}

void GlobalDateFieldWidget::openCalendar()
{
    if (m_calendarOpen)
        return;
    const auto parsed = tryParseDate(m_currentValueText);
    const QDate initial = parsed ? parsed->date() : localNow().date();
    QDate first = m_args.firstDate.value_or(QDate(localNow().date().year() - 1, 1, 1));
    // The range is widened back to the date already in the field. In 2025 the default start is 1
    // January 2024; a field holding 10 March 2020 opens with that day as the start.
    if (initial < first)
        first = initial;
    const QDate last = m_args.lastDate.value_or(QDate(localNow().date().year() + 2, 1, 1));
    // Raised before the flow starts, since the coroutine runs at once and lowers the flag itself
    // when it ends.
    m_calendarOpen = true;
    startFlow(this, pickFromCalendar(this, initial, first, last));
}

QCoro::Task<> GlobalDateFieldWidget::pickFromCalendar(
    QPointer<GlobalDateFieldWidget> self, QDate initial, QDate first, QDate last)
{
    // Stays empty on a cancel and also when the dialog throws; both go on to the code below, so
    // the flag is lowered and the calendar can be opened again.
    std::optional<QDate> picked;
    try {
        picked = co_await GlobalCalendarDialog::open(self,
            { .initialDate = initial,
                .mode = CalendarMode::select,
                .firstDate = first,
                .lastDate = last },
            t().selectDate());
    } catch (...) {
    }
    // The field may have been destroyed while the dialog was open. The method is static and holds
    // a QPointer, so it can tell before touching any member.
    if (!self)
        co_return;
    self->m_calendarOpen = false;
    if (picked)
        self->pickDate(*picked);
}

void GlobalDateFieldWidget::onApplicationFocusChanged(QWidget *old, QWidget *now)
{
    const bool inside = ownsWidget(now);
    // Entering from outside always starts at the day box, whichever box
    // Tab, Shift+Tab or a click aimed at.
    if (inside && !ownsWidget(old) && now != m_day->editor()) {
        // This sends a second focus change from one inner box to another, and that nested call
        // updates m_hasFocus and the look; hence the return right after. Coming back from another
        // window has no old widget, so it counts as entering too.
        m_day->editor()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (inside == m_hasFocus)
        return;
    m_hasFocus = inside;
    refreshLook();
}

bool GlobalDateFieldWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::MouseButtonPress) {
        m_day->editor()->setFocus(Qt::MouseFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GlobalDateFieldWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show takes the focus; hiding and showing the field again leaves it where it
    // is.
    if (m_args.autofocus && !m_autofocused) {
        m_autofocused = true;
        m_day->editor()->setFocus(Qt::OtherFocusReason);
    }
}
