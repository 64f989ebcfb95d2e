/*
 * Fetches a tenant's templates by awaiting a CoreApi request through mapFailures and converting
 * the wire answer into a model; a thrown failure skips the conversion.
 */
#include "data/repository/template_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<TransactionTemplateListResponse> TemplateRepository::listTransactionTemplates(
    QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.listTransactionTemplates(tenantUid));
    co_return TransactionTemplateListResponse::fromZaduCore(answer);
}

QCoro::Task<TransactionTemplateResponse> TemplateRepository::getTransactionTemplate(
    QString templateUid, QString tenantUid)
{
    // The api takes the tenant first, the reverse of this method's parameters; both are QString,
    // so a swap would still compile.
    auto answer = co_await mapFailures(m_api.getTransactionTemplate(tenantUid, templateUid));
    co_return TransactionTemplateResponse::fromZaduCore(answer);
}
