/*
 * Turns an address into text in two steps. A lines overload decides the order, wording and kind of
 * the lines without creating a widget, so its result can be compared by value. The matching block
 * overload then passes them to column, which draws each through lineWidget and differs between the
 * two forms only in its spacing.
 */
#include "features/shared/address/address_info_blocks.h"

#include "l10n/localizations.h"
#include "ui/display/rich_text_builder.h"
#include "ui/theme/app_theme.h"

#include <QVBoxLayout>

namespace {

using Kind = AddressInfoLine::Kind;

// Null and empty both count as no text, but a line of blanks counts as text.
bool hasText(const std::optional<QString> &line)
{
    return line && !line->isEmpty();
}

// An address of blanks counts as missing. Any other is shown as given, with its outer blanks.
AddressInfoLine streetLine(const QString &address)
{
    if (address.trimmed().isEmpty())
        return { Kind::missing, t().addressMissingPlaceholder() };
    return { Kind::plain, address };
}

// Plain lines leave the switch and reach the last return, which also gives the function a result
// for a kind without a case.
QWidget *lineWidget(const AddressInfoLine &line)
{
    switch (line.kind) {
    case Kind::label:
        return kitText(line.text, TextStyleRole::labelMedium, {}, 1);
    case Kind::labelAndName: {
        RichTextBuilder b { .ellipsis = true,
            .maxLines = 1,
            .parts = { SimpleRichText::normal(line.text), SimpleRichText::semiBold(line.name) } };
        return b.build();
    }
    case Kind::name:
        return kitText(line.text, TextStyleRole::bodyMedium, SpanStyle { .weight = 600 });
    case Kind::missing:
        // The secondary text of the look, which reads on either ground (the
        // muted colour is a translucent grey on white).
        return kitText(line.text, TextStyleRole::bodyMedium,
            SpanStyle { .color = themeColors().onBackgroundMedium });
    case Kind::plain:
        break;
    }
    return kitText(line.text, TextStyleRole::bodyMedium);
}

// gapsAfter holds indexes into lines; each adds 4 pixels below that line, on top of the layout's
// own spacing. The closing stretch keeps the lines at the top when the block is given more height.
QWidget *column(const QList<AddressInfoLine> &lines, const QList<int> &gapsAfter, int spacing)
{
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("addressInfo"));
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (int i = 0; i < lines.size(); ++i) {
        layout->addWidget(lineWidget(lines[i]));
        if (gapsAfter.contains(i))
            layout->addSpacing(4);
    }
    layout->addStretch(1);
    return block;
}

} // namespace

namespace AddressInfoBlocks {

QList<AddressInfoLine> lines(const RmaAddressInfo &info)
{
    QList<AddressInfoLine> out { { Kind::labelAndName, info.label, info.name },
        streetLine(info.address),
        // As given: an empty postal code leaves the blank before the city.
        { Kind::plain, info.postalCode + QLatin1Char(' ') + info.city } };
    if (hasText(info.extraLine))
        out << AddressInfoLine { Kind::plain, *info.extraLine };
    return out;
}

QList<AddressInfoLine> lines(const PurchaseOrderAddressInfo &info)
{
    QList<AddressInfoLine> out { { Kind::label, info.label }, { Kind::name, info.name } };
    if (hasText(info.firstExtraLine))
        out << AddressInfoLine { Kind::plain, *info.firstExtraLine };
    if (hasText(info.secondExtraLine))
        out << AddressInfoLine { Kind::plain, *info.secondExtraLine };
    out << streetLine(info.address);
    // Trimmed, unlike the RMA form: with an empty postal code the city starts at the left edge. If
    // both are empty the line is still there, as empty text.
    out << AddressInfoLine { Kind::plain,
        (info.postalCode + QLatin1Char(' ') + info.city).trimmed() };
    return out;
}

QWidget *block(const RmaAddressInfo &info)
{
    return column(lines(info), {}, 4);
}

QWidget *block(const PurchaseOrderAddressInfo &info)
{
    const QList<AddressInfoLine> all = lines(info);
    // A gap of 4 after the name, after each extra line and before the
    // postal line: after every line from the name on but the last.
    QList<int> gaps;
    // With one extra line the list is label, name, extra, street, postal, and i runs over 1, 2 and
    // 3. The label sits tight on the name, and nothing is added below the last line.
    for (int i = 1; i + 1 < all.size(); ++i)
        gaps << i;
    return column(all, gaps, 0);
}

} // namespace AddressInfoBlocks
