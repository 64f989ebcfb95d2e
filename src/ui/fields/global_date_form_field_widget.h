#pragma once
// A single-text date in the active language's short date form, with the
// number of days from today beside it (+3 days, -2 days). For due dates of
// payments and the validity of exchange notes.

#include "data/support/validators/form_validator.h"
#include "ui/theme/app_theme.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalTextFieldWidget;
class QLabel;

class GlobalDateFormFieldWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString invalidFormatText = {};
        QString outOfRangeText = {};
        QString labelText = {};
        QDate firstDate = {};
        std::optional<QDate> initialDate = std::nullopt;
        QDate lastDate = {};
        std::function<void(std::optional<QDate>)> onChanged = {};
        std::optional<TextStyleRole> style = std::nullopt;
        bool autofocus = false;
        std::function<void(QDate)> onDateSubmitted = {};
    };

    explicit GlobalDateFormFieldWidget(Args args, QWidget *parent = nullptr);

    QString text() const;
    std::optional<QDate> selectedDate() const { return m_selected; }
    std::optional<int> daysFromToday() const { return m_days; }
    QString daysLabelText() const;
    GlobalTextFieldWidget *field() const { return m_field; }
    // The form asks; the field does not check itself.
    ValidationResult errorText();
    // The owner's new start date, shown after the current event.
    void setInitialDate(std::optional<QDate> date);

    // The active language's short date form, with four-digit years.
    static QString dateFormat();
    static std::optional<QDate> parse(const QString &text);

private:
    void rebuildText();
    void updateDays(std::optional<QDate> date);

    Args m_args;
    std::optional<QDate> m_selected;
    std::optional<int> m_days;
    GlobalTextFieldWidget *m_field = nullptr;
    QLabel *m_daysLabel = nullptr;
};
