#pragma once
// The sale state holder whose state a test may set outright: for orders in
// settle states the stand-in reaches only through a whole payment (partly
// or fully paid), with every operation still the real one.

#include "features/sale/sale_cubit/sale_cubit.h"

class SettableSaleCubit final : public SaleCubit {
public:
    using SaleCubit::SaleCubit;
    void set(SaleState state) { emitState(std::move(state)); }
};
