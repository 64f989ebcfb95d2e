#pragma once
// A borderless icon button (KitIconButton): the small parts of banners, copy buttons and the
// options corner.

#include "ui/icons/kit_icons.h"
#include "ui/widgets/kit_pressable.h"

#include <QColor>
#include <QWidget>

#include <functional>

class KitIconButton : public KitPressable {
    Q_OBJECT
public:
    // compact: no padding and no minimum size, the tap target is the symbol.
    KitIconButton(
        KitIcon icon, int iconSize, bool compact, Action onPressed, QWidget *parent = nullptr);

    void setIcon(KitIcon icon);
    KitIcon kitIcon() const { return m_icon; }
    // Read on every paint, so a colour from the theme follows a change of look.
    void setColor(std::function<QColor()> color);
    void setBackground(std::function<QColor()> background);
    // The symbol's size relative to its full size, for an appearing symbol.
    void setIconScale(double scale);
    void setFixedSide(int side);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KitIcon m_icon;
    int m_iconSize;
    bool m_compact;
    int m_fixedSide = 0;
    double m_scale = 1.0;
    std::function<QColor()> m_color;
    std::function<QColor()> m_background;
};
