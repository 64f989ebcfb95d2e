// Form tiles, sections, the stepper and the deferred builder in their
// states, and the tile's placeholder in every language of the catalogue.

#include "gallery_sections.h"
#include "sections/gallery_focus.h"

#include "foundation/exceptions.h"
#include "l10n/localizations.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/global_form_list_tile_widget.h"
#include "ui/widgets/forms/global_form_section_widget.h"
#include "ui/widgets/forms/global_future_builder_widget.h"
#include "ui/widgets/forms/global_stepper_widget.h"

#include <QCoroSignal>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <chrono>

namespace {
using Tile = GlobalFormListTileWidget<QString>;

// Has the shape a tile expects of its valueBuilder, so it is passed by name below. The deferred
// builder uses it too, to show its finished value.
QWidget *textValue(const QString &text)
{
    return FormListTileBase::valueText(text);
}

// Builds a tile without a parent; the page or section it is handed to has to place it. The minimum
// width keeps a tile with little or no text as wide as the others.
Tile *tile(Tile::Args args)
{
    auto *tile = new Tile(std::move(args));
    tile->setMinimumWidth(320);
    return tile;
}

QWidget *formTiles()
{
    GalleryPage page(QStringLiteral("Form tiles"));
    page.add(QStringLiteral("read-only, no value"), tile({ .label = QStringLiteral("Customer") }));
    // The empty onTap does nothing when run, but its presence is what sets this picker apart from
    // the read-only tile above.
    page.add(QStringLiteral("picker, no value"),
        tile({ .label = QStringLiteral("Customer"), .onTap = [] {}, .valueBuilder = textValue }));
    page.add(QStringLiteral("picker with a value"),
        tile({ .label = QStringLiteral("Customer"),
            .value = QStringLiteral("Kari Nordmann"),
            .onTap = [] {},
            .valueBuilder = textValue }));
    // Kept in a variable because its box is needed again at the end, once the page has been taken.
    auto *focused = tile({ .label = QStringLiteral("Delivery address"),
        .value = QStringLiteral("Storgata 1, 0155 Oslo"),
        .onTap = [] {},
        .valueBuilder = textValue });
    page.add(QStringLiteral("focused"), focused);
    page.add(QStringLiteral("no label"),
        tile({ .value = QStringLiteral("Bikes"), .onTap = [] {}, .valueBuilder = textValue }));
    for (const QString &language : applicationSupportedLocales()) {
        if (language == QLatin1String("no"))
            continue; // Nynorsk is served as "nn" too
        // The text is looked up by language code and not through t(), so each tile shows its own
        // language whatever the application runs in. The value is left out, since the placeholder
        // stands in for a missing one.
        page.add(QStringLiteral("placeholder, %1").arg(language),
            tile({ .label = QStringLiteral("Product group"),
                .placeholder = lookupAppLocalizations(language)->noneSelected(),
                .onTap = [] {},
                .valueBuilder = textValue }));
    }
    QWidget *result = page.take();
    // This comes after take() because it needs the finished page as well as the box inside it.
    GalleryFocus::when(result, focused->box());
    return result;
}

QWidget *sectionsAndStepper()
{
    GalleryPage page(QStringLiteral("Sections and stepper"));
    auto *edit = new QPushButton(QStringLiteral("Edit"));
    // Qt lets an auto-default button in a dialog answer the Enter key; this switches that off
    // wherever the section is placed.
    edit->setAutoDefault(false);
    auto *chip = new QLabel(QStringLiteral("Home delivery"));
    setTextStyle(chip, TextStyleRole::bodySmall);
    // The section gets its chip, button and tiles in one argument. One tile has no value and the
    // other has one, so both forms are seen inside a section.
    page.add(QStringLiteral("section"),
        new GlobalFormSectionWidget({ .title = QStringLiteral("Delivery"),
            .chip = chip,
            .actions = { edit },
            .children = { tile({ .label = QStringLiteral("Address"),
                              .onTap = [] {},
                              .valueBuilder = textValue }),
                tile({ .label = QStringLiteral("Time slot"),
                    .value = QStringLiteral("Tomorrow 10–12"),
                    .onTap = [] {},
                    .valueBuilder = textValue }) } }));
    page.add(QStringLiteral("section, flush"),
        new GlobalFormSectionWidget({ .title = QStringLiteral("Notes"),
            .children = { new QLabel(QStringLiteral("Children start under the title.")) },
            .flush = true }));
    // Both steppers share this list and differ only in activeStep, which counts from zero: 1 makes
    // "Service" the current step and leaves "Customer" behind it.
    const QList<GlobalStepperStepItem> steps {
        { KitIcon::person, QStringLiteral("Customer"), QStringLiteral("Who brings it in") },
        { KitIcon::build, QStringLiteral("Service"), QStringLiteral("What to repair") },
        { KitIcon::check, QStringLiteral("Confirm"), QStringLiteral("Check and save") },
    };
    page.add(QStringLiteral("stepper, first step"),
        new GlobalStepperWidget({ .activeStep = 0, .steps = steps }));
    page.add(QStringLiteral("stepper, second step"),
        new GlobalStepperWidget({ .activeStep = 1, .steps = steps }));
    return page.take();
}

using Result = std::optional<QString>;

// Gives the loading state a task that stays suspended. The silent object is made on the first call
// and shared by later ones, and the co_return after the wait is not reached.
QCoro::Task<Result> pending()
{
    // It never ends: it waits on an object that never sends, kept (and
    // reachable) for the life of the program.
    static auto *silent = new QObject;
    co_await qCoro(silent, &QObject::destroyed);
    co_return std::nullopt;
}
// Has nothing to wait for, so the task ends with its value straight away.
QCoro::Task<Result> done()
{
    co_return QStringLiteral("Kari Nordmann, 3 orders");
}
QCoro::Task<Result> failing()
{
    // Inside a coroutine the exception is stored in the task and rethrown to whoever awaits it, so
    // the call to failing() itself returns normally.
    throw NoInternetConnectionException();
    // Never reached, but it must stay: the co_return is what makes this function a coroutine.
    // Without it the exception would leave the call directly and break off the building of the
    // page.
    co_return std::nullopt;
}

// Returns new arguments on each call, so a caller can add a retry or an error builder to its own
// copy without changing the other examples.
GlobalFutureBuilderWidget<Result>::Args builderArgs()
{
    return {
        .loadingBuilder =
            [] {
                auto *label = new QLabel(t().loadingText());
                setTextStyle(label, TextStyleRole::bodyMedium);
                return label;
            },
        .builder = [](const QString &value) { return textValue(value); },
    };
}

QWidget *futureBuilders()
{
    GalleryPage page(QStringLiteral("Deferred builder"));
    page.add(
        QStringLiteral("loading"), new GlobalFutureBuilderWidget<Result>(pending(), builderArgs()));
    page.add(QStringLiteral("value"), new GlobalFutureBuilderWidget<Result>(done(), builderArgs()));
    auto withRetry = builderArgs();
    // The retry has to name a widget that does not exist until its arguments are complete. The
    // shared slot solves this: the lambda keeps the slot, and the slot is filled once the widget
    // has been constructed.
    auto holder = std::make_shared<GlobalFutureBuilderWidget<Result> *>(nullptr);
    // Each retry starts a new failing task, so the widget ends in its error state again and the
    // button can be tried repeatedly.
    withRetry.onRetry = [holder] { (*holder)->setFuture(failing()); };
    *holder = new GlobalFutureBuilderWidget<Result>(failing(), withRetry);
    page.add(QStringLiteral("error, with retry"), *holder);
    page.add(QStringLiteral("error, no retry"),
        new GlobalFutureBuilderWidget<Result>(failing(), builderArgs()));
    auto custom = builderArgs();
    // This builder takes the place of the standard error display. It ignores the exception and
    // shows a fixed text.
    custom.errorBuilder = [](const std::exception_ptr &) {
        auto *label = new QLabel(QStringLiteral("The caller's own error component"));
        setTextStyle(label, TextStyleRole::bodyMedium);
        return label;
    };
    page.add(
        QStringLiteral("error builder"), new GlobalFutureBuilderWidget<Result>(failing(), custom));
    return page.take();
}
} // namespace

QList<GallerySection> tilesGallerySections()
{
    return {
        { QStringLiteral("forms-tiles"), QStringLiteral("Form tiles"), formTiles },
        { QStringLiteral("forms-sections"), QStringLiteral("Sections and stepper"),
            sectionsAndStepper },
        { QStringLiteral("forms-future"), QStringLiteral("Deferred builder"), futureBuilders },
    };
}
