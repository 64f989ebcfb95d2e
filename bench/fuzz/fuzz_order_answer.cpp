// Fuzz entry point of the line by line reading of an order answer: the
// input is two answer texts apart at its first NUL byte (JSON text holds
// none), the second read after the first so that its lines may come from
// the lines the first one left kept. Besides crashes and hangs it checks
// that reading an answer so never tells anything but what a decode from
// nothing tells:
// - a text the fast path reads is one the whole parse reads, to the same
//   record;
// - the answer decode (fast path, else whole parse) gives what a decode
//   from nothing gives, or fails where it fails, whatever came before it;
// - the same text read twice in a row gives the same record.

#include "fuzz_main.h"

#include "api/operations/core_api_request.h"
#include "wire/core/errors.h"
#include "wire/sales/order_schemas.h"

#include <QJsonDocument>

#include <cstdlib>
#include <optional>

namespace {

using wire::OrderResponseSchema;

// A whole order that is not open: decoding it drops every kept line, so
// what follows decodes from nothing.
const QJsonObject &parkedOrder()
{
    static const QJsonObject parked = [] {
        OrderResponseSchema order;
        order.createdAt = wire::DateTime::utc(QDate(2024, 5, 2), QTime(8, 0));
        order.lastModifiedAt = order.createdAt;
        order.deliveryDate = wire::DateTime::local(QDate(2024, 5, 2));
        order.orderState = wire::OrderOrderStateENUM::parked;
        const QJsonObject object = QJsonDocument::fromJson(order.toJson().toText()).object();
        // A parked order that does not decode would leave the kept lines
        // in place and every comparison below would test nothing.
        if (!(OrderResponseSchema::fromJson(object) == order))
            std::abort();
        return object;
    }();
    return parked;
}

void forgetKeptLines()
{
    OrderResponseSchema::fromJson(parkedOrder());
}

std::optional<OrderResponseSchema> wholeParse(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    try {
        return OrderResponseSchema::fromJson(document.object());
    } catch (const wire::DecodeError &) {
        return std::nullopt;
    }
}

std::optional<OrderResponseSchema> fromNothing(const QByteArray &text)
{
    forgetKeptLines();
    return wholeParse(text);
}

std::optional<OrderResponseSchema> answerDecode(const QByteArray &text)
{
    HttpResponse response;
    response.statusCode = 200;
    response.body = text;
    try {
        return coreapi::decode<OrderResponseSchema>(response);
    } catch (const wire::DecodeError &) {
        return std::nullopt;
    }
}

void expectSame(
    const std::optional<OrderResponseSchema> &got, const std::optional<OrderResponseSchema> &truth)
{
    if (bool(got) != bool(truth) || (got && !(*got == *truth)))
        std::abort();
}

// The fast path may hand back nothing; what it hands back is the truth.
void expectFastPathTrue(const QByteArray &text, const std::optional<OrderResponseSchema> &truth)
{
    std::optional<OrderResponseSchema> fast;
    try {
        fast = OrderResponseSchema::fromAnswerText(text);
    } catch (const wire::DecodeError &) {
        // Its failures are the whole parse's to meet.
        std::abort();
    }
    if (fast)
        expectSame(fast, truth);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype apart = input.indexOf('\0');
    const QByteArray first = apart < 0 ? input : input.first(apart);
    const QByteArray second = apart < 0 ? input : input.sliced(apart + 1);

    const auto firstTruth = fromNothing(first);
    const auto secondTruth = fromNothing(second);

    // The second text after the first's kept lines, read as text.
    forgetKeptLines();
    expectFastPathTrue(first, firstTruth);
    expectFastPathTrue(second, secondTruth);
    expectFastPathTrue(second, secondTruth);

    // The same, through the answer decode, its failures included.
    forgetKeptLines();
    expectSame(answerDecode(first), firstTruth);
    expectSame(answerDecode(second), secondTruth);

    // The lines kept by a whole parse, then the second text read as text,
    // then by a whole parse after the text's kept lines.
    forgetKeptLines();
    wholeParse(first);
    expectFastPathTrue(second, secondTruth);
    expectSame(wholeParse(second), secondTruth);
    return 0;
}
