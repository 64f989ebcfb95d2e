/*
 * Builds the dialogs around an order's status and reason, which work on the cubit of the order
 * that is already open. The continue dialog only hands back the chosen step and changes nothing
 * itself. The follow-up dialog is picked from the status the cubit holds when
 * openRMAStatusUpdatedDialog runs, so the new status must be in the state before that call.
 * Backend work is started on the cubit as a flow, and the reason dialog learns its outcome by
 * listening to the state. Cubit pointers kept beyond a constructor are QPointers, since the cubit
 * may be gone when a button is pressed.
 */
#include "features/service/rma/rma_status_dialogs.h"

#include "data/models/reference/reference_list_model.h"
#include "data/support/flows/start_flow.h"
#include "features/service/rma/rma_order_open_cubit.h"
#include "features/service/rma/send_rma_to_email_dialog.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/cut_caption_tool_tip.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

KitIcon iconOf(RMAOrderContinueActionENUM action)
{
    using A = RMAOrderContinueActionENUM;
    switch (action) {
    case A::close:
        return KitIcon::done;
    case A::sendForApproval:
        return KitIcon::sendToMobile;
    case A::sendToSupplier:
        return KitIcon::localShipping;
    case A::setAsDeclined:
        return KitIcon::cancel;
    case A::adjustStock:
    case A::setAsComplete:
        return KitIcon::check;
    }
    // Reached only by a value outside the listed steps. The switch has no default, so a compiler
    // can warn when a new step is added without an icon.
    return KitIcon::check;
}

// QColor::fromRgba reads the top byte as alpha; FF makes the colour opaque.
const QColor kGreen = QColor::fromRgba(0xFF089F3F);

// The line comes back without a parent, so the caller must put it into a layout, as column() does.
QWidget *statusLine(const QString &statusLabel)
{
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("rmaStatusLine"));
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *icon = new QLabel;
    icon->setPixmap(kitIconPixmap(KitIcon::checkCircle, kGreen, 24));
    row->addWidget(icon);
    RichTextBuilder text;
    text.parts = { SimpleRichText::normal(t().statusWasUpdated()).color(kGreen),
        SimpleRichText::normal(t().statusChangedToWord()).color(kGreen),
        SimpleRichText::semiBold(statusLabel).color(kGreen) };
    row->addWidget(text.build(), 1);
    return line;
}

// Takes the widgets in the order given, top to bottom. The children arrive without a parent, and
// adding them to the layout makes the box their owner.
QWidget *column(QList<QWidget *> children)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (QWidget *child : children)
        layout->addWidget(child);
    return box;
}

// Both pointers are held by value in the coroutine's frame and checked before use. Without a
// loaded order there is nothing to address a mail with, so the flow ends quietly.
QCoro::Task<> sendEmail(QPointer<QWidget> context, QPointer<RMAOrderOpenCubit> cubit)
{
    if (!context || !cubit || !cubit->state().data.data)
        co_return;
    // A copy, not a reference: the cubit may replace its state or be deleted while the e-mail
    // dialog is awaited.
    const RMAOrderOpenData data = *cubit->state().data.data;
    co_await SendRMAToEmailDialog::open(
        context, data.rmaOrder, data.supplier.email, *cubit->screens().rmaOrders);
}

} // namespace

RMAOrderContinueDialog::RMAOrderContinueDialog(RMAOrderOpenCubit *cubit, QWidget *parent)
    : GlobalDialog({ .title = t().choose() }, parent)
{
    setObjectName(QStringLiteral("rmaOrderContinueDialog"));
    // The status is read once, here; a change that arrives while the dialog is open does not alter
    // the tiles.
    const auto actions = RMAOrderContinueActionENUMX::offeredFor(cubit->state().rmaOrder().status);
    QList<QWidget *> children;
    for (int i = 0; i < actions.size(); ++i) {
        const RMAOrderContinueActionENUM action = actions.at(i);
        GlobalListTileWidget::Args args;
        // The first step takes the focus, so the list can be worked from the keyboard at once.
        args.autofocus = i == 0;
        args.icon = iconOf(action);
        if (action == RMAOrderContinueActionENUM::setAsDeclined)
            args.iconColor = FixedColors::destructiveRed;
        args.title = RMAOrderContinueActionENUMX::label(action);
        // The step becomes the dialog's result, which open() passes on to its caller. Any other
        // way of closing yields none.
        args.onTap = [this, action] { closeWith(action); };
        auto *tile = new GlobalListTileWidget(std::move(args));
        tile->setObjectName(QStringLiteral("rmaContinueTile%1").arg(i));
        tile->setAccessibleName(RMAOrderContinueActionENUMX::label(action));
        m_tiles << tile;
        children << tile;
    }
    setContent(new GlobalKeyboardTraversalListWidget(children, 12));
}

QCoro::Task<std::optional<RMAOrderContinueActionENUM>> RMAOrderContinueDialog::open(
    QWidget *context, RMAOrderOpenCubit *cubit)
{
    auto *dialog = new RMAOrderContinueDialog(cubit, context);
    co_return co_await awaitResult<RMAOrderContinueActionENUM>(dialog);
}

// There is no title, so the accessible name is set by hand. The status has already changed by the
// time this dialog shows; its buttons only offer things to do with the order, and none of the
// three closes the dialog.
RMAStatusUpdatedToWaitingForApprovalDialog::RMAStatusUpdatedToWaitingForApprovalDialog(
    RMAOrderOpenCubit *cubit, QWidget *parent)
    : GlobalDialog({ .header = new QWidget, .width = 400 }, parent)
{
    setObjectName(QStringLiteral("rmaWaitingForApprovalDialog"));
    setAccessibleName(t().rmaOrder());
    // Goes null when the cubit is deleted, which the lambdas below test before each use.
    QPointer<RMAOrderOpenCubit> holder(cubit);
    // The e-mail flow runs on the dialog, which is also the context of the e-mail dialog it opens;
    // download and print run on the cubit.
    const auto email = [this, holder] { startFlow(this, sendEmail(this, holder)); };
    const auto download = [holder] {
        if (holder)
            startFlow(holder, holder->onDownloadRMAOrder());
    };
    const auto print = [holder] {
        if (holder)
            startFlow(holder, holder->onPrintRMAOrder());
    };
    // The same key objects feed the hints on the buttons and the bindings at the end, so the
    // shortcut shown and the one that works cannot drift apart.
    const ShortcutConfig emailKey = ShortcutsHelper::custom(Qt::Key_E, true);
    const ShortcutConfig downloadKey = ShortcutsHelper::custom(Qt::Key_D, true);
    const ShortcutConfig printKey = ShortcutsHelper::defined().print;
    auto *emailButton
        = GlobalButtonSecondary::withShortcutHint(t().receivementCreateEmailToSupplierLabel(),
            email, emailKey, { .icon = KitIcon::email, .expandWidth = true });
    emailButton->setObjectName(QStringLiteral("rmaEmailButton"));
    // The dialog is 400 wide: a longer caption, or wider letters, are cut.
    showsCutCaptionAsToolTip(emailButton);
    auto *downloadButton = GlobalButtonSecondary::withShortcutHint(t().downloadPdf(), download,
        downloadKey, { .icon = KitIcon::download, .expandWidth = true });
    downloadButton->setObjectName(QStringLiteral("rmaDownloadButton"));
    auto *printButton = GlobalButtonSecondary::withShortcutHint(
        t().print(), print, printKey, { .icon = KitIcon::print, .expandWidth = true });
    printButton->setObjectName(QStringLiteral("rmaPrintButton"));
    auto *close = GlobalButtonPrimary::submit([this] { closeWithoutResult(); },
        { .label = t().saveAndClose(), .autofocus = true, .expandWidth = true });
    close->setObjectName(QStringLiteral("rmaSaveAndCloseButton"));
    setContent(column({ statusLine(label(RMAOrderStatusResponseENUM::waitingForApproval)),
        emailButton, downloadButton, printButton, close }));
    // The main Enter and the numpad one are separate bindings, so both are listed, and both do
    // what the closing button does.
    setDialogKeys(shortcutsHandler(ShortcutsHelper::createBindings(
        { emailKey.bind(email), downloadKey.bind(download), printKey.bind(print),
            ShortcutsHelper::defined().submit.bind([this] { closeWithoutResult(); }),
            ShortcutsHelper::defined().submitNumpad.bind([this] { closeWithoutResult(); }) })));
}

RMAStatusUpdatedToSentToSupplierDialog::RMAStatusUpdatedToSentToSupplierDialog(
    RMAOrderOpenCubit *cubit, QWidget *parent)
    : GlobalDialog({ .header = new QWidget, .width = 400 }, parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("rmaSentToSupplierDialog"));
    setAccessibleName(t().rmaOrder());
    // The box starts unticked, so stock is withdrawn only on an explicit choice. It is disabled
    // when the order cannot be finalized; m_ticked follows the box and is what saveAndClose()
    // reads.
    m_adjustStock
        = new GlobalCheckboxListTileWidget({ .title = t().rmaOrderAdjustStockActionLabel(),
            .value = false,
            .onChanged = [this](bool ticked) { m_ticked = ticked; },
            .disabled = cubit && !cubit->canFinalize() });
    m_adjustStock->setObjectName(QStringLiteral("rmaAdjustStockBox"));
    m_save = GlobalButtonPrimary::submit([this] { saveAndClose(); },
        { .label = t().saveAndClose(), .autofocus = true, .expandWidth = true });
    m_save->setObjectName(QStringLiteral("rmaSaveAndCloseButton"));
    setContent(column(
        { statusLine(label(RMAOrderStatusResponseENUM::sentToSupplier)), m_adjustStock, m_save }));
    setDialogKeys(shortcutsHandler(ShortcutsHelper::createBindings(
        { ShortcutsHelper::defined().submit.bind([this] { saveAndClose(); }),
            ShortcutsHelper::defined().submitNumpad.bind([this] { saveAndClose(); }) })));
}

// Reached from the button and from both submit keys. canFinalize() is asked again because the
// state may have moved on since the box was built. If it now says no, or the box is unticked, the
// dialog just closes.
void RMAStatusUpdatedToSentToSupplierDialog::saveAndClose()
{
    // The finalize takes the goods out of stock: it is sent once, the box
    // is locked and the dialog closes; the order's dialog underneath shows
    // its outcome.
    if (m_ticked && m_cubit && m_cubit->canFinalize()) {
        m_adjustStock->setEnabled(false);
        // Started on the cubit and not awaited: this dialog closes right after, while the request
        // may still be running.
        startFlow(m_cubit, m_cubit->onFinalizeRMAOrder());
    }
    closeWithoutResult();
}

// The context is used only before the single wait, so a plain pointer is enough for it, while the
// cubit comes as a QPointer.
QCoro::Task<> openRMAStatusUpdatedDialog(QWidget *context, QPointer<RMAOrderOpenCubit> cubit)
{
    if (!context || !cubit)
        co_return;
    GlobalDialog *dialog = nullptr;
    switch (cubit->state().rmaOrder().status) {
    case RMAOrderStatusResponseENUM::waitingForApproval:
        dialog = new RMAStatusUpdatedToWaitingForApprovalDialog(cubit, context);
        break;
    case RMAOrderStatusResponseENUM::sentToSupplier:
        dialog = new RMAStatusUpdatedToSentToSupplierDialog(cubit, context);
        break;
    // Other statuses have no follow-up, so a caller can await this after any status change.
    default:
        co_return;
    }
    // The result is dropped; the wait serves only to return once the dialog has closed.
    co_await GlobalDialog::awaitResult<bool>(dialog);
}

RMAOrderChangeReasonDialog::RMAOrderChangeReasonDialog(RMAOrderOpenCubit *cubit, QWidget *parent)
    : GlobalDialog({ .title = t().rmaOrderChangeReasonDialogTitle() }, parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("rmaChangeReasonDialog"));
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // The change handler uses m_submit, which is created further down, so it relies on being
    // called only after this constructor has got that far.
    auto *reason = new FutureReasonDropdownWidget(*cubit->screens().reasons,
        { .selectedDescription = cubit->state().rmaOrder().reason,
            .onChanged = [this](const std::optional<Reason> &chosen) {
                // An empty choice is ignored: m_chosen and the button stay as the last real choice
                // left them.
                if (!chosen)
                    return;
                // The description text is kept because the update is sent with it, and the preset
                // is matched by description too.
                m_chosen = chosen->description;
                m_submit->setEnabled(true);
            } });
    reason->setObjectName(QStringLiteral("rmaReasonDropdown"));
    reason->setAccessibleName(t().rmaReason());
    row->addWidget(reason, 1);
    m_submit = GlobalButtonPrimary::submit([this] { submit(); }, { .label = t().update() });
    m_submit->setObjectName(QStringLiteral("rmaChangeReasonSubmit"));
    // Stays off until a reason is picked. The form's submit key bypasses the button, which is why
    // submit() checks m_chosen itself.
    m_submit->setEnabled(false);
    row->addWidget(m_submit, 0, Qt::AlignBottom);
    setContent(new GlobalFormShortcuts(content, { .onSubmit = [this] { submit(); } }));
    // The cubit carries the whole order's state, so this also hears unrelated changes. Comparing
    // with the previous state filters them out; otherwise a completed update left over from
    // earlier would close a newly opened dialog at the next change.
    cubit->listen(this, [this](const RMAOrderOpenState &previous, const RMAOrderOpenState &now) {
        const auto &op = now.updateReasonState;
        if (op == previous.updateReasonState)
            return;
        auto &overlay = GlobalLoadingOverlayWidget::of(this);
        if (op.isInProgress()) {
            overlay.show();
            return;
        }
        overlay.hide();
        // A failure leaves the dialog open with the choice intact, so the update can be sent
        // again; only success closes it.
        if (op.isError()) {
            GlobalBanner::showErrorBanner(op.error.value_or(t().somethingWentWrong()));
        } else if (op.isComplete()) {
            GlobalBanner::showSuccessBanner(t().rmaOrderDialogReasonUpdatedSuccessBannerText());
            closeWithoutResult();
        }
    });
}

void RMAOrderChangeReasonDialog::submit()
{
    // The preset reason is only shown: a reason must be chosen here.
    if (!m_chosen || !m_cubit)
        return;
    startFlow(m_cubit, m_cubit->onUpdateReason(*m_chosen));
}

QCoro::Task<> RMAOrderChangeReasonDialog::open(QWidget *context, RMAOrderOpenCubit *cubit)
{
    auto *dialog = new RMAOrderChangeReasonDialog(cubit, context);
    co_await awaitResult<bool>(dialog);
}
