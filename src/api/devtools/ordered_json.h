#pragma once
// JSON text read into the order-keeping tree of wire/core/json.h and written
// back indented: the request log shows and copies bodies with their keys in
// the order the peer wrote them, which QJsonDocument (sorting) would lose.

#include "wire/core/json.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace devtools {

// The value of a JSON text (UTF-8), or nothing when it is not one. Nesting
// deeper than 512 levels is refused rather than risking the stack.
std::optional<wire::Json> parseJson(QByteArrayView text);

// JSON text with `indent` blanks per level ("{\n  \"a\": 1\n}"); 0 is the
// compact form. Empty objects and arrays stay "{}" and "[]".
QByteArray jsonText(const wire::Json &value, int indent);

} // namespace devtools
