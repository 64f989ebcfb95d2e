#pragma once
// How the device settings ask for the touch layout ("TOUCH_MODE"). Read by
// the device session and by the client's device information alike.

enum class DeviceTouchModeENUM { always, optionalOn, optionalOff, unavailable };
