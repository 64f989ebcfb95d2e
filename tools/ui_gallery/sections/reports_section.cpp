// The drill-down reports in their states: the quick totals and the seller
// report on every level (stores or sellers with totals, product groups,
// products, a product's orders, an invoice order and a cash order), an
// empty level, a level whose load failed (the level before it stays), the
// seller report's store list and its seller level with a search (one that
// finds sellers and one that finds none); the cash control and Z report
// dialogs as they open. The drill-down's state holders are linked to no
// backend, their states are shown straight; the store lists and the
// document dialogs read the demo tenant's stores and tills from the
// in-process stand-in, as the demo administrator.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/order_repository.h"
#include "data/repository/reports_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/till_repository.h"
#include "features/reports/pdf_report_dialogs.h"
#include "features/reports/report_dialogs.h"
#include "features/reports/turnover_report_content.h"
#include "l10n/localizations.h"

namespace {

// Builds the report entries of the gallery, mostly by showing hand-made states in real dialogs.
// state() makes the state of one drill-down level, with figures() deriving each row's amounts from
// its turnover. quickTotals() and sellerReport() close the dialog's cubit and render that state
// into its content, the latter after swapping the start of the trail. The store list and the two
// document dialogs keep their own loading and are built inside gallery_backend::linked() instead.
// All dialogs share these repositories, whose clients must be declared first because the other
// members are built from them.
struct GalleryReports {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    OrderRepository orders { *clients->coreApi };
    ReportsRepository reports { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    TillRepository tills { *clients->coreApi };
};

// Made on the first call and left allocated until the process ends, so a dialog that is still open
// at exit does not lose its repositories.
GalleryReports &reportRepositories()
{
    static GalleryReports *made = new GalleryReports;
    return *made;
}

// Only the role is set; the other fields of the user keep their defaults.
TenantUser administrator()
{
    TenantUser admin;
    admin.tenantRole = TenantRoleENUM::admin;
    return admin;
}

ReportDialogContext context()
{
    auto &r = reportRepositories();
    return { r.orders, r.reports, r.stores, QStringLiteral("demo-tenant") };
}

// The context for the cash control and Z report dialogs. Besides the tenant it names a store, and
// the user is assigned after the positional values.
PdfReportDialogContext documentContext()
{
    auto &r = reportRepositories();
    PdfReportDialogContext c { r.reports, r.stores, r.tills, QStringLiteral("demo-tenant"),
        QStringLiteral("demo-store") };
    c.tenantUser = administrator();
    return c;
}

// Derives a whole row from its turnover. For 3456780 the revenue is 1590118, the discount 103703,
// the cost 1866662 and the count 53, all cut down to whole numbers. The row is taken by value, so
// fields the caller has set, such as hasChildren or vatAmount, are carried through.
template <class Row> TurnoverReport figures(Row row, const QString &name, qint64 turnover)
{
    row.turnoverAmount = turnover;
    row.revenueAmount = turnover * 46 / 100;
    // 46 percent in hundredths, matching the factor on the line above; the two have to be changed
    // together.
    row.revenuePercent = 4600;
    row.discountAmount = turnover * 3 / 100;
    // Taken as the remainder and not as 54 percent, so revenue and cost add up to the turnover
    // exactly in spite of the rounding.
    row.costAmount = turnover - row.revenueAmount;
    TurnoverReport report;
    // The typed row is stored next to the plain amounts copied below, so both have to show the
    // same figures. It is assigned once the row is complete.
    report.item = row;
    report.name = name;
    report.turnoverAmount = row.turnoverAmount;
    report.revenueAmount = row.revenueAmount;
    report.revenuePercent = row.revenuePercent;
    report.discountAmount = row.discountAmount;
    report.costAmount = row.costAmount;
    report.count = turnover / 65000;
    return report;
}

// Leaves the last two fields of the breadcrumb empty. sellerReport() writes its seller's
// breadcrumb out in full because that one carries an id.
TurnoverReportBreadcrumb crumb(TurnoverBreadcrumbKind kind, const QString &text)
{
    return { kind, text, {}, {} };
}

// The first six are levels of the drill-down. The last two are variations: empty is the products
// level without rows, and failed is the stores level with an error on top.
enum class Level { stores, groups, products, orders, invoice, cash, empty, failed };

// Walks down the drill-down, adding breadcrumbs and replacing the rows on the way, and returns at
// the level asked for. The trail has 1 entry for stores, 2 for groups, 4 for products and empty, 5
// for orders and 6 for a single order. The rows agree across levels: the three groups add up to
// 3456780, the turnover of the Oslo store, and the three orders to 380246, that of their product.
TurnoverReportBaseState state(Level level)
{
    using K = TurnoverBreadcrumbKind;
    TurnoverReportBaseState s;
    s.status = AsyncStatus::complete;
    s.dateRange = DateRange::today();
    s.sortField = TurnoverReportSortField::turnover;
    s.sortDirection = TurnoverReportSortDirection::descending;
    s.breadcrumbs = { crumb(K::root, t().stores()) };
    s.reportNameColumnLabel = t().store();
    // Sums whatever rows the state holds at the moment of the call, so it has to be called after
    // the rows are assigned. The three stores give a turnover of 7777755 and 119 orders.
    const auto total = [&s] {
        ReportTurnoverTotal t;
        for (const auto &r : s.reports) {
            t.turnoverAmount += r.turnoverAmount;
            t.revenueAmount += r.revenueAmount;
            t.discountAmount += r.discountAmount;
            t.costAmount += r.costAmount;
            t.orderCount += r.count;
        }
        // Every row from figures() has this same percentage, so it holds for the sum as well and
        // is not added up.
        t.revenuePercent = 4600;
        s.total = t;
    };
    if (level == Level::stores || level == Level::failed) {
        s.reports = { figures(StoreReportTurnover {}, QStringLiteral("Demo Store Oslo"), 3456780),
            figures(StoreReportTurnover {}, QStringLiteral("Demo Store Bergen"), 2419746),
            figures(StoreReportTurnover {}, QStringLiteral("Demo Store Trondheim"), 1901229) };
        total();
        // Only the status and the message change. The rows, the total and the trail stay, which is
        // what lets the stores remain visible behind the error.
        if (level == Level::failed) {
            s.status = AsyncStatus::error;
            s.errorMessage = QStringLiteral("You do not have access to the reports of this store");
        }
        return s;
    }
    s.breadcrumbs << crumb(K::store, QStringLiteral("Demo Store Oslo"));
    // The column is named after what the rows are, one level below the last breadcrumb: below a
    // store come product groups.
    s.reportNameColumnLabel = t().productGroup();
    if (level == Level::groups) {
        ProductGroupReportTurnover g;
        // Set for the first two groups only; the third is built from a fresh row, so the level
        // shows both kinds.
        g.hasChildren = true;
        s.reports = { figures(g, QStringLiteral("Klær"), 1728390),
            figures(g, QStringLiteral("Sko"), 1037034),
            figures(ProductGroupReportTurnover {}, QStringLiteral("Tilbehør"), 691356) };
        total();
        return s;
    }
    s.breadcrumbs << crumb(K::productGroup, QStringLiteral("Klær"))
                  << crumb(K::productGroup, QStringLiteral("Jakker"));
    s.reportNameColumnLabel = t().product();
    // Returns without calling total(), so the state has no rows and its total stays as it was
    // created.
    if (level == Level::empty) {
        s.reports = {};
        return s;
    }
    if (level == Level::products) {
        s.reports = { figures(TurnoverResponseItem {}, QStringLiteral("Regnjakke Bergen"), 380246),
            figures(TurnoverResponseItem {}, QStringLiteral("Dunjakke Tromsø"), 311110) };
        total();
        return s;
    }
    s.breadcrumbs << crumb(K::product, QStringLiteral("Regnjakke Bergen"));
    s.reportNameColumnLabel = t().order();
    // The order numbers serve as row names. These rows and their total also stay in the state for
    // the invoice and cash levels, which add the opened order to them.
    s.reports = { figures(TurnoverResponseItem {}, QStringLiteral("10200"), 129900),
        figures(TurnoverResponseItem {}, QStringLiteral("10201"), 129900),
        figures(TurnoverResponseItem {}, QStringLiteral("10202"), 120446) };
    total();
    if (level == Level::orders)
        return s;
    Order order;
    order.orderNumber = QStringLiteral("10202");
    order.createdAtRaw = QDateTime(QDate(2026, 3, 10), QTime(11, 20));
    order.settledAt = order.createdAtRaw;
    OrderItem line;
    // The line's amounts follow the same rules as figures(): 46 percent of 129900 is 59754, the
    // cost is the remaining 70146 and 3 percent discount is 3897.
    line.name = QStringLiteral("Regnjakke Bergen");
    line.quantityOrdered = 150;
    line.totalPrice = 129900;
    line.totalCost = 70146;
    line.itemGrossProfitAmount = 59754;
    line.itemGrossProfitPercentage = 4600;
    line.itemDiscountAmount = 3897;
    order.items << line;
    Settlement settlement;
    // Only invoice and cash get this far, so the else branch means cash. The invoice has a due
    // date, a voucher number and a company as customer; the cash order has a private customer's
    // first and last name instead.
    if (level == Level::invoice) {
        settlement.settlementCode = SettlementCodeENUM::invoice;
        SettlementParameterResponse due;
        due.key = QStringLiteral("DUE_DATE");
        // Passed as text, since settlement parameters are pairs of key and value.
        due.value = QStringLiteral("2026-03-24T10:00:00.000Z");
        settlement.parameters << due;
        order.voucherNumber = QStringLiteral("F-10202");
        order.customerAddress.companyName = QStringLiteral("Fjellsport Oslo AS");
        order.customerAddress.address = QStringLiteral("Kirkegata 12");
        order.customerAddress.postalCode = QStringLiteral("0153");
        order.customerAddress.city = QStringLiteral("Oslo");
    } else {
        settlement.settlementCode = SettlementCodeENUM::cash;
        order.customerAddress.firstname = QStringLiteral("Kari");
        order.customerAddress.lastname = QStringLiteral("Nordmann");
        order.customerAddress.address = QStringLiteral("Storgata 1");
        order.customerAddress.postalCode = QStringLiteral("0155");
        order.customerAddress.city = QStringLiteral("Oslo");
    }
    order.settlements << settlement;
    s.breadcrumbs << crumb(K::order, order.orderNumber);
    // The order is wrapped as already loaded, and it is copied here, so all its fields and
    // settlements have to be in place before this line.
    s.order = AsyncData<Order>::complete(order);
    s.showOrderDetails = true;
    // Back to products, because the rows of an opened order are its lines.
    s.reportNameColumnLabel = t().product();
    return s;
}

QWidget *quickTotals(Level level)
{
    auto *dialog = new QuickTotalsDialog(context());
    // The cubit is closed before the state is rendered by hand, so that the content keeps what
    // state() built. No seller level is passed, as this report has none.
    dialog->cubit()->close();
    dialog->content()->render(state(level), std::nullopt);
    return dialog;
}

// Opens the seller report past its store list, on one store, and then closes the cubit. The
// callers render their own state into the content afterwards; without that the report has nothing
// prepared to show.
SellerReportDialog *sellerReportOfOslo()
{
    auto *dialog = new SellerReportDialog(context());
    Store store;
    store.storeUid = QStringLiteral("demo-store");
    store.name = QStringLiteral("Demo Store Oslo");
    dialog->showReport(store);
    dialog->cubit()->close();
    return dialog;
}

// The quick totals' level below one seller: the trail starts at the
// sellers and that seller instead of the stores and a store.
QWidget *sellerReport(Level level)
{
    auto *dialog = sellerReportOfOslo();
    TurnoverReportBaseState s = state(level);
    // state() puts a root breadcrumb in every state, so index 0 exists. Only its text changes,
    // from stores to sellers.
    s.breadcrumbs[0] = crumb(TurnoverBreadcrumbKind::root, t().sellers());
    // The second breadcrumb is the store, if the level goes that far, and the seller takes its
    // place. The product groups and products after it are kept, so the trail is as long as in the
    // quick totals.
    if (s.breadcrumbs.size() > 1)
        s.breadcrumbs[1] = { TurnoverBreadcrumbKind::seller, QStringLiteral("Demo Seller"),
            QStringLiteral("demo-user-1002"), {} };
    dialog->content()->render(s, std::nullopt);
    return dialog;
}

// Builds the sellers' rows itself, since Level has no entry for them. The query filters the rows
// here and is also handed to the content, so the search text and the rows agree.
QWidget *sellerLevel(const QString &query)
{
    auto *dialog = sellerReportOfOslo();
    TurnoverReportBaseState s;
    s.status = AsyncStatus::complete;
    s.breadcrumbs = { crumb(TurnoverBreadcrumbKind::root, t().sellers()) };
    s.reportNameColumnLabel = t().seller();
    TenantUserReportTurnover manager;
    // Set before figures() runs, which does not touch the VAT amount and so passes it on with the
    // row.
    manager.vatAmount = 691356;
    TenantUserReportTurnover seller;
    seller.vatAmount = 845000;
    // A match anywhere in the name, ignoring case: "man" finds Demo Manager but not Demo Seller,
    // and "xyz" finds neither. An empty query is contained in every name, so both sellers are
    // listed.
    const auto shown
        = [&query](const QString &name) { return name.toLower().contains(query.toLower()); };
    if (shown(QStringLiteral("Demo Manager")))
        s.reports << figures(manager, QStringLiteral("Demo Manager"), 3456780);
    if (shown(QStringLiteral("Demo Seller")))
        s.reports << figures(seller, QStringLiteral("Demo Seller"), 4225000);
    // Computed after the filter, so the totals cover only the sellers that are listed. The values
    // are then passed on by position, with the percentage before the cost.
    const SellerLevelTotals sum = sellerLevelTotals(s.reports);
    dialog->content()->render(s,
        TurnoverReportContentWidget::SellerLevel { query,
            { sum.orderCount, sum.turnoverAmount, sum.revenueAmount, sum.discountAmount,
                sum.revenuePercent, sum.costAmount } });
    return dialog;
}

// The cubit stays open here, unlike in the other seller report entries, because the dialog has to
// load the list of stores itself.
QWidget *storeList()
{
    return gallery_backend::linked([] { return new SellerReportDialog(context()); });
}

} // namespace

QList<GallerySection> reportsGallerySections()
{
    // Each entry builds its dialog only when its lambda is called, and a new one each time.
    // Entries that go through state() or sellerLevel() need no linked() around them, because their
    // figures are already in the state.
    return {
        { QStringLiteral("quick-totals-stores"), QStringLiteral("Quick totals, stores"),
            [] { return quickTotals(Level::stores); } },
        { QStringLiteral("quick-totals-groups"), QStringLiteral("Quick totals, product groups"),
            [] { return quickTotals(Level::groups); } },
        { QStringLiteral("quick-totals-products"), QStringLiteral("Quick totals, products"),
            [] { return quickTotals(Level::products); } },
        { QStringLiteral("quick-totals-orders"), QStringLiteral("Quick totals, a product's orders"),
            [] { return quickTotals(Level::orders); } },
        { QStringLiteral("quick-totals-invoice-order"),
            QStringLiteral("Quick totals, an invoice order"),
            [] { return quickTotals(Level::invoice); } },
        { QStringLiteral("quick-totals-cash-order"), QStringLiteral("Quick totals, a cash order"),
            [] { return quickTotals(Level::cash); } },
        { QStringLiteral("quick-totals-empty"), QStringLiteral("Quick totals, an empty level"),
            [] { return quickTotals(Level::empty); } },
        { QStringLiteral("quick-totals-failed"),
            QStringLiteral("Quick totals, a failed load keeps the stores"),
            [] { return quickTotals(Level::failed); } },
        { QStringLiteral("seller-report-stores"), QStringLiteral("Seller report, the store list"),
            [] { return storeList(); } },
        { QStringLiteral("seller-report-sellers"), QStringLiteral("Seller report, sellers"),
            [] { return sellerLevel(QString()); } },
        { QStringLiteral("seller-report-search"),
            QStringLiteral("Seller report, a search over the sellers"),
            [] { return sellerLevel(QStringLiteral("man")); } },
        { QStringLiteral("seller-report-search-none"),
            QStringLiteral("Seller report, a search that finds no seller"),
            [] { return sellerLevel(QStringLiteral("xyz")); } },
        { QStringLiteral("seller-report-groups"),
            QStringLiteral("Seller report, a seller's product groups"),
            [] { return sellerReport(Level::groups); } },
        { QStringLiteral("seller-report-products"), QStringLiteral("Seller report, products"),
            [] { return sellerReport(Level::products); } },
        { QStringLiteral("seller-report-orders"),
            QStringLiteral("Seller report, a product's orders"),
            [] { return sellerReport(Level::orders); } },
        { QStringLiteral("seller-report-invoice-order"),
            QStringLiteral("Seller report, an invoice order"),
            [] { return sellerReport(Level::invoice); } },
        { QStringLiteral("seller-report-cash-order"), QStringLiteral("Seller report, a cash order"),
            [] { return sellerReport(Level::cash); } },
        { QStringLiteral("seller-report-empty"), QStringLiteral("Seller report, an empty level"),
            [] { return sellerReport(Level::empty); } },
        { QStringLiteral("cash-control-report"), QStringLiteral("Cash control report"),
            [] {
                // Both the dialog and its context are made inside the linked builder, so whatever
                // the dialog loads as it opens is requested while the link is in place.
                return gallery_backend::linked(
                    [] { return new CashControlReportDialog(documentContext()); });
            } },
        { QStringLiteral("z-report"), QStringLiteral("Z report"),
            [] {
                return gallery_backend::linked([] { return new ZReportDialog(documentContext()); });
            } },
    };
}
