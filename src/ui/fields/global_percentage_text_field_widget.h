#pragma once
// A percentage (a discount): digits and one decimal comma, at most 100.

#include "ui/fields/global_text_field_widget.h"

class GlobalPercentageTextFieldWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        QString initialValue = {};
        std::optional<QString> labelText = std::nullopt; // catalogue "Percentage" without one
        QString prefixText = {};
        std::function<void(const QString &)> onChanged = {};
        Qt::Alignment textAlign = Qt::AlignLeft;
        FieldDecoration decoration = FieldDecoration::outlined;
        bool isRequired = false;
        // Selects a non-empty start text once, as the field first shows.
        bool selectAllOnStart = false;
        FieldInputAction textInputAction = FieldInputAction::none;
    };

    explicit GlobalPercentageTextFieldWidget(Args args, QWidget *parent = nullptr);

    QString text() const { return m_field->text(); }
    GlobalTextFieldWidget *field() const { return m_field; }
    ValidationResult errorText() { return m_field->errorText(); }

private:
    Args m_args;
    GlobalTextFieldWidget *m_field = nullptr;
};
