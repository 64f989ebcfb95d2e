/*
 * Takes the note text out of a backend answer into a small value record that compares and hashes
 * by that text alone, and declares the list response that carries such records.
 */
#pragma once
// The free notes staff write on an order.

#include "data/models/sales/sales_record.h"
#include "data/repository/base_list_response.h"
#include "wire/sales/order_list_schemas.h"

#include <QString>

struct OrderAdditionalNote {
    QString note = {};

    static OrderAdditionalNote fromZaduCore(const wire::OrderAdditionalNoteResponseSchema &wire)
    {
        return { wire.note };
    }

    auto props() const { return std::tie(note); }
    bool operator==(const OrderAdditionalNote &) const = default;
    MODEL_HASH(OrderAdditionalNote)
};

MODEL_LIST_RESPONSE(
    OrderAdditionalNotesListResponse, OrderAdditionalNote, wire::OrderAdditionalNoteListResponse)
