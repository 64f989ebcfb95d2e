// The filter model: what counts as active, what the dialog offers, and when
// two filters are the same search.

#include "data/support/search/base_filter.h"
#include "test_registry.h"

namespace {

// A filter of every kind of entry, in a fixed order.
struct ProbeFilter : BaseFilter {
    // The empty defaults matter to the tests: the first data row expects a filter built with no
    // arguments to be neither active nor shown.
    BoolFilterValue open = {};
    NullableFilterValue<QString> customer = {};
    ListFilterValue<QString> stores = {};
    ListFilterValue<QString> providers = {};
    // BaseFilter knows none of the fields above and reaches them through this override, so an
    // entry left out here would be missing from activeCount(), isAnyShown() and toString() alike.
    QList<FilterEntry> filterValues() const override
    {
        // The order is visible in the developer text, which a test below expects to begin with
        // open.
        return { open, customer, stores, providers };
    }
    // Compares the base part and then each member, without going through filterValues().
    bool operator==(const ProbeFilter &) const = default;
};

// Builds a child list as it hangs under a parent: key names the parent's value that the group
// belongs to. The show flag keeps its default.
ListFilterValue<QString> group(const QString &key, QStringList values)
{
    ListFilterValue<QString> child;
    child.key = key;
    child.value = std::move(values);
    return child;
}

} // namespace

// The macro specialises a Qt template in the global namespace, so it has to stand after the
// anonymous namespace is closed.
Q_DECLARE_METATYPE(ProbeFilter)

class TestBaseFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void activeCountAndShownEntries_data()
    {
        QTest::addColumn<ProbeFilter>("filter");
        QTest::addColumn<int>("activeCount");
        QTest::addColumn<bool>("anyShown");

        QTest::newRow("nothing set, nothing shown") << ProbeFilter {} << 0 << false;
        // The braces give value first and show second: this flag is true but hidden, and so does
        // not count.
        ProbeFilter hiddenTrue;
        hiddenTrue.open = { true, false };
        QTest::newRow("a hidden true flag is a preset") << hiddenTrue << 0 << false;
        ProbeFilter shownFalse;
        shownFalse.open = { false, true };
        QTest::newRow("a shown false flag counts nothing") << shownFalse << 0 << true;
        ProbeFilter emptyBox;
        // A box can be on offer while it holds nothing, which makes isAnyShown() true with a count
        // of 0.
        emptyBox.customer = NullableFilterValue<QString>::of(std::nullopt, true);
        QTest::newRow("an empty box counts nothing") << emptyBox << 0 << true;
        ProbeFilter everything;
        everything.open = { true, true };
        everything.customer = NullableFilterValue<QString>::of(QStringLiteral("c1"), true);
        everything.stores = toFilterValue(QStringList { "s1", "s2", "s3" }, true);
        // The 5 is 1 for open, 1 for customer and 3 for the stores; providers stays at its default
        // and adds 0.
        QTest::newRow("one per flag and box, one per value") << everything << 5 << true;
        ProbeFilter tree;
        tree.providers = toFilterValue(QStringList { "p1", "p2", "p3" }, true);
        // Only p1 has a group, holding m1 and m2, so the count is 2 and not the 3 of the parent's
        // own values.
        tree.providers.children = QList { group("p1", { "m1", "m2" }) };
        QTest::newRow("children count in place of the parent's values") << tree << 2 << true;
        ProbeFilter emptyChildren;
        emptyChildren.providers = toFilterValue(QStringList { "p1" }, true);
        // An empty list is not the same as no list: the count still turns to the children and
        // gives 0, although p1 is selected.
        emptyChildren.providers.children = QList<ListFilterValue<QString>> {};
        QTest::newRow("an empty child list counts nothing") << emptyChildren << 0 << true;
    }
    void activeCountAndShownEntries()
    {
        QFETCH(ProbeFilter, filter);
        QFETCH(int, activeCount);
        QFETCH(bool, anyShown);
        QCOMPARE(filter.activeCount(), activeCount);
        QCOMPARE(filter.isAnyShown(), anyShown);
    }

    void copiesKeepWhatTheyAreNotGiven()
    {
        auto customer = NullableFilterValue<QString>::of(QStringLiteral("c1"), true);
        QCOMPARE(customer.copyWith(), customer);
        // Passing an empty wrapper clears the value, whereas passing no argument, as above, keeps
        // it. The wrapper is what tells the two apart.
        const auto cleared = customer.copyWith(Wrapped<QString> {});
        QVERIFY(!cleared.value.value);
        QVERIFY(cleared.show);

        auto child = group(QStringLiteral("p1"), { "m1" });
        const auto copied = child.copyWith(QStringList { "m2" });
        QCOMPARE(copied.key, child.key);
        QCOMPARE(copied.show, child.show);
        QCOMPARE(copied.value, QStringList { "m2" });

        QCOMPARE(BoolFilterValue({ true, true }).copyWith(), BoolFilterValue({ true, true }));
        QCOMPARE(BoolFilterValue({ true, true }).copyWith(false), BoolFilterValue({ false, true }));
    }

    void childGroupsAreFoundByKey()
    {
        // With no children given, both child lookups find nothing, even though p1 is among the
        // list's own values.
        ListFilterValue<QString> flat = toFilterValue(QStringList { "p1" });
        QVERIFY(!flat.hasChildValue(QStringLiteral("p1")));
        QVERIFY(!flat.childValue(QStringLiteral("p1")));
        QVERIFY(flat.hasValue(QStringLiteral("p1")));

        // The nullopt keeps the value list as it is; only the children are replaced.
        auto tree
            = flat.copyWith(std::nullopt, QList { group("p1", { "m1" }), group("p2", { "m2" }) });
        // hasChildValue() searches the values inside the groups, so m2 is found and the key p1 is
        // not. childValue() searches the keys instead.
        QVERIFY(tree.hasChildValue(QStringLiteral("m2")));
        QVERIFY(!tree.hasChildValue(QStringLiteral("p1")));
        QCOMPARE(tree.childValue(QStringLiteral("p2"))->value, QStringList { "m2" });
        QVERIFY(!tree.childValue(QStringLiteral("p3")));
    }

    void filtersAreEqualExactlyWhenTheirEntriesAre()
    {
        QVERIFY(NoFilter {} == NoFilter {});
        QCOMPARE(NoFilter {}.activeCount(), 0);
        QVERIFY(!NoFilter {}.isAnyShown());

        ProbeFilter a;
        a.stores = toFilterValue(QStringList { "s1" }, true);
        ProbeFilter b = a;
        QVERIFY(a == b);
        b.stores.show = false; // only the flag differs
        QVERIFY(!(a == b));
        // Starts again from a, so that the flag changed above does not also make the next pair
        // differ.
        b = a;
        b.stores = b.stores.copyWith(QStringList { "s1", "s2" });
        QVERIFY(!(a == b));
    }

    void theDeveloperTextListsEveryEntry()
    {
        ProbeFilter f;
        f.open = { true, true };
        const QString text = f.toString();
        // Only the start and the end of the text are fixed here. The count of 1 comes from open
        // being both true and shown.
        QVERIFY(text.startsWith(
            QStringLiteral("\n(\nvalue: true\nshow: true\ncount: 1\nvisibleCount:1\n, ")));
        QVERIFY(text.endsWith(QStringLiteral(")\n")));
    }
};

ZADU_TEST(TestBaseFilter)
#include "test_base_filter.moc"
