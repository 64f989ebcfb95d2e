#pragma once
// The application's one TillCubit, for the till screens reached from
// outside the signed-in frame: the registry's slot TillLinks::till, which
// the shell fills with the session's till.
//
//   co_await TillStatusDialog::open(this, *appTillCubit());

class TillCubit;

// None before the signed-in frame made it, or while the slot is empty.
TillCubit *appTillCubit();
