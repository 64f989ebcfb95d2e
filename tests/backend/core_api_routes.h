#pragma once
// Routes for every operation of the client's operation table: each records
// its request (as every route does) and answers with a sample of the record
// the operation decodes. Feature tests override answers or add behaviour.

#include "standin_backend.h"

#include <functional>

namespace standin {

// The JSON text to answer for a record name; an empty text answers "{}".
using RecordSample = std::function<QByteArray(const QString &record)>;

void registerCoreApiRoutes(Backend &backend, RecordSample sample);

// The compact JSON of a record with its defaults; empty for a record that no
// operation decodes.
QByteArray sampleAnswer(const QString &record);
// The text form of that sample decoded by the client's record; empty for a
// record that no operation decodes.
QString decodedSample(const QString &record);

// The raw bytes that the operations answering a file as bytes receive.
inline constexpr const char *kCoreApiRawAnswer = "%PDF-1.4 stand-in";

} // namespace standin
