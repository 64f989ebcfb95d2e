#pragma once
// A long order list for the search lists: the tenant's order search answers
// from `count` made-up orders instead of the order book, each page built when
// it is asked for, so a list of 100,000 costs no more than its pages. Order
// n (from 0) has number 100000 + n and the customer "Customer n"; the newest
// change comes first, so the answer's order is order 0, 1, 2, ...

#include "standin_backend.h"

namespace standin {

void registerPagedOrderDemo(Backend &backend, int count);

} // namespace standin
