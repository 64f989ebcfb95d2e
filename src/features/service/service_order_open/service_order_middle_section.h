#pragma once
// The top of the service order's middle column: the title and the
// description, each edited in place, and the note form whose text becomes
// a new event through the create-event dialog.

#include <QCoroTask>
#include <QFrame>

#include <functional>

class GlobalButtonBody;
class GlobalTextFieldWidget;
class QLabel;
class ServiceOrderOpenCubit;
struct ServiceOrderOpenFocus;

// The inline editor of one text: shown as text with an edit mark; Enter on
// the tile (or the mark) edits it, Esc restores the stored text, Save or
// the activator with Enter stores it (Enter too when it has one line).
// Leaving the editor cancels it, except while a title store runs.
class ServiceOrderEditableTextWidget final : public QFrame {
    Q_OBJECT
public:
    struct Args {
        QString label; // the accessible name; shown above a framed text
        int maxLines = 1;
        bool framed = false; // drawn as a read-only field while not editing
        std::function<QString()> currentValue;
        std::function<void(const QString &)> onSubmitted;
        std::function<bool()> keepOpenOnLeaving = {};
        std::function<void()> onLeft = {};
        std::function<void()> onRight = {};
    };
    explicit ServiceOrderEditableTextWidget(Args args, QWidget *parent = nullptr);
    ~ServiceOrderEditableTextWidget() override;

    bool isEditing() const { return m_editing; }
    QString shownText() const { return m_value; }
    GlobalTextFieldWidget *field() const { return m_field; }
    void startEditing();
    void submit();
    void cancel();

private:
    void render();

    Args m_args;
    QString m_value;
    bool m_editing = false;
    QLabel *m_caption = nullptr;
    QWidget *m_display = nullptr;
    QLabel *m_text = nullptr;
    QWidget *m_edit = nullptr;
    GlobalTextFieldWidget *m_field = nullptr;
};

// The title above the description, both stored through the state holder
// with a banner for each outcome.
class ServiceOrderDescriptionWidget final : public QWidget {
    Q_OBJECT
public:
    ServiceOrderDescriptionWidget(
        ServiceOrderOpenCubit *cubit, ServiceOrderOpenFocus *focus, QWidget *parent = nullptr);

    ServiceOrderEditableTextWidget *title() const { return m_title; }
    ServiceOrderEditableTextWidget *description() const { return m_description; }

private:
    ServiceOrderEditableTextWidget *m_title;
    ServiceOrderEditableTextWidget *m_description;
};

// The note; Update (or the activator with Enter, also with no text) opens
// the create-event dialog, and only an event created empties the note.
class ServiceOrderNoteFormWidget final : public QWidget {
    Q_OBJECT
public:
    ServiceOrderNoteFormWidget(
        ServiceOrderOpenCubit *cubit, ServiceOrderOpenFocus *focus, QWidget *parent = nullptr);

    GlobalTextFieldWidget *note() const { return m_note; }
    // A note typed and not sent goes out as Update sends it; true when
    // nothing is left unsent (none was typed, or its event was created).
    QCoro::Task<bool> sendPending();

private:
    QCoro::Task<bool> submit();

    ServiceOrderOpenCubit *m_cubit;
    GlobalTextFieldWidget *m_note;
    GlobalButtonBody *m_update;
    bool m_open = false;
};
