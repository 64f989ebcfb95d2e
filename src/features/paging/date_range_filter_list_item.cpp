#include "features/paging/date_range_filter_list_item.h"

#include "features/paging/global_filter_dialog.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_date_range_field_widget.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {
std::optional<DateRangeIntervalTypeENUM> typeOf(const std::optional<DateRange> &range)
{
    return range ? std::optional(range->intervalType) : std::nullopt;
}
} // namespace

DateRangeFilterListItem::DateRangeFilterListItem(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *holder = new QWidget;
    m_holder = new QVBoxLayout(holder);
    m_holder->setContentsMargins(0, 0, 0, 0);
    m_field = makeField(m_args.autofocus);
    m_holder->addWidget(m_field);
    column->addWidget(new GlobalFilterCheckboxColumnWidget(m_args.title, { holder }, 4));
    setFocusProxy(m_field);
}

GlobalDateRangeFieldWidget *DateRangeFilterListItem::makeField(bool autofocus)
{
    return new GlobalDateRangeFieldWidget({
        .autofocus = autofocus,
        .value = m_args.value,
        .options = m_args.options,
        .onChanged =
            [this](const std::optional<DateRange> &range) {
                if (m_args.onChanged)
                    m_args.onChanged(range);
            },
        .onArrowDown = m_args.onArrowDown,
    });
}

void DateRangeFilterListItem::setValue(const std::optional<DateRange> &value)
{
    if (value == m_args.value)
        return;
    const bool sameType = typeOf(value) == typeOf(m_args.value);
    m_args.value = value;
    if (sameType) {
        m_field->setValue(value);
        return;
    }
    // The old field may be the one whose choice is being handled now: it
    // goes later, and the focus moves with the section.
    const bool hadFocus = m_field->isAncestorOf(QApplication::focusWidget());
    auto *fresh = makeField(false);
    delete m_holder->replaceWidget(m_field, fresh); // the old layout item is ours
    m_field->hide();
    m_field->deleteLater();
    m_field = fresh;
    setFocusProxy(m_field);
    if (hadFocus)
        m_field->setFocus(Qt::OtherFocusReason);
}

void DateRangeFilterListItem::focusFirstField()
{
    if (auto *from = m_field->fromDateField())
        from->setFocus(Qt::OtherFocusReason);
    else
        m_field->setFocus(Qt::OtherFocusReason);
}
