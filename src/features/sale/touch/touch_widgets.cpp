/*
 * Equal stretches above and below centre the child, which the box then owns; the box itself comes
 * back without a parent.
 */
#include "features/sale/touch/touch_widgets.h"

#include <QVBoxLayout>
#include <QWidget>

QWidget *centredInBox(QWidget *child)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->addStretch();
    layout->addWidget(child, 0, Qt::AlignHCenter);
    layout->addStretch();
    return box;
}
