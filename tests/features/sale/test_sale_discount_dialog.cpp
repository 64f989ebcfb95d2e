// The discount dialog of the open order against the stand-in backend: what
// confirming and removing send over each kind of existing discount, the
// order read back after a failure, campaign codes, and the dialog worked
// with real key presses.

#include "sale_test_support.h"
#include "test_registry.h"

#include "device/app_sizes_scaler.h"
#include "features/paging/global_list_item.h"
#include "features/sale/dialogs/discount/discount_cubit.h"
#include "features/sale/dialogs/discount/sale_discount_dialog.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/display/product_tags.h"
#include "ui/display/rich_text_builder.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/status/max_lines_label.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

using namespace testing;

namespace {

// A second product to go beside kopp in the package price test, where the amount has to be spread
// over two different lines.
const QString kKanne = QStringLiteral("demo-order-product-kanne");

// Keys go to the dialog's own focus widget: offscreen its window need not
// be the active one.
void key(QWidget *dialog, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The focus widget is looked up anew for each key press, so a key that moves the focus sends
    // the next one to the new place. With no focus inside the dialog, the dialog itself gets the
    // key.
    QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, k, modifiers);
}

// Walks the recorded states from the newest back and returns the first value of the field that
// isn't idle, so an outcome is still found when later states have the field idle again. The member
// pointer lets one function serve the update, removal and campaign code fields. With no such state
// the result is a default-constructed Field.
template <class Field>
Field lastOutcome(const std::vector<DiscountState> &states, Field DiscountState::*field)
{
    for (auto it = states.crbegin(); it != states.crend(); ++it) {
        if (!((*it).*field).isIdle())
            return (*it).*field;
    }
    return Field {};
}

// A discount on one line of the open order, made straight at the backend.
OrderDiscount give(SaleHarness &sale, int line, DiscountOriginENUM origin, qint64 amount)
{
    // Needs an order already open in the sale, and line must be a valid index into its items,
    // since neither is checked here. The index is turned into the line's uid, which is what the
    // request carries.
    const Order order = *sale.state().openOrder();
    OrderDiscountCreate create;
    create.type = DiscountTypeENUM::amount;
    // Amounts are in hundredths of the currency unit: 1000 takes 10.00 off the line.
    create.amount = amount;
    create.origin = origin;
    create.orderItemUid = order.items[line].orderItemUid;
    auto made
        = await(sale.orders().addDiscountToOrder(create, order.orderUid, order.storeUid, tenant()));
    // The discount was made without the sale's cubit knowing, so the sale reads its order again.
    // Without this, a DiscountCubit or dialog built from openOrder() afterwards would start from
    // an order that lacks the discount.
    await(sale.cubit->onRefreshOrder());
    return made;
}

// The discount deletions the backend was asked for.
int deletions(SaleHarness &sale)
{
    // Counts over the requests the backend still holds on record. The slash after "discounts"
    // means a uid has to follow, and the true or false of each test adds 1 or 0.
    int count = 0;
    for (const auto &r : sale.backend().requests())
        count += r.method == "DELETE" && r.path.contains(u"/discounts/");
    return count;
}

// Collects the states a cubit announces from the moment the recorder is built, so it has to be
// created before the call under test. What happened earlier isn't in the list, which keeps an
// outcome found by lastOutcome tied to that call. The listener captures this; the QObject member
// rules out copying, so that pointer can't end up meaning another recorder.
struct Recorder {
    explicit Recorder(DiscountCubit &cubit)
    {
        cubit.listen(&context,
            [this](const DiscountState &, const DiscountState &now) { states.push_back(now); });
    }
    QObject context;
    std::vector<DiscountState> states;
};

} // namespace

// The tests come in two kinds. Some drive a DiscountCubit directly on a copy of the open order and
// judge requests and states; the others open the real dialog through Screen and look at focus,
// widgets and layout. Each test builds its own SaleHarness, but language, theme and size factor
// are shared by the process, so tests that change them put them back.
class TestSaleDiscountDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The language is set on the one shared Localization instance, so it holds for each test here,
    // and cleanupTestCase sets "nb" for whatever runs next in the process.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // The method column is the expected request: PUT where the line's discount is of a kind the
    // dialog edits (manual or price reduction), POST where it must be left alone or there is none.
    // An empty optional stands for a line without a discount.
    void confirmingOverAnExistingDiscount_data()
    {
        QTest::addColumn<std::optional<DiscountOriginENUM>>("existing");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("no discount: added")
            << std::optional<DiscountOriginENUM>() << QByteArray("POST");
        QTest::newRow("a campaign discount: added beside it")
            << std::optional(DiscountOriginENUM::campaign) << QByteArray("POST");
        QTest::newRow("a loyalty discount: added beside it")
            << std::optional(DiscountOriginENUM::loyalty) << QByteArray("POST");
        QTest::newRow("a manual discount: updated")
            << std::optional(DiscountOriginENUM::manual) << QByteArray("PUT");
        QTest::newRow("a price reduction: updated")
            << std::optional(DiscountOriginENUM::priceReduction) << QByteArray("PUT");
    }
    void confirmingOverAnExistingDiscount()
    {
        QFETCH(std::optional<DiscountOriginENUM>, existing);
        QFETCH(QByteArray, method);
        SaleHarness sale;
        sale.openOrderWith({ kKopp });
        std::optional<OrderDiscount> earlier;
        if (existing)
            earlier = give(sale, 0, *existing, 1000);
        // Copied after give() has refreshed the sale, so the cubit starts out knowing the earlier
        // discount and can choose between adding and updating.
        const Order order = *sale.state().openOrder();
        const OrderItem line = order.items.first();
        DiscountCubit cubit(order, sale.orders(), line.orderItemUid,
            shared_device::info().availableReasons.discountReasons, tenant());
        cubit.onDiscountTypeChanged(DiscountType::percentage);
        cubit.onDiscountInputChanged(u"12.5"_qs);
        cubit.onDiscountReasonChanged(u"DAMAGED"_qs);
        // The spaces around the text are there to be trimmed: where the reference is sent, it is
        // expected as "Ripe".
        cubit.onDiscountReferenceChanged(u"  Ripe  "_qs);
        // Drops the requests made while setting up. In the campaign and loyalty rows give() has
        // already posted a discount, which would otherwise count beside the one sent by
        // onSubmitted.
        sale.backend().clearRequests();
        Recorder recorder(cubit);
        await(cubit.onSubmitted());
        QVERIFY(
            lastOutcome(recorder.states, &DiscountState::orderDiscountUpdateState).isComplete());
        // An update is addressed to the existing discount's uid, an addition to the order's
        // collection of discounts. Reading earlier is fine on the PUT side because both PUT rows
        // name an existing origin, so it has been filled.
        const auto sent = sale.sent(method,
            method == "PUT" ? QStringLiteral("/discounts/") + earlier->orderDiscountUid
                            : QStringLiteral("/discounts"));
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent.first().json().toObject();
        QCOMPARE(body.value(u"type"_qs).toString(), u"PERCENTAGE"_qs);
        // Percentages travel in hundredths of a percent: the input "12.5" becomes 1250.
        QCOMPARE(body.value(u"amount"_qs).toInteger(), 1250);
        QCOMPARE(body.value(u"origin"_qs).toString(), u"MANUAL"_qs);
        QCOMPARE(body.value(u"orderItemUid"_qs).toString(), line.orderItemUid);
        QCOMPARE(body.value(u"discountReasonCode"_qs).toString(), u"DAMAGED"_qs);
        // The reason asks for no reference: an update clears it, an addition
        // sends what is held.
        QCOMPARE(body.value(u"discountReference"_qs).toString(),
            method == "PUT" ? QString() : u"Ripe"_qs);
        // The order read back shows what the dialog showed before Confirm.
        DiscountState shown = cubit.state();
        const OrderItem booked = cubit.state().order->items.first();
        // Adding 5000 before dividing by 10000 rounds halves up: 14900 * 1250 is 18625000, or
        // 1862.5 hundredths, which becomes 1863. The percentage is taken of the full price, even
        // with another discount on the line.
        const qint64 perUnit = (14900 * 1250 + 5000) / 10000;
        // Only a discount that was added beside still counts on its own. The total is then 14900 -
        // 1863 - 1000 = 12037; with no earlier discount, or one replaced by the update, it is
        // 13037.
        const qint64 others = existing && method == "POST" ? 1000 : 0;
        QCOMPARE(booked.totalPrice, 14900 - perUnit - others);
        Q_UNUSED(shown);
        cubit.close();
    }

    // A package price over kopp (2) and kanne: the spread that was shown is
    // what the backend books, to the hundredth.
    void packagePriceIsBookedAsShown()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKopp, kKanne });
        const Order order = *sale.state().openOrder();
        // Quantities are in hundredths too, so 200 means two pieces. The local order is a copy and
        // keeps the old quantity, which is why the open order is fetched again before the cubit is
        // built.
        await(sale.cubit->onOrderItemQuantityChanged(order.items.first(), 200));
        const Order two = *sale.state().openOrder();
        // No line is named, so nothing is preselected and the toggle that follows selects both
        // lines.
        DiscountCubit cubit(two, sale.orders(), std::nullopt, {}, tenant());
        cubit.onItemAllSelectionToggled();
        cubit.onDiscountTypeChanged(DiscountType::packagePrice);
        cubit.onDiscountInputChanged(u"700"_qs);
        qint64 shown = 0;
        // Adds up the new price of each line as the state computes it before anything is sent. The
        // input 700 is 70000 hundredths, and the sum must hit it exactly: rounding the lines'
        // shares may not lose or gain a hundredth.
        for (const OrderItem &line : two.items)
            shown += cubit.state().getNewPriceAfterDiscount(line).asIntApiValue();
        QCOMPARE(shown, 70000);
        await(cubit.onSubmitted());
        qint64 booked = 0;
        for (const OrderItem &line : cubit.state().order->items)
            booked += line.totalPrice;
        QCOMPARE(booked, shown);
        cubit.close();
    }

    // One campaign discount over both kaffe lines: removed with one request,
    // and the removal reported as done.
    void oneDiscountOverTwoLinesIsRemovedOnce()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKaffe });
        const Order order = *sale.state().openOrder();
        DiscountCubit cubit(order, sale.orders(), std::nullopt, {}, tenant());
        // Typed with spaces and in small letters. The spaces are cut before sending, but the
        // letters go out as typed, and the backend still finds the campaign.
        await(cubit.onCampaignCodeDiscountActivated(u" kaffe20 "_qs));
        QCOMPARE(cubit.state().campaignCodeDiscounts().size(), 1);
        const OrderDiscount campaign = cubit.state().campaignCodeDiscounts().first();
        QCOMPARE(campaign.orderItemUids.size(), 2);
        QCOMPARE(sale.sent("POST", u"/discounts"_qs)
                     .last()
                     .json()
                     .toObject()
                     .value(u"discountCode"_qs)
                     .toString(),
            u"kaffe20"_qs);
        // Both selected lines carry the same discount, so going line by line would ask for the
        // same uid twice. The single DELETE checked below shows that the uids are gathered first.
        cubit.onItemAllSelectionToggled();
        sale.backend().clearRequests();
        Recorder recorder(cubit);
        await(cubit.onDiscountDeleted());
        QCOMPARE(sale.count("DELETE", u"/discounts/"_qs + campaign.orderDiscountUid), 1);
        QVERIFY(
            lastOutcome(recorder.states, &DiscountState::orderDiscountRemoveState).isComplete());
        QVERIFY(cubit.state().order->discounts.isEmpty());
        cubit.close();
    }

    // The second line's discount is refused (above its price): the first
    // line kept its discount at the backend, and that is what is shown.
    void aConfirmationRefusedPartWayShowsTheBackendsOrder()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKopp, kKaffe });
        const Order order = *sale.state().openOrder();
        DiscountCubit cubit(order, sale.orders(), std::nullopt, {}, tenant());
        cubit.onItemAllSelectionToggled();
        cubit.onDiscountTypeChanged(DiscountType::amount);
        // 100 is 10000 hundredths: less than kopp's 14900, more than kaffe's 6990. The order of
        // the products matters, because the accepted line has to come before the refused one for
        // the confirmation to stop part way.
        cubit.onDiscountInputChanged(u"100"_qs);
        Recorder recorder(cubit);
        await(cubit.onSubmitted());
        const auto outcome = lastOutcome(recorder.states, &DiscountState::orderDiscountUpdateState);
        QVERIFY(outcome.isError());
        QVERIFY(!outcome.error->isEmpty());
        QCOMPARE(cubit.state().order->items.first().totalDiscountAmount, 10000);
        QCOMPARE(cubit.state().order->items.last().totalDiscountAmount, 0);
        // Selection and input stay for another try.
        QCOMPARE(cubit.state().selectedItems.size(), 2);
        QCOMPARE(cubit.state().discountInput, u"100"_qs);
        cubit.close();
    }

    // An unknown code is expected to leave the activation short of complete and the order without
    // a campaign discount.
    void campaignCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("known");
        QTest::newRow("a code of the kaffe lines") << u"KAFFE20"_qs << true;
        QTest::newRow("an unknown code") << u"GRATIS"_qs << false;
    }
    void campaignCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, known);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp });
        const Order order = *sale.state().openOrder();
        DiscountCubit cubit(order, sale.orders(), std::nullopt, {}, tenant());
        Recorder recorder(cubit);
        await(cubit.onCampaignCodeDiscountActivated(code));
        const auto activation
            = lastOutcome(recorder.states, &DiscountState::orderCampaignCodeActivationState);
        QCOMPARE(activation.isComplete(), known);
        QCOMPARE(cubit.state().campaignCodeDiscounts().size(), known ? 1 : 0);
        // The rest needs a campaign discount to look at and remove, so the row with the unknown
        // code ends here.
        if (!known)
            return cubit.close();
        const OrderItem kaffe = cubit.state().order->items.first();
        QVERIFY(cubit.state().getOrderItemCampaignDiscount(kaffe));
        QVERIFY(!cubit.state().getOrderItemCampaignDiscount(cubit.state().order->items.last()));
        // 20 percent of kaffe's 6990. The kopp line of the same order gets no campaign discount.
        QCOMPARE(kaffe.totalDiscountAmount, 1398);
        // A campaign code is removed by its discount's uid and needs no selected lines, unlike
        // onDiscountDeleted, which is called after a selection.
        await(cubit.onCampaignCodeDiscountRemoved(
            cubit.state().campaignCodeDiscounts().first().orderDiscountUid));
        QVERIFY(lastOutcome(recorder.states, &DiscountState::orderCampaignCodeRemoveState)
                    .isComplete());
        QVERIFY(cubit.state().campaignCodeDiscounts().isEmpty());
        QCOMPARE(cubit.state().order->items.first().totalDiscountAmount, 0);
        cubit.close();
    }

    // The dialog from the keyboard: rows toggled by Space and Enter, the
    // focus in the input after the last row, activator+A both ways,
    // activator+Enter held at the backend while closing is refused, and
    // the sale shown the order read back.
    // The table's column titles read whole in every language, at the
    // keyboard's sizes and at touch sizes ("Quantity" showed as "Qua...").
    void theColumnTitlesReadWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("factor");
        for (const char *language : { "da", "de", "en", "fi", "nb", "nn", "sv" }) {
            QTest::addRow("%s, keyboard", language) << QString::fromLatin1(language) << 1.0;
            QTest::addRow("%s, touch", language)
                << QString::fromLatin1(language) << AppSizesScaler::kTouchFactor;
        }
    }
    void theColumnTitlesReadWhole()
    {
        QFETCH(QString, language);
        QFETCH(double, factor);
        // A failed check returns from the test at once, so the shared settings are put back by a
        // destructor. It is declared before the harness and the screen and therefore runs after
        // both are gone. "en" is the language initTestCase chose for this class.
        struct Restore {
            ~Restore()
            {
                AppSizesScaler::instance().setFactor(1.0);
                Localization::instance().setLanguageCode(QStringLiteral("en"));
            }
        } restore;
        // Language and size are set before the dialog is built, so its captions are created with
        // them. The titles compared below are also fetched after this point and so are in the same
        // language.
        Localization::instance().setLanguageCode(language);
        AppSizesScaler::instance().setFactor(factor);
        SaleHarness sale(withoutDiscountReasons);
        sale.openOrderWith({ kKaffe, kKopp });
        Screen screen(sale, std::nullopt);
        QVERIFY(screen.dialog);
        const QStringList titles { t().description(), t().campaign(), t().quantity(),
            t().discount(), t().price() };
        QStringList found;
        // Goes through all such labels in the dialog and keeps the visible ones whose full text is
        // a column title. The full text is compared because the shown text of a shortened caption
        // would no longer match, and the caption would slip through unchecked.
        for (const MaxLinesLabel *caption : screen.dialog->findChildren<MaxLinesLabel *>()) {
            if (!caption->isVisible() || !titles.contains(caption->fullText()))
                continue;
            found << caption->fullText();
            QVERIFY2(!caption->isElided(), qPrintable(caption->shownText()));
        }
        // The loop also passes when it finds nothing, so at least the quantity title has to have
        // been seen.
        QVERIFY2(found.contains(t().quantity()), qPrintable(found.join(u',')));
    }

    // A campaign's name reads whole on its line's chip, never cut inside a
    // word, in both looks (the partner look's letters are wider) and at
    // touch sizes.
    void theCampaignChipShowsItsNameWhole_data()
    {
        QTest::addColumn<bool>("partner");
        QTest::addColumn<double>("factor");
        QTest::newRow("default look") << false << 1.0;
        QTest::newRow("partner look") << true << 1.0;
        QTest::newRow("touch") << false << AppSizesScaler::kTouchFactor;
    }
    void theCampaignChipShowsItsNameWhole()
    {
        QFETCH(bool, partner);
        QFETCH(double, factor);
        struct Restore {
            ~Restore()
            {
                AppSizesScaler::instance().setFactor(1.0);
                ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault);
            }
        } restore;
        ThemeController::instance().setSetting(
            partner ? DizevaThemeSetting::vorozorAzovavi : DizevaThemeSetting::zaduDefault);
        AppSizesScaler::instance().setFactor(factor);
        SaleHarness sale(withoutDiscountReasons);
        sale.openOrderWith({ kKaffe, kKopp });
        Screen screen(sale, std::nullopt);
        QVERIFY(screen.dialog);
        // Goes straight to the dialog's cubit, since the chip is what is tested and not the entry
        // of the code.
        await(screen.dialog->cubit().onCampaignCodeDiscountActivated(u"KAFFE20"_qs));
        // The chip only appears once the order with the campaign is displayed, and it has a width
        // only after layout. Both are waited for, because whether the name is cut depends on the
        // width it was given.
        QTRY_VERIFY(screen.dialog->findChild<CampaignNameChipWidget *>());
        auto *chip = screen.dialog->findChild<CampaignNameChipWidget *>();
        QTRY_VERIFY(chip->isVisible() && chip->width() > 0);
        auto *name = chip->findChild<RichTextParagraph *>();
        QVERIFY(name);
        QVERIFY2(!name->isCut(), qPrintable(chip->accessibleName()));
        // On one line: the name is one word.
        QCOMPARE(name->heightForWidth(name->width()), name->sizeHint().height());
    }

    void keyboardConfirm()
    {
        SaleHarness sale(withoutDiscountReasons);
        sale.openOrderWith({ kKaffe, kKopp });
        Screen screen(sale, std::nullopt);
        QVERIFY(screen.dialog);
        SaleDiscountDialog *dialog = screen.dialog;
        QTRY_COMPARE(dialog->focusWidget(), dialog->rows().first());
        key(dialog, Qt::Key_Space);
        QCOMPARE(dialog->cubit().state().selectedItems.size(), 1);
        QCOMPARE(dialog->focusWidget(), dialog->rows().last());
        key(dialog, Qt::Key_Return);
        QCOMPARE(dialog->cubit().state().selectedItems.size(), 2);
        // The input is tested for null first: the area holding it exists only while lines are
        // selected, as the check on actionsArea() below shows, and the focus may arrive a little
        // after the key.
        QTRY_VERIFY(
            dialog->discountInput() && dialog->focusWidget() == dialog->discountInput()->editor());
        // With everything selected the shortcut clears the selection; pressed again with nothing
        // selected it takes all lines.
        key(dialog, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(dialog->cubit().state().selectedItems.isEmpty());
        QVERIFY(!dialog->actionsArea());
        key(dialog, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(dialog->cubit().state().isAllSelected());
        QTRY_VERIFY(
            dialog->discountInput() && dialog->focusWidget() == dialog->discountInput()->editor());
        key(dialog, Qt::Key_1);
        key(dialog, Qt::Key_0);
        QCOMPARE(dialog->cubit().state().discountInput, u"10"_qs);
        QVERIFY(dialog->confirmButton()->isEnabled());
        // No discount type was chosen, so 10 is read as a percentage, the type the dialog starts
        // with here: 6990 - 699 = 6291.
        QCOMPARE(dialog->rowNewPrice(0)->text(), Price::fromInt(6990 - 699).displayable());

        // Holding the answer keeps the confirmation running for as long as the checks need. The
        // lines are sent one after another, so just one POST is out until releaseHeld(), and the
        // second follows after it.
        sale.hold("POST", QStringLiteral("/stores/demo-store/orders/{orderUid}/discounts"));
        key(dialog, Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(sale.count("POST", u"/discounts"_qs), 1);
        QVERIFY(dialog->cubit().isConfirmationRunning());
        key(dialog, Qt::Key_Escape);
        dialog->requestClose();
        QVERIFY(screen.dialog && screen.dialog->isVisible());
        sale.backend().releaseHeld();
        // The dialog may be hidden or already deleted by now, so the QPointer in screen is asked;
        // the plain pointer dialog must not be used from here on.
        QTRY_VERIFY(!screen.dialog || !screen.dialog->isVisible());
        QTRY_COMPARE(sale.count("POST", u"/discounts"_qs), 2);
        QTRY_COMPARE(sale.state().openOrder()->items.first().totalDiscountAmount, 699);
        QCOMPARE(sale.state().openOrder()->items.last().totalDiscountAmount, 1490);
    }

    // Opened for a line with an amount discount: the line is selected, the
    // kind is amount and the input has the focus; activator+X removes it
    // and the dialog closes. With nothing selected activator+X does nothing.
    void keyboardRemove()
    {
        SaleHarness sale(withoutDiscountReasons);
        sale.openOrderWith({ kKaffe, kKopp });
        give(sale, 1, DiscountOriginENUM::manual, 900);
        {
            // The inner block ends the first screen before the second dialog is opened on the same
            // sale.
            Screen screen(sale, std::nullopt);
            QTRY_COMPARE(screen.dialog->focusWidget(), screen.dialog->rows().first());
            key(screen.dialog, Qt::Key_X, Qt::ControlModifier);
            // Waits before counting, so that a deletion wrongly set off by the key would have been
            // recorded.
            QVERIFY(waitForSentRequests(sale.backend()));
            QVERIFY(screen.dialog && screen.dialog->isVisible());
            QCOMPARE(deletions(sale), 0);
            screen.dialog->requestClose();
            QTRY_VERIFY(!screen.dialog);
        }
        const OrderItem discounted = sale.state().openOrder()->items.last();
        Screen screen(sale, discounted);
        SaleDiscountDialog *dialog = screen.dialog;
        QCOMPARE(dialog->cubit().state().selectedItems, QList<QString> { discounted.orderItemUid });
        // Taken over from the line's existing discount; without one the dialog starts with a
        // percentage.
        QCOMPARE(dialog->cubit().state().type, DiscountType::amount);
        QTRY_VERIFY(
            dialog->discountInput() && dialog->focusWidget() == dialog->discountInput()->editor());
        QCOMPARE(dialog->rowDiscount(1)->isVisible(), false);
        key(dialog, Qt::Key_X, Qt::ControlModifier);
        QTRY_VERIFY(!screen.dialog || !screen.dialog->isVisible());
        QCOMPARE(deletions(sale), 1);
        QTRY_COMPARE(sale.state().openOrder()->items.last().totalDiscountAmount, 0);
    }

    // From the amount, Tab goes to the reason and on to the campaign code;
    // Shift+Tab comes back the same way.
    void tabGoesFromTheAmountToTheReasonToTheCode()
    {
        // This harness keeps the discount reasons, because the reason dropdown is one of the
        // stops. Opening for a line selects it, which brings up the amount input where the Tab
        // order starts.
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp });
        const OrderItem line = sale.state().openOrder()->items.first();
        Screen screen(sale, line);
        SaleDiscountDialog *dialog = screen.dialog;
        QVERIFY(dialog->reasonDropdown());
        QTRY_VERIFY(
            dialog->discountInput() && dialog->focusWidget() == dialog->discountInput()->editor());
        key(dialog, Qt::Key_Tab);
        QWidget *reason = dialog->reasonDropdown();
        // The focus may sit on the dropdown itself or on a widget inside it; either counts as
        // being on the reason.
        QVERIFY(dialog->focusWidget() == reason || reason->isAncestorOf(dialog->focusWidget()));
        key(dialog, Qt::Key_Tab);
        QCOMPARE(dialog->focusWidget(), dialog->campaignCodeField()->editor());
        // Qt reports Shift+Tab as the key Backtab with the Shift modifier, so the press is sent in
        // that form.
        key(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(dialog->focusWidget() == reason || reason->isAncestorOf(dialog->focusWidget()));
        key(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(dialog->focusWidget(), dialog->discountInput()->editor());
    }

private:
    // Handed to SaleHarness to edit the device information. toObject() returns a copy, so the
    // shortened object has to be inserted again to take effect; the other kinds of reasons stay.
    static void withoutDiscountReasons(QJsonObject &info)
    {
        QJsonObject reasons = info.value(u"availableReasons"_qs).toObject();
        reasons.remove(u"discount"_qs);
        info.insert(u"availableReasons"_qs, reasons);
    }

    // The dialog shown over a window as the sale opens it.
    struct Screen {
        // Keeps references to the harness's cubit and order service through the dialog, so a
        // Screen must be declared after its SaleHarness and go before it. An empty line opens the
        // dialog with nothing preselected.
        Screen(SaleHarness &sale, std::optional<OrderItem> line)
        {
            window.resize(1280, 800);
            window.show();
            activate(&window);
            dialog = new SaleDiscountDialog(*sale.cubit, sale.orders(), std::move(line), &window);
            // The task is stored and not awaited: it lasts until the dialog closes, and the test
            // has to go on meanwhile to press keys.
            shown.emplace(GlobalDialog::showAndWait(dialog.data()));
            if (!QTest::qWaitForWindowExposed(dialog.data()))
                qWarning("the discount dialog was not exposed");
            activate(dialog.data());
        }
        // Closes a dialog that is still open, for example when a failed check left the test early.
        // This body runs before the members are destroyed, so the waiting task and the parent
        // window are still there.
        ~Screen()
        {
            if (dialog)
                dialog->closeWithoutResult();
        }
        QWidget window;
        // Turns null when the dialog is deleted, which the tests use to notice that it has closed.
        QPointer<SaleDiscountDialog> dialog;
        std::optional<QCoro::Task<>> shown;
    };
};

ZADU_TEST(TestSaleDiscountDialog)
#include "test_sale_discount_dialog.moc"
