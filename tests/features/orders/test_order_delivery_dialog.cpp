// The order delivery dialog over the demo tenant, worked with real keys:
// marking all moves on to the address, the lookup key only while a lookup
// may run, the delete key asks first and does nothing for a new delivery,
// saving closes the dialog with the order.

#include "data/repository/country_repository.h"
#include "data/repository/stock_repository.h"
#include "device/app_sizes_scaler.h"
#include "features/orders/order_delivery/order_delivery_dialog.h"
#include "features/orders/order_delivery/order_delivery_options_lookup_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/shared/items_action/global_items_action_dialog_widgets.h"
#include "features/shared/warehouses/warehouse_dropdowns.h"
#include "l10n/localizations.h"
#include "layout_faults.h"
#include "order_delivery_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"

#include <QLabel>
#include <QScopeGuard>

using namespace testing;

class TestOrderDeliveryDialog : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DeliveryHarness> h;
    std::unique_ptr<CountryRepository> countries;
    QPointer<OrderDeliveryDialog> m_dialog;

    OrderDeliveryDialog *openDialog(
        std::optional<QString> deliveryUid, std::optional<QString> orderItemUid)
    {
        auto *dialog
            = new OrderDeliveryDialog(h->order(), std::move(deliveryUid), std::move(orderItemUid),
                { h->orders, h->deliveries, h->warehouses, h->timeslots, h->stock, *countries },
                h->window.get());
        dialog->QDialog::open();
        [&] { QTRY_VERIFY(dialog->cubit()->state().initStatus.isComplete()); }();
        [&] { QTRY_VERIFY(focused(dialog)); }();
        // Made active once shown with its content: the offscreen platform
        // leaves the opener's window active, and the key router only
        // routes keys that reach the application's focus widget.
        QApplication::setActiveWindow(dialog);
        [&] { QTRY_COMPARE(QApplication::focusWidget(), focused(dialog)); }();
        m_dialog = dialog;
        return dialog;
    }
    // The dialog's own focus widget, once it is shown.
    static QWidget *focused(QWidget *dialog)
    {
        QWidget *widget = dialog->focusWidget();
        return widget && widget->isVisible() ? widget : nullptr;
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = focused(m_dialog) ? focused(m_dialog) : m_dialog.data();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    template <class T> static T *topLevel()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
                return found;
        }
        return nullptr;
    }
    QWidget *section(OrderDeliveryDialog *dialog) const
    {
        return dialog->findChild<QWidget *>(QStringLiteral("orderDeliveryRightSection"));
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<DeliveryHarness>();
        countries = std::make_unique<CountryRepository>(h->demo.api());
    }
    void cleanup()
    {
        countries.reset();
        h.reset();
    }

    void markingAllMovesOnToTheAddress()
    {
        auto *dialog = openDialog(std::nullopt, std::nullopt);
        press(Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(dialog->cubit()->state().isAllSelected());
        QTRY_VERIFY(section(dialog)->isAncestorOf(focused(dialog)));
        auto *address = dialog->findChild<QWidget *>(QStringLiteral("orderDeliveryAddress"));
        QVERIFY(address);
        QVERIFY(address == focused(dialog) || address->isAncestorOf(focused(dialog)));
        // Left goes back into the rows.
        press(Qt::Key_Left);
        QTRY_VERIFY(focused(dialog) && !section(dialog)->isAncestorOf(focused(dialog)));
        dialog->closeWithoutResult();
    }

    // In touch mode over a window too short for the delivery's side (the
    // existing delivery with its time slot at 800, this one at 600), the
    // side scrolls rather than squeezing the address box over its lines.
    void theAddressReadsWholeInTouchModeOverAShortWindow()
    {
        loadKitFonts();
        AppSizesScaler::instance().setFactor(AppSizesScaler::kTouchFactor);
        const auto restore = qScopeGuard([] { AppSizesScaler::instance().setFactor(1.0); });
        ThemeController::instance().apply();
        h->window->resize(1280, 600);
        auto *dialog = openDialog(h->seeded.deliveryUid, std::nullopt);
        auto *address = dialog->findChild<QWidget *>(QStringLiteral("orderDeliveryAddress"));
        QVERIFY(address);
        QTRY_VERIFY(address->isVisible() && dialog->height() <= 600);
        QCOMPARE(layoutFaults(address), QStringList());
        QVERIFY(address->height() >= address->minimumSizeHint().height());
        dialog->closeWithoutResult();
    }

    // The column titles over the lines keep to their columns in every
    // language and width: the source column's long title ("Alkaen Varasto /
    // Ostotilaus") ends in an ellipsis where its column is narrower, and
    // reads whole as its tooltip.
    void theColumnTitlesKeepToTheirColumns_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("windowWidth");
        for (const char *language : { "nb", "fi", "de" }) {
            for (const int width : { 800, 1280 })
                QTest::addRow("%s at %d", language, width)
                    << QString::fromLatin1(language) << width;
        }
    }
    void theColumnTitlesKeepToTheirColumns()
    {
        QFETCH(QString, language);
        QFETCH(int, windowWidth);
        loadKitFonts();
        Localization::instance().setLanguageCode(language);
        const auto restore
            = qScopeGuard([] { Localization::instance().setLanguageCode(QStringLiteral("nb")); });
        h->window->resize(windowWidth, 800);
        auto *dialog = openDialog(std::nullopt, std::nullopt);
        auto *header = dialog->findChild<GlobalListHeaderWidget *>();
        QVERIFY(header);
        QTRY_VERIFY(header->isVisible() && header->width() > 0);
        const QString source
            = t().from() + u' ' + t().warehouse() + QStringLiteral(" / ") + t().purchase();
        const QStringList faults = layoutFaults(header);
        QVERIFY2(faults.filter(QStringLiteral("text")).isEmpty(), qPrintable(faults.join(u'\n')));
        bool found = false;
        for (const QLabel *title : header->findChildren<QLabel *>()) {
            if (title->text() == source)
                found = true;
            else if (title->toolTip() == source && title->text().endsWith(QChar(0x2026)))
                found = true;
        }
        QVERIFY(found);
        dialog->closeWithoutResult();
    }

    void theLookupKeyWorksOnlyWhileALookupMayRun()
    {
        auto *dialog = openDialog(std::nullopt, std::nullopt);
        // Nothing selected: no lookup.
        press(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(!topLevel<OrderDeliveryOptionsLookupDialog>());
        press(Qt::Key_Space);
        QTRY_VERIFY(dialog->cubit()->state().allowFindDeliveryOption());
        press(Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(topLevel<OrderDeliveryOptionsLookupDialog>());
        topLevel<OrderDeliveryOptionsLookupDialog>()->closeWithoutResult();
        QTRY_VERIFY(!topLevel<OrderDeliveryOptionsLookupDialog>());
        dialog->closeWithoutResult();
    }

    void theDeleteKeyAsksFirst()
    {
        auto *fresh = openDialog(std::nullopt, h->seeded.first);
        press(Qt::Key_X, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(!topLevel<GlobalConfirmDialog>());
        fresh->closeWithoutResult();
        QTRY_VERIFY(!fresh->isVisible());

        auto *dialog = openDialog(h->seeded.deliveryUid, std::nullopt);
        press(Qt::Key_X, Qt::ControlModifier);
        QTRY_VERIFY(topLevel<GlobalConfirmDialog>());
        QPointer<GlobalConfirmDialog> confirm = topLevel<GlobalConfirmDialog>();
        QApplication::setActiveWindow(confirm);
        QTRY_VERIFY(focused(confirm) && QApplication::focusWidget() == focused(confirm));
        QTest::keyClick(focused(confirm), Qt::Key_Escape);
        QTRY_VERIFY(!topLevel<GlobalConfirmDialog>());
        QVERIFY(
            h->sent("DELETE", QStringLiteral("/deliveries/") + h->seeded.deliveryUid).isEmpty());
        QVERIFY(dialog->isVisible());
        dialog->closeWithoutResult();
    }

    // A marked line going onto the delivery is drawn marked, a line of the
    // delivery that is unmarked in the removal colour, and a marked line
    // already on the delivery plain.
    void rowsAreColouredByWhatSavingDoes()
    {
        auto *dialog = openDialog(h->seeded.deliveryUid, std::nullopt);
        auto background = [dialog](const QString &uid) -> QColor {
            const QString name = dialog->cubit()->state().getItem(uid)->item.name;
            for (auto *row : dialog->findChildren<GlobalItemsActionDialogActionItemWidget *>()) {
                if (row->isVisible() && row->listItem()->accessibleName() == name)
                    return row->listItem()->background();
            }
            return {};
        };
        const QColor plain = themeColors().surface;
        QTRY_COMPARE(background(h->seeded.onDelivery), plain);
        QCOMPARE(background(h->seeded.first), plain);
        await(dialog->cubit()->onItemSelectionToggled(h->seeded.first));
        QTRY_COMPARE(background(h->seeded.first), listItemSelectedColor());
        await(dialog->cubit()->onItemSelectionToggled(h->seeded.onDelivery));
        QTRY_COMPARE(background(h->seeded.onDelivery),
            GlobalItemsActionDialogActionItemWidget::alertColor());
        dialog->closeWithoutResult();
    }

    // A selected line's warehouse choice lists the warehouses with the
    // product's stock, read once per product however often the rows are
    // drawn again.
    void aLineChoosesAmongWarehousesWithItsStock()
    {
        // A product the demo catalogue keeps stock of.
        for (auto &item : h->bookOrder().items) {
            if (item.orderItemUid == h->seeded.first)
                item.productUid = QStringLiteral("demo-product-bergans-letto-jakke");
        }
        auto *dialog = openDialog(std::nullopt, h->seeded.first);
        const QString name = dialog->cubit()->state().getItem(h->seeded.first)->item.name;
        auto stockDropdown = [dialog, name]() -> WarehouseDropdown * {
            for (auto *widget : dialog->findChildren<QWidget *>()) {
                if (widget->isVisible()
                    && widget->accessibleName() == t().warehouse() + u' ' + name)
                    return dynamic_cast<WarehouseDropdown *>(widget);
            }
            return nullptr;
        };
        QTRY_VERIFY(stockDropdown());
        const QList<WarehouseStockDetails> rows = stockDropdown()->items();
        QVERIFY(std::any_of(rows.begin(), rows.end(),
            [](const WarehouseStockDetails &row) { return row.quantityStock > 0; }));
        const qsizetype asked = h->sent("POST", QStringLiteral("/products/stock")).size();
        QVERIFY(asked > 0);
        await(dialog->cubit()->onItemSelectionToggled(h->seeded.second));
        QTRY_VERIFY(stockDropdown());
        // Only the newly selected line's product was asked for.
        QTRY_COMPARE(h->sent("POST", QStringLiteral("/products/stock")).size(), asked * 2);
        await(dialog->cubit()->onItemSelectionToggled(h->seeded.second));
        await(dialog->cubit()->onItemSelectionToggled(h->seeded.second));
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(h->sent("POST", QStringLiteral("/products/stock")).size(), asked * 2);
        dialog->closeWithoutResult();
    }

    void savingClosesWithTheOrder()
    {
        auto *dialog = openDialog(h->seeded.deliveryUid, std::nullopt);
        QVERIFY(dialog->cubit()->state().canSubmit());
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(h->sent("PUT", QStringLiteral("/deliveries/") + h->seeded.deliveryUid).size(), 1);
    }
};

ZADU_TEST(TestOrderDeliveryDialog)
#include "test_order_delivery_dialog.moc"
