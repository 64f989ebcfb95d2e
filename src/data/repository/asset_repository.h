#pragma once
// Stored files (documents and images of service orders): announce, upload,
// download and delete.

#include "api/core_api_catalogue.h"
#include "data/models/products/catalogue_reference_model.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

class AssetRepository {
public:
    explicit AssetRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // Announces a file; its bytes follow with uploadAsset under the answer's
    // asset uid.
    QCoro::Task<AssetResponse> createAsset(AssetCreateRequest request, QString tenantUid);
    QCoro::Task<AssetResponse> uploadAsset(QString assetUid, QByteArray bytes, QString tenantUid);
    QCoro::Task<QByteArray> downloadAsset(QString assetUid, QString tenantUid);
    QCoro::Task<void> deleteAsset(QString assetUid, QString tenantUid);

private:
    CoreApi &m_api;
};
