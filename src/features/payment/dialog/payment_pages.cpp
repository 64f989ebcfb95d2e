/*
 * Builds the page for a step of the payment flow: createPaymentPage() picks a view by the type of
 * the state, and the views defined here cover the order statuses, the method list and the
 * completed settlement. The views read from the dialog's session and payment state and hand the
 * cashier's choice back to dialog.flow(). Work that has to wait, such as requirement checks,
 * prints, mails and the exit, runs in coroutines started with startFlow(), which hold the dialog
 * or the view through a QPointer because either may close meanwhile. Amounts travel as integers in
 * hundredths of the currency and become text or decimals at the fields.
 */
#include "features/payment/dialog/payment_pages.h"
#include "features/payment/payment_links.h"

#include "api/api_helper.h"
#include "data/repository/order_repository.h"
#include "data/repository/payment_session_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/validators/form_validator.h"
#include "features/orders/order_receipt_copy/order_receipt_copy_cubit.h"
#include "features/payment/dialog/payment_close_warning_dialog.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/dialog/payment_processing_view.h"
#include "features/payment/flow/payment_flow_cubit.h"
#include "features/payment/input/payment_amount_input_widget.h"
#include "features/payment/input/payment_input_cubit.h"
#include "features/payment/input/payment_method_input_view.h"
#include "features/payment/input/payment_use_pre_payments.h"
#include "features/payment/session/order_payment_cubit.h"
#include "features/sale/sale_cubit/sale_seams.h"
#include "features/sale/sale_links.h"
#include "features/shared/device_context.h"
#include "features/shared/exchange_note/exchange_note_print_dialog.h"
#include "features/shared/gift_card/giftcard_dialog.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/display/dividers.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/focus/form_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/cut_caption_tool_tip.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// The settled view's keys: each is bound and shown as its button's hint
// from the one entry here, so the two cannot drift apart.
constexpr ShortcutConfig sendReceiptKey = ShortcutsHelper::custom(Qt::Key_S, true);
constexpr ShortcutConfig sendGiftcardsKey = ShortcutsHelper::custom(Qt::Key_G, true);
constexpr ShortcutConfig printGiftcardsKey = ShortcutsHelper::custom(Qt::Key_D, true);
constexpr ShortcutConfig exchangeNoteKey = ShortcutsHelper::custom(Qt::Key_B, true);

// Plain text is set explicitly because the labels show messages, names and descriptions taken from
// data: a QLabel left on automatic detection would render anything that looks like markup. The
// label has no parent until a layout takes it, so a caller has to add it to one.
QLabel *plainLabel(const QString &text, const QString &objectName, TextStyleRole role)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, role);
    return label;
}

// The area takes ownership of the content. Null is accepted, since QScrollArea ignores a null
// widget: PaymentMethodsView starts that way and sets its list in rebuild(). The area itself
// refuses the focus, so Tab goes to the content and does not stop at the frame around it.
QScrollArea *scrolling(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    return area;
}

// Repeats of a held key do not count, so that holding Esc starts one exit or one warning and not a
// row of them.
bool isEscapePress(const QKeyEvent &event)
{
    return event.type() == QEvent::KeyPress && event.key() == Qt::Key_Escape
        && !event.isAutoRepeat();
}

// Leaves when the flow allows it and opens the close warning otherwise. The pointer is taken by
// value, so the coroutine keeps its own copy while it waits, and nothing reads the dialog after
// either wait.
QCoro::Task<> warnOrExit(QPointer<PaymentDialog> dialog)
{
    if (!dialog || !dialog->flow())
        co_return;
    if (dialog->flow()->canExitPayment()) {
        co_await dialog->flow()->onExitPaymentFlow();
        co_return;
    }
    co_await PaymentCloseWarningDialog::open(dialog);
}

// ---- Order statuses ------------------------------------------------------

struct RelevantStatuses {
    QStringList errors;
    QStringList warnings;
};

// For a payment of selected lines the statuses are narrowed to those lines and to the deliveries
// they belong to; any other payment takes them all. With lines A and B on the order, A in delivery
// D1 and B in D2, paying A alone keeps the messages of A and D1. Severities other than error and
// warning are dropped, and without an order status both lists stay empty.
RelevantStatuses relevantStatuses(const PaymentData &data)
{
    RelevantStatuses out;
    if (!data.orderStatus())
        return out;
    const OrderStatus &status = *data.orderStatus();
    const bool someLines = data.isOrderItemsPayment();
    QStringList itemUids;
    QStringList deliveryUids;
    if (someLines) {
        // The list in the options is dereferenced on the strength of isOrderItemsPayment(), so
        // that answer has to imply that orderItems is there. A line without a delivery adds no
        // uid, and then matches no delivery status.
        for (const OrderItem &item : *data.options().orderItems) {
            itemUids << item.orderItemUid;
            if (!item.deliveryUid.isEmpty())
                deliveryUids << item.deliveryUid;
        }
    }
    for (const OrderItemStatus &line : status.orderItems) {
        if (someLines && !itemUids.contains(line.orderItemUid))
            continue;
        if (line.severity == SeverityENUM::error)
            out.errors << line.message;
        else if (line.severity == SeverityENUM::warning)
            out.warnings << line.message;
    }
    // Deliveries are gathered apart so that their messages follow those of the lines, and so that
    // repeats are dropped among deliveries alone. Two deliveries with the same error give one
    // message, while two lines with the same error give two.
    QStringList deliveryErrors;
    QStringList deliveryWarnings;
    for (const OrderDeliveryStatus &delivery : status.deliveries) {
        if (someLines && !deliveryUids.contains(delivery.orderDeliveryUid))
            continue;
        if (delivery.severity == SeverityENUM::error && !deliveryErrors.contains(delivery.message))
            deliveryErrors << delivery.message;
        else if (delivery.severity == SeverityENUM::warning
            && !deliveryWarnings.contains(delivery.message))
            deliveryWarnings << delivery.message;
    }
    out.errors << deliveryErrors;
    out.warnings << deliveryWarnings;
    return out;
}

// Shows what the order's statuses say before the payment goes on. Warnings can be passed by, but
// one error blocks the way forward and leaves cancelling. The statuses are read once, in the
// constructor, so the page does not follow later changes of the order.
class OrderStatusesView final : public QWidget {
public:
    explicit OrderStatusesView(PaymentDialog &dialog)
        : m_dialog(&dialog)
    {
        setObjectName(QStringLiteral("paymentOrderStatusesView"));
        const RelevantStatuses statuses = relevantStatuses(dialog.session().paymentData());
        const bool blocked = !statuses.errors.isEmpty();
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto *list = new QWidget;
        // The arrows stay among the tiles.
        markFocusScope(list);
        auto *rows = new QVBoxLayout(list);
        rows->setContentsMargins(20, 20, 20, 20);
        rows->setSpacing(4);
        const auto add = [rows](const QString &message, bool error) {
            QLabel *label = plainLabel(message,
                error ? QStringLiteral("paymentStatusError")
                      : QStringLiteral("paymentStatusWarning"),
                TextStyleRole::bodyMedium);
            const QColor text = error ? FixedColors::destructiveRed : FixedColors::copper;
            const QColor back = error ? FixedColors::lightRed : FixedColors::sand;
            label->setStyleSheet(
                QStringLiteral("color: %1; background: %2; padding: 10px; border-radius: 6px;")
                    .arg(text.name(), back.name()));
            rows->addWidget(label);
        };
        for (const QString &message : statuses.errors)
            add(message, true);
        for (const QString &message : statuses.warnings)
            add(message, false);
        rows->addStretch();
        column->addWidget(scrolling(list), 1);
        // With an error the confirm button is disabled and the focus starts on cancel; with
        // warnings alone it starts on confirm. Enter therefore lands on a button that works in
        // both cases.
        auto *footer
            = new GlobalDialogFooterWidget({ .label = t().paymentDialogStatusesViewConfirmButton(),
                                               .onPressed = [this] { submit(); },
                                               .autofocus = !blocked,
                                               .disabled = blocked },
                GlobalDialogFooterButtonArgs {
                    .label = t().cancel(), .onPressed = [this] { exit(); }, .autofocus = blocked });
        column->addWidget(footer);
        m_blocked = blocked;
        const auto bindings = GlobalFormShortcuts::bindings(
            { .onSubmit = [this] { submit(); }, .onCancel = [this] { exit(); } });
        addKeyHandler(this, shortcutsHandler(bindings));
    }

private:
    // The submit shortcut calls this directly and passes by the disabled button, so the block has
    // to be tested here as well.
    void submit()
    {
        if (!m_blocked && m_dialog && m_dialog->flow())
            m_dialog->flow()->onIgnoreOrderStatusesAndContinue();
    }
    // Goes straight to the flow's exit, without the canExitPayment() question and the warning that
    // Esc gives on the method list.
    void exit()
    {
        if (m_dialog && m_dialog->flow())
            startFlow(m_dialog->flow(), m_dialog->flow()->onExitPaymentFlow());
    }

    QPointer<PaymentDialog> m_dialog;
    bool m_blocked = false;
};

// ---- Method list ---------------------------------------------------------

bool hasCompletedSettlement(const PaymentData &data, const OrderPaymentMethod &method)
{
    if (!data.order())
        return false;
    // Methods are compared by payment code and not by their uid: one complete settlement marks
    // every method with that code as done. Settlements in another state do not count.
    for (const Settlement &settlement : data.order()->settlements) {
        if (settlement.state == SettlementStateENUM::complete
            && toPaymentMethodCodeENUM(settlement.settlementCode) == method.paymentCode)
            return true;
    }
    return false;
}

// Returns the methods of one visibility in the order of their position. The pre-payment method is
// left out whatever its visibility. The sort is stable, so methods with equal positions keep the
// order of the data: X at 2, Y at 1 and Z at 1 come out as Y, Z, X.
QList<OrderPaymentMethod> methodsWith(
    const PaymentData &data, PaymentMethodVisibilityENUM visibility)
{
    QList<OrderPaymentMethod> out;
    if (!data.paymentMethods())
        return out;
    for (const OrderPaymentMethod &method : data.paymentMethods()->items) {
        if (method.visibility == visibility
            && method.paymentCode != PaymentMethodCodeENUM::prePayment)
            out << method;
    }
    std::stable_sort(out.begin(), out.end(),
        [](const auto &a, const auto &b) { return a.position < b.position; });
    return out;
}

// Says whether a featured tile should ask for the focus. That is the first featured method without
// a complete settlement: with A done and B and C open, B gets it. When the grand total is 0 a cash
// method gets a yes too, wherever it stands. Once all featured methods are done, or there are
// none, the answer is no for every method, and rebuild() turns to the listed ones.
bool autofocusFeatured(const PaymentData &data, const OrderPaymentMethod &method)
{
    const QList<OrderPaymentMethod> featured
        = methodsWith(data, PaymentMethodVisibilityENUM::featured);
    const auto open = std::find_if(featured.begin(), featured.end(),
        [&](const OrderPaymentMethod &each) { return !hasCompletedSettlement(data, each); });
    if (open == featured.end())
        return false;
    if (method.isCash() && data.grandTotal() == 0)
        return true;
    return open->storePaymentMethodUid == method.storePaymentMethodUid;
}

// A featured method without parameters: its amount is typed in the tile.
class PaymentMethodAmountListTileWidget final : public QFrame {
public:
    // The payment data must be loaded, because it is dereferenced without a test; rebuild() checks
    // that before it makes a tile. The remaining amount and the right to edit are fixed here, and
    // the tile does not follow the state by itself: PaymentMethodsView replaces it when the
    // remainder changes.
    PaymentMethodAmountListTileWidget(PaymentDialog &dialog, OrderPaymentMethod method,
        bool autofocus, std::function<void(qint64)> onSubmit)
        : m_dialog(&dialog)
        , m_method(std::move(method))
        , m_onSubmit(std::move(onSubmit))
    {
        setObjectName(QStringLiteral("paymentMethodAmountTile"));
        setFrameShape(QFrame::StyledPanel);
        const OrderPaymentState &state = dialog.payment().state();
        const PaymentData &data = *state.paymentData;
        m_remaining = state.getTotalRemainingAmount(m_method);
        const bool unlinked = state.isUnlinkedPayment();
        // An unlinked payment has no remainder to hold to, so its amount can be typed whatever the
        // method says. Otherwise something has to remain and the method has to allow another
        // amount. A read-only field can still be submitted with the amount it shows.
        m_canEdit = unlinked || (m_remaining != 0 && m_method.canEditAmount());
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(8, 8, 8, 8);
        auto *row = new QHBoxLayout;
        row->addWidget(plainLabel(m_method.name, QStringLiteral("paymentMethodName"),
                           TextStyleRole::titleSmall),
            1);
        // A pre-payment starts empty, as the cashier chooses how much to pay ahead. In the other
        // cases the whole remainder is filled in, so that Enter alone pays it.
        const QString initial
            = data.isPrePaymentAny() && data.options().type == PaymentTypeENUM::prePayment
            ? QString()
            : Price::fromInt(m_remaining).displayableRaw();
        // The sign of the remainder decides how the field behaves. With 12500 remaining and a
        // maximum in force the bound is 125.0 and negative figures are refused; with -5000 it is a
        // refund, the amount is forced negative and the bound is -50.0. A method with rounding
        // takes no decimals, and zero passes only where the state allows it for this method.
        m_amount = new GlobalAmountTextFieldWidget({
            .autofocus = autofocus,
            .initialValue = initial,
            .prefixText = shared_device::info().currencyCode(),
            // Every failed amount rule reads as one message; the required
            // field and the cash ceiling keep their own.
            .defaultErrorText = t().invalidAmount(),
            .decimalsErrorText = m_method.useRounding
                ? std::optional<QString>(t().cashAmountMustBeWhole())
                : std::nullopt,
            .selectAllOnFocus = true,
            .textAlign = Qt::AlignRight,
            .isRequired = true,
            .readOnly = !m_canEdit,
            .allowDecimals = !m_method.useRounding,
            .allowNegative = m_remaining < 0,
            .forceNegative = m_remaining < 0,
            .allowZero = state.allowZeroAmount(m_method),
            .allowPercentageCharacter = !unlinked,
            .maxAmount = state.hasMaxAmountToSettle(m_method)
                // Signed as the remainder: a refund's bound is negative.
                ? std::optional<double>(double(m_remaining) / 100.0)
                : std::nullopt,
            .validator =
                [cash = m_method.isCash()](const QString &text) {
                    return FormValidator::ensureNorwegianCashLimit(text, cash);
                },
            .accessibleName = m_method.name,
        });
        m_amount->setFixedWidth(168);
        row->addWidget(m_amount);
        // Outside touch mode Enter in the field is the one way to submit the tile, through
        // onKey(). On a touch screen that key may not be at hand, so there the tile gets a button
        // that calls the same submit(), with a caption that follows the kind of payment and the
        // sign of the remainder.
        if (isTouchMode()) {
            const QString label = data.options().type == PaymentTypeENUM::prePayment
                ? t().prePay()
                : (m_remaining < 0 ? t().refundAsVerb() : t().pay());
            auto *pay = new GlobalButtonSecondary({ .label = label }, [this] { submit(); });
            pay->setObjectName(QStringLiteral("paymentMethodAmountTilePay"));
            row->addWidget(pay);
        }
        column->addLayout(row);
        if (!unlinked) {
            auto *hint = plainLabel(t().paymentMethodAmountInputHelperTextPart1() + u' '
                    + t().paymentMethodAmountInputHelperTextPart2() + u' '
                    + t().paymentMethodAmountInputHelperTextPart3(),
                QStringLiteral("paymentMethodAmountHint"), TextStyleRole::bodySmall);
            hint->setVisible(autofocus);
            column->addWidget(hint);
            m_hint = hint;
        }
        // The handler sits on the inner editor, because that is the widget with the focus while an
        // amount is typed.
        addKeyHandler(m_amount->editor(), [this](const QKeyEvent &event) { return onKey(event); });
        // A refused amount's message answers the text it was given for: the
        // next edit checks again, so a valid amount typed over it clears it.
        connect(m_amount->field(), &GlobalTextFieldWidget::textEdited, this, [this] {
            if (m_amount->field()->shownError())
                m_amount->errorText();
        });
    }

    GlobalAmountTextFieldWidget *amount() const { return m_amount; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            if (m_hint)
                m_hint->setVisible(m_amount->editor()->hasFocus());
        }
        return QFrame::event(event);
    }

private:
    // Takes Enter from both the main keys and the keypad. Enter with Ctrl is passed on untouched,
    // so that it stays free for a shortcut elsewhere.
    KeyResult onKey(const QKeyEvent &event)
    {
        if (event.type() != QEvent::KeyPress)
            return KeyResult::ignored;
        if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
            return KeyResult::ignored;
        if (event.modifiers() & Qt::ControlModifier)
            return KeyResult::ignored;
        const QString text = m_amount->text().trimmed();
        // A valid percentage takes two presses: the first replaces it with the amount it stands
        // for, the second pays that amount. The cashier thus sees the figure before it is used.
        // The key counts as handled in both branches, so it does not travel on and trigger
        // something else.
        if (m_canEdit && text.endsWith(u'%')) {
            // A percentage out of 0 to 100, or no number, stays for the field to refuse.
            if (const auto amount = percentageAmountOf(text, m_remaining, m_method.useRounding))
                m_amount->setText(Price::fromInt(*amount).displayableRaw());
            else
                submit();
            return KeyResult::handled;
        }
        submit();
        return KeyResult::handled;
    }

    // Reached from Enter and from the touch button. A refused amount keeps the payment here and
    // puts the focus back into the field, which matters after a tap on the button. What is handed
    // on is in hundredths, the unit of m_remaining.
    void submit()
    {
        if (m_amount->errorText().has_value()) {
            m_amount->editor()->setFocus(Qt::OtherFocusReason);
            return;
        }
        // What passed the field's check reads; no number is no submit.
        if (const auto amount = parseStringToApiDecimalValueOrNull(m_amount->text()))
            m_onSubmit(*amount);
    }

    QPointer<PaymentDialog> m_dialog;
    OrderPaymentMethod m_method;
    std::function<void(qint64)> m_onSubmit;
    GlobalAmountTextFieldWidget *m_amount = nullptr;
    QLabel *m_hint = nullptr;
    qint64 m_remaining = 0;
    bool m_canEdit = false;
};

// Runs the method's requirement checks and then hands the method to the flow. All parameters are
// held by value, since the tile that started this can be replaced while the checks wait. An empty
// amount means that none was typed in the tile.
QCoro::Task<> selectMethod(
    QPointer<PaymentDialog> dialog, OrderPaymentMethod method, std::optional<qint64> amount)
{
    if (!dialog)
        co_return;
    const bool valid = co_await onValidatePaymentMethodRequirements(
        dialog, paymentRequirementsSubject(*dialog), method);
    // The dialog may have closed during the checks, so it is tested again before the flow is
    // touched. A failed check ends here quietly, and the method list stays as it was.
    if (!dialog || !valid || !dialog->flow())
        co_return;
    dialog->flow()->onValidPaymentMethodSelected(std::move(method), amount);
}

// The list of payment methods: featured ones first, then the listed ones below a divider. The
// widget, its scroll area and its key handlers stay for the life of the page, while the list
// inside the area is replaced as a whole by rebuild().
class PaymentMethodsView final : public QWidget {
public:
    explicit PaymentMethodsView(PaymentDialog &dialog)
        : m_dialog(&dialog)
    {
        setObjectName(QStringLiteral("paymentMethodsView"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        m_scroll = scrolling(nullptr);
        column->addWidget(m_scroll);
        // Called for every new payment state, whatever changed in it; rebuild() compares and
        // decides whether there is anything to do. The call after it fills the list for the state
        // that is there already.
        dialog.payment().listen(
            this, [this](const OrderPaymentState &, const OrderPaymentState &) { rebuild(); });
        rebuild();
        addKeyHandler(this, [this](const QKeyEvent &event) {
            if (!isEscapePress(event))
                return KeyResult::ignored;
            startFlow(this, warnOrExit(m_dialog));
            return KeyResult::handled;
        });
        // Up and down go from tile to tile, as Tab does; the list scrolls
        // along, so that the tile with the focus is seen.
        addKeyHandler(this, [this](const QKeyEvent &event) {
            if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier
                || (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down))
                return KeyResult::ignored;
            // The arrows are taken over only when the focus is inside this page. Anything else is
            // passed on.
            QWidget *from = QApplication::focusWidget();
            if (!from || !isAncestorOf(from))
                return KeyResult::ignored;
            moveFocusInDirection(
                from, event.key() == Qt::Key_Down ? FocusDirection::down : FocusDirection::up);
            // The focus is read again because the move may have found no neighbour. The new widget
            // also has to lie inside the scrolled list, since the area can bring only its own
            // content into view. The key is handled even when nothing moved, so at the end of the
            // list an arrow does nothing further.
            QWidget *to = QApplication::focusWidget();
            if (to && to != from && m_scroll->widget() && m_scroll->widget()->isAncestorOf(to))
                m_scroll->ensureWidgetVisible(to, 0, 20);
            return KeyResult::handled;
        });
    }

private:
    // What the list shows: rebuilt only when one of these changes, so the
    // focus and a typed amount survive unrelated updates.
    QList<std::pair<OrderPaymentMethod, qint64>> shown() const
    {
        // Pairs each method with what remains to be paid by it. A settlement or a change of the
        // order that alters a remainder thus makes the list differ, and the amount tiles are made
        // anew with the right figure. All methods take part, including those the page does not
        // show.
        QList<std::pair<OrderPaymentMethod, qint64>> out;
        const OrderPaymentState &state = m_dialog->payment().state();
        if (!state.paymentData || !state.paymentData->paymentMethods())
            return out;
        for (const OrderPaymentMethod &method : state.paymentData->paymentMethods()->items)
            out << std::pair { method, state.getTotalRemainingAmount(method) };
        return out;
    }

    // Replaces the whole list when shown() gives something new. Without loaded payment data it
    // does nothing, and a later state gets its turn.
    void rebuild()
    {
        if (!m_dialog || !m_dialog->payment().state().paymentData)
            return;
        const auto now = shown();
        // The flag is needed for the first run: with no methods at all both lists are empty and
        // equal, and without it the scroll area would stay without any content.
        if (m_built && now == m_shown)
            return;
        m_built = true;
        m_shown = now;
        const PaymentData &data = *m_dialog->payment().state().paymentData;
        auto *list = new QWidget;
        // The arrows stay among the tiles.
        markFocusScope(list);
        auto *rows = new QVBoxLayout(list);
        rows->setContentsMargins(20, 20, 20, 20);
        rows->setSpacing(12);
        // The minimums are gathered from all methods, whatever their visibility, and shown in one
        // box with a line for each. A minimum of 0 or below counts as none.
        QStringList minimums;
        if (data.paymentMethods()) {
            for (const OrderPaymentMethod &method : data.paymentMethods()->items) {
                if (method.minimumPaymentAmount > 0)
                    minimums << method.name + u' ' + t().paymentDialogMinimumPaymentAmountText()
                            + u' ' + Price::fromInt(method.minimumPaymentAmount).displayable();
            }
        }
        if (!minimums.isEmpty()) {
            auto *box = plainLabel(minimums.join(u'\n'), QStringLiteral("paymentMinimumAmounts"),
                TextStyleRole::bodyMedium);
            box->setStyleSheet(QStringLiteral("background: %1; padding: 10px; border-radius: 6px;")
                                   .arg(FixedColors::lavender.name()));
            rows->addWidget(box);
        }
        const QList<OrderPaymentMethod> featured
            = methodsWith(data, PaymentMethodVisibilityENUM::featured);
        const QPointer<PaymentDialog> dialog = m_dialog;
        // A featured method with parameters cannot be paid from an amount alone, so it gets the
        // plain tile that goes on without one. The others take their amount in the tile itself.
        for (const OrderPaymentMethod &method : featured) {
            const bool focus = autofocusFeatured(data, method);
            if (method.hasParameters()) {
                rows->addWidget(methodTile(method, focus));
                continue;
            }
            rows->addWidget(new PaymentMethodAmountListTileWidget(
                *m_dialog, method, focus, [this, dialog, method](qint64 amount) {
                    startFlow(this, selectMethod(dialog, method, amount));
                }));
        }
        const QList<OrderPaymentMethod> listed
            = methodsWith(data, PaymentMethodVisibilityENUM::listed);
        if (!featured.isEmpty() && !listed.isEmpty())
            rows->addWidget(new GlobalHDividerWidget());
        // An empty list also counts as done, so a store without featured methods gets its focus on
        // the first listed one. With one featured method still open, no listed tile asks for the
        // focus.
        const bool featuredDone = std::all_of(featured.begin(), featured.end(),
            [&](const OrderPaymentMethod &method) { return hasCompletedSettlement(data, method); });
        bool first = true;
        for (const OrderPaymentMethod &method : listed) {
            rows->addWidget(methodTile(method, first && featuredDone));
            first = false;
        }
        rows->addStretch();
        // The old list is taken out first because setWidget() would delete it on the spot. A
        // rebuild may be caused by a key or a tap in one of its tiles, whose code would then still
        // be running; deleteLater() puts the deletion off until control is back in the event loop.
        QWidget *old = m_scroll->takeWidget();
        m_scroll->setWidget(list);
        if (old)
            old->deleteLater();
    }

    // A tile that starts the method without an amount, used for the listed methods and for
    // featured ones with parameters. A method without a description gets no subtitle at all, so no
    // empty line is left in the tile.
    QWidget *methodTile(const OrderPaymentMethod &method, bool autofocus)
    {
        auto *subtitle = method.description.isEmpty()
            ? nullptr
            : plainLabel(method.description, QStringLiteral("paymentMethodDescription"),
                TextStyleRole::bodySmall);
        const QPointer<PaymentDialog> dialog = m_dialog;
        auto *tile = new GlobalListTileWidget({
            .autofocus = autofocus,
            .icon = KitIcon::payments,
            .onTap = [this, dialog,
                         method] { startFlow(this, selectMethod(dialog, method, std::nullopt)); },
            .title = method.name,
            .subtitle = subtitle,
        });
        tile->setObjectName(QStringLiteral("paymentMethodTile"));
        tile->setAccessibleName(method.name);
        return tile;
    }

    QPointer<PaymentDialog> m_dialog;
    QScrollArea *m_scroll = nullptr;
    QList<std::pair<OrderPaymentMethod, qint64>> m_shown;
    bool m_built = false;
};

// ---- Completed views -----------------------------------------------------

QCoro::Task<> defaultPrintReceipt(QWidget *, PaymentDialogRepositories repositories, Order order,
    std::optional<QString> receiptUid)
{
    const auto printer = shared_device::info().receiptPrinter();
    OrderPrintRequest request;
    request.type = OrderPrintTypeENUM::receipt;
    request.printerUid = printer ? printer->printerUid : QString();
    try {
        // With a receipt uid that one receipt is printed; without it the print goes by the order.
        // printReceipt() of the view decides which, and passes a uid for pre-payments and for
        // payments of selected lines.
        if (receiptUid && !receiptUid->isEmpty()) {
            co_await repositories.receipts->printReceipt(
                request, *receiptUid, order.storeUid, shared_device::tenantUid());
        } else {
            co_await repositories.orders->printOrder(
                request, order.orderUid, order.storeUid, shared_device::tenantUid());
        }
    } catch (const std::exception &error) {
        // The failure ends here as a banner, so the completed page stays usable and the cashier
        // can try again.
        GlobalBanner::showErrorBanner(exceptionMessage(error));
    }
}

// Asks for the address, with the customer's own filled in, and mails the receipt to what was
// entered. The order is a copy, so a newer one read meanwhile does not change what this mail
// refers to.
QCoro::Task<> defaultSendReceipt(
    QWidget *context, PaymentDialogRepositories repositories, Order order)
{
    const QPointer<QWidget> guard(context);
    const auto entered = co_await GlobalTextareaDialog::open(context, t().sendToEmail(),
        { .dialogSubtitle = t().email(),
            .initialValue = order.customerAddress.email,
            .singleLine = true });
    // Three ways to send nothing: the window behind the question is gone, the question was
    // cancelled, or the text is blank. The address is trimmed, so blanks around a pasted one do no
    // harm.
    if (!guard || !entered || entered->text.trimmed().isEmpty())
        co_return;
    try {
        co_await repositories.orders->sendOrderReceipt(entered->text.trimmed(), order.orderUid,
            OrderEmailTypeENUM::receipt, order.storeUid, shared_device::tenantUid());
    } catch (const std::exception &error) {
        GlobalBanner::showErrorBanner(exceptionMessage(error));
    }
}

QCoro::Task<> defaultPrintOrderAsPdf(QWidget *, PaymentDialogRepositories repositories, Order order)
{
    if (!repositories.pdfPrinter)
        co_return;
    try {
        auto fetch = repositories.orders->downloadOrderPdf(
            order.orderUid, order.storeUid, shared_device::tenantUid());
        // The document arrives as Base64 text and is decoded to bytes before it is printed. Base64
        // uses ASCII characters only, so the conversion to Latin-1 loses nothing. A failed
        // download and a failed print both end in the same banner.
        const Base64EncodedFile file = co_await std::move(fetch);
        auto print = repositories.pdfPrinter->printPdf(
            QByteArray::fromBase64(file.content.toLatin1()), orderPdfName(order));
        co_await std::move(print);
    } catch (const std::exception &error) {
        GlobalBanner::showErrorBanner(exceptionMessage(error));
    }
}

// The request names no printer, unlike the one for a receipt; only its type tells that gift cards
// are wanted.
QCoro::Task<> defaultPrintGiftcards(QWidget *, PaymentDialogRepositories repositories, Order order)
{
    OrderPrintRequest request;
    request.type = OrderPrintTypeENUM::giftcard;
    try {
        co_await repositories.orders->printOrder(
            request, order.orderUid, order.storeUid, shared_device::tenantUid());
    } catch (const std::exception &error) {
        GlobalBanner::showErrorBanner(exceptionMessage(error));
    }
}

// The same steps as for a receipt, but with a title made from the order and with the gift card
// mail type, which is what makes the two mails differ.
QCoro::Task<> defaultSendGiftcards(
    QWidget *context, PaymentDialogRepositories repositories, Order order)
{
    const QPointer<QWidget> guard(context);
    const auto entered = co_await GlobalTextareaDialog::open(context,
        sendReceiptDialogTitle(order, OrderEmailTypeENUM::giftcard),
        { .dialogSubtitle = t().email(),
            .initialValue = order.customerAddress.email,
            .singleLine = true });
    if (!guard || !entered || entered->text.trimmed().isEmpty())
        co_return;
    try {
        co_await repositories.orders->sendOrderReceipt(entered->text.trimmed(), order.orderUid,
            OrderEmailTypeENUM::giftcard, order.storeUid, shared_device::tenantUid());
    } catch (const std::exception &error) {
        GlobalBanner::showErrorBanner(exceptionMessage(error));
    }
}

// The copies in effect: each slot left empty falls back to the payment's
// own.
const PaymentLinks::ReceiptCopies &receiptCopiesInEffect();

// The page after a settlement, also used for pre-payments. It has two faces: a partial payment
// shows a short text and goes back on its own, a settled order shows the receipt actions and a
// footer. The page can change from one to the other while it is open, because the order read after
// the settlement may arrive late. A pre-payment counts as settled from the start.
class SettlementCompletedView final : public QWidget {
public:
    SettlementCompletedView(PaymentDialog &dialog, Settlement settlement, bool prePayment)
        : m_dialog(&dialog)
        , m_settlement(std::move(settlement))
        , m_prePayment(prePayment)
    {
        setObjectName(prePayment ? QStringLiteral("paymentPrePaymentCompletedView")
                                 : QStringLiteral("paymentSettlementCompletedView"));
        // The session's data is current already; the dialog's state hears
        // of the order read after the settlement a moment later.
        const OrderPaymentState &state = dialog.payment().state();
        const PaymentData &data = dialog.session().paymentData();
        // The order must be loaded by the time this page is made. It is dereferenced without a
        // test here, in renderSettled() and in currentOrder().
        const Order &order = *data.order();
        m_fullySettled = isFullySettled();
        const bool itemsPayment = data.isOrderItemsPayment();
        const bool hasPrinter = shared_device::info().hasReceiptPrinter();
        const bool invoice = order.invoiceSettlement().has_value();
        // Decided as the page starts, like its keys.
        const std::optional<Customer> &customer = data.customer();
        m_manualInvoiceSendingDisabled = shared_device::info().isManualSendingOfInvoiceDisabled(
            customer ? &*customer : nullptr);
        // Receipt actions fall away in one case: the order has an invoice settlement and sending
        // invoices by hand is disabled. The customer plays a part in that setting, and null is
        // passed when the order has none.
        m_receiptActions = !invoice || !m_manualInvoiceSendingDisabled;
        const OrderReceiptCopyState copies { .order = order };
        // An exchange note needs a receipt printer and an ordinary payment of a whole order.
        // Pre-payments, unlinked payments and payments of selected lines offer none, neither as a
        // key nor as a button.
        m_canPrintExchangeNote
            = !prePayment && !state.isUnlinkedPayment() && !itemsPayment && hasPrinter;

        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto *body = new QWidget;
        m_rows = new QVBoxLayout(body);
        m_rows->setContentsMargins(20, 20, 20, 20);
        m_rows->setSpacing(12);
        // The first match wins, so the order of the tests matters. In a pre-payment state the text
        // is "pre-paid" whatever the sign; outside it an amount of -5000 reads as refunded even
        // when the order has an invoice settlement.
        const QString paidText = state.isPrePayment() ? t().prePaid()
            : m_settlement.amount < 0                 ? t().refunded()
            : invoice                                 ? t().invoiced()
                                                      : t().paid();
        m_rows->addLayout(
            amountLine(paidText, m_settlement.amount, QStringLiteral("settlementPaid")));
        if (order.settlementTotals.change > 0)
            m_rows->addLayout(amountLine(t().currencyChange(), order.settlementTotals.change,
                QStringLiteral("settlementChange")));
        m_doneLabel = plainLabel(
            QString(), QStringLiteral("settlementCompletedText"), TextStyleRole::titleMedium);
        m_doneLabel->setAlignment(Qt::AlignCenter);
        m_rows->addWidget(m_doneLabel);

        QList<ShortcutBinding> bindings;
        // Submit works on both faces of the page: on a settled order it does what the footer's
        // button does, and on a partial payment it cuts the wait short.
        bindings << ShortcutsHelper::defined().submit.bind([this] { finish(); });
        if (!prePayment) {
            // The keys are fixed as the page starts; each acts while the
            // settled content that offers it is shown.
            if (m_receiptActions) {
                // The key is bound even while the order is only partly paid, because bindings are
                // not added later. The test at the time of the press keeps it silent until the
                // matching button is there.
                bindings << sendReceiptKey.bind([this] {
                    if (m_fullySettled)
                        sendReceipt();
                });
                // Not for an invoice: its print is the invoice's, not a receipt.
                if (copies.showPrintReceiptButton())
                    bindings << ShortcutsHelper::defined().print.bind([this] {
                        if (m_fullySettled)
                            printReceipt();
                    });
            }
            // Printing gift cards is nested inside sending them: where sending is not offered
            // there is no print key either. settledContent() nests its buttons in the same way, so
            // keys and buttons agree.
            if (copies.showSendGiftcardButton()) {
                bindings << sendGiftcardsKey.bind([this] {
                    if (m_fullySettled)
                        sendGiftcards();
                });
                if (copies.showPrintGiftcardButton())
                    bindings << printGiftcardsKey.bind([this] {
                        if (m_fullySettled)
                            printGiftcards();
                    });
            }
            if (m_canPrintExchangeNote)
                bindings << exchangeNoteKey.bind([this] {
                    if (m_fullySettled)
                        printExchangeNote();
                });
        } else if (hasPrinter) {
            // The settled view's buttons are 260 wide: a longer caption, or
            // wider letters, are cut and read whole as the tooltip.
            auto *print = GlobalButtonSecondary::withShortcutHint(t().printOnReceiptPrinter(),
                [this] { printReceipt(); }, ShortcutsHelper::defined().print,
                { .fixedWidth = 260 });
            print->setObjectName(QStringLiteral("settlementPrintReceipt"));
            showsCutCaptionAsToolTip(print);
            m_rows->addWidget(print, 0, Qt::AlignLeft);
            // No test of m_fullySettled here, unlike the keys above: isFullySettled() is true for
            // every pre-payment, and the button is in place from the start.
            bindings << ShortcutsHelper::defined().print.bind([this] { printReceipt(); });
        }
        if (prePayment && canPrintPdf())
            m_rows->addWidget(pdfButton(), 0, Qt::AlignLeft);
        m_rows->addStretch();
        column->addWidget(scrolling(body), 1);
        m_column = column;

        if (!m_fullySettled) {
            // A partial payment goes back for the rest on its own.
            // On the dialog's timers, like the processing step's ticks.
            const PaymentTimerFactory &timers = dialog.repositories().timers;
            // An empty factory falls back to Qt's timers. The view owns the timer, and an order
            // settled from the start has none, so m_return is tested wherever it is used.
            m_return = timers ? timers() : qtPaymentTimers()();
            m_return->start(2000, true, [this] { finish(); });
        }
        // This has to come after the layouts and the timer are made: renderSettled() inserts
        // before the stretch that ends m_rows, puts the footer into m_column, and stops m_return
        // if the order is settled.
        renderSettled();
        addKeyHandler(this, shortcutsHandler(ShortcutBindings(bindings)));
        // Whether the order is settled is read again with every new state
        // of the dialog: the order read after the settlement may come later.
        dialog.payment().listen(this, [this](const OrderPaymentState &, const OrderPaymentState &) {
            // Acts only when the answer changes. Other states, which may come often, neither move
            // the focus nor build anything again.
            if (isFullySettled() != m_fullySettled) {
                m_fullySettled = !m_fullySettled;
                renderSettled();
            }
        });
    }

private:
    bool isFullySettled() const
    {
        // Asks the session and not the dialog's payment state, since the session has the order
        // sooner. A pre-payment answers yes without a look at the order, which may well have an
        // amount left.
        return m_prePayment
            || (m_dialog
                && m_dialog->session().paymentData().settleState()
                    == OrderSettleStateENUM::complete);
    }

    // The settled-only content and the footer follow m_fullySettled; each
    // is made the first time it is shown.
    void renderSettled()
    {
        // Switches between the two faces and can run many times. The parts for a settled order are
        // made once and afterwards only shown or hidden, so their texts stay as they were when
        // first made.
        if (!m_dialog)
            return;
        const PaymentData &data = m_dialog->session().paymentData();
        const Order &order = *data.order();
        const OrderPaymentState &state = m_dialog->payment().state();
        const bool invoice = order.invoiceSettlement().has_value();
        // Pre-payments and their refunds come first because they have texts of their own, whatever
        // the state of the order. The partial text comes next, so the invoice and order texts are
        // reached only by a settled order.
        m_doneLabel->setText(state.isPrePayment() ? t().prePaymentWasCompletedText()
                : state.isPrePaymentRefund()      ? t().refundCompleted()
                : !m_fullySettled                 ? t().thePartialPaymentWasSettled()
                : invoice ? t().paymentDialogInvoiceSettlementCompletedTitle()
                : order.type == OrderTypeENUM::payment ? t().paymentCompleted()
                                                       : t().theOrderWasSettled());
        if (m_fullySettled && !m_prePayment && !m_settled) {
            // With a paid line, the text and the stretch the layout holds 3 items, so the content
            // goes in at index 2 and the stretch moves behind it. A line for change makes it 4
            // items and index 3.
            m_settled = settledContent(order, data.isOrderItemsPayment());
            // Below the texts, above the stretch.
            m_rows->insertWidget(m_rows->count() - 1, m_settled);
        }
        if (m_settled)
            m_settled->setVisible(m_fullySettled);
        if (m_fullySettled) {
            // If the order turns out to be settled during the wait, the automatic return is called
            // off; otherwise the page would vanish while the cashier reads the receipt question.
            if (m_return)
                m_return->stop();
            setFocusPolicy(Qt::NoFocus);
            setAccessibleName(QString());
            // The footer is registered with the dialog once, when it is made. It has no secondary
            // button, so null stands in for it.
            if (!m_footer) {
                m_footer = new GlobalDialogFooterWidget(
                    { .label = t().done(), .onPressed = [this] { finish(); } });
                m_column->addWidget(m_footer);
                m_dialog->footerFocus().attach(nullptr, m_footer->primaryButton());
            }
            m_footer->setVisible(true);
            // Once the first frame is drawn, as the view appears.
            QTimer::singleShot(20, this, [this] {
                if (m_dialog)
                    m_dialog->footerFocus().focusPrimaryButton();
            });
        } else {
            if (m_footer)
                m_footer->setVisible(false);
            // It holds the keys until it goes back, so it is the focus.
            setFocusPolicy(Qt::StrongFocus);
            setAccessibleName(t().thePartialPaymentWasSettled());
            // Put off to the event loop because this also runs inside the constructor, before the
            // caller has the page to place it. The timer is tied to this view and does not fire
            // once the view is gone.
            QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        }
    }

    // Builds the question and the buttons of a settled order. Each button has a key bound in the
    // constructor from the same ShortcutConfig, apart from the A4 print and the balance check,
    // which have none. A condition changed here therefore has to be changed there too.
    QWidget *settledContent(const Order &order, bool itemsPayment)
    {
        const bool invoice = order.invoiceSettlement().has_value();
        const bool printsReceipt
            = OrderReceiptCopyState { .order = order }.showPrintReceiptButton();
        auto *box = new QWidget;
        box->setObjectName(QStringLiteral("settlementSettledContent"));
        auto *rows = new QVBoxLayout(box);
        rows->setContentsMargins(0, 12, 0, 0);
        rows->setSpacing(12);
        // The third wording, for an invoice that may be sent by hand, is the one that offers the
        // actions below. When invoices go out by other means the text says so, and the buttons are
        // left out through m_receiptActions.
        const QString question = !invoice    ? t().settlementDoesCustomerWantReceiptText()
            : m_manualInvoiceSendingDisabled ? t().settlementInvoiceSentExternallyText()
                                             : t().settlementDoesCustomerWantInvoiceText();
        auto *asked = plainLabel(
            question, QStringLiteral("settlementReceiptQuestion"), TextStyleRole::bodyLarge);
        asked->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rows->addWidget(asked);
        if (m_receiptActions) {
            // For a payment of selected lines the mail button is shown but disabled, while the
            // prints stay available.
            auto *send = GlobalButtonSecondary::withShortcutHint(t().sendToEmail(),
                [this] { sendReceipt(); }, sendReceiptKey,
                { .fixedWidth = 260, .disabled = itemsPayment });
            send->setObjectName(QStringLiteral("settlementSendReceipt"));
            showsCutCaptionAsToolTip(send);
            rows->addWidget(send, 0, Qt::AlignLeft);
            if (printsReceipt) {
                auto *print = GlobalButtonSecondary::withShortcutHint(t().printOnReceiptPrinter(),
                    [this] { printReceipt(); }, ShortcutsHelper::defined().print,
                    { .fixedWidth = 260 });
                print->setObjectName(QStringLiteral("settlementPrintReceipt"));
                showsCutCaptionAsToolTip(print);
                rows->addWidget(print, 0, Qt::AlignLeft);
            }
            if (canPrintPdf())
                rows->addWidget(pdfButton(), 0, Qt::AlignLeft);
        }
        // What the copy rules say now is what the view offers while it
        // is open: a gift card delivered later adds no key.
        const OrderReceiptCopyState copies { .order = order };
        if (copies.showSendGiftcardButton()) {
            auto *remember = plainLabel(t().settlementRememberToSendGiftcardText(),
                QStringLiteral("settlementRememberGiftcard"), TextStyleRole::bodyLarge);
            remember->setTextInteractionFlags(Qt::TextSelectableByMouse);
            rows->addWidget(remember);
            auto *sendCards = GlobalButtonSecondary::withShortcutHint(t().sendGiftcard(),
                [this] { sendGiftcards(); }, sendGiftcardsKey, { .fixedWidth = 260 });
            sendCards->setObjectName(QStringLiteral("settlementSendGiftcards"));
            showsCutCaptionAsToolTip(sendCards);
            rows->addWidget(sendCards, 0, Qt::AlignLeft);
            if (copies.showPrintGiftcardButton()) {
                auto *printCards = GlobalButtonSecondary::withShortcutHint(t().printGiftcard(),
                    [this] { printGiftcards(); }, printGiftcardsKey, { .fixedWidth = 260 });
                printCards->setObjectName(QStringLiteral("settlementPrintGiftcards"));
                showsCutCaptionAsToolTip(printCards);
                rows->addWidget(printCards, 0, Qt::AlignLeft);
            }
        }
        if (m_canPrintExchangeNote) {
            auto *note = GlobalButtonSecondary::withShortcutHint(t().exchangeNote(),
                [this] { printExchangeNote(); }, exchangeNoteKey, { .fixedWidth = 260 });
            note->setObjectName(QStringLiteral("settlementPrintExchangeNote"));
            showsCutCaptionAsToolTip(note);
            rows->addWidget(note, 0, Qt::AlignLeft);
        }
        const bool giftcards = order.hasSettlementsWithGiftcard();
        const bool storeCredit = order.hasSettlementsWithStoreCredit();
        // The balance check needs a gift card repository as well as a settlement paid by gift card
        // or store credit. When both kinds were used, the dialog opens in the unknown mode, since
        // neither of the two fits all the cards.
        if ((giftcards || storeCredit) && paymentInputRepositories().giftcards) {
            const QString label = giftcards && storeCredit
                ? t().paymentDialogSuccessCheckBalanceGiftcardAndStoreCreditButton()
                : giftcards ? t().paymentDialogSuccessCheckBalanceGiftcardButton()
                            : t().paymentDialogSuccessCheckBalanceStoreCreditButton();
            const GiftcardDialogMode mode = giftcards && storeCredit ? GiftcardDialogMode::unknown
                : giftcards                                          ? GiftcardDialogMode::giftcard
                            : GiftcardDialogMode::storeCredit;
            auto *balance = new GlobalButtonText(
                { .label = label, .compact = true }, [this, mode] { checkBalance(mode); });
            balance->setObjectName(QStringLiteral("settlementCheckBalance"));
            rows->addWidget(balance, 0, Qt::AlignLeft);
        }
        return box;
    }

private:
    // The name goes to the amount itself and the caption gets it with "Label" added, so both can
    // be found separately. The amount can be selected with the mouse for copying; the caption
    // cannot.
    QHBoxLayout *amountLine(const QString &text, qint64 amount, const QString &name)
    {
        auto *line = new QHBoxLayout;
        auto *label = plainLabel(text, name + QStringLiteral("Label"), TextStyleRole::titleMedium);
        label->setStyleSheet(QStringLiteral("color: %1;").arg(FixedColors::darkGreen.name()));
        line->addWidget(label, 1);
        auto *value = plainLabel(
            shared_device::info().currencyCode() + u' ' + Price::fromInt(amount).displayable(),
            name, TextStyleRole::titleMedium);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(value);
        return line;
    }

    // Reached from the submit key, the footer and the return timer. The timer is stopped first, so
    // that a key pressed during the wait does not lead to a second finish when the time is up.
    void finish()
    {
        if (m_return)
            m_return->stop();
        if (!m_dialog || !m_dialog->flow())
            return;
        if (m_prePayment)
            startFlow(
                m_dialog->flow(), m_dialog->flow()->onResetOrExitPaymentFlow(std::nullopt, true));
        else
            startFlow(m_dialog->flow(), m_dialog->flow()->onResetOrExitPaymentFlow());
    }

    // Returns a copy, read at the moment of the action, so a print or mail uses the newest order
    // and keeps it while it waits. The dialog is not tested here; the callers do that before.
    Order currentOrder() const { return *m_dialog->session().paymentData().order(); }

    void printReceipt()
    {
        if (!m_dialog)
            return;
        const PaymentData &data = m_dialog->session().paymentData();
        std::optional<QString> receiptUid;
        // For these two kinds the print is of the receipt from this settlement alone. For an
        // ordinary payment the uid stays empty and the order is printed as a whole.
        if (m_prePayment || data.isOrderItemsPayment())
            receiptUid = m_settlement.orderReceiptUid;
        startFlow(this,
            receiptCopiesInEffect().printReceipt(
                m_dialog, m_dialog->repositories(), currentOrder(), receiptUid));
    }
    void printExchangeNote()
    {
        if (!m_dialog)
            return;
        startFlow(this, openExchangeNote(m_dialog, currentOrder(), m_settlement.orderReceiptUid));
    }
    // A static coroutine with its own copies, so it does not depend on the view while the exchange
    // note dialog is open. Both repositories are dereferenced and therefore have to be set for
    // this action.
    static QCoro::Task<> openExchangeNote(
        QPointer<PaymentDialog> dialog, Order order, QString receiptUid)
    {
        if (!dialog)
            co_return;
        // An empty receipt uid is turned into no uid, so the dialog can tell that there is none by
        // the optional alone.
        co_await ExchangeNotePrintDialog::open(dialog, std::move(order),
            *dialog->repositories().orders, *dialog->repositories().receipts,
            receiptUid.isEmpty() ? std::nullopt : std::optional<QString>(receiptUid));
    }
    // The button is disabled for a payment of selected lines; its key
    // still asks for the address.
    void sendReceipt()
    {
        if (!m_dialog)
            return;
        startFlow(this,
            receiptCopiesInEffect().sendReceipt(
                m_dialog, m_dialog->repositories(), currentOrder()));
    }
    bool canPrintPdf() const
    {
        // Without the dialog's PDF printer the A4 button stays away.
        return m_dialog && m_dialog->repositories().pdfPrinter;
    }
    // Remembers the button so that runPdf() can disable it. One page makes at most one: a
    // pre-payment in the constructor, any other payment in settledContent().
    QWidget *pdfButton()
    {
        auto *pdf = new GlobalButtonSecondary(
            { .label = t().print() + QStringLiteral(" (A4)"), .fixedWidth = 260 },
            [this] { printPdf(); });
        pdf->setObjectName(QStringLiteral("settlementPrintPdf"));
        showsCutCaptionAsToolTip(pdf);
        m_pdf = pdf;
        return pdf;
    }
    void printPdf()
    {
        // One document at a time: the button waits for the print under way.
        if (!m_dialog || m_pdfRunning)
            return;
        startFlow(this, runPdf(QPointer<SettlementCompletedView>(this)));
    }
    // Static, with the view held through a QPointer, because the page can be closed while the
    // document is fetched and printed. The view is used without a test up to the first wait: a
    // QCoro task starts at once, so these lines still run inside the call from printPdf().
    static QCoro::Task<> runPdf(QPointer<SettlementCompletedView> view)
    {
        // Set before anything can wait, so a second press already finds it. It is cleared after a
        // failure as well, because defaultPrintOrderAsPdf() turns standard exceptions into a
        // banner and returns normally.
        view->m_pdfRunning = true;
        if (view->m_pdf)
            view->m_pdf->setEnabled(false);
        co_await defaultPrintOrderAsPdf(
            view->m_dialog, view->m_dialog->repositories(), view->currentOrder());
        // From here the view may be gone; then there is neither a flag nor a button left to
        // restore.
        if (!view)
            co_return;
        view->m_pdfRunning = false;
        if (view->m_pdf)
            view->m_pdf->setEnabled(true);
    }
    void printGiftcards()
    {
        if (m_dialog)
            startFlow(this,
                receiptCopiesInEffect().printGiftcards(
                    m_dialog, m_dialog->repositories(), currentOrder()));
    }
    void sendGiftcards()
    {
        if (m_dialog)
            startFlow(this,
                receiptCopiesInEffect().sendGiftcards(
                    m_dialog, m_dialog->repositories(), currentOrder()));
    }
    void checkBalance(GiftcardDialogMode mode)
    {
        // Read again at the press rather than kept from when the button was made, so a repository
        // that has gone since leads to nothing happening.
        GiftcardRepository *cards = paymentInputRepositories().giftcards;
        if (!m_dialog || !cards)
            return;
        startFlow(this,
            GiftcardDialog::open(m_dialog, *cards, mode,
                currentOrder().settlementGiftcardAndStoreCreditCardsMetaData()));
    }

    // A guarded pointer, as the view's timers and started work can run after the dialog has begun
    // to close. The slots test it before use.
    QPointer<PaymentDialog> m_dialog;
    Settlement m_settlement;
    bool m_prePayment;
    bool m_fullySettled = false;
    bool m_manualInvoiceSendingDisabled = false;
    bool m_receiptActions = false;
    bool m_canPrintExchangeNote = false;
    // The plain pointers below belong to the widget tree and are deleted with the view. Those for
    // the settled content and the footer stay null until renderSettled() first needs them, and
    // that is how it knows whether to make them.
    QVBoxLayout *m_column = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QLabel *m_doneLabel = nullptr;
    QWidget *m_settled = nullptr;
    GlobalDialogFooterWidget *m_footer = nullptr;
    std::unique_ptr<PaymentTimer> m_return;
    QPointer<QWidget> m_pdf;
    bool m_pdfRunning = false;
};

} // namespace

// Takes a share of the remainder, the percentage given in hundredths of a percent, and keeps the
// sign. 25% of 12345 is 12345 * 2500 / 10000 = 3086 with the fraction cut off; rounded up to whole
// units it becomes 3100. For -12345 the results are -3086 and -3100, so rounding goes away from
// zero.
qint64 percentageOfRemaining(qint64 remaining, qint64 percentHundredths, bool roundUpToUnits)
{
    // In 128 bits: the product of two 64-bit figures does not wrap, and the
    // share of a bounded percentage never exceeds the remaining amount.
    const __int128 magnitude = remaining < 0 ? -__int128(remaining) : __int128(remaining);
    // A percentage outside the range is pulled to its nearest end and not refused, so a caller
    // that wants an error has to check before.
    const __int128 percent = std::clamp<qint64>(percentHundredths, 0, typedPercentageRange.max);
    __int128 amount = magnitude * percent / 10000;
    // The test looks at the amount after the fraction was cut: 1% of 10001 is 100.01, becomes 100,
    // and is already a whole unit, so it is not raised to 200.
    if (roundUpToUnits && amount % 100 != 0)
        amount = (amount / 100 + 1) * 100;
    // Rounding up can carry a remainder near the 64-bit limit past it, so the figure is capped
    // before it is narrowed. The cap is applied to the magnitude, and its negative fits as well.
    amount = std::min<__int128>(amount, std::numeric_limits<qint64>::max());
    return qint64(remaining < 0 ? -amount : amount);
}

namespace {

// Merged anew on every call, so copies installed later take effect at the next print or mail. Each
// slot is chosen by itself: a link that brings only its own printReceipt keeps the defaults for
// the other three. The reference is to one shared object that the next call writes again, so use
// it at once.
const PaymentLinks::ReceiptCopies &receiptCopiesInEffect()
{
    static PaymentLinks::ReceiptCopies merged;
    const PaymentLinks::ReceiptCopies &installed = screenLinks<PaymentLinks>().receiptCopies;
    merged.printReceipt = installed.printReceipt ? installed.printReceipt : defaultPrintReceipt;
    merged.sendReceipt = installed.sendReceipt ? installed.sendReceipt : defaultSendReceipt;
    merged.printGiftcards
        = installed.printGiftcards ? installed.printGiftcards : defaultPrintGiftcards;
    merged.sendGiftcards = installed.sendGiftcards ? installed.sendGiftcards : defaultSendGiftcards;
    return merged;
}

} // namespace

namespace {

// These small coroutines are functions and not coroutine lambdas on purpose of lifetime: a
// lambda's captures live in the lambda object, which may be gone at the first resumption, while
// parameters are copied into the coroutine's own frame. With the dialog gone the task finishes
// without doing anything.
QCoro::Task<> addCustomerTo(QPointer<PaymentDialog> dialog, Customer customer)
{
    if (dialog)
        co_await dialog->payment().onCustomerAdded(std::move(customer));
}

QCoro::Task<> addContactTo(QPointer<PaymentDialog> dialog, CustomerContact contact)
{
    if (dialog)
        co_await dialog->payment().onCustomerContactAdded(std::move(contact));
}

QCoro::Task<> refreshCustomerOf(QPointer<PaymentDialog> dialog)
{
    if (dialog)
        co_await dialog->payment().onRefreshOrderCustomer();
}

QCoro::Task<> offerAddressFrom(QPointer<PaymentDialog> dialog)
{
    if (!dialog)
        co_return;
    // The callback is copied out of the options first, so it stays alive for the whole wait even
    // if the options are replaced or the dialog closes. An order without such an offer passes
    // through here with nothing to do.
    const auto offer = dialog->session().paymentData().options().offerCustomerAddressForDeliveries;
    if (offer)
        co_await offer(dialog.data());
}

} // namespace

// Gives the requirement checks a view of the dialog without tying them to it. The getters read the
// session at each call, so a customer added during the checks is seen by the next one;
// isPrePayment is fixed when the subject is made. Once the dialog is gone the getters answer with
// nothing and the actions end at once.
PaymentRequirementsSubject paymentRequirementsSubject(PaymentDialog &dialog)
{
    const QPointer<PaymentDialog> owner(&dialog);
    return {
        .getCustomer = [owner]() -> std::optional<Customer> {
            return owner ? owner->session().paymentData().customer() : std::nullopt;
        },
        .getCustomerContact = [owner]() -> std::optional<CustomerContact> {
            return owner ? owner->session().customerContact() : std::nullopt;
        },
        .getOrder = [owner]() -> std::optional<Order> {
            return owner ? owner->session().paymentData().order() : std::nullopt;
        },
        .isPrePayment
        = dialog.session().paymentData().options().type == PaymentTypeENUM::prePayment,
        .onCustomerAdded = [owner](Customer customer) { return addCustomerTo(owner, customer); },
        .onCustomerContactAdded
        = [owner](CustomerContact contact) { return addContactTo(owner, contact); },
        .onRefreshOrderCustomer = [owner] { return refreshCustomerOf(owner); },
        .offerCustomerAddressForDeliveries = [owner] { return offerAddressFrom(owner); },
    };
}

// Makes a new page for the state and never returns null: a state without a page of its own gets an
// empty widget. The page has no parent yet, so the caller has to take it over.
// SettlementCompletedView serves two states, told apart by its last argument, and receives its own
// copy of the settlement.
QWidget *createPaymentPage(PaymentDialog &dialog, const PaymentFlowState &state)
{
    return std::visit(
        [&](const auto &s) -> QWidget * {
            using S = std::decay_t<decltype(s)>;
            // The branches have to be decided at compile time, because members such as
            // paymentMethod and settlement exist in some of the states only; with a plain if the
            // others would not compile. A new state falls through to the empty widget until it
            // gets a branch here.
            if constexpr (std::is_same_v<S, PaymentFlowOrderStatusesState>)
                return new OrderStatusesView(dialog);
            else if constexpr (std::is_same_v<S, PaymentFlowUsePrePaymentsState>)
                return new PaymentUsePrePaymentsView(dialog);
            else if constexpr (std::is_same_v<S, PaymentFlowSelectPaymentMethodState>)
                return new PaymentMethodsView(dialog);
            else if constexpr (std::is_same_v<S, PaymentFlowPaymentMethodInputState>)
                return new PaymentMethodInputView(dialog, s.paymentMethod);
            else if constexpr (std::is_same_v<S, PaymentFlowProcessPaymentState>)
                return new PaymentProcessingView(dialog, s);
            else if constexpr (std::is_same_v<S, PaymentFlowSettlementCompletedState>)
                return new SettlementCompletedView(dialog, s.settlement, false);
            else if constexpr (std::is_same_v<S, PaymentFlowPrePaymentSettlementCompletedState>)
                return new SettlementCompletedView(dialog, s.settlement, true);
            else
                return new QWidget;
        },
        state);
}
