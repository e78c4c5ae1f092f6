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
  std::string DefaultPrinterName() override { return {}; }
  bool ClipboardHasPicture() override { return false; }
  std::optional<std::string> ClipboardPicture(int, int) override { return std::nullopt; }
  bool CopyPictureToClipboard(const std::filesystem::path&) override { return false; }
  std::optional<std::filesystem::path> ChoosePictureFile() override { return std::nullopt; }
  std::optional<std::string> PictureFromFile(const std::filesystem::path&, int, int) override { return std::nullopt; }
  void ShowCounterPreview(std::string_view) override {}
  SerialResult SendSerialByte(std::string_view, std::string_view, std::uint8_t) override { return SerialResult::OpenFailed; }
  void ShowHelp(std::string_view) override {}
};

}  // namespace ct
