#pragma once
// One paragraph of differently weighted parts, the way every list body and
// detail line writes its text:
//
//   RichTextBuilder { .parts = { SimpleRichText::normal(t().from()),
//                                SimpleRichText::semiBold(item.warehouseName) },
//                     .maxLines = 2 }.build();
//
// The parts are text, never markup: the paragraph is drawn from the strings
// and their styles, so a name or note from the backend that holds "<b>" shows
// those characters. Styles are deltas over a theme text style, resolved at
// paint time, so a change of look restyles a built paragraph.

#include "ui/theme/app_theme.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// What a part changes of the paragraph's base style; unset members inherit.
struct SpanStyle {
    std::optional<int> weight;
    std::optional<QColor> color;
    std::optional<double> size;
    bool strikeThrough = false;
    std::optional<QColor> strikeColor; // the line's colour; the text colour when unset
    std::optional<TextStyleRole> role; // replaces the base role (size and family)

    // This style with `over` applied on top: over's set members win.
    SpanStyle merged(const SpanStyle &over) const;
    bool operator==(const SpanStyle &) const = default;
};

struct SimpleTextSpanItem {
    QString text;
    std::optional<SpanStyle> style; // none: exactly the base style
    std::function<void()> onTap; // makes the part clickable (click cursor)

    // The same text with the colour set (over the part's style, or alone);
    // the tap is not carried over.
    SimpleTextSpanItem color(const QColor &value) const;
};

namespace SimpleRichText {
SimpleTextSpanItem normal(const QString &text);
SimpleTextSpanItem slim(const QString &text); // 300
SimpleTextSpanItem medium(const QString &text); // 500
SimpleTextSpanItem semiBold(const QString &text); // 600
SimpleTextSpanItem bold(const QString &text); // 700
SimpleTextSpanItem normalWithStyle(const QString &text, const SpanStyle &style);
// 600 under the given style (the given style wins where both set a member).
SimpleTextSpanItem semiBoldWithStyle(const QString &text, const SpanStyle &style);
// A click copies the text with a success banner: the feedback, else "Copied".
SimpleTextSpanItem normalCopyable(
    const QString &text, const std::optional<QString> &feedback = std::nullopt);
SimpleTextSpanItem semiBoldCopyable(
    const QString &text, const std::optional<QString> &feedback = std::nullopt);
SimpleTextSpanItem boldCopyable(
    const QString &text, const std::optional<QString> &feedback = std::nullopt);
// 600 in the theme's primary colour; a click runs the callback.
SimpleTextSpanItem semiBoldLink(const QString &text, std::function<void()> onTap);
} // namespace SimpleRichText

// The base style of a paragraph: a theme role and what it changes of it.
struct BaseTextStyle {
    TextStyleRole role = TextStyleRole::bodyMedium;
    SpanStyle over = {};
};

// One run of the drawn paragraph: a part, or the blank between two parts.
struct RichTextRun {
    QString text;
    SpanStyle style; // resolved over the base style's delta
    std::function<void()> onTap;
};

struct RichTextBuilder {
    std::optional<BaseTextStyle> baseStyle = std::nullopt;
    bool ellipsis = false; // how a plain paragraph ends when cut
    std::optional<int> maxLines = std::nullopt; // of a plain paragraph
    QList<SimpleTextSpanItem> parts = {};
    // One blank between parts with text; none at a line break or a blank,
    // after an opening bracket, or before a closing one or a mark (",").
    bool spacing = true;
    bool selectable = false; // mouse selection and copy; no line limit then
    Qt::Alignment alignment = Qt::AlignLeft;

    // The runs in drawing order, blanks included.
    QList<RichTextRun> runs() const;
    // The paragraph's plain text (its accessible name).
    QString plainText() const;
    QWidget *build(QWidget *parent = nullptr) const;
};

// A catalogue message whose arguments are styled apart from its words
// ("Kari changed status from **Mottatt** to **Under arbeid**"), so that each
// language orders the words around them: compose the message with
// messageArgument(i) in place of argument i, then take the composed text
// as parts (for a builder without spacing; the message holds its own
// blanks) or as markup (its words escaped).
QString messageArgument(int index);
QList<SimpleTextSpanItem> messageParts(
    const QString &composed, const QList<SimpleTextSpanItem> &arguments);
QString messageMarkup(const QString &composed, const QStringList &argumentMarkup);

// The painted paragraph that build() makes for a plain (not selectable)
// builder. Its height follows its width; parts with a tap react to a click.
class RichTextParagraph : public QWidget {
    Q_OBJECT
public:
    RichTextParagraph(BaseTextStyle base, QList<RichTextRun> runs, std::optional<int> maxLines,
        bool ellipsis, Qt::Alignment alignment, QWidget *parent = nullptr);

    QString text() const;
    // Replaces the base colour (a chip's label takes the chip's text colour).
    void setBaseColor(std::function<QColor()> color);
    void setRuns(QList<RichTextRun> runs);
    int lineCount() const; // at the current width
    // Whether the drawn text was cut (ellipsis or line limit).
    bool isCut() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Laid;
    // A layout is asked for several times a paint (size hints, height for
    // width, the paint itself); the last few are kept, keyed on width and font.
    std::shared_ptr<const Laid> layOut(int width) const;
    void forgetLayouts();
    int runAt(QPoint position) const;
    QFont fontOf(const SpanStyle &style) const;

    BaseTextStyle m_base;
    QList<RichTextRun> m_runs;
    std::optional<int> m_maxLines;
    bool m_ellipsis;
    Qt::Alignment m_alignment;
    std::function<QColor()> m_baseColor;
    int m_pressedRun = -1;
    mutable std::shared_ptr<const Laid> m_laid[3];
};

// A one-style text drawn like a paragraph of one part: the kit's label for
// texts in lists, chips and tiles (never interpreted as markup).
RichTextParagraph *kitText(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium,
    SpanStyle over = {}, std::optional<int> maxLines = std::nullopt, bool ellipsis = true,
    QWidget *parent = nullptr);

// Text from the backend that may carry simple markup, turned into markup
// that is safe to show as rich text: the tags b, i, u, br and p (without
// attributes) stay, links and their tags are dropped with their text kept,
// character references stay, and everything else is escaped so it shows as
// the characters it is.
QString sanitizedBackendRichText(const QString &text);
