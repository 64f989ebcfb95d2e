// The order's A4 document as the backend makes it: a small PDF of the
// order in the store that holds it. An order asked for under another store
// is not found, as the backend answers.

#include "demo_deliveries.h"
#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "standin_backend.h"

#include "wire/parties/notification_schemas.h"

namespace standin {

QByteArray onePagePdf(const QString &title)
{
    QByteArray text = title.toLatin1();
    text.replace('(', ' ').replace(')', ' ').replace('\\', ' ');
    const QByteArray stream = "BT /F1 18 Tf 72 760 Td (" + text + ") Tj ET";
    QByteArray file = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    const QList<QByteArray> objects {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream
            + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    for (int i = 0; i < objects.size(); ++i) {
        offsets << file.size();
        file += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = file.size();
    file += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    file += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1)
        + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return file;
}

void registerOrderCopiesDemo(Backend &backend)
{
    const QString pdf = backend.baseUrl().path()
        + QStringLiteral("/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/pdf");
    backend.route("POST", pdf, [&backend](const Request &r, const PathParams &p) {
        if (auto refusal = backend.rejectUnlessUser(r))
            return *refusal;
        const auto book = demoOrderBook(backend);
        if (!book)
            return Reply::error(503, QStringLiteral("ErrUnavailable"), QStringLiteral("No book"));
        try {
            const auto &order = book->order(
                p.value(QStringLiteral("orderUid")), p.value(QStringLiteral("storeUid")));
            wire::Base64EncodedFileContentSchema file;
            file.content = QString::fromLatin1(
                onePagePdf(QStringLiteral("Ordre ") + order.orderNumber).toBase64());
            file.contentType = QStringLiteral("application/pdf");
            file.filename
                = QStringLiteral("kvittering-") + order.orderNumber + QStringLiteral(".pdf");
            return recordReply(file);
        } catch (const OrderBookError &error) {
            return Reply::error(error.status, error.code, error.message);
        }
    });
}

} // namespace standin
