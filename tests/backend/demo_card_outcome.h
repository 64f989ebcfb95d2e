#pragma once
// How the demo's card payments end, chosen by a test or by the running
// stand-in: they stay in progress for a number of reads, then end
// complete, cancelled by the customer, denied, failed or terminated. With
// a card terminal behind the bridge, they are sent to it instead and end
// as its result, posted to the card-terminal callback, says.
//
//   standin::setDemoCardOutcome(backend, { .readsInProgress = 12 });
//   standin::setDemoCardTerminalCommands(backend, [&](const QByteArray &command) {
//       broker.publish(command, replies, "corr-1"); });

#include "demo_orders_book.h"

namespace standin {

class Backend;

void setDemoCardOutcome(Backend &backend, OrderBook::CardOutcome outcome);

// What the backend puts on the till's command queue for each new card
// payment (see OrderBook::setTerminalCommands). The terminal's answer is a
// "transaction_result" message whose data names the settlement in
// "echo_data" and ends it by its "response_code": "00" completes it, "17"
// is cancelled by the customer, "05" denied, any other failed; its
// "ecr_text" becomes the settlement's display message.
void setDemoCardTerminalCommands(Backend &backend, std::function<void(const QByteArray &)> send);

// The result message the demo terminal sends for a settlement.
QByteArray demoTerminalResult(const QString &settlementUid, const QByteArray &responseCode = "00",
    const QString &text = QStringLiteral("Godkjent"));

} // namespace standin
