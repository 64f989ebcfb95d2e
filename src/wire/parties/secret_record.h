#pragma once
// Every record's text form is masked now (core/secret_text.h); these names
// remain for the records that were declared with them and mean the same as
// the plain WIRE_DEFINE_* macros of core/fields.h.

#include "wire/core/fields.h"

#define WIRE_DEFINE_MASKED_RECORD(Name, ...) WIRE_DEFINE_RECORD(Name, __VA_ARGS__)
#define WIRE_DEFINE_MASKED_REQUEST(Name, ...) WIRE_DEFINE_REQUEST(Name, __VA_ARGS__)
#define WIRE_DEFINE_MASKED_PAGED_LIST(Name) WIRE_DEFINE_PAGED_LIST(Name)
