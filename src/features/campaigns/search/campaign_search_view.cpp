/*
 * Builds the campaign list with its header, rows and filter dialog around one search cubit. The
 * list widget owns the cubit, while the view keeps a plain pointer that the filter dialog uses to
 * read and change the filter. Buttons, shortcuts and row taps start coroutines that open a dialog,
 * wait for it to close and then refresh the list. Since the view can be destroyed during such a
 * wait, those paths hold it through a QPointer and test it before going on.
 */
#include "features/campaigns/search/campaign_search_view.h"

#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "features/campaigns/campaign_open/campaign_open_dialog.h"
#include "features/campaigns/create/campaign_create_dialog.h"
#include "features/campaigns/search/campaign_search_cubit.h"
#include "features/campaigns/widgets/campaign_chips.h"
#include "features/paging/date_range_filter_list_item.h"
#include "features/paging/global_filter_dialog.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QWidget *cellText(const QString &value)
{
    return kitText(value, TextStyleRole::bodyMedium, {}, 2);
}

QWidget *heading(const QString &value)
{
    return listHeaderTitle(value);
}

// A chip kept at its own width inside a centred cell.
QWidget *chipCell(QWidget *chip)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(chip);
    row->addStretch(1);
    return cell;
}

QString dateText(const QDateTime &value)
{
    return toUserFacedTime(value, { .includeDate = true });
}

// Cells have to be added in the same order and with the same column configs as in
// campaignHeader(), or the values no longer line up with their headings.
ListBodyColumns *campaignColumns(const Campaign &c)
{
    auto *columns = new ListBodyColumns;
    columns->add(cellText(c.name), CampaignColumns::name);
    columns->add(cellText(c.displayName), CampaignColumns::displayName);
    columns->add(chipCell(campaignStatusChip(c.status)), CampaignColumns::status);
    // An unknown type still adds an empty widget, because leaving the cell out would shift the
    // later cells one column to the left.
    columns->add(c.type == CampaignTypeENUM::unknown
            ? new QWidget
            : chipCell(campaignNameHashChip(label(c.type), enumName(c.type))),
        CampaignColumns::campaignType);
    columns->add(c.discountType == CampaignDiscountTypeENUM::unknown
            ? new QWidget
            : chipCell(campaignNameHashChip(label(c.discountType), enumName(c.discountType))),
        CampaignColumns::discountType);
    columns->add(cellText(dateText(c.validFrom)), CampaignColumns::validFrom);
    columns->add(cellText(dateText(c.validTo)), CampaignColumns::validTo);
    return columns;
}

// The counterpart of campaignColumns(): a column added, moved or resized in one has to change in
// the other too.
QWidget *campaignHeader()
{
    auto *columns = new ListBodyColumns;
    columns->add(heading(t().name()), CampaignColumns::name);
    columns->add(heading(t().displayName()), CampaignColumns::displayName);
    columns->add(heading(t().status()), CampaignColumns::status);
    columns->add(heading(t().campaignType()), CampaignColumns::campaignType);
    columns->add(heading(t().discountType()), CampaignColumns::discountType);
    columns->add(heading(t().validFrom()), CampaignColumns::validFrom);
    columns->add(heading(t().validTo()), CampaignColumns::validTo);
    return new GlobalListHeaderWidget({ .columns = columns });
}

} // namespace

CampaignSearchView::CampaignSearchView(CampaignScreens screens, QWidget *parent)
    : QWidget(parent)
    , m_screens(screens)
{
    setObjectName(QStringLiteral("campaignSearchView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    // The plain pointer is taken before ownership moves into the list below, as the unique_ptr is
    // empty after the move. m_cubit is therefore valid just as long as the list keeps the cubit.
    auto owned = std::make_unique<CampaignInfinitePaginationCubit>(*screens.campaigns);
    m_cubit = owned.get();
    InfinitePaginationListViewArgs args;
    args.hintText = t().campaignSearchHintText();
    args.foundText = &AppLocalizations::foundCampaigns;
    args.autofocusSearch = true;
    // The callbacks below are stored in other objects and may run late, so they capture this
    // guarded pointer and do nothing once the view is gone.
    QPointer<CampaignSearchView> self(this);
    args.onFilterPressed = [self] {
        if (self)
            startFlow(self, CampaignSearchFilterDialog::open(self, self->m_cubit));
    };
    // A factory rather than a finished button: each call makes a new one, and the caller takes it
    // over.
    args.actions = [self] {
        auto *create = new GlobalButtonPrimary(
            { .label = t().createNew(),
                .shortcutLabel = ShortcutsHelper::defined().createNew.label() },
            [self] {
                if (self)
                    startFlow(self, self->runCreate());
            });
        create->setObjectName(QStringLiteral("campaignsCreateNew"));
        create->setAccessibleName(t().createNew());
        return QList<QWidget *> { create };
    };
    // The shortcut starts the same flow as the button, so both ways of creating a campaign behave
    // alike.
    args.extraShortcuts = { ShortcutsHelper::defined().createNew.bind([self] {
        if (self)
            startFlow(self, self->runCreate());
    }) };
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(args),
        [self](const InfinitePaginationItemBuilderData<Campaign> &row) {
            GlobalListItem::Args item;
            item.body = campaignColumns(row.item);
            // True for the first row alone, at index 0.
            item.forwardFocus = row.index == 0;
            // Copied out because the row is passed by reference and the tap comes long after this
            // builder has returned.
            const QString uid = row.item.campaignUid;
            item.onTap = [self, uid] {
                if (self)
                    startFlow(self, self->runOpen(uid));
            };
            auto *out = new GlobalListItem(std::move(item));
            out->setAccessibleName(row.item.name);
            return out;
        },
        [](bool, std::function<void()>) { return campaignHeader(); }, this);
    column->addWidget(m_list);
}

void CampaignSearchView::refresh()
{
    m_list->refreshResults();
}

// Waits for the creation dialog, then for the new campaign's card, and refreshes last, so the list
// also picks up edits made in the card. A cancelled creation skips the card and goes straight to
// the refresh.
QCoro::Task<> CampaignSearchView::runCreate()
{
    const QPointer<CampaignSearchView> self(this);
    const auto created = co_await CampaignCreateDialog::open(this, m_screens);
    // The guard is tested first, since m_screens and this may not be touched once the view is
    // gone. The second test below is needed because the card adds another wait.
    if (self && created)
        co_await CampaignOpenDialog::open(this, m_screens, created->campaignUid);
    // Also after a cancelled creation: someone else may have changed the list.
    if (self)
        refresh();
}

// The uid is taken by value, so it lives in the coroutine's own frame and not in the tap callback
// that started it.
QCoro::Task<> CampaignSearchView::runOpen(QString campaignUid)
{
    const QPointer<CampaignSearchView> self(this);
    co_await CampaignOpenDialog::open(this, m_screens, std::move(campaignUid));
    if (self)
        refresh();
}

CampaignsPage::CampaignsPage(CampaignScreens screens, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("campaignsPage"));
    setAccessibleName(t().campaigns());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_view = new CampaignSearchView(screens, this);
    column->addWidget(m_view);
}

namespace {

using Cubit_ = CampaignInfinitePaginationCubit;

// One group serves all three enums: the member pointer says which filter list to read, and the
// method pointer says which handler a click calls. Both must name the same filter, or a tick would
// change one list and show another.
template <class E>
QWidget *checkGroup(Cubit_ *cubit, const QString &title, const QString &objectName,
    const QList<E> &members, ListFilterValue<E> CampaignSearchFilter::*field,
    void (Cubit_::*toggle)(E))
{
    QList<QWidget *> boxes;
    for (const E member : members) {
        // Reads the cubit's current state at each call, so the same lambda gives the initial tick
        // and the later updates.
        const auto ticked = [cubit, field, member] {
            return (cubit->state().filter.*field).value.contains(member);
        };
        // The new tick value is ignored because the handler works out the next list from the
        // state. Passing it on would bypass the single-choice rule.
        auto *tile = new GlobalCheckboxListTileWidget({ .title = label(member),
            .value = ticked(),
            .onChanged = [cubit, toggle, member](bool) { (cubit->*toggle)(member); },
            .dense = true });
        tile->setAccessibleName(label(member));
        // Ticks are set again from the state after every change: choosing type B while A is ticked
        // unticks A, and a reset brings back the default ticks. With the tile as context object,
        // Qt drops the connection when the tile is destroyed.
        QObject::connect(
            cubit, &CubitBase::stateChanged, tile, [tile, ticked] { tile->setValue(ticked()); });
        boxes << tile;
    }
    auto *group = new GlobalFilterCheckboxColumnWidget(title, boxes);
    group->setObjectName(objectName);
    return group;
}

} // namespace

// Builds the dialog without showing it, with one section for each filter whose show flag is set.
// The callbacks hold the cubit as a plain pointer, so the cubit must live at least as long as the
// dialog.
GlobalFilterDialog *CampaignSearchFilterDialog::build(QWidget *context, Cubit_ *cubit)
{
    const CampaignSearchFilter &filter = cubit->state().filter;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Stays null when the period section is not shown, which is why the reset callback tests it
    // before moving the focus.
    QPointer<DateRangeFilterListItem> period;
    if (filter.validDateRange.show) {
        period = new DateRangeFilterListItem({ .autofocus = true,
            .title = t().campaignSearchFilterTimePeriodValidLabel(),
            .onChanged
            = [cubit](
                  const std::optional<DateRange> &r) { cubit->onValidDateRangeFilterChanged(r); },
            .options = DateRangeIntervalTypes::currentAndFutureDates(),
            .value = filter.validDateRange.value.value });
        period->setObjectName(QStringLiteral("campaignPeriodSection"));
        // Brings the field back in step when the range changes elsewhere, for example through the
        // reset button.
        QObject::connect(cubit, &CubitBase::stateChanged, period, [period, cubit] {
            period->setValue(cubit->state().filter.validDateRange.value.value);
        });
        column->addWidget(period);
        column->addSpacing(16);
    }
    if (filter.statuses.show) {
        column->addWidget(checkGroup<CampaignStatusENUM>(cubit, t().status(),
            QStringLiteral("campaignStatusSection"), CampaignStatusENUMs::validValues(),
            &CampaignSearchFilter::statuses, &Cubit_::onToggleCampaignStatusFilter));
        column->addSpacing(16);
    }
    if (filter.campaignTypes.show) {
        column->addWidget(checkGroup<CampaignTypeENUM>(cubit, t().campaignType(),
            QStringLiteral("campaignTypeSection"), CampaignTypeENUMs::validValues(),
            &CampaignSearchFilter::campaignTypes, &Cubit_::onToggleCampaignTypeFilter));
        column->addSpacing(16);
    }
    if (filter.discountTypes.show) {
        column->addWidget(checkGroup<CampaignDiscountTypeENUM>(cubit, t().discountType(),
            QStringLiteral("campaignDiscountTypeSection"), CampaignDiscountTypeENUMs::validValues(),
            &CampaignSearchFilter::discountTypes, &Cubit_::onToggleCampaignDiscountTypeFilter));
        column->addSpacing(16);
    }
    column->addStretch(1);
    // Submitting has nothing left to apply, as each click has already gone to the cubit and
    // started from the current filter. The reset changes the cubit first and then puts the focus
    // back into the period field.
    auto *dialog = new GlobalFilterDialog({ .count = cubit->state().totalCount,
                                              .onSubmit = [] {},
                                              .onReset =
                                                  [cubit, period] {
                                                      cubit->onFilterReset();
                                                      if (period)
                                                          period->focusFirstField();
                                                  },
                                              .content = content },
        context);
    dialog->setObjectName(QStringLiteral("campaignSearchFilterDialog"));
    dialog->setAccessibleName(t().filter());
    // Keeps the number of hits current while the user changes filters with the dialog open.
    QObject::connect(cubit, &CubitBase::stateChanged, dialog,
        [dialog, cubit] { dialog->setCount(cubit->state().totalCount); });
    return dialog;
}

QCoro::Task<> CampaignSearchFilterDialog::open(QWidget *context, Cubit_ *cubit)
{
    co_await GlobalFilterDialog::open(build(context, cubit));
}
