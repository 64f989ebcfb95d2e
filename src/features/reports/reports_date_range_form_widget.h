#pragma once
// The report period form: a from-date, a to-date and "Update" on one line.
// It keeps no dates of its own beyond the two it starts with: every valid
// day typed goes to the owner, and "Update" (or the activator with Enter
// anywhere in the form) runs the owner's submit once both fields check out.
// Focus given to the form lands in the from-date's day box.
//
//   auto *period = new ReportsDateRangeFormWidget({
//       .fromDate = filter.from, .toDate = filter.to,
//       .onFromDateChanged = [cubit](QDate day) { cubit->onFromDateChanged(day); },
//       .onToDateChanged = [cubit](QDate day) { cubit->onToDateChanged(day); },
//       .onArrowDown = [table] { table->setFocus(); },
//       .onSubmitted = [cubit] { cubit->onRefreshCurrentPage(); },
//   });
//   // on every new filter: period->setToDate(filter.to);

#include <QDate>
#include <QWidget>

#include <functional>

class GlobalDateFieldWidget;
class GlobalButtonPrimary;

struct ReportsDateRangeFormArgs {
    QDate fromDate;
    QDate toDate;
    std::function<void(QDate)> onFromDateChanged = {};
    std::function<void(QDate)> onToDateChanged = {};
    std::function<void()> onArrowDown = {};
    // Arrow Left at the start of the from-date; nothing when not given.
    std::function<void()> onArrowLeft = {};
    std::function<void()> onSubmitted = {};
};

class ReportsDateRangeFormWidget : public QWidget {
    Q_OBJECT
public:
    explicit ReportsDateRangeFormWidget(ReportsDateRangeFormArgs args, QWidget *parent = nullptr);

    // The owner's current to-date: the latest from-date allowed. What the
    // fields show stays as typed.
    void setToDate(QDate toDate);

    // Validates both fields (their messages show under them); true when
    // the submit ran.
    bool submit();

    GlobalDateFieldWidget *fromDateField() const { return m_from; }
    GlobalDateFieldWidget *toDateField() const { return m_to; }
    GlobalButtonPrimary *updateButton() const { return m_update; }

    // The earliest day either field takes.
    static QDate earliestDate() { return QDate(2000, 1, 1); }

private:
    ReportsDateRangeFormArgs m_args;
    GlobalDateFieldWidget *m_from = nullptr;
    GlobalDateFieldWidget *m_to = nullptr;
    GlobalButtonPrimary *m_update = nullptr;
};
