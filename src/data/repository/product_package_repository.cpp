/*
 * Reads the slots of one package product, with the sort direction fixed to ascending, and converts
 * the answer into the app's model.
 */
#include "data/repository/product_package_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<ProductPackageSlotListResponse> ProductPackageRepository::listProductPackageSlots(
    QString productUid, QString tenantUid)
{
    coreapi::WireText direction = QStringLiteral("ASC");
    auto answer = co_await mapFailures(
        m_api.listProductPackageSlots(tenantUid, productUid, std::move(direction)));
    co_return ProductPackageSlotListResponse::fromZaduCore(answer);
}
