/*
 * Builds the rows of the delivery choices: a radio mark, the content and a price chip, plus an
 * info button in the first kind. Each constructor compares its option with the selection, makes
 * the content from the small helpers and lets rowOf lay it out on the row widget itself. RadioMark
 * takes its state at construction and has no means to change it, so showing another selection
 * needs new marks.
 */
#include "ui/lists/delivery_option_bodies.h"

#include "data/models/deliveries/delivery_option_model.h"
#include "data/support/money/price.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/choice_support.h"
#include "ui/widgets/kit_icon_button.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// The radio mark of a row: shows, never takes focus or the mouse.
class RadioMark : public QWidget {
public:
    explicit RadioMark(bool checked)
        : m_checked(checked)
    {
        setFixedSize(choices::kMarkSize, choices::kMarkSize);
        setFocusPolicy(Qt::NoFocus);
        // Mouse events pass through to the widget beneath, so a click on the mark reaches the row.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Looked up at each paint, so a repaint after a theme change uses the new colours.
        const ColorTheme &c = themeColors();
        choices::paintRadioMark(painter, QRectF(rect()), m_checked,
            { c.onBackgroundMedium, c.primary, c.surface, c.onPrimary });
    }

private:
    bool m_checked;
};

QWidget *priceChip(const QList<SimpleTextSpanItem> &parts)
{
    auto *text
        = RichTextBuilder { .baseStyle = BaseTextStyle { TextStyleRole::bodyMedium,
                                SpanStyle { .color = stateColors(StatePair::information).text } },
              .parts = parts }
              .build();
    // The fill is a function rather than a colour, so it can be evaluated again after the chip is
    // built.
    return new GlobalChipWidget(
        text, { .fill = [] { return stateColors(StatePair::information).background; } });
}

QWidget *small(const QString &text)
{
    return kitText(text, TextStyleRole::bodySmall, {}, 1);
}

// Radio, 16, the content, flexible space, the price chip, 4.
QHBoxLayout *rowOf(QWidget *owner, bool checked, QWidget *content, QWidget *chip)
{
    // Installs the layout on owner, which thereby becomes the parent of the widgets added below
    // and deletes them with itself.
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new RadioMark(checked));
    row->addSpacing(16);
    // The stretch of 1 gives the content the spare width and pushes what follows to the far edge.
    row->addWidget(content, 1, Qt::AlignVCenter);
    // A null chip means no price to show; the 4 after it is left out as well.
    if (chip) {
        row->addWidget(chip);
        row->addSpacing(4);
    }
    return row;
}

QWidget *column(const QList<QWidget *> &parts)
{
    // Has no parent until rowOf adds it to a row; the parts become its children through the
    // layout.
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (QWidget *part : parts)
        layout->addWidget(part);
    return holder;
}
} // namespace

// The selection is matched by uid alone, so the row stays checked when other fields of the option
// differ. The other three rows compare whole options with ==. Without a selection the row is
// unchecked.
GlobalListItemBodyOrderDeliveryOption::GlobalListItemBodyOrderDeliveryOption(
    const OrderDeliveryOption &option, const std::optional<QString> &selectedFreightProductUid,
    std::function<void()> onInfoPressed, QWidget *parent)
    : QWidget(parent)
    , m_checked(selectedFreightProductUid && *selectedFreightProductUid == option.freightProductUid)
{
    QWidget *chip = nullptr;
    // Without a lowest price chip stays null and the row goes from the name straight to the info
    // button.
    if (const auto lowest = option.lowestPrice()) {
        chip = priceChip({ SimpleRichText::normal(t().from().toLower()),
            SimpleRichText::semiBold(toPrice(*lowest).displayable()) });
        m_price = true;
    }
    // The layout is kept here because the info button still has to go in after the chip.
    QHBoxLayout *row = rowOf(this, m_checked, kitText(option.freightProductName), chip);
    auto *info = new KitIconButton(KitIcon::infoOutline, 20, true, std::move(onInfoPressed));
    // Keeps the button out of the Tab order and stops a click from taking the focus; it can still
    // be pressed with the mouse.
    info->setFocusPolicy(Qt::NoFocus);
    info->setFixedSide(32);
    info->setBackground([] { return themeColors().primaryBright(); });
    info->setColor([] { return themeColors().primary; });
    // The button shows an icon without text, so assistive tools need a name from here.
    info->setAccessibleName(t().show());
    row->addSpacing(4);
    row->addWidget(info);
    m_info = info;
    setAccessibleName(option.freightProductName);
}

GlobalListItemBodyOrderDeliveryOptionParcel::GlobalListItemBodyOrderDeliveryOptionParcel(
    const DeliveryOptionParcel &option, const std::optional<DeliveryOptionParcel> &selected,
    QWidget *parent)
    : QWidget(parent)
    , m_checked(selected && *selected == option)
{
    // The price is not optional here, so the chip is present in each parcel row. The date serves
    // as both the content and the accessible name.
    rowOf(this, m_checked,
        column({ small(t().deliveryDate()), kitText(formatDate(option.deliveryDate)) }),
        priceChip({ SimpleRichText::semiBold(toPrice(option.price).displayable()) }));
    setAccessibleName(formatDate(option.deliveryDate));
}

GlobalListItemBodyOrderDeliveryOptionPickupPoint::GlobalListItemBodyOrderDeliveryOptionPickupPoint(
    const DeliveryOptionPickupPoint &option,
    const std::optional<DeliveryOptionPickupPoint> &selected, QWidget *parent)
    : QWidget(parent)
    , m_checked(selected && *selected == option)
{
    // The second line reads street, then postal code and city, as in "Main Street 1, 1234 Town".
    auto *content = column({ kitText(option.name),
        kitText(option.address + QStringLiteral(", ") + option.postalCode + u' ' + option.city) });
    // The cast holds because column() installs a QVBoxLayout; it is needed because addSpacing
    // belongs to the box layouts, not to QLayout.
    static_cast<QVBoxLayout *>(content->layout())->addSpacing(8);
    content->layout()->addWidget(small(t().deliveryDate()));
    content->layout()->addWidget(kitText(formatDate(option.deliveryDate)));
    rowOf(this, m_checked, content,
        priceChip({ SimpleRichText::semiBold(toPrice(option.price).displayable()) }));
    setAccessibleName(option.name);
}

// Gives the line for a delivery window, or nothing when there is no window to show.
std::optional<QString> GlobalListItemBodyOrderDeliveryOptionAddress::timeLine(
    const QString &start, const QString &end)
{
    const QString midnight = QStringLiteral("00:00");
    // Midnight at both ends stands for no time, midnight at one end is a real one: "00:00" and
    // "06:00" give "00:00 - 06:00", while "00:00" twice, or one empty end, gives nothing.
    if (start.isEmpty() || end.isEmpty() || (start == midnight && end == midnight))
        return std::nullopt;
    return start + QStringLiteral(" - ") + end;
}

GlobalListItemBodyOrderDeliveryOptionAddress::GlobalListItemBodyOrderDeliveryOptionAddress(
    const DeliveryOptionAddress &option, const std::optional<DeliveryOptionAddress> &selected,
    QWidget *parent)
    : QWidget(parent)
    , m_checked(selected && *selected == option)
{
    QList<QWidget *> parts { small(t().deliveryDate()), kitText(formatDate(option.deliveryDate)) };
    // Appended before column() takes the list, which lays out just the parts it is given; without
    // times the row has no third line and no gap for it.
    if (const auto times = timeLine(option.startTime, option.endTime))
        parts << kitText(*times, TextStyleRole::bodyMedium, SpanStyle { .weight = 700 });
    rowOf(this, m_checked, column(parts),
        priceChip({ SimpleRichText::semiBold(toPrice(option.price).displayable()) }));
    // The name holds the date alone, so two windows on the same day share it.
    setAccessibleName(formatDate(option.deliveryDate));
}
