#pragma once
// A product's pictures one at a time with their thumbnails (the card's
// media tab, the sale's picture dialog), and the table of its properties.
//
//   auto *gallery = new ProductMediaGalleryWidget(media, { .autofocus = true });
//   auto *card = new ProductMediaGalleryWidget(media, { .onBackFromFirst = refocusTabBar });

#include "data/models/products/product_addon_model.h"
#include "data/models/products/product_model.h"

#include <QList>
#include <QWidget>

#include <functional>

class KitIconButton;
class PageSlide;
class QStackedWidget;
class QVariantAnimation;

class ProductMediaGalleryWidget final : public QWidget {
    Q_OBJECT
public:
    enum class Move { previous, next };
    static QString label(Move move);

    struct Args {
        bool autofocus = false;
        // Previous on the first picture runs this (and stays) when given;
        // without it previous goes round to the last.
        std::function<void()> onBackFromFirst = {};
    };
    // At least one entry: callers show their own empty text instead.
    ProductMediaGalleryWidget(QList<ProductMedia> media, Args args, QWidget *parent = nullptr);

    int currentIndex() const { return m_index; }
    void move(Move move);
    void goTo(int index);
    // The thumbnail's address: the thumbnail, else the main picture.
    static QString thumbnailAddress(const ProductMedia &media);
    KitIconButton *previousButton() const { return m_previous; }
    KitIconButton *nextButton() const { return m_next; }
    QList<QWidget *> thumbnails() const { return m_thumbnails; }
    // The page area's move to the current picture (300 ms, linear), for
    // checks of its run.
    QVariantAnimation *pageAnimation() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void renderThumbnails();
    void renderPages();
    void slideTo(int from, int to);

    QList<ProductMedia> m_media;
    Args m_args;
    int m_index = 0;
    int m_pictureSide = 0;
    QStackedWidget *m_pages;
    PageSlide *m_slide = nullptr; // the two pages in motion, drawn over the area
    QWidget *m_pictureArea;
    KitIconButton *m_previous = nullptr;
    KitIconButton *m_next = nullptr;
    QList<QWidget *> m_thumbnails;
};

// Name and value per property (the text when present, else the option name).
class ProductPropertiesWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ProductPropertiesWidget(
        const QList<ProductProperty> &properties, QWidget *parent = nullptr);
    static QString valueText(const ProductProperty &property);
};
