/*
 * Shows one order and rebuilds itself from the state of its cubit. Each state change runs render
 * for the title and chip, then renderBody, which builds the stepper, info row, add row and table
 * anew only when the status has changed and otherwise refreshes the info row alone. In parallel,
 * listen compares the old and new state to show banners, cover the window while an action runs,
 * move the focus and close the dialog. The table follows the same cubit by itself. Callers use
 * build or open, which start the loading once the constructor has connected everything.
 */
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_actions.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_add_product_row.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_context.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_items_table.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_cubit.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_page.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/rich_text_builder.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/global_stepper_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <tuple>

namespace {

using S = InternalPurchaseOrderStatusENUM;

QWidget *styledText(const QString &text, SpanStyle style = {}, std::optional<int> lines = 1)
{
    return kitText(text, TextStyleRole::bodyMedium, style, lines);
}

// Label, name, the address (or that it is missing), postal code and city.
QWidget *storeInfo(const QString &label, const Store &store)
{
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("storeInfo"));
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // The sender or receiver word on a line of its own, so that a long one
    // ("Vastaanottaja") is not cut to make room for the store's name.
    column->addWidget(styledText(label));
    column->addWidget(styledText(store.name, SpanStyle { .weight = 600 }, 2));
    if (store.address.isEmpty()) {
        auto *missing = kitText(t().addressMissingPlaceholder(), TextStyleRole::bodyMedium,
            SpanStyle { .color = themeColors().onBackgroundMedium }, 1);
        column->addWidget(missing);
    } else {
        column->addWidget(styledText(store.address));
    }
    column->addWidget(styledText(store.postalCode + QStringLiteral(" ") + store.city));
    return block;
}

QWidget *stepper(S status)
{
    // The order of this list is the order of the steps on screen, and a status is matched to its
    // step by its position here.
    const QList<std::tuple<S, KitIcon, QString>> steps {
        { S::new_, KitIcon::add, t().internalPurchaseOrderProgressStepTextAddProducts() },
        { S::readyForConfirmation, KitIcon::hourglassEmpty,
            t().internalPurchaseOrderProgressStepTextWaitingForConfirmation() },
        { S::preparingForShipment, KitIcon::inventory2,
            t().internalPurchaseOrderProgressStepTextConfirmQuantitySent() },
        { S::inTransit, KitIcon::localShipping,
            t().internalPurchaseOrderProgressStepTextWaitingForDelivery() },
        { S::arrived, KitIcon::store, t().internalPurchaseOrderProgressStepTextControlDelivery() },
        { S::complete, KitIcon::checkCircle, t().internalPurchaseOrderProgressStepTextReceived() },
    };
    GlobalStepperWidget::Args args;
    // Stays -1 for a status that has no step, such as cancelled, for which renderBody builds no
    // stepper. For inTransit the loop ends with 3, the fourth step.
    args.activeStep = -1;
    for (int i = 0; i < steps.size(); ++i) {
        const auto &[step, icon, text] = steps.at(i);
        args.steps << GlobalStepperStepItem { icon, label(step), text };
        if (step == status)
            args.activeStep = i;
    }
    auto *widget = new GlobalStepperWidget(std::move(args));
    widget->setObjectName(QStringLiteral("internalPurchaseOrderStepper"));
    return widget;
}

// Builds the header before the dialog exists, since the base class takes it as a constructor
// argument. The chip holder starts empty and carries an object name by which the constructor finds
// it again; render fills it.
GlobalDialogArgs frameArgs(QLabel *title, std::function<void()> onClose)
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(title);
    auto *chip = new QWidget(header);
    chip->setObjectName(QStringLiteral("internalPurchaseOrderChipHolder"));
    auto *chipRow = new QHBoxLayout(chip);
    chipRow->setContentsMargins(0, 0, 0, 0);
    row->addWidget(chip, 0, Qt::AlignVCenter);
    // Takes up the spare width, so the title and the chip stay together at the start of the row.
    row->addStretch(1);
    GlobalDialogArgs args;
    args.header = header;
    args.onClose = std::move(onClose);
    args.fullWidth = true;
    args.fullHeight = true;
    args.barrierDismissible = false;
    return args;
}

} // namespace

// Creates the title label first and delegates, because the label is needed twice: in the frame
// arguments for the base class and afterwards as m_title.
InternalPurchaseOrderOpenDialog::InternalPurchaseOrderOpenDialog(
    InternalPurchaseOrderRepositories repositories, QWidget *parent)
    : InternalPurchaseOrderOpenDialog(repositories, new QLabel, parent)
{
}

InternalPurchaseOrderOpenDialog::InternalPurchaseOrderOpenDialog(
    InternalPurchaseOrderRepositories repositories, QLabel *title, QWidget *parent)
    // Closing never ends the dialog by itself: it asks what to do.
    : GlobalDialog(frameArgs(title, [this] { openActions(); }), parent)
    , m_repositories(repositories)
    , m_cubit(new InternalPurchaseOrderOpenFormCubit(repositories,
          internal_purchase_orders::organizationUid(), UserManager::instance().user(), this))
    , m_title(title)
{
    setObjectName(QStringLiteral("internalPurchaseOrderOpenDialog"));
    // Set explicitly because render writes markup into the label, having escaped the texts it puts
    // there.
    m_title->setTextFormat(Qt::RichText);
    setTextStyle(m_title, TextStyleRole::titleLarge);
    // Adding the title to the row's layout made the header its parent, so the holder is looked up
    // among the title's siblings. The name must match the one set in frameArgs.
    m_chip = m_title->parentWidget()->findChild<QWidget *>(
        QStringLiteral("internalPurchaseOrderChipHolder"));
    m_body = new QWidget;
    // The body can take the focus itself; renderBody falls back on it when neither a row nor the
    // search is to have it.
    m_body->setFocusPolicy(Qt::StrongFocus);
    m_body->setAccessibleName(t().internalOrder());
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(16);
    setContent(m_body);
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { render(); });
    // Ends the cubit's work as soon as the dialog finishes, without waiting for the dialog to be
    // destroyed.
    connect(this, &QDialog::finished, m_cubit, [this] { m_cubit->close(); });
    // Listeners are in place before build starts onInit, so no change made by the loading is
    // missed.
    listen();
    render();
}

InternalPurchaseOrderItemsTable *InternalPurchaseOrderOpenDialog::table() const
{
    return m_table;
}

InternalPurchaseOrderAddProductRow *InternalPurchaseOrderOpenDialog::addProductRow() const
{
    return m_addRow;
}

void InternalPurchaseOrderOpenDialog::closeWithRefresh()
{
    // The result tells the caller that the order has changed and its list must be read again.
    InternalPurchaseOrderOpenDialogResult result;
    result.refresh = true;
    closeWith(result);
}

void InternalPurchaseOrderOpenDialog::openActions()
{
    // Without a loaded order there is nothing to act on: Esc closes.
    if (!m_cubit->state().order.data) {
        closeWithoutResult();
        return;
    }
    // Esc, F1 and the close control all lead here, so a second press must not stack another
    // actions dialog on the first.
    if (m_actionsOpen)
        return;
    m_actionsOpen = true;
    // The actions dialog may itself close this one, so the callback after the flow checks that the
    // dialog still exists before it clears the flag.
    QPointer<InternalPurchaseOrderOpenDialog> self(this);
    startFlow(this, openInternalPurchaseOrderOpenExitDialog(self), [self] {
        if (self)
            self->m_actionsOpen = false;
    });
}

void InternalPurchaseOrderOpenDialog::render()
{
    const auto &s = m_cubit->state();
    if (s.order.data) {
        const InternalPurchaseOrder &order = *s.order.data;
        // The order and its stores are separate pieces of state, so a store not read yet gives an
        // empty name and not a failed access.
        const QString from = s.fromStore.data ? s.fromStore.data->name : QString();
        const QString to = s.toStore.data ? s.toStore.data->name : QString();
        // Backend texts shown as the characters they are.
        const auto strong = [](const QString &text) {
            return QStringLiteral("<span style=\"font-weight:600\">") + text.toHtmlEscaped()
                + QStringLiteral("</span>");
        };
        // One sentence per language, the number and the stores marked
        // where the language puts them.
        const QChar numberMark(0xE000);
        const QChar fromMark(0xE001);
        const QChar toMark(0xE002);
        QString title = t().internalPurchaseOrderDialogTitleText(numberMark, fromMark, toMark)
                            .toHtmlEscaped();
        title.replace(numberMark, strong(order.internalPurchaseOrderNumber));
        title.replace(fromMark, strong(from));
        title.replace(toMark, strong(to));
        m_title->setText(title);
        setAccessibleName(t().order() + QStringLiteral(" ") + order.internalPurchaseOrderNumber);
        // Here m_builtStatus still holds the status of the last built body, because renderBody
        // updates it afterwards. The chip is thus renewed once for each change of status, and
        // render must keep calling renderBody last.
        if (m_chip && m_builtStatus != order.status) {
            while (QLayoutItem *item = m_chip->layout()->takeAt(0)) {
                delete item->widget();
                delete item;
            }
            if (order.status == S::cancelled)
                m_chip->layout()->addWidget(internalPurchaseOrderStatusChip(S::cancelled));
        }
    } else {
        m_title->setText(t().internalOrder().toHtmlEscaped());
        setAccessibleName(t().internalOrder());
    }
    // Called with or without an order, since the loading indicator and the error are bodies too.
    renderBody();
}

void InternalPurchaseOrderOpenDialog::renderBody()
{
    const auto &s = m_cubit->state();
    const auto clear = [this] {
        while (QLayoutItem *item = m_bodyLayout->takeAt(0)) {
            if (QWidget *w = item->widget()) {
                // Hidden at once but deleted later: the change that leads here can come from a
                // widget inside the body, such as the retry button, whose handler may still be
                // running.
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        // The old table lives on until the event loop deletes it, so m_table is not null yet.
        // Forgetting the status is what stops the next render from taking that old table for a
        // finished body.
        m_builtStatus.reset();
    };
    if (!s.order.data) {
        clear();
        if (s.order.isError()) {
            // Never a working indicator without an end: the error, a retry
            // and a way out.
            auto *box = new QWidget;
            box->setObjectName(QStringLiteral("internalPurchaseOrderLoadError"));
            auto *column = new QVBoxLayout(box);
            column->setSpacing(12);
            RichTextParagraph *heading
                = kitText(t().internalPurchaseOrderLoadFailedTitle(), TextStyleRole::titleMedium);
            heading->setObjectName(QStringLiteral("loadErrorTitle"));
            column->addWidget(heading);
            column->addWidget(kitText(*s.order.error, TextStyleRole::bodyLarge, {}, 4));
            auto *buttons = new QHBoxLayout;
            buttons->setSpacing(12);
            auto *close = GlobalButtonSecondary::closeOrDismiss(
                t().close(), [this] { closeWithoutResult(); });
            close->setObjectName(QStringLiteral("loadErrorClose"));
            // The retry runs on the cubit, so the flow is tied to it and not to the button, which
            // disappears when the state returns to loading.
            auto *retry = GlobalButtonPrimary::submit(
                [this] { startFlow(m_cubit, m_cubit->onRetryInit()); },
                { .label = t().retry(), .autofocus = true });
            retry->setObjectName(QStringLiteral("loadErrorRetry"));
            buttons->addWidget(close);
            buttons->addWidget(retry);
            column->addLayout(buttons);
            m_bodyLayout->addWidget(box, 1, Qt::AlignCenter);
            retry->setFocus(Qt::OtherFocusReason);
        } else {
            auto *indicator = new GlobalWorkingIndicatorWidget(32);
            indicator->setObjectName(QStringLiteral("internalPurchaseOrderLoading"));
            m_bodyLayout->addWidget(indicator, 1, Qt::AlignCenter);
        }
        return;
    }
    const S status = s.status();
    // With the status unchanged, the widgets stay, and with them the focus, the scroll position
    // and a half-typed quantity. The table updates its own rows from the cubit, so only the info
    // row is left to refresh.
    if (m_builtStatus == status && m_table) {
        renderInfo();
        return;
    }
    clear();
    // Must follow clear, which resets it.
    m_builtStatus = status;
    // A cancelled order has no place in the progress, so it gets the chip in the header instead of
    // a stepper.
    if (status != S::cancelled) {
        m_stepper = stepper(status);
        m_bodyLayout->addWidget(m_stepper);
    }
    m_info = new QWidget;
    m_info->setObjectName(QStringLiteral("internalPurchaseOrderInfoRow"));
    auto *infoLayout = new QVBoxLayout(m_info);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->addWidget(m_info);
    // Fills the row just created; renderInfo does nothing while m_info is null.
    renderInfo();
    QPointer<InternalPurchaseOrderOpenDialog> self(this);
    // Arrow down from the info row enters the table. With a modifier, or while there is no table,
    // the key is passed on as ignored.
    addKeyHandler(m_info, [self](const QKeyEvent &event) {
        if (!self || event.type() != QEvent::KeyPress || event.key() != Qt::Key_Down
            || event.modifiers() != Qt::NoModifier || !self->m_table)
            return KeyResult::ignored;
        self->m_table->focusFirstRow();
        return KeyResult::handled;
    });
    if (s.canDeleteOrderItem()) {
        m_addRow = new InternalPurchaseOrderAddProductRow(m_cubit, m_repositories.products,
            { .onOpenActions =
                    [self] {
                        if (self)
                            self->openActions();
                    },
                .onArrowDown =
                    [self] {
                        // Without lines there is no row to go to, so the focus stays in the
                        // search.
                        if (!self || !self->m_table || self->m_cubit->state().items().isEmpty())
                            return;
                        self->m_table->scrollToTop();
                        self->m_table->focusFirstRow();
                    } });
        m_bodyLayout->addWidget(m_addRow);
    } else {
        // Set by hand because the old row, waiting for its deferred deletion, would still be found
        // through the pointer, and the focus could be sent to a row that is on its way out.
        m_addRow = nullptr;
    }
    // Leaving the table leads back to the search, which exists only while the order's lines may be
    // deleted; in other statuses the callback does nothing.
    m_table = new InternalPurchaseOrderItemsTable(m_cubit, { .onLeaveToSearch = [self] {
        if (self && self->m_addRow)
            self->m_addRow->focusSearch();
    } });
    m_bodyLayout->addWidget(m_table, 1);
    // The focus goes to the first line when lines can be edited, to the search when the order has
    // none, and otherwise to the body. A new order without lines fails at the first step and lands
    // in the search, ready for the first product.
    if (s.canEditItems() && m_table->focusFirstRow())
        return;
    if (m_addRow && s.items().isEmpty())
        m_addRow->focusSearch();
    else
        m_body->setFocus(Qt::OtherFocusReason);
}

void InternalPurchaseOrderOpenDialog::renderInfo()
{
    // The pointer is null before the first build and after the row has been deleted.
    if (!m_info)
        return;
    const auto &s = m_cubit->state();
    // Valid because renderBody, the one caller, has already returned when there is no order.
    const InternalPurchaseOrder &order = *s.order.data;
    // Unlike the body, the info row is emptied at once, so the old box never shares the layout
    // with the new one.
    while (QLayoutItem *item = m_info->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto *stores = new QWidget;
    auto *storesRow = new QHBoxLayout(stores);
    storesRow->setContentsMargins(0, 0, 0, 0);
    // A store not read yet is replaced by an empty one, which keeps the columns in place and shows
    // the missing address text until the store arrives.
    storesRow->addWidget(storeInfo(t().addressFromLabel(), s.fromStore.data.value_or(Store {})), 1);
    storesRow->addWidget(kitText(QStringLiteral("→"), TextStyleRole::titleLarge, {}, 1));
    storesRow->addWidget(storeInfo(t().addressToLabel(), s.toStore.data.value_or(Store {})), 1);
    QList<std::pair<QWidget *, QWidget *>> entries;
    const auto key
        = [](const QString &text) { return styledText(text, SpanStyle { .weight = 700 }); };
    entries << std::pair<QWidget *, QWidget *> { key(t().createdBy()),
        styledText(formatByLine(order.createdBy, order.createdAt)) };
    entries << std::pair<QWidget *, QWidget *> { key(t().lastModifiedBy()),
        styledText(formatByLine(order.lastModifiedBy, order.lastModifiedAt)) };
    entries << std::pair<QWidget *, QWidget *> { key(t().note()), styledText(order.note, {}, 2) };
    auto *facts = new GlobalIntrinsicKeyValuesWidget(
        { .entries = entries, .columnGap = 36, .rowSpacing = 4 });
    facts->setObjectName(QStringLiteral("internalPurchaseOrderFacts"));
    QPointer<InternalPurchaseOrderOpenDialog> self(this);
    auto *box = new GlobalDialogHeaderBox({ { 1, stores }, { 1, facts } }, [self] {
        if (self)
            self->openActions();
    });
    m_info->layout()->addWidget(box);
}

void InternalPurchaseOrderOpenDialog::listen()
{
    // Compares the state before and after a change. Closing returns early, so the focus and scroll
    // steps at the end do not run for a dialog that is going away.
    m_cubit->listen(this,
        [this](const InternalPurchaseOrderOpenFormState &was,
            const InternalPurchaseOrderOpenFormState &now) {
            const QString number
                = now.order.data ? now.order.data->internalPurchaseOrderNumber : QString();
            // An error can come without a text; the general sentence then stands in for it.
            if (const auto error = now.actionError())
                GlobalBanner::showErrorBanner(error->isEmpty() ? t().somethingWentWrong() : *error);
            const bool busy = now.updateGeneralDataState.isInProgress()
                || now.updateStatusState.isInProgress()
                || now.downloadOrderAsPdfState.isInProgress()
                || now.printOrderAsPdfState.isInProgress() || now.deleteOrderState.isInProgress();
            const bool wasBusy = was.updateGeneralDataState.isInProgress()
                || was.updateStatusState.isInProgress()
                || was.downloadOrderAsPdfState.isInProgress()
                || was.printOrderAsPdfState.isInProgress() || was.deleteOrderState.isInProgress();
            // The overlay is touched only when the combined flag flips. If one action ends in the
            // same change in which another starts, busy stays true and the overlay stays up
            // without a flicker.
            if (busy != wasBusy) {
                auto &overlay = GlobalLoadingOverlayWidget::of(this);
                if (busy)
                    overlay.show();
                else
                    overlay.hide();
            }
            if (now.updateGeneralDataState.isComplete())
                GlobalBanner::showSuccessBanner(t().internalPurchaseOrderWasUpdated(number));
            if (now.updateStatusState.isComplete() && now.updateStatusState.data) {
                const S status = *now.updateStatusState.data;
                GlobalBanner::showSuccessBanner(
                    t().internalPurchaseOrderStatusWasChanged(number, label(status)));
                // A change to readyForConfirmation or inTransit, for instance, closes the dialog
                // and refreshes the list behind it. After preparingForShipment and arrived the
                // dialog stays open, and renderBody rebuilds it for the new status.
                if (status != S::preparingForShipment && status != S::arrived) {
                    closeWithRefresh();
                    return;
                }
                if (status == S::preparingForShipment) {
                    QPointer<InternalPurchaseOrderOpenDialog> self(this);
                    // The rebuild for the new status replaces the table, so the focus is set a
                    // little later and m_table is read when the timer fires. Taking the pointer
                    // now could give the old table.
                    QTimer::singleShot(20, this, [self] {
                        if (self && self->m_table)
                            self->m_table->focusFirstRow();
                    });
                }
            }
            if (now.downloadOrderAsPdfState.isComplete() && now.downloadOrderAsPdfState.data)
                GlobalBanner::showSuccessBanner(
                    t().fileWasDownloaded(*now.downloadOrderAsPdfState.data));
            // The number comes from the order still held in the state, so the banner can name the
            // order that has just been deleted.
            if (now.deleteOrderState.isComplete()) {
                GlobalBanner::showSuccessBanner(t().internalPurchaseOrderWasDeleted(number));
                closeWithRefresh();
                return;
            }
            // More lines than before means a product was added: going from 3 to 4 scrolls up,
            // while a changed quantity or a deletion leaves the scroll position alone.
            if (was.order.data && now.order.data
                && now.order.data->items.size() > was.order.data->items.size() && m_table)
                m_table->scrollToTop();
            // When the last line is gone, the search is the only place to go on from. The
            // comparison of the orders keeps unrelated changes, such as a finished download, from
            // pulling the focus there.
            if (now.order.data && now.order.data->items.isEmpty() && m_addRow
                && now.order != was.order)
                m_addRow->focusSearch();
        });
}

InternalPurchaseOrderOpenDialog *InternalPurchaseOrderOpenDialog::build(QWidget *context,
    InternalPurchaseOrderRepositories repositories, Store fromStore, QString orderUid,
    Store toStore)
{
    // The context becomes the parent, and loading starts before the dialog is returned, so the
    // caller must not call onInit again.
    auto *dialog = new InternalPurchaseOrderOpenDialog(repositories, context);
    startFlow(dialog->cubit(),
        dialog->cubit()->onInit(std::move(fromStore), std::move(orderUid), std::move(toStore)));
    return dialog;
}

QCoro::Task<std::optional<InternalPurchaseOrderOpenDialogResult>>
InternalPurchaseOrderOpenDialog::open(QWidget *context,
    InternalPurchaseOrderRepositories repositories, Store fromStore, InternalPurchaseOrder order,
    Store toStore)
{
    // Only the uid of the given order is used. The dialog reads the order itself, so what it shows
    // does not depend on how old the caller's copy is.
    auto *dialog = build(context, repositories, std::move(fromStore),
        order.internalPurchaseOrderUid, std::move(toStore));
    co_return co_await GlobalDialog::awaitResult<InternalPurchaseOrderOpenDialogResult>(dialog);
}
