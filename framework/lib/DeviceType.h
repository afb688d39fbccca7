#pragma once

namespace framework {

enum class DeviceType { Phone = 0, Tablet = 1 };

} // namespace framework
