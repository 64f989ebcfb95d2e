// The small display pieces on real widgets: chips and count bubbles, the
// dashed separator, flex key-values, amounts, letter badges, denominations,
// list tiles, images, logos, breadcrumbs and the version line.

#include "contrast.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/sales/sales_enums.h"
#include "data/models/sales/shared_client_enums.h"
#include "l10n/localizations.h"
#include "layout_faults.h"
#include "test_registry.h"
#include "ui/display/dividers.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/display/images_and_logos.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/small_displays.h"
#include "ui/display/state_colors.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_count_bubble_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTcpServer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// Builds the small display widgets directly and compares their texts, colours, sizes and taps with
// fixed expectations. Qt Test runs the private slots in order; a slot ending in _data fills a
// table, and the slot of the same name without that ending then runs once per row, fetching the
// columns by name. The language and the theme live in singletons shared by the whole process, so
// the set-up and clean-up slots put them back for whatever runs next. Tests of clicks, focus or
// visibility first show a window and wait for it to be exposed, while the others read the widget
// without showing it.
class TestDisplayComponents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected texts further down, such as "Not specified", are the English ones, so the
    // language has to be set before the first test runs.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Qt Test calls this after each test function and each data row, also after a failed one. A
    // failing QVERIFY returns from its test at once, so a reset written at the end of a test would
    // be skipped and the partner look would leak into the next one.
    void cleanup() { ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault); }

    void aCountBubbleWidensAboveNinetyNineEitherWay_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wide");
        // The rows sit on both sides of two limits: 99 stays narrow and 100 widens, 999 is written
        // out and 1000 becomes "999+". The -100 row shows that the width goes by the size of the
        // number and not by its sign.
        QTest::newRow("0") << 0 << "0" << false;
        QTest::newRow("99") << 99 << "99" << false;
        QTest::newRow("100") << 100 << "100" << true;
        QTest::newRow("-100") << -100 << "-100" << true;
        QTest::newRow("999") << 999 << "999" << true;
        QTest::newRow("1000") << 1000 << "999+" << true;
    }
    void aCountBubbleWidensAboveNinetyNineEitherWay()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QFETCH(bool, wide);
        GlobalCountBubbleWidget bubble(count);
        QCOMPARE(GlobalCountBubbleWidget::countText(count), text);
        QCOMPARE(bubble.sizeHint().height(), 20);
        // The bubble is 20 high, so a width of at most 20 keeps it no wider than it is high;
        // "wide" means anything beyond that.
        QCOMPARE(bubble.sizeHint().width() > 20, wide);
    }

    void aDisabledChipIsMutedWhateverItsFill()
    {
        // The fill is given as a function, not as a colour. Here it would return red, and the
        // disabled flag must win over it.
        GlobalChipWidget chip(kitText(QStringLiteral("Group")),
            { .fill = [] { return QColor(Qt::red); }, .disabled = true });
        QCOMPARE(chip.fillColor(), themeColors().muted);
        // The same chip without the flag does turn red, which shows that the muted colour above
        // comes from being disabled and not from a fill that was ignored.
        GlobalChipWidget enabled(
            kitText(QStringLiteral("Group")), { .fill = [] { return QColor(Qt::red); } });
        QCOMPARE(enabled.fillColor(), QColor(Qt::red));
    }

    // The request log's status chips among them: green on green in the
    // partner look was unreadable.
    void everyStateChipIsReadableInBothLooks_data()
    {
        QTest::addColumn<bool>("partner");
        QTest::newRow("default look") << false;
        QTest::newRow("partner look") << true;
    }
    void everyStateChipIsReadableInBothLooks()
    {
        QFETCH(bool, partner);
        // The look must be set before stateColors() is asked, because the colours are read for the
        // look in force at that moment.
        ThemeController::instance().setSetting(
            partner ? DizevaThemeSetting::vorozorAzovavi : DizevaThemeSetting::zaduDefault);
        // The states are listed by hand, so a new StatePair value is tested only once it is added
        // here. The first state that fails ends the row, and the later ones are then not checked.
        for (const StatePair pair : { StatePair::success, StatePair::error, StatePair::warning,
                 StatePair::information, StatePair::notice, StatePair::neutral }) {
            const ColorPair colors = stateColors(pair);
            const double contrast = testing::contrastRatio(colors.text, colors.background);
            // The failure message gives the state as its enum number and the contrast with two
            // decimals, since a loop has no row name to tell the states apart.
            QVERIFY2(contrast >= 3.0,
                qPrintable(QStringLiteral("state %1: contrast %2")
                               .arg(int(pair))
                               .arg(contrast, 0, 'f', 2)));
        }
    }

    void aNameHashChipHasTheNamesStableColour()
    {
        // The factory hands back a bare pointer without a parent, so the unique_ptr deletes the
        // chip. The colour is worked out from the second argument, "KN", and not from the label
        // "Kari Nord" that is shown.
        std::unique_ptr<GlobalChipWidget> chip(
            GlobalChipWidget::colorByNameHash(kitText(QStringLiteral("Kari Nord")), "KN"));
        QCOMPARE(chip->fillColor(), calculateColorFromString(QStringLiteral("KN")));
        QCOMPARE(chip->textColor(), QColor(Qt::white));
    }

    void aNotificationChipOutsideTheKnownStatesIsNeutral()
    {
        // An unknown state must still give usable colours: its text takes the theme's ordinary
        // onSurface colour.
        const ColorPair colors = notificationStateColors(NotificationStateENUM::unknown);
        QCOMPARE(colors.text, themeColors().onSurface);
        std::unique_ptr<GlobalChipWidget> chip(
            globalNotificationStateChip(NotificationStateENUM::failed));
        // The failed state has fixed colours, written as alpha, red, green, blue. Comparing rgba()
        // values compares those four bytes, however the QColor stores them.
        QCOMPARE(chip->fillColor().rgba(), QColor::fromRgba(0xFFF8DDD7).rgba());
        QCOMPARE(chip->textColor().rgba(), QColor::fromRgba(0xFFC20A0A).rgba());
    }

    void aDashedSeparatorSpreadsItsDashes_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QList<qreal>>("positions");
        // The rows fit one dash for each full 4 of width: 3 gives none, 4 gives one, 10 gives two
        // and 12 gives three. Dashes are 2 wide, so the last one starts at width minus 2: at 10
        // wide it starts at 8, and at 12 wide the starts 0, 5 and 10 leave equal gaps of 3.
        QTest::newRow("3 wide: none") << 3.0 << QList<qreal> {};
        QTest::newRow("4 wide: one at the start") << 4.0 << QList<qreal> { 0 };
        QTest::newRow("10 wide: at the start and the end") << 10.0 << QList<qreal> { 0, 8 };
        QTest::newRow("12 wide: three, evenly") << 12.0 << QList<qreal> { 0, 5, 10 };
    }
    void aDashedSeparatorSpreadsItsDashes()
    {
        QFETCH(qreal, width);
        QFETCH(QList<qreal>, positions);
        // The positions come from a static function of the width alone, so the spacing is tested
        // without a widget or any painting.
        QCOMPARE(GlobalDashedSeparatorWidget::dashPositions(width), positions);
    }

    void aFlexKeyValueShowsThePlaceholderForBlankValues_data()
    {
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<bool>("copyable");
        QTest::addColumn<bool>("placeholder");
        QTest::addColumn<bool>("copies");
        QTest::newRow("no value") << std::optional<QString>() << true << true << false;
        // Three blanks count as no value. In both blank rows copying is asked for and still
        // refused, so the placeholder text can never land on the clipboard as if it were a phone
        // number.
        QTest::newRow("blanks") << std::optional<QString>("   ") << true << true << false;
        QTest::newRow("a value, copyable")
            << std::optional<QString>("1234") << true << false << true;
        QTest::newRow("a value, not copyable")
            << std::optional<QString>("1234") << false << false << false;
    }
    void aFlexKeyValueShowsThePlaceholderForBlankValues()
    {
        QFETCH(std::optional<QString>, value);
        QFETCH(bool, copyable);
        QFETCH(bool, placeholder);
        QFETCH(bool, copies);
        GlobalFlexKeyValueWidget row(
            { .key = QStringLiteral("Phone"), .value = value, .copyable = copyable });
        QCOMPARE(row.showsPlaceholder(), placeholder);
        QCOMPARE(row.isCopyable(), copies);
        // The value is dereferenced only in the branch without a placeholder; the "no value" row
        // holds an empty optional, which must not be read.
        QCOMPARE(row.shownValue(), placeholder ? QStringLiteral("Not specified") : *value);
    }

    void anAmountIsRedBelowZero_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        // Amounts are whole hundredths, so 123456 is shown as 1 234,56 and -1 as -0,01. The casts
        // are needed because a row's values must have exactly the column's type, and a plain int
        // does not match qint64.
        QTest::newRow("-1 hundredth") << qint64(-1) << "-0,01" << true;
        QTest::newRow("zero") << qint64(0) << "0,00" << false;
        QTest::newRow("thousands grouped") << qint64(123456) << "1 234,56" << false;
    }
    void anAmountIsRedBelowZero()
    {
        QFETCH(qint64, amount);
        QFETCH(QString, text);
        QFETCH(bool, red);
        GlobalAmountTextWidget widget(amount, QColor(Qt::blue));
        QCOMPARE(widget.text(), text);
        // Red overrides even a colour the caller chose: the widget is given blue and keeps it for
        // zero and above, but not for -1.
        QCOMPARE(widget.color(), red ? QColor::fromRgba(0xFFD5110F) : QColor(Qt::blue));
        // Without a chosen colour, zero takes the theme's onSurface colour; it does not count as a
        // loss.
        QCOMPARE(GlobalAmountTextWidget::colorFor(0, std::nullopt), themeColors().onSurface);
    }

    // An amount stands on the screens' surface in either look: the partner
    // look's default figure was dark and its loss red, both on deep blue.
    void theAmountsDefaultColourFollowsTheLook_data()
    {
        QTest::addColumn<DizevaThemeSetting>("look");
        QTest::addColumn<qint64>("amount");
        for (const auto &[name, look] :
            { std::pair { "default look", DizevaThemeSetting::zaduDefault },
                std::pair { "partner look", DizevaThemeSetting::vorozorAzovavi } }) {
            // Two looks times the amounts 5 and -5 give four rows. addRow formats its name like
            // printf, so the name has to be a plain C string.
            QTest::addRow("%s, above zero", name) << look << qint64(5);
            QTest::addRow("%s, below zero", name) << look << qint64(-5);
        }
    }
    void theAmountsDefaultColourFollowsTheLook()
    {
        QFETCH(DizevaThemeSetting, look);
        QFETCH(qint64, amount);
        ThemeController::instance().setSetting(look);
        // Read after the look is set, so that ground and ink belong to the same theme.
        const QColor ground = themeColors().surface;
        QColor ink = GlobalAmountTextWidget::colorFor(amount, std::nullopt);
        // A contrast ratio needs the colour the eye sees. A partly transparent ink is therefore
        // first laid over the surface; measured as it stands, its contrast would come out wrong.
        if (ink.alpha() != 255)
            ink = ColorUtils::applyOverlayColor(ground, ink);
        const double contrast = testing::contrastRatio(ink, ground);
        QVERIFY2(contrast >= 4.5,
            qPrintable(QStringLiteral("%1 on %2: %3")
                           .arg(ink.name(), ground.name())
                           .arg(contrast, 0, 'f', 2)));
        // A loss still reads as one: red stays the strongest of its channels.
        if (amount < 0)
            QVERIFY(ink.red() > ink.green() && ink.red() > ink.blue());
    }

    void aTextIconIsUpperCaseAndAtLeastSquare()
    {
        GlobalTextIconWidget serial(QStringLiteral("sn"), 16);
        QCOMPARE(serial.text(), QStringLiteral("SN"));
        // The height is exactly the size asked for, while the width may grow beyond it with longer
        // text but never falls below it.
        QCOMPARE(serial.sizeHint().height(), 16);
        QVERIFY(serial.sizeHint().width() >= 16);
    }

    void denominationsAreCoinsAndNotes_data()
    {
        QTest::addColumn<int>("material");
        QTest::addColumn<QSizeF>("shape");
        // The given size is the height of the shape: a coin is as wide as it is high, and a note
        // is twice as wide, so 60 becomes 120 by 60.
        QTest::newRow("a coin of 60 is a circle 60 across")
            << int(CurrencyDenominationMaterialENUM::coin) << QSizeF(60, 60);
        QTest::newRow("a note of 60 is 120 by 60")
            << int(CurrencyDenominationMaterialENUM::note) << QSizeF(120, 60);
    }
    void denominationsAreCoinsAndNotes()
    {
        QFETCH(int, material);
        QFETCH(QSizeF, shape);
        int taps = 0;
        GlobalDenominationWidget denomination(CurrencyDenominationMaterialENUM(material),
            QStringLiteral("20"), 60, [&taps] { ++taps; });
        QCOMPARE(denomination.shapeRect().size(), shape);
        // mouseClick without a position hits the middle of the widget. Sized to its own hint, the
        // widget has its shape there to receive the tap.
        denomination.resize(denomination.sizeHint());
        denomination.show();
        QVERIFY(QTest::qWaitForWindowExposed(&denomination));
        QTest::mouseClick(&denomination, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    void aDisabledListTileIgnoresTapsAndKeysAndShowsItsReason()
    {
        int taps = 0;
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        // Designated initialisers must follow the order in which the struct declares its fields,
        // so a field added here has to go in its declared place or the code does not compile.
        auto *disabled = new GlobalListTileWidget({ .disabled = true,
            .disabledReason = QStringLiteral("Not allowed for offers"),
            .icon = KitIcon::payments,
            .onTap = [&taps] { ++taps; },
            .title = QStringLiteral("Pay now") });
        auto *enabled = new GlobalListTileWidget(
            { .onTap = [&taps] { ++taps; }, .title = QStringLiteral("Park for later") });
        column->addWidget(disabled);
        column->addWidget(enabled);
        window.resize(500, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Both tiles raise the same counter, so the disabled one is tried first, by mouse, Return
        // and Space, and must leave it at 0 before the enabled one is touched.
        QTest::mouseClick(disabled, Qt::LeftButton);
        disabled->setFocus();
        QTest::keyClick(disabled, Qt::Key_Return);
        QTest::keyClick(disabled, Qt::Key_Space);
        QCOMPARE(taps, 0);
        QVERIFY(disabled->disabledReasonChip());
        // isVisible() is true only when the parents are shown too, which is why the window is
        // shown and exposed before this.
        QVERIFY(disabled->disabledReasonChip()->isVisible());
        // Beside the title, over none of it.
        QCOMPARE(layoutFaults(disabled), QStringList());
        QCOMPARE(disabled->contentColor(), themeColors().muted);
        QVERIFY(!enabled->disabledReasonChip());
        enabled->setFocus();
        QTest::keyClick(enabled, Qt::Key_Return);
        QTest::mouseClick(enabled, Qt::LeftButton);
        // One tap from Return and one from the mouse. Any tap let through by the disabled tile
        // would also show in this sum.
        QCOMPARE(taps, 2);
    }

    void aListTilesTitleComponentWinsOverItsTitleText()
    {
        auto *component = kitText(QStringLiteral("Component title"));
        GlobalListTileWidget tile(
            { .title = QStringLiteral("Text title"), .titleWidget = component });
        QCOMPARE(tile.titleWidget(), component);
        // A single paragraph in the tile means that the text title was not built at all, rather
        // than built and hidden behind the component.
        QCOMPARE(tile.findChildren<RichTextParagraph *>().size(), 1);
    }

    void aListTilesPaddingFollowsTouchModeAndSubtitle_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("subtitle");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        // Touch mode gives 8 above and below, keyboard mode 0, and a subtitle adds 4 below: 8 + 4
        // = 12 with touch and 0 + 4 = 4 without. The sides stay at 16 in all four rows.
        QTest::newRow("touch with subtitle") << true << true << 8 << 12;
        QTest::newRow("touch without subtitle") << true << false << 8 << 8;
        QTest::newRow("keyboard with subtitle") << false << true << 0 << 4;
        QTest::newRow("keyboard without subtitle") << false << false << 0 << 0;
    }
    void aListTilesPaddingFollowsTouchModeAndSubtitle()
    {
        QFETCH(bool, touch);
        QFETCH(bool, subtitle);
        QFETCH(int, top);
        QFETCH(int, bottom);
        // A null subtitle stands for a tile without one.
        GlobalListTileWidget tile({ .touchMode = touch,
            .title = QStringLiteral("Receipt"),
            .subtitle = subtitle ? kitText(QStringLiteral("Copy")) : nullptr });
        QCOMPARE(tile.contentPadding(), QMargins(16, top, 16, bottom));
    }

    // A choice with a subtitle of several lines (a confirmed delivery's
    // dates and reference) is taller than the tile's least height: its
    // title ran along the frame's top edge and its last line along the
    // bottom. The screens' check sees the tile's frame as it paints it.
    void aListTilesTextsKeepClearOfItsFrame_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<int>("subtitleLines");
        QTest::newRow("keyboard, four lines") << false << 4;
        QTest::newRow("keyboard, one line") << false << 1;
        QTest::newRow("touch, four lines") << true << 4;
    }
    void aListTilesTextsKeepClearOfItsFrame()
    {
        QFETCH(bool, touch);
        QFETCH(int, subtitleLines);
        QStringList lines;
        // The day is a fixed 0 followed by the line number, giving 01 to 04 here; more than nine
        // lines would no longer read as dates.
        for (int i = 1; i <= subtitleLines; ++i)
            lines << QStringLiteral("Expected arrival: 0%1.12.2026").arg(i);
        auto *subtitle = new QLabel(lines.join(u'\n'));
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *tile = new GlobalListTileWidget(
            { .touchMode = touch, .title = QStringLiteral("Confirmation"), .subtitle = subtitle });
        column->addWidget(tile);
        window.resize(460, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // grab() paints the tile at once instead of waiting for the event loop, so the frame has
        // been drawn before the layout is checked.
        tile->grab();
        // A focused frame is 2 wide, and its corners round 6 in.
        constexpr int kClear = 4;
        // geometry() is measured in the parent's coordinates, so comparing it with the tile's
        // edges relies on the title and subtitle lying directly in the tile.
        const QRect title = tile->titleWidget()->geometry();
        QVERIFY2(title.top() >= kClear, qPrintable(QString::number(title.top())));
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height. In
        // a tile 100 high the subtitle may end at row 95 at the latest, which leaves rows 96 to 99
        // clear.
        QVERIFY2(subtitle->geometry().bottom() < tile->height() - kClear,
            qPrintable(
                QStringLiteral("%1 in %2").arg(subtitle->geometry().bottom()).arg(tile->height())));
        QCOMPARE(layoutFaults(tile), QStringList());
        // A text laid over the frame is what the check finds there.
        tile->titleWidget()->move(title.left(), 0);
        // The title has been moved by hand to the top edge, and painting again lets the check see
        // it there. Exactly one fault of the expected kind proves that the empty list above came
        // from a check that can find this.
        tile->grab();
        const QStringList faults = layoutFaults(tile);
        QVERIFY2(faults.size() == 1 && faults.first().startsWith(u"text over a painted frame"),
            qPrintable(faults.join(u'\n')));
    }

    void anImageWithoutAddressShowsThePlainPlaceholder()
    {
        GlobalImageWidget image(QString(), 64);
        // The placeholder is there straight after construction, with no event loop run. This check
        // also guards the next line, which follows the pointer.
        QVERIFY(image.placeholder());
        QVERIFY(!image.placeholder()->isError());
        QCOMPARE(image.size(), QSize(64, 64));
    }

    void anImageThatFailsToLoadShowsTheOrangeErrorPlaceholder()
    {
        // A port that answers nothing useful: a listening server that closes.
        QTcpServer server;
        // No port is given, so the system picks a free one; the address below can therefore be put
        // together only after listen() has succeeded.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // Each waiting connection is closed without an answer, so the image's request ends in an
        // error quickly instead of hanging until some timeout. The loop drains the queue, as one
        // signal may stand for several connections.
        connect(&server, &QTcpServer::newConnection, &server, [&server] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                socket->disconnectFromHost();
        });
        GlobalImageWidget image(
            QStringLiteral("http://127.0.0.1:%1/cover.png").arg(server.serverPort()), 56);
        // Loading runs in the background, so right after construction the status is still loading
        // and no failure can have been reported.
        QCOMPARE(image.status(), GlobalImageWidget::Status::loading);
        // The spy must be in place before the event loop runs, or the one change waited for could
        // pass unseen. wait() returns as soon as the signal comes, and gives up after 5 seconds.
        QSignalSpy changed(&image, &GlobalImageWidget::statusChanged);
        QVERIFY(changed.wait(5000));
        QCOMPARE(image.status(), GlobalImageWidget::Status::failed);
        QVERIFY(image.placeholder()->isError());
        QCOMPARE(image.placeholder()->color().rgba(), QColor::fromRgba(0xFFF78707).rgba());
    }

    void theLogosAreValidDrawingsWithTheProductsName()
    {
        QSvgRenderer mark(zaduLogoMarkSvg(Qt::blue));
        // isValid() tells that the drawing was parsed, so broken markup is caught here; it says
        // nothing about how the logo looks.
        QVERIFY(mark.isValid());
        QSvgRenderer horizontal(zaduLogoHorizontalSvg(Qt::blue));
        QVERIFY(horizontal.isValid());
        QVERIFY(zaduLogoHorizontalSvg(Qt::blue).contains("zadu-dizeva"));
        GlobalZaduLogoMarkWidget widget(80);
        QCOMPARE(widget.accessibleName(), QStringLiteral("Zadu Dizeva Mark"));
    }

    void paymentMethodsDrawTheirSymbolOrABadge_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<std::optional<KitIcon>>("icon");
        QTest::addColumn<bool>("badge");
        using M = PaymentMethodCodeENUM;
        // The enum travels through the table as an int and is cast back in the test. In these rows
        // a method has either an icon or a badge, never both.
        QTest::newRow("cash") << int(M::cash) << std::optional(KitIcon::payments) << false;
        QTest::newRow("invoice") << int(M::invoice) << std::optional(KitIcon::receipt) << false;
        QTest::newRow("two-invoice")
            << int(M::twoInvoice) << std::optional(KitIcon::receipt) << false;
        QTest::newRow("vipps") << int(M::vipps) << std::optional(KitIcon::smartphone) << false;
        QTest::newRow("own gift card")
            << int(M::vexagiftcard) << std::optional(KitIcon::cardGiftcard) << false;
        QTest::newRow("a card method shows the card")
            << int(M::adyenCard) << std::optional(KitIcon::creditCard) << false;
        // A method code that is not known still gets the card symbol, so a payment is not left
        // without a drawing.
        QTest::newRow("unknown shows the card")
            << int(M::unknown) << std::optional(KitIcon::creditCard) << false;
        QTest::newRow("the payment link is a named badge")
            << int(M::dinteroPaymentLink) << std::optional<KitIcon>() << true;
    }
    void paymentMethodsDrawTheirSymbolOrABadge()
    {
        QFETCH(int, method);
        QFETCH(std::optional<KitIcon>, icon);
        QFETCH(bool, badge);
        const PaymentMethodLogoConfig config
            = paymentMethodLogoConfig(PaymentMethodCodeENUM(method));
        // Two empty optionals compare equal, so the payment link row also checks that no icon is
        // set beside its badge.
        QCOMPARE(config.icon, icon);
        QCOMPARE(!config.badge.isEmpty(), badge);
    }

    void aBreadcrumbTrailTapsAllButItsLastItem()
    {
        QStringList tapped;
        // The last item has a callback as well, so its silence shows that the trail itself ignores
        // taps on the last step, not that there was nothing to call.
        GlobalBreadcrumbsWidget trail({ { QStringLiteral("Reports"), [&] { tapped << "Reports"; } },
            { QStringLiteral("Sellers"), [&] { tapped << "Sellers"; } },
            { QStringLiteral("Kari"), [&] { tapped << "Kari"; } } });
        trail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&trail));
        QCOMPARE(trail.arrowCount(), 2);
        // The labels are clicked in the order in which they are found, and the list of taps is
        // compared in that order too. The arrows are counted separately and are not among the
        // labels.
        for (QLabel *label : trail.findChildren<QLabel *>())
            QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QCOMPARE(tapped, QStringList({ "Reports", "Sellers" }));
        // Arrows stand between items, so three items have two and a single item has none.
        GlobalBreadcrumbsWidget single({ { QStringLiteral("Reports"), [&] { tapped << "x"; } } });
        QCOMPARE(single.arrowCount(), 0);
    }

    // Beside a stretch, as the report screens place it, the trail keeps one
    // line while it fits; in a narrow place it goes on to the next line
    // with every step whole, its arrow after it.
    void aBreadcrumbTrailWrapsOnlyWhereTheWidthEnds()
    {
        QWidget place;
        auto *row = new QHBoxLayout(&place);
        row->setContentsMargins(0, 0, 0, 0);
        auto *trail = new GlobalBreadcrumbsWidget(
            { { QStringLiteral("Stores"), [] {} }, { QStringLiteral("Oslo city centre"), [] {} },
                { QStringLiteral("Main warehouse, back room") } });
        row->addWidget(trail);
        // The stretch takes the spare width, so the trail gets little more than it asks for. A
        // trail that asked for too little would wrap here even though the place is 900 wide.
        row->addStretch();
        place.resize(900, 60);
        place.show();
        QVERIFY(QTest::qWaitForWindowExposed(&place));
        // The tops are mapped to the trail, so they can be compared even if a label sits inside
        // another widget. Equal tops mean the same line.
        const auto tops = [trail] {
            QList<int> out;
            for (QLabel *label : trail->findChildren<QLabel *>())
                out << label->mapTo(trail, QPoint()).y();
            return out;
        };
        // Checked first because the lines below index the list up to 2.
        QCOMPARE(tops().size(), 3);
        QCOMPARE(tops().at(2), tops().at(0));
        QCOMPARE(tops().at(1), tops().at(0));

        // Just wide enough for the last step and 20 more, so that step cannot share a line with
        // the first.
        const int narrow = trail->findChildren<QLabel *>().at(2)->sizeHint().width() + 20;
        place.resize(narrow, trail->heightForWidth(narrow));
        // The new width may arrive only when the event loop has handled the layout, so this keeps
        // trying instead of comparing once.
        QTRY_COMPARE(trail->width(), narrow);
        QVERIFY(tops().at(2) > tops().at(0));
        for (QLabel *label : trail->findChildren<QLabel *>()) {
            // A label narrower than its hint would have its text cut, so a step has to move to the
            // next line whole.
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            // The label's right edge, seen from the trail, must not pass the trail's own width; a
            // whole label could otherwise still stick out.
            QVERIFY2(label->mapTo(trail, QPoint(label->width(), 0)).x() <= narrow,
                qPrintable(label->text()));
        }
        // The trail must also get the height its lines need, or the lower ones would be cut off.
        QVERIFY(trail->height() >= trail->heightForWidth(narrow));
    }

    void theVersionLineShowsTheApiVersionOnlyWhenKnown_data()
    {
        QTest::addColumn<bool>("show");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("asked for and known")
            << true << "v2" << QStringList { "1.4.0 build 77", "API: v2" };
        // With no version known the whole API line is left out, rather than shown with nothing
        // after "API:".
        QTest::newRow("asked for, unknown") << true << "" << QStringList { "1.4.0 build 77" };
        QTest::newRow("not asked for") << false << "v2" << QStringList { "1.4.0 build 77" };
    }
    void theVersionLineShowsTheApiVersionOnlyWhenKnown()
    {
        QFETCH(bool, show);
        QFETCH(QString, api);
        QFETCH(QStringList, lines);
        // The first line is put together from two fields: "1.4.0" and "77" become "1.4.0 build
        // 77".
        GlobalVersionWidget version({ .showApiVersion = show,
            .version = QStringLiteral("1.4.0"),
            .buildNumber = QStringLiteral("77"),
            .apiVersion = api });
        QCOMPARE(version.lines(), lines);
    }

    void anInvisibleChildKeepsItsPlace()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *prices = kitText(QStringLiteral("1 200,00"));
        auto *holder = new GlobalVisibilityWidget(false, prices);
        column->addWidget(holder);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window is shown by now, so the prices are invisible because of the holder and not
        // because of an unshown parent.
        QVERIFY(!prices->isVisible());
        // A layout normally gives a hidden widget no room. The holder must still ask for at least
        // the height of its child, so that the screen does not jump when the prices appear.
        QVERIFY(holder->sizeHint().height() >= prices->sizeHint().height());
        holder->setShown(true);
        // No events are processed in between, so setShown() has to take effect at once.
        QVERIFY(prices->isVisible());
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp needs its
// generated code compiled in the same file, where the full class is known.
ZADU_TEST(TestDisplayComponents)
#include "test_display_components.moc"
