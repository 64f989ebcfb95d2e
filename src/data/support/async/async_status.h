#pragma once

#include <QString>

// Where one asynchronous operation stands. The order is part of the contract:
// screens compare positions.
enum class AsyncStatus { idle, inProgress, error, complete };

QString toString(AsyncStatus status); // "AsyncStatus.idle"
