#pragma once
// The till drawer's serial port: one byte to a device, its line settings as
// the machine has them.

#include <QString>
#include <cstdint>

#include "platform/Ui.h"

namespace ct::qt {

// Opens `device` for reading and writing, sends `byte` and closes it again.
// The speed, parity and the rest stay as they were before the call.
SerialResult SendSerialByte(const QString& device, std::uint8_t byte);

}  // namespace ct::qt
