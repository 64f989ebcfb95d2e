/*
 * Builds the frame around its child, copying the size policy once, at construction; a null child
 * leaves it empty.
 */
#include "ui/focus/single_child_widget.h"

#include <QVBoxLayout>

SingleChildWidget::SingleChildWidget(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    if (child) {
        setSizePolicy(child->sizePolicy());
        m_layout->addWidget(child);
    }
}
