#pragma once
// Test support: a recording Ui with a default printer that writes down every
// call the print job makes, in the transcript's words, and can be told to
// refuse a step or to have Cancel pressed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/TestShop.h"

namespace ct::test {

struct PrinterLog {
  std::vector<std::string> lines;  // "BEGIN doc", "PAGE 1", "0 20 text", "RIGHT 800 0 text", "FILL x y w h", "END", "ABORT"
  std::vector<bool> cancelBox;     // shown (true) and closed
  int lineHeight = 10, printableHeight = 660, width = 800;
  SheetPlacement sheet;
  bool refuseDocument = false;
  int refusePage = 0;     // BeginPage of this page number fails
  int cancelOnPage = 0;   // the abort check after this page reports Cancel
  std::function<void(int page)> beforePage;  // called as each page begins
};

class RecordingPrinter final : public PrintDevice {
 public:
  explicit RecordingPrinter(PrinterLog& log) : log_(log) {}
  bool BeginDocument(std::string_view name) override {
    if (log_.refuseDocument) return false;
    log_.lines.push_back("BEGIN " + std::string(name));
    page_ = 0;
    return true;
  }
  bool BeginPage() override {
    ++page_;
    if (page_ == log_.refusePage) return false;
    if (log_.beforePage) log_.beforePage(page_);
    log_.lines.push_back("PAGE " + std::to_string(page_));
    return true;
  }
  void DrawText(int x, int y, std::string_view text) override {
    log_.lines.push_back(std::to_string(x) + ' ' + std::to_string(y) + ' ' + std::string(text));
  }
  void DrawTextRight(int right, int y, std::string_view text) override {
    log_.lines.push_back("RIGHT " + std::to_string(right) + ' ' + std::to_string(y) + ' ' + std::string(text));
  }
  void FillRectangle(int x, int y, int width, int height) override {
    log_.lines.push_back("FILL " + std::to_string(x) + ' ' + std::to_string(y) + ' ' + std::to_string(width) + ' ' +
                         std::to_string(height));
  }
  SheetPlacement Sheet() const override { return log_.sheet; }
  bool EndPage() override { return true; }
  void EndDocument() override { log_.lines.push_back("END"); }
  void AbortDocument() override { log_.lines.push_back("ABORT"); }
  void SelectFont(int height, int width, bool bold) override {
    log_.lines.push_back("FONT " + std::to_string(height) + ' ' + std::to_string(width) + (bold ? " BOLD" : " NORMAL"));
    fontHeight_ = height;
    fontWidth_ = width;
  }
  int LineHeight() const override { return fontHeight_ ? fontHeight_ : log_.lineHeight; }
  int PrintableHeight() const override { return log_.printableHeight; }
  int Width() const override { return log_.width; }
  int TextWidth(std::string_view text) const override {
    return FixedPitchTextWidth(text, LineHeight(), fontHeight_ ? fontWidth_ : 0);
  }
  void ShowCancelBox(bool shown) override { log_.cancelBox.push_back(shown); }
  bool CancelRequested() override { return log_.cancelOnPage != 0 && page_ >= log_.cancelOnPage; }

 private:
  PrinterLog& log_;
  int page_ = 0;
  int fontHeight_ = 0;  // 0: the default font
  int fontWidth_ = 0;
};

class PrintingUi : public RecordingUi {
 public:
  PrinterLog printer;
  bool hasPrinter = true;
  std::unique_ptr<PrintDevice> OpenDefaultPrinter() override {
    if (!hasPrinter) return nullptr;
    return std::make_unique<RecordingPrinter>(printer);
  }
  // The lines drawn, without the document and page lines.
  std::vector<std::string> Drawn() const {
    std::vector<std::string> drawn;
    for (const std::string& line : printer.lines)
      if (line.rfind("BEGIN", 0) != 0 && line.rfind("PAGE", 0) != 0 && line != "END" && line != "ABORT")
        drawn.push_back(line);
    return drawn;
  }
};

}  // namespace ct::test
