/*
 * Shows a product's pictures one page at a time above a row of thumbnails, and separately a table
 * of property names and values. Arrow buttons, arrow keys and thumbnail taps lead to goTo(), which
 * sets the current index, slides to the page and repaints the thumbnail frames. The pages are
 * built for one picture size, and a resize that changes this size builds them again, so the index
 * and not a page is what lasts.
 */
#include "ui/display/product_media_widgets.h"

#include "data/models/products/product_addon_model.h"
#include "data/models/products/product_model.h"
#include "l10n/localizations.h"
#include "ui/display/animations.h"
#include "ui/display/dividers.h"
#include "ui/display/images_and_logos.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/page_slide.h"
#include "ui/display/rich_text_builder.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/kit_icon_button.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A thumbnail: the picture framed 2 wide, in the focus colour when current.
class Thumbnail final : public QWidget {
public:
    Thumbnail(const QString &address, std::function<void()> onTap)
        : m_onTap(std::move(onTap))
    {
        auto *column = new QVBoxLayout(this);
        // The picture's 61 and a margin of 2 on each side make the 65 of the widget, so the frame
        // lies round the picture and not over it.
        column->setContentsMargins(2, 2, 2, 2);
        column->addWidget(new GlobalImageWidget(address, 61));
        setFixedSize(65, 65);
        setCursor(Qt::PointingHandCursor);
    }
    void setCurrent(bool current)
    {
        m_current = current;
        // The class is local to this file; the property lets code outside read which thumbnail is
        // current.
        setProperty("current", current);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_current)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(themeColors().focusedBorder(), 2));
        // A pen 2 wide is centred on its path, so the path runs 1 inside the edge and the stroke
        // is not clipped.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 9, 9);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Releasing after a drag off the thumbnail is no tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    bool m_current = false;
};

} // namespace

QString ProductMediaGalleryWidget::label(Move move)
{
    return move == Move::previous ? t().previous() : t().next();
}

QString ProductMediaGalleryWidget::thumbnailAddress(const ProductMedia &media)
{
    // Blanks alone count as no thumbnail, but an address that is used is returned untrimmed.
    return media.thumbnailUrl.trimmed().isEmpty() ? media.mainUrl : media.thumbnailUrl;
}

ProductMediaGalleryWidget::ProductMediaGalleryWidget(
    QList<ProductMedia> media, Args args, QWidget *parent)
    : QWidget(parent)
    , m_media(std::move(media))
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("productMediaGallery"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(t().media());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pictureArea = new QWidget;
    auto *area = new QHBoxLayout(m_pictureArea);
    area->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget;
    // A single picture gets no arrows, and both button pointers stay null.
    if (m_media.size() > 1) {
        m_previous
            = new KitIconButton(KitIcon::chevronLeft, 56, true, [this] { move(Move::previous); });
        m_previous->setToolTip(label(Move::previous));
        m_previous->setAccessibleName(label(Move::previous));
        // A click on the arrow must leave the focus on the gallery, whose handler reads the arrow
        // keys.
        m_previous->setFocusPolicy(Qt::NoFocus);
        area->addWidget(m_previous, 0, Qt::AlignVCenter);
    }
    area->addWidget(m_pages, 1);
    if (m_media.size() > 1) {
        m_next = new KitIconButton(KitIcon::chevronRight, 56, true, [this] { move(Move::next); });
        m_next->setToolTip(label(Move::next));
        m_next->setAccessibleName(label(Move::next));
        m_next->setFocusPolicy(Qt::NoFocus);
        area->addWidget(m_next, 0, Qt::AlignVCenter);
    }
    column->addWidget(m_pictureArea, 1);
    column->addWidget(new GlobalHDividerWidget);
    auto *thumbs = new QHBoxLayout;
    thumbs->setContentsMargins(0, 36, 0, 36);
    thumbs->setSpacing(8);
    thumbs->addStretch();
    for (int i = 0; i < m_media.size(); ++i) {
        auto *thumb = new Thumbnail(thumbnailAddress(m_media.at(i)), [this, i] { goTo(i); });
        m_thumbnails << thumb;
        thumbs->addWidget(thumb);
    }
    thumbs->addStretch();
    column->addLayout(thumbs);
    m_slide = new PageSlide(m_pictureArea);
    // The area has no real size yet, so this first build is provisional; resizeEvent() builds the
    // pages again when the side comes out different.
    renderPages();
    renderThumbnails();
    addKeyHandler(this, [this](const QKeyEvent &event) {
        const auto kind = keyEventKind(event);
        // Repeats count too, so holding an arrow key goes on through the pictures.
        if (kind != KeyEventKind::down && kind != KeyEventKind::repeat)
            return KeyResult::ignored;
        if (event.modifiers() & Qt::ControlModifier)
            return KeyResult::ignored;
        if (isArrowLeft(event)) {
            move(Move::previous);
            return KeyResult::handled;
        }
        if (isArrowRight(event)) {
            move(Move::next);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
}

// Hides QWidget::move() for calls through this class. Both ends wrap: with 3 pictures next goes 0,
// 1, 2, 0, and previous from 0 goes to 2 unless onBackFromFirst takes over.
void ProductMediaGalleryWidget::move(Move move)
{
    const int last = int(m_media.size()) - 1;
    if (move == Move::previous) {
        if (m_index > 0)
            goTo(m_index - 1);
        else if (m_args.onBackFromFirst)
            m_args.onBackFromFirst();
        else
            goTo(last);
        return;
    }
    goTo(m_index < last ? m_index + 1 : 0);
}

void ProductMediaGalleryWidget::goTo(int index)
{
    // An index out of range changes nothing, neither the page nor the frames.
    if (index < 0 || index >= m_media.size())
        return;
    const int from = m_index;
    m_index = index;
    slideTo(from, index);
    renderThumbnails();
}

QVariantAnimation *ProductMediaGalleryWidget::pageAnimation() const
{
    return m_slide->animation();
}

void ProductMediaGalleryWidget::slideTo(int from, int to)
{
    if (from == to) {
        m_pages->setCurrentIndex(to);
        return;
    }
    // The direction follows the indexes and not the arrow: next from the last of 3 pictures goes
    // from 2 to 0 and slides with -1.
    m_slide->slide(
        m_pages, [this, to] { m_pages->setCurrentIndex(to); }, to > from ? 1 : -1);
}

void ProductMediaGalleryWidget::renderThumbnails()
{
    // The cast holds because the constructor alone fills this list, and with Thumbnail objects.
    for (int i = 0; i < m_thumbnails.size(); ++i)
        static_cast<Thumbnail *>(m_thumbnails.at(i))->setCurrent(i == m_index);
}

void ProductMediaGalleryWidget::renderPages()
{
    // Inset 20; at most 80 % of the width, between 40 and the smaller of
    // 80 % of the height and 600 high (square pictures take the smaller).
    const QSize room = m_pictureArea->size();
    // An area of 1000 x 500 gives high = 400 and side = min(800, 400) - 40 = 360, which with the
    // inset of 20 on both sides takes 400. A tiny area still gives 40.
    const int high = std::max(40, std::min(int(room.height() * 0.8), 600));
    const int side = std::max(40, std::min(int(room.width() * 0.8), high) - 40);
    // Most steps of a resize that is bound by the other dimension leave the side as it was, and
    // the pictures need not be made again. The first call gets past this because m_pictureSide
    // starts at 0 and side is at least 40.
    if (side == m_pictureSide && m_pages->count() == m_media.size())
        return;
    m_pictureSide = side;
    while (m_pages->count() > 0) {
        QWidget *page = m_pages->widget(0);
        // removeWidget() does not delete the page, so that is done here, once control is back in
        // the event loop.
        m_pages->removeWidget(page);
        page->deleteLater();
    }
    for (const ProductMedia &entry : std::as_const(m_media)) {
        auto *page = new QWidget;
        auto *box = new QVBoxLayout(page);
        box->setContentsMargins(20, 20, 20, 20);
        box->addWidget(new GlobalImageWidget(entry.mainUrl, side), 0, Qt::AlignCenter);
        m_pages->addWidget(page);
    }
    // The refilled stack would otherwise show its first page and not the current picture.
    m_pages->setCurrentIndex(m_index);
}

void ProductMediaGalleryWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs at every show, so a gallery that was hidden takes the focus again when it comes back.
    if (m_args.autofocus)
        setFocus(Qt::OtherFocusReason);
}

void ProductMediaGalleryWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    renderPages();
}

QString ProductPropertiesWidget::valueText(const ProductProperty &property)
{
    // A text that is present but empty counts as absent, and the option's name is shown.
    if (property.propertyText && !property.propertyText->isEmpty())
        return *property.propertyText;
    return property.propertyOptionName;
}

ProductPropertiesWidget::ProductPropertiesWidget(
    const QList<ProductProperty> &properties, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("productProperties"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 0);
    QList<std::pair<QWidget *, QWidget *>> entries;
    for (const ProductProperty &p : properties) {
        QWidget *key = kitText(p.propertyName, TextStyleRole::bodySmall,
            SpanStyle { .color = themeColors().onBackgroundMedium });
        QWidget *value
            = kitText(valueText(p), TextStyleRole::bodySmall, SpanStyle { .weight = 500 });
        entries.append(std::make_pair(key, value));
    }
    column->addWidget(new GlobalIntrinsicKeyValuesWidget(
        { .entries = entries, .columnGap = 36, .rowSpacing = 16 }));
    column->addStretch();
}
