#pragma once
// A product's pictures over the sale, titled with the product's name. The
// media list is asked once per opening, when the dialog starts; a failed
// request leaves the dialog without pictures and without an error text.
//
//   startFlow(this, ProductImageGalleryDialog::show(this, repository, item.name, item.productUid));

#include <QCoroTask>
#include <QPointer>

#include "ui/dialogs/global_dialog.h"

class ProductMediaGalleryWidget;
class ProductRepository;
class QStackedWidget;

class ProductImageGalleryDialog : public GlobalDialog {
    Q_OBJECT
public:
    ProductImageGalleryDialog(
        ProductRepository &repository, QString name, QString productUid, QWidget *parent = nullptr);

    // Completes when the dialog has closed.
    static QCoro::Task<> show(
        QPointer<QWidget> context, ProductRepository *repository, QString name, QString productUid);

    // What the dialog shows now: "loading", "gallery" or "empty".
    QString shownPage() const;
    ProductMediaGalleryWidget *gallery() const { return m_gallery; }

private:
    QCoro::Task<> load(ProductRepository *repository, QString productUid);

    QStackedWidget *m_pages = nullptr;
    ProductMediaGalleryWidget *m_gallery = nullptr;
};
