// The alphabetical list file, read page by page into the list window.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/Clock.h"
#include "data/ListWindow.h"
#include "lists/AlphaFileList.h"
#include "shop/Shop.h"

// Fills an emptied scratch directory with the input as m2.dat, opens a shop there and asks for
// page after page until Fill returns false or leaves a page short. One list object serves every
// page, while page and rows start new each time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& dir = ct::fuzz::ScratchDirectory();
  ct::fuzz::FillDirectory(dir, {{"m2.dat", std::string(reinterpret_cast<const char*>(data), size)}});
  ct::FixedClock clock;
  ct::Shop shop(dir, clock);
  ct::fuzz::FirstAnswerUi ui;
  ct::AlphaFileList list("m2.dat", "Data file: m2.dat, not present.");
  for (;;) {
    ct::ListPage page;
    ct::ListRows rows(page);
    if (!list.Fill(shop, ui, rows) || !rows.Full()) break;
  }
  return 0;
}
