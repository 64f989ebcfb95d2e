// The developer request log: the log dialog over a few recorded exchanges,
// the cards in their wide and narrow layouts, the details dialog and the
// JSON tree with a search under way.

#include "gallery_sections.h"

#include "api/devtools/http_log_repository.h"
#include "api/devtools/ordered_json.h"
#include "api/http/request_data.h"
#include "shell/devtools/devtools_dialog.h"
#include "shell/devtools/json_view.h"
#include "ui/fields/global_text_field_widget.h"

#include <QDateTime>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Shows the request log widgets over invented exchanges, all under the base address below. There
// are two sources of data: the log dialog reads the shared HTTPLogRepository, which has to be
// filled before the dialog is built, while the details dialog and the cards get an entry made
// directly by sampleEntry(). The JSON tree uses neither and parses the sample body itself. Every
// widget passes through sized(), since the width given there decides how much room its layout has.
const QString kBase = QStringLiteral("https://api.example.net/v2");

// The pieces are adjacent literals that join into one JSON object, so a comma at the end of a
// piece matters. It holds nested objects, an array of objects, a null and an empty array, which
// gives the tree different kinds of node.
const QByteArray kOrderBody
    = R"({"orderUid":"ord-1042","state":"OPEN","customer":{"name":"Kari Nordmann","email":null},)"
      R"("lines":[{"productUid":"prod-7","quantity":100,"price":12900},)"
      R"({"productUid":"prod-9","quantity":200,"price":4500}],"payments":[],"password":"x"})";

// The body must parse to a JSON object, because the parse result is used without a check. The text
// stored in the entry is the output of sanitizeBody, not the raw bytes.
HTTPResponseLogEntry sampleEntry(Method method, const QString &path, int status, int deltaMs,
    const QString &summary, const QByteArray &body = kOrderBody)
{
    const QDateTime end = QDateTime::currentDateTime();
    HTTPResponseLogEntry entry;
    entry.url = kBase + path;
    entry.statusCode = status;
    entry.method = method;
    entry.bodyText = wire::Json(sanitizeBody(devtools::parseJson(body)->toObject())).toText();
    entry.timestamp = end;
    // The request time is counted back from the response time, so the gap between them is the
    // duration: with deltaMs 86 the request is stamped 86 ms before the response.
    entry.request
        = HTTPRequestLogEntry { method, QUrl(entry.url), {}, "{}", end.addMSecs(-deltaMs) };
    // An empty summary leaves operation unset, which gives an entry that matches no known
    // operation.
    if (!summary.isEmpty())
        entry.operation = ApiSpecOperationDetails { path, methodName(method), summary };
    return entry;
}

// Fills the store the dialog reads with a few exchanges.
void recordSamples()
{
    auto &store = HTTPLogRepository::instance();
    // The store is shared by the whole process, so without this each opening of the page would add
    // the same exchanges again. It also drops whatever was logged before.
    store.clear();
    // Adds the request first and then its response, with the same method and address in both, as
    // in a real exchange.
    const auto add = [&](Method method, const QString &path, int status, const QByteArray &body) {
        RequestData request;
        request.method = method;
        request.uri = QUrl(kBase + path);
        store.addRequest(request);
        ResponseData response;
        response.method = method;
        response.url = kBase + path;
        response.statusCode = status;
        response.body = QString::fromUtf8(body);
        store.addResponse(response);
    };
    add(Method::GET, QStringLiteral("/tenants/t1/stores/s1/orders?page=1&pageSize=50"), 200,
        kOrderBody);
    add(Method::POST, QStringLiteral("/tenants/t1/stores/s1/orders"), 201, kOrderBody);
    add(Method::GET, QStringLiteral("/tenants/t1/stores/s1/giftcards/6007123412341234?cvc=123"),
        404, R"({"code":"ErrNotFound","message":"No such gift card"})");
    add(Method::GET, QStringLiteral("/device"), 302, "{}");
}

// The minimum size keeps a surrounding layout from squeezing the widget, and resize() sets the
// size it opens with. Returning the widget lets the call wrap a constructor.
QWidget *sized(QWidget *widget, QSize size)
{
    widget->setMinimumSize(size);
    widget->resize(size);
    return widget;
}

QWidget *logDialog()
{
    // Has to come before the dialog is constructed, so the store is already filled when it reads
    // it.
    recordSamples();
    return sized(new DevtoolsDialog, QSize(1280, 760));
}

QWidget *detailsDialog()
{
    return sized(new HTTPLogItemOpenDialog(HTTPResponseLogItem(
                     sampleEntry(Method::GET, QStringLiteral("/tenants/t1/stores/s1/orders?page=1"),
                         200, 86, QStringLiteral("List orders")))),
        QSize(1280, 760));
}

QWidget *cards()
{
    GalleryPage page(QStringLiteral("Request log cards"));
    page.add(QStringLiteral("wide, with summary"),
        sized(new HTTPLogItemDetailsWidget(HTTPResponseLogItem(sampleEntry(Method::GET,
                  QStringLiteral("/tenants/t1/stores/s1/orders?page=1&pageSize=50"), 200, 86,
                  QStringLiteral("List orders")))),
            QSize(1040, 64)));
    // One card standing for four calls. The empty summary leaves it without operation details.
    page.add(QStringLiteral("wide, grouped"),
        sized(new HTTPLogItemDetailsWidget(HTTPResponseLogItem::makeGrouped(4,
                  sampleEntry(Method::DELETE, QStringLiteral("/tenants/t1/orders/o1"), 503, 1204,
                      QString()))),
            QSize(1040, 64)));
    page.add(QStringLiteral("narrow, redirect"),
        sized(new HTTPLogItemDetailsWidget(HTTPResponseLogItem(sampleEntry(Method::PATCH,
                  QStringLiteral("/device"), 302, 12, QStringLiteral("Get device info")))),
            QSize(640, 84)));
    return page.take();
}

QWidget *jsonTree()
{
    auto *view = new JsonView(devtools::parseJson(kOrderBody)->toObject());
    // The text goes in before nextMatch(), which needs matches to step through. "prod" occurs in
    // both keys and values, as in "productUid" and "prod-7".
    view->searchField()->lineEdit()->setText(QStringLiteral("prod"));
    view->nextMatch();
    // The layout makes the view a child of the box, so the box owns it and the size is set on the
    // box.
    auto *box = new QWidget;
    (new QVBoxLayout(box))->addWidget(view);
    return sized(box, QSize(640, 420));
}

} // namespace

QList<GallerySection> devtoolsGallerySections()
{
    return {
        { QStringLiteral("devtools-log-dialog"), QStringLiteral("Request log dialog"), logDialog },
        { QStringLiteral("devtools-details-dialog"), QStringLiteral("Request log details"),
            detailsDialog },
        { QStringLiteral("devtools-cards"), QStringLiteral("Request log cards"), cards },
        { QStringLiteral("devtools-json-tree"), QStringLiteral("JSON tree"), jsonTree },
    };
}
