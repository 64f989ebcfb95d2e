#include "features/service/service_order_open/service_order_images_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/service/service_order_open/service_order_images_cubit.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/dividers.h"
#include "ui/display/page_slide.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/fields/global_file_picker_widget.h"
#include "ui/focus/focus_helpers.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"
#include "ui/widgets/kit_icon_button.h"
#include "ui/widgets/kit_pressable.h"

#include <QApplication>
#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The arrows to the previous and next picture: their side, and their room
// from the edge of the picture area.
constexpr int kArrowSide = 56;
constexpr int kArrowInset = 8;

QWidget *centredImage(QWidget *child)
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->addStretch();
    column->addWidget(child, 0, Qt::AlignCenter);
    column->addStretch();
    return holder;
}

// The image of the shown page, centred in its square box: the box side is
// the smaller of 80 % of the height and 600, at most 80 % of the width and
// at least 40; a larger image is scaled down into it, a smaller one kept.
class ImageView final : public QWidget {
public:
    explicit ImageView(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("serviceOrderImageView"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumHeight(60);
    }
    void setImage(const QImage *image, const QString &name)
    {
        m_image = image;
        setAccessibleName(name);
        update();
    }
    // Kept clear at each side for the arrows that float there.
    void setSideRoom(int room) { m_sideRoom = room; }
    QRect box() const
    {
        const int side = boxSide();
        return { (width() - side) / 2, (height() - side) / 2, side, side };
    }
    int boxSide() const
    {
        const int side
            = std::min(int(height() * 0.8), ServiceOrderImagesGalleryWidget::kLargestSide);
        return std::max(40, std::min({ side, int(width() * 0.8), width() - 2 * m_sideRoom }));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const int side = boxSide();
        const QRect box = this->box();
        if (!m_image || m_image->isNull()) {
            const int icon = side / 2;
            paintKitIcon(painter,
                QRectF(box.center().x() - icon / 2.0, box.center().y() - icon / 2.0, icon, icon),
                KitIcon::imageNotSupported, themeColors().onBackgroundMedium);
            return;
        }
        QSize size = m_image->size();
        if (size.width() > side || size.height() > side)
            size.scale(side, side, Qt::KeepAspectRatio);
        const QRect target(box.center().x() - size.width() / 2 + 1,
            box.center().y() - size.height() / 2 + 1, size.width(), size.height());
        painter.drawImage(target, *m_image);
    }

private:
    const QImage *m_image = nullptr;
    int m_sideRoom = 0;
};

// One thumbnail: a click or Enter shows its image; the shown one is framed
// in the accent colour.
class Thumbnail final : public KitPressable {
public:
    Thumbnail(const QImage *image, const QString &name, Action onPressed, QWidget *parent = nullptr)
        : KitPressable(std::move(onPressed), parent)
        , m_image(image)
    {
        setAccessibleName(name);
        const int side = ServiceOrderImagesGalleryWidget::kThumbnailSide + 8;
        setFixedSize(side, side);
        setFocusPolicy(Qt::StrongFocus);
    }
    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }
    bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ColorTheme &colors = themeColors();
        if (hasFocus()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colors.focusedBackground());
            painter.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        const QRect inner = rect().adjusted(4, 4, -4, -4);
        if (m_image && !m_image->isNull()) {
            QSize size = m_image->size();
            size.scale(inner.size(), Qt::KeepAspectRatio);
            painter.drawImage(
                QRect(inner.center().x() - size.width() / 2 + 1,
                    inner.center().y() - size.height() / 2 + 1, size.width(), size.height()),
                *m_image);
        } else {
            paintKitIcon(painter, QRectF(inner).adjusted(12, 12, -12, -12),
                KitIcon::imageNotSupported, colors.onBackgroundMedium);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_selected ? colors.accent : QColor(Qt::transparent), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }

private:
    const QImage *m_image;
    bool m_selected = false;
};

} // namespace

ServiceOrderDecodedImage decodeServiceOrderImage(const QByteArray &bytes)
{
    // Decoded at the size it is shown, never at full size: a photo of many
    // megapixels is read straight into at most the largest box.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    const int largest = ServiceOrderImagesGalleryWidget::kLargestSide;
    if (full.isValid() && (full.width() > largest || full.height() > largest))
        reader.setScaledSize(full.scaled(largest, largest, Qt::KeepAspectRatio));
    ServiceOrderDecodedImage decoded;
    decoded.shown = reader.read();
    if (decoded.shown.isNull())
        return {};
    const int thumb = ServiceOrderImagesGalleryWidget::kThumbnailSide;
    decoded.thumbnail
        = decoded.shown.scaled(thumb, thumb, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return decoded;
}

ServiceOrderImagesButtonWidget::ServiceOrderImagesButtonWidget(
    ServiceOrderOpenCubit *cubit, ServiceOrderImagesRepositories repositories, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_repositories(repositories)
{
    setObjectName(QStringLiteral("serviceOrderImagesButton"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const QPointer<ServiceOrderImagesButtonWidget> self(this);
    m_button = new GlobalButtonSecondary({ .label = t().images(), .expandWidth = true }, [self] {
        if (self)
            startFlow(self.data(), self->press());
    });
    column->addWidget(m_button);
    connect(cubit, &CubitBase::stateChanged, this, &ServiceOrderImagesButtonWidget::render);
    render();
}

void ServiceOrderImagesButtonWidget::render()
{
    const ServiceOrderOpenState &state = m_cubit->state();
    const ServiceOrder *order = state.heldServiceOrder();
    const qsizetype count = order ? order->assets.size() : 0;
    m_button->setLabel(t().images() + QStringLiteral(" (") + QString::number(count) + u')');
    m_button->setWorking(!state.serviceOrder.isComplete());
    m_button->setEnabled(m_repositories.assets && m_repositories.service);
}

QCoro::Task<> ServiceOrderImagesButtonWidget::press()
{
    const ServiceOrderOpenState &state = m_cubit->state();
    if (m_open || !state.serviceOrder.isComplete() || !state.serviceOrder.data
        || !m_repositories.assets || !m_repositories.service)
        co_return;
    m_open = true;
    const QPointer<ServiceOrderImagesButtonWidget> self(this);
    const QPointer<ServiceOrderOpenCubit> cubit(m_cubit);
    co_await ServiceOrderImagesDialog::open(
        this, m_repositories, *state.serviceOrder.data, [cubit](ServiceOrder order) {
            if (cubit)
                cubit->onServiceOrderUpdated(std::move(order));
        });
    if (self)
        m_open = false;
}

ServiceOrderImagesGalleryWidget::ServiceOrderImagesGalleryWidget(int initialIndex,
    std::function<void(int)> onIndexChanged, const QList<ServiceOrderImageModel> &images,
    std::function<void()> onDelete, QWidget *parent)
    : QWidget(parent)
    , m_onIndexChanged(std::move(onIndexChanged))
{
    setObjectName(QStringLiteral("serviceOrderImagesGallery"));
    for (const ServiceOrderImageModel &image : images) {
        m_decoded << decodeServiceOrderImage(image.bytes);
        m_names << image.asset.name;
    }
    m_currentIndex = images.isEmpty() ? 0 : std::clamp(initialIndex, 0, int(images.size()) - 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_area = new QWidget;
    auto *areaLayout = new QVBoxLayout(m_area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    auto *view = new ImageView;
    m_view = view;
    areaLayout->addWidget(view);
    m_slide = new PageSlide(m_area);
    if (images.size() > 1) {
        const auto arrow = [this](KitIcon icon, const QString &tip, std::function<void()> go) {
            auto *button = new KitIconButton(icon, 28, false, std::move(go), m_area);
            button->setFixedSide(kArrowSide);
            button->setFocusPolicy(Qt::NoFocus);
            setPlainToolTip(button, tip);
            button->setAccessibleName(tip);
            button->setBackground([] { return themeColors().surface; });
            return button;
        };
        m_previous = arrow(KitIcon::chevronLeft, t().previous(), [this] { previous(); });
        m_previous->setObjectName(QStringLiteral("previousImage"));
        m_next = arrow(KitIcon::chevronRight, t().next(), [this] { next(); });
        m_next->setObjectName(QStringLiteral("nextImage"));
        view->setSideRoom(kArrowInset + kArrowSide);
    }
    column->addWidget(m_area, 1);
    column->addWidget(new GlobalHDividerWidget);

    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("serviceOrderImageThumbnails"));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 8, 0, 0);
    row->setSpacing(8);
    row->addStretch();
    for (int i = 0; i < m_decoded.size(); ++i) {
        auto *thumb
            = new Thumbnail(&m_decoded.at(i).thumbnail, m_names.at(i), [this, i] { showImage(i); });
        m_thumbnails << thumb;
        row->addWidget(thumb);
    }
    row->addStretch();
    column->addWidget(strip);
    column->addSpacing(20);

    m_delete = GlobalButtonSecondary::desctructive(t().deleteImage(), [onDelete] {
        if (onDelete)
            onDelete();
    });
    m_delete->setObjectName(QStringLiteral("deleteImage"));
    column->addWidget(m_delete, 0, Qt::AlignHCenter);

    addKeyHandler(strip, [this](const QKeyEvent &event) {
        if (keyEventKind(event) == KeyEventKind::down && isArrowDown(event)
            && event.modifiers() == Qt::NoModifier) {
            m_delete->setFocus(Qt::TabFocusReason);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    // Held arrows keep moving through the images.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        const KeyEventKind kind = keyEventKind(event);
        if ((kind != KeyEventKind::down && kind != KeyEventKind::repeat)
            || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        if (isArrowLeft(event)) {
            previous();
            return KeyResult::handled;
        }
        if (isArrowRight(event)) {
            next();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    showImage(m_currentIndex);
}

void ServiceOrderImagesGalleryWidget::showImage(int index)
{
    if (m_decoded.isEmpty() || index < 0 || index >= m_decoded.size())
        return;
    const int from = m_currentIndex;
    m_currentIndex = index;
    const auto change = [this, index] {
        static_cast<ImageView *>(m_view)->setImage(&m_decoded.at(index).shown, m_names.at(index));
    };
    if (from != index) {
        m_slide->slide(m_view, change, index > from ? 1 : -1);
        placeArrows(); // over the moving pictures
    } else {
        change();
    }
    for (int i = 0; i < m_thumbnails.size(); ++i)
        static_cast<Thumbnail *>(m_thumbnails.at(i))->setSelected(i == index);
    if (m_onIndexChanged)
        m_onIndexChanged(index);
}

QVariantAnimation *ServiceOrderImagesGalleryWidget::pageAnimation() const
{
    return m_slide->animation();
}

void ServiceOrderImagesGalleryWidget::previous()
{
    if (!m_decoded.isEmpty())
        showImage(m_currentIndex == 0 ? int(m_decoded.size()) - 1 : m_currentIndex - 1);
}

void ServiceOrderImagesGalleryWidget::next()
{
    if (!m_decoded.isEmpty())
        showImage(m_currentIndex + 1 >= m_decoded.size() ? 0 : m_currentIndex + 1);
}

void ServiceOrderImagesGalleryWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeArrows();
}

QRect ServiceOrderImagesGalleryWidget::pictureBox() const
{
    const auto *view = static_cast<const ImageView *>(m_view);
    return view->box().translated(view->mapTo(this, QPoint(0, 0)));
}

void ServiceOrderImagesGalleryWidget::placeArrows()
{
    if (!m_previous || !m_next)
        return;
    const int middle = m_area->height() / 2 - kArrowSide / 2;
    m_previous->move(kArrowInset, middle);
    m_next->move(m_area->width() - kArrowSide - kArrowInset, middle);
    m_previous->raise();
    m_next->raise();
}

ServiceOrderImagesDialog::ServiceOrderImagesDialog(ServiceOrder serviceOrder,
    ServiceOrderImagesRepositories repositories,
    std::function<void(ServiceOrder)> onServiceOrderUpdated, QWidget *parent)
    : GlobalDialog(
        {
            .title = t().images(),
            .width = 900,
            .height = 680,
            .onClose =
                [this] {
                    if (!m_cubit->state().isUploadingOrDeletingImage())
                        closeWithoutResult();
                },
        },
        parent)
    , m_cubit(new ServiceOrderImagesCubit(
          std::move(serviceOrder), *repositories.assets, *repositories.service, this))
    , m_onServiceOrderUpdated(std::move(onServiceOrderUpdated))
{
    setObjectName(QStringLiteral("serviceOrderImagesDialog"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    m_upload = GlobalButtonPrimary::withShortcutHint(t().uploadImages(),
        [this] { startFlow(this, openUploadDialog()); }, ShortcutsHelper::defined().createNew,
        { .icon = KitIcon::add, .autofocus = true });
    m_upload->setObjectName(QStringLiteral("uploadImagesButton"));
    column->addWidget(m_upload, 0, Qt::AlignRight);
    auto *body = new QWidget;
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    column->addWidget(body, 1);
    setContent(content);
    setDialogKeys(shortcutsHandler(ShortcutsHelper::createBindings({
        ShortcutsHelper::defined().createNew.bind([this] { startFlow(this, openUploadDialog()); }),
        ShortcutsHelper::defined().delete_.bind([this] { startFlow(this, deleteShownImage()); }),
    })));
    m_cubit->listen(this,
        [this](const ServiceOrderImagesState &previous, const ServiceOrderImagesState &current) {
            onStateChanged(previous, current);
        });
    render();
}

QCoro::Task<> ServiceOrderImagesDialog::open(QWidget *context,
    ServiceOrderImagesRepositories repositories, ServiceOrder serviceOrder,
    std::function<void(ServiceOrder)> onServiceOrderUpdated)
{
    if (!repositories.assets || !repositories.service)
        co_return;
    auto *dialog = new ServiceOrderImagesDialog(
        std::move(serviceOrder), repositories, std::move(onServiceOrderUpdated), context);
    co_await awaitResult<bool>(dialog);
}

void ServiceOrderImagesDialog::onStateChanged(
    const ServiceOrderImagesState &previous, const ServiceOrderImagesState &current)
{
    const auto &upload = current.uploadImagesState;
    if (upload != previous.uploadImagesState && upload.status == AsyncStatus::complete
        && upload.data && m_onServiceOrderUpdated)
        m_onServiceOrderUpdated(*upload.data);
    const auto &removal = current.deleteImageState;
    if (removal != previous.deleteImageState) {
        const bool busy = removal.status == AsyncStatus::inProgress;
        if (busy != m_overlayShown) {
            m_overlayShown = busy;
            if (busy)
                GlobalLoadingOverlayWidget::of(this).show();
            else
                GlobalLoadingOverlayWidget::of(this).hide();
        }
        if (removal.status == AsyncStatus::error)
            GlobalBanner::showErrorBanner(removal.error.value_or(t().somethingWentWrong()));
        if (removal.status == AsyncStatus::complete && removal.data && m_onServiceOrderUpdated)
            m_onServiceOrderUpdated(*removal.data);
    }
    if (current.images != previous.images)
        render();
}

void ServiceOrderImagesDialog::render()
{
    const auto &images = m_cubit->state().images;
    const bool hadFocus = m_shown && m_shown->isAncestorOf(QApplication::focusWidget());
    delete m_shown;
    m_gallery = nullptr;
    QWidget *shown = nullptr;
    if (images.isError()) {
        // The reason and a way to load again, not an endless indicator.
        auto *error = GlobalErrorWidget::retry(
            [cubit = m_cubit] { startFlow(cubit, cubit->onRetryImages()); },
            t().somethingWentWrong(), { .subtitle = images.error, .showIcon = false });
        error->setObjectName(QStringLiteral("serviceOrderImagesError"));
        shown = error;
    } else if (!images.isComplete()) {
        shown = centredImage(new GlobalWorkingIndicatorWidget(50));
    } else if (images.data->isEmpty()) {
        shown = new GlobalDataEmptyWidget(t().noImagesUploaded(), KitIcon::image);
        m_shownIndex = 0;
    } else {
        // Every load starts at the last image.
        m_shownIndex = int(images.data->size()) - 1;
        auto *gallery = new ServiceOrderImagesGalleryWidget(
            m_shownIndex, [this](int index) { m_shownIndex = index; }, *images.data,
            [this] { startFlow(this, deleteShownImage()); });
        m_gallery = gallery;
        shown = gallery;
    }
    m_shown = shown;
    m_body->addWidget(shown);
    if (hadFocus)
        m_upload->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<> ServiceOrderImagesDialog::deleteShownImage()
{
    if (m_asking || m_cubit->state().isUploadingOrDeletingImage())
        co_return;
    m_asking = true;
    const QPointer<ServiceOrderImagesDialog> self(this);
    // The image shown when the question was asked, whatever moves meanwhile.
    const int index = m_shownIndex;
    const auto sure = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::delete_,
        { .title = t().deleteImage(),
            .bodyText = t().dialogDeleteConfirmationText(t().theImage().toLower()) });
    if (!self)
        co_return;
    m_asking = false;
    if (sure.value_or(false))
        co_await m_cubit->onImageDeleted(index);
}

QCoro::Task<> ServiceOrderImagesDialog::openUploadDialog()
{
    if (m_cubit->state().isUploadingOrDeletingImage())
        co_return;
    co_await ServiceOrderUploadImagesDialog::open(this, m_cubit);
}

ServiceOrderUploadImagesDialog::ServiceOrderUploadImagesDialog(
    ServiceOrderImagesCubit *cubit, QWidget *parent)
    : GlobalDialog(
        {
            .title = t().uploadImages(),
            .width = 500,
            .onClose =
                [this] {
                    if (m_cubit->state().uploadImagesState.status != AsyncStatus::inProgress)
                        closeWithoutResult();
                },
        },
        parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("serviceOrderUploadImagesDialog"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    // The submit button cannot take the focus while nothing is picked: the
    // drop area takes it, so that Enter opens the file dialog.
    m_picker = new GlobalFilePickerWidget({ .autofocus = true,
        .enabledMimeTypes = GlobalFilePickerEnabledMimeTypesENUM::imagesOnly,
        .onFilesChanged =
            [this](const QList<FileReference> &files) {
                if (m_submit)
                    m_submit->setEnabled(!files.isEmpty());
            },
        .maxFileBytes = ServiceOrderImagesCubit::kMaxFileBytes });
    column->addWidget(m_picker);
    m_submit = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .autofocus = true, .expandWidth = true, .disabled = true });
    m_submit->setObjectName(QStringLiteral("uploadImagesSubmit"));
    column->addWidget(m_submit);
    setContent(content);
    setDialogKeys(shortcutsHandler(ShortcutsHelper::createBindings({
        ShortcutsHelper::defined().submit.bind([this] { submit(); }),
        ShortcutsHelper::defined().submitNumpad.bind([this] { submit(); }),
    })));
    m_cubit->listen(this,
        [this](const ServiceOrderImagesState &previous, const ServiceOrderImagesState &current) {
            onStateChanged(previous, current);
        });
}

QCoro::Task<> ServiceOrderUploadImagesDialog::open(QWidget *context, ServiceOrderImagesCubit *cubit)
{
    co_await awaitResult<bool>(new ServiceOrderUploadImagesDialog(cubit, context));
}

void ServiceOrderUploadImagesDialog::submit()
{
    if (m_picker->files().isEmpty()
        || m_cubit->state().uploadImagesState.status == AsyncStatus::inProgress)
        return;
    startFlow(m_cubit, m_cubit->onUploadImages(m_picker->files()));
}

void ServiceOrderUploadImagesDialog::onStateChanged(
    const ServiceOrderImagesState &previous, const ServiceOrderImagesState &current)
{
    // A stored file leaves the list at once: a retry sends only the rest.
    if (current.storedFiles != previous.storedFiles) {
        for (const QString &path : current.storedFiles) {
            const auto &files = m_picker->files();
            for (int i = 0; i < files.size(); ++i) {
                if (files.at(i).path == path) {
                    m_picker->removeFileAt(i);
                    break;
                }
            }
        }
    }
    const auto &upload = current.uploadImagesState;
    if (upload == previous.uploadImagesState)
        return;
    const bool busy = upload.status == AsyncStatus::inProgress;
    if (busy != m_overlayShown) {
        m_overlayShown = busy;
        if (busy)
            GlobalLoadingOverlayWidget::of(this).show();
        else
            GlobalLoadingOverlayWidget::of(this).hide();
    }
    if (upload.status == AsyncStatus::error)
        GlobalBanner::showErrorBanner(upload.error.value_or(t().somethingWentWrong()));
    if (upload.status == AsyncStatus::complete) {
        GlobalBanner::showSuccessBanner(t().imagesUploadedBannerSuccessText());
        closeWith(true);
    }
}
