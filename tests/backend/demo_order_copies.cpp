// The order's A4 document as the backend makes it: a small PDF of the
// order's own lines, totals and payments, in the store that holds it. An
// order asked for under another store is not found, as the backend answers.

#include "demo_deliveries.h"
#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "standin_backend.h"

#include "wire/parties/notification_schemas.h"

#include <algorithm>
#include <cstdlib>

namespace standin {

namespace {

// Text for a PDF string in WinAnsi, its delimiters escaped; what the
// encoding lacks becomes "?".
QByteArray documentText(const QString &line)
{
    // Characters below 256 pass as one byte: "å" (U+00E5) becomes 0xE5. The result goes between
    // parentheses in a PDF content stream, so each character must stay exactly one byte.
    QByteArray out;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        const char latin = u < 0x100 ? char(u) : '?';
        // A bare parenthesis could end the string early and a bare backslash would start an
        // escape, so "(3)" is written as "\(3\)".
        if (latin == '(' || latin == ')' || latin == '\\')
            out += '\\';
        out += latin;
    }
    return out;
}

} // namespace

// Renders an amount held in hundredths with a decimal comma and thousands set apart by spaces:
// 123456789 gives "1 234 567,89". The sign is added at the end from the input itself, as the whole
// part of -50 is 0 and would lose it; the result is "-0,50".
QString demoDocumentAmount(qint64 hundredths)
{
    const qint64 whole = std::abs(hundredths) / 100;
    QString digits = QString::number(whole);
    // Walks from the right, so an insertion never shifts a position still to come: "1234567" gets
    // spaces at 4 and then at 1. Stopping above 0 keeps "123" free of a leading space.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u' ');
    return (hundredths < 0 ? QStringLiteral("-") : QString()) + digits + u','
        + QStringLiteral("%1").arg(std::abs(hundredths) % 100, 2, 10, QLatin1Char('0'));
}

// Quantities are also in hundredths. Whole ones drop their decimals, so 300 gives "3" and 150
// gives "1.50".
QString demoDocumentQuantity(qint64 hundredths)
{
    return hundredths % 100 == 0 ? QString::number(hundredths / 100)
                                 : QString::number(double(hundredths) / 100.0, 'f', 2);
}

// Builds the whole file in memory in three passes: the text of each page, then the numbered
// objects, then the file with its cross-reference table. That table holds byte positions, so
// nothing may be inserted into the file once an offset has been noted.
QByteArray demoDocumentPdf(const QStringList &lines)
{
    // An A4 page holds about 46 lines at this leading; a longer document
    // goes on over more pages.
    constexpr qsizetype kLinesPerPage = 46;
    QList<QByteArray> pages;
    for (qsizetype first = 0; first < std::max<qsizetype>(lines.size(), 1);
         first += kLinesPerPage) {
        // Text starts at 56,790 and each T* moves 16 points down, so the 46th baseline lies at 790
        // - 45 * 16 = 70, still on the page.
        QByteArray content = "BT 56 790 Td 16 TL\n";
        for (qsizetype i = first; i < std::min(lines.size(), first + kLinesPerPage); ++i) {
            // Only the first line of the document is set as a heading; the first line of a later
            // page keeps the small size.
            content += i == 0 ? "/F1 16 Tf " : "/F1 10 Tf ";
            content += '(' + documentText(lines[i]) + ") Tj T*\n";
        }
        content += "ET";
        pages << content;
    }
    // Objects: 1 catalogue, 2 pages, 3 font, then a page and its content
    // stream for each page.
    QList<QByteArray> objects { "<< /Type /Catalog /Pages 2 0 R >>", QByteArray(),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>" };
    QByteArray kids;
    for (const QByteArray &content : std::as_const(pages)) {
        // Object numbers start at 1, so the next one is the list size plus one. The first page
        // becomes object 4 with its content in 5, the second 6 and 7; the two appends below must
        // stay in this order.
        const qsizetype page = objects.size() + 1;
        kids += QByteArray::number(page) + " 0 R ";
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents "
                + QByteArray::number(page + 1) + " 0 R /Resources << /Font << /F1 3 0 R >> >> >>";
        // The length counts the content alone, without the line break before "endstream".
        objects << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content
                + "\nendstream";
    }
    // The page tree was left empty above to hold number 2, and can be written only now that the
    // page numbers are known.
    objects[1] = "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count "
        + QByteArray::number(pages.size()) + " >>";
    QByteArray file = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended. The header is 9 bytes long, so object
        // 1 is listed at 0000000009.
        offsets << file.size();
        file += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = file.size();
    // The table also counts the free entry 0: one page makes 5 objects and 6 entries. Each entry
    // must be exactly 20 bytes, which is why a space stands before the line break.
    file += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    file += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1)
        + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return file;
}

QByteArray onePagePdf(const QString &title)
{
    return demoDocumentPdf({ title });
}

// Without a delivery uid this gives the lines of the full order document; with one, a packing slip
// holding only the lines on that delivery, with no prices, totals or payments. The first line
// returned is the one the PDF sets as a heading.
QStringList orderDocumentLines(const wire::OrderResponseSchema &order, const QString &deliveryUid)
{
    QStringList out { (deliveryUid.isEmpty() ? QStringLiteral("Ordre ") + order.orderNumber
                                             : QStringLiteral("Pakkseddel ") + deliveryUid
                + QStringLiteral(" (ordre ") + order.orderNumber + u')') };
    out << order.storeName
        << QStringLiteral("Dato: %1")
               .arg(order.createdAt.toQDateTime().toLocalTime().toString(
                   QStringLiteral("dd.MM.yyyy HH:mm")));
    if (!order.voucherNumber.isEmpty())
        out << QStringLiteral("Bilag: ") + order.voucherNumber;
    if (!order.tenantUserDisplayName.isEmpty())
        out << QStringLiteral("Selger: ") + order.tenantUserDisplayName;
    const auto &customer = order.customerAddress;
    if (!customer.displayName.isEmpty()) {
        out << QStringLiteral("Kunde: ") + customer.displayName;
        const QString place = QStringList { customer.address,
            QStringList { customer.postalCode, customer.city }.join(u' ').trimmed() }
                                  .join(QStringLiteral(", "));
        // An address with neither street nor place joins to just ", ", which is left out.
        if (place != QStringLiteral(", "))
            out << QStringLiteral("       ") + place;
    }
    out << QString();
    for (const auto &item : order.items) {
        if (!deliveryUid.isEmpty() && item.deliveryUid != deliveryUid)
            continue;
        QString line = QStringLiteral("%1 x %2 (%3)")
                           .arg(demoDocumentQuantity(item.quantityOrdered), item.name, item.sku);
        if (deliveryUid.isEmpty())
            line += QStringLiteral("   %1").arg(demoDocumentAmount(item.totalPrice));
        out << line;
        if (item.totalDiscountAmount != 0 && deliveryUid.isEmpty())
            out << QStringLiteral("     rabatt %1")
                       .arg(demoDocumentAmount(item.totalDiscountAmount));
        if (!item.serialnumber.isEmpty())
            out << QStringLiteral("     S/N ") + item.serialnumber;
    }
    // A packing slip ends here; what follows is about money.
    if (!deliveryUid.isEmpty())
        return out;
    const auto &totals = order.orderTotals;
    out << QString() << QStringLiteral("Sum: %1").arg(demoDocumentAmount(totals.grandTotal));
    if (totals.totalDiscount != 0)
        out << QStringLiteral("Herav rabatt: %1").arg(demoDocumentAmount(totals.totalDiscount));
    for (const auto &vat : totals.specifiedVat)
        out << QStringLiteral("%1: %2").arg(vat.vatDescription, demoDocumentAmount(vat.vatAmount));
    for (const auto &settlement : order.settlements) {
        // Payments that are not complete are left off, so the document lists only what was
        // settled.
        if (settlement.state != wire::SettlementStateENUM::complete)
            continue;
        out << QStringLiteral("%1: %2").arg(
            settlement.settlementName, demoDocumentAmount(settlement.amount));
    }
    if (order.settlementTotals.change != 0)
        out << QStringLiteral("Tilbake: %1").arg(demoDocumentAmount(order.settlementTotals.change));
    if (order.settlementTotals.remaining != 0)
        out << QStringLiteral("Gjenstår: %1")
                   .arg(demoDocumentAmount(order.settlementTotals.remaining));
    if (!order.note.isEmpty())
        out << QString() << order.note;
    return out;
}

void registerOrderCopiesDemo(Backend &backend)
{
    // The base URL's path is put in front because routes are matched on the full path.
    const QString pdf = backend.baseUrl().path()
        + QStringLiteral("/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/pdf");
    // The user is checked before the book is touched, so a refused request learns nothing about
    // whether the order exists.
    backend.route("POST", pdf, [&backend](const Request &r, const PathParams &p) {
        if (auto refusal = backend.rejectUnlessUser(r))
            return *refusal;
        const auto book = demoOrderBook(backend);
        if (!book)
            return Reply::error(503, QStringLiteral("ErrUnavailable"), QStringLiteral("No book"));
        try {
            // The reference points into the book, which the local "book" keeps alive until the
            // reply is built. A wrong order or store throws and is answered in the catch below.
            const auto &order = book->order(
                p.value(QStringLiteral("orderUid")), p.value(QStringLiteral("storeUid")));
            wire::Base64EncodedFileContentSchema file;
            file.content
                = QString::fromLatin1(demoDocumentPdf(orderDocumentLines(order)).toBase64());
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
