// The store product filter dialog over a product-group tree of 5,000 groups
// in six levels, read from the stand-in backend: the time to open the
// dialog (built, shown and painted with the group panel open), the time of
// one tap on a top-level group (its subtree and ancestors updated in the
// search's filter, and the tree's marks redrawn), and the peak memory.
//
//   bench_filter_dialog_groups [taps]   default 20; run inside a D-Bus
//                                       session with an unlocked keychain

#include "data/repository/product_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/session/user_manager.h"
#include "features/paging/global_filter_dialog.h"
#include "features/products/search/filters/store_product_filter_panels.h"
#include "features/products/search/filters/store_product_search_filter_dialog.h"
#include "features/products/search/store_product_search_cubit.h"
#include "wire/catalogue/catalogue_reference_schemas.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Four top-level groups, each level four times the one above for five
// levels (1,364 groups), and the 3,636 that make 5,000 spread over the
// fifth level's parents as the sixth.
wire::ProductGroupListResponse sixLevels(QStringList *topLevel)
{
    wire::ProductGroupListResponse list;
    const wire::DateTime created = wire::DateTime::utc(QDate(2024, 1, 15), QTime(8, 0));
    // Each call appends one group, and callers add a parent before its children. An empty parent
    // marks a top-level group.
    const auto add = [&list, created](const QString &uid, const QString &parent) {
        wire::ProductGroupResponseSchema g;
        g.productGroupUid = uid;
        g.externalId = uid;
        g.name = QStringLiteral("Group ") + uid;
        g.parentUid = parent;
        g.createdAt = created;
        g.lastModifiedAt = created;
        g.scope = wire::ProductGroupScopeENUM::sale;
        list.items << g;
    };
    QStringList level;
    // The uid spells the path from the root: g0 is top-level, g0.3 its fourth child, g0.3.1 a
    // child of that. Siblings differ in the last number, so no uid repeats.
    for (int i = 0; i < 4; ++i) {
        level << QStringLiteral("g%1").arg(i);
        add(level.last(), QString());
    }
    *topLevel = level;
    // Children collect in a separate list because the current level is still being iterated. The
    // sizes run 16, 64, 256 and 1,024, and the last is what the sixth level hangs from.
    for (int depth = 2; depth <= 5; ++depth) {
        QStringList next;
        for (const QString &parent : std::as_const(level)) {
            for (int i = 0; i < 4; ++i) {
                next << parent + QStringLiteral(".%1").arg(i);
                add(next.last(), parent);
            }
        }
        level = next;
    }
    // Deals the remaining groups out round-robin: the remainder picks the parent and the quotient
    // numbers the child. With 1,024 parents, i = 0 gives g0.0.0.0.0.0 and i = 1024 returns to the
    // same parent for g0.0.0.0.0.1. It ends at i = 3635, so the first 564 parents get four
    // children and the others three.
    for (int i = 0; list.items.size() < 5000; ++i) {
        const QString &parent = level.at(i % level.size());
        add(parent + QStringLiteral(".%1").arg(i / level.size()), parent);
    }
    list.paging = { 1, 5000, 5000 };
    return list;
}

// Waits in slices of 5 ms that keep the event loop running, so replies and timers can arrive. The
// limit counts slices, not clock time. The condition is evaluated again for the result, so it must
// stay true once met and have no side effects.
bool waitFor(const std::function<bool()> &condition)
{
    for (int waited = 0; !condition() && waited < 30000; waited += 5)
        QTest::qWait(5);
    return condition();
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    // Text that is no number reads as 0 and is raised to 1, so the tap times below are never
    // empty.
    const int taps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    testing::DemoTenant tenant;
    testing::await(DeviceManager::instance().setDeviceInfo(wire::DeviceInfoResponseSchema::fromJson(
        QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
            .object())));
    UserManager::instance().setUser(
        { testing::DemoTenant::tenant(), testing::DemoTenant::store(), QStringLiteral("1001") });
    QStringList topLevel;
    const QByteArray groups = sixLevels(&topLevel).toJson().toText();
    // Set before the search cubit exists, as nothing after its construction asks for the groups
    // explicitly.
    tenant.backend().setOverride("GET",
        tenant.path(QStringLiteral("/tenants/{tenant}/product-groups")),
        testing::answerWith(200, groups));
    ProductRepository products(tenant.api());
    SupplierRepository suppliers(tenant.api());
    WarehouseRepository warehouses(tenant.api());

    QWidget window;
    window.resize(1400, 900);
    window.show();
    StoreProductInfinitePaginationSearchCubit search(StoreProductSearchFilter::sale(), products);
    if (!waitFor([&search] { return search.productGroups().isComplete(); })) {
        std::printf("the groups did not arrive\n");
        return 1;
    }
    // Taken once the groups are in, so the growth printed later leaves out reading them. A peak
    // never falls: an opening that fits under the earlier peak shows as +0.
    const long before = peakKiB();

    QElapsedTimer clock;
    clock.start();
    GlobalFilterDialog *dialog = StoreProductSearchFilterDialog::build(
        &window, &search, { products, suppliers, warehouses });
    // Returns at once, unlike exec(), so the steps below can drive the dialog.
    dialog->QDialog::open();
    auto *panel = dialog->findChild<ProductGroupFilterWidget *>();
    if (!panel) {
        std::printf("the dialog shows no group panel\n");
        return 1;
    }
    panel->cubit()->toggleMainExpansion();
    const QString first = topLevel.first();
    if (!waitFor([panel, &first] { return panel->box(first) != nullptr; })) {
        std::printf("the top-level groups were not shown\n");
        return 1;
    }
    // Paints synchronously, where update() would only queue the work and leave it out of the time.
    dialog->repaint();
    const qint64 openMs = clock.elapsed();
    const long opened = peakKiB();

    const ProductGroup top = [&search, &first] {
        for (const ProductGroup &g : *search.productGroups().data) {
            if (g.productGroupUid == first)
                return g;
        }
        return ProductGroup {};
    }();
    QList<double> tapMs;
    qsizetype chosen = 0;
    // Pending events are delivered before the repaint, so updates queued by the tap count towards
    // its time. The selection is read after the first tap only, since later ones switch it off and
    // on again.
    for (int i = 0; i < taps; ++i) {
        clock.restart();
        search.onTapProductGroupFilterCheckbox(top);
        QCoreApplication::processEvents();
        dialog->repaint();
        tapMs << double(clock.nsecsElapsed()) / 1e6;
        if (i == 0)
            chosen = search.state().filter.productGroups.value.size();
    }
    // Sorted for the median and the maximum. With 20 taps the median is the element at index 10,
    // the upper of the middle two.
    std::sort(tapMs.begin(), tapMs.end());
    const long after = peakKiB();
    std::printf("groups:             %d in six levels; a top-level tap chooses %lld\n", 5000,
        qlonglong(chosen));
    std::printf("open the dialog:    %lld ms (built, shown, group panel open, painted)\n",
        qlonglong(openMs));
    std::printf("one top-level tap:  median %.1f ms, max %.1f ms over %d taps (on and off)\n",
        tapMs.at(tapMs.size() / 2), tapMs.last(), taps);
    std::printf("peak memory:        %ld KiB with the groups read, %ld KiB open (+%ld), "
                "%ld KiB after the taps\n",
        before, opened, opened - before, after);
    dialog->done(QDialog::Rejected);
    UserManager::reset();
    // The subtree of g0 has 341 groups in five levels and 1,024 in the sixth, 1,365 in all, so
    // passing 1,000 takes a tap that reaches the deepest level.
    return chosen > 1000 ? 0 : 1;
}
