/*
 * Lets a widget find the nearest focus region above it and pass that region's state changes to a
 * callback, subscribing when the widget is shown.
 */
#include "features/paging/exclude_focus.h"

ExcludeFocusWidget::ExcludeFocusWidget(QWidget *child, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_cubit(new ExcludeFocusCubit(this))
{
}

ExcludeFocusWidget *ExcludeFocusWidget::of(QWidget *widget)
{
    // The walk starts at the parent, so a region asked about itself yields the one around it.
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *region = qobject_cast<ExcludeFocusWidget *>(w))
            return region;
    }
    return nullptr;
}

ExcludeFocusListener::ExcludeFocusListener(
    QWidget *child, std::function<void(const ExcludeFocusState &)> onStateChanged, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_onStateChanged(std::move(onStateChanged))
{
}

void ExcludeFocusListener::showEvent(QShowEvent *event)
{
    SingleChildWidget::showEvent(event);
    auto *region = ExcludeFocusWidget::of(this);
    // Repeated shows under the same region must not subscribe twice, or one change would run the
    // callback several times.
    if (!region || region->cubit() == m_listened)
        return;
    m_listened = region->cubit();
    m_listened->listen(this, [this](const ExcludeFocusState &, const ExcludeFocusState &now) {
        if (m_onStateChanged)
            m_onStateChanged(now);
    });
}
