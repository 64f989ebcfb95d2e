#pragma once
// Two ways of showing a free-text note: the note cell of a list or table
// row (one read-only line with an edit icon that opens a text dialog on a
// click or Enter), and the coloured note box with its edit button.

#include "ui/fields/global_text_field_widget.h"

#include <QCoroTask>
#include <QDialog>

#include <functional>
#include <optional>

class QPlainTextEdit;

// The several-line text dialog the note cell opens: the text trimmed, and
// whether it differs from the start text; none when closed.
struct TextareaResult {
    QString text;
    bool changed = false;
    bool operator==(const TextareaResult &) const = default;
};

class NoteTextDialog : public QDialog {
    Q_OBJECT
public:
    static QCoro::Task<std::optional<TextareaResult>> open(
        QWidget *parent, const QString &title, const QString &text);
    QPlainTextEdit *editor() const { return m_editor; }

    // The first close counts; a later one does nothing.
    void done(int result) override;

private:
    NoteTextDialog(QWidget *parent, const QString &title, const QString &text);
    QPlainTextEdit *m_editor = nullptr;
    QString m_start;
    std::optional<TextareaResult> m_result;
    bool m_ended = false;
};

class GlobalListItemTextDialogFieldWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString text = {};
        std::function<void(const QString &)> onChanged = {};
        QString accessibleName = {};
    };

    explicit GlobalListItemTextDialogFieldWidget(Args args, QWidget *parent = nullptr);

    QString shownText() const { return m_field->text(); }
    QString text() const { return m_args.text; }
    GlobalTextFieldWidget *field() const { return m_field; }
    void openDialog();
    bool isDialogOpen() const { return m_open; }
    // Another line's note and name, shown at once; nothing is reported.
    void showNote(const QString &text, const QString &accessibleName);

private:
    QCoro::Task<> runDialog();

    Args m_args;
    GlobalTextFieldWidget *m_field = nullptr;
    bool m_open = false;
};

class GlobalEditableNoteWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString note = {};
        bool isInternal = false;
        std::function<void()> onEdit = {};
        std::optional<QString> title = std::nullopt;
    };

    explicit GlobalEditableNoteWidget(Args args, QWidget *parent = nullptr);

    // "Edit" for a note; "Internal note" or "Visible note" for none.
    QString editLabel() const;
    QColor accent() const;
    QColor background() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Args m_args;
};
