#pragma once
// A Ui on a machine with no printer, clipboard, till drawer or help viewer,
// and nothing to show a notice or graph on: the base of the tests' and the
// benchmarks' clerks, which only answer the operator's questions.

#include "platform/Ui.h"

namespace ct {

class NoDevicesUi : public Ui {
 public:
  void Notice(bool) override {}
  void ShowGraph(const GraphView&) override {}
  std::unique_ptr<PrintDevice> OpenDefaultPrinter() override { return nullptr; }
  void PrinterSetup() override {}
  bool ClipboardHasPicture() override { return false; }
  bool SaveClipboardPicture(const std::filesystem::path&) override { return false; }
  bool CopyPictureToClipboard(const std::filesystem::path&) override { return false; }
  SerialResult SendSerialByte(std::string_view, std::string_view, std::uint8_t) override { return SerialResult::OpenFailed; }
  void ShowHelp(std::string_view) override {}
};

}  // namespace ct
