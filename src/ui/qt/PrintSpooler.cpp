/*
 * Hands PDF files to CUPS and reports trouble as text the caller can show. A job can be refused,
 * taken, or taken by a stopped queue, and SpoolResult keeps these apart. A separate check tells a
 * print service that does not answer from a machine without one.
 */
#include "ui/qt/PrintSpooler.h"

#include <QFile>
#include <cups/cups.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace ct::qt {
namespace {

QString LastError() { return QString::fromLocal8Bit(cupsLastErrorString()); }

// A spooler named in the environment, a remote one, or the local scheduler
// installed: then its silence is a fault worth telling.
bool SpoolerSetUp() {
  const char* named = std::getenv("CUPS_SERVER");
  if (named && *named) return true;
  const char* server = cupsServer();
  // A name that starts with a slash is the path of a local socket and says nothing of a remote
  // server.
  if (server && *server && *server != '/') return true;
  std::error_code error;
  return std::filesystem::exists("/etc/cups/cupsd.conf", error);
}

}  // namespace

SpoolResult SpoolPdf(const QString& queue, const QString& file, const QString& title) {
  SpoolResult result;
  const QByteArray destination = queue.section('/', 0, 0).toLocal8Bit();  // a queue's instance is ours only
  const int job = cupsPrintFile(destination.constData(), QFile::encodeName(file).constData(),
                                title.toLocal8Bit().constData(), 0, nullptr);
  // CUPS returns job number 0 on failure; its error text is read at once, before another call can
  // replace it.
  if (job == 0) {
    result.reason = LastError();
    return result;
  }
  result.taken = true;
  if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, destination.constData(), nullptr)) {
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    // Printer state 5 is "stopped" in IPP, and options arrive as text. The job still counts as
    // taken.
    if (state && QByteArray(state) == "5") {
      const char* message = cupsGetOption("printer-state-message", dest->num_options, dest->options);
      result.waiting = message && *message ? QString::fromLocal8Bit(message) : QString("the printer is stopped");
    }
    cupsFreeDests(1, dest);
  }
  return result;
}

QString SpoolerDown() {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  // Read directly after the request it belongs to, because CUPS keeps just the latest status.
  const ipp_status_t status = cupsLastError();
  cupsFreeDests(count, dests);
  if (count > 0 || status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || !SpoolerSetUp()) return {};
  return QString("the print service is not running");
}

}  // namespace ct::qt
