#include "shell/app_session.h"

AppSessionHandle::AppSessionHandle()
    : m_session(std::make_shared<AppSession *>(nullptr))
{
}

AppSessionBinding::AppSessionBinding(AppSessionHandle handle, AppSession &session)
    : m_handle(std::move(handle))
    , m_bound(&session)
{
    *m_handle.m_session = m_bound;
}

AppSessionBinding::~AppSessionBinding()
{
    // A later root may have bound its own session meanwhile: leave it.
    if (*m_handle.m_session == m_bound)
        *m_handle.m_session = nullptr;
}
