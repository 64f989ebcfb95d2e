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
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

namespace {
// The quantity is the same for all warehouses, so a sorting result can depend on uid and name
// alone.
StoreProductWarehouseStockDetailsSchema warehouse(const QString &uid, const QString &name)
{
    StoreProductWarehouseStockDetailsSchema line;
    line.warehouseUid = uid;
    line.warehouseName = name;
    line.quantityStock = 500;
    return line;
}

// Keeps the order of the lines, so comparing two name lists compares the sorting.
QStringList names(const QList<StoreProductWarehouseStockDetailsSchema> &lines)
{
    QStringList result;
    for (const auto &line : lines)
        result << line.warehouseName;
    return result;
}

// The two prices differ so that a test can tell which one was picked. The warehouse line is filled
// in even when fromStore is false; a missing stock strip is then due to the flag and not to
// missing data.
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

// The sorting and price rules are tested as plain functions, and the yes-or-no answers on bodies
// that are never shown. The tests that measure positions show the body and wait for its window
// first, since child geometry is settled by the layout.
class TestProductBody : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void theOwnWarehouseComesFirstThenTheCentralThenByName()
    {
        const QList<StoreProductWarehouseStockDetailsSchema> lines { warehouse("c", "C"),
            warehouse("central", "A"), warehouse("own", "B"), warehouse("ab", "Ab") };
        // Plain name order would be A, Ab, B, C. The own warehouse moves B to the front, the
        // central one puts A next, and Ab and C follow by name.
        QCOMPARE(
            names(sortedWarehouseStock(lines, QStringLiteral("own"), QStringLiteral("central"))),
            QStringList({ "B", "A", "Ab", "C" }));
        // Without a central warehouse, A is just a name.
        QCOMPARE(names(sortedWarehouseStock(lines, QStringLiteral("own"), std::nullopt)),
            QStringList({ "B", "A", "Ab", "C" }));
        // An own uid that matches no line is accepted and puts nothing first, so the central
        // warehouse C leads and the rest follow by name.
        QCOMPARE(names(sortedWarehouseStock(lines, QStringLiteral("none"), QStringLiteral("c"))),
            QStringList({ "C", "A", "Ab", "B" }));
    }

    void stockShowsForStoreProductsOfStockKinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("fromStore");
        QTest::addColumn<bool>("stock");
        // Stock needs both a stock-keeping kind and a product from the store: the last row has the
        // right kind but fails on the flag.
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
        // The warehouse list must be empty exactly when stock is not shown, even though the
        // product carries the line "Main" in each row.
        QCOMPARE(body.stockWarehouses().isEmpty(), !stock);
    }

    void manyWarehousesScrollSidewaysInsteadOfWideningTheRow()
    {
        StoreProduct product = stocked(ProductTypeENUM::stock, true);
        // Together with "Main" this makes 13 warehouses. The uids start at w2 because "Main"
        // already has w1.
        for (int i = 0; i < 12; ++i)
            product.storeProductDetails.warehouseStockDetails << warehouse(
                QStringLiteral("w%1").arg(i + 2), QStringLiteral("Warehouse %1").arg(i));
        product.storeProductDetails.quantityOrdered = 500;
        GlobalListItemBodyProduct body(product, {}, false);
        QAbstractScrollArea *strip = body.stockStrip();
        QVERIFY(strip);
        // The chips must not count towards the minimum width, or a layout around the body would be
        // forced to widen with them.
        QVERIFY(body.minimumSizeHint().width() < 600);
        // heightForWidth() gives -1 for a widget whose height does not depend on its width; 120 is
        // used then.
        body.resize(600, body.heightForWidth(600) > 0 ? body.heightForWidth(600) : 120);
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        QScrollBar *bar = strip->horizontalScrollBar();
        // The maximum is above 0 when the content is wider than the viewport, so this shows that
        // there is something to scroll.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(strip->focusPolicy(), Qt::NoFocus); // nothing in it to work
        const QPoint at = strip->viewport()->rect().center();
        // One wheel notch is 120 units of angle delta, here on the horizontal axis with no pixel
        // delta. A negative value moves towards the end, so the bar must leave 0.
        QWheelEvent sideways(at, strip->viewport()->mapToGlobal(at), QPoint(), QPoint(-120, 0),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent to the viewport, because that is the widget under the pointer and a scroll area
        // handles the wheel events that reach its viewport.
        QApplication::sendEvent(strip->viewport(), &sideways);
        QVERIFY(bar->value() > 0);
        // One line, shown whole: nothing of the chips is cut off below.
        QCOMPARE(strip->verticalScrollBar()->maximum(), 0);
    }

    // A strip narrower than its chips shows each chip whole or not at all,
    // at every width, at the start and scrolled: "Bakrom: 2 / 0 /" with its total
    // cut off reads as another figure. What it leaves out it counts ("+1")
    // beside the chips it shows.
    void aWarehouseChipIsShownWholeOrCounted_data()
    {
        QTest::addColumn<int>("scrolled");
        QTest::newRow("at the start") << 0;
        QTest::newRow("scrolled part of the way") << 60;
    }
    void aWarehouseChipIsShownWholeOrCounted()
    {
        QFETCH(int, scrolled);
        StoreProduct product = stocked(ProductTypeENUM::stock, true);
        product.storeProductDetails.warehouseStockDetails
            << warehouse(QStringLiteral("w2"), QStringLiteral("Bakrom"))
            << warehouse(QStringLiteral("w3"), QStringLiteral("Lager Sentrum"));
        // These must match the warehouses above, since the chips are found by accessible name. The
        // local list also hides the names() helper for the rest of this function.
        const QStringList names { QStringLiteral("Main"), QStringLiteral("Bakrom"),
            QStringLiteral("Lager Sentrum") };
        GlobalListItemBodyProduct body(product, {}, false);
        QAbstractScrollArea *strip = body.stockStrip();
        QVERIFY(strip);
        body.resize(900, 160);
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        int narrowed = 0;
        // One body is narrowed in place through 61 widths, from 900 down to 300, so the strip has
        // to rearrange chips it has already laid out.
        for (int width = 900; width >= 300; width -= 10) {
            body.resize(width, body.heightForWidth(width) > 0 ? body.heightForWidth(width) : 160);
            // Pending layout work has to run first, so that the scroll range fits the new width
            // when the value is set. The second round lets the strip respond to the scrolling.
            QApplication::processEvents();
            // The bar clamps the value to its range: where all chips fit, 60 becomes 0 and both
            // data rows test the same state.
            strip->horizontalScrollBar()->setValue(scrolled);
            QApplication::processEvents();
            QWidget *viewport = strip->viewport();
            QList<QWidget *> chips;
            for (QWidget *chip : viewport->findChildren<QWidget *>()) {
                if (names.contains(chip->accessibleName()))
                    chips << chip;
            }
            // Scrolled so that no chip lies whole in sight, they show as
            // they stand: the strip is being dragged.
            // A chip's text reads whole when its padding alone is cut.
            const auto text = [viewport](QWidget *chip) {
                // Puts the chip in viewport coordinates and takes off its padding. A chip at x =
                // -6 with a left margin of 8 has its text starting at 2, so it still counts as
                // whole on that side.
                return QRect(chip->mapTo(viewport, QPoint()), chip->size())
                    .marginsRemoved(chip->layout()->contentsMargins());
            };
            // Looks at positions alone, so a hidden chip can count here too; visibility is handled
            // in the loop below.
            const bool anyWhole = std::any_of(chips.cbegin(), chips.cend(),
                [&](QWidget *chip) { return viewport->rect().contains(text(chip)); });
            if (!anyWhole)
                continue;
            int shown = 0;
            for (QWidget *chip : std::as_const(chips)) {
                // isVisibleTo() tells whether the chip has been hidden, not whether the viewport's
                // edge cuts it. That is why the chips that remain are checked by their rectangle
                // as well.
                if (!chip->isVisibleTo(viewport))
                    continue;
                const QRect at = text(chip);
                const QString where = QStringLiteral("%1 at %2 of %3 in a body %4 wide")
                                          .arg(chip->accessibleName())
                                          .arg(at.x())
                                          .arg(viewport->width())
                                          .arg(width);
                QVERIFY2(viewport->rect().contains(at),
                    qPrintable(where + QStringLiteral(" drawn in part")));
                ++shown;
            }
            // With no chip or all three showing there is no count to compare.
            if (shown == 0 || shown == names.size())
                continue;
            ++narrowed;
            // The count stands beside them, unless a single chip left no
            // room for it.
            auto *more = strip->findChild<QLabel *>(QStringLiteral("stockStripMore"));
            QVERIFY(more);
            // With two chips shown the text must be "+1", with one shown "+2".
            const bool counted = more->isVisibleTo(strip)
                && more->text() == u'+' + QString::number(names.size() - shown);
            // With two shown the count is required. With one shown the check passes with or
            // without it.
            QVERIFY2(counted || shown == 1,
                qPrintable(QStringLiteral("%1 of 3 shown at %2").arg(shown).arg(width)));
        }
        // Makes sure that at least one width left out some chips; otherwise the count checks above
        // would never have run.
        QVERIFY(narrowed > 0);
        // Wide again, every chip shows once more and nothing is counted.
        body.resize(900, body.heightForWidth(900) > 0 ? body.heightForWidth(900) : 160);
        QApplication::processEvents();
        // Back to the start, because a scrolled strip may leave out chips even when it is wide.
        strip->horizontalScrollBar()->setValue(0);
        QApplication::processEvents();
        for (QWidget *chip : strip->viewport()->findChildren<QWidget *>()) {
            if (names.contains(chip->accessibleName()))
                QVERIFY2(chip->isVisibleTo(strip), qPrintable(chip->accessibleName()));
        }
        auto *more = strip->findChild<QLabel *>(QStringLiteral("stockStripMore"));
        // The count label is kept and hidden rather than deleted, so it must still be found.
        QVERIFY(more && !more->isVisibleTo(strip));
    }

    void manyPropertyChipsWrapOntoMoreLinesFourApart()
    {
        // Not from the store, so no stock strip takes part in the layout.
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
        // The height is asked for at this width, so the wrapped lines get the room they need.
        body.resize(width, body.heightForWidth(width));
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        QList<QRect> chips;
        for (const QString &label : labels) {
            const auto found = body.findChildren<GlobalChipWidget *>();
            const auto chip = std::find_if(found.cbegin(), found.cend(),
                [&](const GlobalChipWidget *c) { return c->accessibleName() == label; });
            QVERIFY2(chip != found.cend(), qPrintable(label));
            // The chips may sit inside nested widgets, so their positions are mapped to the body
            // to be comparable. The list follows the order of the labels, and one index serves
            // both.
            chips << QRect((*chip)->mapTo(&body, QPoint()), (*chip)->size());
        }
        QSet<int> lines;
        for (int i = 0; i < chips.size(); ++i) {
            // QRect::right() is left + width - 1, so the last column inside a body 360 wide is
            // 359.
            QVERIFY2(chips[i].right() < width, qPrintable(labels[i])); // none cut off
            QVERIFY2(chips[i].width() >= chips[i].height(), qPrintable(labels[i])); // not squeezed
            // Chips on one line share their top, so the number of different tops is the number of
            // lines.
            lines << chips[i].top();
            if (i == 0)
                continue;
            if (chips[i].top() == chips[i - 1].top())
                QCOMPARE(chips[i].left() - chips[i - 1].right() - 1, 4);
            else
                QCOMPARE(chips[i].top() - chips[i - 1].bottom() - 1, 4);
        }
        // More than one line means that the vertical gap was measured at least once.
        QVERIFY(lines.size() > 1);
    }

    void aConfigurableProductIsMarkedWithTheVariantsIconBeforeTheWord()
    {
        GlobalListItemBodyProduct body(stocked(ProductTypeENUM::configurable, true), {}, false);
        body.resize(480, body.sizeHint().height());
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        const auto found = body.findChildren<GlobalChipWidget *>();
        // The chip is found by its translated text, so the lookup follows whichever language is
        // set.
        const auto chip = std::find_if(found.cbegin(), found.cend(),
            [](const GlobalChipWidget *c) { return c->accessibleName() == t().configurable(); });
        QVERIFY(chip != found.cend());
        QCOMPARE((*chip)->fillColor(), themeColors().secondaryButtonBackground());
        auto *icon = (*chip)->findChild<KitIconWidget *>();
        QVERIFY(icon);
        QCOMPARE(icon->size(), QSize(16, 16));
        QCOMPARE(icon->color(), themeColors().onSurface);
        const QWidget *word = nullptr;
        // The word inside the chip carries the same accessible name as the chip. The icon is
        // passed over in case it carries that name as well.
        for (const QWidget *child : (*chip)->findChildren<QWidget *>())
            if (child != icon && child->accessibleName() == t().configurable())
                word = child;
        QVERIFY(word);
        // Subtracting the icon's width of 16 leaves the gap: an icon at 8 and a word at 28 give 28
        // - 8 - 16 = 4.
        QCOMPARE(word->mapTo(*chip, QPoint()).x() - icon->mapTo(*chip, QPoint()).x() - 16, 4);
        QCOMPARE(icon->mapTo(*chip, QPoint()).y() >= 4, true);
    }

    void aPlainProductShowsItsRecommendedPriceAndNoMargin()
    {
        const StoreProduct plain = stocked(ProductTypeENUM::stock, false);
        // shownPrice() needs no widget. stocked() fills in both prices, so the flag alone turns
        // 89900 into the store's own 79900.
        QCOMPARE(GlobalListItemBodyProduct::shownPrice(plain), qint64(89900));
        QVERIFY(!GlobalListItemBodyProduct(plain, {}, true).showsMargin());
        const StoreProduct store = stocked(ProductTypeENUM::stock, true);
        QCOMPARE(GlobalListItemBodyProduct::shownPrice(store), qint64(79900));
        // The margin needs both a store product and the third constructor argument; the check
        // above drops the first condition and the one below drops the second.
        QVERIFY(GlobalListItemBodyProduct(store, {}, true).showsMargin());
        QVERIFY(!GlobalListItemBodyProduct(store, {}, false).showsMargin());
    }
};

ZADU_TEST(TestProductBody)
#include "test_product_body.moc"
