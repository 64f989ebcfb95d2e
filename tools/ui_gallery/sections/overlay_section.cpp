// What floats over a page and what stands where a list would be: the
// loading overlay with a long text, the working widget, the field-error
// box under a field, the error panel, the empty state, the information
// lines of each kind and the information box with the focus.

#include "gallery_sections.h"
#include "sections/gallery_focus.h"

#include "l10n/localizations.h"
#include "ui/overlay/global_floating_box.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Builds two gallery pages, one for overlays and floating boxes and one for status displays. Both
// add titled samples to a GalleryPage and finish with take(), which hands over the built widget.
// Texts come from the localizations, and the buttons' actions are empty functions, so pressing
// them changes nothing. This helper makes the wrapped body text used inside the samples.
QLabel *body(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    setTextStyle(label, TextStyleRole::bodyMedium);
    return label;
}

QWidget *overlays()
{
    GalleryPage page(QStringLiteral("Loading overlay and floating boxes"));
    auto *covered = new QWidget;
    covered->setFixedSize(420, 220);
    auto *coveredColumn = new QVBoxLayout(covered);
    coveredColumn->addWidget(body(t().noInternetConnectionDialogText()));
    auto *coveredField = new QLineEdit(t().reference());
    coveredField->setAccessibleName(t().reference());
    coveredColumn->addWidget(coveredField);
    // The overlay wraps the fixed 420 by 220 content, so it covers that area and not the whole
    // page. The wrapper is what goes on the page, with the content inside it.
    auto *overlay = GlobalLoadingOverlayWidget::contained(covered);
    // Two texts are joined with a space to get a message long enough to wrap.
    overlay->state().show(t().loadingText() + u' ' + t().noInternetConnectionDialogText());
    page.add(QStringLiteral("overlay showing"), overlay);
    page.add(QStringLiteral("working"), new GlobalWorkingWidget(t().loadingText()));

    auto *fieldHolder = new QWidget;
    // There is no layout here: the field is placed by hand, 44 high in a holder of 110, which
    // leaves 66 below it for the error box.
    fieldHolder->setFixedSize(360, 110);
    auto *field = new QLineEdit(QStringLiteral("12,5x"), fieldHolder);
    field->setGeometry(0, 0, 300, 44);
    field->setAccessibleName(t().amount());
    // Nothing validates the text here, so the error mark is set by hand, and the box is made and
    // shown separately below.
    field->setProperty("error", true);
    auto *error = globalFieldErrorOverlayEntry(field, t().fieldIsRequired());
    error->show();
    page.add(QStringLiteral("field error box"), fieldHolder);
    return page.take();
}

QWidget *statusDisplays()
{
    GalleryPage page(QStringLiteral("Status displays"));
    page.add(QStringLiteral("error, retry"),
        GlobalErrorWidget::retry(
            [] {}, t().somethingWentWrong(), { .subtitle = t().noInternetConnectionDialogText() }));
    page.add(QStringLiteral("error, two actions, no icon"),
        new GlobalErrorWidget(t().somethingWentWrong(), std::nullopt,
            { { t().retry(), [] {}, false, true }, { t().delete_(), [] {}, true } }, false));
    page.add(QStringLiteral("empty, actions"),
        new GlobalDataEmptyWidget(t().noneFound(), KitIcon::search,
            { { ShortcutsHelper::defined().createNew.label(), t().createNew(), [] {} },
                { std::nullopt, t().resetSearch(), [] {} } }));
    page.add(QStringLiteral("empty, no icon"), new GlobalDataEmptyWidget(t().noneFound()));
    // Adds one line per listed type, titled with the type's own name; a new type has to be added
    // to this list to appear.
    for (GlobalInfoWidgetTypeENUM type :
        { GlobalInfoWidgetTypeENUM::success, GlobalInfoWidgetTypeENUM::info,
            GlobalInfoWidgetTypeENUM::warning, GlobalInfoWidgetTypeENUM::error }) {
        page.add(globalInfoWidgetTypeName(type), new GlobalInfoWidget(type, t().confirm()));
    }
    auto *box = new GlobalInfoBoxWidget({ body(t().customer()), body(t().orderNumber()) },
        { .onTap = [] {}, .shortcutDescription = t().edit() });
    page.add(QStringLiteral("info box, focused"), box);
    QWidget *built = page.take();
    // The focus is asked for after take(), since it needs the finished page as well as the box
    // inside it. The pointer to the box is still good, as the page holds it.
    GalleryFocus::when(built, box->box());
    return built;
}
} // namespace

QList<GallerySection> overlayGallerySections()
{
    return {
        { QStringLiteral("overlay"), QStringLiteral("Overlay and floating boxes"), overlays },
        { QStringLiteral("status"), QStringLiteral("Status displays"), statusDisplays },
    };
}
