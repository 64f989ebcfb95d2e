#pragma once

// Every screen and opener the running program installs before its window
// opens: the signed-in frame, the linking and sign-in screens, and the
// neighbours the features reach through seams. The program and the tests that
// walk it as a user does call this one function, so a seam a new screen adds
// is never installed in one and missing in the other.
void installClientScreens();
