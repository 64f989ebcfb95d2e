// Paragraphs of parts: the blanks between parts, styles over the base
// style, text from the backend never read as markup, the allow-list for
// backend text that may carry simple markup, and copyable parts.

#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/rich_text_drawing.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <memory>

using Parts = QList<SimpleTextSpanItem>;
// Rows hand their parts over in QVariant cells, which need the list known as a metatype.
Q_DECLARE_METATYPE(Parts)

class TestRichText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The language belongs to a shared instance and would outlast this class, so cleanupTestCase()
    // sets "nb" once the last test has run.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void partsAreJoinedByOneBlankUnlessALineEnds_data()
    {
        using namespace SimpleRichText;
        QTest::addColumn<Parts>("parts");
        QTest::addColumn<bool>("spacing");
        QTest::addColumn<QString>("text");
        QTest::newRow("one part, no blank") << Parts { normal("Oslo") } << true << "Oslo";
        QTest::newRow("two parts, one blank")
            << Parts { normal("Reserved from"), semiBold("Main") } << true << "Reserved from Main";
        // The line break stands in for the blank before "next", while "next" and "end" still get
        // theirs.
        QTest::newRow("a part ending a line is followed directly")
            << Parts { normal("Line\n"), bold("next"), normal("end") } << true << "Line\nnext end";
        // Without spacing the parts are put together as they are, so a number split at its comma
        // stays one number.
        QTest::newRow("spacing off joins without blanks")
            << Parts { normal("12"), normal(","), normal("50") } << false << "12,50";
        QTest::newRow("no parts") << Parts {} << true << "";
        // The product list's in-order chip read "( 2 reserved)".
        QTest::newRow("brackets hold what they enclose") << Parts { normal("In order:"),
            semiBold("5"), normal("("), semiBold("2"), normal("reserved)") }
                                                         << true << "In order: 5 (2 reserved)";
        // The comma part gets no blank before it, and as it ends in a blank itself, none is added
        // after it either.
        QTest::newRow("a comma part follows the word before it") << Parts { normal("Acme AS"),
            normal(", "), semiBold("912345678"), normal(", "),
            normal("post@acme.no") } << true << "Acme AS, 912345678, post@acme.no";
        // Joining blindly would give two blanks around the empty part after "Purchase order" and
        // one at the very end. Empty parts must count for nothing when the blanks are placed.
        QTest::newRow("an empty part takes no blank") << Parts { normal("Purchase order"),
            normal(""), normal("-"), normal("Unconfirmed"), normal("") }
                                                      << true << "Purchase order - Unconfirmed";
        // The full stop closes up to "12" but does not end in a blank, so "End" is set off from it
        // by one.
        QTest::newRow("a part ending in a blank is followed directly") << Parts { normal("Total: "),
            semiBold("12"), normal("."), normal("End") } << true << "Total: 12. End";
    }

    // A catalogue message composed with the places of its arguments held:
    // the words as the language orders them, the arguments in their style.
    void aMessagesArgumentsKeepTheirPlaceAndStyle()
    {
        using namespace SimpleRichText;
        // messageArgument(0) marks the place in the sentence that messageParts() later fills with
        // the first styled part. Spacing is off below because the words already bring their own
        // blanks.
        const QString composed = u"Bestellung "_qs + messageArgument(0) + u" abschließen"_qs;
        const RichTextBuilder builder { .parts = messageParts(composed, { semiBold("1042") }),
            .spacing = false };
        QCOMPARE(builder.plainText(), u"Bestellung 1042 abschließen"_qs);
        const QList<RichTextRun> runs = builder.runs();
        // The runs are "Bestellung ", "1042" and " abschließen". Only the middle one carries the
        // weight 600 of semiBold; the words around it leave their weight unset.
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs[1].text, u"1042"_qs);
        QCOMPARE(runs[1].style.weight, std::optional<int>(600));
        QVERIFY(!runs[0].style.weight && !runs[2].style.weight);
        // As markup, the words are escaped and the arguments' markup stays.
        QCOMPARE(messageMarkup(messageArgument(1) + u" < "_qs + messageArgument(0),
                     { u"<b>b</b>"_qs, u"<b>a&amp;</b>"_qs }),
            u"<b>a&amp;</b> &lt; <b>b</b>"_qs);
    }
    void partsAreJoinedByOneBlankUnlessALineEnds()
    {
        QFETCH(Parts, parts);
        QFETCH(bool, spacing);
        QFETCH(QString, text);
        const RichTextBuilder builder { .parts = parts, .spacing = spacing };
        QCOMPARE(builder.plainText(), text);
        // The built widget has no parent, so the test owns it. Its accessible name has to be the
        // same joined text as plainText(), blanks included.
        std::unique_ptr<QWidget> built(builder.build());
        QCOMPARE(built->accessibleName(), text);
    }

    void partsInheritTheBaseStyle()
    {
        using namespace SimpleRichText;
        const RichTextBuilder builder { .baseStyle = BaseTextStyle { TextStyleRole::bodyMedium,
                                            SpanStyle { .weight = 700, .color = QColor(Qt::red) } },
            .parts = { normal("plain"), semiBold("semi") } };
        const QList<RichTextRun> runs = builder.runs();
        // Two parts make three runs, since the blank between them is a run of its own: "plain", "
        // ", "semi".
        QCOMPARE(runs.size(), 3);
        // A part without style is the bold base; semiBold keeps the base's colour.
        QCOMPARE(runs[0].style.weight, std::optional<int>(700));
        // A part overrides only what it sets. Its 600 replaces the base's 700, and the red comes
        // through because semiBold names no colour.
        QCOMPARE(runs[2].style.weight, std::optional<int>(600));
        QCOMPARE(runs[2].style.color, std::optional<QColor>(QColor(Qt::red)));
        // The blank between them is in the base style.
        QCOMPARE(runs[1].text, QStringLiteral(" "));
        QCOMPARE(runs[1].style.weight, std::optional<int>(700));
    }

    void colorReplacesTheColourAndDropsTheTap()
    {
        const SimpleTextSpanItem copyable = SimpleRichText::semiBoldCopyable(QStringLiteral("42"));
        QVERIFY(bool(copyable.onTap));
        // The copy loses the tap, yet keeps the weight it had. The item it was made from is
        // constant and stays copyable.
        const SimpleTextSpanItem red = copyable.color(Qt::red);
        QVERIFY(!red.onTap);
        QCOMPARE(red.style->weight, std::optional<int>(600));
        QCOMPARE(red.style->color, std::optional<QColor>(QColor(Qt::red)));
        // Colouring a part without style gives it a style that holds the colour alone. The weight
        // stays unset, so the base style can still decide it.
        QCOMPARE(SimpleRichText::normal("x").color(Qt::blue).style->weight, std::optional<int>());
    }

    void markupInAPartIsShownAsItsCharacters_data()
    {
        // Both kinds of paragraph are built from the same note, as the selectable one may be drawn
        // by another widget that takes markup.
        QTest::addColumn<bool>("selectable");
        QTest::newRow("plain paragraph") << false;
        QTest::newRow("selectable paragraph") << true;
    }
    void markupInAPartIsShownAsItsCharacters()
    {
        QFETCH(bool, selectable);
        const QString note = QStringLiteral("<b>Call</b> <a href=\"https://x.example\">me</a>");
        std::unique_ptr<QWidget> built(
            RichTextBuilder { .parts = { SimpleRichText::normal(note) }, .selectable = selectable }
                .build());
        QCOMPARE(built->accessibleName(), note);
        // The accessible name is checked for whichever widget is built. A QLabel can read its text
        // as markup, so there the source must hold the tags in escaped form and links must not
        // open by themselves.
        if (auto *label = qobject_cast<QLabel *>(built.get())) {
            QVERIFY(!label->openExternalLinks());
            QVERIFY(!label->text().contains(QStringLiteral("<b>")));
            QVERIFY(!label->text().contains(QStringLiteral("<a ")));
            QVERIFY(label->text().contains(QStringLiteral("&lt;b&gt;Call&lt;/b&gt;")));
        }
    }

    void backendMarkupKeepsOnlyTheAllowedTags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("markup");
        QTest::newRow("plain text stays") << "Pick up at 12"
                                          << "Pick up at 12";
        // The capital "<U>" comes out as "<u>": tags are matched in either case and written in
        // lower case.
        QTest::newRow("bold, italic and underline stay") << "<b>Ready</b> <i>now</i> <U>here</U>"
                                                         << "<b>Ready</b> <i>now</i> <u>here</u>";
        QTest::newRow("line breaks in every form become one") << "a<br>b<BR/>c<br />d"
                                                              << "a<br>b<br>c<br>d";
        QTest::newRow("paragraphs stay") << "<p>one</p><p>two</p>"
                                         << "<p>one</p><p>two</p>";
        // An allowed tag is written anew by its name alone, so neither the style nor the handler
        // gets through.
        QTest::newRow("attributes of an allowed tag are dropped")
            << "<b style=\"color:red\" onclick=\"x()\">Sale</b>"
            << "<b>Sale</b>";
        // Links are treated unlike other tags that are not allowed: both their tags are taken out
        // and "here" stays, where a script or image tag would remain readable as escaped text.
        QTest::newRow("a link keeps its text and loses its tags")
            << "Pay <a href=\"https://pay.example\">here</a>"
            << "Pay here";
        QTest::newRow("other tags are escaped") << "<script>alert(1)</script>"
                                                << "&lt;script&gt;alert(1)&lt;/script&gt;";
        QTest::newRow("an image tag is escaped") << "<img src=x onerror=y>"
                                                 << "&lt;img src=x onerror=y&gt;";
        // A bare "&" becomes "&amp;", but one that already begins a character reference is left
        // alone, as the next row shows. Escaping both would put "&amp;amp;" into the markup.
        QTest::newRow("stray angle brackets and ampersands are escaped")
            << "2 < 3 & 5 > 4"
            << "2 &lt; 3 &amp; 5 &gt; 4";
        QTest::newRow("character references stay") << "Fish &amp; chips &#8364;5"
                                                   << "Fish &amp; chips &#8364;5";
        // Without its closing bracket even an allowed tag name is not a tag, and the rest of the
        // text is kept as characters.
        QTest::newRow("an unclosed tag is text") << "<b onmouseover=x"
                                                 << "&lt;b onmouseover=x";
        QTest::newRow("quotes are escaped") << "say \"hi\""
                                            << "say &quot;hi&quot;";
    }
    void backendMarkupKeepsOnlyTheAllowedTags()
    {
        QFETCH(QString, text);
        QFETCH(QString, markup);
        QCOMPARE(sanitizedBackendRichText(text), markup);
    }

    void aCopyablePartCopiesItsTextOnAClick()
    {
        // The clipboard is shared by the whole application. It has to start empty for the first
        // click to prove that nothing was copied.
        QGuiApplication::clipboard()->clear();
        std::unique_ptr<QWidget> built(RichTextBuilder {
            .parts = { SimpleRichText::normalCopyable(QStringLiteral(
                "ABC-123")) } }.build());
        // The extra 40 pixels leave room to the right of the text. The first click, two pixels
        // from the right edge, lands there; the second, four pixels from the left edge, lands on
        // the text.
        built->resize(built->sizeHint() + QSize(40, 0));
        built->show();
        QVERIFY(QTest::qWaitForWindowExposed(built.get()));
        // A click past the text copies nothing.
        QTest::mouseClick(built.get(), Qt::LeftButton, {}, QPoint(built->width() - 2, 4));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QTest::mouseClick(built.get(), Qt::LeftButton, {}, QPoint(4, built->height() / 2));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ABC-123"));
    }

    void aLineLimitCutsTheParagraph()
    {
        auto *paragraph = new RichTextParagraph(BaseTextStyle {},
            { RichTextRun {
                QStringLiteral("one two three four five six seven eight nine ten"), {}, {} } },
            2, true, Qt::AlignLeft);
        std::unique_ptr<QWidget> owner(paragraph);
        // At 10000 pixels the ten words fit on one line, which gives the height of a single line
        // to measure against.
        const int oneLine = paragraph->heightForWidth(10000);
        // Ten words need more than two lines at 60 pixels, so the limit of two applies: the height
        // asked for is two lines and the paragraph reports itself cut.
        paragraph->resize(60, paragraph->heightForWidth(60));
        QCOMPARE(paragraph->lineCount(), 2);
        QVERIFY(paragraph->isCut());
        QCOMPARE(paragraph->height(), 2 * oneLine);
        // Neither the line count nor the cut is fixed when the paragraph is built; both follow its
        // present width, and with room for all the words the cut is gone.
        paragraph->resize(10000, oneLine);
        QCOMPARE(paragraph->lineCount(), 1);
        QVERIFY(!paragraph->isCut());
    }

    // A text cut to its box (a Finnish discount type in its chip) shows the
    // whole text as its tip; shown whole it leaves the tip to its parent.
    void aCutParagraphReadsWholeAsItsTip()
    {
        const QString text = QString::fromUtf8("Ehdot täyttävät tuotteet");
        QWidget window;
        window.setToolTip(QStringLiteral("the row's own tip"));
        // One line is the most this text may take, so at 60 pixels it is cut rather than wrapped.
        // The window is its parent and carries a tip of its own, which makes it plain whose tip is
        // shown.
        auto *paragraph = kitText(text, TextStyleRole::bodyMedium, {}, 1, true, &window);
        paragraph->resize(60, paragraph->heightForWidth(60));
        window.resize(400, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(paragraph->isCut());
        // The paragraph sets the tip itself once it finds that it is cut. The check waits, so the
        // tip need not be there at the moment the window is exposed.
        QTRY_COMPARE(paragraph->toolTip(), text);
        const QPoint at = paragraph->rect().center();
        QHelpEvent cut(QEvent::ToolTip, at, paragraph->mapToGlobal(at));
        QVERIFY(QApplication::sendEvent(paragraph, &cut));
        QTRY_COMPARE(QToolTip::text(), text);
        QToolTip::hideText();

        // The size hint is that of the whole text, so nothing is cut any more.
        paragraph->resize(paragraph->sizeHint());
        QVERIFY(!paragraph->isCut());
        // Drawn whole, it gives up the tip it set.
        QTRY_VERIFY(paragraph->toolTip().isEmpty());
        // The point was taken from the narrower paragraph and still lies inside the wider one.
        // With no tip of its own the paragraph leaves the event unhandled, and Qt passes it on to
        // the parent.
        QHelpEvent whole(QEvent::ToolTip, at, paragraph->mapToGlobal(at));
        QApplication::sendEvent(paragraph, &whole);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("the row's own tip"));
        QToolTip::hideText();
    }

    // The paragraph keeps its last layouts: a new text, and a change of
    // look that changes its font, must lay it out anew.
    void theSizeFollowsANewTextAndTheLook()
    {
        auto *paragraph = new RichTextParagraph(BaseTextStyle {},
            { RichTextRun { QStringLiteral("Oslo"), {}, {} } }, 2, true, Qt::AlignLeft);
        std::unique_ptr<QWidget> owner(paragraph);
        const QSize shortText = paragraph->sizeHint();
        // The height of one line, taken while the text is the short "Oslo". After the text is
        // replaced, a width of 60 must give twice this height: the longer text fills both lines
        // that the limit allows.
        const int oneLine = paragraph->heightForWidth(200);
        paragraph->setRuns(
            { RichTextRun { QStringLiteral("Oslo Bergen Trondheim Stavanger"), {}, {} } });
        const QSize longText = paragraph->sizeHint();
        QVERIFY(longText.width() > shortText.width());
        QCOMPARE(paragraph->heightForWidth(60), 2 * oneLine);

        ThemeController &theme = ThemeController::instance();
        // The two looks must differ in this font, or the size could stay the same without showing
        // whether the paragraph was laid out anew. That is checked below.
        const QFont before = textStyle(themeText(), TextStyleRole::bodyMedium).font();
        theme.setSetting(DizevaThemeSetting::vorozorAzovavi);
        const QFont partner = textStyle(themeText(), TextStyleRole::bodyMedium).font();
        const QSize partnerText = paragraph->sizeHint();
        // The look is put back before the checks, because a failing check returns at once and
        // would leave the shared theme changed for whatever runs next.
        theme.setSetting(DizevaThemeSetting::zaduDefault);
        QVERIFY(partner != before);
        // The expected width is the text's advance rounded up, plus one pixel: an advance of 201.3
        // would give 202 + 1 = 203. It is measured in the partner's font, so a width kept from the
        // former look fails.
        QCOMPARE(partnerText.width(),
            int(std::ceil(QFontMetricsF(partner).horizontalAdvance(
                QStringLiteral("Oslo Bergen Trondheim Stavanger"))))
                + 1);
        // Back in the first look the paragraph must ask for exactly the size it had there before.
        QCOMPARE(paragraph->sizeHint(), longText);
    }

    // A paragraph drawn without its widget is the widget's picture, and
    // asks for the same sizes: the one-line texts drawn without a text
    // layout as well as those it lays out (wrapped, cut, several styles).
    void theDrawnParagraphIsTheWidgetsPicture_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("strike");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("width"); // 0: its own width
        // Role and alignment cross the table as plain integers and are turned back into their own
        // types in the test.
        const int small = int(TextStyleRole::bodySmall);
        const int medium = int(TextStyleRole::bodyMedium);
        const int left = int(Qt::AlignLeft);
        QTest::newRow("a name") << "Kari Nordmann" << medium << 400 << false << 2 << left << 0;
        // The last glyph's ink reaches past its advance: the line is wider.
        QTest::newRow("ending in r, small")
            << "Guest customer" << small << 400 << false << 1 << left << 0;
        QTest::newRow("ending in f, semi-bold")
            << "Marie-Louise f" << small << 600 << false << 1 << left << 0;
        QTest::newRow("letters beyond ASCII")
            << "Ærlig Øst Åse Ähre ß" << medium << 400 << false << 2 << left << 0;
        QTest::newRow("a price struck through")
            << "1 299,00" << medium << 400 << true << 1 << left << 0;
        // The test gives every paragraph nine pixels more height than it needs, which is what
        // makes vertical centring visible here.
        QTest::newRow("centred in a taller box") << "Complete" << medium << 400 << false << 1
                                                 << int(Qt::AlignLeft | Qt::AlignVCenter) << 0;
        QTest::newRow("right-aligned in a wider box")
            << "1 299,00" << medium << 400 << false << 1 << int(Qt::AlignRight) << 200;
        QTest::newRow("wrapped onto two lines") << "Bygg og Anlegg Vestlandet Avdeling Bergen"
                                                << medium << 400 << false << 2 << left << 120;
        // The same words and width as in the row before, but with one line allowed instead of two,
        // so the text is cut where it wrapped there.
        QTest::newRow("cut to one line with an ellipsis")
            << "Bygg og Anlegg Vestlandet Avdeling Bergen" << medium << 400 << false << 1 << left
            << 120;
        QTest::newRow("two lines of its own")
            << "100231\nV-7781" << medium << 400 << false << 2 << left << 0;
        QTest::newRow("a trailing blank") << "Oslo " << medium << 400 << false << 1 << left << 0;
        // Hebrew letters followed by Latin ones put both writing directions on a single line.
        QTest::newRow("right to left")
            << "\u05E9\u05DC\u05D5\u05DD abc" << medium << 400 << false << 1 << left << 0;
    }
    void theDrawnParagraphIsTheWidgetsPicture()
    {
        QFETCH(QString, text);
        QFETCH(int, role);
        QFETCH(int, weight);
        QFETCH(bool, strike);
        QFETCH(int, maxLines);
        QFETCH(int, alignment);
        QFETCH(int, width);
        // The same style goes into the base and into the run, so weight and strike-through agree
        // in both.
        const SpanStyle style { .weight = weight, .strikeThrough = strike };
        const BaseTextStyle base { TextStyleRole(role), style };
        const QList<RichTextRun> runs { RichTextRun { text, style, {} } };
        const RichTextDrawing drawing(base, runs, maxLines, true, Qt::Alignment(alignment));
        QWidget host;
        // Lets show() lay out and polish the widgets as usual without a window appearing on the
        // screen.
        host.setAttribute(Qt::WA_DontShowOnScreen);
        auto *paragraph
            = new RichTextParagraph(base, runs, maxLines, true, Qt::Alignment(alignment), &host);
        QCOMPARE(drawing.sizeHint(), paragraph->sizeHint());
        // A width of 0 in the table means the paragraph's own; any other is used as given, such as
        // 120 to force a wrap or 200 to leave room on the left of a right-aligned price.
        const int shownWidth = width > 0 ? width : paragraph->sizeHint().width();
        QCOMPARE(drawing.heightForWidth(shownWidth), paragraph->heightForWidth(shownWidth));
        // A box taller than the text shows where a centred paragraph stands.
        const QSize size(shownWidth, paragraph->heightForWidth(shownWidth) + 9);
        paragraph->setGeometry(QRect(QPoint(), size));
        host.resize(size);
        host.show();
        QImage fromWidget(size, QImage::Format_ARGB32_Premultiplied);
        fromWidget.fill(Qt::white);
        // QImage copies share their pixels until one is written to, so this one stays white while
        // the other two are painted.
        const QImage blank = fromWidget;
        QImage drawn = fromWidget;
        // DrawChildren alone leaves the window's background out, so the text falls on the same
        // white ground that the drawing is given.
        paragraph->render(&fromWidget, QPoint(), QRegion(), QWidget::DrawChildren);
        QPainter painter(&drawn);
        drawing.paint(painter, QRect(QPoint(), size));
        painter.end();
        // Two empty pictures would be equal as well; this makes sure that something was drawn
        // before they are compared.
        QVERIFY(fromWidget != blank);
        // Compared pixel by pixel, so a shift of a single pixel or another edge smoothing fails.
        QCOMPARE(drawn, fromWidget);
    }
};

ZADU_TEST(TestRichText)
#include "test_rich_text.moc"
