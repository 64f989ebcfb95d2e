/*
 * Gates an infinite list's page requests: fetchMore() repeats the canFetchMore() test, so nothing
 * is requested during a load, after an error or past the last page, and setStatus() signals only
 * when the status really differs.
 */
#include "features/paging/paging_controller.h"

PagingModelBase::PagingModelBase(QObject *parent)
    : QAbstractListModel(parent)
{
}

bool PagingModelBase::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_status.hasNextPage && !m_status.isLoading
        && m_status.error.isEmpty();
}

void PagingModelBase::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent) && m_request)
        m_request();
}

QVariant PagingModelBase::data(const QModelIndex &, int) const
{
    // Rows are drawn from the items by the list body, not from roles.
    return {};
}

void PagingModelBase::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = std::move(status);
    Q_EMIT statusChanged();
}
