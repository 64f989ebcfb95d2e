#pragma once
// Small rounded labels that mark a state: the chip itself, the VAT-free mark
// of the sale and the state of a sent notification.
//
//   auto *chip = GlobalChipWidget::text(t().orderStateParked(), StatePair::information);
//   auto *seller = GlobalChipWidget::colorByNameHash(order.tenantUserDisplayName,
//       StringX::getInitials(order.tenantUserDisplayName));

#include "ui/display/state_colors.h"
#include "ui/theme/app_theme.h"

#include <QWidget>

#include <functional>
#include <optional>

class RichTextParagraph;
enum class NotificationStateENUM;

class GlobalChipWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool dense = false; // padding 4 by 2 instead of 8 by 4
        std::function<QColor()> fill; // background and border
        std::function<QColor()> textColor = {}; // none: the label keeps its own
        bool disabled = false; // fill and border in the muted colour
    };
    // The chip takes the child over; a RichTextParagraph child gets the text colour.
    GlobalChipWidget(QWidget *child, Args args, QWidget *parent = nullptr);

    // A text label (weight 400, one line with an ellipsis) in a state pair.
    static GlobalChipWidget *text(const QString &label, StatePair pair, bool dense = false,
        TextStyleRole role = TextStyleRole::bodyMedium, QWidget *parent = nullptr);
    static GlobalChipWidget *text(const QString &label, ColorPair colors, bool dense = false,
        TextStyleRole role = TextStyleRole::bodyMedium, QWidget *parent = nullptr);
    // White text on the stable colour of the name (a seller, a group).
    static GlobalChipWidget *colorByNameHash(QWidget *child, const QString &name,
        bool dense = false, bool disabled = false, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }
    QColor fillColor() const;
    QColor textColor() const; // invalid when the chip sets none

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_child;
    Args m_args;
};

// "VAT Free Sale" on lavender; with removable and a callback, a close icon
// after it that calls the callback.
class GlobalVatFreeChipWidget : public QWidget {
    Q_OBJECT
public:
    GlobalVatFreeChipWidget(
        bool removable, std::function<void()> onRemove = {}, QWidget *parent = nullptr);
};

// The state of a sent notification in its colours.
GlobalChipWidget *globalNotificationStateChip(
    NotificationStateENUM state, QWidget *parent = nullptr);
ColorPair notificationStateColors(NotificationStateENUM state);
