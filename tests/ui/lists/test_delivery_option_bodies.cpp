// The delivery-option rows: which mark is set, the price chip, the time
// line of a home delivery, and that the mark itself chooses nothing.

#include "data/models/deliveries/delivery_option_model.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/lists/delivery_option_bodies.h"

#include <QTest>

namespace {
// Builds rows for delivery options, dated offers and home delivery times from small records made
// by hand, and reads back what each row reports. Offers come from one helper that varies just
// price and day, so two calls with the same arguments give separate but equal values. The option
// test changes its record between rows, so the order of its steps matters. The time line is
// checked through a static call and needs no widget. The language sits in one shared instance and
// is set to "nb" again at the end.
DeliveryOptionParcel parcel(qint64 price, int day)
{
    DeliveryOptionParcel p;
    p.price = price;
    p.deliveryDate = QDateTime(QDate(2027, 1, day), QTime(12, 0));
    return p;
}
} // namespace

class TestDeliveryOptionBodies : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void theFreightProductIsMarkedByItsUidAndKeepsItsInfoButton()
    {
        OrderDeliveryOption option;
        option.freightProductUid = QStringLiteral("f1");
        option.freightProductName = QStringLiteral("Home delivery");
        int infos = 0;
        GlobalListItemBodyOrderDeliveryOption none(option, std::nullopt, [&infos] { ++infos; });
        QVERIFY(!none.isChecked());
        QVERIFY(!none.showsPrice()); // no dated offers: no price
        QVERIFY(none.infoButton());
        QCOMPARE(none.infoButton()->focusPolicy(), Qt::NoFocus);
        // Set only now, after the row without offers was checked. The two rows built below see the
        // dated offer, and so the first of them shows a price.
        option.parcelDelivery = { parcel(2900, 12) };
        GlobalListItemBodyOrderDeliveryOption chosen(option, QStringLiteral("f1"), [] {});
        QVERIFY(chosen.isChecked());
        QVERIFY(chosen.showsPrice());
        GlobalListItemBodyOrderDeliveryOption other(option, QStringLiteral("f2"), [] {});
        QVERIFY(!other.isChecked());
    }

    void aDatedOfferIsMarkedByValue()
    {
        const DeliveryOptionParcel offer = parcel(4900, 12);
        QVERIFY(GlobalListItemBodyOrderDeliveryOptionParcel(offer, parcel(4900, 12)).isChecked());
        // The price is the same and only the day differs, 13 against 12, so an equal price alone
        // does not mark the offer.
        QVERIFY(!GlobalListItemBodyOrderDeliveryOptionParcel(offer, parcel(4900, 13)).isChecked());
        QVERIFY(!GlobalListItemBodyOrderDeliveryOptionParcel(offer, std::nullopt).isChecked());
        GlobalListItemBodyOrderDeliveryOptionParcel body(offer, std::nullopt);
        // Direct children only: a nested widget that ignores the mouse would not count as the
        // mark.
        const QList<QWidget *> children = body.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // The mark takes neither focus nor clicks: the row's action chooses.
        QVERIFY(std::any_of(children.cbegin(), children.cend(), [](QWidget *w) {
            return w->testAttribute(Qt::WA_TransparentForMouseEvents)
                && w->focusPolicy() == Qt::NoFocus;
        }));
    }

    void aHomeDeliveryShowsItsTimesUnlessTheyAreEmptyOrMidnight_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<std::optional<QString>>("line");
        QTest::newRow("a window") << "08:00"
                                  << "16:00" << std::optional<QString>("08:00 - 16:00");
        QTest::newRow("both midnight") << "00:00"
                                       << "00:00" << std::optional<QString>();
        // Midnight hides the line only when both ends have it; a start of 00:00 with an end of
        // 12:00 still shows.
        QTest::newRow("from midnight to a time")
            << "00:00"
            << "12:00" << std::optional<QString>("00:00 - 12:00");
        QTest::newRow("an empty time") << "08:00"
                                       << "" << std::optional<QString>();
    }
    void aHomeDeliveryShowsItsTimesUnlessTheyAreEmptyOrMidnight()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(std::optional<QString>, line);
        QCOMPARE(GlobalListItemBodyOrderDeliveryOptionAddress::timeLine(start, end), line);
    }
};

ZADU_TEST(TestDeliveryOptionBodies)
#include "test_delivery_option_bodies.moc"
