#pragma once
// The sale dialogs beside the open order (More, the return shortcut), as
// the neighbours both sale layouts open, over the process's repositories.

class AppSessionHandle;

void installTouchSaleScreens(const AppSessionHandle &session);
