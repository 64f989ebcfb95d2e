#pragma once
// A table cell that shows a value and turns into a one-line editor in
// place (Enter on the focused cell, focusing it when editOnFocus is set,
// or enableEditMode() from the owner's own shortcut). The editor validates
// while the user types and shows the message in a red box at the cell.
// The cell never changes the owner's data: the owner takes the committed
// text from the callbacks and calls setValue() with the new value.
//
// The rule for what a text becomes:
//   Enter, valid and changed   onSubmitted(text), onEditingComplete(); editing goes on
//   Enter, valid, unchanged    onEditingComplete() only
//   Enter, invalid             the editor stays open with its message
//   focus leaves, valid        onFocusLost(text), onChanged(text); the cell shows value
//                              until the owner sets a new one
//   focus leaves, invalid      the typed text is dropped: value comes back,
//                              onChanged(value's editor text)
// There is no key of its own for cancelling; Esc goes on to the dialog.

#include "data/support/validators/form_validator.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class GlobalFocusableTableCellWidget;
class GlobalTableCellWidget;
class QLineEdit;
class QStackedLayout;
class TextInputFormatter;

class GlobalEditableTableCellWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        QString value = {};
        // value -> the editor's start text; none: value itself.
        std::function<std::optional<QString>(const QString &)> editableValueFormatter = {};
        std::function<void(const QString &)> onSubmitted = {};
        std::function<void(const QString &)> onChanged = {};
        std::function<void()> onEditingComplete = {};
        std::function<void(const QString &)> onFocusLost = {};
        FieldValidator validator = {};
        QList<std::shared_ptr<const TextInputFormatter>> inputFormatters = {};
        Qt::Alignment alignment = Qt::AlignCenter;
        std::optional<QColor> color = std::nullopt;
        bool required = false;
        Qt::InputMethodHints keyboardType = Qt::ImhNone;
        bool editOnFocus = false;
        bool editable = true;
        std::function<QWidget *(const QString &)> displayBuilder = {};
        // Keys the editor's edge handling never acts on; they travel on
        // to the row (the amount cell passes Space, which marks it).
        QList<Qt::Key> passThroughKeys = {};
        QString accessibleName = {};
        // An amount or a quantity: a scanned code is refused (scan_refusal.h).
        bool refusesScans = false;
    };

    explicit GlobalEditableTableCellWidget(Args args, QWidget *parent = nullptr);
    ~GlobalEditableTableCellWidget() override;

    // Starts edit mode (nothing while editing): the start text, all selected.
    void enableEditMode();
    bool isEditing() const { return m_editMode; }

    QString value() const { return m_args.value; }
    // A new value from the owner: the editor starts from it from now on.
    void setValue(const QString &value);

    QString effectiveValue() const { return m_effectiveValue; }
    std::optional<QString> errorMessage() const { return m_error; }
    QLineEdit *editor() const { return m_editor; }
    GlobalFocusableTableCellWidget *displayCell() const { return m_display; }
    // The red message box while it shows.
    QWidget *errorBox() const { return m_errorBox; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString startText(const QString &value) const;
    std::optional<QString> errorText(const QString &text);
    void setError(std::optional<QString> message);
    void setEditorText(const QString &text, bool selectAll = false);
    void onTextEdited(const QString &text);
    void commit();
    void leaveEditMode();
    void rebuildDisplay();
    void showDisplay();

    Args m_args;
    QString m_effectiveValue;
    std::optional<QString> m_error;
    bool m_editMode = false;
    QString m_lastText;
    int m_lastCursor = 0;
    QStackedLayout *m_stack = nullptr;
    GlobalFocusableTableCellWidget *m_display = nullptr;
    QWidget *m_displayContent = nullptr;
    GlobalTableCellWidget *m_editFrame = nullptr;
    QLineEdit *m_editor = nullptr;
    QPointer<QWidget> m_errorBox;
};

enum class GlobalEditableAmountTableCellWidgetType { amount, quantity };
QString toString(GlobalEditableAmountTableCellWidgetType type);

// The editable cell for amounts and quantities held in hundredths:
// 123456 shows as 1 234,56; an amount of 123 400 shows 1 234,00, a
// quantity of 200 shows 2. With a multiplier, "*3" means 3 times it.
class GlobalEditableAmountTableCellWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        Qt::Alignment alignment = Qt::AlignCenter;
        std::optional<QColor> color = std::nullopt;
        qint64 value = 0;
        bool required = false;
        bool allowNegative = false;
        bool allowZero = false;
        std::optional<double> multiplier = std::nullopt;
        std::function<void(qint64)> onSubmitted = {};
        std::function<void(qint64)> onChanged = {};
        std::function<void()> onEditingComplete = {};
        bool editOnFocus = false;
        bool editable = true;
        GlobalEditableAmountTableCellWidgetType type
            = GlobalEditableAmountTableCellWidgetType::amount;
        QString accessibleName = {};
        // Quantities only: the least in whole units, refused with its message.
        std::optional<qint64> minQuantity = std::nullopt;
    };

    explicit GlobalEditableAmountTableCellWidget(Args args, QWidget *parent = nullptr);

    void enableEditMode();
    void setValue(qint64 value);
    GlobalEditableTableCellWidget *cell() const { return m_cell; }

    // The shown text of a value in hundredths.
    static QString displayText(qint64 value, GlobalEditableAmountTableCellWidgetType type);
    // Typed text to hundredths: "" gives 0; "*n" with a multiplier gives
    // n times it; other text keeps its digits, "," and "." and a leading
    // "-"; what is still no number gives 0.
    static qint64 toHundredths(const QString &text, std::optional<double> multiplier);

private:
    Args m_args;
    GlobalEditableTableCellWidget *m_cell;
};
