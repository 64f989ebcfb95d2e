#pragma once
// One text entry (a note, a reference): it answers the text trimmed at both
// ends and whether that differs from the initial value as it was given, or
// nothing when dismissed. An empty field is refused with the required-field
// message; a field of blanks only passes and answers the empty text.

#include "ui/dialogs/global_dialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

struct TextareaDialogResult {
    QString text = {};
    bool isChanged = false;
    bool operator==(const TextareaDialogResult &) const = default;
};

struct GlobalTextareaDialogOptions {
    std::optional<QString> dialogSubtitle = {};
    QString initialValue = {};
    bool singleLine = false;
};

class GlobalTextareaDialog : public GlobalDialog {
    Q_OBJECT
public:
    GlobalTextareaDialog(
        const QString &title, GlobalTextareaDialogOptions options, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<TextareaDialogResult>> open(
        QWidget *context, QString title, GlobalTextareaDialogOptions options = {});

    QString text() const;
    void setText(const QString &text);
    // The field (a line edit or a plain-text edit).
    QWidget *field() const;
    // Shown under the field while the last submit was refused.
    QLabel *errorLabel() const { return m_error; }

    void submit();
    void clear();

private:
    GlobalTextareaDialogOptions m_options;
    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_multi = nullptr;
    QLabel *m_error = nullptr;
};

// Whitespace off both ends; blanks only become the empty text.
inline QString trimmedDialogText(const QString &text)
{
    return text.trimmed();
}
