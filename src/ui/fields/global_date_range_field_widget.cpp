/*
 * Lets the user pick a period from a dropdown and, for a custom one, edit its two days in fields
 * below. A pick or an edited day only computes a new range and passes it through report() to
 * onChanged; m_args.value changes in setValue() alone once the widget is built. setValue() then
 * rebuilds the dropdown if its selection differs, and shows, updates or removes the date row. The
 * dropdown comes first in both the constructor and setValue(), because removing the row may move
 * the focus to it.
 */
#include "ui/fields/global_date_range_field_widget.h"

#include "device/app_sizes_scaler.h"
#include "l10n/localizations.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/keys/key_router.h"
#include "ui/keys/keyboard_traversal.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr double kRowGap = 16;
constexpr double kFieldGap = 12;

// Layouts take whole pixels. Rounding keeps the result nearest to the scaled size: 13.6 becomes
// 14, where a plain cast would give 13.
int scaledRangeSize(double size)
{
    return int(std::lround(AppSizesScaler::instance().scaled(size)));
}

// The date fields work in whole days, so the time of a bound is dropped; a missing bound stays
// missing and leaves its field empty.
std::optional<QDate> dayOf(const OptionalDateTime &time)
{
    return time ? std::optional<QDate>(time->date()) : std::nullopt;
}

// startOfDay() is the first moment of the day in local time, which is later than 00:00 where a
// clock change skips midnight.
OptionalDateTime atMidnight(std::optional<QDate> date)
{
    return date ? startOfDate(date->startOfDay()) : std::nullopt;
}

OptionalDateTime atEndOfDay(std::optional<QDate> date)
{
    return date ? endOfDate(date->startOfDay()) : std::nullopt;
}
} // namespace

GlobalDateRangeFieldWidget::GlobalDateRangeFieldWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    const bool custom = m_args.value && m_args.value->isCustom();
    buildDropdown(m_args.autofocus && !custom);
    showDateRow(custom);
    // Installed once on this widget, the handler looks up m_dropdown and m_from at each press, so
    // it outlasts rebuilt dropdowns and date rows. It acts only while the focus is inside the
    // dropdown; Down pressed in the date row is left to the traversal wrapper there.
    if (m_args.onArrowDown) {
        addKeyHandler(this, [this](const QKeyEvent &event) {
            if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Down
                || event.modifiers() != Qt::NoModifier || !m_dropdown
                || !m_dropdown->isAncestorOf(QApplication::focusWidget()))
                return KeyResult::ignored;
            if (m_from)
                m_from->setFocus(Qt::TabFocusReason);
            else
                m_args.onArrowDown();
            return KeyResult::handled;
        });
    }
}

GlobalDateRangeFieldWidget::~GlobalDateRangeFieldWidget() = default;

void GlobalDateRangeFieldWidget::buildDropdown(bool autofocus)
{
    std::optional<DateRangeIntervalTypeENUM> selected;
    if (m_args.value)
        selected = m_args.value->intervalType;
    auto *dropdown = new GlobalDropDownButtonWidget<DateRangeIntervalTypeENUM>(
        {
            .items = m_args.options,
            .itemLabel = [](DateRangeIntervalTypeENUM type) { return label(type); },
            .value = selected,
            .onChanged
            = [this](const std::optional<DateRangeIntervalTypeENUM> &type) { chosen(type); },
        },
        {
            .hintText = t().all(),
            .autofocus = autofocus,
            .isRequired = m_args.isRequired,
            .variant = DropdownVariant::outlined,
        },
        this);
    // With an owner below the field, Down leaves the dropdown instead of
    // opening its menu: into the date row while it shows, else on to the
    // owner. The dropdown passes the key up to this field for that.
    if (m_args.onArrowDown)
        dropdown->setProperty("arrowDownLeaves", true);
    // The new dropdown takes the old one's place in the column, above the date row. The focus is
    // looked up before hide(), since hiding a focused widget moves the focus away.
    if (m_dropdown) {
        // It may be the one whose choice is being handled right now.
        const bool hadFocus = m_dropdown->isAncestorOf(QApplication::focusWidget());
        // The layout item of the old dropdown is ours to free.
        delete m_column->replaceWidget(m_dropdown, dropdown);
        m_dropdown->hide();
        m_dropdown->deleteLater();
        if (hadFocus)
            dropdown->setFocus(Qt::OtherFocusReason);
    } else {
        m_column->insertWidget(0, dropdown);
    }
    m_dropdown = dropdown;
    // Has to be set again for each new dropdown, as the previous proxy is about to be deleted.
    setFocusProxy(m_dropdown);
}

// Brings the row in line with m_args.value: removes it, updates the fields it has, or builds it.
// Calling it again with the same state is harmless.
void GlobalDateRangeFieldWidget::showDateRow(bool shown)
{
    if (!shown) {
        if (m_dateRow) {
            const bool hadFocus = m_dateRow->isAncestorOf(QApplication::focusWidget());
            m_dateRow->hide();
            m_dateRow->deleteLater();
            // deleteLater() keeps the old row alive for a while, so the pointers are cleared by
            // hand: the Down handler and the accessors must see at once that no row is there.
            m_dateRow = nullptr;
            m_from = nullptr;
            m_to = nullptr;
            if (hadFocus)
                m_dropdown->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    const std::optional<QDate> start = dayOf(m_args.value ? m_args.value->start : std::nullopt);
    const std::optional<QDate> end = dayOf(m_args.value ? m_args.value->end : std::nullopt);
    if (m_dateRow) {
        // Existing fields are updated in place, so the one being edited keeps its focus. Each date
        // limits the other: for 3 to 10 March the from-date is bounded by the 10th and the to-date
        // by the 3rd.
        m_from->setLimits(std::nullopt, end);
        m_from->setInitialDate(start);
        m_to->setLimits(start, std::nullopt);
        m_to->setInitialDate(end);
        return;
    }
    auto *row = new QWidget;
    auto *dates = new QHBoxLayout(row);
    dates->setContentsMargins(0, 0, 0, 0);
    dates->setSpacing(scaledRangeSize(kFieldGap));
    m_from = new GlobalDateFieldWidget({
        .isRequired = m_args.isRequired,
        .labelText = t().fromDate(),
        .initialDate = start,
        .lastDate = end,
        .onChanged = [this](std::optional<QDate> date) { fromDateReported(date); },
    });
    m_to = new GlobalDateFieldWidget({
        .isRequired = m_args.isRequired,
        .labelText = t().toDate(),
        .initialDate = end,
        .firstDate = start,
        .onChanged = [this](std::optional<QDate> date) { toDateReported(date); },
        .onDateSubmitted =
            [this](std::optional<QDate> date) {
                // An incomplete date stays where it is, its error under it.
                if (date && m_args.onSubmitted)
                    m_args.onSubmitted();
            },
    });
    dates->addWidget(m_from, 1);
    dates->addWidget(m_to, 1);

    KeyboardTraversalOptions keys;
    keys.arrowLeft = false;
    keys.arrowRight = false;
    keys.tab = false;
    if (m_args.onArrowDown)
        keys.onNext = m_args.onArrowDown;
    // The gap above the dates is a margin inside the holder, not spacing of the column, so it goes
    // away together with the row.
    auto *holder = new QWidget(this);
    auto *holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(0, scaledRangeSize(kRowGap), 0, 0);
    holderColumn->setSpacing(0);
    holderColumn->addWidget(new GlobalKeyboardTraversalWidget(row, std::move(keys)));
    m_column->addWidget(holder);
    m_dateRow = holder;
}

void GlobalDateRangeFieldWidget::setValue(const std::optional<DateRange> &value)
{
    if (value == m_args.value)
        return;
    // Stored before the widgets are touched, since buildDropdown() and showDateRow() read their
    // state from m_args.value.
    m_args.value = value;
    const std::optional<DateRangeIntervalTypeENUM> type
        = value ? std::optional(value->intervalType) : std::nullopt;
    // When the owner hands back the interval the user just picked, the dropdown already holds it
    // and is kept.
    if (m_dropdown->value() != type)
        buildDropdown(false);
    showDateRow(value && value->isCustom());
}

void GlobalDateRangeFieldWidget::chosen(const std::optional<DateRangeIntervalTypeENUM> &type)
{
    // The blank choice means no range at all; it is reported only if there was a range to clear.
    if (!type) {
        if (m_args.value)
            report(std::nullopt);
        return;
    }
    // Picking the current interval again reports nothing, so the dates of the range in force are
    // not computed anew.
    if (m_args.value && m_args.value->intervalType == *type)
        return;
    const OptionalDateTime start = m_args.value ? m_args.value->start : std::nullopt;
    const OptionalDateTime end = m_args.value ? m_args.value->end : std::nullopt;
    report(toDateRange(*type, start, end));
}

// Keeps the end in force and replaces the start. With 3 to 10 March shown, entering the 5th
// reports 5 to 10 March. An emptied field reports a custom range without a start, so the row
// stays.
void GlobalDateRangeFieldWidget::fromDateReported(std::optional<QDate> date)
{
    report(DateRange { DateRangeIntervalTypeENUM::custom, atMidnight(date),
        m_args.value ? m_args.value->end : std::nullopt });
}

// The mirror of fromDateReported(), with the entered day taken to its end rather than its start.
void GlobalDateRangeFieldWidget::toDateReported(std::optional<QDate> date)
{
    report(DateRange { DateRangeIntervalTypeENUM::custom,
        m_args.value ? m_args.value->start : std::nullopt, atEndOfDay(date) });
}

// Leaves m_args.value alone: until the owner calls setValue(), a further edit is still combined
// with the earlier other bound.
void GlobalDateRangeFieldWidget::report(const std::optional<DateRange> &range)
{
    if (m_args.onChanged)
        m_args.onChanged(range);
}
