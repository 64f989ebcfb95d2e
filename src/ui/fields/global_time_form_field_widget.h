#pragma once
// The clock-time input: a narrow field for a 24-hour "HH:MM", typed from the
// number keys with the colon added by itself. It reports a time of day once
// the text is a complete, real time, and hands Enter to its owner.
//
//   auto *time = new GlobalTimeFormFieldWidget({
//       .initialTime = QTime(7, 5),
//       .onChanged = [cubit](std::optional<QTime> t) { cubit->setPickupTime(t); },
//       .onSubmitted = [cubit] { cubit->save(); },
//   });

#include "data/support/validators/form_validator.h"

#include <QColor>
#include <QTime>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalTextFieldWidget;

class GlobalTimeFormFieldWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool fillByFocus = false;
        std::optional<QString> labelText = std::nullopt; // "HH:MM" without one
        std::optional<QTime> initialTime = std::nullopt;
        std::function<void(std::optional<QTime>)> onChanged = {};
        std::function<void()> onSubmitted = {};
        std::optional<QColor> fillColor = std::nullopt;
        std::optional<QString> errorText = std::nullopt;
    };

    explicit GlobalTimeFormFieldWidget(Args args, QWidget *parent = nullptr);

    QString text() const;
    GlobalTextFieldWidget *field() const { return m_field; }
    // The owner's new time: shown after the current event, without onChanged.
    void setInitialTime(const std::optional<QTime> &time);
    // Another line's time, shown at once as a field made for it would show
    // it; nothing is reported.
    void showTime(const std::optional<QTime> &time);
    ValidationResult errorText();

    // Two digits of hour, ":" and two of minute; "" for none.
    static QString timeText(const std::optional<QTime> &time);
    // "HH:MM" with a real hour (0-23) and minute (0-59); else the error text.
    ValidationResult check(const QString &text) const;

private:
    void refill(bool focused);

    Args m_args;
    GlobalTextFieldWidget *m_field = nullptr;
};
