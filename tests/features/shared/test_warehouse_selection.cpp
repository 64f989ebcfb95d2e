// Choosing a warehouse against the demo tenant, whose user may also use
// warehouses of two other stores: the order and labels of the list, the
// choice and the now-or-reserve box, the product type without stock, a
// failed load, and the warehouse dropdowns.

#include "features/shared/warehouses/select_warehouse_with_access_dialog.h"
#include "features/shared/warehouses/warehouse_dropdowns.h"
#include "shared_dialogs_support.h"
#include "test_registry.h"

#include "ui/display/global_list_tile_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/choices/global_checkbox_widget.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace testing;

namespace {

const QString kJacket = QStringLiteral("demo-product-bergans-letto-jakke");

WarehouseStockDetails row(const char *store, const char *warehouseUid, const char *name)
{
    WarehouseStockDetails r;
    r.storeUid = QString::fromLatin1(store);
    r.storeName = QStringLiteral("Store ") + QString::fromLatin1(store);
    r.warehouseUid = QString::fromLatin1(warehouseUid);
    r.warehouseName = QString::fromLatin1(name);
    return r;
}

QStringList uidsOf(const QList<WarehouseStockDetails> &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << r.warehouseUid;
    return out;
}

// Titles follow the order in which findChildren walks the object tree, not the position on screen.
// isVisible() also asks for shown ancestors, so tiles of a dialog not yet on screen are left out.
QStringList tileTitles(QWidget *dialog)
{
    QStringList out;
    for (auto *tile : dialog->findChildren<GlobalListTileWidget *>()) {
        if (tile->isVisible())
            out << tile->accessibleName();
    }
    return out;
}

GlobalListTileWidget *tileNamed(QWidget *dialog, const QString &name)
{
    return findByAccessibleName<GlobalListTileWidget>(dialog, name);
}

} // namespace

class TestWarehouseSelection : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SharedDialogsHarness> h;
    // Filled anew by openToDeliverNow(). Once `done` is true, `value` holds the choice, or
    // std::nullopt when the dialog was closed with Escape.
    std::shared_ptr<dialogs::Answer<SelectWarehouseResult>> answer;

    // Opens the dialog to deliver now from the demo store, for a product
    // (the jacket unless given) of a type, with a warehouse in use or none,
    // and answers it once it shows with the keyboard.
    SelectWarehouseWithAccessDialog *openToDeliverNow(ProductTypeENUM productType,
        std::optional<QString> productUid, std::optional<QString> selectedWarehouseUid = {})
    {
        answer = dialogs::start(
            SelectWarehouseWithAccessDialog::open(h->window.get(), h->repositories(),
                { .accessRole = WarehouseAccessRoleENUM::deliver,
                    .isNow = true,
                    .productType = productType,
                    .productUid = std::move(productUid),
                    .storeUid = DemoTenant::store(),
                    .selectedWarehouseUid = std::move(selectedWarehouseUid) }));
        return dialogs::shownDialog<SelectWarehouseWithAccessDialog>();
    }

private Q_SLOTS:
    void init() { h = std::make_unique<SharedDialogsHarness>(); }
    void cleanup()
    {
        // The answer goes before the harness, so that nothing kept from the dialog outlives the
        // window and the repositories it was opened with.
        answer.reset();
        h.reset();
    }

    void rowsAreGroupedByStoreWithTheDefaultWarehouseFirst_data()
    {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<QStringList>("order");
        // Stores in the order they first appear; in each, the default (or
        // default return) warehouse first, then by name, upper case first.
        QTest::newRow("sale") << false
                              << QStringList { "main", "B-hall", "a-room", "t-1", "t-2", "b-1" };
        // For a return a-room leads its store and main falls back among the others by name: Hall
        // (B-hall) before Zeta (main). Stores t and b hold neither default, so they read the same
        // in both rows.
        QTest::newRow("return") << true
                                << QStringList { "a-room", "B-hall", "main", "t-1", "t-2", "b-1" };
    }

    void rowsAreGroupedByStoreWithTheDefaultWarehouseFirst()
    {
        QFETCH(bool, isReturn);
        QFETCH(QStringList, order);
        Store device;
        device.defaultWarehouseUid = QStringLiteral("main");
        device.defaultReturnWarehouseUid = QStringLiteral("a-room");
        // Stores first appear as x, t, b, so b stays last though it sorts before t by name. Within
        // x the sale row puts main (Zeta) first as the default, then Hall before aisle, since
        // upper case H (72) sorts before lower case a (97).
        const QList<WarehouseStockDetails> rows { row("x", "a-room", "aisle"),
            row("t", "t-2", "Tromsø"), row("x", "main", "Zeta"), row("b", "b-1", "Bergen"),
            row("x", "B-hall", "Hall"), row("t", "t-1", "Alta") };
        QCOMPARE(uidsOf(SelectWarehouseWithAccessCubit::sortListByStoreAndWarehouse(
                     rows, device, isReturn)),
            order);
        QVERIFY(SelectWarehouseWithAccessCubit::sortListByStoreAndWarehouse({}, device, false)
                    .isEmpty());
    }

    void ownWarehousesComeFirstAndOtherStoresFollowUnderTheirHeading()
    {
        auto *dialog = openToDeliverNow(
            ProductTypeENUM::stock, kJacket, QStringLiteral("demo-warehouse-backroom"));
        QVERIFY(dialog);
        // Warehouses of the device's own store go by their bare name; those of other stores carry
        // the store's name before it. The inner parentheses keep the macro from splitting the list
        // at its commas.
        QTRY_COMPARE(tileTitles(dialog),
            (QStringList { QStringLiteral("Hovedlager"), QStringLiteral("Bakrom"),
                QStringLiteral("Demo Store Trondheim - Lager"),
                QStringLiteral("Demo Store Trondheim - Utstilling"),
                QStringLiteral("Demo Store Bergen - Sentrallager") }));
        auto *heading = dialog->findChild<QLabel *>(QStringLiteral("otherLocationsHeading"));
        QVERIFY(heading && heading->isVisible());
        QCOMPARE(heading->text(), QStringLiteral("Warehouses other locations"));

        // Stock and reservations on each tile; the mark on the one in use.
        auto *lager = tileNamed(dialog, QStringLiteral("Demo Store Trondheim - Lager"));
        QStringList texts;
        for (auto *label : lager->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.join(u'|').contains(QStringLiteral("<b>5</b> in stock"))
                && texts.join(u'|').contains(QStringLiteral("<b>2</b> reserved")),
            qPrintable(texts.join(u'|')));
        // isHidden() tells whether the mark itself was hidden, whatever its ancestors do. The tile
        // is used without a null check, so the name has to be one the list has shown already.
        auto markOn = [dialog](const QString &name) {
            auto *mark = tileNamed(dialog, name)
                             ->findChild<QWidget *>(QStringLiteral("warehouseInUseMark"));
            return mark && !mark->isHidden();
        };
        QVERIFY(markOn(QStringLiteral("Bakrom")));
        QVERIFY(!markOn(QStringLiteral("Hovedlager")));

        // The first tile holds the focus; Down and Enter choose the second.
        // The offscreen platform lets the dialog lose its activation while
        // the list grows; the focus inside it is what counts.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
        QTRY_COMPARE(QApplication::focusWidget(),
            static_cast<QWidget *>(tileNamed(dialog, QStringLiteral("Hovedlager"))));
        // Two steps down: from Hovedlager past Bakrom to the first tile of the other stores, so
        // the arrow keys are seen to cross the heading between the two groups.
        dialogs::press(Qt::Key_Down);
        dialogs::press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(),
            tileNamed(dialog, QStringLiteral("Demo Store Trondheim - Lager")));
        dialogs::press(Qt::Key_Return);
        QTRY_VERIFY(answer->done);
        // The answer joins store and warehouse name with a space, "Demo Store Trondheim Lager",
        // where the tile's title has a dash between them. The closing true is isNow, as the box
        // was left ticked.
        QCOMPARE(answer->value,
            std::optional(SelectWarehouseResult { { QStringLiteral("Demo Store Trondheim Lager"),
                                                      QStringLiteral("demo-warehouse-trondheim") },
                true }));
    }

    void untickingDeliverNowReloadsForReservingAndHidesTheMark()
    {
        auto *dialog
            = openToDeliverNow(ProductTypeENUM::stock, kJacket, QStringLiteral("demo-warehouse"));
        QVERIFY(dialog);
        QTRY_VERIFY(tileNamed(dialog, QStringLiteral("Hovedlager")));
        // The tile is looked up again on each call, as the reload may replace it. A missing tile
        // counts as no mark, so a check that the mark is gone means something only once the tile
        // is known to be there.
        auto markOnMain = [dialog] {
            auto *tile = tileNamed(dialog, QStringLiteral("Hovedlager"));
            auto *mark
                = tile ? tile->findChild<QWidget *>(QStringLiteral("warehouseInUseMark")) : nullptr;
            return mark && !mark->isHidden();
        };
        QVERIFY(markOnMain());
        auto *deliverNow = findByAccessibleName<GlobalCheckboxWidget>(
            dialog, t().selectWarehouseWithAccessDialogDeliverNowCheckboxLabel());
        QVERIFY(deliverNow && deliverNow->isChecked());
        QTest::mouseClick(deliverNow, Qt::LeftButton);
        // The waits follow the reload: the role changes, the load completes, the tiles appear.
        // Without the last one the check for no mark would also pass on an empty list.
        QTRY_COMPARE(dialog->cubit()->state().accessRole, WarehouseAccessRoleENUM::reserve);
        QTRY_VERIFY(dialog->cubit()->state().warehouseStockListDeviceStore.isComplete());
        QTRY_VERIFY(tileNamed(dialog, QStringLiteral("Hovedlager")));
        QVERIFY(!markOnMain());
        // One request comes from opening the dialog and one from unticking the box; the fresh
        // harness makes the exact count hold.
        const auto asked = h->sent("GET", QStringLiteral("/warehouses/access"));
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.last().query.queryItemValue(QStringLiteral("warehouseRole")),
            QStringLiteral("RESERVE"));
        QVERIFY(!deliverNow->isChecked());
        QTest::mouseClick(tileNamed(dialog, QStringLiteral("Bakrom")), Qt::LeftButton);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value->isNow, false);
        QCOMPARE(answer->value->warehouse.warehouseUid, QStringLiteral("demo-warehouse-backroom"));
    }

    void aProductWithoutStockNeedsNoWarehouse()
    {
        auto *dialog = openToDeliverNow(ProductTypeENUM::noStock, std::nullopt);
        QVERIFY(dialog);
        QVERIFY(tileTitles(dialog).isEmpty());
        auto *confirm = findByAccessibleName<QWidget>(dialog, t().confirm());
        QVERIFY(confirm);
        QTest::mouseClick(confirm, Qt::LeftButton);
        QTRY_VERIFY(answer->done);
        // Confirming gives a result with an empty warehouse, which is not the same as
        // std::nullopt, the answer of a dialog that was dismissed.
        QCOMPARE(answer->value, std::optional(SelectWarehouseResult { {}, true }));
    }

    void aStockAnswerWithoutTheProductShowsTheErrorPanelWithRetry()
    {
        // The missing product has to surface as a load error, not as a list of tiles without
        // figures.
        auto *dialog = openToDeliverNow(ProductTypeENUM::stock, QStringLiteral("no-such-product"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->findChild<GlobalErrorWidget *>());
        QCOMPARE(dialog->cubit()->state().warehouseStockListDeviceStore.error,
            std::optional(t().somethingWentWrong()));
        QVERIFY(tileTitles(dialog).isEmpty());
        const auto before = h->sent("GET", QStringLiteral("/warehouses/access")).size();
        // value(0) gives a null pointer when the panel has no button, which the next check
        // catches; at(0) would assert.
        auto *retry = dialog->findChild<GlobalErrorWidget *>()->buttons().value(0);
        QVERIFY(retry);
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_COMPARE(h->sent("GET", QStringLiteral("/warehouses/access")).size(), before + 1);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::nullopt);
    }

    void dropdownEntriesFilterAndBlank_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("required");
        // Five and four sit on either side of the limit for the search field: more than four
        // entries make the dropdown searchable, four do not.
        QTest::newRow("five entries, required") << 5 << true;
        QTest::newRow("four entries, optional") << 4 << false;
    }

    void dropdownEntriesFilterAndBlank()
    {
        QFETCH(int, count);
        QFETCH(bool, required);
        QList<WarehouseStockDetails> rows;
        // qPrintable points into a temporary that lives to the end of the full expression; row()
        // has copied the text by then.
        for (int i = 0; i < count; ++i)
            rows << row(standin::kDemoStore, qPrintable(QStringLiteral("w-%1").arg(i)),
                qPrintable(QStringLiteral("Lager %1").arg(i)));
        std::optional<std::optional<WarehouseStockDetails>> changed;
        auto *dropdown = makeWarehouseWithStockDetailsDropdown({ .required = required,
            .items = rows,
            .selectedWarehouseUid = QStringLiteral("elsewhere"),
            .onChanged = [&changed](const auto &chosen) { changed = chosen; } });
        // No parent is given, so the test owns the widget. Declared after `changed`, the owner is
        // destroyed first, and the callback does not outlive the variable it refers to.
        std::unique_ptr<QWidget> owner(dropdown);
        QCOMPARE(dropdown->options().isSearchable, count > 4);
        QCOMPARE(dropdown->options().isRequired, required);
        QCOMPARE(dropdown->options().labelText,
            std::optional(required ? QStringLiteral("Select warehouse *")
                                   : QStringLiteral("Select warehouse")));
        QCOMPARE(dropdown->currentIndex(), std::nullopt); // not among the entries
        QCOMPARE(dropdown->itemLabels().first(), QStringLiteral("Lager 0"));
    }

    void theProductDialogAnswersItsStartingWarehouseOrNone_data()
    {
        QTest::addColumn<std::optional<QString>>("initial");
        QTest::newRow("with a starting warehouse")
            << std::optional(QStringLiteral("demo-warehouse-backroom"));
        QTest::newRow("without one") << std::optional<QString>();
    }

    void theProductDialogAnswersItsStartingWarehouseOrNone()
    {
        QFETCH(std::optional<QString>, initial);
        // This local answer hides the member of the same name: the dialog answers an optional uid,
        // not a SelectWarehouseResult.
        auto answer = dialogs::start(openSelectWarehouseForProductDialog(
            h->window.get(), h->repositories(), initial, kJacket, DemoTenant::store(), t().add()));
        auto *dialog = dialogs::shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("selectWarehouseForProductDialog"));
        // The confirm key is pressed without choosing a warehouse, after the dialog has asked for
        // the stock, so what comes back is the uid it was opened with, or none.
        QTRY_VERIFY(!h->sent("POST", QStringLiteral("/products/stock")).isEmpty());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, initial);
    }

    void theAccessDropdownShowsItsPlaceholderUntilLoaded()
    {
        // The hold is set before the dropdown exists, as the dropdown asks by itself and could
        // otherwise be answered before the first checks.
        h->backend().setOverride("GET",
            h->demo.path(QStringLiteral("/tenants/{t}/stores/{s}/warehouses/access")),
            heldUntilReleased(1));
        auto *dropdown = new SelectWarehouseWithAccessDropdown(h->repositories(),
            { .storeUid = DemoTenant::store(),
                .accessRole = WarehouseAccessRoleENUM::receive,
                .required = true,
                .selectedWarehouseUid = QStringLiteral("demo-warehouse-bergen") });
        (new QVBoxLayout(h->window.get()))->addWidget(dropdown);
        QTRY_COMPARE(h->sent("GET", QStringLiteral("/warehouses/access")).size(), 1);
        QVERIFY(!dropdown->isLoaded());
        QVERIFY(dropdown->dropdown()->itemLabels().isEmpty());
        QCOMPARE(dropdown->dropdown()->options().labelText,
            std::optional(QStringLiteral("Select warehouse *")));
        h->backend().releaseHeld();
        QTRY_VERIFY(dropdown->isLoaded());
        QCOMPARE(dropdown->dropdown()->itemLabels(),
            (QStringList { QStringLiteral("Hovedlager"), QStringLiteral("Bakrom"),
                QStringLiteral("Demo Store Trondheim - Lager"),
                QStringLiteral("Demo Store Trondheim - Utstilling"),
                QStringLiteral("Demo Store Bergen - Sentrallager") }));
        // Counted from zero in the list above: Hovedlager 0, Bakrom 1, Lager 2, Utstilling 3,
        // Sentrallager 4, the Bergen warehouse that was given as selected.
        QCOMPARE(dropdown->dropdown()->currentIndex(), std::optional(4));
        QCOMPARE(h->sent("GET", QStringLiteral("/warehouses/access"))
                     .first()
                     .query.queryItemValue(QStringLiteral("warehouseRole")),
            QStringLiteral("RECEIVE"));
    }
};

ZADU_TEST(TestWarehouseSelection)
#include "test_warehouse_selection.moc"
