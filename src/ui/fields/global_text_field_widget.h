#pragma once
// The form text field every input of the kit stands on: a label above a
// box that holds the prefix, the editor (one line, or several), the suffix
// and a trailing component, with the help or error line below. Edits pass
// through the input formatters before anyone hears of them; the arrow keys
// can leave the field at the edges of its text, so a form can be walked
// with the arrows alone.
//
//   auto *name = new GlobalTextFieldWidget({
//       .labelText = t().name(),
//       .onChanged = [cubit](const QString &text) { cubit->setName(text); },
//       .isRequired = true,
//       .moveFocusOnArrowDown = true,
//   });
//   ... on submit: if (name->errorText()) return;   // shows and answers the error
//
// The field owns its editor (the focus node and text holder in one): an
// owner reads and sets the text through the field and gives the editor the
// focus through editor().

#include "data/support/input_formatters/input_formatters.h"
#include "data/support/validators/form_validator.h"
#include "ui/keys/keypress_args.h"
#include "ui/theme/app_theme.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QKeyEvent;

// When the field checks itself: never (the form asks), after every change,
// or once the user has changed the text.
enum class AutovalidateMode { disabled, always, onUserInteraction };
enum class FieldInputKind { text, number, numberWithDecimals, datetime, phone, visiblePassword };
// What Enter does besides submitting: nothing, or move on to the next field.
enum class FieldInputAction { none, next, done };
// The box around the editor: outlined (forms); borderless (the parts of a
// composite field such as the date boxes); cell (inside a table row: filled,
// no line until focused, errors shown by the row's overlay instead of a line).
enum class FieldDecoration { outlined, borderless, cell };

using InputFormatterList = QList<std::shared_ptr<const TextInputFormatter>>;

class GlobalTextFieldWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        bool readOnly = false;
        QString initialValue = {};
        QString labelText = {};
        QString hintText = {};
        QString helperText = {};
        std::optional<QString> errorText = std::nullopt;
        QString prefixText = {};
        QString suffixText = {};
        // Builds the trailing component from the focus state; rebuilt on
        // every focus change. The field owns what it returns.
        std::function<QWidget *(bool hasFocus)> suffixBuilder = {};
        // A trailing icon (owned by the field), before the built component.
        QWidget *suffixIcon = nullptr;
        std::function<void()> onTap = {};
        std::function<void(const QString &)> onSubmitted = {};
        std::function<void(const QString &)> onChanged = {};
        std::function<void(bool)> onFocusChange = {};
        bool selectAllOnFocus = false;
        InputFormatterList inputFormatters = {};
        FieldValidator validator = {};
        std::optional<TextStyleRole> style = std::nullopt;
        FieldDecoration decoration = FieldDecoration::outlined;
        AutovalidateMode autovalidateMode = AutovalidateMode::disabled;
        FieldInputKind keyboardType = FieldInputKind::text;
        FieldInputAction textInputAction = FieldInputAction::none;
        Qt::Alignment textAlign = Qt::AlignLeft;
        std::optional<int> minLines = std::nullopt;
        int maxLines = 1;
        bool obscureText = false;
        bool isRequired = false;
        bool enabled = true;
        bool isLoading = false;
        bool moveFocusOnArrowLeft = false;
        bool moveFocusOnArrowRight = false;
        bool moveFocusOnArrowUp = false;
        bool moveFocusOnArrowDown = false;
        std::function<void()> onArrowLeft = {};
        std::function<void()> onArrowRight = {};
        std::optional<QColor> focusedBorder = std::nullopt;
        // Hands every key to the record; the arrow and Enter rules above are off.
        std::optional<KeypressArgs> keypressArgs = std::nullopt;
        std::optional<QColor> fillColor = std::nullopt;
        // The accessible name; the label, else the hint, when empty.
        QString accessibleName = {};
        // An amount or a quantity: a scanned code is refused (scan_refusal.h).
        bool refusesScans = false;
    };

    explicit GlobalTextFieldWidget(Args args, QWidget *parent = nullptr);

    QString text() const;
    // Replaces the text (caret at the end) without formatting or onChanged.
    void setText(const QString &text);
    TextEditingValue value() const;
    void setValue(const TextEditingValue &value);

    // The widget that takes the keys and the focus.
    QWidget *editor() const;
    QLineEdit *lineEdit() const { return m_line; }
    QPlainTextEdit *textEdit() const { return m_multi; }
    bool hasFieldFocus() const { return m_hasFocus; }

    // Selects the whole text when select-all is on; otherwise nothing.
    void selectText();

    // The required check, then the caller's validator; shows the result
    // under the field (a forced error text wins) and answers it.
    ValidationResult errorText();
    // The check alone, without showing anything.
    ValidationResult check(const QString &text) const;
    // The error line as it stands (none when no error shows).
    std::optional<QString> shownError() const;
    void setErrorText(const std::optional<QString> &errorText);
    void setValidator(FieldValidator validator);

    void setLabelText(const QString &label);
    void setHelperText(const QString &helper);
    void setLoading(bool loading);
    void setReadOnly(bool readOnly);
    void setFieldEnabled(bool enabled);
    void setFillColor(const std::optional<QColor> &fill);
    void setOnChanged(std::function<void(const QString &)> onChanged);
    void setOnSubmitted(std::function<void(const QString &)> onSubmitted);
    // The box the editor sits in, for owners that anchor overlays to it.
    QFrame *box() const { return m_box; }

Q_SIGNALS:
    // After every change the user made (formatted), like onChanged.
    void textEdited(const QString &text);
    void focusChanged(bool hasFocus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    KeyResult onKey(const QKeyEvent &event);
    void onEditorChanged();
    // The text the user's edit left, told to the owner.
    void tellChanged(const QString &text);
    void onFocusMoved();
    void rebuildTrailing();
    void refreshDecoration();
    void submit();
    void applyFill();

    Args m_args;
    QLabel *m_label = nullptr;
    QFrame *m_box = nullptr;
    QHBoxLayout *m_row = nullptr;
    QLabel *m_prefix = nullptr;
    QLabel *m_suffix = nullptr;
    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_multi = nullptr;
    QWidget *m_trailingSlot = nullptr;
    QPointer<QWidget> m_trailing;
    QLabel *m_bottomLine = nullptr;
    TextEditingValue m_lastValue;
    std::optional<QString> m_validationError;
    bool m_hasFocus = false;
    bool m_userChanged = false;
    bool m_settingText = false;
    bool m_autofocused = false;
    bool m_selectOnRelease = false;
};

// The field's look, set on a box and its editor from the decoration and
// state (for composite fields that draw their own box around several parts).
void setFieldBoxState(QFrame *box, FieldDecoration decoration, bool focused, bool error);
