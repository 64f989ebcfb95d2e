// The date field, the calendar and the date form field in their states.

#include "gallery_sections.h"
#include "sections/gallery_focus.h"

#include "ui/fields/global_calendar_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_date_form_field_widget.h"
#include "ui/fields/global_date_range_field_widget.h"
#include "ui/fields/global_text_field_widget.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace {
// Builds three gallery pages from live widgets and offers them to the gallery as a list of key,
// title and builder function, so no widget exists until a builder is called. Each builder adds
// captioned widgets to a GalleryPage and gets the finished page from take(). Where an input should
// be shown focused, the builder keeps that widget's pointer and gives its editor to
// GalleryFocus::when after take(), because that call also needs the page. The range fields are
// made by a helper that feeds every reported change back into the field as its new value.
QWidget *dateFields()
{
    GalleryPage page(QStringLiteral("Date fields"));
    auto *focused = new GlobalDateFieldWidget({ .showDatePicker = true,
        .labelText = QStringLiteral("Delivery date"),
        .initialDate = QDate(2026, 3, 18) });
    focused->setMinimumWidth(280);
    page.add(QStringLiteral("with calendar, focused"), focused);
    auto *empty = new GlobalDateFieldWidget({ .labelText = QStringLiteral("From date") });
    empty->setMinimumWidth(280);
    page.add(QStringLiteral("empty"), empty);
    // The start value of 2 April lies two days past lastDate, 31 March, so the field is out of
    // range from the start.
    auto *invalid = new GlobalDateFieldWidget({ .isRequired = true,
        .labelText = QStringLiteral("To date"),
        .initialDate = QDate(2026, 4, 2),
        .lastDate = QDate(2026, 3, 31) });
    invalid->setMinimumWidth(280);
    // The returned text is dropped; the call counts only for what it does inside the field.
    invalid->errorText();
    page.add(QStringLiteral("after the last date"), invalid);
    // Counted from today, so the date stays ahead whenever the gallery runs: on 18 March 2026 it
    // is 21 March.
    auto *form
        = new GlobalDateFormFieldWidget({ .invalidFormatText = QStringLiteral("Invalid date."),
            .outOfRangeText = QStringLiteral("Out of range"),
            .labelText = QStringLiteral("Due date"),
            .firstDate = QDate(2020, 1, 1),
            .initialDate = QDate::currentDate().addDays(3),
            .lastDate = QDate(2035, 1, 1) });
    form->setMinimumWidth(280);
    page.add(QStringLiteral("date form field"), form);
    // Two days back from today, 16 March in the same example. It is still inside firstDate and
    // lastDate, so it is a past date and not an out-of-range one.
    auto *past
        = new GlobalDateFormFieldWidget({ .invalidFormatText = QStringLiteral("Invalid date."),
            .outOfRangeText = QStringLiteral("Out of range"),
            .labelText = QStringLiteral("Valid until"),
            .firstDate = QDate(2020, 1, 1),
            .initialDate = QDate::currentDate().addDays(-2),
            .lastDate = QDate(2035, 1, 1) });
    past->setMinimumWidth(280);
    page.add(QStringLiteral("in the past"), past);
    QWidget *result = page.take();
    GalleryFocus::when(result, focused->dayBox()->editor());
    return result;
}

QWidget *calendars()
{
    GalleryPage page(QStringLiteral("Calendar"));
    auto *select = new GlobalCalendarWidget(
        { .initialDate = QDate(2026, 3, 18), .mode = CalendarMode::select });
    select->setMinimumWidth(420);
    page.add(QStringLiteral("select"), select);
    page.add(QStringLiteral("view"),
        new GlobalCalendarWidget(
            { .initialDate = QDate(2026, 3, 18), .mode = CalendarMode::view }));
    return page.take();
}
// A range field whose owner keeps the range and hands it back, as a
// screen's state does.
GlobalDateRangeFieldWidget *ownedRangeField(
    std::optional<DateRange> value, QList<DateRangeIntervalTypeENUM> options, bool required = false)
{
    // The callback needs the field's pointer before the constructor has returned it, so it
    // captures a shared holder that is filled afterwards. The QPointer inside is null until then
    // and again once the widget is destroyed, and in both cases the callback does nothing. It owns
    // no widget, so field and callback don't keep each other alive.
    auto field = std::make_shared<QPointer<GlobalDateRangeFieldWidget>>();
    *field = new GlobalDateRangeFieldWidget({ .isRequired = required,
        .value = value,
        .options = std::move(options),
        .onChanged = [field](const std::optional<DateRange> &range) {
            if (*field)
                (*field)->setValue(range);
        } });
    (*field)->setMinimumWidth(460);
    return *field;
}

QWidget *dateRanges()
{
    GalleryPage page(QStringLiteral("Date range fields"));
    const QDateTime monday(QDate(2026, 3, 2), QTime(0, 0));
    // The end is the last second of Friday, so the range takes in the whole day.
    const QDateTime friday(QDate(2026, 3, 6), QTime(23, 59, 59));
    page.add(QStringLiteral("no value: All"),
        ownedRangeField(std::nullopt, DateRangeIntervalTypes::currentAndPastDates()));
    page.add(QStringLiteral("an interval"),
        ownedRangeField(toDateRange(DateRangeIntervalTypeENUM::thisWeek),
            DateRangeIntervalTypes::currentAndFutureDates()));
    auto *custom = ownedRangeField(DateRange { DateRangeIntervalTypeENUM::custom, monday, friday },
        DateRangeIntervalTypes::currentAndPastDates());
    page.add(QStringLiteral("custom"), custom);
    // Monday plus seven days is 9 March, three days after the end on 6 March, which crosses the
    // range.
    auto *crossed = ownedRangeField(
        DateRange { DateRangeIntervalTypeENUM::custom, monday.addDays(7), friday },
        DateRangeIntervalTypes::deliveryOptionsLookupDates(), true);
    crossed->fromDateField()->errorText();
    crossed->toDateField()->errorText();
    page.add(QStringLiteral("required, from after to"), crossed);
    QWidget *result = page.take();
    GalleryFocus::when(result, custom->fromDateField()->dayBox()->editor());
    return result;
}
} // namespace

QList<GallerySection> datesGallerySections()
{
    return {
        { QStringLiteral("dates-fields"), QStringLiteral("Date fields"), dateFields },
        { QStringLiteral("dates-calendar"), QStringLiteral("Calendar"), calendars },
        { QStringLiteral("dates-range"), QStringLiteral("Date range fields"), dateRanges },
    };
}
