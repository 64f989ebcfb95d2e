#pragma once
// The period chooser of filters and reports: a dropdown of named intervals
// and, while the interval is "custom", a from-date and a to-date field side
// by side. The field keeps no range of its own: it shows the value its
// owner gives and reports every change, and the owner hands the new range
// back with setValue().
//
//   auto *period = new GlobalDateRangeFieldWidget({
//       .value = state.range,
//       .options = DateRangeIntervalTypes::currentAndPastDates(),
//       .onChanged = [this](const std::optional<DateRange> &r) { cubit->setRange(r); },
//   });
//   // in render(): period->setValue(state.range);
//
// The up and down arrows move between the dropdown and the date row; down
// in the date row runs onArrowDown when given. Left and right are the date
// boxes' own. Enter on a complete to-date (its last box) runs onSubmitted
// when given; Enter on the dropdown opens its menu as ever.

#include "data/support/dates/date_range.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalDateFieldWidget;
template <class T> class GlobalDropDownButtonWidget;
class QVBoxLayout;

class GlobalDateRangeFieldWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false; // the dropdown's, never while the value is custom
        bool isRequired = false; // no blank choice, and both dates required
        std::optional<DateRange> value = std::nullopt;
        QList<DateRangeIntervalTypeENUM> options = {};
        std::function<void(const std::optional<DateRange> &)> onChanged = {};
        std::function<void()> onArrowDown = {};
        std::function<void()> onSubmitted = {};
    };

    explicit GlobalDateRangeFieldWidget(Args args, QWidget *parent = nullptr);
    ~GlobalDateRangeFieldWidget() override;

    std::optional<DateRange> value() const { return m_args.value; }
    // The owner's new range: the dropdown follows its interval, the date
    // row shows while it is custom.
    void setValue(const std::optional<DateRange> &value);

    GlobalDropDownButtonWidget<DateRangeIntervalTypeENUM> *dropdown() const { return m_dropdown; }
    // Both nullptr while the interval is not custom.
    GlobalDateFieldWidget *fromDateField() const { return m_from; }
    GlobalDateFieldWidget *toDateField() const { return m_to; }

private:
    void buildDropdown(bool autofocus);
    void showDateRow(bool shown);
    void chosen(const std::optional<DateRangeIntervalTypeENUM> &type);
    void fromDateReported(std::optional<QDate> date);
    void toDateReported(std::optional<QDate> date);
    void report(const std::optional<DateRange> &range);

    Args m_args;
    QVBoxLayout *m_column = nullptr;
    GlobalDropDownButtonWidget<DateRangeIntervalTypeENUM> *m_dropdown = nullptr;
    QPointer<QWidget> m_dateRow;
    GlobalDateFieldWidget *m_from = nullptr;
    GlobalDateFieldWidget *m_to = nullptr;
};
