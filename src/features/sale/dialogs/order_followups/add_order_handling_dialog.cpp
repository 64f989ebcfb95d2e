/*
 * Lets the user pick a handling for the open order and saves it through the sale, whose state
 * drives what the dialog shows. The sale's changes arrive in render(), which takes over the
 * order's handling once, lets rebuildList() swap the body between working sign, error and
 * dropdown, and follows the update. submit() only starts that update; the overlay, the banners and
 * closing come from render() when the update's status changes.
 */
#include "features/sale/dialogs/order_followups/add_order_handling_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QLabel>
#include <QVBoxLayout>

AddOrderHandlingDialog::AddOrderHandlingDialog(SaleCubit &sale, QWidget *parent)
    : GlobalDialog(
        { .title = t().choose() + u' ' + t().orderHandling().toLower(), .width = 480 }, parent)
    , m_sale(&sale)
{
    setObjectName(QStringLiteral("addOrderHandlingDialog"));
    setAccessibleName(t().orderHandling());
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto *list = new QWidget;
    m_listSlot = new QVBoxLayout(list);
    m_listSlot->setContentsMargins(0, 0, 0, 0);
    column->addWidget(list);
    m_save = GlobalButtonSecondary::submit(
        t().saveAndClose(), [this] { submit(); }, { .expandWidth = true });
    m_save->setObjectName(QStringLiteral("orderHandlingSave"));
    column->addWidget(m_save);
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { submit(); } }));
    // With the list already loaded, the order's handling is taken at once. Setting m_takenOver
    // keeps render() from replacing the user's pick on a later change.
    if (sale.state().handlings.isComplete()) {
        m_choice = sale.state().selectedHandling();
        m_takenOver = true;
    }
    // Uses both m_listSlot and m_save, so it must come after they are created.
    rebuildList(sale.state());
    sale.listen(
        this, [this](const SaleState &previous, const SaleState &now) { render(previous, now); });
}

AddOrderHandlingDialog::~AddOrderHandlingDialog()
{
    // If the dialog goes away during an update, render() can no longer hide the overlay it showed.
    GlobalLoadingOverlayWidget::of(this).hide();
}

void AddOrderHandlingDialog::rebuildList(const SaleState &state)
{
    const auto &handlings = state.handlings;
    // A load that has not started counts as loading too, so the dialog may open before the fetch
    // has touched the state.
    const Face face = handlings.isComplete() ? Face::shown
        : handlings.isError()                ? Face::failed
                                             : Face::loading;
    // Saving with no list to choose from would take the order's handling away.
    m_save->setEnabled(face == Face::shown);
    // Every change of the sale ends up here, also those that have nothing to do with handlings.
    // Rebuilding only when the face changes keeps the dropdown, with its focus and typed search,
    // alive in between.
    if (face == m_face)
        return;
    m_face = face;
    // takeAt() hands over the layout item but not its widget, so both are disposed of here. The
    // widget is hidden first because deleteLater() leaves it in place until control returns to the
    // event loop.
    while (QLayoutItem *item = m_listSlot->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // The old dropdown is about to be deleted, so dropdown() returns null while the working sign
    // or the error shows.
    m_dropdown = nullptr;
    if (face == Face::loading) {
        auto *working = new GlobalWorkingIndicatorWidget;
        working->setObjectName(QStringLiteral("orderHandlingLoading"));
        m_listSlot->addWidget(working, 0, Qt::AlignHCenter);
        return;
    }
    if (face == Face::failed) {
        auto *error = new QLabel(handlings.error.value_or(t().somethingWentWrong()));
        error->setObjectName(QStringLiteral("orderHandlingError"));
        error->setTextFormat(Qt::PlainText);
        error->setWordWrap(true);
        error->setAlignment(Qt::AlignCenter);
        setTextStyle(error, TextStyleRole::bodyMedium);
        m_listSlot->addWidget(error);
        return;
    }
    // m_choice outlives the dropdown. If the list goes from shown to loading and back to shown,
    // the new dropdown starts on what the user had picked, not on the order's handling.
    const std::optional<QString> chosen
        = m_choice ? std::optional<QString>(m_choice->handlingUid) : std::nullopt;
    auto *dropdown = new GlobalDropDownButtonWidget<Handling>(
        {
            .items = *handlings.data,
            .itemLabel = [](const Handling &h) { return h.name; },
            .initialValueBuilder = [chosen](const QList<Handling> &all) -> std::optional<Handling> {
                if (!chosen)
                    return std::nullopt;
                // Matched by uid, so the entry shown is the one from the current list even if its
                // name has changed since.
                for (const Handling &h : all) {
                    if (h.handlingUid == *chosen)
                        return h;
                }
                return std::nullopt;
            },
            .onChanged = [this](const std::optional<Handling> &h) { m_choice = h; },
        },
        { .labelText = t().chooseHandling(),
            .hintText = t().noHandling(),
            .searchHintText = t().search(),
            .autofocus = true,
            .isSearchable = true });
    dropdown->setObjectName(QStringLiteral("orderHandlingDropdown"));
    dropdown->setAccessibleName(t().chooseHandling());
    m_dropdown = dropdown;
    m_listSlot->addWidget(dropdown);
}

void AddOrderHandlingDialog::render(const SaleState &previous, const SaleState &now)
{
    // Covers the list arriving after the dialog opened; only the first completed load sets the
    // choice.
    if (!m_takenOver && now.handlings.isComplete()) {
        m_choice = now.selectedHandling();
        m_takenOver = true;
    }
    rebuildList(now);
    const auto &update = now.orderHandlingUpdateState;
    // Only a change of status counts. If an earlier update left the status complete, loading the
    // handlings still changes the sale, but the status is the same before and after, so the dialog
    // doesn't close on that old result.
    if (update.status == previous.orderHandlingUpdateState.status)
        return;
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    if (update.isInProgress()) {
        overlay.show();
        return;
    }
    overlay.hide();
    if (update.isComplete()) {
        GlobalBanner::showSuccessBanner(t().orderHandlingUpdatedSuccessBannerText());
        closeWith(true);
    } else if (update.isError()) {
        // An error with an empty text is treated like one without text, so the banner is never
        // blank.
        const QString message = update.error.value_or(QString());
        GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
    }
}

void AddOrderHandlingDialog::submit()
{
    // The form shortcut calls this without going through the button, so the conditions are checked
    // here and not left to the button's enabled state. A second submit during a running update
    // does nothing.
    if (!m_sale || !m_sale->state().handlings.isComplete()
        || m_sale->state().orderHandlingUpdateState.isInProgress())
        return;
    startFlow(m_sale, m_sale->onUpdateHandlingOnOrder(m_choice));
}

QCoro::Task<> onOpenAddOrderHandlingDialog(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    if (!context || !sale)
        co_return;
    // Not awaited, so the dialog can open with the working sign while the list loads.
    startFlow(sale, sale->onFetchHandlings());
    co_await GlobalDialog::showAndWait(new AddOrderHandlingDialog(*sale, context));
}
