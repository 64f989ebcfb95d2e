// A customer group of 9,999 members and the add-customers dialog over it,
// against the stand-in: the time from opening the group dialog to its first
// member rows painted (the group, all groups and all members are each read
// once), then the add dialog paged through 2,000 search hits to their end
// with the "Already added" column looked up for every row (half the hits
// are members), the time per page until its rows are painted, and the peak
// memory before and after. Beside it, the bare baseline in the same run: a
// QTableView of every member's texts shown and painted, and a QListView
// that takes the hits a page of 20 at a time on End, each page painted
// before the next, with the ratios of the medians.
//
//   bench_customer_group_members [members] [hits]   defaults 9999 and 2000;
//                               run inside a D-Bus session with an unlocked
//                               keychain (as the tests do); fails when the
//                               members or the hits did not all arrive

#include "await_task.h"
#include "data/repository/accounting_repository.h"
#include "data/repository/consent_repository.h"
#include "data/repository/country_repository.h"
#include "data/repository/customer_group_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/notification_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/template_repository.h"
#include "data/support/session/user_manager.h"
#include "demo_customer_extras.h"
#include "demo_domains.h"
#include "device/device_manager.h"
#include "features/customers/customer_groups/customer_group_open_dialog.h"
#include "features/customers/search/customer_search_view.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "wire/parties/customer_schemas.h"
#include "wire/parties/customer_search_schemas.h"

#include "peak_memory.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kGroup = QStringLiteral("bench-group");

wire::CustomerResponseSchema benchCustomer(int n)
{
    wire::CustomerResponseSchema c;
    c.customerUid = QStringLiteral("bench-customer-%1").arg(n, 5, 10, QLatin1Char('0'));
    c.customerType = wire::CustomerTypeENUM::person;
    c.firstname = QStringLiteral("Kunde");
    c.lastname = QString::number(n);
    c.displayName = c.firstname + u' ' + c.lastname;
    c.mobile = QStringLiteral("+479%1").arg(n, 7, 10, QLatin1Char('0'));
    c.email = QStringLiteral("kunde%1@example.no").arg(n);
    c.customerGroupUids = { kGroup };
    return c;
}

// The members are customers 0 to members - 1; the hits start halfway into
// them, so half the hits are members already.
void registerBenchGroup(standin::Backend &backend, int members, int hits)
{
    const QString root = backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}");
    QList<wire::CustomerResponseSchema> inGroup;
    inGroup.reserve(members);
    for (int i = 0; i < members; ++i)
        inGroup << benchCustomer(i);
    QList<wire::CustomerResponseSchema> found;
    found.reserve(hits);
    for (int i = 0; i < hits; ++i) {
        auto c = benchCustomer(members - hits / 2 + i);
        if (members - hits / 2 + i >= members)
            c.customerGroupUids.clear();
        found << c;
    }
    wire::CustomerGroupResponseSchema group;
    group.customerGroupUid = kGroup;
    group.name = QStringLiteral("Stamkunder");
    backend.route("GET", root + QStringLiteral("/customer-groups"),
        [group](const standin::Request &request, const standin::PathParams &) {
            return standin::recordReply(
                standin::pageOf<wire::CustomerGroupListResponse>(QList { group }, request, 20));
        });
    backend.route("GET", root + QStringLiteral("/customer-groups/{group}"),
        [group](const standin::Request &, const standin::PathParams &) {
            return standin::recordReply(group);
        });
    backend.route("GET", root + QStringLiteral("/customer-groups/{group}/customers"),
        [inGroup](const standin::Request &request, const standin::PathParams &) {
            return standin::recordReply(
                standin::pageOf<wire::CustomerListResponse>(inGroup, request, 20));
        });
    backend.route("POST", root + QStringLiteral("/customers/search"),
        [found](const standin::Request &request, const standin::PathParams &) {
            return standin::recordReply(
                standin::pageOf<wire::CustomerListResponse>(found, request, 20));
        });
}

template <class Done> bool waitFor(Done done, int timeoutMs = 20000)
{
    for (int waited = 0; !done() && waited < timeoutMs; waited += 5)
        QTest::qWait(5);
    return done();
}

struct BareFigures {
    qint64 openMs = 0;
    // In microseconds: a bare page of 20 rows takes well under one.
    QList<qint64> pageUs;
};

// The members' texts in a bare table, shown and painted; then the hits in a
// bare list that takes the next page of 20 on End, as the add dialog does,
// each page painted before the next press.
BareFigures bareGroup(int members, int hits)
{
    BareFigures out;
    {
        QElapsedTimer timer;
        timer.start();
        QStandardItemModel model(0, 3);
        for (int i = 0; i < members; ++i) {
            const auto c = benchCustomer(i);
            model.appendRow({ new QStandardItem(c.displayName), new QStandardItem(c.mobile),
                new QStandardItem(c.email) });
        }
        QTableView view;
        view.setModel(&model);
        view.resize(1400, 900);
        view.show();
        view.grab();
        out.openMs = timer.elapsed();
    }
    QStandardItemModel model(0, 1);
    const auto addPage = [&model, members, hits] {
        for (int i = model.rowCount(), end = std::min(hits, i + 20); i < end; ++i)
            model.appendRow(new QStandardItem(benchCustomer(members - hits / 2 + i).displayName));
    };
    addPage();
    QListView list;
    // Rows of one height, as the search list's own are.
    list.setUniformItemSizes(true);
    list.setModel(&model);
    list.resize(1400, 900);
    list.show();
    QApplication::setActiveWindow(&list);
    list.setFocus();
    list.grab();
    QElapsedTimer page;
    while (model.rowCount() < hits) {
        page.start();
        QTest::keyClick(&list, Qt::Key_End);
        addPage();
        QCoreApplication::processEvents();
        out.pageUs << page.nsecsElapsed() / 1000;
    }
    return out;
}

qint64 medianOf(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double ratioOf(qint64 figure, qint64 bare)
{
    return bare > 0 ? double(figure) / double(bare) : 0.0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    const int members = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9999;
    const int hits = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;

    testing::DemoTenant demo;
    auto profile = standin::registerTenantProfileDemo(demo.backend());
    testing::await(DeviceManager::instance().setDeviceInfo(
        wire::DeviceInfoResponseSchema::fromJson(profile->deviceInfo())));
    UserManager::instance().setUser(
        { testing::DemoTenant::tenant(), testing::DemoTenant::store(), QStringLiteral("1001") });
    registerBenchGroup(demo.backend(), members, hits);

    CustomerRepository customers { demo.api() };
    ConsentRepository consents { demo.api() };
    NotificationRepository notifications { demo.api() };
    TemplateRepository templates { demo.api() };
    AccountingRepository accounting { demo.api() };
    CustomerGroupRepository groups { demo.api() };
    CountryRepository countries { demo.api() };
    CustomerScreens screens;
    screens.customers = &customers;
    screens.consents = &consents;
    screens.notifications = &notifications;
    screens.templates = &templates;
    screens.accounting = &accounting;
    screens.customerGroups = &groups;
    screens.countries = &countries;
    screens.isTenantAdmin = [] { return true; };

    QWidget window;
    window.resize(1400, 900);
    window.show();

    const long before = peakKiB();
    QElapsedTimer open;
    open.start();
    auto *dialog = new CustomerGroupOpenDialog(screens, kGroup, std::nullopt, &window);
    dialog->QDialog::open();
    const bool loaded = waitFor([dialog] {
        return dialog->cubit()->state().data.isComplete() && dialog->members()
            && dialog->members()->cubit()->state().result.items.size() > 0;
    });
    // The rows the state brought, painted.
    QCoreApplication::processEvents();
    dialog->grab();
    const qint64 openMs = open.elapsed();
    const int held = loaded ? int(dialog->cubit()->state().allCustomerUidsInGroup().size()) : 0;
    const long afterOpen = peakKiB();

    QElapsedTimer add;
    add.start();
    dialog->addCustomers();
    CustomerSearchView *search = nullptr;
    waitFor([&search] {
        search = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = top->findChild<CustomerSearchView *>(); found && found->isVisible())
                search = found;
        }
        return search && search->listView();
    });
    // The add dialog opens with an empty field and waits for typing.
    if (search)
        QTest::keyClicks(search->listView()->searchField()->lineEdit(), QStringLiteral("Kunde"));
    waitFor([&search] {
        return search && search->listView()->body()->rows()->model()
            && search->listView()->body()->rows()->model()->rowCount() > 0;
    });
    if (search) {
        QCoreApplication::processEvents();
        search->window()->grab();
    }
    const qint64 addOpenMs = add.elapsed();
    int rows = 0;
    QList<qint64> pageUs;
    if (search) {
        auto *list = search->listView()->body()->rows();
        auto *model = list->model();
        QElapsedTimer page;
        while (model->rowCount() < hits) {
            QSignalSpy grew(model, &QAbstractItemModel::rowsInserted);
            list->setFocus();
            page.start();
            QTest::keyClick(list, Qt::Key_End);
            if (grew.isEmpty() && !grew.wait(10000))
                break;
            // The page's rows, painted before the next press.
            QCoreApplication::processEvents();
            pageUs << page.nsecsElapsed() / 1000;
        }
        rows = model->rowCount();
    }
    const long after = peakKiB();
    // After the client's figures, so that its peak memory is its own.
    const BareFigures bare = bareGroup(members, hits);
    const qint64 pageMedian = medianOf(pageUs);
    const qint64 barePageMedian = medianOf(bare.pageUs);
    std::sort(pageUs.begin(), pageUs.end());
    const auto at = [&pageUs](double share) {
        return pageUs.isEmpty() ? 0 : pageUs[qsizetype(share * double(pageUs.size() - 1))];
    };
    const auto ms = [](qint64 us) { return double(us) / 1000.0; };
    std::printf("group members held: %d of %d\n", held, members);
    std::printf("time to open:       %lld ms (group dialog to its first member rows painted); bare "
                "QTableView of the members %lld ms, ratio %.1fx\n",
        qlonglong(openMs), qlonglong(bare.openMs), ratioOf(openMs, bare.openMs));
    std::printf("add dialog open:    %lld ms (to its first page of hits)\n", qlonglong(addOpenMs));
    std::printf("hits loaded:        %d of %d (%lld pages after the first)\n", rows, hits,
        qlonglong(pageUs.size()));
    std::printf("time per page:      median %.3f ms, p95 %.3f ms, max %.3f ms; bare QListView "
                "median %.3f ms a page of 20, ratio %.1fx\n",
        ms(at(0.5)), ms(at(0.95)), ms(at(1.0)), ms(barePageMedian),
        ratioOf(pageMedian, barePageMedian));
    std::printf("peak memory:        %ld KiB before, %ld KiB after the open, %ld KiB at the end\n",
        before, afterOpen, after);
    return held == members && rows == hits ? 0 : 1;
}
