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
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

GlobalDialogArgs openTillDialogArgs()
{
    GlobalDialogArgs args;
    args.title = t().openTill();
    return args;
}

} // namespace

OpenTillDialog::OpenTillDialog(TillCubit *till, QWidget *parent)
    : GlobalDialog(openTillDialogArgs(), parent)
    , m_till(till)
{
    setObjectName(QStringLiteral("openTillDialog"));
    auto *content = new QWidget;
    m_panels = new QStackedLayout(content);
    m_loading = tillLoadingPanel();
    m_loading->setObjectName(QStringLiteral("tillLoading"));
    m_panels->addWidget(m_loading);

    m_notFound = tillNotFoundPanel(t().tillDialogsErrorTillNotFoundSubtitle() + u'\n'
            + t().tillDialogsErrorTillNotFoundSubtitleExtraOpenDialog(),
        [this] { connectToTill(); });
    m_panels->addWidget(m_notFound);
    m_error = tillRetryPanel(m_till);
    m_panels->addWidget(m_error);
    m_form = buildForm();
    m_panels->addWidget(m_form);

    QList<ShortcutBinding> keys = GlobalFormShortcuts::bindings({ .onSubmit = [this] {
        if (m_shown == u"form")
            submit();
    } }).entries();
    keys << tillCountHelpKey().bind([this] {
        if (m_shown == u"form")
            openCountingHelp();
    });
    setContent(new GlobalCallbackShortcuts(content, ShortcutBindings(keys)));

    m_feedback = new TillOperationFeedback(this, [this] {
        GlobalBanner::showSuccessBanner(t().tillWasOpened());
        closeWith(true);
    });
    if (m_till) {
        connect(m_till, &CubitBase::stateChanged, this, [this] {
            render(m_till->state());
            m_feedback->follow(m_till->state().openTillState);
        });
        render(m_till->state());
    }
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
    addKeyHandler(m_countHelp, [floatEditor](const QKeyEvent &event) {
        if (event.key() != Qt::Key_Right || event.modifiers() != Qt::NoModifier || !floatEditor)
            return KeyResult::ignored;
        floatEditor->setFocus(Qt::TabFocusReason);
        return KeyResult::handled;
    });

    const DeviceInfo device = m_till ? m_till->deviceInfo() : DeviceInfo::empty();
    if (device.till.hasCashDrawerWithControl()) {
        m_drawer = tillDrawerButton(m_till, QStringLiteral("openTillDrawerButton"));
        column->addWidget(m_drawer, 0, Qt::AlignLeft);
    }
    m_confirm = GlobalButtonPrimary::submit([this] { submit(); }, { .expandWidth = true });
    m_confirm->setObjectName(QStringLiteral("openTillConfirmButton"));
    column->addWidget(m_confirm);
    return form;
}

void OpenTillDialog::render(const TillState &state)
{
    QString shown;
    QWidget *panel = nullptr;
    if (state.tillData.isComplete()) {
        shown = QStringLiteral("form");
        panel = m_form;
    } else if (state.isTillNotFound()) {
        shown = QStringLiteral("notFound");
        panel = m_notFound;
    } else if (state.tillData.isError()) {
        shown = QStringLiteral("error");
        panel = m_error;
    } else {
        shown = QStringLiteral("loading");
        panel = m_loading;
    }
    if (shown == m_shown)
        return;
    m_shown = shown;
    m_panels->setCurrentWidget(panel);
    if (auto *header = qobject_cast<GlobalModalHeaderWidget *>(headerWidget())) {
        const bool failed = shown == u"notFound" || shown == u"error";
        header->titleLabel()->setText(
            failed ? t().tillOpenDialogErrorDialogTitle() : t().openTill());
    }
    if (shown == u"form")
        setFocusProxy(m_float->editor());
    else
        setFocusProxy(nullptr);
}

void OpenTillDialog::submit()
{
    if (!m_till || m_till->state().openTillState.isInProgress())
        return;
    if (m_float->validate()) {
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
    const auto counted
        = co_await CountingHelpDialog::open(dialog, dialog->m_till, dialog->m_cashDetails);
    if (!dialog || !counted)
        co_return;
    dialog->m_cashDetails = counted->cashDetails;
    dialog->m_float->setText(toPrice(counted->totalAmount).displayableRaw());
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
        startFlow(till, till->onOpenTill({ 0, {} }));
        co_return co_await TillListenerDialog::open(
            context, till, &TillState::openTillState, t().tillWasOpened());
    }
    auto *dialog = new OpenTillDialog(till, context);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
