/*
 * Answers requests for serial numbers by opening a dialog and handing its result back to
 * SerialnumberInputService. A request travels from the service's signal into the cubit's state,
 * from there to the handler's listener and on to answer(), which waits for the dialog. The result
 * returns through the cubit to the service. The handler has to be attached to the service, because
 * the cubit ignores requests while its parent is not the answering handler.
 */
#include "features/shared/serialnumbers/serialnumber_input_handler.h"

#include "data/support/flows/start_flow.h"
#include "features/shared/serialnumbers/multi_serialnumber_input_dialog.h"
#include "features/shared/serialnumbers/serialnumber_input_dialog.h"

#include <QPointer>

namespace serialnumber_request {

SerialnumberInputCubit::SerialnumberInputCubit(QObject *parent)
    : Cubit(SerialnumberInputState {}, parent)
{
    // The connection is kept so that onClose() can end it while the cubit object still exists.
    m_subscription = connect(&SerialnumberInputService::instance(),
        &SerialnumberInputService::inputRequested, this, [this](const SerialnumberItem &item) {
            // A handler beneath the answering one (a dialog opened over
            // its host) must not open a second dialog for the request.
            if (SerialnumberInputService::instance().isAnswering(QObject::parent()))
                emitState({ item });
        });
}

void SerialnumberInputCubit::provideSerialnumber(SerialnumberInputResult result)
{
    // The state is emptied after the answer is given, so the next request differs from the
    // previous state and opens a dialog even when its item equals the last one.
    SerialnumberInputService::instance().provideResult(std::move(result));
    emitState({});
}

void SerialnumberInputCubit::onClose()
{
    disconnect(m_subscription);
}

} // namespace serialnumber_request

QCoro::Task<SerialnumberInputResult> openSerialnumberInput(
    QWidget *context, WarehouseRepositories repositories, SerialnumberItem item)
{
    if (item.isSingleSerialnumberExpected()) {
        const auto entered = co_await SerialnumberInputDialog::openWithArgs(
            context, repositories, item.toSingleSerialnumberInputArgs());
        // The single dialog yields a list of one number along with its warehouse; the multi dialog
        // below changes the numbers only.
        if (entered)
            item = item.copyWith({ entered->serialnumber }, entered->warehouseUid);
    } else {
        const auto entered = co_await MultiSerialnumberInputDialog::open(context, repositories,
            item.availabilityType, item.productUid, item.serialnumbers, item.storeUid,
            item.productName, item.warehouseUid,
            { .expectedQuantity = item.expectedQuantity,
                .skipAvailabilityCheck = item.skipAvailabilityCheck });
        if (entered)
            item = item.copyWith(entered->serialnumbers);
    }
    co_return SerialnumberInputResult { std::move(item) };
}

SerialnumberInputHandler::SerialnumberInputHandler(
    WarehouseRepositories repositories, QWidget *child, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_repositories(repositories)
{
    // The handler is the cubit's parent, and the cubit passes that parent to isAnswering(); it
    // must therefore be the same object that is attached to the service.
    m_cubit = new serialnumber_request::SerialnumberInputCubit(this);
    SerialnumberInputService::instance().attachHandler(this);
    m_cubit->listen(this, [this](const auto &previous, const auto &current) {
        if (current.item && current.item != previous.item)
            startFlow(this, answer(*current.item));
    });
}

SerialnumberInputHandler::~SerialnumberInputHandler()
{
    // Closed first, so the cubit no longer listens when the service releases the handler.
    m_cubit->close();
    // A request still open is answered unchanged: its requester must not wait for ever.
    SerialnumberInputService::instance().detachHandler(this);
}

QCoro::Task<> SerialnumberInputHandler::answer(SerialnumberItem item)
{
    const QPointer<SerialnumberInputHandler> self(this);
    // Each request takes its own number. If request 2 arrives while the dialog of request 1 is
    // open, m_requests is 2, and the late answer carrying 1 is dropped.
    const int request = ++m_requests;
    const SerialnumberInputResult result
        = co_await openSerialnumberInput(this, m_repositories, item);
    // A newer request replaced this one (and the service already released
    // its requester): this answer must not reach the newer requester.
    if (self && request == m_requests)
        m_cubit->provideSerialnumber(result);
}
