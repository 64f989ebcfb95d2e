// Label printing against the demo tenant: rows merged by product, the
// output and the default size, the copies sent per row, a failed request
// in the middle and the retry that prints only what is left, a failed
// template read as the load's error, the bulk button's text and Esc while
// printing.

#include "data/models/purchasing/purchase_order_model.h"
#include "data/repository/config_repository.h"
#include "data/repository/printer_repository.h"
#include "data/repository/zedoviv_izudorevir.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "demo_labels.h"
#include "features/products/label_print/product_label_print_cubit.h"
#include "features/products/label_print/product_label_print_dialog.h"
#include "products_test_support.h"
#include "test_registry.h"

#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_list_item_number_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>

#include <QJsonArray>

using namespace testing;

namespace {

// Builds one row whose name and SKU are derived from the uid. The quantity is in hundredths of a
// label, so 250 means two and a half labels.
LabelPrintProduct line(const char *uid, qint64 quantity)
{
    return { QString::fromLatin1(uid), QStringLiteral("Name ") + QString::fromLatin1(uid),
        QStringLiteral("SKU-") + QString::fromLatin1(uid), quantity };
}

} // namespace

// Each test gets its own harness, repositories and label script from init. A test first sets the
// script and the till's printer link, then loads a cubit, either alone or under a dialog, and
// finally compares its state with the requests the backend received. Settings go in before the
// cubit is made, because the load begins without a further call.
class TestLabelPrint : public QObject {
    Q_OBJECT

private:
    // The three repositories below are built on this harness's API client, so it is made first and
    // released last.
    std::unique_ptr<ProductsHarness> h;
    std::unique_ptr<ConfigRepository> config;
    std::unique_ptr<ZedovivIzudorevir> peripherals;
    std::unique_ptr<PrinterRepository> printers;
    // Works in both directions: a test sets defaultTemplate and printerDefaultSize on it before
    // loading, and reads printedProducts and printed from it after a submit.
    std::shared_ptr<standin::LabelScript> script;

    // Dereferences the members, so it may be called only between init and cleanup.
    LabelPrintRepositories repositories()
    {
        return { *config, *peripherals, *printers, h->products };
    }
    // The till linked to the store's barcode printer, or to none.
    void linkBarcodePrinter(bool linked)
    {
        // Starts again from the fixture on each call, so a later call replaces the earlier link.
        // That lets a test link the printer after init has unlinked it.
        QJsonObject info
            = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                  .object();
        QJsonObject till = info.value(u"tillInfo").toObject();
        // A default QJsonValue is null, so an unlinked till keeps the key with a null value
        // instead of losing it.
        till.insert(QStringLiteral("barcodePrinter"),
            linked ? QJsonValue(QString::fromLatin1(standin::kDemoBarcodePrinter)) : QJsonValue());
        // toObject() gave a copy, so the changed till has to be put back or the link would be
        // lost.
        info.insert(QStringLiteral("tillInfo"), till);
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(info)));
    }
    // Makes a cubit from ready rows or from product uids and waits for its first load to end. An
    // error also counts as an end, so a caller that needs a good load checks initStatus itself.
    std::unique_ptr<ProductLabelPrintCubit> loaded(std::optional<QList<LabelPrintProduct>> products,
        std::optional<QList<QString>> uids = std::nullopt)
    {
        auto cubit = std::make_unique<ProductLabelPrintCubit>(
            repositories(), std::move(products), std::move(uids));
        // QTRY_VERIFY leaves the enclosing function with a plain return, which a function
        // returning a value can't have, hence the lambda. Idle is ruled out as well as in
        // progress, since a load that has not begun would otherwise pass as finished.
        [&] {
            QTRY_VERIFY(
                !cubit->state().initStatus.isInProgress() && !cubit->state().initStatus.isIdle());
        }();
        return cubit;
    }
    // The dialog over two rows (2 and 3 labels), shown; closed is its end.
    struct ShownDialog {
        ProductLabelPrintCubit *cubit;
        ProductLabelPrintDialog *dialog;
        QCoro::Task<> closed;
    };
    ShownDialog shownOverTwoRows()
    {
        auto *cubit = new ProductLabelPrintCubit(
            repositories(), QList<LabelPrintProduct> { line("p1", 200), line("p2", 300) });
        auto *dialog = new ProductLabelPrintDialog(
            cubit, { repositories(), h->warehouses, h->stock, h->suppliers }, h->window.get());
        // The task ends when the dialog closes, so it is handed to the caller unawaited. The
        // caller closes the dialog and then awaits it; awaiting it here would block the test.
        return { cubit, dialog, GlobalDialog::showAndWait(dialog) };
    }
    // Product uids of the print requests in the order they were sent, failed ones included. This
    // differs from script->printedProducts, which lacks a request that was answered with an error.
    QStringList printRequests() const
    {
        QStringList out;
        for (const auto &r : h->backend().requests()) {
            // The uid is the last path section but one: a path ending in /products/p2/print gives
            // p2.
            if (r.method == "POST" && r.path.endsWith(u"/print"))
                out << r.path.section(u'/', -2, -2);
        }
        return out;
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<ProductsHarness>();
        config = std::make_unique<ConfigRepository>(h->demo.api());
        peripherals = std::make_unique<ZedovivIzudorevir>(h->demo.api());
        printers = std::make_unique<PrinterRepository>(h->demo.api());
        // Registered on the backend of the harness just made, so it has to follow it.
        script = standin::registerLabelDemo(h->backend());
        // The starting point is a till without a barcode printer, which puts the cubit in device
        // printer mode. Tests that need the peripheral link it before loading.
        linkBarcodePrinter(false);
    }
    void cleanup()
    {
        // The repositories go before the harness whose API client they were given. The script
        // stays until the next init replaces it.
        printers.reset();
        peripherals.reset();
        config.reset();
        h.reset();
    }

    // Four order lines for two products become two rows. For p1 the quantities add up, 200 + 300 +
    // 0 = 500, while the name stays that of the first line, "Shelf", although the second line has
    // another.
    void rowsMergeByProduct()
    {
        PurchaseOrderItem first;
        first.productUid = QStringLiteral("p1");
        first.productName = QStringLiteral("Shelf");
        first.productSku = QStringLiteral("S-1");
        first.quantityReceived = 200;
        PurchaseOrderItem second = first;
        second.productName = QStringLiteral("Shelf renamed");
        second.quantityReceived = 300;
        PurchaseOrderItem none = first;
        // A line with nothing received, for a product that has other lines, neither adds a row nor
        // unselects the merged one.
        none.quantityReceived = 0;
        PurchaseOrderItem other = first;
        other.productUid = QStringLiteral("p2");
        other.quantityReceived = 0;
        auto cubit
            = loaded(QList<LabelPrintProduct> { LabelPrintProduct::fromPurchaseOrderItem(first),
                LabelPrintProduct::fromPurchaseOrderItem(second),
                LabelPrintProduct::fromPurchaseOrderItem(none),
                LabelPrintProduct::fromPurchaseOrderItem(other) });
        const auto rows = cubit->state().allItems;
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).item, (LabelPrintProduct { "p1", "Shelf", "S-1", 500 }));
        QVERIFY(rows.at(0).isSelected());
        // Nothing received: unselected, and toggling it on gives its 0 again.
        QVERIFY(!rows.at(1).isSelected());
        await(cubit->onItemSelectionToggled(QStringLiteral("p2")));
        QVERIFY(!cubit->state().allItems.at(1).isSelected());
    }

    // The rows fix the order of precedence: the size named by the default template, then the
    // loaded size, then 36 x 20, and the first selectable size when 36 x 20 is not among those
    // offered.
    void theDefaultSizeRule_data()
    {
        using S = wire::LabelSizeENUM;
        QTest::addColumn<std::optional<wire::LabelENUM>>("defaultTemplate");
        QTest::addColumn<wire::LabelSizeENUM>("loaded");
        QTest::addColumn<QList<wire::LabelSizeENUM>>("selectable");
        QTest::addColumn<wire::LabelSizeENUM>("size");
        const QList<S> all { S::value_40x50, S::value_40x27, S::value_36x20, S::value_51x25 };
        // The loaded size is 40 x 50, yet the template's 51 x 25 wins.
        QTest::newRow("template names the size")
            << std::optional(wire::LabelENUM::value_51x25BarcodeNameSku) << S::value_40x50 << all
            << S::value_51x25;
        QTest::newRow("loaded size")
            << std::optional<wire::LabelENUM>() << S::value_40x27 << all << S::value_40x27;
        QTest::newRow("nothing, 36 x 20 offered")
            << std::optional<wire::LabelENUM>() << S::swaggerGeneratedUnknown << all
            << S::value_36x20;
        // An unknown template counts as no template, and with an empty list there is no first size
        // to take, so 36 x 20 is the answer even though it isn't offered.
        QTest::newRow("nothing, no sizes")
            << std::optional(wire::LabelENUM::swaggerGeneratedUnknown) << S::swaggerGeneratedUnknown
            << QList<S>() << S::value_36x20;
        // With 40 x 27 and 51 x 25 offered, the result is 40 x 27 because it comes first in the
        // list.
        QTest::newRow("nothing, 36 x 20 not offered")
            << std::optional<wire::LabelENUM>() << S::swaggerGeneratedUnknown
            << QList<S> { S::value_40x27, S::value_51x25 } << S::value_40x27;
    }
    void theDefaultSizeRule()
    {
        QFETCH(std::optional<wire::LabelENUM>, defaultTemplate);
        QFETCH(wire::LabelSizeENUM, loaded);
        QFETCH(QList<wire::LabelSizeENUM>, selectable);
        QFETCH(wire::LabelSizeENUM, size);
        QCOMPARE(label_rules::defaultSize(defaultTemplate, loaded, selectable), size);
    }

    // Two rows for a linked peripheral, where the default template decides, and two for a device
    // printer, where that printer's own size setting decides. The column that does not apply to a
    // row is left empty.
    void theOutputAndItsSize_data()
    {
        using S = wire::LabelSizeENUM;
        using L = wire::LabelENUM;
        QTest::addColumn<bool>("peripheral");
        QTest::addColumn<QString>("defaultTemplate");
        QTest::addColumn<QString>("printerSetting"); // "-": the setting is missing
        QTest::addColumn<wire::LabelSizeENUM>("size");
        QTest::addColumn<wire::LabelENUM>("label");
        QTest::newRow("peripheral template among the templates")
            << true << QStringLiteral("40X27_BARCODE_NAME_SKU_PRICE") << QString() << S::value_40x27
            << L::value_40x27BarcodeNameSkuPrice;
        // The name matches no template, so the size comes from the first one, 40 x 50, and not
        // from the digits in the name.
        QTest::newRow("peripheral template not among them: the first template decides")
            << true << QStringLiteral("99X99_UNKNOWN") << QString() << S::value_40x50
            << L::value_40x50BarcodeNameSku;
        QTest::newRow("device printer with its setting")
            << false << QString() << QStringLiteral("51x25") << S::value_51x25
            << L::value_51x25BarcodeNameSku;
        QTest::newRow("device printer without it: the first size")
            << false << QString() << QStringLiteral("-") << S::value_40x50
            << L::value_40x50BarcodeNameSku;
    }
    void theOutputAndItsSize()
    {
        QFETCH(bool, peripheral);
        QFETCH(QString, defaultTemplate);
        QFETCH(QString, printerSetting);
        QFETCH(wire::LabelSizeENUM, size);
        QFETCH(wire::LabelENUM, label);
        // The script has to be filled before loaded() below, which runs the whole load.
        script->defaultTemplate = defaultTemplate;
        // Both "-" and an empty text insert nothing. "-" marks the row where the missing setting
        // is the case under test, empty the peripheral rows where it plays no part.
        if (printerSetting != u"-" && !printerSetting.isEmpty())
            script->printerDefaultSize.insert(QStringLiteral("demo-printer-label"), printerSetting);
        linkBarcodePrinter(peripheral);
        auto cubit = loaded(QList<LabelPrintProduct> { line("demo-product-hjelm", 100) });
        QVERIFY(cubit->state().initStatus.isComplete());
        QCOMPARE(cubit->state().availableLabels.size(), 8);
        if (peripheral) {
            // A linked peripheral is the output by itself: no device printers are offered and
            // nothing has to be chosen.
            QCOMPARE(cubit->state().activeDadorurUridezazorUid,
                std::optional<QString>(standin::kDemoBarcodePrinter));
            QVERIFY(cubit->state().devicePrinters.isEmpty());
            QVERIFY(!cubit->state().isDevicePrinterMode());
        } else {
            QVERIFY(cubit->state().isDevicePrinterMode());
            QCOMPARE(cubit->state().devicePrinters.size(), 1);
            // The load leaves the device printer unchosen, so the one offered is chosen here
            // before its size is compared.
            await(cubit->onDevicePrinterChanged(cubit->state().devicePrinters.first()));
        }
        QCOMPARE(cubit->state().selectedLabelSize, std::optional(size));
        // Checked first because the next line dereferences it.
        QVERIFY(cubit->state().selectedLabel);
        QCOMPARE(cubit->state().selectedLabel->key, label);
        // The templates of the size, the one without price first.
        QCOMPARE(cubit->state().selectableLabels.size(), 2);
        QCOMPARE(cubit->state().selectableLabels.first().size, size);
        QCOMPARE(labelWithoutSize(cubit->state().selectableLabels.first().key),
            t().labelENUMBarcodeNameSku());
    }

    // Hundredths are cut down to whole labels, not rounded: 100 gives 1 copy, 250 gives 2 and 50
    // gives 0. The row with 0 copies still sends its request, so p3 is among the printed products.
    void eachRowSendsItsWholeLabels()
    {
        linkBarcodePrinter(true);
        auto cubit
            = loaded(QList<LabelPrintProduct> { line("p1", 100), line("p2", 250), line("p3", 50) });
        await(cubit->onSubmitted());
        QTRY_VERIFY(cubit->state().printLabelsState.isComplete());
        QCOMPARE(script->printedProducts, (QStringList { "p1", "p2", "p3" }));
        QList<int> copies;
        for (const auto &body : script->printed)
            copies << body.value(u"copies").toInt();
        QCOMPARE(copies, (QList<int> { 1, 2, 0 }));
        const QJsonObject first = script->printed.first();
        QCOMPARE(first.value(u"peripheralUid").toString(),
            QString::fromLatin1(standin::kDemoBarcodePrinter));
        // A request names one output: with the peripheral's uid present, there must be no
        // printerUid.
        QVERIFY(!first.contains(u"printerUid"));
        QCOMPARE(first.value(u"type").toString(), QStringLiteral("BARCODE"));
        QCOMPARE(
            first.value(u"template").toString(), QStringLiteral("36X20_BARCODE_NAME_SKU_PRICE"));
        QCOMPARE(first.value(u"storeUid").toString(), DemoTenant::store());
    }

    // Rows are printed one after another and the first failure stops the run. A printed row is
    // unselected at once, and that is how the second submit knows where to go on.
    void aRetryAfterAFailedRequestPrintsOnlyWhatIsLeft()
    {
        linkBarcodePrinter(true);
        auto cubit = loaded(
            QList<LabelPrintProduct> { line("p1", 100), line("p2", 200), line("p3", 300) });
        auto once
            = answerWith(500, QByteArray(R"({"code":"ErrPrinter","message":"Printer offline"})"));
        // The error answers a single request, so the retry of p2 reaches the usual label handler.
        once.times = 1;
        h->backend().setOverride(
            "POST", h->demo.path(QStringLiteral("/tenants/{t}/products/p2/print")), once);
        await(cubit->onSubmitted());
        QTRY_VERIFY(cubit->state().printLabelsState.isError());
        // p3 is missing: nothing more is sent after p2 has failed.
        QCOMPARE(printRequests(), (QStringList { "p1", "p2" }));
        // The printed row is done; the failed one and the rest still wait.
        QVERIFY(!cubit->state().allItems.at(0).isSelected());
        QVERIFY(cubit->state().allItems.at(1).isSelected());
        await(cubit->onSubmitted());
        QTRY_VERIFY(cubit->state().printLabelsState.isComplete());
        // p1 is not sent again. p2 appears twice, once for the failure and once for the retry.
        QCOMPARE(printRequests(), (QStringList { "p1", "p2", "p2", "p3" }));
        // The failed request printed nothing, so across both submits each product was printed
        // once.
        QCOMPARE(script->printedProducts, (QStringList { "p1", "p2", "p3" }));
    }

    // The load fails as a whole: the row handed in is not shown while the templates are missing.
    void aFailedTemplateReadIsTheLoadErrorAndTheRetryLoads()
    {
        h->backend().setOverride("GET", h->demo.path(QStringLiteral("/metadata/labels")),
            answerWith(503, QByteArray("{}")));
        auto cubit = loaded(QList<LabelPrintProduct> { line("p1", 100) });
        QVERIFY(cubit->state().initStatus.isError());
        QVERIFY(cubit->state().allItems.isEmpty());
        // The 503 was set without a limit on its uses, so it has to be cleared or onInit would
        // fail again.
        h->backend().clearOverrides();
        await(cubit->onInit());
        QVERIFY(cubit->state().initStatus.isComplete());
        QCOMPARE(cubit->state().availableLabels.size(), 8);
        // The row given at construction outlives the failed load and appears without being handed
        // in again.
        QCOMPARE(cubit->state().allItems.size(), 1);
    }

    // Without ready rows the cubit reads the products itself, in a single search. The page size
    // equals the number of uids, 2 here, so both fit on one page.
    void variantsAreReadByTheirUids()
    {
        auto cubit = loaded(std::nullopt,
            QList<QString> {
                QStringLiteral("demo-product-sykkel-m"), QStringLiteral("demo-product-sykkel-l") });
        QCOMPARE(cubit->state().allItems.size(), 2);
        const auto search = h->sent("POST", QStringLiteral("/demo-tenant/products/search"));
        QCOMPARE(search.size(), 1);
        QCOMPARE(
            search.first().query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("2"));
    }

    // The count is shown in labels, not hundredths, and without needless decimals: 500 reads 5 and
    // 250 reads 2.5.
    void theBulkButtonCountsTheLabels_data()
    {
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << qint64(500) << QStringLiteral("Print labels (5)");
        QTest::newRow("fraction") << qint64(250) << QStringLiteral("Print labels (2.5)");
    }
    void theBulkButtonCountsTheLabels()
    {
        QFETCH(qint64, hundredths);
        QFETCH(QString, text);
        QCOMPARE(ProductLabelPrintDialog::bulkLabel(hundredths), text);
    }

    // With the device's printers offered and none chosen, the submit keys
    // stop at the printer field, which says what is missing, and nothing
    // is sent.
    void printingWithNoPrinterChosenSaysSoAtTheField_data()
    {
        // Two ways to submit: Ctrl+Return from wherever the focus is, or Return on the first row's
        // own Print button.
        QTest::addColumn<bool>("fromTheRow");
        QTest::newRow("the submit keys") << false;
        QTest::newRow("a row's own Print by keys") << true;
    }
    void printingWithNoPrinterChosenSaysSoAtTheField()
    {
        QFETCH(bool, fromTheRow);
        auto [cubit, dialog, closed] = shownOverTwoRows();
        QTRY_VERIFY(cubit->state().initStatus.isComplete());
        QVERIFY(cubit->state().isDevicePrinterMode());
        QVERIFY(!cubit->state().selectedDevicePrinter);
        // The top section is made again on each state: the field is looked up
        // each time, never kept.
        const auto printer = [dialog = QPointer<ProductLabelPrintDialog>(dialog)] {
            // The QPointer turns null if the dialog is destroyed, so a lookup then gives null
            // instead of reading a dead object.
            return dialog ? dialog->findChild<DropdownButtonCore *>(QStringLiteral("labelPrinter"))
                          : nullptr;
        };
        QTRY_VERIFY(printer());
        // No error may show before the submit, otherwise finding one later would prove nothing.
        QVERIFY(!printer()->shownError());
        QTRY_VERIFY(dialog->findChild<GlobalButtonBody *>(QStringLiteral("labelPrintAll")));
        // The keys below go to the application's focus widget, which is null without an active
        // window. Hence the wait until the focus lies inside the dialog.
        QApplication::setActiveWindow(dialog);
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTRY_VERIFY(
            QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget()));
        if (fromTheRow) {
            // The first row's Print, reached from its quantity by Tab.
            QWidget *quantity = nullptr;
            // The search runs again on each attempt, as the rows may not be built yet. The
            // assignment inside the condition keeps the editor that was found.
            QTRY_VERIFY((quantity = [dialog]() -> QWidget * {
                for (auto *field : dialog->findChildren<GlobalListItemNumberFieldWidget *>())
                    if (field->isVisible())
                        return field->editor();
                return nullptr;
            }()));
            quantity->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), quantity);
            // The focus may sit on the named button or on a child of it, so the parent's name
            // counts too.
            const auto onPrint = [](const QWidget *w) {
                const QString name = QStringLiteral("labelRowPrint");
                return w
                    && (w->objectName() == name
                        || (w->parentWidget() && w->parentWidget()->objectName() == name));
            };
            // Stops as soon as Print has the focus, and after four Tabs at most, so a broken tab
            // order fails the check below instead of looping forever.
            for (int i = 0; i < 4 && !onPrint(QApplication::focusWidget()); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *at = QApplication::focusWidget();
            QVERIFY2(onPrint(at), qPrintable(at ? at->objectName() : QString()));
            QTest::keyClick(at, Qt::Key_Return);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        }
        QTRY_VERIFY(printer() && printer()->shownError() && !printer()->shownError()->isEmpty());
        // Where the focus ends up is checked for the submit keys alone.
        if (!fromTheRow)
            QVERIFY(printer()->isAncestorOf(QApplication::focusWidget()) || printer()->hasFocus());
        // A missing printer is a field error: printing never begins, and the print state does not
        // turn into an error either.
        QVERIFY(!cubit->state().isPrintInProgress());
        QVERIFY(!cubit->state().printLabelsState.isError());
        // Requests on their way are waited for first, so that a late print request can't slip past
        // the empty check.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(printRequests().isEmpty());
        dialog->closeWithoutResult();
        // Awaited so that the dialog's task has ended before cleanup takes the harness down. A
        // task can't be copied, hence the move.
        await(std::move(closed));
    }

    // Esc must not close the dialog while labels are being printed; it closes by itself once the
    // last row is done.
    void escapeWhilePrintingKeepsTheDialog()
    {
        linkBarcodePrinter(true);
        auto *cubit = new ProductLabelPrintCubit(
            repositories(), QList<LabelPrintProduct> { line("p1", 200), line("p2", 300) });
        auto *dialog = new ProductLabelPrintDialog(
            cubit, { repositories(), h->warehouses, h->stock, h->suppliers }, h->window.get());
        // Tells after the end whether the dialog was deleted, which the raw pointer could not.
        QPointer<ProductLabelPrintDialog> alive(dialog);
        auto closed = GlobalDialog::showAndWait(dialog);
        QVERIFY(dialogs::shownDialog<GlobalDialog>());
        QTRY_VERIFY(cubit->state().initStatus.isComplete());
        auto *bulk = dialog->findChild<GlobalButtonBody *>(QStringLiteral("labelPrintAll"));
        // Looked up on each attempt, since the button may be built some time after the load
        // completes.
        QTRY_VERIFY(
            (bulk = dialog->findChild<GlobalButtonBody *>(QStringLiteral("labelPrintAll"))));
        // Compares the first three words of the accessible name and ignores what follows. The rows
        // hold 2 and 3 labels, which makes 5.
        QCOMPARE(bulk->accessibleName().section(u' ', 0, 2), QStringLiteral("Print labels (5)"));
        // Held answers keep the print under way for as long as the test needs to press Esc and
        // look at the dialog.
        h->backend().setOverride("POST",
            h->demo.path(QStringLiteral("/tenants/{t}/products/{p}/print")), heldUntilReleased());
        QTest::mouseClick(bulk, Qt::LeftButton);
        QTRY_VERIFY(cubit->state().isPrintInProgress());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(alive && alive->isVisible());
        // The override goes before the release: the second row's request is sent after the first
        // is answered, and would otherwise be held in turn.
        h->backend().clearOverrides();
        h->backend().releaseHeld();
        // Closing may delete the dialog or just hide it, and either will do.
        QTRY_VERIFY(!alive || !alive->isVisible());
        await(std::move(closed));
    }
};

ZADU_TEST(TestLabelPrint)
#include "test_label_print.moc"
