#pragma once

// The pages the router shows by session status, installed before the
// window opens: the signed-in frame and the linking and sign-in screens.
// The screens the domains reach each other through are the registry's
// (screen_registry.h), which start-up fills. The program and the tests that
// walk it as a user does call this one function.
void installClientScreens();
