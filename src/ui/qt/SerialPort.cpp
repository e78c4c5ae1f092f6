#include "ui/qt/SerialPort.h"

#include <QSerialPort>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "core/FileIo.h"
#include "core/PosixFileSystem.h"

namespace ct::qt {
namespace {

// The line settings the device has now, read without changing them.
bool CurrentLineSettings(const QString& device, termios& settings) {
  // A terminal is opened without becoming the controlling one and without
  // waiting for a carrier: flags the file layer has no use for elsewhere.
  const QByteArray name = device.toLocal8Bit();
  const FileDescriptor fd(PosixFileSystem(), ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC),
                          name.toStdString());
  if (!fd.IsOpen()) return false;
  return ::tcgetattr(fd.Handle(), &settings) == 0;
}

}  // namespace

SerialResult SendSerialByte(const QString& device, std::uint8_t byte) {
  termios before{};
  const bool known = CurrentLineSettings(device, before);
  QSerialPort serial;
  serial.setPortName(device);
  if (!serial.open(QIODevice::ReadWrite)) return SerialResult::OpenFailed;
  // Opening applies QSerialPort's own speed and framing; the drawer was set up
  // for the machine's, so those go back before the byte is sent.
  if (known) ::tcsetattr(static_cast<int>(serial.handle()), TCSANOW, &before);
  const char data = static_cast<char>(byte);
  const bool sent = serial.write(&data, 1) == 1 && serial.waitForBytesWritten(2000);
  serial.close();
  return sent ? SerialResult::Sent : SerialResult::WriteFailed;
}

}  // namespace ct::qt
