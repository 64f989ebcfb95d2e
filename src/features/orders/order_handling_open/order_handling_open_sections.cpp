/*
 * Builds two widget trees over one cubit: a lasting panel that follows the state, and a column of
 * buttons made once from a state snapshot. In the panel, stateChanged leads to render, which
 * updates visibility and the message in place and calls buildOptions only when the computed Layout
 * differs from the last one. Edits run the other way: boxes and fields call the cubit, and its new
 * state comes back through render. Callbacks that reach the cubit hold it in a QPointer and do
 * nothing once it is gone.
 */
#include "features/orders/order_handling_open/order_handling_open_sections.h"

#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "features/shared/items_action/global_items_action_dialog_widgets.h"
#include "l10n/localizations.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Text of spaces only counts as empty; nullopt means valid.
ValidationResult requiredText(const QString &text)
{
    return text.trimmed().isEmpty() ? ValidationResult(t().fieldIsRequired()) : std::nullopt;
}

// The box's new value is ignored: toggle tells the cubit to flip its own flag, and the box is
// rebuilt from that flag.
GlobalCheckboxListTileWidget *option(const QString &title, bool value, std::function<void()> toggle)
{
    auto *box = new GlobalCheckboxListTileWidget({
        .title = title,
        .value = value,
        .onChanged = [toggle = std::move(toggle)](bool) { toggle(); },
        .dense = true,
        .expandTitle = false,
    });
    box->setAccessibleName(title);
    return box;
}

} // namespace

OrderHandlingOpenSelectedActionsWidget::OrderHandlingOpenSelectedActionsWidget(
    OrderHandlingOpenCubit *cubit, GlobalItemsActionDialogFormState *form,
    std::function<void()> submit, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_form(form)
{
    setObjectName(QStringLiteral("orderHandlingSelectedActions"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    m_hint = new QLabel(t().orderHandlingOpenOnlySomeMarkedMessage());
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setWordWrap(true);
    setTextStyle(m_hint, TextStyleRole::bodyMedium);
    m_hint->setAccessibleName(t().orderHandlingOpenOnlySomeMarkedMessage());
    column->addWidget(m_hint);

    m_body = new QWidget;
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(12);
    m_optionsBox = new QWidget;
    m_options = new QVBoxLayout(m_optionsBox);
    m_options->setContentsMargins(0, 0, 0, 0);
    m_options->setSpacing(8);
    body->addWidget(m_optionsBox);
    const SubmissionOptions &options = cubit->state().submissionOptions;
    m_message = new GlobalTextFieldWidget({
        .initialValue = options.customerMessage,
        .labelText = t().message(),
        .onChanged =
            [cubit = m_cubit](const QString &text) {
                if (cubit)
                    cubit->onCustomerMessageChanged(text);
            },
        .minLines = 5,
        .maxLines = 10,
        .enabled = options.sendSMS || options.sendEmail,
    });
    m_message->setObjectName(QStringLiteral("orderHandlingMessage"));
    // With both channels off the field is disabled and an empty message passes, as nothing would
    // be sent.
    m_message->setValidator([message = m_message](const QString &text) -> ValidationResult {
        return message->isEnabled() ? requiredText(text) : std::nullopt;
    });
    m_form->addCheck(m_message, [message = m_message] { return !message->errorText(); });
    body->addWidget(m_message);
    m_complete = GlobalButtonPrimary::submit(
        std::move(submit), { .label = t().complete(), .fixedWidth = 280 });
    m_complete->setObjectName(QStringLiteral("orderHandlingComplete"));
    m_complete->setProperty("itemsActionInitialFocus", true);
    body->addWidget(m_complete, 0, Qt::AlignRight);
    column->addWidget(m_body);

    // Set before the first render, so a text the state already carries is not taken for a new push
    // and does not replace the initial customerMessage.
    m_pushed = cubit->state().updateCustomerMessage;
    // The signal reports later changes only, so the first render is called by hand below.
    connect(cubit, &CubitBase::stateChanged, this, [this] { render(); });
    render();
}

GlobalPhoneNumberInputWidget *OrderHandlingOpenSelectedActionsWidget::phoneField() const
{
    return m_phone;
}

GlobalTextFieldWidget *OrderHandlingOpenSelectedActionsWidget::emailField() const
{
    return m_email;
}

void OrderHandlingOpenSelectedActionsWidget::render()
{
    if (!m_cubit)
        return;
    const OrderHandlingOpenState &state = m_cubit->state();
    const bool all = state.isAllSelected();
    m_hint->setVisible(!all);
    m_body->setVisible(all);
    const SubmissionOptions &options = state.submissionOptions;
    // Only a text that differs from the last push is written. If "A" was pushed and the user typed
    // "AB", later states still carrying "A" leave "AB" alone.
    if (state.updateCustomerMessage && state.updateCustomerMessage != m_pushed)
        m_message->setText(*state.updateCustomerMessage);
    // Stored even when it is nullopt, so the same text pushed again after a gap counts as new.
    m_pushed = state.updateCustomerMessage;
    m_message->setEnabled(options.sendSMS || options.sendEmail);
    // Filled by position, so the order must match the fields of Layout. The phone and e-mail texts
    // are left out on purpose: typing changes them, and a rebuild would take the field away from
    // under the caret.
    const Layout layout { !state.notCreatedProfraktDeliveries().isEmpty(),
        options.createProfraktShippingLabel, state.shouldPrintPickupLabels(),
        options.printPickupNote, options.sendSMS, options.sendEmail };
    // m_layout is empty at first, so the first render always builds.
    if (m_layout == layout)
        return;
    m_layout = layout;
    buildOptions(state);
}

// Replaces every option row; m_layout must be set beforehand, as it is dereferenced here. Values
// typed so far survive because the new fields start from the state's options.
void OrderHandlingOpenSelectedActionsWidget::buildOptions(const OrderHandlingOpenState &state)
{
    // The control that had the focus keeps it in the rebuilt options.
    qsizetype focusAt = -1;
    // The focus is remembered as a position, since the widget itself is about to go. It stays -1
    // when the focus is elsewhere, and the rebuild then leaves it there.
    if (QWidget *focus = QApplication::focusWidget(); focus && m_optionsBox->isAncestorOf(focus))
        focusAt = focusCandidates(m_optionsBox).indexOf(focus);
    // takeAt hands over the layout item but not its widget, so both are disposed of. The widget is
    // deleted later because this can run inside the toggle handler of the very box being removed;
    // hiding it takes it off the screen at once.
    while (QLayoutItem *item = m_options->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    const SubmissionOptions &options = state.submissionOptions;
    const QPointer<OrderHandlingOpenCubit> cubit = m_cubit;
    if (m_layout->shipping)
        m_options->addWidget(
            option(t().printShippingLabel(), options.createProfraktShippingLabel, [cubit] {
                if (cubit)
                    cubit->onCreateProfraktShippingLabelsToggled();
            }));
    if (m_layout->pickup)
        m_options->addWidget(option(t().printPickupNote(), options.printPickupNote, [cubit] {
            if (cubit)
                cubit->onPrintPickupLabelsToggled();
        }));
    // One row per channel: the box, then its field if the channel is on. The shared minimum width
    // of the boxes lines the fields up.
    auto channel = [this](GlobalCheckboxListTileWidget *box, QWidget *field) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(16);
        box->setMinimumWidth(150);
        line->addWidget(box, 0, Qt::AlignTop);
        if (field) {
            field->setFixedWidth(300);
            line->addWidget(field, 0, Qt::AlignTop);
        }
        line->addStretch(1);
        m_options->addWidget(row);
    };
    auto *sms = option(t().sendSms(), options.sendSMS, [cubit] {
        if (cubit)
            cubit->onSendSMSToggled();
    });
    sms->setObjectName(QStringLiteral("orderHandlingSendSms"));
    // The old field may live until its deferred deletion, so the pointer is cleared here;
    // phoneField() is null while SMS is off.
    m_phone = nullptr;
    if (options.sendSMS) {
        m_phone = new GlobalPhoneNumberInputWidget({
            .initialValue = options.customerMobile,
            .onChanged =
                [cubit](const QString &text) {
                    if (cubit)
                        cubit->onCustomerMobileChanged(text);
                },
            .labelText = t().telephoneNumber(),
            .isRequired = true,
        });
        // The capture is a QPointer, so the check of a field removed by a later rebuild passes
        // once that field is deleted instead of reading freed memory.
        m_form->addCheck(m_phone, [phone = m_phone] { return !phone || !phone->errorText(); });
    }
    channel(sms, m_phone);
    auto *mail = option(t().sendEmail(), options.sendEmail, [cubit] {
        if (cubit)
            cubit->onSendEmailToggled();
    });
    mail->setObjectName(QStringLiteral("orderHandlingSendEmail"));
    m_email = nullptr;
    if (options.sendEmail) {
        m_email = new GlobalTextFieldWidget({
            .initialValue = options.customerEmail,
            .labelText = t().emailAddress(),
            .onChanged =
                [cubit](const QString &text) {
                    if (cubit)
                        cubit->onCustomerEmailChanged(text);
                },
            .validator = requiredText,
            .isRequired = true,
        });
        m_form->addCheck(m_email, [email = m_email] { return !email || !email->errorText(); });
    }
    channel(mail, m_email);
    // Clamped because a channel turned off takes its field along: position 4 with three candidates
    // left focuses the last one, position 2.
    if (focusAt >= 0) {
        const QList<QWidget *> candidates = focusCandidates(m_optionsBox);
        if (!candidates.isEmpty())
            candidates[std::min(focusAt, candidates.size() - 1)]->setFocus(Qt::OtherFocusReason);
    }
}

// Nothing here listens to the state, so the buttons show the moment of the call and a new state
// needs a new section. The widget is returned without a parent; the caller has to place or delete
// it.
QWidget *orderHandlingOpenRightSide(OrderHandlingOpenCubit *cubit,
    const OrderHandlingOpenState &state, OrderHandlingOpenRightSideActions actions)
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("orderHandlingRightSide"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    const QPointer<OrderHandlingOpenCubit> holder(cubit);
    auto add = [column](const QString &label, std::function<void()> action, const char *name,
                   bool disabled = false) {
        auto *button = new GlobalButtonSecondary(
            { .label = label, .expandWidth = true, .disabled = disabled }, std::move(action));
        button->setObjectName(QLatin1StringView(name));
        button->setAccessibleName(label);
        column->addWidget(button);
        return button;
    };
    const auto record = state.orderHandling();
    // Without a handling record the status is unknown, which offers neither status button and
    // counts as not complete.
    const HandlingStateENUM status = record ? record->state : HandlingStateENUM::unknown;
    const bool complete = status == HandlingStateENUM::complete;
    // A completed handling can be reopened this way; from inProgress the only step offered here is
    // back to notStarted.
    if (status == HandlingStateENUM::notStarted || complete)
        add(
            t().orderHandlingOpenSetToInProgress(),
            [holder] {
                if (holder)
                    startFlow(
                        holder, holder->onUpdateOrderHandlingStatus(HandlingStateENUM::inProgress));
            },
            "setToInProgress");
    if (status == HandlingStateENUM::inProgress)
        add(
            t().orderHandlingOpenSetToNew(),
            [holder] {
                if (holder)
                    startFlow(
                        holder, holder->onUpdateOrderHandlingStatus(HandlingStateENUM::notStarted));
            },
            "setToNew");
    add(t().showOrderButton(), actions.showOrder, "showOrder");
    // The popover of a missing SMS extension stands above the button.
    auto anchor = std::make_shared<QPointer<QWidget>>();
    *anchor = add(
        t().sendSms(),
        [anchor, send = actions.sendSms] {
            if (*anchor && send)
                send(*anchor);
        },
        "sendSms");
    const DeviceInfo device = shared_device::info();
    if (state.canPrintPickNote() && !complete)
        add(
            t().printPickNote(),
            [holder] {
                if (holder)
                    startFlow(holder, holder->onPrintPickNote());
            },
            "printPickNote");
    // With every row marked there is no shortage to print: the button stays in place but is
    // disabled.
    if (state.canPrintShortageNote() && !complete)
        add(
            t().printShortageNote(),
            [holder] {
                if (holder)
                    startFlow(holder, holder->onPrintShortageNote());
            },
            "printShortageNote", state.unSelectedItems().isEmpty());
    // While the handling is open and pickup labels are due, the completion options offer this note
    // as a box, so the button is left out. Once complete, it is offered whenever there is a label
    // printer.
    if (device.hasLabelPrinter() && (complete || !state.shouldPrintPickupLabels()))
        add(
            t().printPickupNote(),
            [holder] {
                if (holder)
                    startFlow(holder, holder->onPrintPickupNote());
            },
            "printPickupNote");
    // Before completion, labels are handled by the shipping box among the completion options.
    if (complete && !state.allProfraktDeliveries().isEmpty())
        add(t().printShippingLabel(), actions.printShippingLabels, "printShippingLabel");
    column->addStretch(1);
    return section;
}
