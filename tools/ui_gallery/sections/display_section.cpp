// The display pieces: paragraphs and chips, key-values and dividers, list
// tiles, amounts and badges, images and logos, the device-link control,
// animations and scroll shadows.

#include "gallery_sections.h"
#include "sections/gallery_focus.h"

#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/sales/sales_enums.h"
#include "data/models/sales/shared_client_enums.h"
#include "ui/display/animations.h"
#include "ui/display/dividers.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/display/global_select_or_reset_onboarding_widget.h"
#include "ui/display/images_and_logos.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/scroll_areas.h"
#include "ui/display/small_displays.h"
#include "ui/display/state_colors.h"
#include "ui/widgets/global_count_bubble_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Puts the widgets side by side in a new holder. Adding them to the layout makes them children of
// the holder, so a widget goes into one row and is deleted with it. The holder itself starts
// without a parent, and the caller has to place it, as the section builders do by passing it to
// page.add(). An empty list gives a row with nothing but the stretch.
QWidget *spacedRow(const QList<QWidget *> &widgets, int spacing = 8)
{
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    // A layout takes its margins from the style unless told otherwise. Zero margins keep a row of
    // samples flush with a sample that is added to the page directly.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    // The stretch takes the spare width on the right, so small widgets such as chips stay together
    // at the left instead of being pulled apart across the page.
    layout->addStretch();
    return holder;
}

// Returns the pointer it was given, so a widget can be built, sized and passed to page.add() in
// one expression. Both the minimum and the maximum width are set, which means that no layout can
// widen or narrow the widget afterwards; the height stays free.
QWidget *fixedWidth(QWidget *widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}

// Follows the pattern shared by the section builders: a local GalleryPage collects captioned
// samples in the order of the add() calls, and take() comes last to hand out the finished widget.
QWidget *textsAndChips()
{
    using namespace SimpleRichText;
    GalleryPage page(QStringLiteral("Paragraphs and chips"));
    page.add(QStringLiteral("parts of four weights"),
        RichTextBuilder { .parts = { slim(QStringLiteral("Reserved from")),
                              normal(QStringLiteral("the")), medium(QStringLiteral("central")),
                              semiBold(QStringLiteral("warehouse")), bold(QStringLiteral("B12")) } }
            .build());
    // The fixed width of 260 is part of the example: on a wide page the sentence could fit in two
    // lines, and then neither maxLines nor the ellipsis would have anything to cut.
    page.add(QStringLiteral("two lines, cut with an ellipsis"),
        fixedWidth(RichTextBuilder { .ellipsis = true,
                       .maxLines = 2,
                       .parts = { normal(QStringLiteral(
                           "A long product note that goes on and on about the colour, the size "
                           "and the box it came in, far beyond two lines")) } }
                       .build(),
            260));
    // The tags go in through normal(), the same way as any other text, so this sample shows that a
    // plain part does not turn markup into formatting. The next sample takes the other route,
    // through sanitizedBackendRichText().
    page.add(QStringLiteral("markup from the backend shows as text"),
        RichTextBuilder { .parts = { normal(QStringLiteral("<b>Call</b> <a href=\"x\">me</a>")) } }
            .build());
    // The input mixes a bold tag with a script element, so one label shows both what the
    // allow-list keeps and how it treats something that does not belong in a text.
    auto *allowed = new QLabel(
        sanitizedBackendRichText(QStringLiteral("<b>Ready</b> for pick-up <script>x</script>")));
    // By default a QLabel guesses from the content whether it holds rich text. Setting the format
    // makes the label interpret the sanitized string as markup whatever is left in it.
    allowed->setTextFormat(Qt::RichText);
    page.add(QStringLiteral("backend markup through the allow-list"), allowed);
    // The link needs a callback to be a link; an empty one makes it live without leading anywhere.
    // The copyable part takes just its text.
    page.add(QStringLiteral("a link and a copyable part"),
        RichTextBuilder { .parts
            = { normal(QStringLiteral("Order")), semiBoldLink(QStringLiteral("10231"), [] {}),
                normalCopyable(QStringLiteral("SN-4471")) } }
            .build());
    // The style belongs to the first part alone, so the old price is red and struck through while
    // the new price beside it keeps the normal look of a semi-bold part.
    page.add(QStringLiteral("struck through"),
        RichTextBuilder {
            .parts = { normalWithStyle(QStringLiteral("1 299,00"),
                           SpanStyle { .color = StateColors::lossRed(), .strikeThrough = true }),
                semiBold(QStringLiteral("999,00")) } }
            .build());
    QList<QWidget *> pairs;
    // A list of pairs rather than a map, because the chips should appear in the order written here
    // and not sorted by name. The caption counts six, so a change in this list needs a change
    // there too.
    const QList<std::pair<QString, StatePair>> names { { QStringLiteral("Success"),
                                                           StatePair::success },
        { QStringLiteral("Error"), StatePair::error },
        { QStringLiteral("Warning"), StatePair::warning },
        { QStringLiteral("Information"), StatePair::information },
        { QStringLiteral("Notice"), StatePair::notice },
        { QStringLiteral("Neutral"), StatePair::neutral } };
    for (const auto &[name, pair] : names)
        pairs << GlobalChipWidget::text(name, pair);
    page.add(QStringLiteral("the six state pairs"), spacedRow(pairs));
    // The dense chip is switched on by the third argument. The last chip is given a strong red
    // fill together with the disabled flag, which makes it easy to see what the disabled state
    // does with a chip's own colour. The fill is a function, not a fixed colour.
    page.add(QStringLiteral("dense, by name, disabled"),
        spacedRow({ GlobalChipWidget::text(QStringLiteral("Dense"), StatePair::information, true),
            GlobalChipWidget::colorByNameHash(
                kitText(QStringLiteral("Kari Nordmann")), QStringLiteral("KN")),
            new GlobalChipWidget(kitText(QStringLiteral("Disabled")),
                { .fill = [] { return QColor(Qt::red); }, .disabled = true }) }));
    QList<QWidget *> notifications;
    // The states are listed by hand, since C++ cannot loop over an enum. A state added to
    // NotificationStateENUM shows up on this page only after it is added here as well.
    for (auto state : { NotificationStateENUM::notStarted, NotificationStateENUM::inProgress,
             NotificationStateENUM::complete, NotificationStateENUM::failed,
             NotificationStateENUM::unknown })
        notifications << globalNotificationStateChip(state);
    page.add(QStringLiteral("notification states"), spacedRow(notifications));
    // The first chip has no callback; the second is the removable one and gets an empty callback,
    // so pressing it makes this page do nothing.
    page.add(QStringLiteral("VAT free, removable"),
        spacedRow(
            { new GlobalVatFreeChipWidget(false), new GlobalVatFreeChipWidget(true, [] {}) }));
    // The numbers sit at the points where the text gets wider: 99 to 100 adds a third digit, -100
    // adds a sign to that, and 1000 has four digits. That shows how the bubble deals with a count
    // that outgrows two digits.
    page.add(QStringLiteral("count bubbles: 7, 99, 100, -100, 1000"),
        spacedRow({ new GlobalCountBubbleWidget(7), new GlobalCountBubbleWidget(99),
            new GlobalCountBubbleWidget(100), new GlobalCountBubbleWidget(-100),
            new GlobalCountBubbleWidget(1000) }));
    return page.take();
}

QWidget *keyValuesAndDividers()
{
    GalleryPage page(QStringLiteral("Key-values and dividers"));
    page.add(QStringLiteral("key and value"),
        fixedWidth(
            new GlobalKeyValueWidget(QStringLiteral("Total"), QStringLiteral("1 299,00")), 360));
    // The three flex rows share one holder of a single width, so the effect of keyFlex on the
    // third row can be compared directly with the two rows above it.
    auto *flex = new QWidget;
    auto *flexColumn = new QVBoxLayout(flex);
    flexColumn->setContentsMargins(0, 0, 0, 0);
    flexColumn->addWidget(new GlobalFlexKeyValueWidget({ .key = QStringLiteral("Phone"),
        .value = QStringLiteral("+47 998 87 766"),
        .copyable = true }));
    // No value is set here on purpose: this is the row that shows the placeholder named in the
    // caption.
    flexColumn->addWidget(new GlobalFlexKeyValueWidget({ .key = QStringLiteral("E-mail") }));
    flexColumn->addWidget(new GlobalFlexKeyValueWidget({ .key = QStringLiteral("Customer number"),
        .value = QStringLiteral("20441"),
        .keyFlex = 2,
        .boldKey = true }));
    page.add(QStringLiteral("flex: copyable, placeholder, bold key"), fixedWidth(flex, 420));
    // The first value is too long for a width of 420 and the second is short, so the sample shows
    // rows of unequal height, with the wrapped text staying in the value column and the divider
    // between the rows.
    page.add(QStringLiteral("intrinsic rows with dividers"),
        fixedWidth(new GlobalIntrinsicKeyValuesWidget({ .entries = {
                                                             { GlobalIntrinsicKeyValuesWidget::key(QStringLiteral("Address")),
                                                                 GlobalIntrinsicKeyValuesWidget::value(QStringLiteral(
                                                                     "Storgata 1, 0155 Oslo, with a long line that wraps under itself")) },
                                                             { GlobalIntrinsicKeyValuesWidget::key(QStringLiteral("Delivery date")),
                                                                 GlobalIntrinsicKeyValuesWidget::value(QStringLiteral("12.01.2027")) },
                                                         },
                       .dividers = true }),
            420));
    // The arguments are positional: the last one, 8, is the indent. In the vertical divider below,
    // the last one, 56, is the height.
    page.add(QStringLiteral("horizontal divider, indent 8"),
        fixedWidth(new GlobalHDividerWidget(std::nullopt, 1, 8), 360));
    page.add(
        QStringLiteral("vertical divider, 56 high"), new GlobalVDividerWidget(std::nullopt, 1, 56));
    // The colour is black with an alpha of 138 out of 255, about 54 percent, so the dashes let the
    // page behind them show through.
    page.add(QStringLiteral("dashed separator"),
        fixedWidth(new GlobalDashedSeparatorWidget(1, QColor(0, 0, 0, 138)), 360));
    // The three boxes stand in one row so that they can be compared: the first has default
    // options, and each of the others changes a single one.
    page.add(QStringLiteral("content box, flat bottom, dense"),
        spacedRow({ new GlobalContentBoxWidget(kitText(QStringLiteral("Grouped content")), {}),
            new GlobalContentBoxWidget(
                kitText(QStringLiteral("Flat bottom")), { .flatBottom = true }),
            new GlobalContentBoxWidget(kitText(QStringLiteral("Dense")), { .dense = true }) }));
    return page.take();
}

QWidget *tilesAndSmallDisplays()
{
    GalleryPage page(QStringLiteral("List tiles and small displays"));
    // Kept in a variable because the tile is needed again at the end of the function, when it is
    // handed to GalleryFocus.
    auto *focused = new GlobalListTileWidget(
        { .icon = KitIcon::creditCard, .title = QStringLiteral("Pay now") });
    page.add(QStringLiteral("tile, focused"), fixedWidth(focused, 420));
    page.add(QStringLiteral("tile with subtitle and trailing icon"),
        fixedWidth(new GlobalListTileWidget({ .icon = KitIcon::print,
                       .title = QStringLiteral("Print receipt copy"),
                       .subtitle
                       = kitText(QStringLiteral("On the till's printer"), TextStyleRole::bodySmall),
                       .iconTrailing = true }),
            420));
    // The reason has an effect only together with the disabled flag in this sample, so keep the
    // two together when changing the tile.
    page.add(QStringLiteral("tile, disabled with a reason"),
        fixedWidth(new GlobalListTileWidget({ .disabled = true,
                       .disabledReason = QStringLiteral("Not for offers"),
                       .icon = KitIcon::localShipping,
                       .title = QStringLiteral("New delivery") }),
            420));
    page.add(QStringLiteral("custom tile"),
        fixedWidth(new GlobalCustomListTileWidget(
                       kitText(QStringLiteral("Home delivery, 12.01.2027")), {}),
            420));
    // Amounts are whole numbers in hundredths: 123456 reads 1 234,56 and -1 reads -0,01, the
    // smallest negative amount, where the sign must survive although the whole part is zero. By
    // the same rule 500 is 5,00, here in a colour of its own.
    page.add(QStringLiteral("amounts: 1 234,56, -0,01, coloured"),
        spacedRow({ new GlobalAmountTextWidget(123456), new GlobalAmountTextWidget(-1),
            new GlobalAmountTextWidget(500, StateColors::gainGreen()) }));
    // The same two letters appear at 16 and at 32 to compare the sizes, and three letters at 16
    // show the tightest fit.
    page.add(QStringLiteral("letter badges"),
        spacedRow({ new GlobalTextIconWidget(QStringLiteral("sn"), 16),
            new GlobalTextIconWidget(QStringLiteral("ref"), 16),
            new GlobalTextIconWidget(QStringLiteral("sn"), 32) }));
    // Each material appears at both sizes, 40 and 60, with a short and a longer number, so the
    // text can be checked against the round and the rectangular shape.
    page.add(QStringLiteral("denominations: coin and note, 40 and 60"),
        spacedRow({ new GlobalDenominationWidget(
                        CurrencyDenominationMaterialENUM::coin, QStringLiteral("5"), 40, {}),
            new GlobalDenominationWidget(
                CurrencyDenominationMaterialENUM::coin, QStringLiteral("20"), 60, {}),
            new GlobalDenominationWidget(
                CurrencyDenominationMaterialENUM::note, QStringLiteral("200"), 40, {}),
            new GlobalDenominationWidget(
                CurrencyDenominationMaterialENUM::note, QStringLiteral("1000"), 60, {}) }));
    // The first two crumbs have a callback, empty here, and can be pressed. The last has none, as
    // it stands for the page the user is already on.
    page.add(QStringLiteral("breadcrumbs"),
        new GlobalBreadcrumbsWidget({ { QStringLiteral("Reports"), [] {} },
            { QStringLiteral("Sellers"), [] {} }, { QStringLiteral("Kari Nordmann") } }));
    {
        // A long trail where the room ends goes on to a next line.
        auto *narrow = new QWidget;
        // The width is set on the holder and not on the breadcrumbs, whose layout then has to
        // break the three long names over several lines.
        narrow->setFixedWidth(260);
        auto *column = new QVBoxLayout(narrow);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new GlobalBreadcrumbsWidget(
            { { QStringLiteral("Stores"), [] {} }, { QStringLiteral("Oslo city centre"), [] {} },
                { QStringLiteral("Main warehouse, back room") } }));
        page.add(QStringLiteral("breadcrumbs wrapping"), narrow);
    }
    page.add(QStringLiteral("version line"),
        new GlobalVersionWidget({ .showApiVersion = true,
            .version = QStringLiteral("1.4.0"),
            .buildNumber = QStringLiteral("77"),
            .apiVersion = QStringLiteral("v2") }));
    // The page is taken into a variable instead of being returned at once, because GalleryFocus
    // needs both the finished page and the tile inside it.
    QWidget *result = page.take();
    GalleryFocus::when(result, focused);
    return result;
}

QWidget *imagesAndLogos()
{
    GalleryPage page(QStringLiteral("Images and logos"));
    // The two samples cover different cases: an empty address means there is nothing to load,
    // while the placeholder is put straight into its failed state by the last argument, so no real
    // download has to fail. QColor::fromRgba also reads the alpha from the top byte, FF, which
    // makes the orange opaque.
    page.add(QStringLiteral("image without address, failed image"),
        spacedRow({ new GlobalImageWidget(QString(), 64),
            new GlobalImagePlaceholderWidget(64, 64, QColor::fromRgba(0xFFF78707), true) }));
    page.add(QStringLiteral("logo mark, 96"), new GlobalZaduLogoMarkWidget(96));
    page.add(
        QStringLiteral("horizontal logo"), fixedWidth(new GlobalZaduLogoHorizontalWidget, 240));
    QList<QWidget *> methods;
    using M = PaymentMethodCodeENUM;
    // A hand-picked selection of methods; a new value of the enum has to be added here to appear
    // in the row.
    for (M method : { M::cash, M::invoice, M::vipps, M::vexagiftcard, M::foreignCash, M::adyenCard,
             M::dinteroPaymentLink })
        methods << new GlobalPaymentMethodLogoWidget(method);
    page.add(QStringLiteral("payment methods"), spacedRow(methods));
    // The link count is passed as a function, not as a number, so the control asks for it. The two
    // samples answer 1 and 2 to show both forms.
    page.add(QStringLiteral("device link: one link, two links"),
        spacedRow({ new GlobalSelectOrResetOnboardingWidget({ .linkCount = [] { return 1; } }),
            new GlobalSelectOrResetOnboardingWidget({ .linkCount = [] { return 2; } }) }));
    return page.take();
}

QWidget *animationsAndScrolling()
{
    GalleryPage page(QStringLiteral("Animations and scroll areas"));
    // The suffix brings its own leading space. With the space as thousands separator as well, the
    // count ends at 2 500 kr.
    page.add(QStringLiteral("count-up to 2500"),
        new GlobalAnimatedCountUpTextWidget({ .value = 2500,
            .thousandsSeparator = QStringLiteral(" "),
            .suffix = QStringLiteral(" kr") }));
    auto *pulseLabel = kitText(QStringLiteral("3 in stock"));
    page.add(QStringLiteral("colour pulse"),
        new GlobalColorPulseAnimation(StateColors::gainGreen(), StateColors::reservedBrown(),
            pulseLabel, [](QWidget *child, const QColor &color) {
                // The cast is unchecked. It holds because the child handed to the callback is
                // pulseLabel, which kitText() made; with another kind of widget there, this line
                // would be undefined behaviour. The colour is captured by value since
                // setBaseColor() keeps a function that can run after this callback has returned,
                // when the reference would no longer be valid.
                static_cast<RichTextParagraph *>(child)->setBaseColor([color] { return color; });
            }));
    page.add(QStringLiteral("slide-in from the right"),
        fixedWidth(new GlobalSlideInTransitionWidget(true,
                       new GlobalContentBoxWidget(kitText(QStringLiteral("Supplier panel")), {})),
            240));
    auto *sky = new GlobalAnimatedSkyBackgroundWidget;
    // A background has no content that would give it a size, so the sample gets one explicitly.
    sky->setFixedSize(360, 120);
    page.add(QStringLiteral("sky background"), sky);
    auto *rows = new QWidget;
    auto *rowsLayout = new QVBoxLayout(rows);
    // Twenty rows are more than the area can show: 160 high less 8 of padding at top and bottom
    // leaves 144, or about 7 pixels a row. With just a few rows there would be nothing to scroll
    // and no shadow to see.
    for (int i = 1; i <= 20; ++i)
        rowsLayout->addWidget(kitText(QStringLiteral("Order line %1").arg(i)));
    auto *area = new GlobalSingleChildScrollViewWidget(rows, { .padding = QMargins(8, 8, 8, 8) });
    area->setFixedSize(360, 160);
    page.add(QStringLiteral("scroll area at its top: the end shadow"), area);
    return page.take();
}
} // namespace

// The one function here that is visible outside, as the builders sit in the unnamed namespace.
// Each entry holds an identifier, a title and a builder. The builders are named and not called, so
// no widget is made until someone runs one. The titles repeat those given to GalleryPage in the
// builders, and a renamed section needs both changed.
QList<GallerySection> displayGallerySections()
{
    return {
        { QStringLiteral("display-texts-chips"), QStringLiteral("Paragraphs and chips"),
            textsAndChips },
        { QStringLiteral("display-key-values"), QStringLiteral("Key-values and dividers"),
            keyValuesAndDividers },
        { QStringLiteral("display-tiles"), QStringLiteral("List tiles and small displays"),
            tilesAndSmallDisplays },
        { QStringLiteral("display-images-logos"), QStringLiteral("Images and logos"),
            imagesAndLogos },
        { QStringLiteral("display-animations"), QStringLiteral("Animations and scroll areas"),
            animationsAndScrolling },
    };
}
