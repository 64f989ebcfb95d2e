/*
 * Builds the table on first call; later calls share it by reference.
 */
#include "features/purchasing/purchasing_openers.h"

PurchasingOpeners &purchasingOpeners()
{
    static PurchasingOpeners openers;
    return openers;
}
