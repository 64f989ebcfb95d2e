#pragma once
// The month calendar shown inside dialogs. In select mode the user picks a
// day and confirms it with "OK"; in view mode it only shows months and has
// one close button. The left and right arrows turn to the first day of the
// previous or next month.
//
//   const std::optional<QDate> day = co_await GlobalCalendarDialog::open(
//       this, { .initialDate = today, .mode = CalendarMode::select });

#include <QCoroTask>
#include <QDate>
#include <QDialog>
#include <QWidget>

#include <optional>

class QCalendarWidget;
class GlobalKeyboardHandlerWidget;

enum class CalendarMode { view, select };

class GlobalCalendarWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QDate initialDate = {};
        CalendarMode mode = CalendarMode::select;
        // Without them, 1 January five years before and after the shown year.
        std::optional<QDate> firstDate = std::nullopt;
        std::optional<QDate> lastDate = std::nullopt;
    };

    explicit GlobalCalendarWidget(Args args, QWidget *parent = nullptr);

    QDate viewDate() const { return m_viewDate; }
    QDate selectedDate() const { return m_selectedDate; }
    QDate firstSelectable() const;
    QDate lastSelectable() const;
    QCalendarWidget *grid() const { return m_grid; }

Q_SIGNALS:
    // OK gives the chosen day; Cancel and close give none.
    void closed(std::optional<QDate> date);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showMonthOf(QDate day);
    void applyBounds();

    Args m_args;
    QDate m_viewDate;
    QDate m_selectedDate;
    QCalendarWidget *m_grid = nullptr;
    GlobalKeyboardHandlerWidget *m_keys = nullptr;
};

// The calendar in a window-modal dialog.
class GlobalCalendarDialog : public QDialog {
    Q_OBJECT
public:
    static QCoro::Task<std::optional<QDate>> open(
        QWidget *parent, GlobalCalendarWidget::Args args, const QString &title = {});

    GlobalCalendarWidget *calendar() const { return m_calendar; }

    // The first close counts; a later one does nothing.
    void done(int result) override;

private:
    GlobalCalendarDialog(QWidget *parent, GlobalCalendarWidget::Args args, const QString &title);

    GlobalCalendarWidget *m_calendar = nullptr;
    std::optional<QDate> m_result;
    bool m_ended = false;
};
