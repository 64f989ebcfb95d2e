// The touch grid tiles: their sizes by kind, Space on selectable and plain
// tiles, the information button and its key, the focus ring, and the name
// lines of a quick-sale product.

#include "data/models/products/store_product_model.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_wrap_item.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {
// Hosts one tile as the only item of a shown, active window and counts the Space presses that the
// tile lets through to it. The layout hands the tile to the window as its child, so tests create
// tiles with new and never delete them.
struct WrapWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    int outerSpaces = 0;

    explicit WrapWindow(QWidget *tile)
    {
        auto *column = new QVBoxLayout(window.get());
        column->addWidget(tile);
        // The handler keeps this object's address, so a WrapWindow has to stay where it was built.
        addKeyHandler(window.get(), [this](const QKeyEvent &event) {
            // A key click sends a press and a release; counting the press alone makes one click
            // count once.
            if (event.key() != Qt::Key_Space || event.type() != QEvent::KeyPress)
                return KeyResult::ignored;
            ++outerSpaces;
            return KeyResult::handled;
        });
        window->show();
        // Keyboard focus needs an active window, so the window is activated and waited for before
        // a test calls setFocus.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
};
} // namespace

class TestWrapItems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // The language sits in a shared instance, so it is set to nb again for the test classes that
    // run after this one.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void eachKindHasItsSize_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        QTest::newRow("feature") << int(WrapItemTypeENUM::feature) << QSize(200, 120);
        QTest::newRow("quick sale") << int(WrapItemTypeENUM::quickSale) << QSize(180, 160);
        QTest::newRow("add-on") << int(WrapItemTypeENUM::orderItemAddon) << QSize(240, 120);
        QTest::newRow("store product") << int(WrapItemTypeENUM::storeProduct) << QSize(180, 120);
    }
    void eachKindHasItsSize()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        // cardSize() is read from a tile that has no parent and was never shown, so the size must
        // follow from the type alone.
        GlobalWrapItem tile({ .type = WrapItemTypeENUM(type), .onPressed = [] {} });
        QCOMPARE(tile.cardSize(), size);
    }

    void spacePressesOnlyASelectableTile_data()
    {
        QTest::addColumn<std::optional<bool>>("selected");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("outer");
        // An empty optional makes a plain tile, while false and true both make a selectable one:
        // it is having a value that decides about Space, not the value itself.
        QTest::newRow("plain: Space travels on") << std::optional<bool>() << 0 << 1;
        QTest::newRow("selectable, unselected") << std::optional<bool>(false) << 1 << 0;
        QTest::newRow("selectable, selected") << std::optional<bool>(true) << 1 << 0;
    }
    void spacePressesOnlyASelectableTile()
    {
        QFETCH(std::optional<bool>, selected);
        QFETCH(int, presses);
        QFETCH(int, outer);
        int pressed = 0;
        // The press handler only counts and leaves the tile's selected state alone, so each row
        // keeps its state for both keys.
        auto *tile = new GlobalWrapItem({ .type = WrapItemTypeENUM::orderItemAddon,
            .body = new QLabel(QStringLiteral("Insurance")),
            .onPressed = [&pressed] { ++pressed; },
            .selected = selected });
        WrapWindow window(tile);
        tile->setFocus();
        QTest::keyClick(tile, Qt::Key_Space);
        QCOMPARE(pressed, presses);
        // The two counters complement each other: a Space is either taken by the tile or reaches
        // the window, never both. The plain row gives 0 and 1, the selectable rows 1 and 0.
        QCOMPARE(window.outerSpaces, outer);
        // Return presses a tile of either sort, so the plain row ends at 1 press and the
        // selectable rows at 2.
        QTest::keyClick(tile, Qt::Key_Return);
        QCOMPARE(pressed, presses + 1);
    }

    void theInformationButtonAndItsKeyComeWithOnInfo()
    {
        int infos = 0;
        int presses = 0;
        auto *tile = new GlobalWrapItem({ .type = WrapItemTypeENUM::quickSale,
            .onPressed = [&presses] { ++presses; },
            .onInfo = [&infos] { ++infos; } });
        WrapWindow window(tile);
        QVERIFY(tile->infoButton());
        QCOMPARE(tile->infoButton()->focusPolicy(), Qt::NoFocus);
        tile->setFocus();
        QTest::keyClick(tile, Qt::Key_I, Qt::ControlModifier);
        QTest::mouseClick(tile->infoButton(), Qt::LeftButton);
        // One call came from the key and one from the mouse. That presses is still 0 shows that a
        // click on the button does not also press the tile beneath it.
        QCOMPARE(infos, 2);
        QCOMPARE(presses, 0);

        auto *plain = new GlobalWrapItem(
            { .type = WrapItemTypeENUM::quickSale, .onPressed = [&presses] { ++presses; } });
        WrapWindow other(plain);
        QVERIFY(!plain->infoButton());
        plain->setFocus();
        QTest::keyClick(plain, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(infos, 2);
    }

    void theFocusRingShowsOnlyWithTheFocus()
    {
        auto *holder = new QWidget;
        auto *column = new QVBoxLayout(holder);
        auto *search = new QLineEdit;
        auto *tile = new GlobalWrapItem({ .type = WrapItemTypeENUM::feature, .onPressed = [] {} });
        column->addWidget(search);
        column->addWidget(tile);
        WrapWindow window(holder);
        // The search line takes the focus first, so the tile is seen without the ring before it is
        // seen with it.
        search->setFocus();
        QVERIFY(!tile->showsFocusRing());
        tile->setFocus();
        QVERIFY(tile->showsFocusRing());
        // The ring lies outside the card: the tile is the card and 4 on every side.
        QCOMPARE(tile->size(), tile->cardSize() + QSize(8, 8));
    }

    // The card stands out from a ground of its own colour on every edge:
    // its top edge was left without the shadow and read as cut off.
    void theCardsEveryEdgeStandsOutFromItsGround_data()
    {
        // Only the sign of the offset is used: it picks the side, and the test works out the pixel
        // from the card's rectangle.
        QTest::addColumn<QPoint>("outside");
        QTest::addColumn<QString>("edge");
        // Outside the card's middle of each side, one pixel off it.
        QTest::newRow("top") << QPoint(0, -1) << QStringLiteral("top");
        QTest::newRow("bottom") << QPoint(0, 1) << QStringLiteral("bottom");
        QTest::newRow("left") << QPoint(-1, 0) << QStringLiteral("left");
        QTest::newRow("right") << QPoint(1, 0) << QStringLiteral("right");
    }
    void theCardsEveryEdgeStandsOutFromItsGround()
    {
        QFETCH(QPoint, outside);
        QFETCH(QString, edge);
        GlobalWrapItem tile({ .type = WrapItemTypeENUM::feature, .onPressed = [] {} });
        // The tile is never shown, so no layout gives it a size; it is set by hand before the
        // image is made to match.
        tile.resize(tile.sizeHint().expandedTo(tile.minimumSize()));
        const QColor ground = themeColors().surface;
        QImage picture(tile.size(), QImage::Format_ARGB32);
        picture.fill(ground);
        // Without DrawWindowBackground the fill stays wherever the tile paints nothing, so a pixel
        // that differs from the ground was painted by the tile.
        tile.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        // The card starts 4 in from the tile's corner, inside the ring's margin. A feature card of
        // 200 by 120 spans x 4 to 203 and y 4 to 123, so the probes are y 3 and 124 and x 3 and
        // 204.
        const QRect card(QPoint(4, 4), tile.cardSize());
        QPoint at = card.center();
        if (outside.y() < 0)
            at.setY(card.top() - 1);
        else if (outside.y() > 0)
            at.setY(card.bottom() + 1);
        else if (outside.x() < 0)
            at.setX(card.left() - 1);
        else
            at.setX(card.right() + 1);
        // Any difference from the ground passes, however faint; the shade itself is not checked.
        QVERIFY2(picture.pixelColor(at) != ground,
            qPrintable(QStringLiteral("nothing drawn beside the card's %1 edge").arg(edge)));
    }

    void aQuickSaleProductsNameHasLinesByCampaign()
    {
        StoreProduct plain;
        plain.stockInfoAvailable = true;
        QCOMPARE(GlobalWrapItemBodyQuickSaleProduct::nameLines(plain), 4);
        // The copy differs from the plain product in the campaign name alone, so the drop from 4
        // name lines to 2 comes from that name.
        StoreProduct campaign = plain;
        campaign.storeProductDetails.campaignName = QStringLiteral("Summer");
        QCOMPARE(GlobalWrapItemBodyQuickSaleProduct::nameLines(campaign), 2);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below for the slots
// to be found and run.
ZADU_TEST(TestWrapItems)
#include "test_wrap_items.moc"
