#include "data/repository/asset_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<AssetResponse> AssetRepository::createAsset(
    AssetCreateRequest request, QString tenantUid)
{
    try {
        wire::AssetCreateRequestSchema body = request.toZaduCore();
        auto answer = co_await m_api.createAsset(std::move(body), tenantUid);
        co_return AssetResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<AssetResponse> AssetRepository::uploadAsset(
    QString assetUid, QByteArray bytes, QString tenantUid)
{
    try {
        auto answer = co_await m_api.uploadAsset(std::move(bytes), tenantUid, assetUid);
        co_return AssetResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<QByteArray> AssetRepository::downloadAsset(QString assetUid, QString tenantUid)
{
    try {
        co_return co_await m_api.downloadAsset(tenantUid, assetUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> AssetRepository::deleteAsset(QString assetUid, QString tenantUid)
{
    try {
        co_await m_api.deleteAsset(tenantUid, assetUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}
