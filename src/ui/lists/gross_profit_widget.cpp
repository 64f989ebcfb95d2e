/*
 * Builds two passive displays whose content is fixed in the constructor. A gross profit becomes a
 * chip, with an optional cost line above it, and a seller or settler becomes one captioned line.
 * In both, shownText() gives the plain text that also serves as the accessible name, so what is
 * seen and what is read out come from the same values.
 */
#include "ui/lists/gross_profit_widget.h"

#include "data/support/money/price.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

GrossProfitWidget::GrossProfitWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(args)
{
    setObjectName(QStringLiteral("grossProfit"));
    // A cost line forces the large text even when large is false, so the cost and the chip share
    // one text style.
    const bool large = m_args.large || m_args.cost.has_value();
    const TextStyleRole role = large ? TextStyleRole::bodyLarge : TextStyleRole::bodyMedium;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (m_args.cost) {
        auto *cost
            = new QLabel(t().cost() + QLatin1Char(' ') + toPrice(*m_args.cost).displayable());
        cost->setObjectName(QStringLiteral("grossProfitCost"));
        cost->setTextFormat(Qt::PlainText);
        setTextStyle(cost, role);
        column->addWidget(cost, 0, Qt::AlignRight);
    }
    // The sign of the amount alone picks the colour; the percentage has no say. tone() repeats
    // these thresholds, so change both together.
    const StatePair pair = m_args.amount < 0 ? StatePair::error
        : m_args.amount == 0                 ? StatePair::neutral
                                             : StatePair::success;
    auto *chip = GlobalChipWidget::text(text(m_args.amount, m_args.percentage), pair, false, role);
    column->addWidget(chip, 0, Qt::AlignRight);
    if (m_args.width)
        setFixedWidth(*m_args.width);
    setAccessibleName(shownText());
}

QString GrossProfitWidget::text(qint64 amount, qint64 percentage)
{
    return toPrice(amount).displayable() + QStringLiteral(" (")
        + toPrice(percentage).displayableRaw() + QStringLiteral("%)");
}

QString GrossProfitWidget::shownText() const
{
    return text(m_args.amount, m_args.percentage);
}

QString GrossProfitWidget::tone() const
{
    return m_args.amount < 0 ? QStringLiteral("error")
        : m_args.amount == 0 ? QStringLiteral("neutral")
                             : QStringLiteral("success");
}

SellerNameWidget::SellerNameWidget(const QString &name, bool settled, QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel)
{
    setObjectName(QStringLiteral("sellerName"));
    const QString caption = settled ? t().settledBy() : t().seller();
    m_text = caption + QStringLiteral(": ") + name;
    m_label->setTextFormat(Qt::RichText);
    // The label renders rich text, so the name is escaped: "A<B" would otherwise be read as
    // markup. m_text keeps the unescaped form.
    m_label->setText(caption.toHtmlEscaped() + QStringLiteral(": <b>") + name.toHtmlEscaped()
        + QStringLiteral("</b>"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    setAccessibleName(shownText());
}

QString SellerNameWidget::shownText() const
{
    return m_text;
}
