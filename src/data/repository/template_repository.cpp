#include "data/repository/template_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<TransactionTemplateListResponse> TemplateRepository::listTransactionTemplates(
    QString tenantUid)
{
    try {
        auto answer = co_await m_api.listTransactionTemplates(tenantUid);
        co_return TransactionTemplateListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<TransactionTemplateResponse> TemplateRepository::getTransactionTemplate(
    QString templateUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getTransactionTemplate(tenantUid, templateUid);
        co_return TransactionTemplateResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
