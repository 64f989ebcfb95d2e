// The product list body: the warehouses of the stock strip in their order,
// which price shows, when stock and margin show at all, and the marks and
// property chips above them.

#include "data/models/products/store_product_model.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/display/global_chip_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/lists/product_list_body.h"
#include "ui/theme/app_theme.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

namespace {
StoreProductWarehouseStockDetailsSchema warehouse(const QString &uid, const QString &name)
{
    StoreProductWarehouseStockDetailsSchema line;
    line.warehouseUid = uid;
    line.warehouseName = name;
    line.quantityStock = 500;
    return line;
}

QStringList names(const QList<StoreProductWarehouseStockDetailsSchema> &lines)
{
    QStringList result;
    for (const auto &line : lines)
        result << line.warehouseName;
    return result;
}

StoreProduct stocked(ProductTypeENUM type, bool fromStore)
{
    StoreProduct product;
    product.name = QStringLiteral("Helmet");
    product.productType = type;
    product.stockInfoAvailable = fromStore;
    product.recommendedDizevaPrice = 89900;
    product.storeProductDetails.price = 79900;
    product.storeProductDetails.warehouseStockDetails = { warehouse("w1", "Main") };
    return product;
}
} // namespace

class TestProductBody : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void theOwnWarehouseComesFirstThenTheCentralThenByName()
    {
        const QList<StoreProductWarehouseStockDetailsSchema> lines { warehouse("c", "C"),
            warehouse("central", "A"), warehouse("own", "B"), warehouse("ab", "Ab") };
        QCOMPARE(
            names(sortedWarehouseStock(lines, QStringLiteral("own"), QStringLiteral("central"))),
            QStringList({ "B", "A", "Ab", "C" }));
        // Without a central warehouse, A is just a name.
        QCOMPARE(names(sortedWarehouseStock(lines, QStringLiteral("own"), std::nullopt)),
            QStringList({ "B", "A", "Ab", "C" }));
        QCOMPARE(names(sortedWarehouseStock(lines, QStringLiteral("none"), QStringLiteral("c"))),
            QStringList({ "C", "A", "Ab", "B" }));
    }

    void stockShowsForStoreProductsOfStockKinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("fromStore");
        QTest::addColumn<bool>("stock");
        QTest::newRow("stock, from the store") << int(ProductTypeENUM::stock) << true << true;
        QTest::newRow("fixed package") << int(ProductTypeENUM::packageFixed) << true << true;
        QTest::newRow("dynamic package") << int(ProductTypeENUM::packageDynamic) << true << false;
        QTest::newRow("no stock") << int(ProductTypeENUM::noStock) << true << false;
        QTest::newRow("configurable") << int(ProductTypeENUM::configurable) << true << false;
        QTest::newRow("from a plain product") << int(ProductTypeENUM::stock) << false << false;
    }
    void stockShowsForStoreProductsOfStockKinds()
    {
        QFETCH(int, type);
        QFETCH(bool, fromStore);
        QFETCH(bool, stock);
        GlobalListItemBodyProduct body(stocked(ProductTypeENUM(type), fromStore), {}, true);
        QCOMPARE(body.showsStock(), stock);
        QCOMPARE(body.stockWarehouses().isEmpty(), !stock);
    }

    void manyWarehousesScrollSidewaysInsteadOfWideningTheRow()
    {
        StoreProduct product = stocked(ProductTypeENUM::stock, true);
        for (int i = 0; i < 12; ++i)
            product.storeProductDetails.warehouseStockDetails << warehouse(
                QStringLiteral("w%1").arg(i + 2), QStringLiteral("Warehouse %1").arg(i));
        product.storeProductDetails.quantityOrdered = 500;
        GlobalListItemBodyProduct body(product, {}, false);
        QAbstractScrollArea *strip = body.stockStrip();
        QVERIFY(strip);
        QVERIFY(body.minimumSizeHint().width() < 600);
        body.resize(600, body.heightForWidth(600) > 0 ? body.heightForWidth(600) : 120);
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        QScrollBar *bar = strip->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(strip->focusPolicy(), Qt::NoFocus); // nothing in it to work
        const QPoint at = strip->viewport()->rect().center();
        QWheelEvent sideways(at, strip->viewport()->mapToGlobal(at), QPoint(), QPoint(-120, 0),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(strip->viewport(), &sideways);
        QVERIFY(bar->value() > 0);
        // One line, shown whole: nothing of the chips is cut off below.
        QCOMPARE(strip->verticalScrollBar()->maximum(), 0);
    }

    // A strip narrower than its chips draws each chip whole or not at all,
    // scrolled or not: "Bakrom: 2 / 0 /" with its total cut off reads as
    // another figure. A chip wider than the strip alone shows as far as it goes.
    void aWarehouseChipIsDrawnWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("scrolled");
        QTest::newRow("the second chip at the edge") << 520 << 0;
        QTest::newRow("scrolled part of the way") << 520 << 60;
        QTest::newRow("every chip in sight") << 900 << 0;
    }
    void aWarehouseChipIsDrawnWholeOrNotAtAll()
    {
        QFETCH(int, width);
        QFETCH(int, scrolled);
        StoreProduct product = stocked(ProductTypeENUM::stock, true);
        product.storeProductDetails.warehouseStockDetails
            << warehouse(QStringLiteral("w2"), QStringLiteral("Bakrom"))
            << warehouse(QStringLiteral("w3"), QStringLiteral("Lager Sentrum"));
        GlobalListItemBodyProduct body(product, {}, false);
        QAbstractScrollArea *strip = body.stockStrip();
        QVERIFY(strip);
        body.resize(width, body.heightForWidth(width) > 0 ? body.heightForWidth(width) : 120);
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        strip->horizontalScrollBar()->setValue(scrolled);
        QApplication::processEvents();
        QWidget *viewport = strip->viewport();
        const QStringList names { QStringLiteral("Main"), QStringLiteral("Bakrom"),
            QStringLiteral("Lager Sentrum") };
        int whole = 0;
        const QList<QWidget *> chips = viewport->findChildren<QWidget *>();
        for (QWidget *chip : chips) {
            if (!names.contains(chip->accessibleName()) || !chip->isVisibleTo(viewport))
                continue;
            const QRect at(chip->mapTo(viewport, QPoint()), chip->size());
            QVERIFY2(viewport->rect().contains(at),
                qPrintable(chip->accessibleName() + QStringLiteral(" drawn in part")));
            ++whole;
        }
        QVERIFY(whole >= 1);
    }

    void manyPropertyChipsWrapOntoMoreLinesFourApart()
    {
        StoreProduct product = stocked(ProductTypeENUM::stock, false);
        QList<ProductProperty> properties;
        QStringList labels;
        for (const char *name : { "Midnight blue", "Extra large", "Merino wool", "Long sleeve",
                 "Machine washable", "Slim fit" }) {
            ProductProperty property;
            property.propertyOptionName = QString::fromLatin1(name);
            properties << property;
            labels << property.propertyOptionName;
        }
        GlobalListItemBodyProduct body(product, properties, false);
        const int width = 360;
        body.resize(width, body.heightForWidth(width));
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        QList<QRect> chips;
        for (const QString &label : labels) {
            const auto found = body.findChildren<GlobalChipWidget *>();
            const auto chip = std::find_if(found.cbegin(), found.cend(),
                [&](const GlobalChipWidget *c) { return c->accessibleName() == label; });
            QVERIFY2(chip != found.cend(), qPrintable(label));
            chips << QRect((*chip)->mapTo(&body, QPoint()), (*chip)->size());
        }
        QSet<int> lines;
        for (int i = 0; i < chips.size(); ++i) {
            QVERIFY2(chips[i].right() < width, qPrintable(labels[i])); // none cut off
            QVERIFY2(chips[i].width() >= chips[i].height(), qPrintable(labels[i])); // not squeezed
            lines << chips[i].top();
            if (i == 0)
                continue;
            if (chips[i].top() == chips[i - 1].top())
                QCOMPARE(chips[i].left() - chips[i - 1].right() - 1, 4);
            else
                QCOMPARE(chips[i].top() - chips[i - 1].bottom() - 1, 4);
        }
        QVERIFY(lines.size() > 1);
    }

    void aConfigurableProductIsMarkedWithTheVariantsIconBeforeTheWord()
    {
        GlobalListItemBodyProduct body(stocked(ProductTypeENUM::configurable, true), {}, false);
        body.resize(480, body.sizeHint().height());
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        const auto found = body.findChildren<GlobalChipWidget *>();
        const auto chip = std::find_if(found.cbegin(), found.cend(),
            [](const GlobalChipWidget *c) { return c->accessibleName() == t().configurable(); });
        QVERIFY(chip != found.cend());
        QCOMPARE((*chip)->fillColor(), themeColors().secondaryButtonBackground());
        auto *icon = (*chip)->findChild<KitIconWidget *>();
        QVERIFY(icon);
        QCOMPARE(icon->size(), QSize(16, 16));
        QCOMPARE(icon->color(), themeColors().onSurface);
        const QWidget *word = nullptr;
        for (const QWidget *child : (*chip)->findChildren<QWidget *>())
            if (child != icon && child->accessibleName() == t().configurable())
                word = child;
        QVERIFY(word);
        QCOMPARE(word->mapTo(*chip, QPoint()).x() - icon->mapTo(*chip, QPoint()).x() - 16, 4);
        QCOMPARE(icon->mapTo(*chip, QPoint()).y() >= 4, true);
    }

    void aPlainProductShowsItsRecommendedPriceAndNoMargin()
    {
        const StoreProduct plain = stocked(ProductTypeENUM::stock, false);
        QCOMPARE(GlobalListItemBodyProduct::shownPrice(plain), qint64(89900));
        QVERIFY(!GlobalListItemBodyProduct(plain, {}, true).showsMargin());
        const StoreProduct store = stocked(ProductTypeENUM::stock, true);
        QCOMPARE(GlobalListItemBodyProduct::shownPrice(store), qint64(79900));
        QVERIFY(GlobalListItemBodyProduct(store, {}, true).showsMargin());
        QVERIFY(!GlobalListItemBodyProduct(store, {}, false).showsMargin());
    }
};

ZADU_TEST(TestProductBody)
#include "test_product_body.moc"
