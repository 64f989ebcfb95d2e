// The campaign screens over made-up campaigns (no backend linked, so the
// lists stay empty): the campaigns page and its filter, the card of a new
// campaign with and without a selection and with marked rows, of an active,
// a closed and a price-list campaign, the rename and period dialogs, the
// discount and rules editable and read-only, the group tree while
// filtering, and the brand search.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/brand_repository.h"
#include "data/repository/campaign_repository.h"
#include "data/repository/customer_group_repository.h"
#include "data/repository/price_repository.h"
#include "data/repository/product_group_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/store_repository.h"
#include "features/campaigns/campaign_open/campaign_discount_and_rules_dialog.h"
#include "features/campaigns/campaign_open/campaign_open_dialog.h"
#include "features/campaigns/campaign_open/campaign_small_dialogs.h"
#include "features/campaigns/create/campaign_create_dialog.h"
#include "features/campaigns/search/campaign_search_cubit.h"
#include "features/campaigns/search/campaign_search_view.h"
#include "features/paging/global_filter_dialog.h"
#include "features/products/brand_search/brand_search.h"
#include "features/products/product_group_selection/product_group_selection.h"
#include "ui/dialogs/global_confirm_dialog.h"

#include <QPointer>

namespace {

// Builds the campaign widgets shown in the gallery from data made in code. One shared set of
// repositories over a single API client serves all of them. A sample campaign is turned into a
// state that already counts as loaded, and that state is handed to a card or to the cubit behind a
// small dialog, so the campaign is there from the start. The section list at the end pairs a key
// and a title with a builder, and a widget comes into being only when its builder is called.
struct GalleryCampaigns {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // repositories below dereference clients->coreApi in their initialisers.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    CampaignRepository campaigns { *clients->coreApi };
    ProductGroupRepository groups { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    CustomerGroupRepository customerGroups { *clients->coreApi };
    PriceRepository prices { *clients->coreApi };
    ProductRepository products { *clients->coreApi };
    BrandRepository brands { *clients->coreApi };

    // The pointers lead into this object, so the result is usable only as long as the object
    // lives. The values are matched to the fields of CampaignScreens by position, so a new
    // repository has to go in at the matching place.
    CampaignScreens screens()
    {
        return { &campaigns, &groups, &stores, &customerGroups, &prices, &products, &brands };
    }
};

GalleryCampaigns &gallery()
{
    // Made on the first call and never deleted, so the pointers from screens() and the references
    // held by cubits stay valid for every dialog, also while the program shuts down.
    static GalleryCampaigns *made = new GalleryCampaigns;
    return *made;
}

// Each call returns a new value with the same uid and the same base fields. Only the status, the
// price list and the selection vary, so a difference between two cards comes from those arguments.
Campaign campaign(CampaignStatusENUM status, CampaignTypeENUM type, bool withSelection)
{
    Campaign c;
    c.campaignUid = QStringLiteral("demo-campaign-winter");
    c.name = QStringLiteral("Vintersalg jakker");
    c.displayName = QStringLiteral("Vintersalg");
    c.status = status;
    c.type = type;
    c.discountType = CampaignDiscountTypeENUM::qualifiedProduct;
    c.discountPercent = 2000;
    // The period does not follow the status: an active and a closed campaign carry these same
    // dates. With no time zone given, both ends are in local time.
    c.validFrom = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
    c.validTo = QDateTime(QDate(2026, 2, 28), QTime(23, 59));
    c.priority = 1;
    c.maxUsage = 2;
    c.quantityThreshold = 200;
    c.stores = { { QStringLiteral("demo-store"), QStringLiteral("Demo Store Oslo") },
        { QStringLiteral("demo-store-bergen"), QStringLiteral("Demo Store Bergen") } };
    // Only the name changes along with the price list; displayName keeps the text set above for
    // this type too.
    if (type == CampaignTypeENUM::pricelist) {
        c.pricelist = { QStringLiteral("demo-pricelist-1"), QStringLiteral("Ukens priser") };
        c.name = QStringLiteral("Ukens priser");
    }
    // Gives five entries: two products and a brand included, one product and one product group
    // excluded. Without it the selection stays empty, which is what the card without a selection
    // shows.
    if (withSelection) {
        c.selection.include.products = {
            { QStringLiteral("p-1"), QStringLiteral("Letto jakke herre"), QStringLiteral("10007") },
            { QStringLiteral("p-2"), QStringLiteral("Falketind Gore-Tex jakke"),
                QStringLiteral("10021") }
        };
        c.selection.exclude.products = { { QStringLiteral("p-3"),
            QStringLiteral("Crew seilerjakke"), QStringLiteral("10035") } };
        c.selection.include.brands = { { QStringLiteral("b-1"), QStringLiteral("Devold") } };
        c.selection.exclude.productGroups
            = { { QStringLiteral("g-1"), QStringLiteral("Ski og smøring") } };
    }
    return c;
}

// Wraps the campaign as data already read. The product groups and stores are complete with empty
// lists, which is a finished read with no rows and not one still under way.
CampaignOpenState stateOf(const Campaign &c, bool marked = false)
{
    CampaignOpenState s;
    s.campaignData = AsyncData<Campaign>::complete(c);
    s.productGroupsData = AsyncData<QList<ProductGroup>>::complete({});
    s.storesData = AsyncData<QList<Store>>::complete({});
    // The rows are worked out by the state itself, so this has to come after campaignData is set.
    if (marked) {
        const auto rows = s.campaignSelectionItems();
        // QList::at() needs a valid index, so marking takes a campaign with at least four rows.
        // Pass marked only together with a campaign made with its selection; one without has
        // nothing to mark.
        s.selectedCampaignSelectionItems = { rows.at(0), rows.at(3) };
    }
    return s;
}

// The uid and the state come from the same campaign, so the two agree. The dialog is returned
// without a parent, and its lifetime is up to the caller.
QWidget *card(const Campaign &c, bool marked = false)
{
    auto *dialog = new CampaignOpenDialog(gallery().screens(), c.campaignUid, stateOf(c, marked));
    dialog->resize(1300, 800);
    return dialog;
}

// A state holder for the small dialogs, kept for the life of the program.
CampaignOpenCubit *cardCubit(const Campaign &c)
{
    // Reachable for the life of the program, as the dialogs over it.
    static auto *kept = new QList<CampaignOpenCubit *>;
    // A new cubit for each call, so the rename, period and activate dialogs do not share a state
    // and a change in one does not show in another.
    auto *cubit = new CampaignOpenCubit(
        gallery().campaigns, c.campaignUid, gallery().groups, gallery().stores, stateOf(c));
    *kept << cubit;
    return cubit;
}

// The name is read as UTF-8 since the group names hold letters such as ø, which take two bytes and
// would come out as two wrong characters if read as Latin-1. The uids are plain ASCII, so Latin-1
// is enough there.
ProductGroup group(const char *uid, const char *name, const char *parent = "")
{
    ProductGroup g;
    g.productGroupUid = QString::fromLatin1(uid);
    g.name = QString::fromUtf8(name);
    g.parentUid = QString::fromLatin1(parent);
    return g;
}

QWidget *groupTree()
{
    // Two trees: "f" with the children "j", "u" and "s", and "k" with the child "kk". Each parent
    // stands before its children.
    const QList<ProductGroup> groups { group("f", "Friluft"), group("j", "Jakker", "f"),
        group("u", "Ull og undertøy", "f"), group("s", "Ski og smøring", "f"),
        group("k", "Kjøkken"), group("kk", "Kokekar", "k") };
    auto *cubit = new ProductGroupSelectionCubit(groups, { QStringLiteral("j") });
    // Set before the view is made, so the view starts out over a cubit that is already filtering.
    // Of the six names only "Jakker" contains "ja" when case is ignored, and it is also the
    // preselected group.
    cubit->onSearchTextChanged(QStringLiteral("ja"));
    auto *view = new ProductGroupSelectionView(cubit, [](QList<ProductGroup>) {});
    // The view needs the cubit in its constructor, so the parent can be set only afterwards. From
    // here the cubit is deleted with the view.
    cubit->setParent(view);
    view->resize(700, 500);
    return view;
}

} // namespace

QList<GallerySection> campaignsGallerySections()
{
    using S = CampaignStatusENUM;
    using T = CampaignTypeENUM;
    return {
        { QStringLiteral("campaigns-page"), QStringLiteral("Campaigns page, empty"),
            [] {
                auto *page = new CampaignsPage(gallery().screens());
                page->resize(1300, 700);
                // The cast makes the lambda return QWidget * and not the type of the page.
                return static_cast<QWidget *>(page);
            } },
        { QStringLiteral("campaign-filter-dialog"), QStringLiteral("Campaign filter"),
            [] {
                // Made at the first opening and reused by later ones, so the filter dialog is
                // always built over the same cubit and whatever state it then holds.
                static auto *cubit = new CampaignInfinitePaginationCubit(gallery().campaigns);
                return static_cast<QWidget *>(CampaignSearchFilterDialog::build(nullptr, cubit));
            } },
        { QStringLiteral("campaign-create-dialog"), QStringLiteral("Create campaign, loading"),
            [] { return static_cast<QWidget *>(new CampaignCreateDialog(gallery().screens())); } },
        { QStringLiteral("campaign-create-dialog-pricelist"),
            QStringLiteral("Create campaign, a price-list campaign"),
            [] {
                // Loaded from the stand-in: the type's fields show only once
                // the stores and price lists are in.
                return gallery_backend::linked([] {
                    auto *dialog = new CampaignCreateDialog(gallery().screens());
                    // The type is changed through the cubit once the dialog is ready, not right
                    // after construction. The callback returns true as it has nothing further to
                    // wait for.
                    gallery_backend::whenReady(dialog, [dialog] {
                        dialog->cubit()->onCampaignTypeChanged(CampaignTypeENUM::pricelist);
                        return true;
                    });
                    return static_cast<QWidget *>(dialog);
                });
            } },
        { QStringLiteral("campaign-card-new"),
            QStringLiteral("Campaign card, new with a selection"),
            [] { return card(campaign(S::new_, T::campaign, true)); } },
        { QStringLiteral("campaign-card-new-empty"),
            QStringLiteral("Campaign card, new without a selection"),
            [] { return card(campaign(S::new_, T::campaign, false)); } },
        { QStringLiteral("campaign-card-marked"), QStringLiteral("Campaign card, marked rows"),
            [] { return card(campaign(S::new_, T::campaign, true), true); } },
        { QStringLiteral("campaign-card-active"), QStringLiteral("Campaign card, active"),
            [] { return card(campaign(S::active, T::campaign, true)); } },
        { QStringLiteral("campaign-card-closed"), QStringLiteral("Campaign card, closed"),
            [] { return card(campaign(S::closed, T::campaign, true)); } },
        { QStringLiteral("campaign-card-pricelist"),
            QStringLiteral("Campaign card, price-list campaign"),
            [] { return card(campaign(S::new_, T::pricelist, false)); } },
        { QStringLiteral("campaign-rename-dialog"), QStringLiteral("Edit name"),
            [] {
                return static_cast<QWidget *>(
                    new CampaignChangeNameDialog(cardCubit(campaign(S::new_, T::campaign, true))));
            } },
        { QStringLiteral("campaign-period-dialog"), QStringLiteral("Edit time period"),
            [] {
                return static_cast<QWidget *>(CampaignDateRangeDialog::build(
                    nullptr, cardCubit(campaign(S::new_, T::campaign, true)), false));
            } },
        { QStringLiteral("campaign-activate-dialog"), QStringLiteral("Activate campaign"),
            [] {
                // The last argument is all that sets this entry apart from the time period one:
                // true here, false there, over the same new campaign.
                return static_cast<QWidget *>(CampaignDateRangeDialog::build(
                    nullptr, cardCubit(campaign(S::new_, T::campaign, true)), true));
            } },
        { QStringLiteral("campaign-rules-editable"),
            QStringLiteral("Discount and rules, new campaign"),
            [] {
                return static_cast<QWidget *>(new CampaignDiscountAndRulesDialog(
                    gallery().screens(), campaign(S::new_, T::campaign, true)));
            } },
        { QStringLiteral("campaign-rules-read-only"),
            QStringLiteral("Discount and rules, active campaign"),
            [] {
                // The same dialog and selection as in the editable entry; only the status differs,
                // active here and new there.
                return static_cast<QWidget *>(new CampaignDiscountAndRulesDialog(
                    gallery().screens(), campaign(S::active, T::campaign, true)));
            } },
        { QStringLiteral("product-group-tree-filtering"),
            QStringLiteral("Product groups while filtering"), groupTree },
        { QStringLiteral("brand-search"), QStringLiteral("Brand search"),
            [] {
                // Takes the brand repository alone and not the whole set of screens. The list of
                // taken brands is empty, so no brand is named as taken.
                auto *view = new BrandSearchView(gallery().brands, { .takenBrandUids = {} });
                view->resize(900, 500);
                return static_cast<QWidget *>(view);
            } },
    };
}
