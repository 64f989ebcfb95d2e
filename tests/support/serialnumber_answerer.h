#pragma once
// Answers every serial-number request with the given numbers while it
// lives, noting each request; with no numbers the answer reads as a cancel.

#include "data/support/serialnumbers/serialnumber_input_service.h"

#include <QObject>

namespace testing {

class SerialnumberAnswerer : public QObject {
public:
    explicit SerialnumberAnswerer(QList<QString> numbers)
    {
        auto &service = SerialnumberInputService::instance();
        service.attachHandler(this);
        connect(&service, &SerialnumberInputService::inputRequested, this,
            [numbers](const SerialnumberItem &item) {
                asked() << item;
                SerialnumberInputService::instance().provideResult({ item.copyWith(numbers) });
            });
    }
    ~SerialnumberAnswerer() override { SerialnumberInputService::instance().detachHandler(this); }
    static QList<SerialnumberItem> &asked()
    {
        static QList<SerialnumberItem> items;
        return items;
    }
};

} // namespace testing
