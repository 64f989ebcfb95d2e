/*
 * Draws the campaign card and turns what the user does on it into calls on the cubit. The dialog
 * owns the cubit: an emission first goes through react(), which compares the new state with the
 * previous one to drive the loading overlay, the banners and the closing after a deletion, and
 * then through render(), which replaces the whole content. The widgets are therefore built for one
 * state, and what has to outlast a render is kept in the dialog. Flows that ask the user something
 * are coroutines: they read the state, wait for the answer, check that their widget still exists
 * and then hand the result to the cubit, whose next emission redraws the card.
 */
#include "features/campaigns/campaign_open/campaign_open_dialog.h"

#include "data/repository/campaign_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "features/campaigns/campaign_links.h"
#include "features/campaigns/campaign_open/campaign_discount_and_rules_dialog.h"
#include "features/campaigns/campaign_open/campaign_small_dialogs.h"
#include "features/campaigns/search/campaign_search_view.h"
#include "features/paging/global_list_item.h"
#include "features/products/brand_search/brand_search.h"
#include "features/products/product_group_selection/product_group_selection.h"
#include "features/products/search/product_search_cubit.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/shared/stores/store_selection.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/animations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/whole_words.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/cut_caption_tool_tip.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using Inclusion = CampaignSelectionItemInclusionENUM;
using ItemType = CampaignSelectionItemTypeENUM;

QWidget *text(
    const QString &value, TextStyleRole role = TextStyleRole::bodyMedium, SpanStyle style = {})
{
    return kitText(value, role, style, 2);
}

QWidget *pair(const QString &key, const QString &value)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    // Neither breaks inside a word: the caption wraps between its words and
    // the value ("Kyllä") keeps its own.
    QWidget *caption = text(key + QLatin1Char(':'), TextStyleRole::bodyMedium, { .weight = 700 });
    // The same text and role (for the caption also the weight) go to keepWordsWhole as to the
    // label itself, so the two calls have to be changed together.
    keepWordsWhole(caption, key + QLatin1Char(':'), TextStyleRole::bodyMedium, { .weight = 700 });
    line->addWidget(caption);
    QWidget *shown = text(value);
    keepWordsWhole(shown, value, TextStyleRole::bodyMedium);
    line->addWidget(shown, 1);
    return row;
}

// The children become owned by the returned box. The stretch at the end keeps them packed at the
// top when a neighbour is taller: in infoRow() the period columns have two lines beside pair
// columns of three.
QWidget *column(const QList<QWidget *> &children, int spacing = 4)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *child : children)
        layout->addWidget(child);
    layout->addStretch(1);
    return box;
}

QWidget *header(const Campaign &campaign)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    line->addWidget(text(t().campaign(), TextStyleRole::titleLarge));
    line->addWidget(text(campaign.name, TextStyleRole::titleLarge, { .weight = 600 }));
    line->addWidget(campaignStatusChip(campaign.status));
    // Takes the spare width, so that title, name and status chip stay together at the left.
    line->addStretch(1);
    return row;
}

QWidget *infoRow(const Campaign &c)
{
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("campaignInfoRow"));
    box->setProperty("role", QStringLiteral("headerBox"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(16);
    auto *period = new QWidget;
    auto *periodRow = new QHBoxLayout(period);
    periodRow->setContentsMargins(0, 0, 0, 0);
    periodRow->setSpacing(12);
    // The period sits on the tinted header box: its captions take the
    // box's full-contrast text colour, as the key-value pairs beside it do.
    periodRow->addWidget(
        column({ text(t().validFrom(), TextStyleRole::bodyMedium, { .weight = 700 }),
            text(toUserFacedTime(c.validFrom, { .includeDate = true })) }));
    periodRow->addWidget(text(QStringLiteral("\u2192")));
    periodRow->addWidget(column({ text(t().validTo(), TextStyleRole::bodyMedium, { .weight = 700 }),
        text(toUserFacedTime(c.validTo, { .includeDate = true })) }));
    periodRow->addStretch(1);
    // The three parts of the row have stretches 4, 3 and 2: of 900 pixels to share, the period
    // gets about 400, the names 300 and the numbers 200, as long as no part needs more than its
    // share.
    row->addWidget(period, 4);
    // For a price-list campaign the list's name follows in brackets: a list called Spring adds "
    // (Spring)" to the type's label.
    QString type = label(c.type);
    if (c.type == CampaignTypeENUM::pricelist)
        type += QStringLiteral(" (") + c.pricelist.name + QLatin1Char(')');
    row->addWidget(column({ pair(t().name(), c.name), pair(t().displayName(), c.displayName),
                       pair(t().campaignType(), type) }),
        3);
    // The stored flag forbids combining while the caption asks whether it is possible, so the
    // answer is turned round: preventCombinations true is shown as no.
    row->addWidget(column({ pair(t().priority(), QString::number(c.priority)),
                       pair(t().campaignMaxUsageText(), QString::number(c.maxUsage)),
                       pair(t().campaignCanBeCombinedWithOtherCampaignsText(),
                           c.preventCombinations ? t().no() : t().yes()) }),
        2);
    return box;
}

QWidget *emptyHint()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("campaignNoSelectionItems"));
    auto *layout = new QVBoxLayout(box);
    // This stretch and the equal one at the end centre the two lines vertically in whatever height
    // the selection area has.
    layout->addStretch(1);
    auto *title = text(t().campaignNoProductsAddedTitle(), TextStyleRole::titleMedium);
    auto *subtitle = text(t().campaignNoProductsAddedSubtitle());
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(subtitle, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return box;
}

namespace Columns {
// Shared by the header titles and the rows, which is what keeps a title above its cells; a column
// changed here changes in both. The type has a fixed width, while SKU, name and inclusion have
// flexes of 2, 3 and 2.
inline constexpr ListColumnConfig type { .width = 140 };
inline constexpr ListColumnConfig sku { .flex = 2 };
inline constexpr ListColumnConfig name { .flex = 3 };
inline constexpr ListColumnConfig inclusion { .flex = 2 };
} // namespace Columns

// Lets a chip keep its own width at the left of a cell; the stretch beside it takes the rest,
// which the chip would otherwise be given.
QWidget *chipLeft(QWidget *chip)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(chip);
    row->addStretch(1);
    return cell;
}

} // namespace

// Builds the list from the state the cubit has now and connects to no signal: a toggled mark
// becomes visible because the emission makes the dialog render and create a new list. Whether the
// selection can be edited is read once here and decides on checkboxes and delete actions for the
// header and the rows alike.
CampaignSelectionItemListWidget::CampaignSelectionItemListWidget(
    CampaignOpenCubit *cubit, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("campaignSelectionItemList"));
    const CampaignOpenState &s = cubit->state();
    const bool editable = s.canEditCampaignSelectionItems();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *titles = new ListBodyColumns;
    const auto heading = [](const QString &v) { return listHeaderTitle(v); };
    titles->add(heading(t().type()), Columns::type);
    titles->add(heading(t().sku()), Columns::sku);
    titles->add(heading(t().name()), Columns::name);
    titles->add(heading(t().inclusion()), Columns::inclusion);
    // The callbacks below hold this guard and, in the rows, a copy of the item. They must not
    // capture s, which refers into the cubit's state and is meant for the time of building.
    QPointer<CampaignOpenCubit> guard(cubit);
    // The header's delete action has an empty callback; the marked rows are deleted with the
    // button that buildActionRow() puts up while there are marks.
    QList<GlobalListItemAction> headerActions;
    if (editable)
        headerActions << GlobalListItemAction::delete_([] {});
    auto *head = new GlobalListHeaderWidget({ .checkbox = editable,
        .columns = titles,
        .actions = headerActions,
        .onSelectAll =
            [guard] {
                if (guard)
                    guard->onSelectionItemSelectionAllToggled();
            },
        .selectAllValue = s.isAllCampaignSelectionItemsSelected(),
        .checkboxHidden = !editable });
    layout->addWidget(head);
    auto *scroll = new QScrollArea;
    scroll->setAccessibleName(t().campaign());
    // A Tab stop of its own would show nothing: the keys scroll it by
    // moving the focus through the rows inside.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *rows = new QWidget;
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(2);
    // campaignSelectionItems() puts the list together anew on each call, so it is taken once for
    // the whole loop.
    const auto items = s.campaignSelectionItems();
    for (int i = 0; i < items.size(); ++i) {
        const CampaignSelectionItemModel item = items.at(i);
        auto *body = new ListBodyColumns;
        body->add(
            chipLeft(campaignNameHashChip(label(item.type), enumName(item.type))), Columns::type);
        // Brands, groups and excluded products come without a SKU and take the other branch, as
        // does a product whose SKU is empty: there would be nothing to copy.
        if (item.type == ItemType::product && item.sku && !item.sku->isEmpty()) {
            auto *cell = new QWidget;
            auto *line = new QHBoxLayout(cell);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(6);
            line->addWidget(kitText(*item.sku, TextStyleRole::bodyMedium, {}, 2));
            auto *copy = new GlobalCopyToClipboardButton(*item.sku);
            // The SKU is part of the accessible name so that a screen reader can tell the copy
            // buttons of different rows apart.
            copy->setAccessibleName(t().sku() + QLatin1Char(' ') + *item.sku);
            line->addWidget(copy);
            line->addStretch(1);
            body->add(cell, Columns::sku);
        } else {
            // An empty cell still fills its column; left out, the name would no longer stand under
            // its title.
            body->add(new QWidget, Columns::sku);
        }
        body->add(kitText(item.name, TextStyleRole::bodyMedium, {}, 2), Columns::name);
        body->add(chipLeft(campaignInclusionChip(item.inclusion)), Columns::inclusion);
        GlobalListItem::Args args;
        args.body = body;
        args.onTap = [] {};
        args.forwardFocus = i == 0;
        if (editable) {
            args.selectable = true;
            args.selection = s.isCampaignSelectionItemSelected(item) ? Qt::Checked : Qt::Unchecked;
            args.onSelect = [guard, item] {
                if (guard)
                    guard->onSelectionItemSelectionToggled(item);
            };
            args.actions = { GlobalListItemAction::delete_([guard, item] {
                if (guard)
                    startFlow(guard, guard->onDeleteItemFromIncludedSelection(item));
            }) };
        }
        auto *row = new GlobalListItem(std::move(args));
        row->setAccessibleName(item.name);
        rowsLayout->addWidget(row);
    }
    rowsLayout->addStretch(1);
    scroll->setWidget(rows);
    layout->addWidget(scroll, 1);
}

// One class serves both the include and the exclude button. The inclusion given here picks the
// object name, caption and icon, and later the set that the picked uids are added to, so it stays
// the same for the widget's life.
CampaignSelectProductsButtonWidget::CampaignSelectProductsButtonWidget(CampaignScreens screens,
    CampaignOpenCubit *cubit, bool autofocus, bool disabled, Inclusion inclusion, QWidget *parent)
    : QWidget(parent)
    , m_screens(screens)
    , m_cubit(cubit)
    , m_inclusion(inclusion)
{
    const bool include = inclusion == Inclusion::include;
    setObjectName(include ? QStringLiteral("campaignInclude") : QStringLiteral("campaignExclude"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A render replaces the card and deletes this widget with it, so the menu's callbacks look at
    // the guard before they start a picker.
    QPointer<CampaignSelectProductsButtonWidget> self(this);
    auto *button = new GlobalButtonOptions({ .autofocus = autofocus,
        .disabled = disabled,
        .items = { { t().products(),
                       [self] {
                           if (self)
                               startFlow(self, self->pickProducts());
                       },
                       false, false, std::nullopt },
            { t().productGroups(),
                [self] {
                    if (self)
                        startFlow(self, self->pickProductGroups());
                },
                false, false, std::nullopt },
            { t().brands(),
                [self] {
                    if (self)
                        startFlow(self, self->pickBrands());
                },
                false, false, std::nullopt } },
        .label = include ? t().include() : t().exclude(),
        .icon = include ? KitIcon::add : KitIcon::remove });
    button->setAccessibleName(include ? t().include() : t().exclude());
    layout->addWidget(button);
}

// Joins the button's caption and the menu choice into one title, the choice in lower case:
// "Include" and "Product groups" give "Include product groups".
QString CampaignSelectProductsButtonWidget::pickerTitle(const QString &choice) const
{
    const QString button = m_inclusion == Inclusion::include ? t().include() : t().exclude();
    return button + QLatin1Char(' ') + choice.toLower();
}

namespace {

// An item in neither set gets an empty widget instead of a null pointer, since the picker's cell
// callback has to return a widget for each row.
QWidget *inclusionCell(std::optional<Inclusion> inclusion)
{
    if (!inclusion)
        return new QWidget;
    return chipLeft(campaignInclusionChip(*inclusion));
}

} // namespace

// Opens the product search, waits for the choice and adds the picked products to this button's
// set. Without a product search in the screens it ends before any dialog opens. pickBrands() and
// pickProductGroups() follow the same steps.
QCoro::Task<> CampaignSelectProductsButtonWidget::pickProducts()
{
    if (!m_cubit || !m_screens.products)
        co_return;
    // A copy, not a reference: the cubit may emit while the picker is open, and the cell callbacks
    // still need the state after this function has been suspended. The chips in the picker
    // therefore show the sets as they were when it opened.
    const CampaignOpenState s = m_cubit->state();
    // Both sets count as taken, so the include picker also knows the products that are already
    // excluded, and the other way round.
    const QList<QString> taken = s.includedProductUids() + s.excludedProductUids();
    const QPointer<CampaignSelectProductsButtonWidget> self(this);
    auto picked = co_await openProductSearchSelectDialog(
        this, *m_screens.products,
        [s](QWidget *) {
            return QList<ProductSearchColumn> { { .column = { .width = 160 },
                .title = QString(),
                .cell = [s](const Product &p) {
                    // Inclusion is tested first, so a product found in both sets would show as
                    // included.
                    if (s.isProductUidIncluded(p.productUid))
                        return inclusionCell(Inclusion::include);
                    if (s.isProductUidExcluded(p.productUid))
                        return inclusionCell(Inclusion::exclude);
                    return inclusionCell(std::nullopt);
                } } };
        },
        taken, {},
        [](ProductSearchView *view) {
            // The lambda below is shared by the button and the two key bindings, and it reads the
            // selected items at the moment of confirming, not when the button is built. The guard
            // covers a call after the view is gone.
            QPointer<ProductSearchView> where(view);
            const auto confirmSelection = [where] {
                if (where)
                    closeProductPickerWith(where, where->cubit()->state().selectedItems);
            };
            auto *confirm = GlobalButtonPrimary::submit(confirmSelection);
            // The key its hint shows, anywhere in the picker.
            const auto &keys = ShortcutsHelper::defined();
            addKeyHandler(view,
                shortcutsHandler(
                    ShortcutsHelper::createBindings({ keys.submit.bind(confirmSelection),
                        keys.submitNumpad.bind(confirmSelection) })));
            return QList<QWidget *> { confirm };
        },
        pickerTitle(t().products()));
    // The order matters: m_cubit is a member, so self has to be tested before it is read, as the
    // wait may have outlived this widget. No value means that the picker was left without a
    // choice; an empty choice is treated the same way, and nothing is sent.
    if (!self || !m_cubit || !picked || picked->isEmpty())
        co_return;
    QList<QString> uids;
    for (const Product &p : *picked)
        uids << p.productUid;
    // Adding makes the cubit emit, and the render that follows schedules this widget for deletion.
    // Nothing after this call may touch a member.
    co_await m_cubit->onAddItemsToCampaignSelection(m_inclusion, ItemType::product, uids);
}

// Works as pickProducts() does, with the brand sets, but hands the picker no confirm button or
// keys of its own.
QCoro::Task<> CampaignSelectProductsButtonWidget::pickBrands()
{
    if (!m_cubit || !m_screens.brands)
        co_return;
    const CampaignOpenState s = m_cubit->state();
    // As with products, a brand in either set counts as taken in both pickers.
    const QList<QString> taken = s.includedBrandUids() + s.excludedBrandUids();
    const QPointer<CampaignSelectProductsButtonWidget> self(this);
    auto picked = co_await openBrandSearchSelectDialog(
        this, *m_screens.brands,
        [s] {
            return QList<BrandSearchColumn> { { .column = { .width = 160 },
                .title = QString(),
                .cell = [s](const Brand &b) {
                    if (s.isBrandUidIncluded(b.brandUid))
                        return inclusionCell(Inclusion::include);
                    if (s.isBrandUidExcluded(b.brandUid))
                        return inclusionCell(Inclusion::exclude);
                    return inclusionCell(std::nullopt);
                } } };
        },
        pickerTitle(t().brands()), taken);
    // As in pickProducts(), self comes first because the members can be read only while the widget
    // exists.
    if (!self || !m_cubit || !picked || picked->isEmpty())
        co_return;
    QList<QString> uids;
    for (const Brand &b : *picked)
        uids << b.brandUid;
    co_await m_cubit->onAddItemsToCampaignSelection(m_inclusion, ItemType::brand, uids);
}

// Differs from the other two pickers in that the dialog starts with the present groups marked and
// its answer is the complete new set, not an addition. With A and B marked, clearing B and marking
// C sends A and C, and B leaves the set.
QCoro::Task<> CampaignSelectProductsButtonWidget::pickProductGroups()
{
    if (!m_cubit)
        co_return;
    const CampaignOpenState s = m_cubit->state();
    // Only this button's own set is marked. Marking the groups of the other set too would send
    // them along as part of this one.
    const QList<QString> marked = m_inclusion == Inclusion::include ? s.includedProductGroupUids()
                                                                    : s.excludedProductGroupUids();
    const QPointer<CampaignSelectProductsButtonWidget> self(this);
    // The groups to choose from were loaded by the cubit together with the campaign; if they are
    // not there, the dialog gets an empty list.
    auto picked = co_await openProductGroupSelectionDialog(this, pickerTitle(t().productGroups()),
        marked, s.productGroupsData.data.value_or(QList<ProductGroup> {}));
    // An empty choice ends here just as a cancelled one does, so a call to the cubit carries at
    // least one uid.
    if (!self || !m_cubit || !picked || picked->isEmpty())
        co_return;
    QList<QString> uids;
    for (const ProductGroup &g : *picked)
        uids << g.productGroupUid;
    co_await m_cubit->onAddItemsToCampaignSelection(m_inclusion, ItemType::productGroup, uids);
}

// The campaigns, product groups and stores in screens are dereferenced at once and must be set;
// products and brands may be null, and then their pickers do not open. The cubit is a child of the
// dialog and starts loading by itself unless an initial state is given.
CampaignOpenDialog::CampaignOpenDialog(CampaignScreens screens, QString campaignUid,
    std::optional<CampaignOpenState> initialState, QWidget *parent)
    // The card draws its own name and status row; the frame's strip only
    // carries the close button.
    : GlobalDialog({ .header = new QWidget,
                       .fullHeight = true,
                       .fullWidth = true,
                       .onClose = [this] { requestCloseWithQuestion(); } },
        parent)
    , m_screens(screens)
    , m_cubit(new CampaignOpenCubit(*screens.campaigns, std::move(campaignUid),
          *screens.productGroups, *screens.stores, std::move(initialState), this))
{
    setObjectName(QStringLiteral("campaignOpenDialog"));
    setAccessibleName(t().campaign());
    setDialogKeys([this](const QKeyEvent &event) {
        const auto &keys = ShortcutsHelper::defined();
        if (keys.submit.activator().accepts(event)
            || keys.submitNumpad.activator().accepts(event)) {
            // In every status, whether or not the Activate button shows:
            // the activation dialog is also where an active campaign gets a
            // new period, and the backend judges what it is sent.
            if (!m_cubit->state().isLoaded())
                return KeyResult::ignored;
            activate();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    // react() and render() both run on each emission, also when react() has just closed the dialog
    // after a deletion, so render() has to cope with being called then.
    connect(m_cubit, &CubitBase::stateChanged, this, [this] {
        react();
        render();
    });
    // The cubit was created before the connection above, so what it emitted while starting was not
    // heard here. This first render draws the state it has reached by now.
    render();
}

// Closes the cubit while the dialog is still whole. As a child object it is deleted later, in the
// base class's destructor, when the members of this class are already gone.
CampaignOpenDialog::~CampaignOpenDialog()
{
    m_cubit->close();
}

// Acts on the difference between two states, not on the state itself. A status change, for
// example, goes from idle to in progress (overlay on), then to complete (overlay off, success
// banner), and the next emission sets it back to idle, which shows nothing.
void CampaignOpenDialog::react()
{
    const auto &now = m_cubit->state();
    const auto &before = m_cubit->previousState();
    // The five operations are taken together: if one ends and another starts in the same emission,
    // both flags are true and the overlay stays as it is. Loading does not count, as render() has
    // its own indicator for that. A new operation has to be added to both expressions, or show and
    // hide no longer pair up.
    const bool running = now.productCreateSelectionState.isInProgress()
        || now.productDeleteIncludeSelectionState.isInProgress()
        || now.campaignDeleteState.isInProgress() || now.campaignUpdateStatusState.isInProgress()
        || now.campaignDetailsUpdateState.isInProgress();
    const bool wasRunning = before.productCreateSelectionState.isInProgress()
        || before.productDeleteIncludeSelectionState.isInProgress()
        || before.campaignDeleteState.isInProgress()
        || before.campaignUpdateStatusState.isInProgress()
        || before.campaignDetailsUpdateState.isInProgress();
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    if (running && !wasRunning)
        overlay.show();
    else if (!running && wasRunning)
        overlay.hide();
    // Idle and in-progress states pass through without a banner, so the comparisons below may call
    // this on any change. An error without a text of its own gets the general one.
    const auto banner = [](const auto &state, const QString &success) {
        if (state.isError())
            GlobalBanner::showErrorBanner(state.error.value_or(t().somethingWentWrong()));
        else if (state.isComplete())
            GlobalBanner::showSuccessBanner(success);
    };
    if (now.productCreateSelectionState != before.productCreateSelectionState)
        banner(now.productCreateSelectionState, t().campaignSelectionUpdatedSuccessBannerText());
    if (now.productDeleteIncludeSelectionState != before.productDeleteIncludeSelectionState)
        banner(now.productDeleteIncludeSelectionState,
            t().campaignSelectionUpdatedSuccessBannerText());
    if (now.campaignDeleteState != before.campaignDeleteState) {
        // The loaded campaign stays in the state after its deletion, which is where the banner's
        // name comes from; if none is loaded the name is empty.
        const QString name = now.isLoaded() ? now.campaign().name : QString();
        banner(now.campaignDeleteState, t().campaignDeletedSuccessBannerText(name));
        // A failed deletion shows its banner and leaves the card open; a completed one closes it,
        // as the campaign no longer exists.
        if (now.campaignDeleteState.isComplete()) {
            closeWithoutResult();
            return;
        }
    }
    // The success text is put together before banner() looks at the state, so also while the
    // change is in progress or after it failed. The fallback covers those cases, where there may
    // be no status to name.
    if (now.campaignUpdateStatusState != before.campaignUpdateStatusState)
        banner(now.campaignUpdateStatusState,
            t().campaignStatusUpdatedSuccessBannerText(
                label(now.campaignUpdateStatusState.data.value_or(CampaignStatusENUM::unknown))));
    if (now.campaignDetailsUpdateState != before.campaignDetailsUpdateState)
        banner(now.campaignDetailsUpdateState, t().campaignUpdatedSuccessBannerText());
}

// Replaces the content with the error, the loading indicator or the card. The error is tested
// first because isLoaded() is false for it as well, and a failed load would otherwise look like
// one still going on.
void CampaignOpenDialog::render()
{
    const auto &s = m_cubit->state();
    QWidget *next = nullptr;
    if (s.campaignData.isError()) {
        QPointer<CampaignOpenCubit> cubit(m_cubit);
        next = GlobalErrorWidget::retry(
            [cubit] {
                if (cubit)
                    startFlow(cubit, cubit->onInit());
            },
            t().somethingWentWrong(), { .subtitle = s.campaignData.error.value_or(QString()) });
        next->setObjectName(QStringLiteral("campaignOpenError"));
    } else if (!s.isLoaded()) {
        next = new GlobalWorkingIndicatorWidget(50);
        next->setObjectName(QStringLiteral("campaignOpenLoading"));
    } else {
        next = buildCard();
    }
    // The old content may hold the very button whose click led to this emission, so it is hidden
    // at once but deleted only when control is back in the event loop.
    if (m_shown) {
        m_shown->hide();
        m_shown->deleteLater();
    }
    setContent(next);
    m_shown = next;
}

// Needs a loaded state, since campaign() dereferences the data without a check. The selection area
// has the only stretch and takes the height that the rows above it leave.
QWidget *CampaignOpenDialog::buildCard()
{
    const Campaign &c = m_cubit->state().campaign();
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("campaignCard"));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header(c));
    layout->addSpacing(16);
    layout->addWidget(infoRow(c));
    layout->addSpacing(20);
    layout->addWidget(buildActionRow());
    layout->addSpacing(20);
    layout->addWidget(buildSelectionArea(), 1);
    return card;
}

void CampaignOpenDialog::fadeInOnChange(QWidget *row)
{
    // The row is rebuilt on every state; only a change of what it offers
    // fades the new content in.
    const auto &s = m_cubit->state();
    const Campaign &c = s.campaign();
    // The key joins status, type, whether rows are marked and whether the campaign can continue.
    // Marking a first row turns its third part from 0 to 1, and the new row fades in; marking a
    // second leaves the key as it was, and the row is swapped without a fade.
    const QString key = QStringLiteral("%1/%2/%3/%4")
                            .arg(int(c.status))
                            .arg(int(c.type))
                            .arg(s.isAnyCampaignSelectionItemSelected())
                            .arg(s.canContinue());
    // The first row of a dialog has no earlier key and appears without a fade. The key is stored
    // before the return, so that the next row is compared with this one.
    const bool changed = !m_actionRowKey.isEmpty() && key != m_actionRowKey;
    m_actionRowKey = key;
    if (!changed)
        return;
    auto *effect = new QGraphicsOpacityEffect(row);
    effect->setOpacity(0.0);
    row->setGraphicsEffect(effect);
    // The animation is a child of the row, and the row owns the effect, so a render in the middle
    // of a fade takes them down together.
    auto *fade = new QPropertyAnimation(effect, "opacity", row);
    fade->setObjectName(QStringLiteral("campaignActionRowFade"));
    fade->setDuration(200);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // A finished fade takes the effect off, so that the row draws as any other.
    QObject::connect(
        fade, &QAbstractAnimation::finished, row, [row] { row->setGraphicsEffect(nullptr); });
    KitAnimations::run(fade);
}

// While rows are marked, the action row offers their deletion and nothing else. Otherwise the type
// decides between the include and exclude buttons and the price list, and the status decides what
// is enabled and what stands at the right end.
QWidget *CampaignOpenDialog::buildActionRow()
{
    const auto &s = m_cubit->state();
    const Campaign &c = s.campaign();
    const bool isNew = c.status == CampaignStatusENUM::new_;
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("campaignActionRow"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(16);
    QPointer<CampaignOpenDialog> self(this);
    // Turns a member coroutine into a button callback. The task is created on the click, not here,
    // and only if the dialog still exists; data() is needed because QPointer has no ->* operator.
    const auto run = [self](QCoro::Task<> (CampaignOpenDialog::*step)()) {
        return [self, step] {
            if (self)
                startFlow(self, (self.data()->*step)());
        };
    };
    if (s.isAnyCampaignSelectionItemSelected()) {
        // The deletion goes straight to the cubit, with no question in between.
        QPointer<CampaignOpenCubit> cubit(m_cubit);
        auto *remove = new GlobalButtonSecondary({ .label = t().deleteSelected(),
                                                     .icon = KitIcon::deleteOutline,
                                                     .destructive = true,
                                                     .autofocus = true },
            [cubit] {
                if (cubit)
                    startFlow(cubit, cubit->onDeleteSelectedItemsFromSelection());
            });
        remove->setObjectName(QStringLiteral("campaignDeleteSelected"));
        line->addWidget(remove);
        line->addStretch(1);
        // This early exit also records its key; without it, the change to the marked row and back
        // would not be noticed.
        fadeInOnChange(row);
        return row;
    }
    // For this type the first focus follows the status: the include button while the campaign is
    // new, the status menu while it is active, and the rules button once it is closed.
    if (c.type == CampaignTypeENUM::campaign) {
        line->addWidget(new CampaignSelectProductsButtonWidget(
            m_screens, m_cubit, isNew, !isNew, Inclusion::include));
        line->addWidget(new CampaignSelectProductsButtonWidget(
            m_screens, m_cubit, false, !isNew, Inclusion::exclude));
    } else {
        auto *open = new GlobalButtonSecondary(
            { .label = t().openPricelist(), .icon = KitIcon::link, .autofocus = true },
            run(&CampaignOpenDialog::runPricelist));
        open->setObjectName(QStringLiteral("campaignOpenPricelist"));
        line->addWidget(open);
    }
    auto *rules
        = new GlobalButtonSecondary({ .label = t().campaignDiscountAndRulesButtonLabel(),
                                        .icon = KitIcon::list,
                                        .autofocus = c.status == CampaignStatusENUM::closed },
            run(&CampaignOpenDialog::runDiscountAndRules));
    rules->setObjectName(QStringLiteral("campaignDiscountAndRules"));
    // The action row's captions read whole as their tooltips where the
    // card is narrower than they are.
    showsCutCaptionAsToolTip(rules);
    line->addWidget(rules);
    // Renaming and deletion depend on the campaign being new, while the period and the stores do
    // not. The count after the stores' caption comes from the campaign itself, not from the
    // tenant's store list: three stores give " (3)".
    auto *more = new GlobalButtonOptions(
        { .items = {
              { t().campaignEditNameButtonLabel(), run(&CampaignOpenDialog::runRename), false,
                  !isNew, KitIcon::edit },
              { t().campaignEditTimePeriodButtonLabel(), run(&CampaignOpenDialog::runPeriod), false,
                  false, KitIcon::calendarMonth },
              { t().stores() + QStringLiteral(" (") + QString::number(c.stores.size())
                      + QLatin1Char(')'),
                  run(&CampaignOpenDialog::runStores), false, false, KitIcon::store },
              { t().delete_(), run(&CampaignOpenDialog::runDelete), true, !isNew,
                  KitIcon::deleteOutline },
          } });
    more->setObjectName(QStringLiteral("campaignMoreOptions"));
    line->addWidget(more);
    line->addStretch(1);
    // A new campaign gets the Activate button, disabled until canContinue() is true, and an active
    // one the menu for closing or deactivating. In any other status this end of the row stays
    // empty.
    if (isNew) {
        auto *activateButton = new GlobalButtonPrimary(
            { .label = t().campaignActivateButtonLabel(),
                .shortcutLabel = ShortcutsHelper::defined().submit.label(),
                .disabled = !s.canContinue() },
            [self] {
                if (self)
                    self->activate();
            });
        activateButton->setObjectName(QStringLiteral("campaignActivate"));
        showsCutCaptionAsToolTip(activateButton);
        line->addWidget(activateButton);
    } else if (c.status == CampaignStatusENUM::active) {
        auto *status = new GlobalButtonOptions({ .autofocus = true,
            .filled = true,
            .items = { { t().campaignCloseButtonLabel(), run(&CampaignOpenDialog::runClose), false,
                           false, std::nullopt },
                { t().campaignDeactivateButtonLabel(), run(&CampaignOpenDialog::runDeactivate),
                    false, false, std::nullopt } },
            .label = t().campaignChangeStatusButtonLabel(),
            .icon = KitIcon::edit });
        status->setObjectName(QStringLiteral("campaignChangeStatus"));
        showsCutCaptionAsToolTip(status);
        line->addWidget(status);
    }
    fadeInOnChange(row);
    return row;
}

// The type is tested before the selection, so a price-list campaign gets its hint and not the
// message about missing products.
QWidget *CampaignOpenDialog::buildSelectionArea()
{
    const auto &s = m_cubit->state();
    if (s.campaign().type != CampaignTypeENUM::campaign) {
        auto *hint = new QWidget;
        auto *layout = new QVBoxLayout(hint);
        layout->addStretch(1);
        layout->addWidget(kitText(t().campaignOpenPricelistHintText(), TextStyleRole::bodyLarge), 0,
            Qt::AlignHCenter);
        layout->addStretch(1);
        return hint;
    }
    if (!s.hasCampaginSelectionItems())
        return emptyHint();
    return new CampaignSelectionItemListWidget(m_cubit);
}

// Reached from the Activate button and from the submit keys. The activation dialog works on a
// loaded campaign, so the call does nothing before that.
void CampaignOpenDialog::activate()
{
    if (!m_cubit->state().isLoaded())
        return;
    startFlow(this, runActivate());
}

// The question names the campaign and its status, so before the load is complete the dialog closes
// without asking. m_asking keeps a second close request from opening another question on top of
// the first.
void CampaignOpenDialog::requestCloseWithQuestion()
{
    if (m_asking)
        return;
    if (!m_cubit->state().isLoaded()) {
        closeWithoutResult();
        return;
    }
    startFlow(this, runAskClose());
}

// Called with a loaded campaign, which requestCloseWithQuestion() has checked. The flag is set
// before the wait and taken back after it, so a "no" lets the user ask to close again.
QCoro::Task<> CampaignOpenDialog::runAskClose()
{
    m_asking = true;
    const QPointer<CampaignOpenDialog> self(this);
    // The question names what is being closed and the status it keeps (a
    // draft stays one): closing here changes nothing on the campaign.
    const Campaign &campaign = m_cubit->state().campaign();
    // The texts are put together before the wait. campaign refers into the cubit's state, which an
    // emission may replace while the question is open, so it must not be read after the co_await.
    GlobalConfirmDialogOptions question;
    question.title = campaign.name.isEmpty() ? t().campaign() : campaign.name;
    question.bodyText = t().status() + QStringLiteral(": ") + label(campaign.status);
    const auto answer = co_await GlobalConfirmDialog::open(
        this, GlobalConfirmDialogType::saveAndClose, std::move(question));
    if (!self)
        co_return;
    // A member, so it is written only after the check of self. A question left without an answer
    // counts as "no" below.
    m_asking = false;
    if (answer.value_or(false))
        closeWithoutResult();
}

// The activation dialog is handed the cubit and returns nothing that is used here; an outcome
// reaches the card as an emission, through react() and render(). Renaming and changing the period
// work the same way.
QCoro::Task<> CampaignOpenDialog::runActivate()
{
    co_await CampaignActivateDialog::open(this, m_cubit);
}

QCoro::Task<> CampaignOpenDialog::runRename()
{
    co_await CampaignChangeNameDialog::open(this, m_cubit);
}

QCoro::Task<> CampaignOpenDialog::runPeriod()
{
    co_await CampaignChangeValidDateRangeDialog::open(this, m_cubit);
}

// Opens the store selection with the campaign's stores marked, out of the tenant's stores the
// cubit has loaded. What goes to the cubit is the full list of chosen stores, not the difference:
// with A and B marked, swapping B for C sends A and C.
QCoro::Task<> CampaignOpenDialog::runStores()
{
    const QPointer<CampaignOpenDialog> self(this);
    // A reference into the cubit's state, good for preparing the dialog's arguments. After the
    // wait it may be out of date, and the code below works on the answer alone.
    const auto &s = m_cubit->state();
    QList<QString> marked;
    for (const CampaignStore &store : s.campaign().stores)
        marked << store.storeUid;
    auto chosen = co_await openStoreSelectionDialog(this, *m_screens.stores, marked,
        s.storesData.data.value_or(QList<Store> {}), t().stores(),
        { .showCampaignStoreWarning = true });
    // No value means that the dialog was left without a choice, and the stores stay as they are.
    if (!self || !chosen)
        co_return;
    QList<QString> uids;
    for (const Store &store : *chosen)
        uids << store.storeUid;
    // The selection refuses an empty choice; a campaign never loses all
    // its stores through the card.
    if (uids.isEmpty())
        co_return;
    co_await m_cubit->onStoreUidsChanged(uids);
}

// Self is tested before m_cubit is read, since the dialog may have gone while the question was
// open. On success react() closes the dialog during the last co_await, so nothing that uses a
// member may follow it.
QCoro::Task<> CampaignOpenDialog::runDelete()
{
    const QPointer<CampaignOpenDialog> self(this);
    const auto answer = co_await GlobalConfirmDialog::open(
        this, GlobalConfirmDialogType::delete_, { .bodyText = t().campaignDeleteButtonLabel() });
    if (self && answer.value_or(false))
        co_await m_cubit->onCampaignDeleted();
}

// No status change leads out of closed, so a "yes" here cannot be taken back on the card; hence
// the question first. No answer counts as "no".
QCoro::Task<> CampaignOpenDialog::runClose()
{
    const QPointer<CampaignOpenDialog> self(this);
    const auto answer = co_await GlobalConfirmDialog::open(
        this, GlobalConfirmDialogType::confirm, { .bodyText = t().campaignCloseButtonLabel() });
    if (self && answer.value_or(false))
        co_await m_cubit->onCampaignClosed();
}

// Takes an active campaign back to new, which makes the include and exclude buttons, renaming and
// deletion available again in buildActionRow().
QCoro::Task<> CampaignOpenDialog::runDeactivate()
{
    const QPointer<CampaignOpenDialog> self(this);
    const auto answer = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::confirm,
        { .title = t().campaignDeactivateButtonLabel(),
            .bodyText = t().campaignMakeInactiveConfirmDialogText() });
    if (self && answer.value_or(false))
        co_await m_cubit->onCampaignDeactivated();
}

// Unlike the other dialogs, this one returns the saved campaign. It has to be handed to the cubit
// here for the card to show the new values; without a value the state is left alone.
QCoro::Task<> CampaignOpenDialog::runDiscountAndRules()
{
    const QPointer<CampaignOpenDialog> self(this);
    auto saved = co_await CampaignDiscountAndRulesDialog::open(this, m_screens, m_cubit);
    if (self && saved)
        m_cubit->onCampaignUpdated(*saved);
}

QCoro::Task<> CampaignOpenDialog::runPricelist()
{
    // Copied out of the state, so that the uid stays valid while the price list is open, whatever
    // the cubit emits meanwhile.
    const QString uid = m_cubit->state().campaign().pricelist.pricelistUid;
    // A price-list campaign without a price list has nothing to open.
    if (uid.isEmpty())
        co_return;
    co_await openCampaignPricelist(this, uid);
}

// Shows the card and completes when it has closed. Giving no initial state is what makes the cubit
// load the campaign by itself. The result is dropped: changes were already sent through the cubit
// while the card was open.
QCoro::Task<> CampaignOpenDialog::open(
    QWidget *context, CampaignScreens screens, QString campaignUid)
{
    co_await GlobalDialog::awaitResult<bool>(
        new CampaignOpenDialog(std::move(screens), std::move(campaignUid), std::nullopt, context));
}
