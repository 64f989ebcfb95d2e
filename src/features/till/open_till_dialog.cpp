/*
 * Opens a till with a starting float, or at once with 0 when the till has no cash drawer. The
 * static open picks between the two; for a drawer it shows this dialog, whose panels follow the
 * state of the shared till cubit. The amount comes from typing or from the counting help, which
 * also leaves its cash details in m_cashDetails, and submit sends both together. Coroutines that
 * wait on other dialogs are static and hold a QPointer, because this dialog may be gone when they
 * resume.
 */
#include "features/till/open_till_dialog.h"

#include "api/api_helper.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/till/counting_help.h"
#include "features/till/till_links.h"
#include "features/till/till_listener_dialog.h"
#include "features/till/till_widgets.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

OpenTillDialog::OpenTillDialog(TillCubit *till, QWidget *parent)
    : GlobalDialog(GlobalDialogArgs { .title = t().openTill() }, parent)
    , m_till(till)
{
    setObjectName(QStringLiteral("openTillDialog"));
    auto *content = new QWidget;
    // buildForm runs as an argument here, so the fields and buttons exist before m_panels is set.
    // render uses both, so it must not be called any earlier.
    m_panels = std::make_unique<TillPanels>(
        content, m_till,
        t().tillDialogsErrorTillNotFoundSubtitle() + u'\n'
            + t().tillDialogsErrorTillNotFoundSubtitleExtraOpenDialog(),
        [this] { connectToTill(); }, buildForm(), QStringLiteral("form"));

    // The shortcuts cover the whole content, so they also fire while another panel shows. The
    // panel is checked at the moment of the key press, not when the keys are bound.
    const auto onForm = [this](void (OpenTillDialog::*action)()) {
        return [this, action] {
            if (m_panels->shown() == u"form")
                (this->*action)();
        };
    };
    setContent(new GlobalCallbackShortcuts(content,
        ShortcutBindings(tillFormKeys(
            onForm(&OpenTillDialog::submit), onForm(&OpenTillDialog::openCountingHelp)))));

    // Opened elsewhere meanwhile: the till is open, but the float typed
    // here went nowhere, and the cashier must know it.
    const QPointer<TillCubit> opening(m_till);
    m_feedback = TillOperationFeedback::closingOnSuccess(
        this, m_till, &TillState::openTillState,
        [opening] {
            // A till cubit that is gone gives the plain text for an opened till.
            return opening && opening->lastOpeningFoundItOpen() ? t().tillWasAlreadyOpen()
                                                                : t().tillWasOpened();
        },
        [this] { render(m_till->state()); });
    if (m_till)
        render(m_till->state());
}

// Defined here, where TillPanels is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
OpenTillDialog::~OpenTillDialog() = default;

QString OpenTillDialog::shownPanel() const
{
    return m_panels->shown();
}

QWidget *OpenTillDialog::buildForm()
{
    auto *form = new QWidget;
    auto *column = tillFormColumn(form);

    m_countHelp = GlobalButtonText::withShortcutHint(
        t().tillCountHelperOpen(), [this] { openCountingHelp(); }, tillCountHelpKey());
    m_countHelp->setObjectName(QStringLiteral("openTillCountHelpButton"));
    m_float = new GlobalAmountTextFieldWidget({
        .autofocus = true,
        .labelText = t().tillCloseDialogCountedAmountFieldLabel(),
        .trailing = m_countHelp,
        .isRequired = true,
        .allowDecimals = true,
        .allowNegative = false,
        .allowZero = true,
        .accessibleName = t().tillCloseDialogCountedAmountFieldLabel(),
    });
    m_float->setObjectName(QStringLiteral("openTillFloatField"));
    column->addWidget(m_float);
    QPointer<QWidget> floatEditor = m_float->editor();
    // A plain Right arrow on the button moves to the amount. Every other key is left as ignored.
    addKeyHandler(m_countHelp, [floatEditor](const QKeyEvent &event) {
        if (event.key() != Qt::Key_Right || event.modifiers() != Qt::NoModifier || !floatEditor)
            return KeyResult::ignored;
        floatEditor->setFocus(Qt::TabFocusReason);
        return KeyResult::handled;
    });

    const DeviceInfo device = m_till ? m_till->deviceInfo() : DeviceInfo::empty();
    // Without a controllable drawer m_drawer stays null, and so does what drawerButton returns.
    if (device.till.hasCashDrawerWithControl()) {
        m_drawer = tillDrawerButton(m_till, QStringLiteral("openTillDrawerButton"));
        column->addWidget(m_drawer, 0, Qt::AlignLeft);
    }
    m_confirm = tillConfirmButton([this] { submit(); }, QStringLiteral("openTillConfirmButton"));
    column->addWidget(m_confirm);
    return form;
}

void OpenTillDialog::render(const TillState &state)
{
    // When show returns false, the title and focus proxy stay as they are.
    if (!m_panels->show(state, state.tillData.isComplete()))
        return;
    if (auto *header = qobject_cast<GlobalModalHeaderWidget *>(headerWidget()))
        header->titleLabel()->setText(
            m_panels->failed() ? t().tillOpenDialogErrorDialogTitle() : t().openTill());
    // The dialog passes its focus to the amount only while the form is the shown panel.
    if (m_panels->shown() == u"form")
        setFocusProxy(m_float->editor());
    else
        setFocusProxy(nullptr);
}

void OpenTillDialog::submit()
{
    // Enter and the button both end up here, so a second press during a running opening must not
    // send another.
    if (!m_till || m_till->state().openTillState.isInProgress())
        return;
    if (m_float->errorText()) {
        m_float->editor()->setFocus(Qt::OtherFocusReason);
        return;
    }
    qint64 amount = 0;
    try {
        amount = parseStringToApiDecimalValue(m_float->text());
    } catch (const std::invalid_argument &) {
        m_float->editor()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // m_cashDetails is empty unless the drawer was counted by denomination.
    startFlow(m_till, m_till->onOpenTill({ amount, m_cashDetails }));
}

void OpenTillDialog::openCountingHelp()
{
    startFlow(this, runCountingHelp(QPointer<OpenTillDialog>(this)));
}

QCoro::Task<> OpenTillDialog::runCountingHelp(QPointer<OpenTillDialog> dialog)
{
    if (!dialog)
        co_return;
    // The last count is handed back in, so reopening the help continues from it.
    const auto counted
        = co_await CountingHelpDialog::open(dialog, dialog->m_till, dialog->m_cashDetails);
    // A cancelled count keeps the earlier amount and details.
    if (!dialog || !counted)
        co_return;
    dialog->m_cashDetails = counted->cashDetails;
    dialog->m_float->setText(toPrice(counted->totalAmount).displayableRaw());
    // From here on the amount can't be typed over, which keeps it equal to the total of the
    // details sent with it.
    dialog->m_float->field()->setReadOnly(true);
    dialog->m_float->field()->setFieldEnabled(false);
    dialog->m_float->field()->setFillColor(themeColors().backgroundAlt);
    dialog->m_confirm->setFocus(Qt::OtherFocusReason);
}

void OpenTillDialog::connectToTill()
{
    startFlow(this, runConnect(QPointer<OpenTillDialog>(this)));
}

QCoro::Task<> OpenTillDialog::runConnect(QPointer<OpenTillDialog> dialog)
{
    if (!dialog)
        co_return;
    // Taken before the first await: the linking opens on the parent, and the dialog itself may be
    // gone by then.
    QPointer<QWidget> context = dialog->parentWidget();
    co_await parkOrConfirmOpenOrder(dialog);
    if (!context)
        co_return;
    co_await openDeviceLinking(context);
}

QCoro::Task<std::optional<bool>> OpenTillDialog::open(QWidget *context, TillCubit *till)
{
    if (!till)
        co_return std::nullopt;
    if (!till->deviceInfo().till.hasCashDrawer()) {
        // The opening is started without being awaited; the listener dialog then follows
        // openTillState for the result.
        startFlow(till, till->onOpenTill({ 0, {} }));
        co_return co_await TillListenerDialog::open(
            context, till, &TillState::openTillState, t().tillWasOpened());
    }
    auto *dialog = new OpenTillDialog(till, context);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
