// The package contents dialog (true only on Add, nothing on Esc or after a
// failed load) and the product display components: the gallery's moves,
// its thumbnails, the properties' values and the campaign and subsidy tags.

#include "features/products/product_package/product_package_slots.h"
#include "products_test_support.h"
#include "test_registry.h"

#include "features/paging/global_list_item.h"
#include "ui/display/animations.h"
#include "ui/display/product_media_widgets.h"
#include "ui/display/product_tags.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/kit_icon_button.h"

#include <QScopeGuard>

using namespace testing;

namespace {

// Pictures numbered from 0, each with its own main address and no thumbnail set.
QList<ProductMedia> pictures(int count)
{
    QList<ProductMedia> out;
    for (int i = 0; i < count; ++i) {
        ProductMedia m;
        m.productMediaUid = QString::number(i);
        // The .invalid ending is reserved and never resolves, so these addresses lead to no real
        // host.
        m.mainUrl = QStringLiteral("https://media.invalid/%1.jpg").arg(i);
        out << m;
    }
    return out;
}

} // namespace

// The dialog tests run against the demo tenant and answer through keys and clicks, while the
// display tests build widgets or call their static text functions on values made by hand. The
// harness is made anew for both kinds, which also sets the language to English.
class TestPackageSlotsAndDisplay : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProductsHarness> h;

    // Reads a product as the demo store sees it and blocks until the answer is there, so a test
    // can use it straight away.
    StoreProduct product(const QString &uid)
    {
        return await(
            h->products.getProductForStore(uid, DemoTenant::store(), DemoTenant::tenant()));
    }

private Q_SLOTS:
    void init() { h = std::make_unique<ProductsHarness>(); }
    void cleanup() { h.reset(); }

    // Opens the same package twice, first left with Esc and then confirmed with Ctrl+Return, so
    // both ends are checked against the same contents.
    void escapeGivesNothingAndAddGivesTrue()
    {
        const StoreProduct package = product(QStringLiteral("demo-product-pakke-fast"));
        for (const bool add : { false, true }) {
            // Started without waiting for its result, as the test itself has to press the key that
            // ends the dialog. The answer's done flag shows when that has happened.
            auto answer = dialogs::start(
                ProductPackageSlotsDialog::open(h->window.get(), package, h->repositories()));
            auto *dialog = dialogs::shownDialog<ProductPackageSlotsDialog>();
            QVERIFY(dialog);
            // The view appears when the slots have been read, so finding it means the load is
            // over.
            QTRY_VERIFY(dialog->findChild<ProductPackageSlotsView *>());
            auto *view = dialog->findChild<ProductPackageSlotsView *>();
            // In position order; the empty slot shows its header only.
            const auto headers = view->findChildren<QWidget *>(QStringLiteral("slotHeader"));
            // Three slots but two component rows: the third header belongs to the empty slot.
            QCOMPARE(headers.size(), 3);
            QCOMPARE(view->componentRows().size(), 2);
            QCOMPARE(
                view->componentRows().at(0)->accessibleName(), QStringLiteral("Sykkelhjelm Aero"));
            // The key needs a focus widget to go to, and the focus may arrive later than the view.
            QTRY_VERIFY(QApplication::focusWidget());
            dialogs::press(
                add ? Qt::Key_Return : Qt::Key_Escape, add ? Qt::ControlModifier : Qt::NoModifier);
            QTRY_VERIFY(answer->done);
            // Esc leaves the value empty instead of false, so a caller has to test for a value
            // before reading it.
            QCOMPARE(answer->value.has_value(), add);
            if (add)
                QVERIFY(*answer->value);
        }
        const auto asked = h->sent("GET", QStringLiteral("/packages/slots"));
        QCOMPARE(asked.last().query.queryItemValue(QStringLiteral("sortBy")),
            QStringLiteral("position"));
    }

    // A failed load leaves no way to add: the button is absent and Ctrl+Return does nothing. After
    // a retry the button is there, and Esc still gives no value.
    void aFailedLoadOffersRetryAndNoAdd()
    {
        // The error answers one request, so the retry gets the real slots without the override
        // being cleared.
        h->backend().setOverride("GET",
            h->demo.path(QStringLiteral("/tenants/{t}/products/{p}/packages/slots")),
            standin::Override { .status = 500, .times = 1 });
        const StoreProduct package = product(QStringLiteral("demo-product-pakke-fast"));
        auto answer = dialogs::start(
            ProductPackageSlotsDialog::open(h->window.get(), package, h->repositories()));
        auto *dialog = dialogs::shownDialog<ProductPackageSlotsDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->findChild<GlobalErrorWidget *>(QStringLiteral("packageSlotsError")));
        QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("packageAddButton")));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!answer->done);
        auto *error = dialog->findChild<GlobalErrorWidget *>(QStringLiteral("packageSlotsError"));
        // The first button of the error widget is the retry.
        QTest::mouseClick(error->buttons().first(), Qt::LeftButton);
        QTRY_VERIFY(dialog->findChild<QWidget *>(QStringLiteral("packageAddButton")));
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        QVERIFY(!answer->value);
    }

    // Quantities are in hundredths and shown without trailing zeros: 250 becomes 2.5x and 10
    // becomes 0.1x.
    void quantitiesShowAsMultiples_data()
    {
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << qint64(100) << "1x";
        QTest::newRow("two and a half") << qint64(250) << "2.5x";
        QTest::newRow("a tenth") << qint64(10) << "0.1x";
    }
    void quantitiesShowAsMultiples()
    {
        QFETCH(qint64, hundredths);
        QFETCH(QString, text);
        QCOMPARE(ProductPackageSlotsView::quantityText(hundredths), text);
    }

    void theGalleryMovesRoundAndBackOutOfTheFirstPicture()
    {
        ProductMediaGalleryWidget single(pictures(1), {});
        // With a single picture there is nowhere to go: no buttons are made, and both moves leave
        // the index at 0.
        QVERIFY(!single.previousButton() && !single.nextButton());
        single.move(ProductMediaGalleryWidget::Move::next);
        single.move(ProductMediaGalleryWidget::Move::previous);
        QCOMPARE(single.currentIndex(), 0);

        ProductMediaGalleryWidget three(pictures(3), {});
        QVERIFY(three.previousButton() && three.nextButton());
        // From the last picture, 2, next wraps to 0, and previous from there wraps back to 2.
        three.goTo(2);
        three.move(ProductMediaGalleryWidget::Move::next);
        QCOMPARE(three.currentIndex(), 0);
        three.move(ProductMediaGalleryWidget::Move::previous);
        QCOMPARE(three.currentIndex(), 2);

        int backs = 0;
        // With onBackFromFirst set, previous on the first picture calls it instead of wrapping,
        // and the index stays 0.
        ProductMediaGalleryWidget inCard(pictures(3), { .onBackFromFirst = [&backs] { ++backs; } });
        inCard.move(ProductMediaGalleryWidget::Move::previous);
        QCOMPARE(backs, 1);
        QCOMPARE(inCard.currentIndex(), 0);
        // The arrow keys move while the gallery has the focus.
        inCard.show();
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(&inCard);
        QT_WARNING_POP
        inCard.setFocus();
        // The focus has to arrive before the arrow keys are pressed, or they would miss the
        // gallery.
        QTRY_VERIFY(inCard.hasFocus());
        dialogs::press(Qt::Key_Right);
        QCOMPARE(inCard.currentIndex(), 1);
        dialogs::press(Qt::Key_Left);
        // The first Left goes from 1 to 0. This second one is pressed on the first picture and so
        // makes the second call back.
        dialogs::press(Qt::Key_Left);
        QCOMPARE(backs, 2);
    }

    // The page area moves to the chosen picture in 300 ms, linearly, over
    // the pages, and stands still with animations off.
    void theGalleryMovesItsPageAreaAndStandsStillWithAnimationsOff()
    {
        const bool wasOn = KitAnimations::enabled();
        // The switch is shared by all widgets, and a failed check returns early, so a guard puts
        // the old value back on every way out.
        const auto restore = qScopeGuard([wasOn] { KitAnimations::setEnabled(wasOn); });
        for (const bool animated : { true, false }) {
            KitAnimations::setEnabled(animated);
            ProductMediaGalleryWidget gallery(pictures(3), {});
            gallery.resize(800, 600);
            gallery.show();
            QVERIFY(QTest::qWaitForWindowExposed(&gallery));
            QVariantAnimation *slide = gallery.pageAnimation();
            QCOMPARE(slide->duration(), 300);
            QCOMPARE(slide->easingCurve().type(), QEasingCurve::Linear);
            gallery.move(ProductMediaGalleryWidget::Move::next);
            // The index changes at once; the slide only catches up with it. Code that reads
            // currentIndex need not wait for the animation.
            QCOMPARE(gallery.currentIndex(), 1);
            // With animations off the slide must not even start, so its state is compared right
            // after the move.
            QCOMPARE(slide->state() == QAbstractAnimation::Running, animated);
            QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
            // Once still, the pages themselves show again.
            QVERIFY(!gallery.findChild<QWidget *>(QStringLiteral("pageSlide"))->isVisible());
        }
    }

    // A thumbnail address of blanks counts as none and the main picture is used; a real address is
    // returned as it is.
    void aBlankThumbnailShowsTheMainPicture()
    {
        ProductMedia m;
        m.mainUrl = QStringLiteral("https://media.invalid/main.jpg");
        m.thumbnailUrl = QStringLiteral("  ");
        QCOMPARE(ProductMediaGalleryWidget::thumbnailAddress(m), m.mainUrl);
        m.thumbnailUrl = QStringLiteral("https://media.invalid/thumb.jpg");
        QCOMPARE(ProductMediaGalleryWidget::thumbnailAddress(m), m.thumbnailUrl);
    }

    void aPropertyShowsItsTextBeforeItsOption()
    {
        ProductProperty p;
        p.propertyText = QStringLiteral("290 g");
        p.propertyOptionName = QStringLiteral("Light");
        QCOMPARE(ProductPropertiesWidget::valueText(p), QStringLiteral("290 g"));
        // The option name shows only when there is no text.
        p.propertyText.reset();
        QCOMPARE(ProductPropertiesWidget::valueText(p), QStringLiteral("Light"));
    }

    void theTagsNameTheCampaignPriceAndTheSubsidies()
    {
        StoreProduct p;
        p.storeProductDetails.campaignName = QStringLiteral("Week");
        QCOMPARE(StoreProductCampaignInfoChip::text(p), QStringLiteral("Week"));
        // Prices are in hundredths, so 129900 reads 1 299,00 and follows the name after a colon.
        // Without a price the name stands alone.
        p.storeProductDetails.campaignPrice = 129900;
        QVERIFY(StoreProductCampaignInfoChip::text(p).startsWith(QStringLiteral("Week: ")));
        QVERIFY(StoreProductCampaignInfoChip::text(p).contains(QStringLiteral("1 299,00")));
        // Two empty entries suffice: the chip counts the subsidies, whatever their amounts, and
        // ends its accessible name with that count.
        p.storeProductDetails.soaAmounts = { {}, {} };
        StoreProductSubsidyChip chip(p);
        QCOMPARE(chip.count(), 2);
        QVERIFY(chip.accessibleName().endsWith(QStringLiteral(" 2")));
    }
};

ZADU_TEST(TestPackageSlotsAndDisplay)
#include "test_package_slots_and_display.moc"
