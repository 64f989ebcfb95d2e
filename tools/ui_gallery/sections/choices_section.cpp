// Check boxes, check-box and radio tiles, and segmented buttons in their
// states. Every example is live: its change sets its own value.

#include "gallery_sections.h"
#include "sections/gallery_focus.h"

#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/choices/global_radio_list_tile_widget.h"
#include "ui/widgets/choices/global_segmented_radio_buttons_widget.h"

#include <QVBoxLayout>
#include <QWidget>

namespace {
// Makes three pages of choice widgets that react to clicks. The helpers build one widget each, or
// a group for the radio tiles, and connect its change signal or callback to its own setter, so a
// click is written back as the new value. A page function adds the widgets with a caption to a
// GalleryPage, takes the finished page out, and then names the widget that is to have the focus.
// That widget is therefore kept in a variable while the page is filled.
GlobalCheckboxWidget *checkbox(GlobalCheckboxWidget::Args args)
{
    auto *box = new GlobalCheckboxWidget(std::move(args));
    // Sends the starting value through the same setter that the clicks use.
    box->setValue(box->value());
    QObject::connect(box, &QAbstractButton::clicked, box, [box] { box->setValue(!box->value()); });
    return box;
}

GlobalCheckboxListTileWidget *tile(GlobalCheckboxListTileWidget::Args args)
{
    auto *tile = new GlobalCheckboxListTileWidget(std::move(args));
    tile->setMinimumWidth(320);
    // The clicks come from the inner button, not from the tile around it. The value may be unset,
    // and comparing with true covers that: unset and false both become true, and true becomes
    // false, so a mixed tile turns checked at the first click and clicks never make it mixed
    // again.
    QObject::connect(tile->tile(), &QAbstractButton::clicked, tile,
        [tile] { tile->setValue(tile->value() != true); });
    return tile;
}

QWidget *radios(bool dense, int selected)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // On the heap because each callback keeps the pointer: the first tile is made while the list
    // is still empty, yet its callback must later reach the tiles added after it.
    auto *tiles = new QList<GlobalRadioListTileWidget<int> *>;
    const QStringList titles { QStringLiteral("Receipt printer"), QStringLiteral("Label printer"),
        QStringLiteral("No printer") };
    for (int i = 0; i < titles.size(); ++i) {
        auto *radio = new GlobalRadioListTileWidget<int>({ .title = titles.at(i),
            .value = i,
            .groupValue = selected,
            .onChanged =
                [tiles](const int &value) {
                    // Every tile gets the new group value, including those not clicked. Choosing
                    // "Label printer" sends 1 to all three, so the tile that was chosen before can
                    // clear itself.
                    for (auto *t : *tiles)
                        t->setGroupValue(value);
                },
            .dense = dense });
        radio->setMinimumWidth(320);
        *tiles << radio;
        column->addWidget(radio);
    }
    // The list is no QObject and has no parent, so it is freed when the box goes. It holds plain
    // pointers; the tiles themselves belong to the box through its layout.
    QObject::connect(box, &QObject::destroyed, [tiles] { delete tiles; });
    return box;
}

// T cannot be deduced from a nested type such as Args, so callers write segments<int>. An
// onChanged passed in args is replaced.
template <class T>
GlobalSegmentedRadioButtonsWidget<T> *segments(
    typename GlobalSegmentedRadioButtonsWidget<T>::Args args)
{
    // The callback must be in args before the row exists, yet has to reach that row. It shares
    // this holder, which is null until the row is made, so the callback must not run during
    // construction.
    auto holder = std::make_shared<GlobalSegmentedRadioButtonsWidget<T> *>(nullptr);
    args.onChanged = [holder](const T &value) { (*holder)->setGroupValue(value); };
    auto *row = new GlobalSegmentedRadioButtonsWidget<T>(std::move(args));
    *holder = row;
    row->setMinimumWidth(320);
    return row;
}

QWidget *checkboxes()
{
    GalleryPage page(QStringLiteral("Check boxes"));
    page.add(QStringLiteral("unchecked"), checkbox({ .label = QStringLiteral("Print receipt") }));
    page.add(QStringLiteral("checked"),
        checkbox({ .label = QStringLiteral("Print receipt"), .value = true }));
    auto *focused = checkbox({ .label = QStringLiteral("Send by e-mail"), .value = true });
    page.add(QStringLiteral("focused"), focused);
    page.add(QStringLiteral("caption first"),
        checkbox({ .label = QStringLiteral("Show prices with VAT"), .checkboxFirst = false }));
    page.add(QStringLiteral("disabled"),
        checkbox({ .label = QStringLiteral("Locked by the store"), .disabled = true }));
    page.add(QStringLiteral("disabled, checked"),
        checkbox(
            { .label = QStringLiteral("Locked by the store"), .value = true, .disabled = true }));
    auto *cut = checkbox({ .label
        = QStringLiteral("A caption far too long for its place is cut after its one line") });
    // The fixed width is narrower than the caption, which forces the cut.
    cut->setFixedWidth(240);
    page.add(QStringLiteral("cut caption"), cut);
    QWidget *result = page.take();
    GalleryFocus::when(result, focused);
    return result;
}

QWidget *listTiles()
{
    GalleryPage page(QStringLiteral("Check-box and radio tiles"));
    page.add(QStringLiteral("unchecked"), tile({ .title = QStringLiteral("Include archived") }));
    page.add(QStringLiteral("checked"),
        tile({ .title = QStringLiteral("Include archived"), .value = true }));
    page.add(
        QStringLiteral("dense"), tile({ .title = QStringLiteral("Dense tile"), .dense = true }));
    auto *focused = tile({ .title = QStringLiteral("Focused tile"), .value = true });
    page.add(QStringLiteral("focused"), focused);
    page.add(QStringLiteral("disabled"),
        tile({ .title = QStringLiteral("Locked by the store"), .value = true, .disabled = true }));
    // An unset value together with tristate gives the mixed state.
    page.add(QStringLiteral("mixed, sub-tiles hidden"),
        tile({ .title = QStringLiteral("All stores"),
            .value = std::nullopt,
            .tristate = true,
            .children = { tile({ .title = QStringLiteral("Oslo") }) } }));
    // The parent is checked although "Bergen" is not: tile() connects a tile only to its own
    // value, so parent and sub-tiles change independently.
    page.add(QStringLiteral("with sub-tiles"),
        tile({ .title = QStringLiteral("All stores"),
            .value = true,
            .tristate = true,
            .children = { tile({ .title = QStringLiteral("Oslo"), .value = true }),
                tile({ .title = QStringLiteral("Bergen") }) } }));
    page.add(QStringLiteral("radio tiles"), radios(false, 1));
    page.add(QStringLiteral("radio tiles, dense"), radios(true, 2));
    QWidget *result = page.take();
    // The focus goes to the inner button, the same one whose clicks tile() listens to.
    GalleryFocus::when(result, focused->tile());
    return result;
}

QWidget *segmented()
{
    GalleryPage page(QStringLiteral("Segmented buttons"));
    page.add(QStringLiteral("two options"),
        segments<int>({ .groupValue = 0,
            .options = { { 0, QStringLiteral("Person") }, { 1, QStringLiteral("Company") } } }));
    auto *focused = segments<int>({ .groupValue = 1,
        .options = { { 0, QStringLiteral("Gift card") }, { 1, QStringLiteral("Credit note") },
            { 2, QStringLiteral("Voucher") } } });
    page.add(QStringLiteral("three options, focused"), focused);
    // No option matches an unset group value. Once an option is chosen, this callback has no way
    // back to none.
    page.add(QStringLiteral("none selected"),
        segments<int>({ .groupValue = std::nullopt,
            .options = { { 0, QStringLiteral("Pick up") }, { 1, QStringLiteral("Deliver") } } }));
    QWidget *result = page.take();
    // "Credit note" is selected and "Voucher" gets the focus, so the two states can be seen on
    // different segments.
    GalleryFocus::when(result, focused->segment(2));
    return result;
}
} // namespace

QList<GallerySection> choicesGallerySections()
{
    return {
        { QStringLiteral("choices-checkboxes"), QStringLiteral("Check boxes"), checkboxes },
        { QStringLiteral("choices-tiles"), QStringLiteral("Check-box and radio tiles"), listTiles },
        { QStringLiteral("choices-segmented"), QStringLiteral("Segmented buttons"), segmented },
    };
}
