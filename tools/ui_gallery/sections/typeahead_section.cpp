// The type-ahead search field in its states: with the product search's
// hint and a keycap, with a label and the required mark, outlined, and
// focused. The fields search nothing here.

#include "gallery_sections.h"
#include "sections/gallery_focus.h"

#include "l10n/localizations.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/typeahead/global_type_ahead_search_field_widget.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QLineEdit>

namespace {
// Takes the arguments by value so they can be moved into the widget. The minimum width keeps short
// and long hints from giving differently narrow fields. The result has no parent until it is added
// to a page.
GlobalTypeAheadSearchFieldWidget *field(GlobalTypeAheadSearchFieldWidget::Args args)
{
    auto *made = new GlobalTypeAheadSearchFieldWidget(std::move(args));
    made->setMinimumWidth(360);
    return made;
}

QWidget *typeahead()
{
    GalleryPage page(QStringLiteral("Type-ahead search"));
    page.add(QStringLiteral("product search, keycap"),
        field({ .hintText = t().productSearchHintText(),
            .shortcutHint = GlobalShortcutHintTextWidget::add() }));
    // Kept in a variable so that its inner line edit can be reached once the page is complete.
    auto *focused = field({ .hintText = t().customerSearchHintText(),
        .labelText = QStringLiteral("Customer"),
        .isRequired = true });
    page.add(QStringLiteral("label, required, focused"), focused);
    page.add(QStringLiteral("outlined"),
        field({ .hintText = t().productSearchHintText(), .outlined = true }));
    auto *typed = field({ .hintText = t().productSearchHintText() });
    // The text is set after construction, as it is not part of the arguments used here.
    typed->setText(QStringLiteral("Ullsokker"));
    page.add(QStringLiteral("with text"), typed);
    QWidget *result = page.take();
    // Focus is aimed at the line edit inside the search field, not at the composite widget around
    // it.
    GalleryFocus::when(result, focused->searchField()->lineEdit());
    return result;
}
} // namespace

QList<GallerySection> typeaheadGallerySections()
{
    return { { QStringLiteral("typeahead"), QStringLiteral("Type-ahead search"), typeahead } };
}
