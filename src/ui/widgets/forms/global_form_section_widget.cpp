/*
 * Stacks a heading row, an optional chip and an inner column for the children in one layout
 * without spacing, so each gap is set explicitly. Children given at construction and those added
 * later both go through addChild.
 */
#include "ui/widgets/forms/global_form_section_widget.h"

#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/themed_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

GlobalFormSectionWidget::GlobalFormSectionWidget(Args args, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(8);
    m_title = new QLabel(args.title, this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    setTextStyle(m_title, TextStyleRole::titleLarge);
    setThemedTextColor(m_title, [] { return themeColors().onBackgroundMedium; });
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    heading->addWidget(m_title, 1);
    for (QWidget *action : std::as_const(args.actions))
        heading->addWidget(action, 0, Qt::AlignVCenter);
    // The heading has no parent widget until here; this call makes the section the parent of the
    // actions.
    column->addLayout(heading);
    if (args.chip) {
        column->addSpacing(4);
        column->addWidget(args.chip, 0, Qt::AlignLeft);
    }
    column->addSpacing(20);
    m_children = new QVBoxLayout;
    // Adds to the outer margin of 20: children start 36 from the left edge, or 20 when flush.
    m_children->setContentsMargins(args.flush ? 0 : 16, 0, 0, 0);
    m_children->setSpacing(0);
    column->addLayout(m_children);
    for (QWidget *child : std::as_const(args.children))
        addChild(child);
}

void GlobalFormSectionWidget::addChild(QWidget *child)
{
    m_children->addWidget(child, 0);
}
