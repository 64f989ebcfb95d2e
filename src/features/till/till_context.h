#pragma once
// The application's one TillCubit, for the till screens reached from
// outside the signed-in frame; the frame hands it in when it makes it.
//
//   co_await TillStatusDialog::open(this, *appTillCubit());

class TillCubit;

// None before the application root made it.
TillCubit *appTillCubit();
void setAppTillCubit(TillCubit *cubit);
