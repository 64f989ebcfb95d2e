// The campaign forms and pickers: the discount-and-rules state (its start,
// the update body per switch, the change test with the kind of discount),
// the creation request (defaults taken at each opening from the clock, UTC
// instants of local times, a type and a price list required), the group
// tree's rules and compact result, and the brand search.

#include "campaigns_test_support.h"
#include "test_registry.h"

#include "data/support/flows/start_flow.h"
#include "features/campaigns/campaign_open/campaign_discount_and_rules_cubit.h"
#include "features/campaigns/campaign_open/campaign_discount_and_rules_dialog.h"
#include "features/campaigns/create/campaign_create_cubit.h"
#include "features/campaigns/create/campaign_create_dialog.h"
#include "features/products/brand_search/brand_search.h"
#include "features/products/product_group_selection/product_group_selection.h"
#include "fixed_clock.h"
#include "requests_under_way.h"

#include "ui/fields/global_time_form_field_widget.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"

#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

using namespace testing;

namespace {

// Builds a new campaign with combinations prevented and both discount fields set as given. The
// tests pass at most one of them as non-zero, and that one decides which kind of discount the form
// starts with.
Campaign campaignWith(qint64 amount, qint64 percent)
{
    Campaign c;
    c.campaignUid = QStringLiteral("demo-campaign-winter");
    c.status = CampaignStatusENUM::new_;
    c.type = CampaignTypeENUM::campaign;
    c.discountType = CampaignDiscountTypeENUM::qualifiedProduct;
    c.discountAmount = amount;
    c.discountPercent = percent;
    c.preventCombinations = true;
    return c;
}

using RulesStep = std::function<void(CampaignDiscountAndRulesCubit &)>;
using CreateStep = std::function<void(CampaignCreateCubit &)>;

// The name repeats the uid, so a search by name can be checked against uids. An empty parent makes
// a root.
ProductGroup group(const char *uid, const char *parent = "")
{
    ProductGroup g;
    g.productGroupUid = QString::fromLatin1(uid);
    g.name = QString::fromLatin1(uid);
    g.parentUid = QString::fromLatin1(parent);
    return g;
}

// a { a1 { a1x, a1y }, a2 }, b
QList<ProductGroup> tree()
{
    return { group("a"), group("a1", "a"), group("a1x", "a1"), group("a1y", "a1"), group("a2", "a"),
        group("b") };
}

// Keeps the order of the groups, so a comparison with its result checks the order as well as the
// content.
QStringList uidsOf(const QList<ProductGroup> &groups)
{
    QStringList out;
    for (const auto &g : groups)
        out << g.productGroupUid;
    return out;
}

using TreeStep = std::function<void(ProductGroupSelectionCubit &)>;

// Returns a step that toggles the group with this uid: the same step ticks a group that is off and
// unticks one that is on. A uid that is not in the tree does nothing.
TreeStep tick(const char *uid)
{
    return [uid](ProductGroupSelectionCubit &c) {
        for (const auto &g : c.state().groups) {
            if (g.productGroupUid == QLatin1String(uid))
                c.toggleSelection(g);
        }
    };
}

} // namespace

// QTest stores column values in QVariant, so each custom column type has to be declared as a
// metatype, at global scope and before the first addColumn() or QFETCH that uses it.
Q_DECLARE_METATYPE(RulesStep)
Q_DECLARE_METATYPE(CreateStep)
Q_DECLARE_METATYPE(QList<TreeStep>)
Q_DECLARE_METATYPE(std::optional<CampaignTypeENUM>)

class TestCampaignForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before every data row, so each row starts with a new harness and its
    // counts of sent requests are not mixed with those of another row.
    void init() { harness = std::make_unique<CampaignsHarness>(); }
    // Runs after each row, also after a failed one. The harness goes first; then TZ is removed and
    // tzset() makes the C library read it again, so the Oslo zone set by the creation tests does
    // not reach the next test.
    void cleanup()
    {
        harness.reset();
        qunsetenv("TZ");
        tzset();
    }

    void theDiscountStartsAsTheCampaignHoldsIt_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("percent");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("value");
        QTest::newRow("an amount")
            << qint64(5000) << qint64(0) << int(CampaignDiscountInputType::amount) << qint64(5000);
        QTest::newRow("a percentage") << qint64(0) << qint64(1000)
                                      << int(CampaignDiscountInputType::percentage) << qint64(1000);
        // With both fields at zero nothing tells the kind, and the form falls back to a percentage
        // of 0.
        QTest::newRow("neither") << qint64(0) << qint64(0)
                                 << int(CampaignDiscountInputType::percentage) << qint64(0);
    }
    void theDiscountStartsAsTheCampaignHoldsIt()
    {
        QFETCH(qint64, amount);
        QFETCH(qint64, percent);
        QFETCH(int, kind);
        QFETCH(qint64, value);
        // The state has one value field for both kinds: for (0, 1000) its discountAmount is 1000
        // and discountType says that this is a percentage.
        const auto s = CampaignDiscountAndRulesState::initial(campaignWith(amount, percent));
        QCOMPARE(int(s.discountType), kind);
        QCOMPARE(s.discountAmount, value);
        QVERIFY(!s.hasChanges());
        // This switch is the inverse of preventCombinations, which campaignWith() sets to true, so
        // it starts off.
        QVERIFY(!s.canCombineWithOtherCampaignsEnabled);
    }

    // The bodies are compared byte for byte, so the order of the keys, which is alphabetical,
    // counts too. Fields whose rule is off are still expected, as 0 or an empty string.
    void theUpdateBodyFollowsTheSwitches_data()
    {
        QTest::addColumn<RulesStep>("step");
        QTest::addColumn<QByteArray>("body");
        // The tail shared by the rows that leave usage, combination, priority and quantity alone.
        // Rows that change one of these spell out their whole body.
        const QByteArray rest
            = R"("maxUsage":0,"preventCombinations":true,"priority":0,"quantityThreshold":0})";
        // The campaign under test starts at 1000 percent units, so the typed 1250 goes to
        // discountPercent while discountAmount stays 0.
        QTest::newRow("a percentage, nothing switched on")
            << RulesStep([](auto &c) { c.onDiscountAmountChanged(1250); })
            << QByteArray(
                   R"({"amountThreshold":0,"campaignCode":"","customerGroupUid":"","discountAmount":0,)"
                   R"("discountPercent":1250,"discountType":"QUALIFIED_PRODUCT",)")
                + rest;
        // The 50000 typed while the rule was on must not be sent once it is off: amountThreshold
        // is 0 again. The new discount gives the row a change that does not depend on the
        // threshold.
        QTest::newRow("a minimum order amount switched off after typing")
            << RulesStep([](auto &c) {
                   c.onAmountThresholdRuleToggled();
                   c.onAmountThresholdChanged(50000);
                   c.onAmountThresholdRuleToggled();
                   c.onDiscountAmountChanged(1250);
               })
            << QByteArray(
                   R"({"amountThreshold":0,"campaignCode":"","customerGroupUid":"","discountAmount":0,)"
                   R"("discountPercent":1250,"discountType":"QUALIFIED_PRODUCT",)")
                + rest;
        // The same input, 300, ends up on two scales: maximum usage is a count and is divided by
        // 100 to give 3, while the quantity threshold is sent as it is, 300.
        QTest::newRow("maximum usage of 300 hundredths is 3")
            << RulesStep([](auto &c) {
                   c.onMaxUsageLimitationToggled();
                   c.onMaxUsageChanged(300);
                   c.onQuantityThresholdRuleToggled();
                   c.onQuantityThresholdChanged(300);
               })
            << QByteArray(
                   R"({"amountThreshold":0,"campaignCode":"","customerGroupUid":"","discountAmount":0,)"
                   R"("discountPercent":1000,"discountType":"QUALIFIED_PRODUCT","maxUsage":3,)"
                   R"("preventCombinations":true,"priority":0,"quantityThreshold":300})");
        // Switching combination on sends preventCombinations as false. The priority is entered in
        // hundredths like the maximum usage, so 200 becomes 2.
        QTest::newRow("combinable with a priority")
            << RulesStep([](auto &c) {
                   c.onCanCombineWithOtherCampaignsToggled();
                   c.onPriorityChanged(200);
               })
            << QByteArray(
                   R"({"amountThreshold":0,"campaignCode":"","customerGroupUid":"","discountAmount":0,)"
                   R"("discountPercent":1000,"discountType":"QUALIFIED_PRODUCT","maxUsage":0,)"
                   R"("preventCombinations":false,"priority":2,"quantityThreshold":0})");
        // The spaces around the code are trimmed before sending: "  VAR  " becomes "VAR".
        QTest::newRow("a code of spaces, switched on")
            << RulesStep([](auto &c) {
                   c.onActivateWithCampaignCodeToggled();
                   c.onCampaignCodeChanged(u"  VAR  "_qs);
               })
            << QByteArray(
                   R"({"amountThreshold":0,"campaignCode":"VAR","customerGroupUid":"","discountAmount":0,)"
                   R"("discountPercent":1000,"discountType":"QUALIFIED_PRODUCT",)")
                + rest;
    }
    void theUpdateBodyFollowsTheSwitches()
    {
        QFETCH(RulesStep, step);
        QFETCH(QByteArray, body);
        CampaignDiscountAndRulesCubit cubit(campaignWith(0, 1000), harness->campaigns);
        step(cubit);
        // Checked before submitting, since it concerns the edited state against the campaign the
        // cubit was built with.
        QVERIFY(cubit.state().hasChanges());
        await(cubit.onSubmitted());
        QVERIFY(cubit.state().saveState.isComplete());
        const auto puts = harness->sent("PUT", u"/campaigns/demo-campaign-winter"_qs);
        // One submission gives exactly one PUT; a second one would fail here even if its body were
        // right.
        QCOMPARE(puts.size(), 1);
        QCOMPARE(CampaignsHarness::body(puts.first()), body);
    }

    // The change test compares with the starting state and is not a flag that stays set: going to
    // an amount and back to a percentage, or switching a rule on and off, leaves no changes. This
    // also needs the value to survive the round trip between the two kinds.
    void aChangedKindOfDiscountIsAChange()
    {
        CampaignDiscountAndRulesCubit cubit(campaignWith(0, 1000), harness->campaigns);
        cubit.onDiscountTypeChanged(CampaignDiscountInputType::amount);
        QVERIFY(cubit.state().hasChanges());
        cubit.onDiscountTypeChanged(CampaignDiscountInputType::percentage);
        QVERIFY(!cubit.state().hasChanges());
        // Switching a rule on counts as a change before any value has been typed for it.
        cubit.onMaxUsageLimitationToggled();
        QVERIFY(cubit.state().hasChanges());
        cubit.onMaxUsageLimitationToggled();
        QVERIFY(!cubit.state().hasChanges());
    }

    void theCreationBody_data()
    {
        QTest::addColumn<CreateStep>("step");
        QTest::addColumn<QByteArray>("body");
        // The clock stands at 10 January 2026, 14:00 in Oslo, one hour ahead of UTC. The start is
        // local midnight that day, 23:00Z on the 9th; the end is 9 February 23:59:59 local, which
        // is 22:59:59Z.
        const QByteArray dates
            = R"("validFrom":"2026-01-09T23:00:00.000Z","validTo":"2026-02-09T22:59:59.000Z")";
        // Fills in the two names each row needs. The steps capture it by value because they run
        // after this function has returned.
        const auto named = [](auto &c) {
            c.onNameChanged(u"Vinter"_qs);
            c.onDisplayNameChanged(u"Vintersalg"_qs);
        };
        // Neither the stores nor the discount type is touched, yet the body has demo-store and
        // QUALIFIED_PRODUCT: both are defaults of the form. Fields left empty, such as the price
        // list, the code and the customer group, are left out of the body.
        QTest::newRow("untouched stores, no discount type chosen")
            << CreateStep([named](auto &c) {
                   named(c);
                   c.onCampaignTypeChanged(CampaignTypeENUM::campaign);
               })
            << QByteArray(
                   R"({"discountType":"QUALIFIED_PRODUCT","displayName":"Vintersalg","name":"Vinter",)"
                   R"("storeUids":["demo-store"],"type":"CAMPAIGN",)")
                + dates + "}";
        QTest::newRow("a price-list campaign")
            << CreateStep([named](auto &c) {
                   named(c);
                   c.onCampaignTypeChanged(CampaignTypeENUM::pricelist);
                   c.onPricelistChanged(u"demo-pricelist-1"_qs);
               })
            << QByteArray(
                   R"({"discountType":"QUALIFIED_PRODUCT","displayName":"Vintersalg","name":"Vinter",)"
                   R"("pricelistUid":"demo-pricelist-1","storeUids":["demo-store"],"type":"PRICELIST",)")
                + dates + "}";
        // A code of nothing but spaces counts as no code, and choosing the blank group clears g-1.
        // Both keys are then missing from the creation body, whereas the update body sends them as
        // empty strings.
        QTest::newRow("a code of spaces, the blank group after a group")
            << CreateStep([named](auto &c) {
                   named(c);
                   c.onCampaignTypeChanged(CampaignTypeENUM::campaign);
                   c.onDiscountTypeChanged(CampaignDiscountTypeENUM::orderDiscount);
                   c.onCampaignCodeChanged(u"   "_qs);
                   CustomerGroup vip;
                   vip.customerGroupUid = u"g-1"_qs;
                   c.onCustomerGroupChanged(vip);
                   c.onCustomerGroupChanged(std::nullopt);
               })
            << QByteArray(
                   R"({"discountType":"ORDER_DISCOUNT","displayName":"Vintersalg","name":"Vinter",)"
                   R"("storeUids":["demo-store"],"type":"CAMPAIGN",)")
                + dates + "}";
        // The new date takes over the hour and minute of the default end but not its seconds:
        // 23:59:59 becomes 23:59:00 on 1 March. Oslo is still on winter time then, so that is
        // 22:59:00Z.
        QTest::newRow("only the end date changed keeps its time")
            << CreateStep([named](auto &c) {
                   named(c);
                   c.onCampaignTypeChanged(CampaignTypeENUM::campaign);
                   c.onValidToDateChanged(QDate(2026, 3, 1));
               })
            << QByteArray(
                   R"({"discountType":"QUALIFIED_PRODUCT","displayName":"Vintersalg","name":"Vinter",)"
                   R"("storeUids":["demo-store"],"type":"CAMPAIGN",)"
                   R"("validFrom":"2026-01-09T23:00:00.000Z","validTo":"2026-03-01T22:59:00.000Z"})");
    }
    void theCreationBody()
    {
        QFETCH(CreateStep, step);
        QFETCH(QByteArray, body);
        // The zone has to be in place before the first local QDateTime is made, as the fixed
        // clock, the defaults and the conversion to UTC all depend on it. tzset() makes the new
        // value take effect within the running process.
        qputenv("TZ", "Europe/Oslo");
        tzset();
        ScopedFixedClock clock(QDateTime(QDate(2026, 1, 10), QTime(14, 0), Qt::LocalTime));
        CampaignCreateCubit cubit(harness->campaigns, harness->customerGroups, harness->stores);
        // The customer groups load without a call from the test; the step edits the form only once
        // they have arrived.
        QVERIFY(waitUntil([&] { return cubit.state().customerGroupsData.isComplete(); }));
        step(cubit);
        await(cubit.onSubmitted());
        QVERIFY(cubit.state().createCampaignState.isComplete());
        const auto posts = harness->sent("POST", u"/tenants/demo-tenant/campaigns"_qs);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(CampaignsHarness::body(posts.first()), body);
    }

    // Opens two forms on either side of midnight. Defaults kept from the first opening would give
    // the second one the 10th instead of the 11th.
    void theDefaultsAreTakenAtEachOpening()
    {
        qputenv("TZ", "Europe/Oslo");
        tzset();
        ScopedFixedClock clock(QDateTime(QDate(2026, 1, 10), QTime(23, 30), Qt::LocalTime));
        CampaignCreateCubit first(
            harness->campaigns, harness->customerGroups, harness->stores, false);
        // Even at 23:30 the default start is the beginning of the same local day, so it lies
        // before the moment of opening.
        QCOMPARE(
            first.state().validFrom(), QDateTime(QDate(2026, 1, 10), QTime(0, 0), Qt::LocalTime));
        clock.set(QDateTime(QDate(2026, 1, 11), QTime(8, 0), Qt::LocalTime));
        CampaignCreateCubit second(
            harness->campaigns, harness->customerGroups, harness->stores, false);
        QCOMPARE(
            second.state().validFrom(), QDateTime(QDate(2026, 1, 11), QTime(0, 0), Qt::LocalTime));
        // The end is the last second of the day 30 days after the start: 11 January plus 30 days
        // is 10 February.
        QCOMPARE(second.state().validTo(),
            QDateTime(QDate(2026, 2, 10), QTime(23, 59, 59), Qt::LocalTime));
        // Sent as the instants of those local times.
        second.onNameChanged(u"A"_qs);
        second.onDisplayNameChanged(u"A"_qs);
        second.onCampaignTypeChanged(CampaignTypeENUM::campaign);
        await(second.onSubmitted());
        const QJsonObject sent
            = harness->sent("POST", u"/tenants/demo-tenant/campaigns"_qs).last().json().toObject();
        // Local midnight on the 11th is 23:00Z on the 10th, so the date in the request is a day
        // earlier than the one in the form.
        QCOMPARE(sent.value(u"validFrom").toString(), u"2026-01-10T23:00:00.000Z"_qs);
        QCOMPARE(sent.value(u"validTo").toString(), u"2026-02-10T22:59:59.000Z"_qs);
    }

    void noCampaignIsSentWithoutTypeOrPriceList_data()
    {
        QTest::addColumn<CreateStep>("step");
        // The empty step leaves the type unset. The test itself fills in both names, so the
        // missing type is what stops the request.
        QTest::newRow("no type") << CreateStep([](auto &) {});
        QTest::newRow("a price-list campaign without a price list")
            << CreateStep([](auto &c) { c.onCampaignTypeChanged(CampaignTypeENUM::pricelist); });
    }
    void noCampaignIsSentWithoutTypeOrPriceList()
    {
        QFETCH(CreateStep, step);
        CampaignCreateCubit cubit(
            harness->campaigns, harness->customerGroups, harness->stores, false);
        cubit.onNameChanged(u"A"_qs);
        cubit.onDisplayNameChanged(u"A"_qs);
        step(cubit);
        await(cubit.onSubmitted());
        // The refusal must show as an error state, and no POST may have gone out: the check comes
        // before the request, not from the server's answer.
        QVERIFY(cubit.state().createCampaignState.isError());
        QVERIFY(harness->sent("POST", u"/tenants/demo-tenant/campaigns"_qs).isEmpty());
    }

    // Start holds the uids handed in. Result is the compact selection, where a fully ticked group
    // stands for everything below it. Expanded is compared in order, with the nearest parent
    // before its own parent.
    void theGroupTree_data()
    {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QList<TreeStep>>("steps");
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<QStringList>("expanded");
        // The unknown uid is dropped. Choosing a1 covers a1x and a1y, so only a1 is reported; its
        // parent a is expanded to make it visible, while a1 itself stays closed.
        QTest::newRow("a group with children starts with its subtree, path expanded")
            << QStringList { u"a1"_qs, u"missing"_qs } << QList<TreeStep> {}
            << QStringList { u"a1"_qs } << QStringList { u"a"_qs };
        // Ticking a1y completes a1, and with a2 already ticked this completes a, so the result
        // shrinks to a alone. Both starting groups lie under a, which is still listed only once
        // among the expanded ones.
        QTest::newRow("the last child ticked ticks every ancestor")
            << QStringList { u"a1x"_qs, u"a2"_qs } << QList<TreeStep> { tick("a1y") }
            << QStringList { u"a"_qs } << QStringList { u"a1"_qs, u"a"_qs };
        // Without a1x the group a1 is no longer whole, so the result names the child that is left,
        // a1y.
        QTest::newRow("one child unticked leaves the parent partly ticked")
            << QStringList { u"a1"_qs } << QList<TreeStep> { tick("a1x") }
            << QStringList { u"a1y"_qs } << QStringList { u"a"_qs };
        // Once both children are off, a1 goes too, though it was the group handed in. The
        // expansion does not follow the ticks: a stays open.
        QTest::newRow("the last descendant unticked removes the parent")
            << QStringList { u"a1"_qs } << QList<TreeStep> { tick("a1x"), tick("a1y") }
            << QStringList {} << QStringList { u"a"_qs };
        QTest::newRow("untick and tick again is whole again")
            << QStringList { u"a1"_qs } << QList<TreeStep> { tick("a1x"), tick("a1x") }
            << QStringList { u"a1"_qs } << QStringList { u"a"_qs };
        // Only the children were handed in: the group shows ticked and is chosen.
        QTest::newRow("every child handed in, the group not")
            << QStringList { u"a1x"_qs, u"a1y"_qs } << QList<TreeStep> {}
            << QStringList { u"a1"_qs } << QStringList { u"a1"_qs, u"a"_qs };
    }
    void theGroupTree()
    {
        QFETCH(QStringList, start);
        QFETCH(QList<TreeStep>, steps);
        QFETCH(QStringList, result);
        QFETCH(QStringList, expanded);
        ProductGroupSelectionCubit cubit(tree(), start);
        for (const auto &step : steps)
            step(cubit);
        // Compares the compact list; the full selection is in selectedGroups, which is looked at
        // below.
        QCOMPARE(uidsOf(cubit.state().selectedGroupNodes()), result);
        QCOMPARE(cubit.state().expandedGroups, expanded);
        const auto &s = cubit.state();
        // Index 1 is a1. It can be ticked directly and also by way of its children, and must still
        // not be in the selection twice.
        QCOMPARE(std::count(s.selectedGroups.cbegin(), s.selectedGroups.cend(), tree().at(1)) <= 1,
            true);
    }

    // A search has an expansion of its own that ends with it, while ticks made during the search
    // are kept.
    void aFilterRestoresTheExpansion()
    {
        ProductGroupSelectionCubit cubit(tree(), { u"b"_qs });
        cubit.toggleExpansion(tree().at(0));
        // A copy, so it keeps the expansion from before the search while the cubit's state moves
        // on.
        const auto before = cubit.state().expandedGroups;
        cubit.onSearchTextChanged(u"A1X"_qs);
        QVERIFY(cubit.state().isSearching());
        // Matching ignores case, and the ancestors of a hit belong to the set: a1x could not be
        // reached in the tree without a1 and a. Root b has no hit and is hidden.
        QVERIFY(
            cubit.state().searchMatchingUids == (QSet<QString> { u"a1x"_qs, u"a1"_qs, u"a"_qs }));
        QCOMPARE(uidsOf(cubit.state().visibleRootGroups()), QStringList { u"a"_qs });
        // Changes the expansion during the search, so the comparison below would fail if it were
        // carried over.
        cubit.toggleExpansion(tree().at(1));
        tick("a1x")(cubit);
        // A text of spaces counts as no search and ends the filter just as an empty one does.
        cubit.onSearchTextChanged(u"   "_qs);
        QCOMPARE(cubit.state().expandedGroups, before);
        QVERIFY(cubit.state().isSelected(tree().at(2)));
    }

    void theBrandSearchSendsNoNameForAnEmptyTextAndMarksAllButTaken()
    {
        BrandInfinitePaginationCubit cubit(harness->brands);
        // Starts the fetch without awaiting it; the wait below lets it run until the first page is
        // in.
        startFlow(&cubit, cubit.onFetchFirstPage());
        QVERIFY(waitUntil([&] { return cubit.state().status == PaginatedSearchStatus::success; }));
        const auto read = harness->sent("GET", u"/brands"_qs).last();
        // With no search text the parameter is left out altogether, not sent with an empty value.
        QVERIFY(!read.query.hasQueryItem(u"brandName"_qs));
        QCOMPARE(read.query.queryItemValue(u"sortBy"_qs), u"name"_qs);
        QCOMPARE(read.query.queryItemValue(u"sortDirection"_qs), u"ASC"_qs);
        QCOMPARE(read.query.queryItemValue(u"pageSize"_qs), u"20"_qs);
        const QList<QString> taken { u"demo-brand-devold"_qs };
        cubit.onAllUntakenItemsSelectionToggled(taken);
        const auto &marked = cubit.state().selectedItems;
        // One less than the page only holds if the taken brand is on it, so this also checks that
        // the fetched page contains demo-brand-devold.
        QCOMPARE(marked.size(), cubit.state().result.items.size() - 1);
        QVERIFY(std::none_of(marked.cbegin(), marked.cend(),
            [](const Brand &b) { return b.brandUid == u"demo-brand-devold"; }));
        // When everything not taken is already marked, the same call clears the selection.
        cubit.onAllUntakenItemsSelectionToggled(taken);
        QVERIFY(cubit.state().selectedItems.isEmpty());
    }

    // The typed text is added after the initial one: 5 and 7 make 57, reported as 5700 hundredths.
    // The read-only row needs no typed or reported text because its test ends before typing.
    void ruleRowsFromTheKeyboard_data()
    {
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reported");
        // Maximum usage and priority: hundredths of the typed count.
        QTest::newRow("a number row") << true << false << u"5"_qs << u"7"_qs << u"5700"_qs;
        QTest::newRow("a text row") << false << false << u"VIP"_qs << u"2"_qs << u"VIP2"_qs;
        QTest::newRow("a read-only row") << true << true << u"5"_qs << QString() << QString();
    }
    // Space on the box switches the rule on with the text the dialog opened
    // with, and the input takes the focus 20 ms later; typing reports the
    // value; Space again switches it off, reports none and empties the
    // input; on again, the first text is back, not what was typed.
    void ruleRowsFromTheKeyboard()
    {
        QFETCH(bool, number);
        QFETCH(bool, readOnly);
        QFETCH(QString, initial);
        QFETCH(QString, typed);
        QFETCH(QString, reported);
        // Collects the reports of both callbacks as text, with nullopt for a rule switched off. It
        // is declared before the host because the row's callbacks refer to it and the host
        // destroys the row first.
        QList<std::optional<QString>> values;
        QWidget host;
        auto *row = new CampaignRuleInput({ .readOnly = readOnly,
            .initialText = initial,
            .inputLabel = u"Rule"_qs,
            .checkboxLabel = u"Rule on"_qs,
            .onTextChanged = [&values](std::optional<QString> text) { values << text; },
            .onNumberChanged =
                [&values](std::optional<qint64> n) {
                    values << (n ? std::optional(QString::number(*n)) : std::nullopt);
                },
            .type = number ? CampaignRuleInputType::number : CampaignRuleInputType::text });
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(row);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(!row->isOn());
        QVERIFY(!row->input()->isVisible());
        row->checkbox()->setFocus();
        QTest::keyClick(row->checkbox(), Qt::Key_Space);
        if (readOnly) {
            QVERIFY(!row->isOn());
            QVERIFY(!row->input()->isVisible());
            // Not even an empty report may come from a read-only row, as that would look like the
            // rule being switched off.
            QVERIFY(values.isEmpty());
            return;
        }
        QVERIFY(row->isOn());
        QVERIFY(row->input()->isVisible());
        auto *edit = row->input()->findChild<QLineEdit *>();
        QVERIFY(edit);
        QCOMPARE(edit->text(), initial);
        // Retried because the focus comes with a delay. Asking the host instead of the application
        // works even if its window is not the active one.
        QTRY_COMPARE(host.focusWidget(), static_cast<QWidget *>(edit));
        // Puts the cursor at the end with nothing selected, so the typed characters are appended
        // and do not replace the initial text.
        edit->end(false);
        QTest::keyClicks(edit, typed);
        QVERIFY(!values.isEmpty());
        QCOMPARE(values.last(), std::optional(reported));
        row->checkbox()->setFocus();
        QTest::keyClick(row->checkbox(), Qt::Key_Space);
        QVERIFY(!row->isOn());
        QCOMPARE(values.last(), std::optional<QString>());
        // The same edit is read after switching off and on again, so the input has to live on
        // while hidden instead of being built anew.
        QVERIFY(edit->text().isEmpty());
        QTest::keyClick(row->checkbox(), Qt::Key_Space);
        QCOMPARE(edit->text(), initial);
    }

    // The key may send only if the campaign is new and something has changed; each of the other
    // rows lacks one of the two.
    void theDiscountDialogsSubmitKeyFollowsItsSaveButton_data()
    {
        QTest::addColumn<QString>("campaignUid");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("sent");
        QTest::newRow("a new campaign, changed") << u"demo-campaign-winter"_qs << true << true;
        QTest::newRow("a new campaign, nothing changed")
            << u"demo-campaign-winter"_qs << false << false;
        // Read-only outside a new campaign: the key does not bypass it.
        QTest::newRow("an active campaign") << u"demo-campaign-coffee"_qs << true << false;
    }
    // activator+Enter does what the Save button would: nothing where the
    // button is disabled or absent.
    void theDiscountDialogsSubmitKeyFollowsItsSaveButton()
    {
        QFETCH(QString, campaignUid);
        QFETCH(bool, changed);
        QFETCH(bool, sent);
        const Campaign campaign
            = await(harness->campaigns.getCampaign(campaignUid, DemoTenant::tenant()));
        // A saved campaign closes its dialog, which then deletes itself.
        QPointer<CampaignDiscountAndRulesDialog> dialog = new CampaignDiscountAndRulesDialog(
            harness->screens(), campaign, harness->window.get());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Qt matches a window's shortcuts only while that window is active, and showing it does
        // not guarantee that. The call that activates it is deprecated in Qt 6, hence the muted
        // warning.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
        if (changed)
            dialog->cubit()->onDiscountAmountChanged(campaign.discountAmount + 1500);
        // The button may be absent, as in a read-only dialog. Where it exists, it must be enabled
        // exactly when there are changes.
        if (dialog->saveButton())
            QCOMPARE(dialog->saveButton()->isEnabled(), changed);
        // Counted before the key press, so the checks below see only what the key itself sent.
        const qsizetype before = harness->sent("PUT", u"/campaigns/"_qs + campaignUid).size();
        // A dialog in which nothing has the focus gives null here; the key then goes to the dialog
        // itself.
        QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
        if (sent) {
            QVERIFY(waitUntil([&] {
                return harness->sent("PUT", u"/campaigns/"_qs + campaignUid).size() == before + 1;
            }));
        } else {
            // Nothing is to arrive: give a request the time it took above.
            QVERIFY(waitForSentRequests(harness->demo.backend()));
            QCOMPARE(harness->sent("PUT", u"/campaigns/"_qs + campaignUid).size(), before);
        }
        // After a save the dialog may already be gone. The QPointer is then null and the delete
        // does nothing; otherwise the open dialog is removed here.
        delete dialog.data();
    }

    // At the 1280 x 800 the program starts at, the create button stands
    // whole under the fields (they scroll, it does not), whichever type
    // lengthens the form, and each time field holds its box.
    void theCreateButtonStandsWholeUnderTheFields_data()
    {
        QTest::addColumn<std::optional<CampaignTypeENUM>>("type");
        QTest::newRow("no type yet") << std::optional<CampaignTypeENUM> {};
        QTest::newRow("a campaign") << std::optional(CampaignTypeENUM::campaign);
        QTest::newRow("a price list") << std::optional(CampaignTypeENUM::pricelist);
    }
    void theCreateButtonStandsWholeUnderTheFields()
    {
        QFETCH(std::optional<CampaignTypeENUM>, type);
        harness->window->resize(1280, 800);
        auto *dialog = new CampaignCreateDialog(harness->screens(), harness->window.get());
        // A failing QVERIFY returns from the function at once, so the guard is what deletes the
        // dialog on every way out, before cleanup() resets the harness.
        const auto cleanup = qScopeGuard([dialog] { delete dialog; });
        // The base class's open() shows the dialog and returns at once, so the test can go on
        // working with it.
        dialog->QDialog::open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QWidget *create = nullptr;
        // Looked up again until it exists, since the button need not be there as soon as the
        // window is exposed.
        QTRY_VERIFY((create = dialog->findChild<QWidget *>(u"campaignCreateSubmit"_qs)));
        if (type)
            dialog->cubit()->onCampaignTypeChanged(*type);
        // Comes after the type is set, so that requests started by that choice have ended too
        // before the layout is measured.
        waitForRequestsToEnd(harness->demo.backend());
        QTRY_VERIFY(create->isVisible());
        // isVisible() is also true for a widget that is scrolled out of sight or cut off. So the
        // rectangle, in dialog coordinates, must lie inside the panel and inside every ancestor
        // below the dialog.
        const auto whole = [dialog](const QWidget *w) {
            const QRect panel = dialog->panelGeometry();
            const QRect at(w->mapTo(dialog, QPoint(0, 0)), w->size());
            if (!panel.contains(at))
                return false;
            // Not cut by a scrolled viewport on the way up.
            for (const QWidget *up = w->parentWidget(); up && up != dialog; up = up->parentWidget())
                if (!QRect(up->mapTo(dialog, QPoint(0, 0)), up->size()).contains(at))
                    return false;
            return true;
        };
        // Retried, as the layout may need some turns of the event loop to settle after the form
        // has grown.
        QTRY_VERIFY(whole(create));
        const auto times = dialog->findChildren<GlobalTimeFormFieldWidget *>();
        QCOMPARE(times.size(), 2);
        for (const GlobalTimeFormFieldWidget *time : times) {
            QVERIFY(time->width() >= 66);
            // Every visible part, at any depth, must lie within the field's own rectangle. Hidden
            // parts are passed over, and a failure prints the class of the part that sticks out.
            for (const QWidget *part : time->findChildren<QWidget *>())
                if (part->isVisible())
                    QVERIFY2(QRect(QPoint(0, 0), time->size())
                                 .contains(QRect(part->mapTo(time, QPoint(0, 0)), part->size())),
                        qPrintable(QString::fromLatin1(part->metaObject()->className())));
        }
    }

private:
    // Made in init() and dropped in cleanup(), so it is valid only while a test runs.
    std::unique_ptr<CampaignsHarness> harness;
};

ZADU_TEST(TestCampaignForms)
#include "test_campaign_forms.moc"
