#pragma once
// The verbs as the middlewares and the request log see them.

#include <QString>

enum class Method { HEAD, GET, POST, PUT, PATCH, DELETE };

// Case-sensitive; any other text is reported as GET.
Method methodFromString(const QString &verb);
QString methodName(Method method);
