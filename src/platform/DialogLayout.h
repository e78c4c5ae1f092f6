#pragma once
// How the window arranges a dialog's controls, declared where the dialog is
// built. Only the window reads it: the script runner lists controls in their
// own order, so a layout never changes a transcript.
//
// A layout is a list of sections from top to bottom; a section made `Beside`
// goes to the right of the one before it. A section is either label-and-field
// rows (one or two columns, read down the first column, then the second) or a
// table (column headings, then one row per item holding that item's controls).
// The buttons form one row under the sections, in the order they were added.
// Controls that no section names are added after the last section.

#include <string>
#include <vector>

namespace ct {

// The most characters of texts made from numbers, for the fields and texts
// that show them.
inline constexpr int kNumberChars = 11;  // "%d" of any 32-bit number
inline constexpr int kMoneyChars = 10;   // "%.2f" of any amount a shop handles
inline constexpr int kStampChars = 17;   // a time-and-date stamp as shown, "09:05 07/03/1998"
inline constexpr int kDateChars = 11;    // a date field

struct LayoutSection {
  enum class Kind { Rows, Table };
  Kind kind = Kind::Rows;
  std::string heading;  // "" for none
  bool beside = false;  // to the right of the section before it

  // Rows: control ids in reading order, in `columns` (1 or 2) columns.
  std::vector<int> ids;
  int columns = 1;

  // Table: the column headings, then per item its controls in column order
  // (0 leaves a cell empty).
  std::vector<std::string> headings;
  std::vector<std::vector<int>> rows;
  // Each row starts with its first control's label ("1" to "10" for places).
  bool rowLabels = false;

  LayoutSection& Beside() {
    beside = true;
    return *this;
  }
};

struct DialogLayout {
  std::vector<LayoutSection> sections;
  // The control holding the focus when the dialog opens: the first field the
  // clerk types (0: the first entry field in reading order).
  int focus = 0;
  // The focus control's text is selected, as for the field at fault after a
  // refused check.
  bool selectFocus = false;

  LayoutSection& Rows(std::string heading, std::vector<int> ids, int columns = 1);
  LayoutSection& Table(std::string heading, std::vector<std::string> headings, std::vector<std::vector<int>> rows = {});
  // Puts the focus on the field at fault, its text selected.
  void FocusAtFault(int id) {
    focus = id;
    selectFocus = true;
  }
};

}  // namespace ct
