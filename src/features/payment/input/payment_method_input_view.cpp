#include "features/payment/input/payment_method_input_view.h"

#include "api/api_helper.h"
#include "data/models/device/device_info_model.h"
#include "data/repository/payment_session_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/enums/enum_traits.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/flow/payment_flow_cubit.h"
#include "features/payment/input/payment_amount_input_widget.h"
#include "features/payment/input/payment_foreign_cash_input.h"
#include "features/payment/input/payment_input_cubit.h"
#include "features/payment/input/payment_param_form_widget.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/small_displays.h"
#include "ui/focus/focus_moves.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/touch/wrap_layout.h"
#include "ui/widgets/global_button.h"

#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel *plain(const QString &text, const QString &name, TextStyleRole role)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, role);
    return label;
}

QString buttonLabelOf(const PaymentInputState &state)
{
    if (state.paymentData.options().type == PaymentTypeENUM::prePayment)
        return t().prePay();
    return state.amountToSettle < 0 ? t().refundAsVerb() : t().pay();
}

bool canSubmitForeignCash(const PaymentInputState &state)
{
    return state.amountToSettle > 0 && !state.paramKeyInputs.isEmpty()
        && !state.paramKeyInputs.first().second.isEmpty();
}

QString moneyText(qint64 hundredths)
{
    return Price::fromInt(hundredths).displayableRaw();
}

} // namespace

PaymentMethodInputView::PaymentMethodInputView(
    PaymentDialog &dialog, OrderPaymentMethod method, QWidget *parent)
    : QWidget(parent)
    , m_dialog(&dialog)
{
    setObjectName(QStringLiteral("paymentMethodInputView"));
    m_cubit = std::make_unique<PaymentInputCubit>(
        dialog.session(), paymentInputRepositories(), std::move(method));
    const PaymentInputState &state = m_cubit->state();
    m_showsParameters = state.showPaymentMethodParametersInput();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new QWidget;
    m_header = new QVBoxLayout(header);
    m_header->setContentsMargins(20, 16, 20, 8);
    column->addWidget(header);

    auto *body = new QWidget;
    auto *rows = new QVBoxLayout(body);
    rows->setContentsMargins(20, 8, 20, 20);
    rows->setSpacing(16);
    if (state.paymentMethod.paymentCode == PaymentMethodCodeENUM::invoice
        && !state.customerInternalNote.isEmpty()) {
        auto *note = plain(state.customerInternalNote,
            QStringLiteral("paymentCustomerInternalNote"), TextStyleRole::bodyMedium);
        note->setStyleSheet(QStringLiteral("background: %1; padding: 10px; border-radius: 6px;")
                                .arg(FixedColors::paleYellow.name()));
        rows->addWidget(note);
    }
    if (m_showsParameters) {
        const QPointer<PaymentInputCubit> cubit = m_cubit.get();
        m_params = new PaymentParamFormWidget(
            *m_cubit,
            [cubit](const PaymentMethodParameter &parameter) -> QWidget * {
                if (!parameter.isGiftcardNumberParameter() || !cubit)
                    return nullptr;
                auto *check = new GlobalButtonText({ .label = t().checkBalance() }, [cubit] {
                    if (cubit)
                        startFlow(cubit.data(), cubit->onCheckGiftcardBalance());
                });
                check->setObjectName(QStringLiteral("paymentCheckBalance"));
                check->setFocusPolicy(Qt::NoFocus);
                check->setVisible(cubit->state().showCheckGiftcardBalanceButton());
                QObject::connect(cubit.data(), &CubitBase::stateChanged, check, [cubit, check] {
                    if (cubit)
                        check->setVisible(cubit->state().showCheckGiftcardBalanceButton());
                });
                return check;
            },
            QDate::currentDate());
        rows->addWidget(m_params);
    }
    if (state.paymentMethod.isForeignCash()) {
        const QPointer<PaymentInputCubit> cubit = m_cubit.get();
        m_foreign = new PaymentForeignCashInputWidget(
            *m_cubit,
            [cubit](const QString &code) {
                if (!cubit || cubit->state().paramKeyInputs.isEmpty())
                    return;
                startFlow(cubit.data(),
                    cubit->onPaymentParameterChanged(
                        cubit->state().paramKeyInputs.first().first, code));
            },
            [this] { cancel(); },
            [this] {
                if (m_dialog)
                    m_dialog->footerFocus().focusPrimaryButton();
            });
        m_foreign->setEnabled(state.paymentMethod.canEditAmount());
        rows->addWidget(m_foreign);
    } else {
        rows->addWidget(buildAmountSection(state));
        if (state.paymentMethod.isCash() && state.grandTotal() > 0)
            rows->addWidget(buildDenominations());
    }
    rows->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    auto *footer = new GlobalDialogFooterWidget(
        { .label = buttonLabelOf(state), .onPressed = [this] { submit(); } },
        GlobalDialogFooterButtonArgs { .label = t().cancel(), .onPressed = [this] { cancel(); } });
    m_pay = footer->primaryButton();
    m_pay->setObjectName(QStringLiteral("paymentInputPay"));
    m_cancel = footer->secondaryButton();
    dialog.footerFocus().attach(m_cancel, m_pay);
    column->addWidget(footer);

    const auto bindings = GlobalFormShortcuts::bindings(
        { .onSubmit = [this] { submit(); }, .onCancel = [this] { cancel(); } });
    addKeyHandler(this, shortcutsHandler(bindings));

    renderHeader(state);
    renderFooter(state);
    m_cubit->listen(this, [this](const PaymentInputState &previous, const PaymentInputState &now) {
        onState(previous, now);
    });
}

PaymentMethodInputView::~PaymentMethodInputView()
{
    // Late answers (a lookup, the currencies) change nothing from here on.
    m_cubit->close();
    GlobalLoadingOverlayWidgetState &overlay = GlobalLoadingOverlayWidget::of(this);
    if (overlay.isShowing())
        overlay.hide();
}

QWidget *PaymentMethodInputView::buildAmountSection(const PaymentInputState &state)
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("paymentAmountSection"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (state.isLoyaltyPointsPayment()) {
        m_loyalty
            = plain(QString(), QStringLiteral("paymentLoyaltyBalance"), TextStyleRole::bodyLarge);
        m_loyalty->setTextFormat(Qt::RichText);
        column->addWidget(m_loyalty);
    }
    m_suggested = moneyText(state.initialAmountToSettleValue());
    const QPointer<PaymentInputCubit> cubit = m_cubit.get();
    const OrderPaymentMethod &method = state.paymentMethod;
    m_amount = new PaymentAmountInputWidget({
        .maxAmount = [cubit]() -> std::optional<qint64> {
            if (!cubit || !cubit->state().hasMaxAmountToSettle())
                return std::nullopt;
            return cubit->state().maxRemainingAmountToSettle();
        },
        .initialText = m_suggested,
        .onChanged =
            [cubit](const QString &text) {
                if (cubit)
                    cubit->onAmountInputChanged(text);
            },
        .canEditAmount = method.canEditAmount(),
        .isPayout = state.remainingAmountToSettle() < 0,
        .grandTotalIsZero = state.grandTotal() == 0,
        .isCash = method.isCash(),
        .useRounding = method.useRounding,
        .showsParameterInputs = m_showsParameters,
        .remaining = state.remainingAmountToSettle(),
    });
    column->addWidget(m_amount);
    if (!method.canEditAmount())
        section->setEnabled(false);
    addKeyHandler(m_amount->editor(), [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress)
            return KeyResult::ignored;
        const bool plainKey = !(event.modifiers() & ~Qt::KeypadModifier);
        if (!plainKey)
            return KeyResult::ignored;
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_amount->onEnterPressed())
                return KeyResult::handled;
            if (m_dialog)
                m_dialog->footerFocus().focusPrimaryButton();
            return KeyResult::handled;
        case Qt::Key_Down:
            if (!m_showsParameters && m_dialog) {
                m_dialog->footerFocus().focusPrimaryButton();
                return KeyResult::handled;
            }
            return moveFocusInOrder(m_amount->editor(), true) ? KeyResult::handled
                                                              : KeyResult::ignored;
        case Qt::Key_Up:
            return moveFocusInOrder(m_amount->editor(), false) ? KeyResult::handled
                                                               : KeyResult::ignored;
        default:
            return KeyResult::ignored;
        }
    });
    return section;
}

QWidget *PaymentMethodInputView::buildDenominations()
{
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("paymentCashDenominations"));
    block->setFocusPolicy(Qt::NoFocus);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    const QList<CurrencyDenomination> all = shared_device::info().currencyDenominations;
    // The notes, then the coins, each centred and going on to a next line
    // where the pane ends (a badge keeps its own margin of 4 round it).
    for (const auto material :
        { CurrencyDenominationMaterialENUM::note, CurrencyDenominationMaterialENUM::coin }) {
        auto *group = new QWidget;
        auto *flow = new WrapLayout(group, 0);
        flow->setLineAlignment(Qt::AlignHCenter);
        for (const CurrencyDenomination &each : all) {
            if (each.material != material)
                continue;
            const QString label = Price::fromInt(each.denomination).displayableRaw();
            auto *press = new GlobalDenominationWidget(
                material, label, 48, [this, label] { onDenomination(label); });
            press->setFocusPolicy(Qt::NoFocus);
            press->setAccessibleName(label);
            flow->addWidget(press);
        }
        if (flow->count() == 0) {
            delete group;
            continue;
        }
        group->setObjectName(material == CurrencyDenominationMaterialENUM::note
                ? QStringLiteral("paymentCashNotes")
                : QStringLiteral("paymentCashCoins"));
        column->addWidget(group);
    }
    return block;
}

void PaymentMethodInputView::onDenomination(const QString &label)
{
    if (!m_amount)
        return;
    const QString now = m_amount->text();
    QString next = label;
    if (now != m_suggested) {
        const auto typed = parseStringToApiDecimalValueOrNull(now).value_or(0);
        const auto added = parseStringToApiDecimalValueOrNull(label).value_or(0);
        next = moneyText(typed + added);
    }
    m_amount->setTextAndNotify(next);
}

void PaymentMethodInputView::renderHeader(const PaymentInputState &state)
{
    if (m_headerBody)
        m_headerBody->deleteLater();
    m_headerBody = new QWidget;
    auto *column = new QVBoxLayout(m_headerBody);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    const MinimumPaymentAmountList &minimums = state.paymentMethod.minimumPaymentAmounts();
    if (minimums.sum() > 0) {
        QStringList lines;
        for (const MinimumPaymentAmount &each : minimums.items)
            lines << each.name + u' ' + t().paymentDialogMinimumPaymentAmountText() + u' '
                    + Price::fromInt(each.amount).displayable();
        auto *box = plain(
            lines.join(u'\n'), QStringLiteral("paymentMinimumAmounts"), TextStyleRole::bodyMedium);
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(QStringLiteral("background: %1; padding: 10px; border-radius: 6px;")
                               .arg(FixedColors::peach.name()));
        column->addWidget(box);
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    auto *avatar = new QLabel;
    avatar->setFixedSize(64, 64);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setPixmap(kitIconPixmap(KitIcon::payments, Qt::white, 36, devicePixelRatioF()));
    avatar->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 32px;")
            .arg(calculateColorFromString(enumName(state.paymentMethod.paymentCode)).name()));
    row->addWidget(avatar, 0, Qt::AlignTop);
    const auto &customer = state.paymentData.customer();
    if (state.paymentMethod.paymentCode == PaymentMethodCodeENUM::invoice && customer
        && customer->isCompanyOrB2B()) {
        const bool active = customer->ehf.enabled;
        auto *chip = plain(active ? t().ehfActive() : t().ehfNotActive(),
            QStringLiteral("paymentEhfChip"), TextStyleRole::labelMedium);
        chip->setWordWrap(false);
        chip->setStyleSheet(
            QStringLiteral("color: white; background: %1; padding: 4px 10px; "
                           "border-radius: 12px;")
                .arg(active ? FixedColors::darkGreen.name() : FixedColors::copper.name()));
        row->addWidget(chip, 0, Qt::AlignVCenter);
    }
    if (state.giftcardDetails.data) {
        const GiftcardDetails &card = *state.giftcardDetails.data;
        auto *grid = new QVBoxLayout;
        const auto pair = [grid](const QString &label, const QString &value, const char *name) {
            auto *line = new QHBoxLayout;
            auto *l = plain(label, QString(), TextStyleRole::bodySmall);
            auto *v = plain(value, QString::fromLatin1(name), TextStyleRole::bodyMedium);
            line->addWidget(l);
            line->addWidget(v, 1);
            grid->addLayout(line);
        };
        pair(t().cardNumber(), card.cardNumber, "paymentGiftcardNumber");
        pair(t().balance(), Price::fromInt(card.balance).displayable(), "paymentGiftcardBalance");
        if (card.validTo)
            pair(t().validTo(),
                toUserFacedTime(*card.validTo, { .excludeTime = true, .includeDate = true }),
                "paymentGiftcardValidTo");
        row->addLayout(grid, 1);
    } else {
        row->addStretch(1);
    }
    auto *remaining = new QVBoxLayout;
    auto *label = plain(t().remainingAmount(), QString(), TextStyleRole::bodySmall);
    label->setAlignment(Qt::AlignRight);
    remaining->addWidget(label);
    auto *amount = plain(Price::fromInt(state.remainingAmountToSettle()).displayable(),
        QStringLiteral("paymentRemainingAmount"), TextStyleRole::titleLarge);
    amount->setAlignment(Qt::AlignRight);
    amount->setTextInteractionFlags(Qt::TextSelectableByMouse);
    amount->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(FixedColors::darkGreen.name()));
    remaining->addWidget(amount);
    row->addLayout(remaining);
    column->addLayout(row);
    m_header->addWidget(m_headerBody);
    if (m_loyalty) {
        const qint64 balance = state.paymentData.loyaltyPointsBalanceOnOrder();
        const QString name = state.remainingAmountToSettle() < 0
            ? t().loyaltyPointsAmountUsedOnThisOrder()
            : t().loyaltyPointsBalance();
        m_loyalty->setText(name.toHtmlEscaped() + QStringLiteral(": <b>")
            + Price::fromInt(balance).amountString().toHtmlEscaped() + QStringLiteral("</b>"));
    }
}

void PaymentMethodInputView::renderFooter(const PaymentInputState &state)
{
    if (auto *pay = qobject_cast<GlobalButtonBody *>(m_pay)) {
        pay->setLabel(buttonLabelOf(state));
        pay->setEnabled(state.canSubmit());
    }
}

void PaymentMethodInputView::onState(
    const PaymentInputState &previous, const PaymentInputState &now)
{
    if (previous.giftcardDetails != now.giftcardDetails
        || previous.remainingAmountToSettle() != now.remainingAmountToSettle()
        || previous.paymentData.customer() != now.paymentData.customer()
        || previous.paymentData.loyaltyPointsBalanceOnOrder()
            != now.paymentData.loyaltyPointsBalanceOnOrder())
        renderHeader(now);
    renderFooter(now);
    const AsyncStatus before = previous.giftcardDetails.status;
    const AsyncStatus after = now.giftcardDetails.status;
    if (before != after) {
        GlobalLoadingOverlayWidgetState &overlay = GlobalLoadingOverlayWidget::of(this);
        if (after == AsyncStatus::inProgress) {
            overlay.show();
        } else {
            if (overlay.isShowing())
                overlay.hide();
            if (after == AsyncStatus::error)
                GlobalBanner::showErrorBanner(now.giftcardDetails.error.value_or(QString()));
        }
        if (before == AsyncStatus::inProgress && after == AsyncStatus::complete && m_amount) {
            m_suggested = moneyText(now.initialAmountToSettleValue());
            m_amount->setTextAndNotify(m_suggested);
        }
    }
}

void PaymentMethodInputView::submit()
{
    if (!m_dialog || !m_dialog->flow())
        return;
    const PaymentInputState &state = m_cubit->state();
    if (!state.canSubmit())
        return;
    if (state.paymentMethod.isForeignCash() && !canSubmitForeignCash(state))
        return;
    // Every field checks and shows its outcome, so all errors show at once.
    bool valid = true;
    if (m_params && !m_params->validate())
        valid = false;
    if (m_amount && m_amount->error())
        valid = false;
    if (m_foreign && !m_foreign->validate())
        valid = false;
    if (!valid)
        return;
    PaymentInputArgs args;
    for (const auto &[parameter, text] : state.paramKeyInputs)
        args.parameterInputs << std::pair { parameter.key, text };
    args.amount = state.amountToSettle;
    m_dialog->flow()->onValidPaymentMethodInputSubmitted(std::move(args), state.paymentMethod);
}

void PaymentMethodInputView::cancel()
{
    if (m_dialog && m_dialog->flow())
        m_dialog->flow()->onCancelPaymentMethodInput();
}
