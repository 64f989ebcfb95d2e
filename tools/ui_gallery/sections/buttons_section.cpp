// The button family in its states, keycaps in running text, options menus
// and copy buttons. Each page focuses one example once it is shown, so the
// focus ring is part of the render.

#include "gallery_sections.h"

#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"
#include "ui/widgets/global_count_bubble_widget.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {
// Puts several examples, or a single one, into the one widget GalleryPage::add() takes per row.
// The box becomes the parent of the widgets, which appear in list order.
QWidget *row(const QList<QWidget *> &widgets)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    // The form already spaces its rows, so the box adds no margins of its own.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    // Takes the leftover width, so the examples are not pulled apart or widened to fill the form's
    // column.
    layout->addStretch();
    return box;
}

// Gives the widget the focus once its window is shown and active.
void focusWhenShown(QWidget *widget)
{
    // While a section is being built the widget is not yet in its final window, so window() would
    // give the wrong one. The zero timer waits for the next turn of the event loop. With the
    // widget as the timer's context, the call is dropped if the widget is destroyed first.
    QTimer::singleShot(0, widget, [widget] {
        // Activated at once, so a render made right after shows the ring.
        QApplication::setActiveWindow(widget->window());
        // Follows the activation because a widget holds the keyboard focus only in an active
        // window.
        widget->setFocus(Qt::OtherFocusReason);
    });
}

// The longest captions of the catalogue's languages, so renders show
// whether they fit.
QString longCaption(const char *language)
{
    // Every button kind gets this same catalogue entry, so the caption says nothing about what the
    // button is for. The result is dereferenced without a check, so pass a language the catalogue
    // has, as the callers do with de and fi.
    return lookupAppLocalizations(QString::fromLatin1(language))->printPickNote();
}

// Every state is set through the options a button is constructed with, and the callbacks are
// empty, so clicking an example runs nothing. This holds for the other button pages too.
QWidget *primaryButtons()
{
    GalleryPage page(QStringLiteral("Primary buttons"));
    page.add(QStringLiteral("submit"), row({ GlobalButtonPrimary::submit([] {}) }));
    // Kept in a variable because it is needed twice, for the focus and for the row. Asking for the
    // focus before the button is in a row is fine, as the request is carried out only once the
    // event loop runs.
    auto *focused = GlobalButtonPrimary::createNew(t().add(), [] {}, { .icon = KitIcon::add });
    focusWhenShown(focused);
    page.add(QStringLiteral("focused, icon"), row({ focused }));
    // The same state twice, through the submit() factory and through the plain constructor, as the
    // two can differ in what they show besides the caption.
    page.add(QStringLiteral("disabled"),
        row({ GlobalButtonPrimary::submit([] {}, { .disabled = true }),
            new GlobalButtonPrimary({ .label = t().save(), .disabled = true }, [] {}) }));
    // An idle button stands beside the working one for comparison.
    page.add(QStringLiteral("working"),
        row({ GlobalButtonPrimary::submit([] {}, { .working = true }),
            new GlobalButtonPrimary({ .label = t().save() }, [] {}) }));
    // The key is taken from the application's defined shortcuts, so the example follows when that
    // shortcut is changed.
    page.add(QStringLiteral("destructive"),
        row({ GlobalButtonPrimary::withShortcutHint(
            t().delete_(), [] {}, ShortcutsHelper::defined().delete_, { .destructive = true }) }));
    // The plain constructor is given a label and no shortcut, in contrast to the row above.
    page.add(QStringLiteral("no hint"),
        row({ new GlobalButtonPrimary({ .label = t().save() }, [] {}) }));
    page.add(
        QStringLiteral("touch"), row({ GlobalButtonPrimary::submit([] {}, { .touch = true }) }));
    // Both are 320 wide and differ only in leftAligned, which shows where the spare width goes.
    page.add(QStringLiteral("wide, fixed 320"),
        row({ GlobalButtonPrimary::submit([] {}, { .fixedWidth = 320 }),
            GlobalButtonPrimary::submit([] {}, { .leftAligned = true, .fixedWidth = 320 }) }));
    // The only submit() calls on this page that pass a label; the others keep the caption the
    // factory brings.
    page.add(QStringLiteral("de, fi captions"),
        row({ GlobalButtonPrimary::submit([] {}, { .label = longCaption("de") }),
            GlobalButtonPrimary::submit([] {}, { .label = longCaption("fi") }) }));
    return page.take();
}

QWidget *secondaryButtons()
{
    GalleryPage page(QStringLiteral("Secondary buttons"));
    page.add(QStringLiteral("closeOrDismiss"),
        row({ GlobalButtonSecondary::closeOrDismiss(t().close(), [] {}) }));
    auto *focused = GlobalButtonSecondary::submit(t().save(), [] {});
    focusWhenShown(focused);
    page.add(QStringLiteral("focused, submit"), row({ focused }));
    // The empty braces stand for default options; they are there only so that false reaches the
    // fourth parameter, the activator.
    page.add(QStringLiteral("submit without activator"),
        row({ GlobalButtonSecondary::submit(
            t().save(), [] {}, {}, false) }));
    page.add(QStringLiteral("desctructive"),
        row({ GlobalButtonSecondary::desctructive(t().delete_(), [] {}),
            GlobalButtonSecondary::desctructive(t().delete_(), [] {}, { .disabled = true }) }));
    page.add(QStringLiteral("disabled, working"),
        row({ GlobalButtonSecondary::closeOrDismiss(t().close(), [] {}, { .disabled = true }),
            GlobalButtonSecondary::submit(t().save(), [] {}, { .working = true }) }));
    // One digit against four, to show how the bubble and the button around it cope with a short
    // and a long number.
    page.add(QStringLiteral("count bubble"),
        row({ new GlobalButtonSecondary(
                  { .label = t().more(), .suffixWidget = new GlobalCountBubbleWidget(7) }, [] {}),
            new GlobalButtonSecondary(
                { .label = t().more(), .suffixWidget = new GlobalCountBubbleWidget(1234) },
                [] {}) }));
    // The inner braces are the list of menu items, the outer ones the MoreOptions that holds it.
    page.add(QStringLiteral("options corner"),
        row({ new GlobalButtonSecondary(
            { .label = t().search(),
                .fixedWidth = 260,
                .moreOptions = MoreOptions { { GlobalButtonOptionsItem::scan([] {}),
                    GlobalButtonOptionsItem::delete_([] {}) } } },
            [] {}) }));
    // All three share the width 220 and the caption; the second adds only an icon and the third
    // only left alignment, so a difference in the render comes from that one option.
    page.add(QStringLiteral("wide: centred, icon, left"),
        row({ GlobalButtonSecondary::closeOrDismiss(t().close(), [] {}, { .fixedWidth = 220 }),
            GlobalButtonSecondary::closeOrDismiss(
                t().close(), [] {}, { .icon = KitIcon::close, .fixedWidth = 220 }),
            GlobalButtonSecondary::closeOrDismiss(
                t().close(), [] {}, { .leftAligned = true, .fixedWidth = 220 }) }));
    page.add(QStringLiteral("touch"),
        row({ GlobalButtonSecondary::closeOrDismiss(t().close(), [] {}, { .touch = true }) }));
    // Uses the destructive factory, so the long captions are also seen in that tone.
    page.add(QStringLiteral("de, fi captions"),
        row({ GlobalButtonSecondary::desctructive(longCaption("de"), [] {}),
            GlobalButtonSecondary::desctructive(longCaption("fi"), [] {}) }));
    return page.take();
}

QWidget *otherButtons()
{
    GalleryPage page(QStringLiteral("Outline, icon and text buttons"));
    auto *focused = new GlobalButtonOutline({ .label = t().save() }, [] {});
    focusWhenShown(focused);
    // The focused button was created above so that its focus could be requested; here it merely
    // takes its place as the second of four.
    page.add(QStringLiteral("outline: enabled, focused, disabled, destructive"),
        row({ new GlobalButtonOutline({ .label = t().close() }, [] {}), focused,
            new GlobalButtonOutline({ .label = t().close(), .disabled = true }, [] {}),
            new GlobalButtonOutline(
                { .label = t().delete_(), .icon = KitIcon::delete_, .destructive = true },
                [] {}) }));
    // themeColors() is asked while the page is being built, so the theme must already be applied
    // by then, as main() does.
    page.add(QStringLiteral("icon: enabled, disabled, destructive, own background"),
        row({ new GlobalButtonIcon({ .label = t().add(), .icon = KitIcon::add }, [] {}),
            new GlobalButtonIcon(
                { .label = t().add(), .icon = KitIcon::add, .disabled = true }, [] {}),
            new GlobalButtonIcon(
                { .label = t().delete_(), .icon = KitIcon::delete_, .destructive = true }, [] {}),
            new GlobalButtonIcon({ .label = t().search(),
                                     .icon = KitIcon::search,
                                     .backgroundColor = themeColors().backgroundShortcuts() },
                [] {}) }));
    // The last colour comes from FixedColors and not from themeColors(), so the row sets a colour
    // of its own beside the buttons' default ones.
    page.add(QStringLiteral("text: plain, hint, destructive, colour"),
        row({ new GlobalButtonText({ .label = t().more() }, [] {}),
            GlobalButtonText::withShortcutHint(
                t().showMore(), [] {}, ShortcutsHelper::defined().showDetails),
            new GlobalButtonText({ .label = t().delete_(), .destructive = true }, [] {}),
            new GlobalButtonText({ .label = t().search(), .color = FixedColors::teal }, [] {}) }));
    // Same caption as the plain button in the row above, so the sizes can be compared directly.
    page.add(QStringLiteral("text: compact, touch"),
        row({ new GlobalButtonText({ .label = t().more(), .compact = true }, [] {}),
            new GlobalButtonText({ .label = t().more(), .touch = true }, [] {}) }));
    page.add(QStringLiteral("busy indicator"), row({ new GlobalWorkingIndicatorWidget(24) }));
    return page.take();
}

// The hints come from the widget's ready-made factories first and from custom() last. This page
// requests no focus for any of its examples.
QWidget *hints()
{
    GalleryPage page(QStringLiteral("Shortcut hints"));
    page.add(QStringLiteral("add, close, goBack"),
        row({ GlobalShortcutHintTextWidget::add(), GlobalShortcutHintTextWidget::close(),
            GlobalShortcutHintTextWidget::goBack() }));
    page.add(QStringLiteral("mark, markAll, showMore"),
        row({ GlobalShortcutHintTextWidget::mark(), GlobalShortcutHintTextWidget::markAll(),
            GlobalShortcutHintTextWidget::showMore() }));
    page.add(QStringLiteral("destructive"),
        row({ GlobalShortcutHintTextWidget::destructive(t().delete_()) }));
    // Covers different flag combinations of ShortcutsHelper::custom(): both set for I, only the
    // second for P, and F2 with the second left at its default. Only P is given a colour, and F2
    // has no caption, so it shows a hint without text beside it.
    page.add(QStringLiteral("custom, coloured"),
        row({ GlobalShortcutHintTextWidget::custom(
                  ShortcutsHelper::custom(Qt::Key_I, true, true), t().showMore()),
            GlobalShortcutHintTextWidget::custom(
                ShortcutsHelper::custom(Qt::Key_P, false, true), t().search(), FixedColors::amber),
            GlobalShortcutHintTextWidget::custom(ShortcutsHelper::custom(Qt::Key_F2, false)) }));
    return page.take();
}

QWidget *optionsAndCopy()
{
    GalleryPage page(QStringLiteral("Options and copy buttons"));
    // One list serves all four options buttons below, so they differ in their look and not in
    // their menus.
    const QList<GlobalButtonOptionsItem> items { GlobalButtonOptionsItem::edit(t().save(), [] {}),
        GlobalButtonOptionsItem::scan([] {}), GlobalButtonOptionsItem::search([] {}),
        GlobalButtonOptionsItem::delete_([] {}, true) };
    auto *tinted = new GlobalButtonOptions({ .items = items });
    focusWhenShown(tinted);
    // Designated initialisers must follow the order in which the struct declares its fields, which
    // is why filled and disabled stand before items and label after it.
    page.add(QStringLiteral("options: tinted (focused), filled, caption, disabled"),
        row({ tinted, new GlobalButtonOptions({ .filled = true, .items = items }),
            new GlobalButtonOptions({ .items = items, .label = t().more() }),
            new GlobalButtonOptions({ .disabled = true, .items = items }) }));
    // The same text in both; the second argument of the latter selects the compact form.
    page.add(QStringLiteral("animated copy, compact"),
        row({ new GlobalAnimatedCopyIconButton(QStringLiteral("ORD-1042")),
            new GlobalAnimatedCopyIconButton(QStringLiteral("ORD-1042"), true) }));
    // The banner set-up is deferred for the same reason as the focus in focusWhenShown(): only
    // after the build does the button sit in the gallery's window. It is also the timer's context,
    // so nothing runs if it is destroyed earlier.
    auto *withBanner = new GlobalCopyToClipboardButton(QStringLiteral("NO123456789"));
    // The gallery's window is where its banners appear.
    QTimer::singleShot(0, withBanner, [withBanner] { GlobalBanner::init(withBanner); });
    page.add(QStringLiteral("copy with banner"), row({ withBanner }));
    return page.take();
}
} // namespace

// The page functions are stored, not called; each call of a section's build makes a fresh widget
// tree. The first string also names the rendered picture, so it must be unique among all sections
// and fit for a file name.
QList<GallerySection> buttonsGallerySections()
{
    return {
        { QStringLiteral("buttons-primary"), QStringLiteral("Primary buttons"), primaryButtons },
        { QStringLiteral("buttons-secondary"), QStringLiteral("Secondary buttons"),
            secondaryButtons },
        { QStringLiteral("buttons-other"), QStringLiteral("Outline, icon and text buttons"),
            otherButtons },
        { QStringLiteral("buttons-hints"), QStringLiteral("Shortcut hints"), hints },
        { QStringLiteral("buttons-options-copy"), QStringLiteral("Options and copy buttons"),
            optionsAndCopy },
    };
}
