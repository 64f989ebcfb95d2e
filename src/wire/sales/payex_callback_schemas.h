#pragma once
// The card-terminal callback: a terminal message as posted to the backend, and
// the backend's answer. Keys are in lower snake case, as the terminal writes
// them; the card data passes through untouched and is never read here.

#include "wire/core/paging.h"

namespace wire {

struct PayexCallbackDataSchema {
    std::optional<qint64> account_option;
    std::optional<QString> acquirer_institution_short;
    std::optional<QString> additional_data_p44;
    std::optional<QString> additional_data_p62;
    std::optional<QString> additional_data_rsp_p44;
    std::optional<QString> additional_data_rsp_p48;
    std::optional<QString> agreement_number;
    std::optional<QString> aid;
    std::optional<QString> aip;
    std::optional<qint64> amount_authorized;
    std::optional<qint64> amount_other;
    std::optional<qint64> amount_surcharge;
    std::optional<QString> app_cryptogram;
    std::optional<QString> app_effective_date;
    std::optional<QString> app_transaction_counter;
    std::optional<QString> arn;
    std::optional<QString> authorization_code;
    std::optional<QString> authorization_method;
    std::optional<QString> backlight_intensity;
    std::optional<bool> cancel_response;
    std::optional<QString> card_acceptor_id;
    std::optional<QString> card_expiry_date;
    std::optional<QString> card_token;
    std::optional<bool> card_tokens_request;
    std::optional<QString> cardholder_id_text;
    std::optional<QString> cardholder_language;
    std::optional<QString> cardholder_signature_text;
    std::optional<qint64> cashier_id;
    std::optional<QString> chip_app_version_number;
    std::optional<QString> chip_last_online_atc;
    std::optional<QString> cless_ott;
    std::optional<QString> cless_ready;
    std::optional<QString> cless_uid;
    std::optional<QString> currency_code;
    std::optional<QString> cvr;
    std::optional<bool> dankort_ble_transaction;
    std::optional<QString> dialog_input;
    std::optional<qint64> display_message;
    std::optional<QString> echo_data;
    std::optional<QString> ecr_text;
    std::optional<qint64> ecr_text_align;
    std::optional<bool> ecr_text_fixed_width;
    std::optional<qint64> ecr_text_font;
    std::optional<QString> entry_mode;
    std::optional<qint64> event_id;
    std::optional<QString> event_text;
    std::optional<bool> fallback;
    std::optional<qint64> file_to_send;
    std::optional<QString> flash_free_size;
    std::optional<QString> flash_total_size;
    std::optional<bool> forced_online;
    std::optional<QString> host_issuer_id;
    std::optional<qint64> host_issuer_id_as_int;
    std::optional<QString> id_method;
    std::optional<qint64> insert_card_message;
    std::optional<bool> is_gambling_transaction;
    std::optional<QString> issuer_application_data;
    std::optional<QString> issuer_card_name;
    std::optional<QString> issuer_id;
    std::optional<qint64> issuer_id_as_int;
    std::optional<qint64> max_input_length;
    std::optional<QString> merchant_name_and_location;
    std::optional<bool> mockup;
    std::optional<QString> model;
    std::optional<qint64> offline_count;
    std::optional<QString> offline_first_datetime;
    std::optional<qint64> offline_total_amount;
    std::optional<bool> online;
    std::optional<QString> os_sdk_version;
    std::optional<QString> pan;
    std::optional<QString> pan_sequence_number;
    std::optional<QString> payment_application_name;
    std::optional<QString> pci_version;
    std::optional<QString> phone_number;
    std::optional<QString> pos_entry_mode;
    std::optional<QString> posref;
    std::optional<QString> primary_card_token;
    std::optional<qint64> printer_status;
    std::optional<qint64> read_card_id;
    std::optional<bool> receipt_printing;
    std::optional<QString> receipt_string_customer;
    std::optional<QString> receipt_string_merchant;
    std::optional<QString> receipt_strings;
    std::optional<bool> recurring;
    std::optional<QString> response_code;
    std::optional<QString> retrieval_reference_number;
    std::optional<QString> secondary_card_token;
    std::optional<QString> serial;
    std::optional<QString> session_number;
    std::optional<QString> software_branch;
    std::optional<QString> software_changeset;
    std::optional<QString> software_date;
    std::optional<QString> software_version_name;
    std::optional<QString> stan;
    std::optional<QString> stc_loyalty;
    std::optional<QString> supermerchant_operator_id;
    std::optional<qint64> surcharge_flat_fee;
    std::optional<qint64> surcharge_percent;
    std::optional<QString> terminal_datetime;
    std::optional<QString> terminal_id;
    std::optional<QString> timespan_end;
    std::optional<QString> timespan_start;
    std::optional<qint64> tip_amount;
    std::optional<qint64> tms_to_use;
    std::optional<qint64> tms_update_result;
    std::optional<QString> track_1;
    std::optional<QString> track_1_discretionary;
    std::optional<QString> track_2;
    std::optional<QString> track_2_equivalent;
    std::optional<QString> track_3;
    std::optional<QString> transaction_date;
    std::optional<qint64> transaction_status;
    std::optional<QString> transaction_time;
    std::optional<QString> transaction_type;
    std::optional<QString> tsi;
    std::optional<QString> tvr;
    std::optional<QString> upc;
    std::optional<qint64> vat_amount;

    WIRE_RECORD(PayexCallbackDataSchema)
};

struct PayexCallbackReceiptSchema {
    std::optional<QString> agreement_name;
    std::optional<QString> agreement_number;
    std::optional<QString> app_effective_date;
    std::optional<QString> app_transaction_counter;
    std::optional<QString> authorization_method;
    std::optional<QString> base_amount_receipt;
    std::optional<QString> bax;
    std::optional<QString> bax_sign_text;
    std::optional<QString> cardholder_id_text;
    std::optional<QString> cardholder_signature_text;
    std::optional<QString> cardholder_string;
    std::optional<QString> cash_amount_receipt;
    std::optional<QString> cashback_text_customer;
    std::optional<QString> cashback_text_merchant;
    std::optional<QString> cashier_signature_text;
    std::optional<QString> chip_last_online_atc;
    std::optional<QString> cless_indication_label;
    std::optional<QString> currency_text;
    std::optional<QString> dankort_ble_wallet;
    std::optional<QString> footer_msg_customer;
    std::optional<QString> footer_msg_merchant;
    std::optional<QString> id_method;
    std::optional<QString> is_copy_text_customer;
    std::optional<QString> is_copy_text_merchant;
    std::optional<QString> merchant_id;
    std::optional<QString> merchant_id_customer_text;
    std::optional<QString> merchant_id_merchant_text;
    std::optional<QString> online;
    std::optional<QString> pan_customer;
    std::optional<QString> pan_entry_mode;
    std::optional<QString> pan_merchant;
    std::optional<QString> ref_bax_receipt;
    std::optional<QString> response_code;
    std::optional<QString> retrieval_reference_number;
    std::optional<QString> save_receipt_customer;
    std::optional<QString> save_receipt_merchant;
    std::optional<QString> stan;
    std::optional<QString> surcharge_amount_receipt;
    std::optional<QString> surcharge_text_customer;
    std::optional<QString> surcharge_text_merchant;
    std::optional<QString> terminal_id;
    std::optional<QString> terminal_id_customer_text;
    std::optional<QString> terminal_id_merchant_text;
    std::optional<QString> tip_amount_receipt;
    std::optional<QString> tip_text_customer;
    std::optional<QString> tip_text_merchant;
    std::optional<QString> total_amount_receipt;
    std::optional<QString> total_text_customer;
    std::optional<QString> total_text_merchant;
    std::optional<QString> transaction_date;
    std::optional<QString> transaction_name;
    std::optional<QString> transaction_name_customer;
    std::optional<QString> transaction_name_merchant;
    std::optional<QString> transaction_time;
    std::optional<QString> trx_status_customer;
    std::optional<QString> trx_status_desc_customer;
    std::optional<QString> trx_status_desc_merchant;
    std::optional<QString> trx_status_merchant;
    std::optional<QString> tsi;
    std::optional<QString> tvr;
    std::optional<QString> user_text_customer;
    std::optional<QString> user_text_merchant;

    WIRE_RECORD(PayexCallbackReceiptSchema)
};

struct PayexCallbackReceiptStringsSchema {
    std::optional<QString> receipt_string_customer;
    std::optional<QString> receipt_string_merchant;

    WIRE_RECORD(PayexCallbackReceiptStringsSchema)
};

struct PayexCallbackSchema {
    std::optional<PayexCallbackDataSchema> data;
    QString message_type;
    std::optional<PayexCallbackReceiptSchema> receipt;
    std::optional<PayexCallbackReceiptStringsSchema> receipt_strings;
    qint64 version = 0;

    WIRE_RECORD(PayexCallbackSchema)
};

struct PayexCallbackResponse {
    std::optional<PayexCallbackDataSchema> data;
    QString message_type;
    std::optional<PayexCallbackReceiptSchema> receipt;
    std::optional<PayexCallbackReceiptStringsSchema> receipt_strings;
    qint64 version = 0;

    WIRE_RECORD(PayexCallbackResponse)
};

} // namespace wire
