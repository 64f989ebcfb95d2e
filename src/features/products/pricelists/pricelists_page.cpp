/*
 * Shows the searchable price lists and starts two coroutines from them, one for creating and one
 * for editing; a successful creation goes straight on into the editor. The creation dialog is
 * driven by a cubit whose state joins the loaded price lists, the typed form and the create call.
 * Typing goes from the fields into the cubit, and the state change comes back through render() as
 * helper text and button state. The duplicate checks compare with the lists loaded by onInit(), so
 * they find nothing until that load is complete.
 */
#include "features/products/pricelists/pricelists_page.h"

#include "data/repository/price_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/products/pricelists/pricelist_search.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/create_outcome.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/form_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The member pointer picks the field to compare, so name and external id share one rule. Lists
// that failed to load count like lists still loading: no duplicate is reported. For example
// "Retail " matches a stored "Retail", while "retail" does not.
bool anyTrimmedEqual(
    const AsyncState<QList<Pricelist>> &lists, const QString &typed, QString Pricelist::*field)
{
    if (!lists.isComplete() || !lists.data || typed.isEmpty())
        return false;
    const QString wanted = typed.trimmed();
    return std::any_of(lists.data->cbegin(), lists.data->cend(),
        [&](const Pricelist &p) { return (p.*field).trimmed() == wanted; });
}

} // namespace

bool PricelistCreateState::hasExistingPricelistWithSameName() const
{
    return anyTrimmedEqual(initState, formData.name, &Pricelist::name);
}

bool PricelistCreateState::hasExistingPricelistWithSameExternalId() const
{
    return anyTrimmedEqual(initState, formData.externalId, &Pricelist::externalId);
}

PricelistCreateCubit::PricelistCreateCubit(
    PriceRepository &repository, bool startInit, QObject *parent)
    : Cubit({}, parent)
    , m_repository(repository)
{
    // With startInit false the state stays at its defaults until somebody calls onInit().
    if (startInit)
        startFlow(this, onInit());
}

QCoro::Task<> PricelistCreateCubit::onInit()
{
    // The captures of a coroutine lambda live in the lambda object, not in the coroutine's frame,
    // so the object has to outlast the load. That is why it is moved into run() instead of being
    // called here. The tenant is read once, before the load starts.
    auto list = [prices = &m_repository,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<QList<Pricelist>> {
        co_return (co_await prices->listPricelists(tenant, std::nullopt, 9999)).items;
    };
    // Loading the lists puts a finished create back to idle.
    co_await run<AsyncState<QList<Pricelist>>>(
        [](const PricelistCreateState &now, AsyncState<QList<Pricelist>> lists) {
            // The form data is carried over, so a reload does not wipe what the cubit knows of the
            // typed text.
            return PricelistCreateState { std::move(lists), now.formData, {} };
        },
        std::move(list));
}

void PricelistCreateCubit::onNameChanged(const QString &name)
{
    // The braces follow the member order of PricelistCreateState. The last, empty one resets the
    // create call, so the error of a failed attempt is gone from the state at the next keystroke.
    emitState({ state().initState, { name, state().formData.externalId }, {} });
}

void PricelistCreateCubit::onExternalIdChanged(const QString &externalId)
{
    emitState({ state().initState, { state().formData.name, externalId }, {} });
}

QCoro::Task<> PricelistCreateCubit::onCreatePricelist()
{
    // m_creating is set before the first suspension, so a second call made while the request runs
    // returns at once.
    if (m_creating || !state().canSubmit())
        co_return;
    m_creating = true;
    // Taken before the wait because the cubit may be destroyed during it; afterwards m_creating is
    // touched only if the guard still holds.
    const auto alive = lifeGuard();
    // The request is built from the form as it stands now, so typing during the call does not
    // change what is sent. Mind the order: external id first, the reverse of
    // PricelistCreateFormData.
    auto create
        = [prices = &m_repository,
              create = PricelistCreate { state().formData.externalId, state().formData.name },
              tenant = shared_device::tenantUid()] {
              return prices->createPricelist(create, tenant);
          };
    co_await run(&PricelistCreateState::createPricelistState, std::move(create));
    if (alive)
        m_creating = false;
}

PricelistCreateDialog::PricelistCreateDialog(PriceRepository &prices, QWidget *parent)
    : GlobalDialog({ .title = t().pricelistCreateDialogTitle(),
                       .onClose =
                           [this] {
                               // The dialog cannot be closed while the create call runs, so its
                               // outcome still finds a dialog to report to.
                               if (!m_cubit->state().createPricelistState.isInProgress())
                                   closeWithoutResult();
                           } },
        parent)
    , m_cubit(new PricelistCreateCubit(prices, true, this))
    , m_faces([this](QWidget *content) { setContent(content); }, 50,
          QStringLiteral("pricelistCreateError"))
{
    setObjectName(QStringLiteral("pricelistCreateDialog"));
    setAccessibleName(t().pricelistCreateDialogTitle());
    // The cubit has started loading in the initializer list, before the connection below exists,
    // so the current state is drawn once by hand.
    render();
    connect(m_cubit, &CubitBase::stateChanged, this, [this] {
        // A true result ends the handling here: the outcome has been dealt with and the form is
        // not redrawn.
        if (showCreateOutcome(*this, m_cubit->state().createPricelistState,
                m_cubit->previousState().createPricelistState,
                t().pricelistCreatedSuccessBannerText()))
            return;
        render();
    });
}

PricelistCreateDialog::~PricelistCreateDialog()
{
    // As a child object the cubit is deleted in the QObject destructor, when this class's members
    // are already gone. Closing it here happens while they still exist.
    m_cubit->close();
}

void PricelistCreateDialog::render()
{
    using Face = CreateDialogFaces::Face;
    const auto &s = m_cubit->state();
    const Face face = CreateDialogFaces::of(s.initState);
    // A form that is already on screen is updated in place. Building it again would lose the focus
    // and show empty fields, since they are created without an initial value, while the cubit
    // still held the typed text.
    if (face == Face::shown && m_faces.face() == Face::shown) {
        m_name->setHelperText(s.hasExistingPricelistWithSameName()
                ? t().pricelistCreateDialogPricelistWithSameNameAlreadyExistsHelperText()
                : QString());
        m_submit->setEnabled(s.canSubmit());
        return;
    }
    auto *cubit = m_cubit;
    // The builder captures by reference and may run only during this call. The handlers inside it
    // outlive the call, so they capture the cubit pointer or this by value.
    m_faces.show(
        face, s.initState.error, [cubit] { startFlow(cubit, cubit->onInit()); },
        [&] {
            auto *form = new QWidget;
            auto *column = CreateDialogFaces::formColumn(form, 20);
            m_name = new GlobalTextFieldWidget({ .autofocus = true,
                .labelText = t().name(),
                .onChanged = [cubit](const QString &text) { cubit->onNameChanged(text); },
                .textInputAction = FieldInputAction::next });
            m_name->setObjectName(QStringLiteral("pricelistCreateName"));
            m_name->setAccessibleName(t().name());
            column->addWidget(m_name);
            // The validator ignores the text it is given and asks the cubit's state, so its
            // verdict is about the text last passed to onExternalIdChanged().
            m_externalId = new GlobalTextFieldWidget({ .labelText = t().externalId(),
                .onChanged = [cubit](const QString &text) { cubit->onExternalIdChanged(text); },
                .validator = [cubit](const QString &) -> ValidationResult {
                    if (cubit->state().hasExistingPricelistWithSameExternalId())
                        return t()
                            .pricelistCreateDialogPricelistWithSameExternalIdAlreadyExistsErrorText();
                    return std::nullopt;
                } });
            m_externalId->setObjectName(QStringLiteral("pricelistCreateExternalId"));
            m_externalId->setAccessibleName(t().externalId());
            column->addWidget(m_externalId);
            m_submit = GlobalButtonPrimary::submit([this] { submit(); },
                { .label = t().create(), .expandWidth = true, .disabled = !s.canSubmit() });
            m_submit->setObjectName(QStringLiteral("pricelistCreateSubmit"));
            m_submit->setAccessibleName(t().create());
            column->addWidget(m_submit);
            return new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } });
        });
}

void PricelistCreateDialog::submit()
{
    // m_externalId is null until the form has been built, and submit() is public. An external id
    // in use stops the form here; a name in use does not, as it is just shown as helper text.
    if (!m_externalId || m_externalId->errorText() || !m_cubit->state().canSubmit())
        return;
    startFlow(m_cubit, m_cubit->onCreatePricelist());
}

QCoro::Task<std::optional<Pricelist>> PricelistCreateDialog::open(
    QWidget *context, PriceRepository &prices)
{
    // Empty when the dialog is closed without a price list having been created.
    co_return co_await awaitResult<Pricelist>(new PricelistCreateDialog(prices, context));
}

PricelistsPage::PricelistsPage(PricelistScreens screens, QWidget *parent)
    : QWidget(parent)
    , m_screens(screens)
{
    setObjectName(QStringLiteral("pricelistsPage"));
    setAccessibleName(t().pricelists());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // screens.prices is dereferenced here and again in runCreate(), so it must be set and must
    // outlive the page.
    m_view = new PricelistSearchView(*screens.prices,
        { .actions =
                [this] {
                    auto *button = new GlobalButtonPrimary(
                        { .label = t().createNew(),
                            .shortcutLabel = ShortcutsHelper::defined().createNew.label() },
                        [this] { create(); });
                    button->setObjectName(QStringLiteral("pricelistsCreateNew"));
                    button->setAccessibleName(t().createNew());
                    return QList<QWidget *> { button };
                },
            .shortcuts = { ShortcutsHelper::defined().createNew.bind([this] { create(); }) },
            .onOpen =
                [this](QWidget *, const Pricelist &pricelist) {
                    startFlow(this, runOpen(pricelist.pricelistUid));
                } });
    column->addWidget(m_view);
}

void PricelistsPage::create()
{
    startFlow(this, runCreate());
}

QCoro::Task<> PricelistsPage::runCreate()
{
    // The page can be destroyed while the dialog is open, so it is looked at through a QPointer
    // after the wait. A cancelled creation ends here without a refresh, as nothing was added.
    const QPointer<PricelistsPage> self(this);
    const auto created = co_await PricelistCreateDialog::open(this, *m_screens.prices);
    if (!self || !created)
        co_return;
    // The refresh after the editor closes also brings the new price list into the view.
    co_await runOpen(created->pricelistUid);
}

QCoro::Task<> PricelistsPage::runOpen(QString pricelistUid)
{
    const QPointer<PricelistsPage> self(this);
    // The editor gives no word on whether anything changed, so the search is run again after each
    // close.
    co_await PricelistOpenDialog::open(this, m_screens, std::move(pricelistUid));
    if (!self)
        co_return;
    m_view->refresh();
    // The reload takes the row that held the focus: the keys go back to the
    // search, where typing searches and Down reaches the rows again.
    if (GlobalTextFieldSearchWidget *search = m_view->list()->searchField())
        search->lineEdit()->setFocus(Qt::OtherFocusReason);
}
