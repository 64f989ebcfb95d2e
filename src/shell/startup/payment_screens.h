#pragma once
// The payment under the sale's payment and pre-payment entries, over the
// signed-in session's sale, till and repositories.

class AppRepositories;
class AppSessionHandle;

void installPaymentScreens(AppRepositories &repositories, const AppSessionHandle &session);
