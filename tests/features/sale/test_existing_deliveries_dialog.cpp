// The choice between an order's deliveries and a new one, worked with real
// keys: a tile answers its delivery, "Create new delivery" and the
// activator with Enter answer a new one, Esc answers nothing; a delivery
// shows its method or "Deliver later / reserve", and its goods only when
// it has any besides the freight line.

#include "features/sale/dialogs/existing_deliveries_dialog.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/global_list_tile_widget.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

// Opens the dialog over deliveries built here, works it with keys and checks the answer it ends
// with, or reads the labels of its tiles. The delivery helper varies two things, a shipping method
// and goods beside the freight line, and texts collects the labels to compare. An answer has two
// levels: no value at all when the dialog was left, and a value without a deliveryUid when a new
// delivery was chosen.
OrderDeliveryWithDetails delivery(const QString &uid, bool withMethod, bool withGoods)
{
    OrderDeliveryWithDetails details;
    details.delivery.deliveryUid = uid;
    details.delivery.deliveryDate = QDateTime(QDate(2026, 3, 13), QTime(0, 0));
    details.delivery.shipping.deliveryAddress.displayName = QStringLiteral("Kari Nordmann");
    details.delivery.shipping.deliveryAddress.address = QStringLiteral("Storgata 1");
    details.delivery.shipping.deliveryAddress.postalCode = QStringLiteral("0150");
    details.delivery.shipping.deliveryAddress.city = QStringLiteral("Oslo");
    // Points at the freight line by its uid, which is what sets that line apart from goods in the
    // same list.
    details.delivery.shipping.freightOrderItemUid = uid + QStringLiteral("-freight");
    OrderItem freight;
    freight.orderItemUid = details.delivery.shipping.freightOrderItemUid;
    freight.sku = QStringLiteral("FRAKT");
    freight.warehouseName = QStringLiteral("Lager Oslo");
    details.delivery.orderItems << freight;
    if (withGoods) {
        // A copy of the freight line, so the warehouse stays the same. Its own uid makes it count
        // as goods.
        OrderItem cup = freight;
        cup.orderItemUid = uid + QStringLiteral("-cup");
        cup.sku = QStringLiteral("2210");
        details.delivery.orderItems << cup;
    }
    // Without a pair the optional stays empty, and the tile falls back to the text for delivering
    // later.
    if (withMethod) {
        DeliveryProviderWithMethod pair;
        pair.provider.name = QStringLiteral("Posten");
        pair.method.name = QStringLiteral("Hjemlevering");
        details.deliveryProviderWithMethod = pair;
    }
    return details;
}

// Searches the whole tree below root and does not check visibility, so the text of a hidden label
// is included.
QStringList texts(QWidget *root)
{
    QStringList out;
    for (auto *label : root->findChildren<QLabel *>())
        out << label->text();
    return out;
}

} // namespace

class TestExistingDeliveriesDialog : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window;

private Q_SLOTS:
    // Runs before each test and each data row, so no row inherits focus or an open dialog from the
    // one before.
    void init()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        window = std::make_unique<QWidget>();
        window->resize(1200, 800);
        window->show();
    }
    // Runs after a failed check as well, which leaves the test function early.
    void cleanup() { window.reset(); }

    void answers_data()
    {
        // Key names separated by spaces, pressed from left to right.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("answered");
        // Empty stands for a new delivery. In the Esc row it is not compared.
        QTest::addColumn<QString>("uid");
        // No arrow key is needed, because the first tile has the focus when the dialog opens.
        QTest::newRow("the first tile") << "enter" << true << "d1";
        QTest::newRow("down to the second") << "down enter" << true << "d2";
        // Two deliveries come first, so the third position is the tile for a new one.
        QTest::newRow("down to create new") << "down down enter" << true << "";
        QTest::newRow("the activator with Enter") << "submit" << true << "";
        QTest::newRow("Esc") << "escape" << false << "";
    }
    void answers()
    {
        QFETCH(QString, how);
        QFETCH(bool, answered);
        QFETCH(QString, uid);
        auto answer = dialogs::start(ExistingDeliveriesDialog::open(window.get(),
            { delivery(QStringLiteral("d1"), true, true),
                delivery(QStringLiteral("d2"), false, false) }));
        QVERIFY(dialogs::shownDialog<GlobalDialog>());
        for (const QString &key : how.split(u' ')) {
            // Focus can arrive late after the window is shown, so each key waits until some widget
            // has it.
            QTRY_VERIFY(QApplication::focusWidget());
            if (key == u"enter")
                dialogs::press(Qt::Key_Return);
            else if (key == u"down")
                dialogs::press(Qt::Key_Down);
            else if (key == u"submit")
                dialogs::press(Qt::Key_Return, Qt::ControlModifier);
            else
                dialogs::press(Qt::Key_Escape);
        }
        QTRY_VERIFY(answer->done);
        // Esc also finishes the dialog, so done alone does not tell an answer from a cancel.
        QCOMPARE(answer->value.has_value(), answered);
        // Guards the dereference below. A missing uid becomes an empty string there, which matches
        // the "" of the rows for a new delivery.
        if (answered)
            QCOMPARE(answer->value->deliveryUid.value_or(QString()), uid);
    }

    void aDeliveryShowsItsMethodAndGoods()
    {
        auto answer = dialogs::start(ExistingDeliveriesDialog::open(window.get(),
            { delivery(QStringLiteral("d1"), true, true),
                delivery(QStringLiteral("d2"), false, false) }));
        auto *dialog = dialogs::shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        // Children are found in the order they were added, so index 0 is d1 and index 1 is d2.
        const auto bodies = dialog->findChildren<OrderDeliveryListTileBodyWidget *>();
        QCOMPARE(bodies.size(), 2);
        const QStringList first = texts(bodies[0]);
        QVERIFY(first.contains(QStringLiteral("Posten - Hjemlevering")));
        QVERIFY(first.contains(QStringLiteral("13.03.2026")));
        // The warehouse comes from the order lines, not from the address.
        QVERIFY(first.contains(QStringLiteral("Lager Oslo")));
        // Compared through t(), so a changed translation does not break the test.
        QVERIFY(first.contains(t().productsOnDelivery() + u':'));
        QVERIFY(first.contains(QStringLiteral("2210")));
        const QStringList second = texts(bodies[1]);
        QVERIFY(second.contains(t().deliveryOptionDeliverLaterOrReserve()));
        // d2 has its freight line but no goods, so the heading is left out.
        QVERIFY(!second.contains(t().productsOnDelivery() + u':'));
        // The dialog is ended and waited for, so that it is not still running when cleanup
        // destroys its parent window.
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    void withoutDeliveriesOnlyANewOneIsOffered()
    {
        auto answer = dialogs::start(ExistingDeliveriesDialog::open(window.get(), {}));
        auto *dialog = dialogs::shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        QVERIFY(dialog->findChildren<OrderDeliveryListTileBodyWidget *>().isEmpty());
        // With no tiles above it, the choice for a new delivery takes the focus itself, and Enter
        // alone is enough.
        QTRY_COMPARE(QApplication::focusWidget()->accessibleName(), t().createNewDelivery());
        dialogs::press(Qt::Key_Return);
        QTRY_VERIFY(answer->done);
        // The value must be there but hold no uid, since a cancelled dialog would have no value.
        QVERIFY(answer->value && !answer->value->deliveryUid);
    }
};

// Has to stay outside the unnamed namespace and before the .moc include, like the class it names.
ZADU_TEST(TestExistingDeliveriesDialog)
#include "test_existing_deliveries_dialog.moc"
