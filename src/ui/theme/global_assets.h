#pragma once
// Where the product's pictures and animations would be. They are not
// shipped with this client: screens draw their own simple vector art and
// use these paths only as names.

#include <array>
#include <string_view>

namespace GlobalAssets {
inline constexpr std::array<std::string_view, 7> images {
    "assets/images/bg--woman-in-messy-store.jpg", "assets/images/bg--fancy-appleish-store.jpg",
    "assets/images/bg--modern-appleish-store-seaview.jpg",
    "assets/images/bg--wooden-store-alternate.jpg", "assets/images/bg--wooden-store.jpg",
    "assets/images/bg--onboarding-colors.png", "assets/images/veravoz_rip.png"
};
inline constexpr std::array<std::string_view, 5> loginBackgroundImages { images[0], images[1],
    images[2], images[3], images[4] };
inline constexpr std::array<std::string_view, 4> svg {
    "assets/svg/zadu-dizeva-logo-mark-uten-tm-regent-rgb.svg",
    "assets/svg/zadu-dizeva-liggende-logo-uten-tm-regent-rgb.svg", "assets/svg/variants-icon.svg",
    "assets/svg/dintero-logo-blue.svg"
};
inline constexpr std::array<std::string_view, 9> animations {
    "assets/lottie/impatient_bird_animation.json", "assets/lottie/checkmark_animation.json",
    "assets/lottie/hourglass_animation.json", "assets/lottie/phone_notification_animation.json",
    "assets/lottie/vexarex_username.json", "assets/lottie/vexarex_password.json",
    "assets/lottie/vexarex_watch.json", "assets/lottie/vexarex_knocking.json",
    "assets/rive/shapes.riv"
};
} // namespace GlobalAssets
