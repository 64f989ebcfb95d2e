/*
 * Lets the user write one SMS, send it to one or several phone numbers and see who already got it.
 * The dialog validates its fields in onConfirm and hands a trimmed recipient list to the cubit,
 * which posts one request after the other and emits a state after each delivery. Those states come
 * back through onStateChanged, which drives the loading veil, the banners and the note on earlier
 * deliveries. The recipient widget owns the rows and reports each edit, while the dialog keeps its
 * own copy of the numbers for sending. Typing in the message field updates the counter and the
 * note.
 */
#include "features/shared/notifications/create_sms_notification_dialog.h"

#include "data/models/customers/customer_model.h"
#include "data/repository/notification_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/sms/sms_utils.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/scroll_areas.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/focus_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

// Compares the text exactly, so a message that differs by one space counts as a new one. A number
// that got the text twice is listed twice.
QList<QString> CreateSmsNotificationState::recipientsSent(const QString &message) const
{
    QList<QString> out;
    for (const SentSms &entry : sent) {
        if (entry.message == message)
            out << entry.recipient;
    }
    return out;
}

CreateSmsNotificationCubit::CreateSmsNotificationCubit(
    NotificationRepository &repository, QObject *parent)
    : Cubit(CreateSmsNotificationState {}, parent)
    , m_repository(repository)
{
}

// By hand: its progress shows per recipient (the SMS to several).
QCoro::Task<> CreateSmsNotificationCubit::onSendCustomerSMSMessage(
    CustomerMessage message, Links links)
{
    // Must come before the first emitState: a second click or shortcut during a send ends here, so
    // two loops can't post the same list side by side.
    if (state().sendState.isInProgress())
        co_return;
    // Taken before any co_await, because the dialog that owns this cubit can be closed while a
    // request is running.
    const auto alive = lifeGuard();
    CreateSmsNotificationState next = state();
    next.sendState = AsyncState<>::inProgress();
    emitState(next);

    // Each earlier delivery of this text stands for one entry of the list,
    // so a number entered twice still gets its second message.
    QList<SentSms> delivered = state().sent;
    // Store and tenant are read once, ahead of the loop, so that all requests of one send carry
    // the same pair even if the device context changes between two of them.
    const QString storeUid = shared_device::store().storeUid;
    const QString tenantUid = shared_device::tenantUid();
    for (const QString &recipient : message.recipients) {
        const SentSms entry { recipient, message.message };
        // Recipient and text must both match. With the list A, A, B and one earlier delivery to A,
        // the first A uses up that entry and is skipped, while the second A and B are sent.
        // Without the removeAt both A's would be skipped.
        if (const qsizetype earlier = delivered.indexOf(entry); earlier >= 0) {
            delivered.removeAt(earlier);
            continue;
        }
        NotificationCreateRequest request;
        request.messageType = MessageTypeENUM::sms;
        request.recipient = recipient;
        request.message = message.message;
        request.customerUid = links.customerUid;
        request.orderUid = links.orderUid;
        request.purchaseOrderUid = links.purchaseOrderUid;
        request.receivementUid = links.receivementUid;
        // The failure is carried out of the try block so that success and error both pass the
        // alive check below before any member is touched.
        std::exception_ptr failure;
        try {
            auto send = m_repository.sendNotification(std::move(request), storeUid, tenantUid);
            co_await std::move(send);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive)
            co_return;
        // Read afresh after the wait, so that the change is added to the state as it is now and
        // not to a copy made before the request.
        CreateSmsNotificationState after = state();
        if (failure) {
            after.sendState = AsyncState<>::failed(exceptionMessage(failure));
            emitState(after);
            co_return;
        }
        // Recorded right after each success, not at the end of the loop: if the third of four
        // requests fails, the first two are already in the list and a retry starts with the third.
        // sendState stays in progress here.
        after.sent << entry;
        emitState(after);
    }
    // Also reached when nothing had to be posted, because the list was empty or every entry was
    // matched by an earlier delivery. The state then goes from in progress straight to complete.
    CreateSmsNotificationState done = state();
    done.sendState = AsyncState<>::complete();
    emitState(done);
}

// The counter ----------------------------------------------------------------

SmsCounterWidget::SmsCounterWidget(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_length(new QLabel)
    , m_parts(new QLabel)
{
    setObjectName(QStringLiteral("smsCounter"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The stretch takes up the free width and so pushes both labels to the right edge.
    row->addStretch(1);
    for (QLabel *label : { m_length, m_parts }) {
        label->setTextFormat(Qt::PlainText);
        setTextStyle(label, TextStyleRole::bodySmall);
        row->addWidget(label);
    }
    setText(text);
}

// The two labels are joined for screen readers without a separator, which is why partsText starts
// with a space.
void SmsCounterWidget::setText(const QString &text)
{
    m_length->setText(lengthText(text));
    m_parts->setText(partsText(text));
    setAccessibleName(m_length->text() + m_parts->text());
}

// Works from the text alone, as partsText does, so both can be called without a widget. The second
// number is the room in the parts the text needs now, so it grows when another part is begun.
QString SmsCounterWidget::lengthText(const QString &text)
{
    const SmsMetrics metrics = SmsUtils::calculateSmsMetrics(text);
    return QStringLiteral("(%1 / %2)").arg(metrics.characterCount).arg(SmsUtils::capacity(metrics));
}

QString SmsCounterWidget::partsText(const QString &text)
{
    const SmsMetrics metrics = SmsUtils::calculateSmsMetrics(text);
    return u' ' + t().smsCount() + QStringLiteral(": ") + QString::number(metrics.segmentCount);
}

// The recipient fields ----------------------------------------------------------

CreateSmsRecipientFieldsWidget::CreateSmsRecipientFieldsWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
    , m_recipients(m_args.initialRecipients)
{
    setObjectName(QStringLiteral("smsRecipientFields"));
    // There is at least one row from here on. This has to run before the next step, since first()
    // needs a list that isn't empty.
    if (m_recipients.isEmpty())
        m_recipients << QString();
    // In single mode any further initial numbers are dropped, so that the list and the one visible
    // row agree.
    if (!m_args.allowMultipleRecipients)
        m_recipients = { m_recipients.first() };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *rows = new QWidget;
    m_list = new QVBoxLayout(rows);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(8);
    // m_rows and m_recipients run in parallel: index i in one belongs to index i in the other.
    // Code that adds or removes a row has to change both.
    for (int i = 0; i < m_recipients.size(); ++i) {
        Row row = makeRow(i, m_recipients.at(i));
        m_rows << row;
        m_list->addWidget(row.widget);
    }
    // m_scroll and m_add stay null in single mode, and fitRows relies on that to tell the modes
    // apart.
    if (m_args.allowMultipleRecipients) {
        m_scroll = new GlobalSingleChildScrollViewWidget(rows, { .shadow = false });
        m_scroll->setFocusPolicy(Qt::NoFocus);
        column->addWidget(m_scroll);
        m_add = new GlobalButtonText(
            { .label = t().add() + u' ' + t().new_().toLower(), .icon = KitIcon::add },
            [this] { onAddRecipient(); });
        m_add->setObjectName(QStringLiteral("smsAddRecipientButton"));
        column->addWidget(m_add, 0, Qt::AlignRight);
    } else {
        column->addWidget(rows);
    }
    relabel();
}

void CreateSmsRecipientFieldsWidget::fitRows()
{
    // As high as the rows, scrolling beyond 250.
    if (!m_scroll)
        return;
    // Makes the layout take in rows just added or hidden, so that the size hint below isn't the
    // one from before the change.
    m_list->activate();
    const int rows = m_list->parentWidget()->sizeHint().height();
    // The frame is added on both sides. Rows of 90 with a frame of 1 give 92, while rows of 400
    // give 250 and a scroll bar.
    m_scroll->setFixedHeight(qMin(250, rows + 2 * m_scroll->frameWidth()));
}

// Builds a row without adding it to m_rows, which is left to the caller. The callbacks hold the
// row's widget and not its position, because positions shift on removal: once row 1 of 0, 1, 2 is
// gone, the last row is found at 1.
CreateSmsRecipientFieldsWidget::Row CreateSmsRecipientFieldsWidget::makeRow(
    int position, const QString &value)
{
    Row row;
    row.widget = new QWidget;
    auto *line = new QHBoxLayout(row.widget);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    QWidget *rowWidget = row.widget;
    GlobalPhoneNumberInputWidget::Args field;
    field.initialValue = value.trimmed();
    field.isRequired = true;
    // At most the first row asks for the focus, and a number made of blanks counts as empty.
    field.autofocus = position == 0 && m_args.autofocusWhenEmpty && value.trimmed().isEmpty();
    field.onChanged = [this, rowWidget](const QString &international) {
        const int at = rowOf(rowWidget);
        // The row isn't in m_rows while it is still being built or once it has been removed; a
        // change reported then has no list entry to go to.
        if (at < 0)
            return;
        m_recipients[at] = international;
        report();
    };
    // Enter walks down the rows. With three rows, row 0 leads to row 1, and row 2 calls
    // onLastSubmitted.
    field.onSubmitted = [this, rowWidget] {
        const int at = rowOf(rowWidget);
        if (at >= 0 && at + 1 < m_rows.size())
            focusField(at + 1);
        else if (m_args.onLastSubmitted)
            m_args.onLastSubmitted();
    };
    if (m_args.allowMultipleRecipients)
        field.labelText = t().recipient() + QStringLiteral(" #") + QString::number(position + 1);
    else
        field.hintText = t().smsDialogRecipientMobileNumber();
    row.field = new GlobalPhoneNumberInputWidget(field);
    row.field->setObjectName(QStringLiteral("smsRecipientField"));
    // Left and right are kept out of the traversal, as they are needed to move the cursor within
    // the number.
    KeyboardTraversalOptions traversal;
    traversal.arrowLeft = false;
    traversal.arrowRight = false;
    line->addWidget(new GlobalKeyboardTraversalWidget(row.field, traversal), 1);
    if (m_args.allowMultipleRecipients) {
        row.remove = new GlobalButtonText(
            { .label = t().remove(), .destructive = true }, [this, rowWidget] {
                const int at = rowOf(rowWidget);
                if (at >= 0)
                    onDeleteRecipient(at);
            });
        row.remove->setObjectName(QStringLiteral("smsRemoveRecipientButton"));
        line->addWidget(row.remove, 0, Qt::AlignBottom);
    }
    return row;
}

QList<GlobalPhoneNumberInputWidget *> CreateSmsRecipientFieldsWidget::fields() const
{
    QList<GlobalPhoneNumberInputWidget *> out;
    for (const Row &row : m_rows)
        out << row.field;
    return out;
}

// Asks isHidden() and not isVisible(), so the answer depends on what relabel() set and not on
// whether the dialog is on screen yet. In single mode the pointer itself is null.
GlobalButtonBody *CreateSmsRecipientFieldsWidget::removeButton(int row) const
{
    if (row < 0 || row >= m_rows.size() || !m_rows.at(row).remove
        || m_rows.at(row).remove->isHidden())
        return nullptr;
    return m_rows.at(row).remove;
}

int CreateSmsRecipientFieldsWidget::rowOf(const QWidget *widget) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).widget == widget)
            return i;
    }
    return -1;
}

// Has to run after every change in the number of rows. It fits the height, renumbers the labels,
// so that #3 becomes #2 when the second row goes, and hides the remove buttons while a single row
// is left.
void CreateSmsRecipientFieldsWidget::relabel()
{
    fitRows();
    const bool removable = m_rows.size() >= 2;
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows.at(i);
        if (!m_args.allowMultipleRecipients)
            continue;
        const QString label = t().recipient() + QStringLiteral(" #") + QString::number(i + 1);
        row.field->field()->setLabelText(label);
        row.field->field()->editor()->setAccessibleName(label);
        row.remove->setVisible(removable);
        row.remove->setAccessibleName(t().remove() + u' ' + label);
    }
}

void CreateSmsRecipientFieldsWidget::report()
{
    if (m_args.onChanged)
        m_args.onChanged(m_recipients);
}

void CreateSmsRecipientFieldsWidget::focusField(int row)
{
    if (row >= 0 && row < m_rows.size())
        m_rows.at(row).field->field()->editor()->setFocus(Qt::OtherFocusReason);
}

bool CreateSmsRecipientFieldsWidget::validate()
{
    bool valid = true;
    // errorText() stands before valid on purpose: the other way round, && would skip the remaining
    // fields after the first invalid one and their errors would not be evaluated.
    for (const Row &row : m_rows)
        valid = !row.field->errorText() && valid;
    return valid;
}

void CreateSmsRecipientFieldsWidget::onAddRecipient()
{
    m_recipients << QString();
    // The current row count is the new row's position, so with two rows present it is labelled #3.
    Row row = makeRow(int(m_rows.size()), QString());
    m_rows << row;
    m_list->addWidget(row.widget);
    relabel();
    report();
    // Once the new row is laid out.
    QPointer<QWidget> field = row.field->field()->editor();
    // The row may be removed before the timer fires, which the QPointer detects. Having this as
    // context cancels the call if the whole widget is gone.
    QTimer::singleShot(0, this, [field] {
        if (field)
            field->setFocus(Qt::OtherFocusReason);
    });
}

void CreateSmsRecipientFieldsWidget::onDeleteRecipient(int row)
{
    // The last row can't be removed, which keeps at least one entry in both lists.
    if (m_rows.size() <= 1 || row < 0 || row >= m_rows.size())
        return;
    const Row gone = m_rows.takeAt(row);
    m_recipients.removeAt(row);
    // Asked before hide(), because hiding a widget takes the focus away from it.
    const bool hadFocus = gone.widget->isAncestorOf(QApplication::focusWidget());
    // Hidden at once so that the layout gives up its space before relabel() measures the rows. The
    // deletion is put off because this call usually comes from the row's own remove button, which
    // must outlive its click handler.
    gone.widget->hide();
    gone.widget->deleteLater();
    relabel();
    report();
    // The row that moved up gets the focus, or the new last one. Removing index 2 of three gives
    // min(2, 1) = 1, removing index 0 gives 0.
    if (hadFocus)
        focusField(qMin(row, int(m_rows.size()) - 1));
}

// The dialog ----------------------------------------------------------------------

namespace {

GlobalDialogArgs frame(const std::optional<QString> &recipientName)
{
    GlobalDialogArgs args;
    args.title = CreateSmsNotificationDialog::titleText(recipientName);
    // The scroll area inside the dialog brings its own padding of 20, so the frame adds none.
    args.contentPadding = {};
    return args;
}

} // namespace

QString CreateSmsNotificationDialog::titleText(const std::optional<QString> &recipientName)
{
    QString title = t().send() + u' ' + t().sms();
    if (recipientName)
        title += u' ' + t().smsToRecipientWord() + u' ' + *recipientName;
    return title;
}

CreateSmsNotificationDialog::CreateSmsNotificationDialog(
    NotificationRepository &repository, CreateSmsNotificationDialogArgs args, QWidget *parent)
    : GlobalDialog(frame(args.recipientName), parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("createSmsNotificationDialog"));
    m_cubit = new CreateSmsNotificationCubit(repository, this);
    // The widget below gets this list as its start value, so it has to be filled first.
    if (m_args.recipientMobileNumber)
        m_recipients << *m_args.recipientMobileNumber;

    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // Decides which field starts with the focus: the message if a number is given, otherwise the
    // first phone field. A number of blanks counts as not given.
    const bool numberGiven
        = m_args.recipientMobileNumber && !m_args.recipientMobileNumber->trimmed().isEmpty();
    // m_message is still null at this point. The callback reads the member when it runs, which is
    // after the user has pressed Enter.
    m_recipientFields = new CreateSmsRecipientFieldsWidget({
        .allowMultipleRecipients = m_args.allowMultipleRecipients,
        .initialRecipients = m_recipients,
        .onChanged = [this](QList<QString> recipients) { m_recipients = std::move(recipients); },
        .onLastSubmitted = [this] { m_message->editor()->setFocus(Qt::OtherFocusReason); },
        .autofocusWhenEmpty = !numberGiven,
    });
    // Copied back because the widget may have changed the list: without a number it adds one empty
    // entry. From here on the dialog's list has one entry per row.
    m_recipients = m_recipientFields->recipients();
    column->addWidget(m_recipientFields);

    m_message = new GlobalTextFieldWidget({
        .autofocus = numberGiven,
        .initialValue = m_args.initialMessage.value_or(QString()),
        .labelText = t().smsNotificationMessageLabel(),
        .onChanged =
            [this](const QString &text) {
                m_counter->setText(text);
                refreshSentNote();
            },
        .autovalidateMode = AutovalidateMode::onUserInteraction,
        .minLines = 5,
        .maxLines = 10,
        .isRequired = true,
    });
    m_message->setObjectName(QStringLiteral("smsMessageField"));
    column->addWidget(m_message);

    m_counter = new SmsCounterWidget(m_message->text());
    column->addWidget(m_counter);

    m_sentNote = new QLabel;
    m_sentNote->setObjectName(QStringLiteral("smsSentNote"));
    m_sentNote->setTextFormat(Qt::PlainText);
    m_sentNote->setWordWrap(true);
    setTextStyle(m_sentNote, TextStyleRole::bodyMedium);
    m_sentNote->hide();
    column->addWidget(m_sentNote);

    m_send = GlobalButtonPrimary::submit(
        [this] { onConfirm(); }, { .label = t().send() + u' ' + t().sms(), .expandWidth = true });
    m_send->setObjectName(QStringLiteral("smsSendButton"));
    column->addWidget(m_send);

    auto *scroll = new GlobalSingleChildScrollViewWidget(
        form, { .padding = { 20, 20, 20, 20 }, .shadow = false });
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The keyboard shortcut and the button share onConfirm, and a repeat during a send is stopped
    // by the cubit.
    setContent(new GlobalFormShortcuts(scroll, { .onSubmit = [this] { onConfirm(); } }));

    m_cubit->listen(this,
        [this](const CreateSmsNotificationState &previous,
            const CreateSmsNotificationState &current) { onStateChanged(previous, current); });
}

// m_overlayShown is true just while this dialog's own show() is still open, so a veil raised by
// others is left alone.
CreateSmsNotificationDialog::~CreateSmsNotificationDialog()
{
    // A dialog that goes away in the middle of a send leaves no veil behind.
    if (m_overlayShown)
        GlobalLoadingOverlayWidget::of(this).hide();
}

void CreateSmsNotificationDialog::onConfirm()
{
    // Both checks run before the test, so errors in the numbers and in the message show up
    // together.
    const bool recipientsValid = m_recipientFields->validate();
    const bool messageValid = !m_message->errorText();
    if (!recipientsValid || !messageValid)
        return;
    CustomerMessage message;
    // Trimmed here because recipients are compared exactly with earlier deliveries: a trailing
    // blank would make a served number look new. The message goes out as typed, which is also the
    // form refreshSentNote() looks up.
    for (const QString &recipient : m_recipients)
        message.recipients << recipient.trimmed();
    message.message = m_message->text();
    CreateSmsNotificationCubit::Links links { m_args.customerUid, m_args.orderUid,
        m_args.purchaseOrderUid, m_args.receivementUid };
    startFlow(this, m_cubit->onSendCustomerSMSMessage(std::move(message), std::move(links)));
}

// Follows the text now in the field: editing it after a failed send hides the note, since nobody
// has got the new text, and restoring the old wording brings it back.
void CreateSmsNotificationDialog::refreshSentNote()
{
    const CreateSmsNotificationState &state = m_cubit->state();
    const QList<QString> sent = state.recipientsSent(m_message->text());
    m_sentNote->setText(t().smsAlreadySentTo(sent.join(QStringLiteral(", "))));
    m_sentNote->setVisible(!sent.isEmpty() && !state.sendState.isComplete());
}

void CreateSmsNotificationDialog::onStateChanged(
    const CreateSmsNotificationState &previous, const CreateSmsNotificationState &current)
{
    // Runs before the early return, because a delivery changes the sent list but leaves sendState
    // as it was. For two recipients the states are in progress, one sent, two sent, complete, and
    // the middle two stop at that return.
    refreshSentNote();
    if (previous.sendState == current.sendState)
        return;
    GlobalLoadingOverlayWidgetState &overlay = GlobalLoadingOverlayWidget::of(this);
    if (current.sendState.isInProgress()) {
        // The flag pairs each show() with one hide(), here or in the destructor.
        if (!m_overlayShown) {
            m_overlayShown = true;
            overlay.show();
        }
        return;
    }
    if (m_overlayShown) {
        m_overlayShown = false;
        overlay.hide();
    }
    if (current.sendState.isComplete()) {
        // After this call no member is used any more; the banner needs just static functions.
        closeWith(true);
        GlobalBanner::showSuccessBanner(t().smsSentSuccessfully());
    } else if (current.sendState.isError()) {
        // An error without a text falls back to the general message, so the banner isn't blank.
        const QString text = current.sendState.error.value_or(QString());
        GlobalBanner::showErrorBanner(text.isEmpty() ? t().somethingWentWrong() : text);
    }
}

QCoro::Task<std::optional<bool>> CreateSmsNotificationDialog::open(
    QWidget *context, NotificationRepository &repository, CreateSmsNotificationDialogArgs args)
{
    // The context becomes the parent of the dialog, and the caller is resumed when the dialog
    // closes.
    auto *dialog = new CreateSmsNotificationDialog(repository, std::move(args), context);
    co_return co_await awaitResult<bool>(dialog);
}
