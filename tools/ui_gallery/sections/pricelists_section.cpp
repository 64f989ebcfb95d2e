// The price lists page and the editor's dialogs. Mostly linked to no
// backend: the lists show their failure line, the editor is drawn over a
// state of its own with pending changes. One editor reads the demo summer
// prices from the in-process stand-in and has a price typed into a row.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/price_repository.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/products/pricelists/pricelist_open_dialog.h"
#include "features/products/pricelists/pricelist_search.h"
#include "features/products/pricelists/pricelist_small_dialogs.h"
#include "features/products/pricelists/pricelists_page.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace {

// Builds the price list widgets shown in the gallery, one factory per section, over a single set
// of API clients and one repository that they share. gallery() makes that set on first use.
// editorState() writes a list with pending changes by hand and seeds the editor directly and the
// small dialogs through editorCubit(). The editor with a typed price starts from a list uid alone
// and waits for its rows before it types. The clients are declared before the repository because
// members are initialised in that order and the repository is built from them.
struct GalleryPrices {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    PriceRepository prices { *clients->coreApi };
};

// Made on the first call and not deleted, so a widget still alive while the program exits does not
// lose the repository under it.
GalleryPrices &gallery()
{
    static auto *all = new GalleryPrices;
    return *all;
}

// The index settles uids, name and SKU: 1 gives gallery-price-1, Sykkelhjelm Aero and 10007. Equal
// indexes therefore give equal uids, and pending changes are filed under the price uid.
PricelistPrice price(int i, qint64 amount, QTime at)
{
    PricelistPrice p;
    p.priceUid = QStringLiteral("gallery-price-%1").arg(i);
    p.productUid = QStringLiteral("gallery-product-%1").arg(i);
    p.productName
        = i % 2 ? QStringLiteral("Sykkelhjelm Aero") : QStringLiteral("Letto jakke herre");
    p.productSku = QString::number(10000 + i * 7);
    p.price = amount;
    p.productRecommendedDizevaPrice = amount + 10000;
    p.fromDate = QDateTime(QDate(2026, 6, 1), at);
    p.brand.brandUid = QStringLiteral("demo-brand-bergans");
    p.brand.name = QStringLiteral("Bergans");
    return p;
}

// Each call builds the same rows and uids again, so rows taken from one call match the state that
// another call put into a cubit.
PricelistOpenState editorState()
{
    Pricelist list;
    list.pricelistUid = QStringLiteral("gallery-pricelist");
    list.name = QStringLiteral("Sommerpriser 2026");
    list.createdAt = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    QList<PricelistPrice> prices;
    // Row 0 gets a price of zero, row 1 gets 50900 from 06:00 and row 2 gets 51900 from midnight.
    for (int i = 0; i < 6; ++i)
        prices << price(i, i == 0 ? 0 : 49900 + i * 1000, i % 2 ? QTime(6, 0) : QTime(0, 0));
    PricelistOpenState s;
    s.data = AsyncData<PricelistOpenData>::complete(PricelistOpenData::of(list, prices));
    // Row 1 changes its price alone, from 50900 to 45900, and row 2 its start alone, from 1 June
    // to 1 July. The time in each entry repeats the time of its date.
    s.pricesFormData.put(prices[1].priceUid, { 45900, prices[1].fromDate, QTime(6, 0) });
    s.pricesFormData.put(prices[2].priceUid,
        { prices[2].price, QDateTime(QDate(2026, 7, 1), QTime(0, 0)), QTime(0, 0) });
    return s;
}

PricelistOpenCubit *editorCubit(QObject *owner)
{
    return new PricelistOpenCubit(
        gallery().prices, QStringLiteral("gallery-pricelist"), editorState(), owner);
}

// The second row's price typed over, its field holding the focus.
QWidget *editorWithATypedPrice()
{
    return gallery_backend::linked([] {
        auto *dialog = new PricelistOpenDialog(
            { .prices = &gallery().prices }, QStringLiteral("demo-pricelist-1"));
        dialog->resize(1300, 720);
        // The check below can run after the dialog is gone. The guarded pointer is null by then,
        // and the check ends with true instead of touching it.
        QPointer<PricelistOpenDialog> at(dialog);
        // The flag has to outlive one run of the check and be the same one in copies of the
        // lambda, hence the shared pointer.
        auto typed = std::make_shared<bool>(false);
        gallery_backend::whenReady(dialog, [at, typed] {
            if (!at)
                return true;
            // False means not ready yet. The row at index 1 is typed into, so the list has to be
            // loaded and on screen first.
            if (!at->isVisible() || !at->prices() || at->prices()->state().result.items.size() < 3)
                return false;
            auto *rows = at->table()->findChild<PagedRowsView *>();
            if (!rows)
                return false;
            if (*typed) {
                // The typed row grows to hold its struck price over the
                // fields once the list has laid its rows out again: the
                // picture is of that layout, not of the one before it.
                GlobalListItem *live = rows->liveRow();
                // Without a live row there is nothing to wait for. Otherwise a row 60 high whose
                // editor asks for 90 is not ready, and at 90 it is.
                return !live
                    || rows->visualRect(rows->model()->index(1, 0)).height()
                    >= live->sizeHint().height();
            }
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(at->window());
            QT_WARNING_POP
            rows->setFocus(Qt::TabFocusReason);
            rows->moveCurrentRow(1);
            // Asked after the row move, since that is what puts the focus into a field. If the
            // focus is on something other than a line edit, nothing is typed.
            if (auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
                // insert() replaces the selection, so the old price goes instead of being joined
                // to the new one.
                line->selectAll();
                line->insert(QStringLiteral("1299,50"));
            }
            *typed = true;
            // Not finished yet: a later run has to see the flag and measure the new layout.
            return false;
        });
        return static_cast<QWidget *>(dialog);
    });
}

} // namespace

QList<GallerySection> pricelistsGallerySections()
{
    return {
        { QStringLiteral("pricelists-page"), QStringLiteral("Price lists page"),
            [] {
                auto *page = new PricelistsPage({ .prices = &gallery().prices });
                page->resize(1200, 700);
                return static_cast<QWidget *>(page);
            } },
        { QStringLiteral("pricelist-create-dialog"), QStringLiteral("Create price list, loading"),
            [] { return static_cast<QWidget *>(new PricelistCreateDialog(gallery().prices)); } },
        { QStringLiteral("pricelist-editor"), QStringLiteral("Price list editor, pending changes"),
            [] {
                // The state handed over as the last argument brings the rows and their pending
                // changes.
                auto *dialog = new PricelistOpenDialog({ .prices = &gallery().prices },
                    QStringLiteral("gallery-pricelist"), editorState());
                dialog->resize(1300, 720);
                return static_cast<QWidget *>(dialog);
            } },
        { QStringLiteral("pricelist-editor-typed"),
            QStringLiteral("Price list editor, a price typed into a row"),
            [] { return editorWithATypedPrice(); } },
        { QStringLiteral("pricelist-set-price-dialog"), QStringLiteral("Set price of marked"),
            [] {
                // The cubit must exist before the dialog that takes it, so a plain object owns it
                // at first. Once that object is a child of the dialog, both are deleted along with
                // it.
                auto *owner = new QObject;
                // mid(1, 2) picks rows 1 and 2, the two that already have pending changes.
                auto *d = new PricelistOpenSetPriceOfSelectedDialog(
                    editorCubit(owner), editorState().data.data->prices.mid(1, 2));
                owner->setParent(d);
                return static_cast<QWidget *>(d);
            } },
        { QStringLiteral("pricelist-set-from-date-dialog"),
            QStringLiteral("Set valid from of marked"),
            [] {
                auto *owner = new QObject;
                auto *d = new PricelistOpenSetFromDateOfSelectedDialog(
                    editorCubit(owner), editorState().data.data->prices.mid(1, 2));
                owner->setParent(d);
                return static_cast<QWidget *>(d);
            } },
        { QStringLiteral("pricelist-rename-dialog"), QStringLiteral("Rename price list"),
            [] {
                auto *owner = new QObject;
                auto *d = new PricelistOpenEditNameDialog(editorCubit(owner));
                owner->setParent(d);
                return static_cast<QWidget *>(d);
            } },
    };
}
