// Fuzz entry point of what the card terminal writes: the input is the byte
// stream of one connection, cut into reads of a size its first byte gives,
// read into frames, each frame read as a message and printed masked as the
// logs and error reports print it. Besides crashes and hangs it checks:
// - the frames do not depend on how the stream is cut into reads;
// - the masked form of a message (and of any JSON object a frame holds)
//   shows nothing the free-text rule would mask: every key, text and number
//   in it is left as it stands by that rule.

#include "fuzz_main.h"

#include "features/payment/bridge/payex_message.h"
#include "features/payment/bridge/terminal_frame_reader.h"
#include "foundation/secret_masking.h"
#include "wire/core/secret_text.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

namespace {

QList<TerminalFrameReader::Frame> framesOf(const QByteArray &stream, qsizetype readSize)
{
    TerminalFrameReader reader;
    QList<TerminalFrameReader::Frame> frames;
    for (qsizetype at = 0; at < stream.size(); at += readSize) {
        reader.append(stream.mid(at, readSize));
        while (auto frame = reader.next())
            frames << *frame;
    }
    return frames;
}

void requireUnmaskable(const QString &text)
{
    if (maskSecretsInText(text) != text)
        std::abort();
}

void requireNothingToMask(const wire::Json &value)
{
    if (value.isObject()) {
        for (const wire::JsonMember &member : value.toObject()) {
            requireUnmaskable(member.key);
            requireNothingToMask(member.value);
        }
    } else if (value.isArray()) {
        for (const wire::Json &element : value.toArray())
            requireNothingToMask(element);
    } else if (value.isString()) {
        requireUnmaskable(value.toString());
    } else if (!value.isNull()) {
        requireUnmaskable(QString::fromUtf8(value.toText()));
    }
}

void requireNothingToMask(const QString &maskedText)
{
    const QJsonDocument document = QJsonDocument::fromJson(maskedText.toUtf8());
    if (!document.isObject())
        std::abort(); // the masked form is always a JSON object
    requireNothingToMask(wire::Json::fromQJsonValue(document.object()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype readSize = qsizetype(data[0] % 31) + 1;
    const QByteArray stream(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));

    const auto frames = framesOf(stream, readSize);
    const auto whole = framesOf(stream, qMax<qsizetype>(stream.size(), 1));
    if (frames.size() != whole.size())
        std::abort();
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (frames[i].readable != whole[i].readable || frames[i].bytes != whole[i].bytes)
            std::abort();
    }

    for (const auto &frame : frames) {
        const QString text = QString::fromLatin1(frame.bytes);
        maskCardData(text);
        if (!frame.readable)
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(frame.bytes);
        if (document.isObject()) {
            const wire::Json json = wire::Json::fromQJsonValue(document.object());
            requireNothingToMask(QString::fromUtf8(wire::maskCardTerminalValues(json).toText()));
            requireNothingToMask(wire::recordText("PayexCallback", json));
        }
        try {
            const PayexMessage message = PayexMessage::fromJsonText(text);
            requireNothingToMask(message.maskedText());
        } catch (const PayexMessageException &) {
        }
    }
    return 0;
}
