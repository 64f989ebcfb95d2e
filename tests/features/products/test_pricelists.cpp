// Price lists against the demo tenant: which pending edits count as
// changes, the save batch in UTC, a batch the backend refuses in part, an
// add whose reload fails, deleting marked prices, the product rules of the
// add search, the editor's unsaved-changes guard with real keys, the bulk
// and rename dialogs, and the creation's checks.

#include "data/models/products/product_model.h"
#include "data/repository/price_repository.h"
#include "demo_pricelists.h"
#include "device/app_sizes_scaler.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/products/pricelists/pricelist_open_dialog.h"
#include "features/products/pricelists/pricelist_search.h"
#include "features/products/pricelists/pricelist_small_dialogs.h"
#include "features/products/pricelists/pricelists_page.h"
#include "l10n/formatting.h"
#include "layout_faults.h"
#include "picture_difference.h"
#include "products_test_support.h"
#include "test_registry.h"
#include "time_zone.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_list_item_number_field_widget.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/fields/global_time_form_field_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/lists/list_header_title.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>

using namespace testing;

namespace {

const QString kSummer = QString::fromLatin1(standin::kDemoPricelistSummer);

QCoro::Task<std::optional<bool>> editorRun(QWidget *context, PricelistScreens screens, QString uid)
{
    co_await PricelistOpenDialog::open(context, screens, std::move(uid));
    co_return true;
}

Product productOf(const QString &uid, QList<QString> variants = {})
{
    Product p;
    p.productUid = uid;
    p.variantProductUids = std::move(variants);
    return p;
}

} // namespace

class TestPricelists : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProductsHarness> h;
    std::unique_ptr<PriceRepository> prices;
    std::shared_ptr<standin::PricelistDemo> demo;

    std::unique_ptr<PricelistOpenCubit> editor(const QString &uid = kSummer)
    {
        auto c = std::make_unique<PricelistOpenCubit>(*prices, uid);
        [[maybe_unused]] const bool loaded = QTest::qWaitFor(
            [&c] { return !c->state().data.isInProgress() && !c->state().data.isIdle(); }, 20000);
        return c;
    }
    static bool listed(const PricelistPriceInfinitePaginationCubit *cubit, const QString &uid)
    {
        for (const auto &p : cubit->state().result.items) {
            if (p.priceUid == uid)
                return true;
        }
        return false;
    }
    QList<standin::Request> batches() const
    {
        return h->sent("POST", QStringLiteral("/prices/batch"));
    }
    // The editor's prices table once it holds the prices asked for, its
    // first row current with the keyboard in it; null where it never came
    // to that.
    static PagedRowsView *atFirstRow(PricelistOpenDialog *d, int atLeast)
    {
        if (!QTest::qWaitFor(
                [d, atLeast] {
                    return d->table() && d->prices()->state().result.items.size() >= atLeast;
                },
                10000))
            return nullptr;
        auto *rows = d->table()->findChild<PagedRowsView *>();
        if (!rows)
            return nullptr;
        QApplication::setActiveWindow(d->window());
        rows->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor(
                   [rows] { return rows->liveRow() && rows->currentIndex().row() == 0; })
            ? rows
            : nullptr;
    }
    // The rows of a case run in both looks and in touch mode.
    static void inEachLookAndSize()
    {
        QTest::addColumn<bool>("partner");
        QTest::addColumn<bool>("touch");
        QTest::newRow("default look") << false << false;
        QTest::newRow("partner look") << true << false;
        QTest::newRow("touch mode") << false << true;
    }
    // The program's fonts, sheet and sizes in the look asked for, the
    // default look and sizes back once the guard goes.
    [[nodiscard]] static auto inLook(bool partner, bool touch)
    {
        loadKitFonts();
        ThemeController &theme = ThemeController::instance();
        theme.setSetting(
            partner ? DizevaThemeSetting::vorozorAzovavi : DizevaThemeSetting::zaduDefault);
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);
        theme.apply();
        return qScopeGuard([] {
            AppSizesScaler::instance().setFactor(1.0);
            ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault);
        });
    }
    PricelistPrice priceAt(const PricelistOpenCubit &c, int index) const
    {
        return c.state().data.data->prices.at(index);
    }

private Q_SLOTS:
    void initTestCase() { pinTimeZone("Etc/GMT-1"); }
    void init()
    {
        h = std::make_unique<ProductsHarness>();
        prices = std::make_unique<PriceRepository>(h->demo.api());
        demo = standin::registerPricelistDemo(h->backend());
    }
    void cleanup()
    {
        prices.reset();
        h.reset();
    }

    // Price 0 of the summer list is stored at 0, price 1 starts at 07:00
    // local time (06:00 UTC).
    void whichEditsAreChanges_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("amount");
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("time");
        QTest::addColumn<QTime>("pendingTime");

        QTest::newRow("amount back to the stored one")
            << "amount+,amount=" << 1 << false << false << false << false << QTime(7, 0);
        QTest::newRow("date first sets 00:00")
            << "date" << 1 << true << false << true << true << QTime(0, 0);
        QTest::newRow("amount first keeps the time")
            << "amount+,date" << 1 << true << true << true << false << QTime(7, 0);
        QTest::newRow("a stored price of 0 is never an edited amount")
            << "amount+" << 0 << true << false << false << false << QTime(1, 0);
        QTest::newRow("time alone")
            << "time" << 1 << true << false << false << true << QTime(14, 30);
    }
    void whichEditsAreChanges()
    {
        QFETCH(QString, edits);
        QFETCH(int, index);
        QFETCH(bool, changed);
        QFETCH(bool, amount);
        QFETCH(bool, date);
        QFETCH(bool, time);
        QFETCH(QTime, pendingTime);
        auto c = editor();
        QVERIFY(c->state().data.isComplete());
        const PricelistPrice p = priceAt(*c, index);
        for (const QString &edit : edits.split(QLatin1Char(','))) {
            if (edit == u"amount+")
                c->onPriceNewPriceChanged(p.price + 500, p);
            else if (edit == u"amount=")
                c->onPriceNewPriceChanged(p.price, p);
            else if (edit == u"date")
                c->onPriceFromDateChanged(QDateTime(QDate(2026, 7, 1), QTime(0, 0)), p);
            else if (edit == u"time")
                c->onPriceFromTimeChanged(QTime(14, 30), p);
        }
        const auto &s = c->state();
        QCOMPARE(s.pricesFormData.size(), 1);
        QCOMPARE(s.priceHasChanges(p.priceUid), changed);
        QCOMPARE(s.hasChanges(), changed);
        QCOMPARE(s.isEditedPriceDifferentThanOldPrice(p.priceUid), amount);
        QCOMPARE(s.isEditedFromDateDifferentThanOldFromDate(p.priceUid), date);
        QCOMPARE(s.isEditedFromTimeDifferentThanOldFromTime(p.priceUid), time);
        QCOMPARE(s.getPriceFormData(p)->fromTime, pendingTime);
    }

    // The backend gives at most 9999 prices a page: the rest are read too,
    // so an edit of a price on the second page is a change.
    void aPriceBeyondTheFirstPageIsKnown()
    {
        const QString large = demo->addLargeList(10050);
        auto c = editor(large);
        QVERIFY(c->state().data.isComplete());
        QCOMPARE(c->state().data.data->prices.size(), 10050);
        QVERIFY(
            h->sent("GET", QStringLiteral("/pricelists/demo-pricelist-large/prices")).size() >= 2);
        const PricelistPrice last = c->state().data.data->prices.last();
        c->onPriceNewPriceChanged(last.price + 100, last);
        QVERIFY(c->state().priceHasChanges(last.priceUid));
        QVERIFY(c->state().hasChanges());
    }

    // One hour east of UTC: 14:30 on 10 June is sent as 13:30 UTC; a price
    // whose date alone was set goes at 00:00 local, 23:00 UTC the day before.
    void theSaveSendsLocalTimesAsUtc()
    {
        auto c = editor();
        const PricelistPrice a = priceAt(*c, 1);
        const PricelistPrice b = priceAt(*c, 2);
        c->onPriceFromDateChanged(QDateTime(QDate(2026, 6, 10), QTime(0, 0)), a);
        c->onPriceFromTimeChanged(QTime(14, 30), a);
        c->onMultiplePriceFromDateChanged(
            QDateTime(QDate(2026, 6, 12), QTime(0, 0)), QTime(0, 0), { b });
        c->onPriceNewPriceChanged(12345, b);
        await(c->onSavePricesSubmitted());
        QVERIFY(c->state().savePricesState.isComplete());
        QCOMPARE(batches().size(), 1);
        const QJsonObject body = ProductsHarness::bodyOf(batches().first());
        QVERIFY(!body.contains(u"delete"));
        const QJsonArray update = body.value(u"update").toArray();
        QCOMPARE(update.size(), 2);
        QCOMPARE(update[0].toObject().value(u"priceUid").toString(), a.priceUid);
        QCOMPARE(
            update[0].toObject().value(u"fromDate").toString(), u"2026-06-10T13:30:00.000Z"_qs);
        QCOMPARE(update[0].toObject().value(u"price").toInteger(), a.price);
        QCOMPARE(
            update[1].toObject().value(u"fromDate").toString(), u"2026-06-11T23:00:00.000Z"_qs);
        QCOMPARE(update[1].toObject().value(u"price").toInteger(), 12345);
        QCOMPARE(demo->findPrice(kSummer, b.priceUid)->price, 12345);
    }

    // The backend refuses one price of the batch: its edit stays pending and
    // the failure names the product; the saved one is dropped and reads back.
    void aBatchWithRefusedPricesKeepsThoseEdits()
    {
        auto c = editor();
        const PricelistPrice saved = priceAt(*c, 3);
        const PricelistPrice refused = priceAt(*c, 4);
        demo->failingPriceUids.insert(refused.priceUid);
        c->onPriceNewPriceChanged(1111, saved);
        c->onPriceNewPriceChanged(2222, refused);
        await(c->onSavePricesSubmitted());
        const auto &s = c->state();
        QVERIFY(s.savePricesState.isError());
        QVERIFY(s.savePricesState.error->contains(refused.productName));
        QVERIFY(s.savePricesState.error->contains(u"The price is locked"_qs));
        QCOMPARE(s.pricesFormData.keys(), QList<QString> { refused.priceUid });
        QVERIFY(s.hasChanges());
        QCOMPARE(s.getPrice(saved.priceUid)->price, 1111);
        QVERIFY(!s.priceHasChanges(saved.priceUid));
    }

    // The price was created; the reload failing after it must not report
    // the add as failed (a second submit would create it twice).
    void anAddWhoseReloadFailsIsStillDone()
    {
        auto c = editor();
        const qsizetype before = demo->prices.value(kSummer).size();
        standin::Override failing;
        failing.status = 502;
        failing.times = 1;
        h->backend().setOverride(
            "GET", h->demo.path(QStringLiteral("/tenants/{t}/pricelists/{p}/prices")), failing);
        await(c->onProductAdded({ QDateTime(QDate(2026, 8, 1), QTime(9, 0)), 4900,
            QStringLiteral("demo-product-hjelm") }));
        const auto &s = c->state();
        QVERIFY(s.productAddState.isComplete());
        QCOMPARE(s.productAddState.data->productUid, u"demo-product-hjelm"_qs);
        QVERIFY(s.reloadError.has_value());
        QCOMPARE(s.lastPriceAddedInSession->productUid, u"demo-product-hjelm"_qs);
        QCOMPARE(demo->prices.value(kSummer).size(), before + 1);
        QCOMPARE(h->sent("POST", QStringLiteral("/pricelists/demo-pricelist-1/prices")).size(), 1);
        const QJsonObject body = ProductsHarness::bodyOf(
            h->sent("POST", QStringLiteral("/pricelists/demo-pricelist-1/prices")).first());
        QCOMPARE(body.value(u"fromDate").toString(), u"2026-08-01T08:00:00.000Z"_qs);
        // The next load catches up.
        await(c->onInit());
        QCOMPARE(c->state().data.data->prices.size(), before + 1);
        QVERIFY(!c->state().reloadError);
    }

    void deletingPricesDropsOnlyTheirEdits()
    {
        auto c = editor();
        const PricelistPrice gone = priceAt(*c, 5);
        const PricelistPrice kept = priceAt(*c, 6);
        c->onPriceNewPriceChanged(100, gone);
        c->onPriceNewPriceChanged(200, kept);
        await(c->onPricesDeleted({}));
        QVERIFY(batches().isEmpty());
        await(c->onPricesDeleted({ gone.priceUid }));
        QVERIFY(c->state().priceDeleteState.isComplete());
        QCOMPARE(c->state().pricesFormData.keys(), QList<QString> { kept.priceUid });
        QVERIFY(!c->state().getPrice(gone.priceUid));
        QVERIFY(!demo->findPrice(kSummer, gone.priceUid));
        QVERIFY(!c->state().canDeletePricelist());
    }

    // The bicycle's two variants both have a price; the helmet has one.
    void whichProductsAreInTheList_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QStringList>("variants");
        QTest::addColumn<bool>("has");
        QTest::addColumn<int>("variantCount");
        QTest::addColumn<bool>("allVariants");

        QTest::newRow("plain product with a price")
            << "demo-product-bergans-letto-jakke" << QStringList {} << true << 0 << true;
        QTest::newRow("plain product without one")
            << "demo-product-none" << QStringList {} << false << 0 << true;
        QTest::newRow("every variant added")
            << "demo-product-sykkel"
            << QStringList { "demo-product-sykkel-m", "demo-product-sykkel-l" } << true << 2
            << true;
        QTest::newRow("one of three variants")
            << "demo-product-sykkel" << QStringList { "demo-product-sykkel-m", "x-1", "x-2" }
            << true << 1 << false;
        QTest::newRow("no variant added")
            << "demo-product-x" << QStringList { "x-1", "x-2" } << false << 0 << false;
    }
    void whichProductsAreInTheList()
    {
        QFETCH(QString, product);
        QFETCH(QStringList, variants);
        QFETCH(bool, has);
        QFETCH(int, variantCount);
        QFETCH(bool, allVariants);
        auto c = editor();
        const Product p = productOf(product, variants);
        QCOMPARE(c->state().hasPriceWithProduct(p), has);
        QCOMPARE(c->state().variantsOfProductAddedCount(p), variantCount);
        QCOMPARE(c->state().isAllVariantsOfProductAdded(p), allVariants);
    }

    // Esc without changes closes; with changes it asks, and "Close without
    // saving" closes both and sends nothing.
    void theGuardAsksOnlyWithChanges_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("no changes") << false;
        QTest::newRow("changes, close without saving") << true;
    }
    void theGuardAsksOnlyWithChanges()
    {
        QFETCH(bool, edit);
        auto answer
            = dialogs::start(editorRun(h->window.get(), { .prices = prices.get() }, kSummer));
        auto *d = dialogs::shownDialog<PricelistOpenDialog>();
        QVERIFY(d);
        QTRY_VERIFY_WITH_TIMEOUT(d->table() && d->prices()->state().result.items.size() > 0, 10000);
        if (edit) {
            const PricelistPrice p = d->cubit()->state().data.data->prices.first();
            d->cubit()->onPriceNewPriceChanged(p.price + 100, p);
            QVERIFY(d->saveButton()->isEnabled());
        } else {
            QVERIFY(!d->saveButton()->isEnabled());
        }
        keyToDialog(d, Qt::Key_Escape);
        if (edit) {
            GlobalConfirmDialog *confirm = nullptr;
            QTRY_VERIFY((confirm = visibleDialog<GlobalConfirmDialog>()));
            QVERIFY(!answer->done);
            QTest::mouseClick(confirm->extraButton(), Qt::LeftButton);
        }
        QTRY_VERIFY(answer->done);
        QVERIFY(batches().isEmpty());
    }

    // The prices are typed into the table's rows: Enter in a price or time
    // goes on to the same field of the next row, the arrows move up, down
    // and (at the text's end) on to the next field, and every typed value
    // is a pending edit of its own row.
    void thePricesAreWorkedWithTheKeys()
    {
        auto answer
            = dialogs::start(editorRun(h->window.get(), { .prices = prices.get() }, kSummer));
        auto *d = dialogs::shownDialog<PricelistOpenDialog>();
        QTRY_VERIFY_WITH_TIMEOUT(d->table() && d->prices()->state().result.items.size() > 3, 10000);
        const auto items = d->prices()->state().result.items;
        auto *rows = d->table()->findChild<PagedRowsView *>();
        QVERIFY(rows);
        QApplication::setActiveWindow(d->window());
        // The accessible name of the field of that kind holding the focus.
        const auto focusedIn = [](const char *kind) {
            for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
                if (w->objectName() == QLatin1String(kind))
                    return w->accessibleName();
            }
            return QString();
        };
        const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        const auto priceOf = [&items](int row) {
            return t().newPrice() + QLatin1Char(' ') + items.at(row).productName;
        };
        const auto timeOf = [&items](int row) {
            return t().time() + QLatin1Char(' ') + items.at(row).productName;
        };

        // Tab into the table lands on the first row's price.
        rows->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(focusedIn("pricelistNewPrice"), priceOf(0));
        auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, u"123,45"_qs);
        QCOMPARE(d->cubit()->state().getPriceFormData(items.at(0))->newPrice, 12345);
        key(Qt::Key_Return);
        QTRY_COMPARE(focusedIn("pricelistNewPrice"), priceOf(1));
        line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        line->selectAll();
        QTest::keyClicks(line, u"9"_qs);
        QCOMPARE(d->cubit()->state().getPriceFormData(items.at(1))->newPrice, 900);
        // The first row's edit stays its own.
        QCOMPARE(d->cubit()->state().getPriceFormData(items.at(0))->newPrice, 12345);
        key(Qt::Key_Down);
        QTRY_COMPARE(focusedIn("pricelistNewPrice"), priceOf(2));
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QTRY_COMPARE(focusedIn("pricelistNewPrice"), priceOf(0));
        // At the end of the text the right arrow goes on to the from date.
        key(Qt::Key_End);
        key(Qt::Key_Right);
        QTRY_VERIFY(!focusedIn("pricelistFromDate").isEmpty());
        QCOMPARE(focusedIn("pricelistFromDate"),
            t().fromDate() + QLatin1Char(' ') + items.at(0).productName);

        // Enter in a time of day goes on to the next row's time.
        auto *time = rows->liveRow()->findChild<QWidget *>(QStringLiteral("pricelistFromTime"));
        QVERIFY(time);
        time->findChild<QLineEdit *>()->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(focusedIn("pricelistFromTime"), timeOf(0));
        key(Qt::Key_Return);
        QTRY_COMPARE(focusedIn("pricelistFromTime"), timeOf(1));
        key(Qt::Key_Down);
        QTRY_COMPARE(focusedIn("pricelistFromTime"), timeOf(2));
        QVERIFY(d->saveButton()->isEnabled());
        d->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // The row the arrows reach shows its own price, date and time, in the
    // field that had the focus, going down and back up to the first row:
    // never the values of the row before, an edit stays with the row it
    // was typed in, and each field reads out its own row's product.
    void eachRowTheArrowsReachShowsItsOwnValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("touch");
        QTest::newRow("in the price") << u"pricelistNewPrice"_qs << false;
        QTest::newRow("in the time") << u"pricelistFromTime"_qs << false;
        QTest::newRow("in the price, touch mode") << u"pricelistNewPrice"_qs << true;
    }
    void eachRowTheArrowsReachShowsItsOwnValues()
    {
        QFETCH(QString, field);
        QFETCH(bool, touch);
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);
        const auto restore = qScopeGuard([] { AppSizesScaler::instance().setFactor(1.0); });
        auto answer
            = dialogs::start(editorRun(h->window.get(), { .prices = prices.get() }, kSummer));
        auto *d = dialogs::shownDialog<PricelistOpenDialog>();
        QTRY_VERIFY_WITH_TIMEOUT(d->table() && d->prices()->state().result.items.size() > 3, 10000);
        const auto items = d->prices()->state().result.items;
        auto *rows = d->table()->findChild<PagedRowsView *>();
        QVERIFY(rows);
        QApplication::setActiveWindow(d->window());
        rows->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(rows->liveRow() && rows->currentIndex().row() == 0);
        if (field != u"pricelistNewPrice"_qs) {
            auto *time = rows->liveRow()->findChild<GlobalTimeFormFieldWidget *>(field);
            QVERIFY(time);
            time->field()->editor()->setFocus(Qt::OtherFocusReason);
        }
        const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        const auto shown = [&](int row) {
            const PricelistPrice &p = items.at(row);
            const PricelistPriceFormData *pending = d->cubit()->state().getPriceFormData(p);
            const QTime stored = p.fromDate.toLocalTime().time();
            return std::pair { GlobalListItemNumberFieldWidget::startText(
                                   pending ? pending->newPrice : p.price),
                GlobalTimeFormFieldWidget::timeText(
                    pending ? pending->fromTime : QTime(stored.hour(), stored.minute())) };
        };
        const auto showsItsOwnValues = [&](int row) {
            const PricelistPrice &p = items.at(row);
            QTRY_COMPARE(rows->currentIndex().row(), row);
            GlobalListItem *live = rows->liveRow();
            QVERIFY(live);
            QCOMPARE(live->accessibleName(), p.productName);
            auto *amount
                = live->findChild<GlobalListItemNumberFieldWidget *>(u"pricelistNewPrice"_qs);
            auto *time = live->findChild<GlobalTimeFormFieldWidget *>(u"pricelistFromTime"_qs);
            auto *date = live->findChild<GlobalDateFieldWidget *>(u"pricelistFromDate"_qs);
            QVERIFY(amount && time && date);
            QTRY_COMPARE(amount->text(), shown(row).first);
            QCOMPARE(time->text(), shown(row).second);
            QCOMPARE(date->currentValueText(), formatDate(p.fromDate));
            QCOMPARE(amount->editor()->accessibleName(), t().newPrice() + u' ' + p.productName);
            QCOMPARE(time->field()->editor()->accessibleName(), t().time() + u' ' + p.productName);
            QCOMPARE(date->accessibleName(), t().fromDate() + u' ' + p.productName);
            // The focus stays in the field of its kind, in sight.
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused && live->isAncestorOf(focused));
            QWidget *kind = live->findChild<QWidget *>(field);
            QVERIFY(kind && (kind == focused || kind->isAncestorOf(focused)));
            QVERIFY(focused->isVisible());
            QVERIFY(rows->viewport()->rect().intersects(live->geometry()));
        };
        const int last = std::min(int(items.size()) - 1, 4);
        for (int row = 0; row <= last; ++row) {
            showsItsOwnValues(row);
            if (QTest::currentTestFailed())
                return;
            // Every other row gets an edit typed into its field.
            if (row % 2 == 0) {
                auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                QVERIFY(line);
                line->selectAll();
                QTest::keyClicks(line,
                    field == u"pricelistNewPrice"_qs ? QString::number(10 + row) + u",5"_qs
                                                     : u"0%1"_qs.arg(row) + u"1%1"_qs.arg(row));
            }
            if (row < last)
                key(Qt::Key_Down);
        }
        for (int row = last; row >= 0; --row) {
            showsItsOwnValues(row);
            if (QTest::currentTestFailed())
                return;
            if (row > 0)
                key(Qt::Key_Up);
        }
        for (int row = 0; row <= last; ++row) {
            const PricelistPriceFormData *pending
                = d->cubit()->state().getPriceFormData(items.at(row));
            if (row % 2 != 0) {
                QVERIFY(!d->cubit()->state().priceHasChanges(items.at(row).priceUid));
                continue;
            }
            QVERIFY(pending);
            if (field == u"pricelistNewPrice"_qs)
                QCOMPARE(pending->newPrice, qint64((10 + row) * 100 + 50));
            else
                QCOMPARE(pending->fromTime, QTime(row, 10 + row));
        }
        d->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // Marked rows deleted with the activator and X leave the table.
    void markedRowsAreDeletedWithTheirKey()
    {
        auto answer
            = dialogs::start(editorRun(h->window.get(), { .prices = prices.get() }, kSummer));
        auto *d = dialogs::shownDialog<PricelistOpenDialog>();
        QTRY_VERIFY_WITH_TIMEOUT(d->table() && d->prices()->state().result.items.size() > 1, 10000);
        const PricelistPrice first = d->prices()->state().result.items.at(0);
        d->prices()->onItemSelectionToggled(first);
        keyToDialog(d, Qt::Key_X, Qt::ControlModifier);
        QTRY_COMPARE(batches().size(), 1);
        QCOMPARE(ProductsHarness::bodyOf(batches().first()).value(u"delete").toArray().size(), 1);
        QTRY_VERIFY(d->prices()->state().selectedItems.isEmpty());
        QTRY_VERIFY(!listed(d->prices(), first.priceUid));
        d->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    void theSetPriceDialogRefusesZeroAndSetsTheMarked()
    {
        auto c = editor();
        const QList<PricelistPrice> marked { priceAt(*c, 1), priceAt(*c, 2) };
        auto *d = new PricelistOpenSetPriceOfSelectedDialog(c.get(), marked, h->window.get());
        d->show();
        QCOMPARE(d->contentArea()->width(), 200);
        QLineEdit *line = d->field()->field()->lineEdit();
        QTest::keyClicks(line, u"0"_qs);
        d->submit();
        QVERIFY(c->state().pricesFormData.isEmpty());
        line->selectAll();
        QTest::keyClicks(line, u"12,50"_qs);
        d->submit();
        QCOMPARE(c->state().pricesFormData.size(), 2);
        for (const auto &p : marked)
            QCOMPARE(c->state().getPriceFormData(p)->newPrice, 1250);
        delete d;
    }

    void theSetFromDateDialogGivesEachMarkedPriceThatDayAtMidnight()
    {
        auto c = editor();
        const QList<PricelistPrice> marked { priceAt(*c, 1), priceAt(*c, 2), priceAt(*c, 3) };
        auto *d = new PricelistOpenSetFromDateOfSelectedDialog(c.get(), marked, h->window.get());
        d->show();
        QCOMPARE(d->contentArea()->width(), 300);
        QVERIFY(!d->submitButton()->isEnabled());
        QTest::keyClicks(d->dateField()->dayBox()->lineEdit(), u"15"_qs);
        QTest::keyClicks(d->dateField()->monthBox()->lineEdit(), u"09"_qs);
        QTest::keyClicks(d->dateField()->yearBox()->lineEdit(), u"2026"_qs);
        QTRY_VERIFY(d->submitButton()->isEnabled());
        d->submit();
        for (const auto &p : marked) {
            const auto *e = c->state().getPriceFormData(p);
            QVERIFY(e);
            QCOMPARE(e->fromDate.date(), QDate(2026, 9, 15));
            QCOMPARE(e->fromTime, QTime(0, 0));
            QCOMPARE(e->newPrice, p.price);
        }
        delete d;
    }

    void theRenameIgnoresBlanksAndSendsTheTrimmedName()
    {
        auto c = editor();
        auto *d = new PricelistOpenEditNameDialog(c.get(), h->window.get());
        d->show();
        QLineEdit *line = d->field()->lineEdit();
        QCOMPARE(line->text(), u"Sommerpriser 2026"_qs);
        QTest::keyClick(line, Qt::Key_End);
        QTest::keyClicks(line, u"  "_qs);
        QVERIFY(!d->submitButton()->isEnabled());
        QTest::keyClicks(line, u"B "_qs);
        QVERIFY(d->submitButton()->isEnabled());
        QPointer<PricelistOpenEditNameDialog> alive(d);
        d->submit();
        QTRY_VERIFY(c->state().data.data->pricelist.name == u"Sommerpriser 2026  B"_qs);
        const auto puts = h->sent("PUT", QStringLiteral("/pricelists/demo-pricelist-1"));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(ProductsHarness::bodyOf(puts.first()).value(u"name").toString(),
            u"Sommerpriser 2026  B"_qs);
        QTRY_VERIFY(!alive || alive->isHidden());
        delete alive.data();
    }

    // The checks look at the price lists loaded when the dialog opened.
    void theCreationChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("externalId");
        QTest::addColumn<bool>("sameName");
        QTest::addColumn<bool>("sameExternalId");
        QTest::addColumn<bool>("canSubmit");

        QTest::newRow("new") << "Høst"
                             << "AUTUMN" << false << false << true;
        QTest::newRow("name with blanks around") << "  Medlemspriser "
                                                 << "" << true << false << true;
        QTest::newRow("name in other letter case") << "medlemspriser"
                                                   << "" << false << false << true;
        QTest::newRow("external id in use") << "Ny"
                                            << " MEMBERS" << false << true << true;
        QTest::newRow("a name of blanks") << "   "
                                          << "X" << false << false << false;
    }
    void theCreationChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, externalId);
        QFETCH(bool, sameName);
        QFETCH(bool, sameExternalId);
        QFETCH(bool, canSubmit);
        PricelistCreateCubit c(*prices);
        QTRY_VERIFY(c.state().initState.isComplete());
        c.onNameChanged(name);
        c.onExternalIdChanged(externalId);
        QCOMPARE(c.state().hasExistingPricelistWithSameName(), sameName);
        QCOMPARE(c.state().hasExistingPricelistWithSameExternalId(), sameExternalId);
        QCOMPARE(c.state().canSubmit(), canSubmit);
    }

    // A name of blanks: the button stays off and the shortcut sends nothing;
    // an external id in use shows its error and sends nothing.
    void theCreateDialogSendsOnlyAValidForm()
    {
        auto answer = dialogs::start(PricelistCreateDialog::open(h->window.get(), *prices));
        auto *d = dialogs::shownDialog<PricelistCreateDialog>();
        QTRY_VERIFY(d->nameField());
        focusIn(d->nameField()->lineEdit());
        QTest::keyClicks(d->nameField()->lineEdit(), u"   "_qs);
        QVERIFY(!d->createButton()->isEnabled());
        keyToDialog(d, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(d->nameField()->lineEdit(), u"Høst"_qs);
        focusIn(d->externalIdField()->lineEdit());
        QTest::keyClicks(d->externalIdField()->lineEdit(), u"MEMBERS"_qs);
        keyToDialog(d, Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(d->externalIdField()->shownError(),
            std::optional<QString>(
                t().pricelistCreateDialogPricelistWithSameExternalIdAlreadyExistsErrorText()));
        QVERIFY(h->sent("POST", QStringLiteral("/tenants/demo-tenant/pricelists")).isEmpty());
        d->externalIdField()->lineEdit()->selectAll();
        QTest::keyClicks(d->externalIdField()->lineEdit(), u"AUTUMN"_qs);
        keyToDialog(d, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->name, u"   Høst"_qs);
        QCOMPARE(h->sent("POST", QStringLiteral("/tenants/demo-tenant/pricelists")).size(), 1);
    }

    void theStandInRefusesWhatTheBackendRefuses()
    {
        PricelistCreate taken { QStringLiteral("MEMBERS"), QStringLiteral("Kopi") };
        QVERIFY(failureOf(prices->createPricelist(taken, DemoTenant::tenant())));
        QVERIFY(failureOf(prices->deletePricelist(kSummer, DemoTenant::tenant())));
        await(prices->deletePricelist(
            QString::fromLatin1(standin::kDemoPricelistMembers), DemoTenant::tenant()));
        QCOMPARE(demo->pricelists.size(), 1);
    }

    void thePageListsThePricelists()
    {
        auto *page = new PricelistsPage({ .prices = prices.get() }, h->window.get());
        page->show();
        auto *cubit = page->view()->cubit();
        QTRY_COMPARE(cubit->state().result.items.size(), 2);
        QCOMPARE(cubit->state().result.items.first().name, u"Medlemspriser"_qs);
        delete page;
    }

    // A price list opened from its row by Enter and closed with Esc gives
    // the page its keys back: the list reloads under the closing editor,
    // and the row that held the focus goes with it.
    void theKeysStayOnThePageAfterTheEditorCloses()
    {
        h->window->show();
        QApplication::setActiveWindow(h->window.get());
        auto *page = new PricelistsPage({ .prices = prices.get() }, h->window.get());
        page->resize(h->window->size());
        page->show();
        auto *cubit = page->view()->cubit();
        QTRY_COMPARE(cubit->state().result.items.size(), 2);
        // Down from the search goes to the first row, as a clerk goes.
        GlobalTextFieldSearchWidget *search = page->view()->list()->searchField();
        QApplication::setActiveWindow(page->window());
        search->lineEdit()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(search->isAncestorOf(QApplication::focusWidget()) || search->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(page->view()->list()->body()->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        PricelistOpenDialog *editor = nullptr;
        QTRY_VERIFY((editor = visibleDialog<PricelistOpenDialog>()));
        QTRY_VERIFY_WITH_TIMEOUT(
            editor->table() && editor->cubit()->state().data.isComplete(), 10000);
        keyToDialog(editor, Qt::Key_Escape);
        QTRY_VERIFY(!visibleDialog<PricelistOpenDialog>());
        QTRY_COMPARE(cubit->state().result.items.size(), 2);
        // The search has it: typing searches, and Down goes to the rows.
        QTRY_VERIFY(QApplication::focusWidget() && page->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Som"));
        QTRY_COMPARE(page->view()->list()->searchField()->text(), QStringLiteral("Som"));
        delete page;
    }

    // The header of the prices stands over rows alone: a row marked keeps
    // it as it was, a search that finds nothing takes it away and one that
    // finds prices brings it back, and in another language its titles are
    // made again in that language.
    void theHeaderStandsOverRowsAndFollowsTheLanguage()
    {
        auto answer
            = dialogs::start(editorRun(h->window.get(), { .prices = prices.get() }, kSummer));
        auto *d = dialogs::shownDialog<PricelistOpenDialog>();
        QTRY_VERIFY_WITH_TIMEOUT(d->table() && d->prices()->state().result.items.size() > 3, 10000);
        auto *list = d->table()->findChild<InfinitePaginationListView *>();
        QVERIFY(list);
        auto *body = list->body();
        const auto shownHeader = [body]() -> GlobalListHeaderWidget * {
            for (auto *header : body->findChildren<GlobalListHeaderWidget *>())
                if (header->isVisibleTo(body))
                    return header;
            return nullptr;
        };
        const auto newPriceTitle = [](GlobalListHeaderWidget *header) -> QLabel * {
            for (auto *label : header->findChildren<QLabel *>())
                if (label->text() == t().newPrice())
                    return label;
            return nullptr;
        };
        QTRY_VERIFY(shownHeader());
        QPointer<GlobalListHeaderWidget> header = shownHeader();
        QVERIFY(newPriceTitle(header));
        auto *cubit = d->prices();
        const PricelistPrice first = cubit->state().result.items.first();
        cubit->onItemSelectionToggled(first);
        QTRY_VERIFY(cubit->state().isItemSelected(first));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(shownHeader(), header.data());

        auto *search = list->searchField();
        search->lineEdit()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(search->lineEdit(), QStringLiteral("qqxqq"));
        QTRY_VERIFY_WITH_TIMEOUT(cubit->state().status == PaginatedSearchStatus::success
                && cubit->state().result.items.isEmpty(),
            10000);
        QTRY_VERIFY(!shownHeader());
        search->lineEdit()->selectAll();
        QTest::keyClick(search->lineEdit(), Qt::Key_Backspace);
        QTRY_VERIFY_WITH_TIMEOUT(!cubit->state().result.items.isEmpty(), 10000);
        QTRY_VERIFY(shownHeader());

        const QString before = t().newPrice();
        const QString language = Localization::instance().languageCode();
        const auto restore
            = qScopeGuard([language] { Localization::instance().setLanguageCode(language); });
        Localization::instance().setLanguageCode(QStringLiteral("de"));
        QVERIFY(t().newPrice() != before);
        cubit->onItemSelectionToggled(cubit->state().result.items.first());
        QTRY_VERIFY(shownHeader() && newPriceTitle(shownHeader()));
        d->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // A typed price shows the stored one struck through above the row's
    // fields: its row grows to hold them whole (the from date was cut at
    // its bottom), and shrinks back once the row has no change left.
    void aRowWithAChangeGrowsToShowItsFieldsWhole()
    {
        // The look as the program installs it (its fonts, sizes and sheet),
        // where the struck line and the fields need more than an unchanged
        // row. Last of the class, so the sheet stays on no other case.
        loadKitFonts();
        ThemeController::instance().apply();
        auto answer
            = dialogs::start(editorRun(h->window.get(), { .prices = prices.get() }, kSummer));
        auto *d = dialogs::shownDialog<PricelistOpenDialog>();
        QTRY_VERIFY_WITH_TIMEOUT(d->table() && d->prices()->state().result.items.size() > 3, 10000);
        const auto items = d->prices()->state().result.items;
        auto *rows = d->table()->findChild<PagedRowsView *>();
        QVERIFY(rows);
        QApplication::setActiveWindow(d->window());
        rows->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(rows->liveRow() && rows->currentIndex().row() == 0);
        const int unchanged = rows->visualRect(rows->model()->index(1, 0)).height();
        QCOMPARE(rows->visualRect(rows->model()->index(0, 0)).height(), unchanged);
        auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, u"123,45"_qs);
        QVERIFY(d->cubit()->state().priceHasChanges(items.at(0).priceUid));
        QTRY_VERIFY(rows->visualRect(rows->model()->index(0, 0)).height() > unchanged);
        // Every field of the changed row lies within the row the list gives it.
        GlobalListItem *live = rows->liveRow();
        QVERIFY(live);
        QTRY_VERIFY(live->height() >= live->sizeHint().height());
        for (const char *field :
            { "pricelistNewPrice", "pricelistFromDate", "pricelistFromTime" }) {
            auto *widget = live->findChild<QWidget *>(QLatin1String(field));
            QVERIFY2(widget, field);
            const QRect inRow(widget->mapTo(live, QPoint()), widget->size());
            QVERIFY2(live->rect().contains(inRow), field);
        }
        // The other rows keep their height.
        QCOMPARE(rows->visualRect(rows->model()->index(1, 0)).height(), unchanged);
        d->cubit()->onPriceNewPriceChanged(items.at(0).price, items.at(0));
        QVERIFY(!d->cubit()->state().priceHasChanges(items.at(0).priceUid));
        QTRY_COMPARE(rows->visualRect(rows->model()->index(0, 0)).height(), unchanged);
        d->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // The from date's day, month and year boxes and their separators stand
    // whole in their column in every look and size: in touch mode and in
    // the partner look's type the boxes need more than the usual column.
    void theFromDateHoldsItsBoxesWhole_data() { inEachLookAndSize(); }
    void theFromDateHoldsItsBoxesWhole()
    {
        QFETCH(bool, partner);
        QFETCH(bool, touch);
        const auto restore = inLook(partner, touch);
        auto answer
            = dialogs::start(editorRun(h->window.get(), { .prices = prices.get() }, kSummer));
        auto *d = dialogs::shownDialog<PricelistOpenDialog>();
        auto *rows = atFirstRow(d, 4);
        QVERIFY(rows);
        auto *date = rows->liveRow()->findChild<GlobalDateFieldWidget *>(u"pricelistFromDate"_qs);
        QVERIFY(date);
        QTRY_VERIFY(date->isVisible());
        const QStringList faults = layoutFaults(date);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(date->width() >= date->minimumSizeHint().width());
        d->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // The rows the list draws show what the row holds, as its live widget
    // does, in either look: no part of a from date marked as chosen where
    // no box has the focus, and a brand's name in the chip's white over its
    // fill (the drawn rows gave it the row's dark text).
    void theDrawnRowsShowTheirState_data()
    {
        QTest::addColumn<bool>("partner");
        QTest::newRow("default look") << false;
        QTest::newRow("partner look") << true;
    }
    void theDrawnRowsShowTheirState()
    {
        QFETCH(bool, partner);
        loadKitFonts();
        ThemeController &theme = ThemeController::instance();
        const auto restore
            = qScopeGuard([&theme] { theme.setSetting(DizevaThemeSetting::zaduDefault); });
        theme.setSetting(
            partner ? DizevaThemeSetting::vorozorAzovavi : DizevaThemeSetting::zaduDefault);
        theme.apply();
        auto answer
            = dialogs::start(editorRun(h->window.get(), { .prices = prices.get() }, kSummer));
        auto *d = dialogs::shownDialog<PricelistOpenDialog>();
        QTRY_VERIFY_WITH_TIMEOUT(d->table() && d->prices()->state().result.items.size() > 3, 10000);
        auto *rows = d->table()->findChild<PagedRowsView *>();
        QVERIFY(rows);
        QApplication::setActiveWindow(d->window());
        rows->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(rows->liveRow() && rows->currentIndex().row() == 0);
        GlobalListItem *live = rows->liveRow();
        auto *date = live->findChild<GlobalDateFieldWidget *>(u"pricelistFromDate"_qs);
        auto *chip = live->findChild<GlobalChipWidget *>();
        QVERIFY(date && chip);
        QTRY_VERIFY(date->isVisible() && chip->isVisible());
        const QColor marked = date->dayBox()->editor()->palette().color(QPalette::Highlight);
        // The second row is drawn: its parts stand where the live row's do.
        const QRect second = rows->visualRect(rows->model()->index(1, 0));
        const QPoint rowAt = rows->visualRect(rows->model()->index(0, 0)).topLeft();
        const auto placeInSecond = [&](QWidget *part) {
            return QRect(
                part->mapTo(rows->viewport(), QPoint()) - rowAt + second.topLeft(), part->size());
        };
        const QImage drawn = rows->viewport()->grab().toImage();
        const QRect dateAt = placeInSecond(date) & drawn.rect();
        QVERIFY(!dateAt.isEmpty());
        int markedPixels = 0;
        for (int y = dateAt.top(); y <= dateAt.bottom(); ++y) {
            for (int x = dateAt.left(); x <= dateAt.right(); ++x)
                markedPixels += QColor(drawn.pixel(x, y)) == marked ? 1 : 0;
        }
        QCOMPARE(markedPixels, 0);
        // A band through the chip's middle, clear of its rounded corners:
        // the fill is never near white, the text is.
        const QRect chipAt = placeInSecond(chip);
        const QRect band = QRect(chipAt.left() + 8, chipAt.center().y() - 3, chipAt.width() - 16, 7)
            & drawn.rect();
        QVERIFY(!band.isEmpty());
        bool whiteText = false;
        for (int y = band.top(); y <= band.bottom() && !whiteText; ++y) {
            for (int x = band.left(); x <= band.right() && !whiteText; ++x) {
                const QColor c(drawn.pixel(x, y));
                whiteText = c.red() > 225 && c.green() > 225 && c.blue() > 225;
            }
        }
        QVERIFY(whiteText);
        d->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // The rows the list draws are drawn in one row's widgets, refilled from
    // price to price: each is the picture of the row made for its own
    // price, pixel for pixel, whatever price those widgets showed before it
    // (an unchanged row after an edited one, a marked one after an unmarked
    // one, a brand after another), in either look and in touch mode.
    void eachDrawnRowIsThePictureOfItsOwnRow_data() { inEachLookAndSize(); }
    void eachDrawnRowIsThePictureOfItsOwnRow()
    {
        QFETCH(bool, partner);
        QFETCH(bool, touch);
        const auto restore = inLook(partner, touch);
        auto answer
            = dialogs::start(editorRun(h->window.get(), { .prices = prices.get() }, kSummer));
        auto *d = dialogs::shownDialog<PricelistOpenDialog>();
        auto *rows = atFirstRow(d, 7);
        QVERIFY(rows);
        const auto items = d->prices()->state().result.items;
        // Rows in each state in the first screen: a new price, a marked
        // row, a new time, and an unchanged row after them.
        d->cubit()->onPriceNewPriceChanged(items.at(1).price + 500, items.at(1));
        d->prices()->onItemSelectionToggled(items.at(2));
        d->cubit()->onPriceFromTimeChanged(QTime(9, 15), items.at(3));
        const auto height
            = [rows](int row) { return rows->visualRect(rows->model()->index(row, 0)).height(); };
        QTRY_VERIFY(height(1) > height(2) && height(3) > height(4));
        QTRY_VERIFY(rows->liveRow() && rows->currentIndex().row() == 0);
        // On nothing: a row's picture is drawn as its widget draws itself,
        // and laid over the list as it stands.
        const auto onBackdrop = [](QSize size) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            return image;
        };
        // The screen drawn once, top to bottom, so that each row is drawn
        // in the widgets the row above it was drawn in.
        QImage screen = onBackdrop(rows->viewport()->size());
        {
            QPainter painter(&screen);
            rows->viewport()->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        int compared = 0;
        for (int row = 1; row < items.size(); ++row) {
            const QRect place
                = rows->visualRect(rows->model()->index(row, 0)).adjusted(0, 0, 0, -6);
            if (!rows->viewport()->rect().contains(place))
                break;
            const QImage drawn = screen.copy(place);
            GlobalListItem *made = rows->rowWidget(row);
            QVERIFY(made);
            QCOMPARE(made->size(), place.size());
            QImage own = onBackdrop(place.size());
            {
                QPainter painter(&own);
                made->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            }
            QVERIFY2(drawn == own,
                qPrintable(u"row %1 (%2), its own row against the drawn one at %3"_qs.arg(row).arg(
                    items.at(row).productName, firstDifference(own, drawn))));
            ++compared;
        }
        QVERIFY(compared >= 4);
        d->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }
};

ZADU_TEST(TestPricelists)
#include "test_pricelists.moc"
