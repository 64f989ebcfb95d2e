/*
 * Leads the user through the creation steps, each a widget stacked in a navigator, below a header
 * that shows the choices made so far. One form cubit is shared by the dialog and its steps: the
 * steps write entries into it, and the dialog listens to it to redraw the header, switch the
 * loading overlay, report a failure and close with the created order. Steps move on or back
 * through callbacks handed to them when they are built. m_steps and the navigator's pages are
 * pushed and popped together and must keep the same length and order.
 */
#include "features/service/service_order_create/create_service_order_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/service/service_order_create/create_service_order_form_cubit.h"
#include "features/service/service_order_create/create_service_order_steps.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/global_chip_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/overlay/global_loading_overlay_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QWidget *createServiceHeader()
{
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *title = new QLabel(t().createNewService());
    title->setTextFormat(Qt::PlainText);
    title->setProperty("role", QStringLiteral("titleMedium"));
    column->addWidget(title);
    auto *chips = new QWidget;
    chips->setObjectName(QStringLiteral("createServiceChips"));
    auto *row = new QHBoxLayout(chips);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    column->addWidget(chips);
    return header;
}

} // namespace

// The header is created inside the base initialiser, before any member of this class exists, so
// its chip row is looked up afterwards by object name. The cubit and the navigator have to be in
// place before the first push(), because the step reads the form state while it is built.
CreateServiceOrderDialog::CreateServiceOrderDialog(ServiceScreens screens, QWidget *parent)
    : GlobalDialog(
        {
            .header = createServiceHeader(),
            .width = 500,
            .height = 625,
            .contentPadding = QMargins(),
            .onClose = [this] { onCloseRequested(); },
        },
        parent)
    , m_screens(std::move(screens))
{
    setObjectName(QStringLiteral("createServiceOrderDialog"));
    setAccessibleName(t().createService());
    m_chips = findChild<QWidget *>(QStringLiteral("createServiceChips"));
    m_chipRow = static_cast<QHBoxLayout *>(m_chips->layout());
    m_cubit = new CreateServiceOrderFormCubit(
        shared_device::store(), *m_screens.service, UserManager::instance().user(), this);
    m_navigator = new QStackedWidget;
    setContent(m_navigator);
    push(Step::details);

    m_cubit->listen(this,
        [this](const CreateServiceOrderFormState &, const CreateServiceOrderFormState &current) {
            renderHeader();
            const auto &submit = current.submitState;
            const bool busy = submit.status == AsyncStatus::inProgress;
            // m_overlayShown keeps show() and hide() paired: a further state with the request
            // still running changes nothing, and the destructor can tell whether a hide() is still
            // owed.
            if (busy != m_overlayShown) {
                m_overlayShown = busy;
                if (busy)
                    GlobalLoadingOverlayWidget::of(this).show();
                else
                    GlobalLoadingOverlayWidget::of(this).hide();
            }
            if (submit.status == AsyncStatus::error)
                GlobalBanner::showErrorBanner(submit.error.value_or(t().somethingWentWrong()));
            // m_done lets the listener close the dialog with a result once, even if another
            // completed state is emitted.
            if (submit.status == AsyncStatus::complete && submit.data && !m_done) {
                m_done = true;
                closeWith(*submit.data);
            }
        });
    renderHeader();
}

// m_cubit is a child object and still alive here, since QObject deletes its children after this
// body has run.
CreateServiceOrderDialog::~CreateServiceOrderDialog()
{
    if (m_overlayShown)
        GlobalLoadingOverlayWidget::of(this).hide();
    m_cubit->close();
}

QCoro::Task<std::optional<ServiceOrder>> CreateServiceOrderDialog::open(
    QWidget *context, ServiceScreens screens)
{
    auto *dialog = new CreateServiceOrderDialog(std::move(screens), context);
    co_return co_await awaitResult<ServiceOrder>(dialog);
}

CreateServiceOrderDialog::Step CreateServiceOrderDialog::currentStep() const
{
    return m_steps.isEmpty() ? Step::details : m_steps.constLast();
}

QWidget *CreateServiceOrderDialog::currentStepWidget() const
{
    return m_navigator->currentWidget();
}

QWidget *CreateServiceOrderDialog::buildStep(Step step)
{
    const auto previous = [this] { goToPrevious(); };
    switch (step) {
    case Step::details:
        return new CreateServiceDetailsStepWidget(
            m_cubit, m_screens, [this] { push(Step::additionalDetails); });
    case Step::additionalDetails:
        return new CreateServiceAdditionalDetailsStepWidget(
            m_cubit, previous, [this] { push(Step::description); });
    case Step::description:
        // The last step pushes nothing: it starts the request, and the listener in the constructor
        // closes the dialog once the order has arrived.
        return new CreateServiceDescriptionStepWidget(
            m_cubit, previous, [this] { startFlow(m_cubit, m_cubit->onSubmitted()); });
    }
    return nullptr;
}

// A step is built anew each time it is pushed and fills its inputs from the cubit, so entries
// survive going back and forth although the widgets do not.
void CreateServiceOrderDialog::push(Step step)
{
    QWidget *widget = buildStep(step);
    m_steps << step;
    m_navigator->addWidget(widget);
    m_navigator->setCurrentWidget(widget);
}

void CreateServiceOrderDialog::goToPrevious()
{
    if (m_steps.size() <= 1)
        return;
    QWidget *top = m_navigator->currentWidget();
    // With details and additionalDetails on the stack, the list shrinks from 2 to 1 and the
    // remaining page, index 0, is shown. removeWidget() does not delete the page, and
    // deleteLater() is used because the call may come from a button inside that very page.
    m_steps.removeLast();
    m_navigator->removeWidget(top);
    top->deleteLater();
    m_navigator->setCurrentIndex(m_navigator->count() - 1);
    // Back on the step below, the focus returns to its submit button.
    if (auto *step = qobject_cast<CreateServiceOrderStepWidget *>(m_navigator->currentWidget()))
        step->submitButton()->setFocus(Qt::OtherFocusReason);
}

void CreateServiceOrderDialog::onExit()
{
    closeWithoutResult();
}

void CreateServiceOrderDialog::onCloseRequested()
{
    // A creation under way keeps the dialog: its order must reach the caller.
    if (m_cubit->state().submitState.status == AsyncStatus::inProgress)
        return;
    if (m_steps.size() > 1)
        goToPrevious();
    else
        onExit();
}

void CreateServiceOrderDialog::renderHeader()
{
    // takeAt() hands the item over to the caller, so both the widget and its item are deleted
    // here. The stretch added at the end has no widget, and deleting a null pointer does nothing.
    while (QLayoutItem *item = m_chipRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const CreateServiceOrderFormState &form = m_cubit->state();
    if (form.serviceType) {
        auto *type = GlobalChipWidget::text(form.serviceType->name, StatePair::information, true);
        type->setObjectName(QStringLiteral("serviceTypeChip"));
        m_chipRow->addWidget(type);
    }
    if (form.customer.value) {
        auto *content = new QWidget;
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        row->addWidget(new KitIconWidget(KitIcon::person, 16));
        auto *name = new QLabel(form.customer.value->displayName);
        name->setTextFormat(Qt::PlainText);
        row->addWidget(name);
        auto *chip = new GlobalChipWidget(content,
            { .dense = true, .fill = [] { return stateColors(StatePair::neutral).background; } });
        chip->setObjectName(QStringLiteral("customerChip"));
        m_chipRow->addWidget(chip);
    }
    m_chipRow->addStretch();
    m_chips->setVisible(form.serviceType || form.customer.value);
}
