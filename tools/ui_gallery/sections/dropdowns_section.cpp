// Dropdowns in their states: plain, required (with its validation error),
// optional with a hint, filled and compact faces, trailing content,
// disabled; the loading and failure boxes of a backend-filled dropdown; the
// multi-select with and without chips; the dropdown with its Save button;
// and a menu open with its search row.

#include "gallery_sections.h"
#include "sections/gallery_focus.h"

#include "data/repository/base_list_response.h"
#include "foundation/exceptions.h"
#include "ui/dropdowns/dropdown_with_save_button.h"
#include "ui/dropdowns/global_dropdown_button_without_items.h"
#include "ui/dropdowns/global_future_drop_down_button_widget.h"
#include "ui/dropdowns/multi_select_dropdown_widget.h"
#include "ui/theme/app_theme.h"

#include <QCoroSignal>
#include <QLabel>
#include <QTimer>

namespace {
// The shared items of the samples below. Two names begin with Oslo, which gives a search something
// to narrow down, and Tromsø covers a letter outside ASCII. Samples that start with a value spell
// it as it stands here.
const QStringList kCities { QStringLiteral("Oslo"), QStringLiteral("Bergen"),
    QStringLiteral("Oslo Syd"), QStringLiteral("Trondheim"), QStringLiteral("Stavanger"),
    QStringLiteral("Tromsø") };

// Adds nothing to its base; it gives the backend-filled dropdown a concrete response type to name
// as its template argument.
struct CityListResponse : BaseListResponse<QString> { };

// Builds the standard sample. Leaving out the value passes std::nullopt, which means that nothing
// is chosen and the hint or the empty face shows. The width is a minimum, so the dropdown may
// still grow.
GlobalDropDownButtonWidget<QString> *cities(
    DropdownOptions options, std::optional<QString> value = std::nullopt)
{
    auto *dropdown = new GlobalDropDownButtonWidget<QString>(
        { .items = kCities, .itemLabel = [](const QString &c) { return c; }, .value = value },
        std::move(options));
    dropdown->setMinimumWidth(320);
    return dropdown;
}

// A request that does not end while the gallery shows it: it waits on an
// object that never sends, kept (and reachable) for the life of the program.
QCoro::Task<CityListResponse> unanswered()
{
    // Created by the first call and shared by later ones. Nothing deletes it, and that is what
    // keeps the request open: the wait below ends when this object is destroyed.
    static auto *silent = new QObject;
    co_await qCoro(silent, &QObject::destroyed);
    // Not reached while the object lives, but the task promises a CityListResponse and so needs a
    // value to return.
    co_return CityListResponse {};
}

// A request that fails at once. The exception is stored in the task and comes out where the task
// is awaited, just as with a real request that fails.
QCoro::Task<CityListResponse> offline()
{
    throw NoInternetConnectionException();
    // Never executed, yet it must stay: co_return is what makes this function a coroutine. Without
    // it the exception would be thrown straight at the caller instead of travelling in the task.
    co_return CityListResponse {};
}

// Takes a function that makes the task and not a task, so the dropdown itself starts the request.
// That is why the callers pass unanswered and offline by name, without calling them.
QWidget *future(std::function<QCoro::Task<CityListResponse>()> request)
{
    auto *dropdown = new GlobalFutureDropDownButtonWidget<QString, CityListResponse>(
        { .request = std::move(request), .itemLabel = [](const QString &c) { return c; } },
        { .labelText = QStringLiteral("Select city") });
    dropdown->setMinimumWidth(320);
    return dropdown;
}

// The chosen cities become the initial selection; an empty list shows the face with no chips. The
// change callback is empty, as the page has no use for the result.
QWidget *multi(QList<QString> chosen)
{
    auto *dropdown = new MultiSelectDropdownWidget<QString>({ .items = kCities,
        .initialSelection = std::move(chosen),
        .itemLabel = [](const QString &c) { return c; },
        .onChanged = [](const QList<QString> &) {},
        .searchHintText = QStringLiteral("Search cities") });
    dropdown->setMinimumWidth(320);
    return dropdown;
}

QWidget *withSave()
{
    // The wrapper creates its change handler and gives it to the builder, which must pass it on as
    // onChanged; otherwise the wrapper would not learn of a new choice. Saving is refused for no
    // choice and for Oslo, the starting value, so there is nothing to save at first, and choosing
    // Bergen allows it. If the starting value changes, the name in canSave has to follow.
    auto *wrapped = new DropdownWithSaveButton<QString>(
        { .dropdownBuilder =
                [](DropdownWithSaveButton<QString>::ChangeHandler onChanged) {
                    return new GlobalDropDownButtonWidget<QString>(
                        { .items = kCities,
                            .itemLabel = [](const QString &c) { return c; },
                            .value = QStringLiteral("Oslo"),
                            .onChanged = onChanged },
                        { .labelText = QStringLiteral("Workshop"), .isRequired = true });
                },
            .canSave
            = [](const std::optional<QString> &c) { return c && *c != QStringLiteral("Oslo"); },
            .onSave = [](const QString &) {} });
    wrapped->setMinimumWidth(320);
    return wrapped;
}

// Makes the number from the length of the name, so rows differ without any stock data: Oslo gives
// 4 in stock and Oslo Syd gives 8.
QWidget *trailingCount(const QString &city)
{
    auto *count = new QLabel(QString::number(city.size()) + QStringLiteral(" in stock"));
    setTextStyle(count, TextStyleRole::bodySmall);
    return count;
}

QWidget *states()
{
    GalleryPage page(QStringLiteral("Dropdowns"));
    page.add(QStringLiteral("with a value"),
        cities({ .labelText = QStringLiteral("City"), .checkmarkAtEnd = true },
            QStringLiteral("Bergen")));
    auto *focused = cities(
        { .labelText = QStringLiteral("City"), .hintText = QStringLiteral("Choose a city") });
    page.add(QStringLiteral("optional, hint, focused"), focused);
    page.add(QStringLiteral("optional, no hint"), cities({ .labelText = QStringLiteral("City") }));
    auto *required = cities({ .labelText = QStringLiteral("City *"), .isRequired = true });
    // Called for its effect and not for its result: it runs the validation with nothing chosen, so
    // the page shows the error without anyone having touched the field.
    required->errorText();
    page.add(QStringLiteral("required, validated"), required);
    page.add(QStringLiteral("filled"),
        cities({ .labelText = QStringLiteral("City"), .variant = DropdownVariant::filled },
            QStringLiteral("Trondheim")));
    page.add(QStringLiteral("compact, no border"),
        cities(
            { .variant = DropdownVariant::noBorder, .compact = true }, QStringLiteral("Oslo Syd")));
    // Built directly because cities() has no parameter for a trailing builder. The width is
    // therefore set here as well, to match the others.
    auto *trailing = new GlobalDropDownButtonWidget<QString>(
        { .items = kCities,
            .itemLabel = [](const QString &c) { return c; },
            .value = QStringLiteral("Stavanger"),
            .itemTrailingBuilder = trailingCount },
        { .labelText = QStringLiteral("Warehouse") });
    trailing->setMinimumWidth(320);
    page.add(QStringLiteral("trailing content"), trailing);
    page.add(QStringLiteral("disabled"),
        cities(
            { .labelText = QStringLiteral("City"), .isDisabled = true }, QStringLiteral("Oslo")));
    // This one has no item list. It shows the given value and leaves choosing to onTap, which is
    // empty here.
    page.add(QStringLiteral("own picker"),
        new GlobalDropdownButtonWithoutItems<QString>({ .value = QStringLiteral("Tromsø"),
            .labelText = QStringLiteral("Product group"),
            .itemLabel = [](const QString &c) { return c; },
            .onTap = [] {} }));
    QWidget *result = page.take();
    GalleryFocus::when(result, focused);
    return result;
}

QWidget *backendAndMulti()
{
    GalleryPage page(QStringLiteral("Backend-filled and multi-select dropdowns"));
    page.add(QStringLiteral("loading"), future(unanswered));
    page.add(QStringLiteral("request failed"), future(offline));
    page.add(QStringLiteral("multi-select, empty"), multi({}));
    page.add(QStringLiteral("multi-select, two chosen"),
        multi({ QStringLiteral("Bergen"), QStringLiteral("Oslo") }));
    page.add(QStringLiteral("with save"), withSave());
    return page.take();
}

// The menu opens once the page shows as a window of its own.
class OpenOnShow : public QObject {
public:
    // The page becomes the parent, so the object needs no other owner: it is deleted together with
    // the page. It has to be created before the page is shown, since a Show event that has already
    // passed is not seen.
    OpenOnShow(QWidget *page, DropdownButtonCore *dropdown)
        : QObject(page)
        , m_dropdown(dropdown)
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A page placed inside another window gets Show events too, but is not a window itself,
        // and then the menu stays closed. The cast holds because the filter is installed on the
        // page and nothing else. Each later Show as a window asks for the menu again.
        if (event->type() == QEvent::Show && static_cast<QWidget *>(watched)->isWindow())
            m_dropdown->openMenu();
        // False lets the event go on to the page, which still has to handle its own showing.
        return false;
    }

private:
    // Not owned. The dropdown sits on the watched page and must live as long as that page can be
    // shown.
    DropdownButtonCore *m_dropdown;
};

QWidget *openMenu()
{
    GalleryPage page(QStringLiteral("Dropdown menu"));
    auto *dropdown = cities({ .labelText = QStringLiteral("City"),
                                .searchHintText = QStringLiteral("Search by city name"),
                                .isSearchable = true,
                                .checkmarkAtEnd = true },
        QStringLiteral("Bergen"));
    page.add(QStringLiteral("searchable, open"), dropdown);
    // An empty block under the dropdown keeps 300 pixels of the page free for the opened menu.
    auto *room = new QWidget;
    room->setFixedHeight(300);
    page.add(QString(), room);
    QWidget *result = page.take();
    // The pointer is not kept, as the object has made itself a child of the page.
    new OpenOnShow(result, dropdown);
    return result;
}
} // namespace

// Lists the builders without running them. The menu has a section to itself because it opens when
// its page is shown, which would cover other samples on a shared page.
QList<GallerySection> dropdownsGallerySections()
{
    return {
        { QStringLiteral("dropdowns"), QStringLiteral("Dropdowns"), states },
        { QStringLiteral("dropdowns-backend"), QStringLiteral("Backend and multi-select"),
            backendAndMulti },
        { QStringLiteral("dropdown-menu"), QStringLiteral("Dropdown menu"), openMenu },
    };
}
