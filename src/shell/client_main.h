#pragma once

#include <functional>

class QWidget;

// Runs the client: builds the root window, sizes it and shows it.
// onFirstExposed is called once the window is first on screen, and
// onFirstThemedPaint once its page has been painted in the theme's look.
int runClient(int argc, char **argv, std::function<void(QWidget *)> onFirstExposed = {},
    std::function<void(QWidget *)> onFirstThemedPaint = {});
