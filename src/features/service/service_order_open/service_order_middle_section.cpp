/*
 * Builds the middle column of a service order: title and description as texts edited in place, and
 * a note form that creates events. An editable text switches between a display and an editor that
 * share one working value, and hands the result to its owner through callbacks. The owner passes
 * it to the cubit, whose state comes back as banners. The note form instead opens a dialog and
 * clears itself once that reports success. All of them register with a shared focus object, which
 * also moves the focus to the left and right sections.
 */
#include "features/service/service_order_open/service_order_middle_section.h"

#include "data/support/flows/start_flow.h"
#include "features/service/service_order_open/service_order_create_event_dialog.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "features/service/service_order_open/service_order_open_focus.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/kit_icon_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Other modifiers held together with Control do not matter, so Ctrl+Shift+Enter passes too.
bool isActivatorEnter(const QKeyEvent &event)
{
    return event.type() == QEvent::KeyPress && isEnterAny(event)
        && event.modifiers().testFlag(Qt::ControlModifier);
}

// Qt marks keys of the number pad with KeypadModifier. It is masked out, so Enter on the number
// pad counts as plain while Shift+Enter does not.
bool isPlain(const QKeyEvent &event)
{
    return event.type() == QEvent::KeyPress
        && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A store's outcome as its banner.
void bannerOf(const AsyncState<> &op, const QString &done)
{
    // Statuses other than complete and error show nothing; an error without a message of its own
    // gets the general text.
    if (op.status == AsyncStatus::complete)
        GlobalBanner::showSuccessBanner(done);
    if (op.status == AsyncStatus::error)
        GlobalBanner::showErrorBanner(op.error.value_or(t().somethingWentWrong()));
}

} // namespace

// The connection made in the constructor would otherwise last until QObject's destructor, which
// runs after QWidget's.
ServiceOrderEditableTextWidget::~ServiceOrderEditableTextWidget()
{
    // QWidget's own destructor moves the focus out of the children still
    // to go: that change must not reach this widget, already half gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// currentValue is called without a test, here and whenever an edit is dropped, so Args must carry
// it. The other callbacks may be left empty. m_value is the working text: it starts from
// currentValue and follows the typing.
ServiceOrderEditableTextWidget::ServiceOrderEditableTextWidget(Args args, QWidget *parent)
    : QFrame(parent)
    , m_args(std::move(args))
    , m_value(m_args.currentValue())
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(m_args.label);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (m_args.framed) {
        m_caption = new QLabel(m_args.label);
        m_caption->setTextFormat(Qt::PlainText);
        m_caption->setProperty("role", QStringLiteral("fieldLabel"));
        column->addWidget(m_caption);
    }

    m_display = new QFrame;
    m_display->setObjectName(QStringLiteral("editableTextDisplay"));
    if (m_args.framed)
        m_display->setProperty("role", QStringLiteral("readOnlyField"));
    auto *row = new QHBoxLayout(m_display);
    row->setContentsMargins(m_args.framed ? 12 : 0, m_args.framed ? 8 : 0, 0, 0);
    m_text = new QLabel;
    m_text->setObjectName(QStringLiteral("editableText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(m_args.maxLines > 1);
    m_text->setProperty("role",
        m_args.maxLines == 1 ? QStringLiteral("titleMedium") : QStringLiteral("bodyMedium"));
    // Cuts the text off after maxLines lines: with a line spacing of 18 pixels, four lines give 18
    // * 4 + 4 = 76 pixels and one line gives 22.
    m_text->setMaximumHeight(m_text->fontMetrics().lineSpacing() * m_args.maxLines + 4);
    row->addWidget(m_text, 1);
    auto *mark = new KitIconButton(KitIcon::edit, 20, false, [this] { startEditing(); });
    // The focus stays on the tile itself, which handles the keys and whose focus the mark's
    // background shows.
    mark->setFocusPolicy(Qt::NoFocus);
    mark->setAccessibleName(t().edit() + u' ' + m_args.label);
    // The tile's focus mark: the circle behind the edit icon.
    mark->setBackground([this] {
        QColor accent = palette().color(QPalette::Highlight);
        accent.setAlphaF(0.2);
        return hasFocus() ? accent : QColor(Qt::transparent);
    });
    row->addWidget(mark, 0, Qt::AlignTop);
    column->addWidget(m_display);

    m_edit = new QWidget;
    auto *editRow = new QHBoxLayout(m_edit);
    editRow->setContentsMargins(0, 0, 0, 0);
    editRow->setSpacing(8);
    GlobalButtonBody *save = nullptr;
    // The field's own submit stores a one-line text only; with more lines, Save or Ctrl+Enter does
    // it. onChanged copies the typing into m_value, which is why submit() need not read the field.
    m_field = new GlobalTextFieldWidget({ .initialValue = m_value,
        .onSubmitted =
            [this](const QString &) {
                if (m_args.maxLines == 1)
                    submit();
            },
        .onChanged = [this](const QString &text) { m_value = text; },
        .maxLines = m_args.maxLines,
        .accessibleName = m_args.label });
    m_field->setObjectName(QStringLiteral("editableTextField"));
    editRow->addWidget(m_field, 1);
    save = new GlobalButtonPrimary({ .label = t().save() }, [this] { submit(); });
    save->setObjectName(QStringLiteral("editableTextSave"));
    editRow->addWidget(save, 0, Qt::AlignTop);
    column->addWidget(m_edit);
    // Right at the end of the text goes on to Save.
    addKeyHandler(m_field->editor(), [this, save](const QKeyEvent &event) {
        if (!isPlain(event) || !isArrowRight(event))
            return KeyResult::ignored;
        const QString text = m_field->text();
        // Stands for the end of the text when the field offers neither kind of editor. With "abc",
        // a caret at 2 is still inside the text and the arrow is left to the editor; at 3 the
        // focus goes to Save.
        int caret = text.size();
        if (auto *line = m_field->lineEdit())
            caret = line->cursorPosition();
        else if (auto *multi = m_field->textEdit())
            caret = multi->textCursor().position();
        if (caret < text.size())
            return KeyResult::skipRemainingHandlers;
        save->setFocus(Qt::OtherFocusReason);
        return KeyResult::handled;
    });

    addKeyHandler(this, [this](const QKeyEvent &event) {
        // Comes before the test of m_editing, so Ctrl+Enter also works on the display and then
        // sends m_value as it stands.
        if (isActivatorEnter(event)) {
            submit();
            return KeyResult::handled;
        }
        if (m_editing) {
            if (event.type() == QEvent::KeyPress && isEscape(event)) {
                cancel();
                return KeyResult::handled;
            }
            // One line: Enter stores it.
            if (m_args.maxLines == 1 && isPlain(event) && isEnterAny(event)) {
                submit();
                return KeyResult::handled;
            }
            // Ends the handling while the editor is open, so arrows typed there never reach onLeft
            // or onRight.
            return KeyResult::ignored;
        }
        // From here on the keys belong to the tile itself and not to a child that has the focus.
        if (QApplication::focusWidget() != this || !isPlain(event))
            return KeyResult::ignored;
        if (isEnterAny(event)) {
            startEditing();
            return KeyResult::handled;
        }
        if (isArrowLeft(event) && m_args.onLeft) {
            m_args.onLeft();
            return KeyResult::handled;
        }
        if (isArrowRight(event) && m_args.onRight) {
            m_args.onRight();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    // The signal is sent for the whole application, so the handler must sort out moves that do not
    // concern this tile. A move between the field and Save stays inside the tile and keeps the
    // editor open.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Repaints on any focus change, since the colour behind the edit icon is worked out from
        // hasFocus() at paint time.
        update();
        if (!m_editing || (now && (now == this || isAncestorOf(now))))
            return;
        // Lets the owner hold the editor open, with the typed text in it, when the focus moves
        // away during a running change.
        if (m_args.keepOpenOnLeaving && m_args.keepOpenOnLeaving())
            return;
        // Only a focus move within the window leaves the editor; a dialog
        // over it does not.
        if (now && now->window() != window())
            return;
        // Leaving the editor is not saving: the typed text is dropped and the current value shown
        // again.
        m_editing = false;
        m_value = m_args.currentValue();
        render();
    });
    render();
}

// Brings the widgets in line with m_editing and m_value, and has to follow a change of either
// outside typing. The display and the editor are never shown together; the caption exists only
// when framed and goes with the display.
void ServiceOrderEditableTextWidget::render()
{
    m_text->setText(m_value);
    m_display->setVisible(!m_editing);
    if (m_caption)
        m_caption->setVisible(!m_editing);
    m_edit->setVisible(m_editing);
}

// The editor must be visible before it can take the focus, so render() comes before setFocus().
void ServiceOrderEditableTextWidget::startEditing()
{
    m_editing = true;
    m_field->setText(m_value);
    render();
    m_field->editor()->setFocus(Qt::OtherFocusReason);
}

// m_editing is cleared first because hiding the focused editor can move the focus elsewhere. The
// focus handler then returns early; otherwise it would reset m_value before onSubmitted gets the
// typed text. The text is passed on even if it was not changed.
void ServiceOrderEditableTextWidget::submit()
{
    m_editing = false;
    render();
    setFocus(Qt::OtherFocusReason);
    if (m_args.onSubmitted)
        m_args.onSubmitted(m_value);
}

// As in submit(), m_editing is cleared before the focus moves, but the value goes back to
// currentValue and onSubmitted is not called.
void ServiceOrderEditableTextWidget::cancel()
{
    m_editing = false;
    m_value = m_args.currentValue();
    render();
    setFocus(Qt::OtherFocusReason);
}

// The callbacks keep cubit and focus as plain pointers, so both must outlive the two fields.
ServiceOrderDescriptionWidget::ServiceOrderDescriptionWidget(
    ServiceOrderOpenCubit *cubit, ServiceOrderOpenFocus *focus, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Reads the state at the time of the call, so a dropped edit falls back to the order as it is
    // held then, and to an empty text when there is none.
    const auto held = [cubit](bool title) {
        const ServiceOrder *order = cubit->state().heldServiceOrder();
        if (!order)
            return QString();
        return title ? order->title : order->description;
    };
    const auto titleStoring = [cubit] {
        return cubit->state().updateServiceOrderTitleState.status == AsyncStatus::inProgress;
    };
    // The view mode and the presence of a sales line are read when the key is pressed, because
    // both can change after the column is built.
    const auto left = [cubit, focus] {
        focus->focusLeftSection(
            cubit->state().isCompactView, cubit->state().salesOrderItem.data.has_value());
    };
    const auto right = [focus] { focus->focusRightSection(); };
    m_title = new ServiceOrderEditableTextWidget({ .label = t().title(),
        .maxLines = 1,
        .currentValue = [held] { return held(true); },
        .onSubmitted
        = [cubit](const QString &text) { startFlow(cubit, cubit->onUpdateTitle(text)); },
        .keepOpenOnLeaving = titleStoring,
        .onLeft = left,
        .onRight = right });
    m_title->setObjectName(QStringLiteral("serviceOrderTitle"));
    m_description = new ServiceOrderEditableTextWidget({ .label = t().description(),
        .maxLines = 4,
        .framed = true,
        .currentValue = [held] { return held(false); },
        .onSubmitted
        = [cubit](const QString &text) { startFlow(cubit, cubit->onUpdateDescription(text)); },
        .keepOpenOnLeaving = titleStoring,
        .onLeft = left,
        .onRight = right });
    m_description->setObjectName(QStringLiteral("serviceOrderDescription"));
    column->addWidget(m_title);
    column->addWidget(m_description);
    focus->middleSectionTitle = m_title;
    focus->middleSectionDescription = m_description;
    cubit->listen(this, [](const ServiceOrderOpenState &, const ServiceOrderOpenState &current) {
        bannerOf(current.updateServiceOrderTitleState, t().titleWasUpdated());
        bannerOf(current.updateServiceOrderDescriptionState, t().descriptionWasUpdated());
    });
}

ServiceOrderNoteFormWidget::ServiceOrderNoteFormWidget(
    ServiceOrderOpenCubit *cubit, ServiceOrderOpenFocus *focus, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The callback uses m_update, which is created further down, so the field must not report a
    // change before that.
    m_note = new GlobalTextFieldWidget({ .labelText = t().note(),
        .onChanged = [this](const QString &text) { m_update->setEnabled(!text.isEmpty()); },
        .minLines = 5,
        .maxLines = 10,
        .moveFocusOnArrowLeft = true,
        .moveFocusOnArrowRight = true,
        .onArrowLeft =
            [cubit, focus] {
                focus->focusLeftSection(
                    cubit->state().isCompactView, cubit->state().salesOrderItem.data.has_value());
            },
        .onArrowRight = [focus] { focus->focusRightSection(); } });
    m_note->setObjectName(QStringLiteral("serviceOrderNote"));
    column->addWidget(m_note);
    m_update = new GlobalButtonPrimary(
        { .label = t().update(), .disabled = true }, [this] { startFlow(this, submit()); });
    m_update->setObjectName(QStringLiteral("serviceOrderNoteUpdate"));
    m_update->setEnabled(false);
    column->addWidget(m_update, 0, Qt::AlignRight);
    // The inner editor is registered and not the field around it, as the editor is what takes the
    // typing.
    focus->middleSectionNote = m_note->editor();
    // Also with an empty note: an event that only moves the status.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (!isActivatorEnter(event))
            return KeyResult::ignored;
        startFlow(this, submit());
        return KeyResult::handled;
    });
}

// True means that the caller may go on: there was nothing to send, or the event was created. A
// note of "  " gives true without a dialog. False means that the dialog was closed without an
// event or was already open.
QCoro::Task<bool> ServiceOrderNoteFormWidget::sendPending()
{
    if (m_note->text().trimmed().isEmpty())
        co_return true;
    co_return co_await submit();
}

QCoro::Task<bool> ServiceOrderNoteFormWidget::submit()
{
    // The button and Ctrl+Enter both lead here, so a second call while the dialog is open ends at
    // once instead of opening another one.
    if (m_open)
        co_return false;
    m_open = true;
    const QPointer<ServiceOrderNoteFormWidget> self(this);
    const auto created
        = co_await ServiceOrderCreateEventDialog::open(this, m_cubit, m_note->text());
    // The form may have been destroyed while the dialog was open; no member may be touched before
    // this test.
    if (!self)
        co_return false;
    // Reset before the result is looked at, so that a dialog closed without an event leaves the
    // form usable.
    m_open = false;
    // No result counts as false. The note stays in the field and can be sent again.
    if (!created.value_or(false))
        co_return false;
    m_note->setText(QString());
    // Set here directly, so the button's state does not depend on the field reporting the cleared
    // text.
    m_update->setEnabled(false);
    co_return true;
}
