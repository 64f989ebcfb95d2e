/*
 * Lays out keys and values as texts made by RichTextBuilder, with their styles worked out in the
 * constructors. The flex widget first settles whether its value is a placeholder; copying, the
 * shown text and the colour follow from that. The block of rows puts ready widgets in a grid and
 * paints its dividers from the geometry the layout gave them.
 */
#include "ui/display/key_value_widgets.h"

#include "data/support/text/text_extensions.h"
#include "l10n/localizations.h"
#include "ui/display/whole_words.h"
#include "ui/theme/app_theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>

GlobalKeyValueWidget::GlobalKeyValueWidget(
    const QString &key, const QString &value, BaseTextStyle style, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    SpanStyle keyStyle = style.over;
    // Replaces any colour the caller's style carries, for the key alone; the value keeps the
    // caller's.
    keyStyle.color = themeColors().onBackground;
    auto *keyText = RichTextBuilder { .baseStyle = BaseTextStyle { style.role, keyStyle },
        .parts = { SimpleRichText::normal(
            key) } }.build();
    SpanStyle valueStyle = style.over;
    valueStyle.weight = 700;
    auto *valueText = RichTextBuilder { .baseStyle = BaseTextStyle { style.role, valueStyle },
        .parts = { SimpleRichText::normal(value) },
        .alignment = Qt::AlignRight }
                          .build();
    row->addWidget(keyText, 0, Qt::AlignTop);
    row->addStretch(0);
    // The stretch of 1 gives the value the width the key leaves, and the right alignment puts its
    // text at the end.
    row->addWidget(valueText, 1, Qt::AlignTop);
    setAccessibleName(key);
}

GlobalFlexKeyValueWidget::GlobalFlexKeyValueWidget(Args args, QWidget *parent)
    : QWidget(parent)
{
    // A given style wins over `large`, which then has no effect.
    const BaseTextStyle base = args.style.value_or(
        BaseTextStyle { args.large ? TextStyleRole::bodyLarge : TextStyleRole::bodyMedium });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    SpanStyle keyStyle = base.over;
    if (args.boldKey)
        keyStyle.weight = 700;
    auto *key = RichTextBuilder {
        .baseStyle = BaseTextStyle { base.role, keyStyle },
        .parts = { SimpleRichText::normal(args.key) }
    }.build();
    // A long key ("Kirjanpitotilin numero") wraps between its words, not in one.
    keepWordsWhole(key, args.key, base.role, keyStyle);

    // Must be settled first: the next two lines depend on it, and *args.value is read only when
    // there is a value to read.
    m_placeholder = StringX::isNullOrEmpty(args.value);
    m_copyable = args.copyable && !m_placeholder;
    m_shown = m_placeholder ? args.placeholder.value_or(t().notSpecified()) : *args.value;
    SpanStyle valueStyle = base.over;
    // With boldKey the emphasis moves to the key: 700 there and 400 here. Without it the key keeps
    // the base weight.
    valueStyle.weight = args.boldKey ? 400 : 700;
    if (m_placeholder)
        valueStyle.color = themeColors().hint;
    QWidget *value = nullptr;
    if (m_copyable) {
        value = RichTextBuilder {
            .baseStyle = BaseTextStyle { base.role, valueStyle },
            .parts
            = { SimpleRichText::normalCopyable(m_shown, args.key + u' ' + t().copied().toLower()) }
        }.build();
        value->setToolTip(t().clickToCopyTooltipMessage());
    } else {
        value = RichTextBuilder { .baseStyle = BaseTextStyle { base.role, valueStyle },
            .parts = { SimpleRichText::normal(m_shown) },
            .selectable = true }
                    .build();
    }
    // Nor a value ("+47 912 34 567", an e-mail address): beside a trailing
    // action it wraps between its words or not at all.
    keepWordsWhole(value, m_shown, base.role, valueStyle);
    row->addWidget(key, args.keyFlex, Qt::AlignVCenter);
    if (args.trailing) {
        // Value and action share one cell that takes the value's size policy and flex, so the row
        // is divided as it would be without an action: with flex 1 and 2, the key's share stays
        // one third.
        auto *share = new QWidget;
        share->setSizePolicy(value->sizePolicy());
        auto *line = new QHBoxLayout(share);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(20);
        line->addWidget(value, 1, Qt::AlignVCenter);
        line->addWidget(args.trailing, 0, Qt::AlignVCenter);
        row->addWidget(share, args.valueFlex);
    } else {
        row->addWidget(value, args.valueFlex, Qt::AlignVCenter);
    }
    setAccessibleName(args.key);
}

GlobalIntrinsicKeyValuesWidget::GlobalIntrinsicKeyValuesWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    // A grid does what measuring does elsewhere: the key column takes its
    // widest key and each row the height of its taller cell.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(m_args.columnGap);
    grid->setVerticalSpacing(m_args.rowSpacing);
    for (qsizetype i = 0; i < m_args.entries.size(); ++i) {
        grid->addWidget(m_args.entries[i].first, int(i), 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(m_args.entries[i].second, int(i), 1, Qt::AlignTop);
    }
    grid->setColumnStretch(1, 1);
    // The dividers take their colour in paintEvent(), so a repaint is enough for them.
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

QWidget *GlobalIntrinsicKeyValuesWidget::key(const QString &text)
{
    return RichTextBuilder {
        .baseStyle = BaseTextStyle { TextStyleRole::bodyMedium,
            SpanStyle { .color = themeColors().onBackground } },
        .parts = { SimpleRichText::normal(text) }
    }.build();
}

QWidget *GlobalIntrinsicKeyValuesWidget::value(const QString &text)
{
    return RichTextBuilder {
        .baseStyle = BaseTextStyle { TextStyleRole::bodyMedium, SpanStyle { .weight = 500 } },
        .parts = { SimpleRichText::normal(text) }
    }.build();
}

void GlobalIntrinsicKeyValuesWidget::paintEvent(QPaintEvent *)
{
    // Dividers lie between rows: one entry has none, three entries have two.
    if (!m_args.dividers || m_args.entries.size() < 2)
        return;
    QPainter painter(this);
    for (qsizetype i = 0; i + 1 < m_args.entries.size(); ++i) {
        const QWidget *above = m_args.entries[i].second;
        const QWidget *aboveKey = m_args.entries[i].first;
        // Top-aligned cells keep their own height, so the row ends at the bottom of the taller
        // one.
        const int bottom = std::max(above->geometry().bottom(), aboveKey->geometry().bottom());
        // QRect::bottom() is the last pixel inside, hence the + 1: a first row 20 high ends at 19,
        // and with a spacing of 4 the line lies at 19 + 1 + 2 = 22, within the gap of 20 to 23.
        const int y = bottom + 1 + m_args.rowSpacing / 2;
        painter.fillRect(QRect(0, y, width(), 1), themeColors().border);
    }
}
