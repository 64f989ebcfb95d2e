// The update feed, the error-report endpoint and the feedback endpoint, so
// that the shell's services run their real HTTP path against the stand-in.
#include "demo_domains.h"

#include <QJsonObject>

namespace standin {

namespace {
const QByteArray kEmptyFeed
    = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<rss version=\"2.0\" "
      "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
      "<channel><title>Zadu Dizeva</title></channel></rss>\n";
} // namespace

std::shared_ptr<ShellServicesScript> registerShellServicesDemo(Backend &backend)
{
    auto script = std::make_shared<ShellServicesScript>();
    script->feed = kEmptyFeed;
    backend.route("GET", QStringLiteral("/dist/vexadizeva/{stage}/appcast.xml"),
        [script](const Request &, const PathParams &params) {
            script->feedStagesAsked.append(params.value(QStringLiteral("stage")));
            Reply reply;
            reply.body = script->feed;
            reply.contentType = "application/xml";
            return reply;
        });
    backend.route("POST", QStringLiteral("/error-reports"),
        [script](const Request &request, const PathParams &) {
            script->errorReports.append(request.json().toObject());
            return Reply::empty(202);
        });
    backend.route(
        "POST", QStringLiteral("/feedback"), [script](const Request &request, const PathParams &) {
            script->feedback.append(request.json().toObject());
            script->feedbackSecrets.append(request.header("X-Api-Secret"));
            return Reply::empty(201);
        });
    return script;
}

} // namespace standin
