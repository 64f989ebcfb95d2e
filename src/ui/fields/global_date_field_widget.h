#pragma once
// The date input of forms and filters: three small boxes for day, month
// and year, typed with automatic moves from box to box, an optional
// calendar button, and one check over the whole date "dd.MM.yyyy". It
// reports a complete valid date, or none once it was emptied.
//
//   auto *from = new GlobalDateFieldWidget({
//       .labelText = t().fromDate(),
//       .initialDate = state.from,
//       .lastDate = state.to,
//       .onChanged = [cubit](std::optional<QDate> day) { cubit->setFrom(day); },
//   });

#include "data/support/validators/form_validator.h"

#include <QColor>
#include <QCoroTask>
#include <QDate>
#include <QFrame>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalTextFieldWidget;
class KitIconButton;
class QLabel;

class GlobalDateFieldWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        bool isRequired = false;
        // A required field left blank says "The field is required." instead
        // of "Invalid date." (a blank field is not an empty text otherwise).
        bool blankIsEmpty = false;
        bool defaultToToday = false;
        bool showDatePicker = false;
        bool transparentBoxes = false;
        QString labelText = {};
        std::optional<QDate> initialDate = std::nullopt;
        std::optional<QDate> firstDate = std::nullopt;
        std::optional<QDate> lastDate = std::nullopt;
        std::function<void(std::optional<QDate>)> onChanged = {};
        std::function<void(std::optional<QDate>)> onDateSubmitted = {};
        std::function<void()> onArrowLeft = {};
        std::optional<QColor> fillColor = std::nullopt;
    };

    explicit GlobalDateFieldWidget(Args args, QWidget *parent = nullptr);
    ~GlobalDateFieldWidget() override;

    // Always ten characters, "dd.MM.yyyy"; "  .  .    " without a date.
    QString currentValueText() const { return m_currentValueText; }
    GlobalTextFieldWidget *dayBox() const { return m_day; }
    GlobalTextFieldWidget *monthBox() const { return m_month; }
    GlobalTextFieldWidget *yearBox() const { return m_year; }
    KitIconButton *calendarButton() const { return m_calendar; }
    bool hasFieldFocus() const { return m_hasFocus; }

    // The check over the whole date text, shown under the field.
    ValidationResult errorText();
    ValidationResult check(const QString &text) const;
    std::optional<QString> shownError() const { return m_error; }

    // The owner's new parameters. While the field holds the focus only the
    // limits change; otherwise a new date is shown (nothing is reported).
    void setLimits(std::optional<QDate> firstDate, std::optional<QDate> lastDate);
    void setInitialDate(std::optional<QDate> date);
    // Another line's date, shown at once as a field made for it would show
    // it (its boxes, no message); nothing is reported. Not while the field
    // holds the focus.
    void showDate(QDate date);
    // A day picked in the calendar, shown and reported as if typed.
    void pickDate(QDate date);

    // The two characters a day or month box gives, and the four of a year box.
    static QString dayOrMonthComponent(const QString &text);
    static QString yearComponent(const QString &text, int currentYear);
    // Empty, blank, "  .  .    " or "00.00.0000".
    static bool countsAsEmpty(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void boxEdited(int position, const QString &component, GlobalTextFieldWidget *box, int full);
    void report();
    void showBoxes(const QString &valueText);
    void refreshLook();
    void openCalendar();
    static QCoro::Task<> pickFromCalendar(
        QPointer<GlobalDateFieldWidget> self, QDate initial, QDate first, QDate last);
    void onApplicationFocusChanged(QWidget *old, QWidget *now);
    bool ownsWidget(const QWidget *widget) const;

    Args m_args;
    QLabel *m_label = nullptr;
    QFrame *m_box = nullptr;
    GlobalTextFieldWidget *m_day = nullptr;
    GlobalTextFieldWidget *m_month = nullptr;
    GlobalTextFieldWidget *m_year = nullptr;
    KitIconButton *m_calendar = nullptr;
    QLabel *m_errorLine = nullptr;
    QString m_currentValueText;
    std::optional<QString> m_error;
    bool m_hasFocus = false;
    bool m_userChanged = false;
    bool m_autofocused = false;
    bool m_calendarOpen = false;
};
