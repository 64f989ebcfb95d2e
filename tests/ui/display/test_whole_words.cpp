// A caption and its value squeezed into a narrow row: each wraps between its
// words or not at all, never inside one ("Kyll" / "ä").

#include "test_registry.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/whole_words.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QWidget>

#include <memory>

// Squeezes a bold caption and its value into a row of 60 pixels and checks that neither is made
// narrower than its longest word. Both are built by kitText() and then given to keepWordsWhole()
// with the same text, role and style, so that the words are measured as they are drawn. Separate
// one-line paragraphs serve as the measure.
class TestWholeWords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Widths depend on the font, so the kit's fonts are loaded before any paragraph is measured.
    void initTestCase() { loadKitFonts(); }

    void aSqueezedRowKeepsItsWordsWhole()
    {
        const QString captionText = QString::fromUtf8("Voidaan yhdistää:");
        const QString valueText = QString::fromUtf8("Kyllä");
        const SpanStyle bold { .weight = 700 };
        QWidget row;
        auto *line = new QHBoxLayout(&row);
        line->setContentsMargins(0, 0, 0, 0);
        RichTextParagraph *caption = kitText(captionText, TextStyleRole::bodyMedium, bold, 2);
        keepWordsWhole(caption, captionText, TextStyleRole::bodyMedium, bold);
        RichTextParagraph *value = kitText(valueText, TextStyleRole::bodyMedium, {}, 2);
        keepWordsWhole(value, valueText, TextStyleRole::bodyMedium);
        line->addWidget(caption);
        line->addWidget(value, 1);
        row.resize(60, 80);
        row.show();
        // Lays the row out at once, so the widths read below are final.
        line->activate();

        const std::unique_ptr<RichTextParagraph> longestCaptionWord(
            kitText(QString::fromUtf8("yhdistää:"), TextStyleRole::bodyMedium, bold, 1));
        const std::unique_ptr<RichTextParagraph> wholeValue(
            kitText(valueText, TextStyleRole::bodyMedium, {}, 1));
        QVERIFY(caption->width() >= longestCaptionWord->sizeHint().width());
        QVERIFY(value->width() >= wholeValue->sizeHint().width());
        QCOMPARE(value->lineCount(), 1);
        // The caption breaks at its only blank: "Voidaan" above "yhdistää:".
        QCOMPARE(caption->lineCount(), 2);
    }
};

ZADU_TEST(TestWholeWords)
#include "test_whole_words.moc"
