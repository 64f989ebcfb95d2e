#pragma once
// What the card-terminal bridge reports while it runs. Every error goes to
// the error handler its owner gives in; the owner alone decides what is
// reported (only fatal ones are). The data of an error never holds card
// data unmasked: whoever builds one passes terminal text through
// maskCardData first.

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

enum class PayExErrorType { fatal, warning, notice };

QString payExErrorTypeText(PayExErrorType type); // "PayExErrorType.fatal"

struct PayExError {
    PayExErrorType type = PayExErrorType::warning;
    QString message;
    std::optional<QString> data;
    std::optional<QString> stackTrace;

    // "PayExError: <message> | PayExErrorType: <type> | Data: <data> |
    // StackTrace: <trace>", with "null" for an absent data or trace.
    QString toString() const;
};

using PayExErrorHandler = std::function<void(const PayExError &)>;
using PayExHeartbeatHandler = std::function<void(const QString &)>;

// The fixed texts of the bridge's errors.
namespace payex_errors {
inline constexpr auto queueConnectFailed = "Unable to connect to message queue";
inline constexpr auto consumerFailed = "Unable to listen to message queue consumer";
inline constexpr auto relayToTerminalFailed = "Unable to relay message to terminal";
inline constexpr auto relayToBackendFailed = "Unable to relay message to backend";
inline constexpr auto terminalConnectFailed = "Unable to connect to terminal";
inline constexpr auto connectionReset = "Connection reset by terminal";
inline constexpr auto remoteClosed = "Connection to remote closed";
inline constexpr auto unparsableMessage = "Unable to parse message from terminal";
inline constexpr auto writeRetrying = "Unable to write to socket, trying to reconnect and resend";
inline constexpr auto writeFailed = "Unable to write to socket, disconnecting";
inline constexpr auto replyNotWritten = "Unable to write backend reply to terminal";
} // namespace payex_errors

PayExError makePayExError(PayExErrorType type, const char *message,
    std::optional<QString> data = std::nullopt, bool withStackTrace = false);

// Thrown by the two connect operations to their caller; each carries one
// fatal error, which is not also given to the error handler.
class PayExConnectException : public std::runtime_error {
public:
    explicit PayExConnectException(PayExError error);
    const PayExError &error() const { return m_error; }

private:
    PayExError m_error;
};

class PayExTerminalConnectionFailedException final : public PayExConnectException {
public:
    using PayExConnectException::PayExConnectException;
};

class PayExMessageQueCreateFailedException final : public PayExConnectException {
public:
    using PayExConnectException::PayExConnectException;
};
