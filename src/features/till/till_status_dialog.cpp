/*
 * Draws the state a TillCubit holds and starts the steps that change it. Each state change goes
 * through render(), which rebuilds the view when the till data differ and lets TillPanels pick the
 * visible panel; buttons and keys start coroutines whose effects come back as new state.
 * TillCubitListener follows the drawer and closing operations of the same till beside it. The two
 * share m_above, the number of steps running over the dialog: steps raise it before they wait and
 * lower it afterwards, and a finished close shuts the dialog only at zero.
 */
#include "features/till/till_status_dialog.h"

#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/till/close_till_dialog.h"
#include "features/till/close_till_report_dialog.h"
#include "features/till/open_till_dialog.h"
#include "features/till/store_till_status_dialog.h"
#include "features/till/till_cash_withdrawal_dialog.h"
#include "features/till/till_links.h"
#include "features/till/till_widgets.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/key_value_widgets.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// The listener ------------------------------------------------------------------

TillCubitListener::TillCubitListener(
    TillCubit *till, GlobalDialog *dialog, std::function<bool()> isTopmost)
    : QObject(dialog)
    , m_till(till)
{
    m_drawer = new TillOperationFeedback(dialog, {});
    QPointer<GlobalDialog> owner(dialog);
    m_closing = new TillOperationFeedback(dialog, [owner, isTopmost] {
        GlobalBanner::showSuccessBanner(t().tillWasClosed());
        // The banner shows in either case. With the closing form still above, closing here would
        // take the parent from under it, so closingSteps() closes this dialog once that form has
        // returned.
        if (owner && isTopmost())
            owner->closeWithoutResult();
    });
    if (!m_till)
        return;
    // A close that ended before this dialog opened is not this dialog's: it
    // said "closed" again and closed the dialog as it was being made, after
    // which Esc no longer closed it.
    m_drawer->startFrom(m_till->state().openCashdrawerState);
    m_closing->startFrom(m_till->state().closeTillState);
    m_till->listen(this, [this](const TillState &previous, const TillState &current) {
        if (previous.openCashdrawerState != current.openCashdrawerState)
            m_drawer->follow(current.openCashdrawerState);
        if (previous.closeTillState != current.closeTillState)
            m_closing->follow(current.closeTillState);
    });
}

// The dialog ----------------------------------------------------------------------

namespace {

QWidget *statusValue(TillStatusENUM status)
{
    auto *box = new QWidget;
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    // Three statuses reach tillStatusColor() below, each with a colour, so the optionals can be
    // dereferenced. Unknown falls to the closed branch; passed on as it is, it would give an empty
    // optional.
    const bool open = status == TillStatusENUM::open;
    // Anything not open is drawn red, but a close without counting orange.
    const QColor dot = open ? *tillStatusColor(TillStatusENUM::open)
        : status == TillStatusENUM::closedNotCounted
        ? *tillStatusColor(TillStatusENUM::closedNotCounted)
        : *tillStatusColor(TillStatusENUM::closed);
    line->addWidget(new TillStatusDot(dot));
    auto *text = tillLabel(open ? t().open() : label(status));
    text->setObjectName(QStringLiteral("tillStatusText"));
    line->addWidget(text);
    line->addStretch(1);
    return box;
}

QString orDash(const QString &text)
{
    // Only the test trims: text of two blanks gives the dash, while a name with outer blanks is
    // shown unchanged.
    return text.trimmed().isEmpty() ? QStringLiteral("-") : text;
}

const ShortcutConfig &closeKey()
{
    static const ShortcutConfig key = ShortcutsHelper::custom(Qt::Key_S, true);
    return key;
}

const ShortcutConfig &openKey()
{
    static const ShortcutConfig key = ShortcutsHelper::custom(Qt::Key_O, true);
    return key;
}

} // namespace

// Defined here because the header only declares TillPanels, and the unique_ptr needs the full type
// to delete it.
TillStatusDialog::~TillStatusDialog() = default;

QString TillStatusDialog::shownPanel() const
{
    return m_panels->shown();
}

TillStatusDialog::TillStatusDialog(TillCubit *till, QWidget *parent)
    : GlobalDialog(GlobalDialogArgs { .title = t().till() }, parent)
    , m_till(till)
{
    setObjectName(QStringLiteral("tillStatusDialog"));
    auto *content = new QWidget;
    auto *viewBox = new QWidget;
    m_viewColumn = new QVBoxLayout(viewBox);
    m_viewColumn->setContentsMargins(0, 0, 0, 0);
    // Must exist before the first render(), which uses m_panels without a check.
    m_panels = std::make_unique<TillPanels>(
        content, m_till, t().tillDialogsErrorTillNotFoundSubtitle(),
        [this] { startFlow(this, connectSteps(QPointer<TillStatusDialog>(this))); }, viewBox,
        QStringLiteral("till"));

    // These bindings last as long as the dialog while the buttons are rebuilt with the view, so
    // each key checks panel and status when pressed. On the loading or error panel both do
    // nothing.
    const ShortcutBindings keys = ShortcutsHelper::createBindings({
        closeKey().bind([this] {
            if (shownPanel() == u"till" && m_till->state().heldStatus() == TillStatusENUM::open)
                runClosingSteps();
        }),
        openKey().bind([this] {
            if (shownPanel() == u"till" && isNotOpen(m_till->state().heldStatus()))
                runOpeningSteps();
        }),
    });
    setContent(new GlobalCallbackShortcuts(content, keys));

    // The dialog owns the listener as its QObject parent. m_above is read when a close completes,
    // not now.
    new TillCubitListener(till, this, [this] { return m_above == 0; });
    if (m_till) {
        connect(m_till, &CubitBase::stateChanged, this, [this] { render(m_till->state()); });
        render(m_till->state());
        if (reconciles())
            startFlow(m_till, m_till->onFetchTill());
    }
}

bool TillStatusDialog::reconciles() const
{
    return m_till && m_till->deviceInfo().store.enableStoreCashReconciliation;
}

GlobalButtonBody *TillStatusDialog::button(const QString &objectName) const
{
    return findChild<GlobalButtonBody *>(objectName);
}

void TillStatusDialog::render(const TillState &state)
{
    // A state without complete data drops the remembered copy, so the next complete one rebuilds
    // the view even when its data equal the old.
    const bool ready = state.tillData.isComplete() && state.tillData.data;
    if (!ready)
        m_shownData.reset();
    else if (m_shownData != state.tillData.data) {
        m_shownData = state.tillData.data;
        // takeAt() hands over the layout item but not its widget. The widget is deleted later,
        // since the state change may come from a click on one of its own buttons that is still
        // being handled.
        while (QLayoutItem *item = m_viewColumn->takeAt(0)) {
            if (item->widget())
                item->widget()->deleteLater();
            delete item;
        }
        QWidget *view = buildTillView(*state.tillData.data);
        m_viewColumn->addWidget(view);
        // The panel name stays "till" over a rebuild; without this show() would return false and
        // the new view would get no focus.
        m_panels->forget();
    }
    // Other state changes, such as the drawer's progress, end here and leave the focus where the
    // user put it.
    if (!m_panels->show(state, ready))
        return;
    QWidget *focus = nullptr;
    if (ready)
        focus = button(QStringLiteral("tillCloseButton"))
            ? button(QStringLiteral("tillCloseButton"))
            : button(QStringLiteral("tillOpenButton"));
    setFocusProxy(focus);
    if (focus && isVisible())
        focus->setFocus(Qt::OtherFocusReason);
}

QWidget *TillStatusDialog::buildTillView(const TillData &data)
{
    using KV = GlobalIntrinsicKeyValuesWidget;
    const Till &till = data.till;
    const TillCashReport &report = data.cashReport;
    const bool open = report.status == TillStatusENUM::open;
    auto *view = new QWidget;
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    QList<std::pair<QWidget *, QWidget *>> rows {
        { KV::key(t().name()), KV::value(till.name) },
        { KV::key(t().number()), KV::value(QString::number(till.tillNumber)) },
        { KV::key(t().status()), statusValue(report.status) },
    };
    if (open) {
        rows << std::pair { KV::key(t().openedBy()), KV::value(report.openByDisplayName) };
        rows << std::pair { KV::key(t().openedDate()),
            KV::value(toUserFacedTime(report.openAt, { .includeDate = true })) };
        if (till.hasCashDrawer())
            rows << std::pair { KV::key(t().tillStatusDialogOpenTillCashFloatAtOpening()),
                KV::value(toPrice(report.changeAmount).displayable()) };
    } else {
        rows << std::pair { KV::key(t().closedBy()),
            KV::value(orDash(report.closedByDisplayName)) };
        rows << std::pair { KV::key(t().closedDate()),
            KV::value(report.closedAt ? toUserFacedTime(*report.closedAt, { .includeDate = true })
                                      : QStringLiteral("-")) };
    }
    auto *details = new KV({ .entries = rows });
    details->setObjectName(
        open ? QStringLiteral("tillOpenDetails") : QStringLiteral("tillClosedDetails"));
    auto *tile = new QFrame;
    tile->setObjectName(QStringLiteral("formTile"));
    auto *tileColumn = new QVBoxLayout(tile);
    tileColumn->setContentsMargins(16, 12, 16, 12);
    tileColumn->addWidget(details);
    column->addWidget(tile);

    const auto add = [&](GlobalButtonBody *button, const char *name) {
        button->setObjectName(QLatin1StringView(name));
        column->addWidget(button);
    };
    if (till.hasCashDrawer())
        add(new GlobalButtonSecondary({ .label = t().openCashdrawer(), .expandWidth = true },
                [this] {
                    if (m_till)
                        startFlow(m_till, m_till->onOpenCashdrawer());
                }),
            "tillDrawerButton");
    if (reconciles())
        add(new GlobalButtonSecondary(
                { .label = t().tillStatusStoreDialogButtonLabel(), .expandWidth = true },
                [this] { startFlow(this, showTills(QPointer<TillStatusDialog>(this))); }),
            "tillShowTillsButton");
    // Withdrawal needs an open till with a drawer in a store that does not reconcile. Such a till
    // gets drawer, withdrawal and close buttons; in a reconciling store the same till gets drawer,
    // show tills and close. A closed till with neither gets the open button alone.
    if (open) {
        if (till.hasCashDrawer() && !reconciles())
            add(new GlobalButtonSecondary(
                    { .label = t().tillCashWithDrawalDialogTitle(), .expandWidth = true },
                    [this] { runWithdrawalSteps(); }),
                "tillWithdrawalButton");
        add(new GlobalButtonPrimary({ .label = t().closeTill(),
                                        .icon = KitIcon::lock,
                                        .autofocus = true,
                                        .expandWidth = true },
                [this] { runClosingSteps(); }),
            "tillCloseButton");
    } else {
        add(new GlobalButtonPrimary({ .label = t().openTill(),
                                        .icon = KitIcon::lockOpen,
                                        .autofocus = true,
                                        .expandWidth = true },
                [this] { runOpeningSteps(); }),
            "tillOpenButton");
    }
    return view;
}

namespace {

QCoro::Task<> openAfterStatus(QPointer<QWidget> context, QPointer<TillCubit> till)
{
    if (!context || !till)
        co_return;
    co_await OpenTillDialog::open(context, till);
}

} // namespace

void TillStatusDialog::runOpeningSteps()
{
    if (!m_till)
        return;
    // Read before closing: the opening form belongs to the window under this dialog, not to the
    // dialog that goes away.
    QPointer<QWidget> context = parentWidget();
    closeWithoutResult();
    startFlow(m_till, openAfterStatus(context, m_till));
}

void TillStatusDialog::runClosingSteps()
{
    if (!m_till || m_till->state().closeTillState.isInProgress())
        return;
    // Without a count no form opens, so this step leaves m_above alone; at 0 the listener shows
    // the banner and closes the dialog.
    if (reconciles()) {
        startFlow(m_till, m_till->onCloseTillWithoutCounting());
        return;
    }
    startFlow(this, closingSteps(QPointer<TillStatusDialog>(this)));
}

// Static with a guarded pointer because the dialog can be destroyed during a wait, so it must be
// checked again after each one. For one close m_above goes from 0 to 1 for the read and the form,
// so the listener leaves the dialog open, then back to 0 before the dialog is closed here.
QCoro::Task<> TillStatusDialog::closingSteps(QPointer<TillStatusDialog> dialog)
{
    QPointer<TillCubit> till = dialog->m_till;
    QPointer<QWidget> context = dialog->parentWidget();
    ++dialog->m_above;
    co_await till->onFetchTill();
    if (!dialog || !till) {
        co_return;
    }
    // Without a complete read the form is not opened; the count is lowered so that a later close
    // can shut the dialog again.
    if (!till->state().tillData.isComplete()) {
        --dialog->m_above;
        co_return;
    }
    const std::optional<bool> closed = co_await CloseTillDialog::open(dialog, till);
    if (!dialog)
        co_return;
    --dialog->m_above;
    // A form dismissed without a value stops here just as false does, and the status dialog stays
    // open.
    if (closed != true)
        co_return;
    dialog->closeWithoutResult();
    if (till && context && till->deviceInfo().till.hasCashDrawer())
        co_await CloseTillReportDialog::open(context, till);
}

void TillStatusDialog::runWithdrawalSteps()
{
    startFlow(this, withdrawalSteps(QPointer<TillStatusDialog>(this)));
}

QCoro::Task<> TillStatusDialog::withdrawalSteps(QPointer<TillStatusDialog> dialog)
{
    if (!dialog || !dialog->m_till || !dialog->m_till->state().tillData.data)
        co_return;
    // Copied out of the state, which may be replaced while the withdrawal form is open.
    const QString report = dialog->m_till->state().tillData.data->cashReport.cashreportUid;
    ++dialog->m_above;
    const std::optional<bool> done
        = co_await TillCashWithdrawalDialog::open(dialog, report, dialog->m_till->repository());
    if (!dialog)
        co_return;
    --dialog->m_above;
    if (done == true)
        dialog->closeWithoutResult();
}

QCoro::Task<> TillStatusDialog::connectSteps(QPointer<TillStatusDialog> dialog)
{
    ++dialog->m_above;
    co_await openDeviceLinking(dialog);
    if (!dialog)
        co_return;
    --dialog->m_above;
    // The linking page returns nothing, so the till is read again whether or not a device was
    // linked, even when its slot was empty.
    if (dialog->m_till)
        co_await dialog->m_till->onFetchTill();
}

QCoro::Task<> TillStatusDialog::showTills(QPointer<TillStatusDialog> dialog)
{
    if (!dialog || !dialog->m_till)
        co_return;
    // Keeps a close that completes meanwhile from shutting this dialog under the list of tills.
    ++dialog->m_above;
    co_await StoreTillStatusDialog::open(dialog, dialog->m_till->repository());
    if (dialog)
        --dialog->m_above;
}

QCoro::Task<> TillStatusDialog::open(QWidget *context, TillCubit *till)
{
    auto *dialog = new TillStatusDialog(till, context);
    co_await GlobalDialog::showAndWait(dialog);
}
