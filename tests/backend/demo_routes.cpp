// The endpoints the stand-in serves from its demo data.
#include "standin_backend.h"

namespace standin {

void Backend::registerDemoRoutes()
{
    route("GET", QStringLiteral("/v2/health"), [](const Request &, const PathParams &) {
        Reply r;
        r.body = fixture(QStringLiteral("health"));
        return r;
    });
    registerDeviceRoutes();
}

} // namespace standin
