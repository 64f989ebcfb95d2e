#pragma once
// The goods-receipt dialog as the purchase order dialog reaches it: fills
// the purchasing openers' receipt slot over the process's repositories.

void installGoodsReceiptScreens();
