#pragma once
// The number cell of a list or table row (an order line's quantity, a
// price-list price): an integer in hundredths shown with a decimal comma,
// its error in a small overlay beside the cell instead of a line under it,
// and Enter handed to the row.
//
//   auto *quantity = new GlobalListItemNumberFieldWidget({
//       .value = line.quantity,                     // 150 shows 1,5
//       .onChanged = [cubit, id](qint64 hundredths) { cubit->setQuantity(id, hundredths); },
//       .onSubmitted = [cubit] { cubit->save(); },
//   });
//   ... in render(): quantity->setValue(line.quantity);

#include "ui/fields/global_amount_text_field_widget.h"

#include <QPointer>

class GlobalOverlayEntry;

class GlobalListItemNumberFieldWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        qint64 value = 0;
        std::function<void(qint64)> onChanged = {};
        std::function<void()> onSubmitted = {};
        bool allowDecimals = true;
        bool allowNegative = false;
        bool forceNegative = false;
        bool readOnly = false;
        std::optional<double> maxAmount = std::nullopt;
        std::optional<QColor> fillColor = std::nullopt;
        QString accessibleName = {};
        // The activator with A selects the field's text instead of going on
        // to the rows' mark-all, for rows whose focus sits in the field.
        bool selectAllSelectsText = false;
    };

    explicit GlobalListItemNumberFieldWidget(Args args, QWidget *parent = nullptr);
    ~GlobalListItemNumberFieldWidget() override;

    QString text() const { return m_amount->text(); }
    QWidget *editor() const { return m_amount->editor(); }
    // The owner's value after a rebuild: a value other than the one the text
    // holds replaces the text after the current event; the value just
    // typed leaves the text and the caret alone.
    void setValue(qint64 hundredths);
    // Another line's value, shown at once as a field made for it would show
    // it; nothing is reported.
    void showValue(qint64 hundredths);
    // Another line's most and name, as a field made for it has them.
    void setMaxAmount(std::optional<double> most);
    void setEditorName(const QString &name);
    // The message the cell shows, if any.
    ValidationResult shownError() const { return m_error; }
    // The kit's field-error box on the cell, while one shows.
    GlobalOverlayEntry *errorOverlay() const;

    // 150 gives "1,5", 100 gives "1", -250 gives "-2,5", 399900 "3 999".
    static QString startText(qint64 hundredths);

private:
    void showError(const ValidationResult &error);

    Args m_args;
    GlobalAmountTextFieldWidget *m_amount = nullptr;
    QPointer<GlobalOverlayEntry> m_overlay;
    ValidationResult m_error;
};
