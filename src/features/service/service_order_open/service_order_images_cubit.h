#pragma once
// The photos of a service order: every image asset downloaded for the
// gallery, picked files uploaded as new assets, the shown image deleted.
// Each change ends with the order read afresh, which the images dialog
// hands back to the service order's own state holder.
//
//   auto *cubit = new ServiceOrderImagesCubit(order, assets, service, dialog);
//   startFlow(cubit, cubit->onUploadImages(picker->files()));
//
// An upload stores the files one after another. A file whose bytes are
// stored is named in `storedFiles` at once (the upload dialog drops it
// from its list), so a retry after a failure sends only the rest; an
// asset announced for a file whose bytes did not arrive is kept and
// filled by the retry instead of being announced again.

#include "data/models/service/service_order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/files/bounded_file_read.h"
#include "data/support/files/file_download.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QStringList>

#include <optional>

class AssetRepository;
class ServiceRepository;

struct ServiceOrderImageModel {
    ServiceOrderAsset asset;
    QByteArray bytes;

    bool operator==(const ServiceOrderImageModel &) const = default;
};

struct ServiceOrderImagesState {
    ServiceOrder serviceOrder = {};
    AsyncData<QList<ServiceOrderImageModel>> images = {};
    // Complete carries the order read afresh after the change.
    AsyncState<ServiceOrder> uploadImagesState = {};
    AsyncState<ServiceOrder> deleteImageState = {};
    // The paths of the files the latest upload has stored so far.
    QStringList storedFiles = {};

    bool operator==(const ServiceOrderImagesState &) const = default;

    struct Changes {
        std::optional<AsyncData<QList<ServiceOrderImageModel>>> images = {};
        std::optional<AsyncState<ServiceOrder>> uploadImagesState = {};
        std::optional<AsyncState<ServiceOrder>> deleteImageState = {};
        std::optional<QStringList> storedFiles = {};
    };
    // Keeps the order, the images and the stored files when not given; an
    // operation state not given goes back to idle, so each outcome is seen once.
    ServiceOrderImagesState copyWith(Changes changes) const;

    bool isUploadingOrDeletingImage() const
    {
        return uploadImagesState.status == AsyncStatus::inProgress
            || deleteImageState.status == AsyncStatus::inProgress;
    }
};

class ServiceOrderImagesCubit final : public Cubit<ServiceOrderImagesState> {
    Q_OBJECT
public:
    // Files larger than this are not uploaded.
    static constexpr qint64 kMaxFileBytes = 20 * 1024 * 1024;

    // Starts loading the images of the order at once.
    ServiceOrderImagesCubit(ServiceOrder serviceOrder, AssetRepository &assets,
        ServiceRepository &service, QObject *parent = nullptr);

    QCoro::Task<> onInit(ServiceOrder serviceOrder);
    // Loads the images of the latest order again (after a failed load).
    QCoro::Task<> onRetryImages();
    QCoro::Task<> onUploadImages(QList<FileReference> files);
    QCoro::Task<> onImageDeleted(int index);

    // A state to show as it stands (the screens step); a load under way
    // no longer shows its result.
    void presentState(ServiceOrderImagesState state)
    {
        m_loads.overtake();
        emitState(std::move(state));
    }

    // The name an uploaded file is stored under: its name without folders.
    static QString assetNameOf(const QString &path);

private:
    // The file as read (within the bound, off the UI thread) is checked, then sent.
    QCoro::Task<> storeFile(FileReference file, BoundedFileRead read);
    // The files stored one after another, each named in the state once
    // stored; then the order read afresh.
    QCoro::Task<ServiceOrder> storeFiles(QList<FileReference> files);
    QCoro::Task<ServiceOrder> readOrder();

    AssetRepository &m_assets;
    ServiceRepository &m_service;
    // Announced assets whose bytes have not arrived, by file path.
    QHash<QString, QString> m_emptyAssets;
    // The order as last read; the state keeps the one the dialog opened with.
    ServiceOrder m_latest;
    // Only the latest load may show its result.
    LatestRequest m_loads;
};
