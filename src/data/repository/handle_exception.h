#pragma once
// The one error mapper of every repository operation:
//
//   try {
//       co_return Order::fromZaduCore(co_await m_api->getOrder(...));
//   } catch (...) {
//       handleException(std::current_exception());
//   }
//
// An ApiException (a backend answer outside 2xx) becomes a
// VadiVoruDovAviviruvi carrying the backend's code and message, or, for the
// code "ErrInvalidToken", InvalidDeviceTokenException after an error report.
// Anything else (no connection, time-outs, decoding) leaves unchanged.

#include <QString>

#include <exception>

[[noreturn]] void handleException(std::exception_ptr error, const QString &stackTrace);
[[noreturn]] void handleException(std::exception_ptr error);
