#pragma once
// The tenant's reasons of one type (discount, return, RMA).

#include "api/core_api_checkout.h"
#include "data/models/reference/reference_list_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class ReasonsRepository {
public:
    explicit ReasonsRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // The fallback type sends no "reasonType" at all.
    QCoro::Task<ReasonListResponse> listReasons(
        ReasonTypeENUM reasonType, QString tenantUid, std::optional<QString> sortBy = std::nullopt);

private:
    CoreApi &m_api;
};
