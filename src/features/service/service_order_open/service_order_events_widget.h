#pragma once
// The service order's history in the middle section, newest on top: each
// entry with its time on a timeline at the left, who did what in one line,
// its visibility, the notifications sent and the note. A history that
// could not be read says why and offers to read it again.

#include "data/support/async/async_data.h"
#include "features/service/service_order_open/service_order_event_model.h"

#include <QWidget>

class QVBoxLayout;
class ServiceOrderOpenCubit;

class ServiceOrderEventsWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ServiceOrderEventsWidget(ServiceOrderOpenCubit *cubit, QWidget *parent = nullptr);

    // The one line of an entry, as rich text with every backend text escaped.
    static QString entryText(const ServiceOrderEventModel &event);

private:
    void render();

    ServiceOrderOpenCubit *m_cubit;
    QVBoxLayout *m_column;
    QWidget *m_body = nullptr;
    std::optional<AsyncData<QList<ServiceOrderEventModel>>> m_shown;
};
