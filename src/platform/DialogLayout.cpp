/*
 * Appends sections to a dialog's layout and hands each back for further settings.
 */
#include "platform/DialogLayout.h"

#include <utility>

namespace ct {

LayoutSection& DialogLayout::Rows(std::string heading, std::vector<int> ids, int columns) {
  LayoutSection section;
  section.kind = LayoutSection::Kind::Rows;
  section.heading = std::move(heading);
  section.ids = std::move(ids);
  // Anything below 2, even 0 or a negative count, becomes one column; anything above becomes two.
  section.columns = columns < 2 ? 1 : 2;
  sections.push_back(std::move(section));
  // The reference points into a vector, so use it at once, as with a chained Beside(): adding
  // another section may move it.
  return sections.back();
}

LayoutSection& DialogLayout::Table(std::string heading, std::vector<std::string> headings,
                                   std::vector<std::vector<int>> rows) {
  LayoutSection section;
  section.kind = LayoutSection::Kind::Table;
  section.heading = std::move(heading);
  section.headings = std::move(headings);
  section.rows = std::move(rows);
  sections.push_back(std::move(section));
  return sections.back();
}

}  // namespace ct
