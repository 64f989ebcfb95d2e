#pragma once
// The answering end of SerialnumberInputService: a dialog that hosts state
// holders which may ask for serial numbers wraps its content in a handler,
// which opens the single dialog when exactly one piece is expected and the
// multi dialog otherwise, and hands the answer back.
//
//   setContent(new SerialnumberInputHandler(repositories, content));

#include "data/support/cubit/cubit.h"
#include "data/support/serialnumbers/serialnumber_input_service.h"
#include "features/shared/warehouses/select_warehouse_with_access_cubit.h"
#include "ui/focus/single_child_widget.h"

namespace serialnumber_request {

// Not value-equal: every request counts as a change, also an equal one.
struct SerialnumberInputState {
    std::optional<SerialnumberItem> item = {};
    bool operator==(const SerialnumberInputState &) const { return false; }
};

// The request holder: receives the service's requests while it exists.
class SerialnumberInputCubit : public Cubit<SerialnumberInputState> {
    Q_OBJECT
public:
    explicit SerialnumberInputCubit(QObject *parent = nullptr);

    void provideSerialnumber(SerialnumberInputResult result);

protected:
    void onClose() override;

private:
    QMetaObject::Connection m_subscription;
};

} // namespace serialnumber_request

// Opens the dialog for one request and answers with the request, filled in
// when the dialog gave numbers, unchanged when it was dismissed.
QCoro::Task<SerialnumberInputResult> openSerialnumberInput(
    QWidget *context, WarehouseRepositories repositories, SerialnumberItem item);

class SerialnumberInputHandler : public SingleChildWidget {
    Q_OBJECT
public:
    SerialnumberInputHandler(
        WarehouseRepositories repositories, QWidget *child, QWidget *parent = nullptr);
    ~SerialnumberInputHandler() override;

    serialnumber_request::SerialnumberInputCubit *cubit() const { return m_cubit; }

private:
    QCoro::Task<> answer(SerialnumberItem item);

    WarehouseRepositories m_repositories;
    serialnumber_request::SerialnumberInputCubit *m_cubit = nullptr;
    // By hand: not a state holder; the latest answer goes on to the sale's holder.
    int m_requests = 0;
};
