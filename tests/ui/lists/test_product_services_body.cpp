// The services page row: which record a tile stands for (line, pieces,
// service and its kind), which tiles are ticked, and where the information
// button leads.

#include "data/models/deliveries/delivery_service_model.h"
#include "data/models/deliveries/service_product_model.h"
#include "data/models/orders/order_item_model.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/lists/product_services_body.h"
#include "ui/touch/global_wrap_item.h"

#include <QAbstractButton>
#include <QTest>

namespace {
// Fills just the uid and the name, the two values the tests compare; the other fields keep their
// defaults.
StoreProduct service(const QString &uid, const QString &name)
{
    StoreProduct p;
    p.productUid = uid;
    p.name = name;
    return p;
}

// The quantity is held in hundredths, so 200 here has to come back as the 2 in chosen(). Change
// one and the equality checks fail unless the other follows.
OrderItem line()
{
    OrderItem item;
    item.orderItemUid = QStringLiteral("line-1");
    item.productUid = QStringLiteral("bike");
    item.name = QStringLiteral("City bike");
    item.quantityOrdered = 200; // two pieces
    return item;
}

// One service stands in each list, so tile 0 comes from serviceProducts and tile 1 from
// freightServiceProducts. The tests index the tiles on that order.
OrderDeliveryServiceProduct offered()
{
    OrderDeliveryServiceProduct s;
    s.productUid = QStringLiteral("bike");
    s.serviceProducts = { service(QStringLiteral("assembly"), QStringLiteral("Assembly")) };
    s.freightServiceProducts = { service(QStringLiteral("carry"), QStringLiteral("Carry in")) };
    return s;
}

// Builds the record a tile should stand for. The line and product uids repeat those of line() and
// offered(), and the three arguments are what tells one tile from the other.
ServiceProduct chosen(const QString &uid, const QString &name, ServiceTypeENUM type)
{
    return { .orderItemUid = QStringLiteral("line-1"),
        .productUid = QStringLiteral("bike"),
        .quantity = 2,
        .serviceProductUid = uid,
        .name = name,
        .type = type };
}
} // namespace

// Registers the type with Qt's meta-type system so that it can be a column of the test data below.
// The macro has to stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(ServiceProduct)

class TestProductServicesBody : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void aTapHandsOverTheServiceOfTheLineWithItsKind()
    {
        QList<ServiceProduct> toggled;
        GlobalListItemBodyOrderDeliveryProductServices body(
            offered(), line(), [&toggled](const ServiceProduct &s) { toggled.append(s); }, {},
            [](const QString &) {});
        body.resize(800, 300);
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        const QList<GlobalWrapItem *> tiles = body.tiles();
        // A failed QCOMPARE returns from the test, so the indexing below never runs past the list.
        QCOMPARE(tiles.size(), 2);
        QCOMPARE(tiles[0]->accessibleName(), QStringLiteral("Assembly"));
        QCOMPARE(tiles[1]->accessibleName(), QStringLiteral("Carry in"));
        for (GlobalWrapItem *tile : tiles) {
            QVERIFY(tile->isSelectable());
            // The point is taken from the tile's own bottom edge, so it follows the tile's height:
            // in a tile 100 high it is (40, 80).
            QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(40, tile->height() - 20));
        }
        const QList<ServiceProduct> expected = {
            chosen(QStringLiteral("assembly"), QStringLiteral("Assembly"), ServiceTypeENUM::value),
            chosen(QStringLiteral("carry"), QStringLiteral("Carry in"), ServiceTypeENUM::freight)
        };
        // Compares whole records in click order, so a wrong quantity, line or kind fails as surely
        // as a wrong uid.
        QCOMPARE(toggled, expected);
    }

    void aTileIsTickedOnlyForAnEqualChoice_data()
    {
        QTest::addColumn<ServiceProduct>("selected");
        QTest::addColumn<bool>("assemblyTicked");
        const ServiceProduct same = chosen(
            QStringLiteral("assembly"), QStringLiteral("Assembly"), ServiceTypeENUM::value);
        // This record equals what the first tile stands for. The rows below copy it and change one
        // field at a time, so a failing row names the field the tile ignored.
        QTest::newRow("the same service of the line") << same << true;
        ServiceProduct otherLine = same;
        otherLine.orderItemUid = QStringLiteral("line-2");
        QTest::newRow("the same service of another line") << otherLine << false;
        ServiceProduct otherQuantity = same;
        otherQuantity.quantity = 1;
        QTest::newRow("chosen for fewer pieces") << otherQuantity << false;
        ServiceProduct otherKind = same;
        otherKind.type = ServiceTypeENUM::freight;
        QTest::newRow("the same product as a freight service") << otherKind << false;
    }
    void aTileIsTickedOnlyForAnEqualChoice()
    {
        QFETCH(ServiceProduct, selected);
        QFETCH(bool, assemblyTicked);
        GlobalListItemBodyOrderDeliveryProductServices body(
            offered(), line(), [](const ServiceProduct &) {}, { selected }, [](const QString &) {});
        // The body is not shown here: the ticks must already be right after construction, from the
        // list of selected services alone.
        QCOMPARE(body.tiles()[0]->isSelected(), assemblyTicked);
        // The second tile stays unticked even in the freight row, because that record still
        // carries the uid "assembly" and not "carry".
        QVERIFY(!body.tiles()[1]->isSelected());
    }

    void theInformationButtonAsksForTheServiceProductsCard()
    {
        QStringList cards;
        int toggles = 0;
        GlobalListItemBodyOrderDeliveryProductServices body(
            offered(), line(), [&toggles](const ServiceProduct &) { ++toggles; }, {},
            [&cards](const QString &uid) { cards.append(uid); });
        body.resize(800, 300);
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        // The freight tile is used, so the uid handed over must be its own and not that of the
        // first service.
        QAbstractButton *info = body.tiles()[1]->infoButton();
        QVERIFY(info);
        QTest::mouseClick(info, Qt::LeftButton);
        QCOMPARE(cards, QStringList { QStringLiteral("carry") });
        QCOMPARE(toggles, 0); // the card does not choose the service
    }

    void tilesWrapOntoANewRowWhenTheWidthEnds()
    {
        GlobalListItemBodyOrderDeliveryProductServices body(
            offered(), line(), [](const ServiceProduct &) {}, {}, [](const QString &) {});
        body.resize(800, 400);
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        const QList<GlobalWrapItem *> tiles = body.tiles();
        QCOMPARE(tiles[1]->y(), tiles[0]->y());
        // QRect::right() is x + width - 1, hence the + 1 before the gap of 8. A tile at x 0 and
        // 200 wide has right() 199, and its neighbour starts at 208.
        QCOMPARE(tiles[1]->x(), tiles[0]->geometry().right() + 1 + 8);
        // Leaves 40 pixels beside the first tile; after the gap of 8 that is 32, too narrow for
        // the second tile, which must wrap.
        body.resize(tiles[0]->width() + 40, 400);
        QVERIFY(tiles[1]->y() >= tiles[0]->geometry().bottom() + 1 + 8);
        QCOMPARE(tiles[1]->x(), tiles[0]->x());
        // The row grows to hold both rows of tiles.
        QVERIFY(body.heightForWidth(body.width()) >= tiles[1]->geometry().bottom());
    }

    void aLineWithoutServicesShowsNoTiles()
    {
        // The product matches the line but both service lists are empty, which must give an empty
        // list of tiles and not a placeholder.
        OrderDeliveryServiceProduct none;
        none.productUid = QStringLiteral("bike");
        GlobalListItemBodyOrderDeliveryProductServices body(
            none, line(), [](const ServiceProduct &) {}, {}, [](const QString &) {});
        QVERIFY(body.tiles().isEmpty());
    }
};

ZADU_TEST(TestProductServicesBody)
#include "test_product_services_body.moc"
