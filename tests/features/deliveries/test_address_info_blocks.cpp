// The two address blocks of the information rows, line by line.

#include "features/shared/address/address_info_blocks.h"
#include "l10n/localizations.h"
#include "test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kind = AddressInfoLine::Kind;
using Lines = QList<AddressInfoLine>;

// Checks how an address turns into display lines, with one table of cases for RMA addresses and
// one for purchase order addresses. Each row gives an address and the exact lines expected, and
// the matching test compares the whole list, so a line added, dropped or moved fails it. The
// metatype declarations let these types serve as table columns.
Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(RmaAddressInfo)
Q_DECLARE_METATYPE(PurchaseOrderAddressInfo)

class TestAddressInfoBlocks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected text for a missing street is the English wording, so the language is fixed
    // before the rows run and set to Norwegian again afterwards.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void rmaLines_data()
    {
        QTest::addColumn<RmaAddressInfo>("info");
        QTest::addColumn<Lines>("lines");
        const QString missing = u"Missing address"_s;
        QTest::newRow("supplier without e-mail: three lines")
            << RmaAddressInfo { u"To"_s, u"Nordic Wholesale"_s, u"Havnegata 2"_s, u"0150"_s,
                   u"Oslo"_s, QString() }
            << Lines { { Kind::labelAndName, u"To"_s, u"Nordic Wholesale"_s },
                   { Kind::plain, u"Havnegata 2"_s }, { Kind::plain, u"0150 Oslo"_s } };
        // An e-mail adds one line at the end; the null string in the row above adds none, not even
        // a blank one.
        QTest::newRow("with e-mail: four")
            << RmaAddressInfo { u"To"_s, u"Nordic"_s, u"Havnegata 2"_s, u"0150"_s, u"Oslo"_s,
                   u"post@nordic.no"_s }
            << Lines { { Kind::labelAndName, u"To"_s, u"Nordic"_s },
                   { Kind::plain, u"Havnegata 2"_s }, { Kind::plain, u"0150 Oslo"_s },
                   { Kind::plain, u"post@nordic.no"_s } };
        // A street of one space counts as missing. The postal line is the code, a space and the
        // city, untrimmed here, so an empty code with Oslo gives " Oslo".
        QTest::newRow("no street, no postal code: a leading blank")
            << RmaAddressInfo { u"From"_s, u"Demo Store"_s, u" "_s, u""_s, u"Oslo"_s, std::nullopt }
            << Lines { { Kind::labelAndName, u"From"_s, u"Demo Store"_s },
                   { Kind::missing, missing }, { Kind::plain, u" Oslo"_s } };
    }
    void rmaLines()
    {
        QFETCH(RmaAddressInfo, info);
        QFETCH(Lines, lines);
        QCOMPARE(AddressInfoBlocks::lines(info), lines);
    }

    void purchaseOrderLines_data()
    {
        QTest::addColumn<PurchaseOrderAddressInfo>("info");
        QTest::addColumn<Lines>("lines");
        // Here the label and the name are separate lines, and the phone comes before the street.
        QTest::newRow("phone without e-mail")
            << PurchaseOrderAddressInfo { u"Supplier"_s, u"Nordic"_s, u"Havnegata 2"_s, u"0150"_s,
                   u"Oslo"_s, u"+47 22 00 00 00"_s, QString() }
            << Lines { { Kind::label, u"Supplier"_s }, { Kind::name, u"Nordic"_s },
                   { Kind::plain, u"+47 22 00 00 00"_s }, { Kind::plain, u"Havnegata 2"_s },
                   { Kind::plain, u"0150 Oslo"_s } };
        // Phone and e-mail are left out of the initializer, and neither gives a line.
        QTest::newRow("no delivery address")
            << PurchaseOrderAddressInfo { u"Delivery address"_s, u"Demo Store"_s, u""_s, u"0150"_s,
                   u"Oslo"_s }
            << Lines { { Kind::label, u"Delivery address"_s }, { Kind::name, u"Demo Store"_s },
                   { Kind::missing, u"Missing address"_s }, { Kind::plain, u"0150 Oslo"_s } };
        // Unlike the RMA block, an empty postal code leaves no leading blank: the line is "Oslo".
        // The e-mail stands before the street, where the phone stood above.
        QTest::newRow("postal line trimmed")
            << PurchaseOrderAddressInfo { u"Supplier"_s, u"Nordic"_s, u"Havnegata 2"_s, u""_s,
                   u"Oslo"_s, std::nullopt, u"post@nordic.no"_s }
            << Lines { { Kind::label, u"Supplier"_s }, { Kind::name, u"Nordic"_s },
                   { Kind::plain, u"post@nordic.no"_s }, { Kind::plain, u"Havnegata 2"_s },
                   { Kind::plain, u"Oslo"_s } };
    }
    void purchaseOrderLines()
    {
        QFETCH(PurchaseOrderAddressInfo, info);
        QFETCH(Lines, lines);
        QCOMPARE(AddressInfoBlocks::lines(info), lines);
    }
};

ZADU_TEST(TestAddressInfoBlocks)
#include "test_address_info_blocks.moc"
