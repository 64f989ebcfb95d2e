#include "core_api_routes.h"

#include "../../src/api/operations/core_api_table.h"

#include <QMap>

namespace standin {

namespace {

Reply okReply(const QByteArray &body)
{
    Reply reply;
    reply.body = body;
    return reply;
}

const char *verbText(coreapi::Verb verb)
{
    switch (verb) {
    case coreapi::Verb::GET:
        return "GET";
    case coreapi::Verb::POST:
        return "POST";
    case coreapi::Verb::PUT:
        return "PUT";
    case coreapi::Verb::DELETE:
        return "DELETE";
    }
    return "GET";
}

// An empty sample text, as for an unknown record name, becomes "{}", so the client still gets a
// JSON object to decode.
Reply answerFor(const coreapi::Operation &row, const RecordSample &sample)
{
    switch (row.answerKind) {
    case coreapi::AnswerKind::none:
        return Reply::empty(204);
    case coreapi::AnswerKind::raw: {
        Reply reply;
        reply.body = kCoreApiRawAnswer;
        reply.contentType = "application/pdf";
        return reply;
    }
    case coreapi::AnswerKind::value:
        return okReply(R"({"balance":42})");
    case coreapi::AnswerKind::record:
    case coreapi::AnswerKind::pages: {
        const QByteArray body = sample(QString::fromUtf8(row.answer));
        return okReply(body.isEmpty() ? QByteArray("{}") : body);
    }
    }
    return Reply::empty(204);
}

} // namespace

void registerCoreApiRoutes(Backend &backend, RecordSample sample)
{
    // One route per verb and path; a path that serves two operations picks
    // the one by whether a body came.
    QMap<QPair<QByteArray, QString>, QList<const coreapi::Operation *>> byRoute;
    for (const auto &row : coreapi::kOperations) {
        // Operations that answer pages get no route from here; a test that calls one needs a route
        // registered elsewhere.
        if (row.answerKind == coreapi::AnswerKind::pages)
            continue;
        byRoute[{ verbText(row.verb), QString::fromUtf8(row.path) }] << &row;
    }
    // Later routes win: register the paths with more ids first, so that a
    // literal segment (".../warehouses/access") beats an id in its place.
    auto keys = byRoute.keys();
    std::stable_sort(keys.begin(), keys.end(),
        [](const auto &a, const auto &b) { return a.second.count(u'{') > b.second.count(u'{'); });
    const QString root = backend.baseUrl().path();
    for (const auto &key : keys) {
        const auto it = byRoute.constFind(key);
        const auto rows = it.value();
        backend.route(it.key().first, root + it.key().second,
            [&backend, rows, sample](const Request &request, const PathParams &) {
                if (auto refusal = backend.rejectUnlessUser(request))
                    return *refusal;
                // The first row stands when no candidate fits, for example when a body comes to a
                // path whose only operation takes none. If several fit, the last one in table
                // order answers.
                const coreapi::Operation *row = rows.first();
                for (const auto *candidate : rows) {
                    const bool wantsBody = candidate->bodyKind != coreapi::BodyKind::none;
                    if (wantsBody == !request.body.isEmpty())
                        row = candidate;
                }
                return answerFor(*row, sample);
            });
    }
}

} // namespace standin
