#pragma once
// Sample calls of the typed operations.

#include "api/core_api.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace testing {

struct CoreApiCall {
    coreapi::Op op;
    QStringList pathIds;
    // The query exactly as it must appear in the URL.
    QByteArray query;
    // Runs the operation; the decoded answer's text form, empty for none.
    std::function<QCoro::Task<QString>(CoreApi &)> run;
};

// Every operation that follows the common rules.
std::vector<CoreApiCall> coreApiCalls();

} // namespace testing
