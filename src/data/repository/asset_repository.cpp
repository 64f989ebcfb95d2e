/*
 * Passes asset calls to CoreApi inside mapFailures; create and upload answers become an
 * AssetResponse, while downloaded bytes are handed on without conversion.
 */
#include "data/repository/asset_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<AssetResponse> AssetRepository::createAsset(
    AssetCreateRequest request, QString tenantUid)
{
    wire::AssetCreateRequestSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(m_api.createAsset(std::move(body), tenantUid));
    co_return AssetResponse::fromZaduCore(answer);
}

QCoro::Task<AssetResponse> AssetRepository::uploadAsset(
    QString assetUid, QByteArray bytes, QString tenantUid)
{
    // The bytes are moved, so a large file isn't copied here on its way to the API.
    auto answer = co_await mapFailures(m_api.uploadAsset(std::move(bytes), tenantUid, assetUid));
    co_return AssetResponse::fromZaduCore(answer);
}

QCoro::Task<QByteArray> AssetRepository::downloadAsset(QString assetUid, QString tenantUid)
{
    co_return co_await mapFailures(m_api.downloadAsset(tenantUid, assetUid));
}

QCoro::Task<void> AssetRepository::deleteAsset(QString assetUid, QString tenantUid)
{
    // There is no answer to convert; success is the task finishing without an error.
    co_await mapFailures(m_api.deleteAsset(tenantUid, assetUid));
}
