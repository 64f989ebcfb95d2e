#pragma once
// A write whose answer may be lost: the backend did the work and the client
// never heard (no answer, a time-out, a gateway's 502, 503 or 504). Sent
// again blindly it would be made twice, so it goes through sendOnce():
//
//   1. a send kept from an earlier try (its answer lost, what it made not
//      found) is looked for first; found, it is taken as made and nothing
//      is sent;
//   2. what the look-up tells the new from is noted (note), before the
//      send: the ids there are, when it went. A note that cannot be made
//      fails the write unsent, since without it a lost answer could be told
//      from nothing;
//   3. the send; its answer is the write's;
//   4. a failure that is not unanswered (a refusal) stands as it is;
//   5. an unanswered one: what the backend holds now is looked up against
//      the note. Found, it is taken as made; not found, or the look-up
//      failing too, the original failure stands and the note is kept for
//      the next try.
//
// Every callable captures values (the repository's address, the request,
// ids), never the holder: the write may run on after the holder is gone,
// and sendOnce() touches nothing of it. The holder checks its guard after
// awaiting the outcome and keeps outcome.unanswered for the next try:
//
//   using Sent = UnansweredSend<QSet<QString>>;
//   auto note = [shown](const std::optional<Sent> &earlier) {
//       return earlier ? *earlier : unansweredSendFrom(shown);
//   };
//   auto send = [repo = &m_repo, request] { return repo->createLine(request); };
//   auto find = [repo = &m_repo, uid](Sent sent) -> QCoro::Task<std::optional<Line>> {
//       const Order now = co_await repo->getOrder(uid);
//       ... the line not in sent.before, or std::nullopt
//   };
//   auto outcome = co_await sendOnce<Line>(m_unansweredAdd, note, send, find);
//   if (!alive)
//       co_return;
//   m_unansweredAdd = outcome.unanswered;
//   const Line made = std::move(outcome).take(); // rethrows the failure
//
// note(earlier) answers the note (a Known, or a task of one) given what was
// kept, which it usually carries on unchanged: the first unanswered send's
// note still tells apart what a later one made. find(known) answers a task
// of the made value, or none. A write that keeps nothing between tries
// passes std::nullopt as earlier.

#include "data/repository/handle_exception.h"
#include "foundation/clock.h"

#include <QDateTime>

#include <QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

// The usual note: what existed before the first unanswered send, and when
// it went (by this device's clock).
template <class Before> struct UnansweredSend {
    Before before {};
    QDateTime sentAt;
    bool operator==(const UnansweredSend &) const = default;
};

// Starts a note from what is known before the send, stamped now.
template <class Before> UnansweredSend<Before> unansweredSendFrom(Before before)
{
    return { std::move(before), Clock::currentDateTime() };
}

// The usual note(): the one kept from an earlier try, unchanged; else one
// made of what the holder already knows (the ids it shows); else of what
// read() answers now, a task of a Before. A read that fails fails the note,
// and nothing is sent. make(before) turns what is there into the note, by
// default stamped now:
//
//   auto note = [repo = &m_repo, shown, uid](std::optional<Sent> earlier) {
//       return noteBeforeSend(std::move(earlier), shown,
//           [repo, uid]() -> QCoro::Task<QSet<QString>> { ... the ids now });
//   };
//
// read and make capture values, as every callable of sendOnce() does.
template <class Note, class Before, class Read, class Make = UnansweredSend<Before> (*)(Before)>
QCoro::Task<Note> noteBeforeSend(std::optional<Note> earlier, std::optional<Before> known,
    Read read, Make make = &unansweredSendFrom<Before>)
{
    if (earlier)
        co_return std::move(*earlier);
    if (known)
        co_return make(std::move(*known));
    Before now = co_await read();
    co_return make(std::move(now));
}

template <class Made, class Known> struct SentOnce {
    // What the write made, by this send or an earlier unanswered one.
    std::optional<Made> made;
    // Made by a send whose answer was lost: found by the look-up.
    bool found = false;
    // Why not: the send's own failure, or the note's or look-up's that
    // kept it from being sent.
    std::exception_ptr failure;
    // What the holder keeps for the next try: a send whose answer was lost
    // and whose result was not found. None once one was made.
    std::optional<Known> unanswered;

    Made take() &&
    {
        if (failure)
            std::rethrow_exception(failure);
        return std::move(*made);
    }
};

template <class Made, class Known, class Note, class Send, class Find>
QCoro::Task<SentOnce<Made, Known>> sendOnce(
    std::optional<Known> earlier, Note note, Send send, Find find)
{
    SentOnce<Made, Known> outcome;
    outcome.unanswered = earlier;
    try {
        if (earlier) {
            std::optional<Made> found = co_await find(*earlier);
            if (found) {
                outcome.made = std::move(found);
                outcome.found = true;
                outcome.unanswered.reset();
                co_return outcome;
            }
        }
        std::optional<Known> known;
        if constexpr (std::is_convertible_v<
                          std::invoke_result_t<Note &, const std::optional<Known> &>, Known>)
            known.emplace(note(std::as_const(earlier)));
        else
            known.emplace(co_await note(std::as_const(earlier)));
        std::exception_ptr failure;
        try {
            outcome.made.emplace(co_await send());
            outcome.unanswered.reset();
            co_return outcome;
        } catch (...) {
            failure = std::current_exception();
        }
        outcome.failure = failure;
        if (!isUnansweredFailure(failure))
            co_return outcome;
        outcome.unanswered = known;
        std::optional<Made> found;
        try {
            found = co_await find(std::as_const(*known));
        } catch (...) {
            // Not known yet: the next try looks again before it sends.
        }
        if (found) {
            outcome.made = std::move(found);
            outcome.found = true;
            outcome.failure = nullptr;
            outcome.unanswered.reset();
        }
    } catch (...) {
        // The kept send's look-up, or the note: nothing was sent.
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}
