#include "features/service/service_order_open/service_order_images_cubit.h"

#include "data/repository/asset_repository.h"
#include "data/repository/service_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "foundation/exceptions.h"
#include "l10n/localizations.h"

#include <QFile>

ServiceOrderImagesState ServiceOrderImagesState::copyWith(Changes changes) const
{
    ServiceOrderImagesState next;
    next.serviceOrder = serviceOrder;
    next.images = changes.images ? std::move(*changes.images) : images;
    // An ended upload or deletion is told once; one under way stays so
    // through every other change (the images arriving meanwhile), or the
    // dialogs would let themselves be closed and a second one be started.
    const auto kept = [](const AsyncState<ServiceOrder> &now) {
        return now.status == AsyncStatus::inProgress ? now : AsyncState<ServiceOrder>();
    };
    next.uploadImagesState = changes.uploadImagesState.value_or(kept(uploadImagesState));
    next.deleteImageState = changes.deleteImageState.value_or(kept(deleteImageState));
    next.storedFiles = changes.storedFiles ? std::move(*changes.storedFiles) : storedFiles;
    return next;
}

ServiceOrderImagesCubit::ServiceOrderImagesCubit(
    ServiceOrder serviceOrder, AssetRepository &assets, ServiceRepository &service, QObject *parent)
    : Cubit(ServiceOrderImagesState { .serviceOrder = serviceOrder }, parent)
    , m_assets(assets)
    , m_service(service)
    , m_latest(serviceOrder)
{
    startFlow(this, onInit(std::move(serviceOrder)));
}

QString ServiceOrderImagesCubit::assetNameOf(const QString &path)
{
    // The name travels as the asset's name: no line break or other control
    // character of a file name goes with it.
    return sendableFileName(path);
}

QCoro::Task<> ServiceOrderImagesCubit::onInit(ServiceOrder serviceOrder)
{
    using Images = AsyncData<QList<ServiceOrderImageModel>>;
    m_latest = serviceOrder;
    const QList<ServiceOrderAsset> assets = serviceOrder.imageAssets();
    if (assets.isEmpty()) {
        m_loads.overtake();
        emitState(state().copyWith({ .images = Images::complete({}) }));
        co_return;
    }
    // One download at a time, and no partial gallery when one fails.
    auto download
        = [repository = &m_assets, assets,
              tenant = shared_device::tenantUid()]() -> QCoro::Task<QList<ServiceOrderImageModel>> {
        QList<ServiceOrderImageModel> images;
        for (const ServiceOrderAsset &asset : assets) {
            QByteArray bytes = co_await repository->downloadAsset(asset.assetUid, tenant);
            images << ServiceOrderImageModel { asset, std::move(bytes) };
        }
        co_return images;
    };
    // The outcome of a load that a later one overtook is dropped.
    co_await run(m_loads, &ServiceOrderImagesState::Changes::images, std::move(download));
}

QCoro::Task<> ServiceOrderImagesCubit::onRetryImages()
{
    return onInit(m_latest);
}

QCoro::Task<ServiceOrder> ServiceOrderImagesCubit::readOrder()
{
    const ServiceOrder &order = state().serviceOrder;
    co_return co_await m_service.getServiceOrder(
        order.serviceOrderUid, order.storeUid, shared_device::tenantUid());
}

QCoro::Task<> ServiceOrderImagesCubit::storeFile(FileReference file, BoundedFileRead read)
{
    const QString tenant = shared_device::tenantUid();
    const QString name = assetNameOf(file.path);
    if (read.status == BoundedFileRead::Status::tooLarge)
        throw AppException(t().filePickerFilesTooLargeErrorBannerText(
            { name }, int(kMaxFileBytes / (1024 * 1024))));
    if (read.status != BoundedFileRead::Status::ok)
        throw AppException(t().filePickerFileErrorBannerText({ name }));
    // An image by its bytes, not only by its name.
    if (!imageMimeTypeOfContent(read.bytes.left(kImageSignatureBytes)))
        throw AppException(t().filePickerUnsupportedFileExtensionsErrorBannerText(
            { QLatin1Char('.') + file.path.section(u'.', -1) }, { name }));
    QByteArray bytes = std::move(read.bytes);
    // The remembered empty assets belong to the holder: touched only while
    // it is there.
    const auto alive = lifeGuard();
    AssetRepository *assets = &m_assets;
    QString assetUid = m_emptyAssets.value(file.path);
    if (assetUid.isEmpty()) {
        const AssetCreateRequest request { .name = name,
            .serviceOrderUids = { state().serviceOrder.serviceOrderUid } };
        const AssetResponse created = co_await assets->createAsset(request, tenant);
        assetUid = created.assetUid;
        if (alive)
            m_emptyAssets.insert(file.path, assetUid);
    }
    co_await assets->uploadAsset(assetUid, std::move(bytes), tenant);
    if (alive)
        m_emptyAssets.remove(file.path);
}

// By hand: run()'s upload, whose progress shows per file (the files stored so far).
QCoro::Task<ServiceOrder> ServiceOrderImagesCubit::storeFiles(QList<FileReference> files)
{
    // Once the holder is gone the rest is not sent, and run() drops the answer.
    const auto alive = lifeGuard();
    QStringList stored;
    for (const FileReference &file : files) {
        BoundedFileRead read = co_await readFileWithinOffThread(file.path, kMaxFileBytes);
        if (!alive)
            co_return ServiceOrder {};
        co_await storeFile(file, std::move(read));
        if (!alive)
            co_return ServiceOrder {};
        stored << file.path;
        emitState(state().copyWith({ .uploadImagesState = AsyncState<ServiceOrder>::inProgress(),
            .storedFiles = stored }));
    }
    co_return co_await readOrder();
}

QCoro::Task<> ServiceOrderImagesCubit::onUploadImages(QList<FileReference> files)
{
    if (state().isUploadingOrDeletingImage())
        co_return;
    std::optional<ServiceOrder> fresh;
    const bool done = co_await run<AsyncState<ServiceOrder>>(
        [](const ServiceOrderImagesState &now, AsyncState<ServiceOrder> uploading) {
            if (uploading.isInProgress())
                return now.copyWith(
                    { .uploadImagesState = std::move(uploading), .storedFiles = QStringList() });
            return now.copyWith({ .uploadImagesState = std::move(uploading) });
        },
        [this, files] { return storeFiles(files); },
        [&fresh](ServiceOrderImagesState &, const ServiceOrder &read) { fresh = read; });
    if (!done)
        co_return;
    startFlow(this, onInit(*fresh));
}

QCoro::Task<> ServiceOrderImagesCubit::onImageDeleted(int index)
{
    const auto &images = state().images;
    if (!images.isComplete() || !images.data || index < 0 || index >= images.data->size())
        co_return;
    if (state().isUploadingOrDeletingImage())
        co_return;
    const ServiceOrder &order = state().serviceOrder;
    auto remove = [alive = lifeGuard(), assets = &m_assets, service = &m_service,
                      assetUid = images.data->at(index).asset.assetUid, uid = order.serviceOrderUid,
                      store = order.storeUid,
                      tenant = shared_device::tenantUid()]() -> QCoro::Task<ServiceOrder> {
        co_await assets->deleteAsset(assetUid, tenant);
        if (!alive) // nobody is left to show the order read afresh
            co_return ServiceOrder {};
        co_return co_await service->getServiceOrder(uid, store, tenant);
    };
    std::optional<ServiceOrder> fresh;
    const bool done
        = co_await run(&ServiceOrderImagesState::Changes::deleteImageState, std::move(remove),
            [&fresh](ServiceOrderImagesState &, const ServiceOrder &read) { fresh = read; });
    if (!done)
        co_return;
    startFlow(this, onInit(*fresh));
}
