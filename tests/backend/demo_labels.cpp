/*
 * Answers label, peripheral and printer requests on the test backend from one LabelScript.
 * registerLabelDemo() shares that script with the handlers and returns it, so a test can change
 * its fields between requests and the next reply shows the change. Print requests flow the other
 * way: the handler appends to the script, and the test reads them back. Except for the label list,
 * each handler first returns the backend's refusal if there is one, before the script is read or
 * changed.
 */
#include "demo_labels.h"

#include "demo_domains.h"

#include "wire/parties/extension_schemas.h"
#include "wire/parties/printer_schemas.h"

#include <QJsonArray>

namespace standin {

namespace {

// The uid doubles as "identifier". Texts go through fromLatin1, so a UTF-8 literal with a letter
// such as å would come out as two wrong characters.
QJsonObject peripheral(const char *uid, const char *name, const char *type)
{
    return { { QStringLiteral("dadorurUridezazorUid"), QString::fromLatin1(uid) },
        { QStringLiteral("vexaboxUid"), QStringLiteral("demo-vexabox-1") },
        { QStringLiteral("identifier"), QString::fromLatin1(uid) },
        { QStringLiteral("name"), QString::fromLatin1(name) },
        { QStringLiteral("status"), QStringLiteral("AVAILABLE") },
        { QStringLiteral("type"), QString::fromLatin1(type) } };
}

} // namespace

std::shared_ptr<LabelScript> registerLabelDemo(Backend &backend)
{
    auto script = std::make_shared<LabelScript>();
    const QString root = backend.baseUrl().path();

    backend.route(
        "GET", root + QStringLiteral("/metadata/labels"), [](const Request &, const PathParams &) {
            QJsonArray items;
            const char *names[] = { "Barcode, name, sku", "Barcode, name, sku, price" };
            // Four sizes times two variants give the eight templates. The key has the size in
            // capitals while "size" keeps the small x: "40x50" with price 1 gives
            // "40X50_BARCODE_NAME_SKU_PRICE".
            for (const char *size : { "40x50", "40x27", "36x20", "51x25" }) {
                for (int price = 0; price < 2; ++price) {
                    const QString key = QString::fromLatin1(size).toUpper()
                        + (price ? QStringLiteral("_BARCODE_NAME_SKU_PRICE")
                                 : QStringLiteral("_BARCODE_NAME_SKU"));
                    items.append(QJsonObject { { QStringLiteral("key"), key },
                        { QStringLiteral("name"), QString::fromLatin1(names[price]) },
                        { QStringLiteral("size"), QString::fromLatin1(size) } });
                }
            }
            return Reply::json(QJsonObject { { QStringLiteral("items"), items } });
        });

    backend.route("GET", root + QStringLiteral("/tenants/{tenant}/stores/{store}/peripherals"),
        [&backend, script](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // Built anew for each request, so a script field set after registration still takes
            // effect.
            QJsonObject printer
                = peripheral(kDemoBarcodePrinter, "Etikettskriver", "BARCODE_PRINTER");
            if (!script->defaultTemplate.isEmpty())
                printer.insert(QStringLiteral("defaultLabelTemplate"), script->defaultTemplate);
            if (!script->loadedSize.isEmpty())
                printer.insert(QStringLiteral("loadedLabelSize"), script->loadedSize);
            const QJsonArray items { peripheral("demo-cash-drawer", "Kasseskuff", "CASH_DRAWER"),
                printer };
            // The paging numbers are fixed, so they must follow any change to the two items above.
            return Reply::json(QJsonObject { { QStringLiteral("items"), items },
                { QStringLiteral("paging"),
                    QJsonObject { { QStringLiteral("pageNumber"), 1 },
                        { QStringLiteral("pageSize"), 2 },
                        { QStringLiteral("totalCount"), 2 } } } });
        });

    backend.route("GET", root + QStringLiteral("/tenants/{tenant}/printers/{printer}"),
        [&backend, script](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // There is no lookup: whatever uid the path holds is answered as a label printer with
            // that uid as its name.
            const QString uid = params.value(QStringLiteral("printer"));
            wire::PrinterResponseSchema printer;
            printer.printerUid = uid;
            printer.storeUid = QString::fromLatin1(kDemoStore);
            printer.name = uid;
            printer.type = wire::PrinterTypeENUM::label;
            printer.createdBy = QStringLiteral("demo");
            printer.lastModifiedBy = QStringLiteral("demo");
            printer.createdAt = wire::DateTime::utc(QDate(2024, 1, 15), QTime(8, 0));
            printer.lastModifiedAt = printer.createdAt;
            // Tests for the entry, not its text: a uid stored with an empty size still gets the
            // setting, with an empty value.
            if (script->printerDefaultSize.contains(uid)) {
                wire::GeneralParameterResponseSchema setting;
                setting.key = QStringLiteral("DEFAULT_LABEL_SIZE");
                setting.value = script->printerDefaultSize.value(uid);
                setting.type = wire::GeneralParameterTypeENUM::string;
                setting.name = QStringLiteral("Default label size");
                printer.settings.append(setting);
            }
            return recordReply(printer);
        });

    backend.route("POST", root + QStringLiteral("/tenants/{tenant}/products/{product}/print"),
        [&backend, script](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // Both lists grow together, so the same index in each is the same request. A body that
            // is no JSON object is kept as an empty one, which holds them in step.
            script->printed << request.json().toObject();
            script->printedProducts << params.value(QStringLiteral("product"));
            return Reply::empty(204);
        });
    return script;
}

} // namespace standin
