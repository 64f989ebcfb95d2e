#pragma once
// The photos of a service order: the button of the details column with the
// number of the order's files, the images dialog (gallery, delete of the
// shown image, activator+N for the upload), and the upload dialog with the
// file picker. Neither dialog closes while its change runs; every order
// read afresh after a change goes back to the service order dialog.
//
//   co_await ServiceOrderImagesDialog::open(this, { .assets = a, .service = s },
//       order, [cubit](ServiceOrder fresh) { cubit->onServiceOrderUpdated(fresh); });

#include "data/models/service/service_order_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AssetRepository;
class GlobalButtonBody;
class GlobalFilePickerWidget;
class PageSlide;
class QVariantAnimation;
class QVBoxLayout;
class ServiceOrderImagesCubit;
class ServiceOrderOpenCubit;
class ServiceRepository;
struct ServiceOrderImageModel;
struct ServiceOrderImagesState;

struct ServiceOrderImagesRepositories {
    AssetRepository *assets = nullptr;
    ServiceRepository *service = nullptr;
};

// "Images (n)" under the details tile; working until the order is loaded.
class ServiceOrderImagesButtonWidget final : public QWidget {
    Q_OBJECT
public:
    ServiceOrderImagesButtonWidget(ServiceOrderOpenCubit *cubit,
        ServiceOrderImagesRepositories repositories, QWidget *parent = nullptr);

    GlobalButtonBody *button() const { return m_button; }
    QCoro::Task<> press();

private:
    void render();

    ServiceOrderOpenCubit *m_cubit;
    ServiceOrderImagesRepositories m_repositories;
    GlobalButtonBody *m_button;
    bool m_open = false;
};

// The images of a gallery, decoded once: the shown picture at most the
// largest box side, the thumbnail at its own side; a null image where the
// bytes do not decode.
struct ServiceOrderDecodedImage {
    QImage shown;
    QImage thumbnail;
};
ServiceOrderDecodedImage decodeServiceOrderImage(const QByteArray &bytes);

class ServiceOrderImagesGalleryWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLargestSide = 600;
    static constexpr int kThumbnailSide = 64;

    ServiceOrderImagesGalleryWidget(int initialIndex, std::function<void(int)> onIndexChanged,
        const QList<ServiceOrderImageModel> &images, std::function<void()> onDelete,
        QWidget *parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    void showImage(int index);
    void previous();
    void next();

    QWidget *view() const { return m_view; }
    QList<QWidget *> thumbnails() const { return m_thumbnails; }
    QWidget *previousButton() const { return m_previous; }
    QWidget *nextButton() const { return m_next; }
    // The square the shown picture is fitted into, in this widget.
    QRect pictureBox() const;
    GlobalButtonBody *deleteButton() const { return m_delete; }
    const QList<ServiceOrderDecodedImage> &decoded() const { return m_decoded; }
    // Moves the shown picture to the chosen one.
    QVariantAnimation *pageAnimation() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeArrows();

    QList<ServiceOrderDecodedImage> m_decoded;
    QList<QString> m_names;
    int m_currentIndex = 0;
    std::function<void(int)> m_onIndexChanged;
    QWidget *m_area = nullptr;
    QWidget *m_view = nullptr;
    PageSlide *m_slide = nullptr;
    QWidget *m_previous = nullptr;
    QWidget *m_next = nullptr;
    QList<QWidget *> m_thumbnails;
    GlobalButtonBody *m_delete = nullptr;
};

class ServiceOrderImagesDialog final : public GlobalDialog {
    Q_OBJECT
public:
    ServiceOrderImagesDialog(ServiceOrder serviceOrder, ServiceOrderImagesRepositories repositories,
        std::function<void(ServiceOrder)> onServiceOrderUpdated, QWidget *parent);

    static QCoro::Task<> open(QWidget *context, ServiceOrderImagesRepositories repositories,
        ServiceOrder serviceOrder, std::function<void(ServiceOrder)> onServiceOrderUpdated);

    ServiceOrderImagesCubit *cubit() const { return m_cubit; }
    ServiceOrderImagesGalleryWidget *gallery() const { return m_gallery; }
    // The image shown, as the delete button and activator+X take it.
    int shownIndex() const { return m_shownIndex; }

    QCoro::Task<> deleteShownImage();
    QCoro::Task<> openUploadDialog();

private:
    void render();
    void onStateChanged(
        const ServiceOrderImagesState &previous, const ServiceOrderImagesState &current);

    ServiceOrderImagesCubit *m_cubit;
    std::function<void(ServiceOrder)> m_onServiceOrderUpdated;
    GlobalButtonBody *m_upload = nullptr;
    QVBoxLayout *m_body = nullptr;
    QPointer<QWidget> m_shown;
    QPointer<ServiceOrderImagesGalleryWidget> m_gallery;
    std::optional<int> m_builtFrom; // the status the body was built for
    int m_shownIndex = 0;
    bool m_overlayShown = false;
    bool m_asking = false;
};

class ServiceOrderUploadImagesDialog final : public GlobalDialog {
    Q_OBJECT
public:
    ServiceOrderUploadImagesDialog(ServiceOrderImagesCubit *cubit, QWidget *parent);
    static QCoro::Task<> open(QWidget *context, ServiceOrderImagesCubit *cubit);

    GlobalFilePickerWidget *picker() const { return m_picker; }
    GlobalButtonBody *submitButton() const { return m_submit; }
    void submit();

private:
    void onStateChanged(
        const ServiceOrderImagesState &previous, const ServiceOrderImagesState &current);

    ServiceOrderImagesCubit *m_cubit;
    GlobalFilePickerWidget *m_picker = nullptr;
    GlobalButtonBody *m_submit = nullptr;
    bool m_overlayShown = false;
};
