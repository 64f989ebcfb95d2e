#pragma once
// The period section of a filter dialog: a titled group holding one
// date-range field. The section keeps no range: the feature dialog passes
// its filter's range in and gets every change, and hands the new range
// back with setValue() when its search state changes.
//
//   auto *period = new DateRangeFilterListItem({ .autofocus = true,
//       .title = t().period(), .options = DateRangeIntervalTypes::currentAndPastDates(),
//       .value = filter.range,
//       .onChanged = [cubit](const std::optional<DateRange> &r) { cubit->onRangeChanged(r); } });
//   // on every search state: period->setValue(state.filter.range);
//
// A range of another interval type builds a fresh field, so a field never
// carries dates typed for one interval into the next.

#include "data/support/dates/date_range.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalDateRangeFieldWidget;
class QVBoxLayout;

class DateRangeFilterListItem final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        QString title = {};
        std::function<void(const std::optional<DateRange> &)> onChanged = {};
        QList<DateRangeIntervalTypeENUM> options = {};
        std::optional<DateRange> value = std::nullopt;
        std::function<void()> onArrowDown = {}; // from the date row
    };
    explicit DateRangeFilterListItem(Args args, QWidget *parent = nullptr);

    std::optional<DateRange> value() const { return m_args.value; }
    void setValue(const std::optional<DateRange> &value);
    GlobalDateRangeFieldWidget *field() const { return m_field; }
    // After a reset the dialog puts the focus back here: the interval
    // dropdown, or the from-date while the range is custom.
    void focusFirstField();

private:
    GlobalDateRangeFieldWidget *makeField(bool autofocus);

    Args m_args;
    QVBoxLayout *m_holder = nullptr;
    GlobalDateRangeFieldWidget *m_field = nullptr;
};
