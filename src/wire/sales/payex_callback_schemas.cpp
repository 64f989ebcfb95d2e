/*
 * Defines the field lists of the payment callback records, from the detailed transaction and
 * receipt records to the two envelopes that close the set. Each list pairs a field name with an
 * Optional or Required mark, and the work on a message is left to the macro that takes the list.
 * Only message_type and version are Required, and both envelopes mark them so; data, receipt and
 * receipt_strings are Optional there, as is each entry of the other three records. A message with
 * just message_type and version therefore meets every Required mark. The two envelopes list the
 * same five fields with the same marks, so a change to the message's outer shape has to be made in
 * both.
 */
#include "wire/sales/payex_callback_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Every entry here is Optional, so code that reads this record must cope with any of them being
// absent, even amount_authorized or response_code. Some names, such as stan, tsi, tvr, terminal_id
// and response_code, stand in the receipt record's list too, and receipt_string_customer is also
// in the receipt strings record; each list serves its own record, so a mark changed here does not
// carry over to the others. Pairs such as issuer_id and issuer_id_as_int are separate entries, and
// one may come without the other. With pan, card_expiry_date and the track entries in the list, a
// filled record can carry card data wherever it is copied or logged.
WIRE_DEFINE_RECORD(PayexCallbackDataSchema, (Optional, account_option),
    (Optional, acquirer_institution_short), (Optional, additional_data_p44),
    (Optional, additional_data_p62), (Optional, additional_data_rsp_p44),
    (Optional, additional_data_rsp_p48), (Optional, agreement_number), (Optional, aid),
    (Optional, aip), (Optional, amount_authorized), (Optional, amount_other),
    (Optional, amount_surcharge), (Optional, app_cryptogram), (Optional, app_effective_date),
    (Optional, app_transaction_counter), (Optional, arn), (Optional, authorization_code),
    (Optional, authorization_method), (Optional, backlight_intensity), (Optional, cancel_response),
    (Optional, card_acceptor_id), (Optional, card_expiry_date), (Optional, card_token),
    (Optional, card_tokens_request), (Optional, cardholder_id_text),
    (Optional, cardholder_language), (Optional, cardholder_signature_text), (Optional, cashier_id),
    (Optional, chip_app_version_number), (Optional, chip_last_online_atc), (Optional, cless_ott),
    (Optional, cless_ready), (Optional, cless_uid), (Optional, currency_code), (Optional, cvr),
    (Optional, dankort_ble_transaction), (Optional, dialog_input), (Optional, display_message),
    (Optional, echo_data), (Optional, ecr_text), (Optional, ecr_text_align),
    (Optional, ecr_text_fixed_width), (Optional, ecr_text_font), (Optional, entry_mode),
    (Optional, event_id), (Optional, event_text), (Optional, fallback), (Optional, file_to_send),
    (Optional, flash_free_size), (Optional, flash_total_size), (Optional, forced_online),
    (Optional, host_issuer_id), (Optional, host_issuer_id_as_int), (Optional, id_method),
    (Optional, insert_card_message), (Optional, is_gambling_transaction),
    (Optional, issuer_application_data), (Optional, issuer_card_name), (Optional, issuer_id),
    (Optional, issuer_id_as_int), (Optional, max_input_length),
    (Optional, merchant_name_and_location), (Optional, mockup), (Optional, model),
    (Optional, offline_count), (Optional, offline_first_datetime), (Optional, offline_total_amount),
    (Optional, online), (Optional, os_sdk_version), (Optional, pan),
    (Optional, pan_sequence_number), (Optional, payment_application_name), (Optional, pci_version),
    (Optional, phone_number), (Optional, pos_entry_mode), (Optional, posref),
    (Optional, primary_card_token), (Optional, printer_status), (Optional, read_card_id),
    (Optional, receipt_printing), (Optional, receipt_string_customer),
    (Optional, receipt_string_merchant), (Optional, receipt_strings), (Optional, recurring),
    (Optional, response_code), (Optional, retrieval_reference_number),
    (Optional, secondary_card_token), (Optional, serial), (Optional, session_number),
    (Optional, software_branch), (Optional, software_changeset), (Optional, software_date),
    (Optional, software_version_name), (Optional, stan), (Optional, stc_loyalty),
    (Optional, supermerchant_operator_id), (Optional, surcharge_flat_fee),
    (Optional, surcharge_percent), (Optional, terminal_datetime), (Optional, terminal_id),
    (Optional, timespan_end), (Optional, timespan_start), (Optional, tip_amount),
    (Optional, tms_to_use), (Optional, tms_update_result), (Optional, track_1),
    (Optional, track_1_discretionary), (Optional, track_2), (Optional, track_2_equivalent),
    (Optional, track_3), (Optional, transaction_date), (Optional, transaction_status),
    (Optional, transaction_time), (Optional, transaction_type), (Optional, tsi), (Optional, tvr),
    (Optional, upc), (Optional, vat_amount))

WIRE_DEFINE_RECORD(PayexCallbackReceiptSchema, (Optional, agreement_name),
    (Optional, agreement_number), (Optional, app_effective_date),
    (Optional, app_transaction_counter), (Optional, authorization_method),
    (Optional, base_amount_receipt), (Optional, bax), (Optional, bax_sign_text),
    (Optional, cardholder_id_text), (Optional, cardholder_signature_text),
    (Optional, cardholder_string), (Optional, cash_amount_receipt),
    (Optional, cashback_text_customer), (Optional, cashback_text_merchant),
    (Optional, cashier_signature_text), (Optional, chip_last_online_atc),
    (Optional, cless_indication_label), (Optional, currency_text), (Optional, dankort_ble_wallet),
    (Optional, footer_msg_customer), (Optional, footer_msg_merchant), (Optional, id_method),
    (Optional, is_copy_text_customer), (Optional, is_copy_text_merchant), (Optional, merchant_id),
    (Optional, merchant_id_customer_text), (Optional, merchant_id_merchant_text),
    (Optional, online), (Optional, pan_customer), (Optional, pan_entry_mode),
    (Optional, pan_merchant), (Optional, ref_bax_receipt), (Optional, response_code),
    (Optional, retrieval_reference_number), (Optional, save_receipt_customer),
    (Optional, save_receipt_merchant), (Optional, stan), (Optional, surcharge_amount_receipt),
    (Optional, surcharge_text_customer), (Optional, surcharge_text_merchant),
    (Optional, terminal_id), (Optional, terminal_id_customer_text),
    (Optional, terminal_id_merchant_text), (Optional, tip_amount_receipt),
    (Optional, tip_text_customer), (Optional, tip_text_merchant), (Optional, total_amount_receipt),
    (Optional, total_text_customer), (Optional, total_text_merchant), (Optional, transaction_date),
    (Optional, transaction_name), (Optional, transaction_name_customer),
    (Optional, transaction_name_merchant), (Optional, transaction_time),
    (Optional, trx_status_customer), (Optional, trx_status_desc_customer),
    (Optional, trx_status_desc_merchant), (Optional, trx_status_merchant), (Optional, tsi),
    (Optional, tvr), (Optional, user_text_customer), (Optional, user_text_merchant))

WIRE_DEFINE_RECORD(PayexCallbackReceiptStringsSchema, (Optional, receipt_string_customer),
    (Optional, receipt_string_merchant))

WIRE_DEFINE_RECORD(PayexCallbackSchema, (Optional, data), (Required, message_type),
    (Optional, receipt), (Optional, receipt_strings), (Required, version))

WIRE_DEFINE_RECORD(PayexCallbackResponse, (Optional, data), (Required, message_type),
    (Optional, receipt), (Optional, receipt_strings), (Required, version))

} // namespace wire
