/*
 * Makes film titles by filling word patterns at random. FilmTitle draws a pattern from the shelf's
 * row, Expand swaps each '@' and letter for a word from the list of that letter, and the result is
 * drawn afresh until it fits the length limit. Some shelves may then get a sequel ending. The
 * tables are constant, and the one thing that changes between calls is the caller's random
 * generator.
 */
#include "demo/DemoTitles.h"

#include <string_view>

namespace ct::demo {
namespace {

// Counted in characters, and applied both to the plain title and to the title with its sequel
// ending.
constexpr std::size_t kLongestTitle = 34;

// The words a pattern draws on, by the letter that follows '@' in it.
struct WordList {
  // Must be unique in the table: Expand doesn't stop at the first match, so two lists with one
  // letter would both add a word.
  char letter;
  // Must not be empty, since PickFrom draws an index below its size. The list merely points at its
  // words, which last as long as the static table does.
  std::initializer_list<const char*> words;
};

// Lists are found by letter, so their order is free. A letter used in kPatterns but absent here
// would vanish from the title without an error.
const WordList kWordLists[] = {
    {'a', {"BROKEN", "CRIMSON", "HOLLOW", "DISTANT",  "FROZEN",   "RESTLESS", "PAPER",     "GLASS",   "IRON",
           "AMBER",  "VELVET",  "COPPER", "LONELY",   "SUNKEN",   "NARROW",   "FORGOTTEN", "PAINTED", "CROOKED",
           "SALT",   "PALE",    "HIDDEN", "NORTHERN", "BORROWED", "STOLEN",   "TWELFTH",   "LAST"}},
    {'n', {"HARBOUR",   "ORCHARD",    "LANTERN",    "MERIDIAN",    "LIGHTHOUSE", "SPARROW",  "CORRIDOR",
           "MIRROR",    "ENVELOPE",   "SIGNAL BOX", "HOURGLASS",   "KEEPSAKE",   "TERMINUS", "CROSSING",
           "FREQUENCY", "TIDEMARK",   "BELLTOWER",  "WEATHERVANE", "TAPESTRY",   "POSTCARD", "ALLOTMENT",
           "VIADUCT",   "GREENHOUSE", "BANDSTAND",  "LOCKKEEPER"}},
    {'p',
     {"MARLBRIDGE", "ASHCOMBE", "KESTON MOOR", "GULL POINT", "HARROWDEAN", "SALTMARSH BAY", "BLACKWATER FEN",
      "CROWTHORPE HALL", "PENDLEFORD", "ST AUDREY'S", "WYVERN COVE", "ELDERMOOR", "THISTLEBY", "HOLLINGBROOK",
      "NETHERWYCH", "DUNMARROW", "FENBURY"}},
    {'f',
     {"MAGGIE", "ARCHIE", "HETTIE", "BARNABY", "CLEMENCY", "RUPERT", "WINNIE", "ALFIE", "PERCY", "NELL", "DOT",
      "BERTIE", "IVY", "CYRIL", "MAVIS", "NORMAN", "QUENTIN", "ELSPETH"}},
    {'c', {"TEAPOT",  "PENGUIN", "LODGER",     "CARAVAN",       "BUTLER",   "GNOME",  "SPANIEL",
           "MILKMAN", "SAUSAGE", "ROUNDABOUT", "LAWNMOWER",     "BISCUIT",  "POODLE", "TORTOISE",
           "VICAR",   "TANDEM",  "DECKCHAIR",  "ICE CREAM VAN", "BAGPIPES", "PIGEON"}},
    {'d',
     {"ACCIDENTAL", "RELUCTANT", "HOPELESS", "UNLIKELY", "BEWILDERED", "NERVOUS", "CHEERFUL", "UNSINKABLE",
      "SECOND-HAND", "TERRIBLY POLITE"}},
    {'k',
     {"ALIBI", "VERDICT", "RANSOM", "DECEPTION", "MOTIVE", "ACCOMPLICE", "EVIDENCE", "DOSSIER", "CIPHER", "DEAD DROP",
      "SAFE HOUSE", "DOUBLE CROSS", "PAYOFF"}},
    {'m',
     {"MOTH", "HOUND", "SCARECROW", "WRAITH", "TOAD", "EEL", "DOLLMAKER", "LAMPLIGHTER", "GRAVEDIGGER", "FEN BEAST",
      "TALLOW MAN", "BELL RINGER"}},
    {'h', {"ROTTING", "WHISPERING", "HUNGRY", "SHRIEKING", "CURSED", "DROWNED", "FESTERING", "WRETCHED", "CRAWLING"}},
    {'x', {"KORVATH", "ZENTARA", "OSSIRA", "VEXOR", "THALON", "MIRAX", "QUELLAN", "DRAVIS", "ORBAN", "KESSIA"}},
    {'s',
     {"PROTOCOL", "SYNDICATE", "OUTPOST", "VECTOR", "COLONY", "DRONES", "CONVERGENCE", "PARALLAX", "ARRAY", "RELAY",
      "SENTINELS", "GATEWAY"}},
    {'b',
     {"THE TIDEWAYS", "NEON PARADE", "THE COPPER KETTLES", "VELVET ENGINE", "MARLBRIDGE SILVER BAND", "THE LOST CHORDS",
      "SISTER JUNIPER", "THE PAPER LANTERNS", "KESTREL AND WREN", "THE GULL POINT SET"}},
    {'v',
     {"THE CORN EXCHANGE", "THE PAVILION", "THE ASSEMBLY ROOMS", "THE DRILL HALL", "MARLBRIDGE TOWN HALL",
      "THE PIER BALLROOM"}},
    {'g', {"COUNTRY", "SOUL", "SKA", "BRASS BAND", "FOLK", "SWING", "JAZZ", "DISCO", "ORGAN", "PIANO"}},
    {'t', {"SNOOKER", "DARTS", "RUGBY", "CRICKET", "GOLF", "BOXING", "TENNIS", "MOTOR RACING", "BOWLS", "FOOTBALL"}},
    {'l',
     {"MARLBRIDGE TOWN", "FENBURY ROVERS", "KESTON ATHLETIC", "ASHCOMBE UNITED", "BRAYFIELD CITY", "MARLBRIDGE RFC"}},
    {'j',
     {"FRENCH", "SPANISH", "WATERCOLOUR", "CAR MAINTENANCE", "FIRST AID", "YOGA", "BALLROOM DANCING", "ORIGAMI",
      "BOOKKEEPING", "TOUCH TYPING", "GUITAR", "KNITTING", "BRICKLAYING", "CAKE DECORATING"}},
    {'w',
     {"BIRDS", "MOTHS", "HEDGEROWS", "RIVERS", "CASTLES", "CANALS", "STEAM RAILWAYS", "WOODLANDS", "LIGHTHOUSES",
      "WINDMILLS"}},
    {'e', {"DESIRES", "TEMPTATION", "OBSESSION", "SECRETS", "LIAISONS", "INDISCRETIONS", "PASSIONS"}},
};

// Indexed by the value of Shelf, so the rows must keep the order of that enum. A row left out at
// the end would still compile, as an empty list with nothing to pick. Each row also needs a
// pattern that can come out within 34 characters, or FilmTitle would loop for ever.
const std::initializer_list<const char*> kPatterns[kShelves] = {
    /* Adult */ {"@a @e", "@e OF @p", "MIDNIGHT @e", "THE @e OF @f", "@e AFTER DARK", "VELVET @e"},
    /* Comedy */
    {"@f AND THE @c", "THE @d @c", "NOT ANOTHER @c", "@c TROUBLE", "@f'S @d @c", "@c ON HOLIDAY", "MY @d @c",
     "A @c FOR @f", "THE GREAT @c ROBBERY", "@f GOES TO @p"},
    /* Drama */
    {"THE @a @n", "@n OF @p", "A @n FOR @f", "@f'S @n", "THE @n KEEPER", "WINTER AT @p", "LETTERS FROM @p",
     "THE LAST SUMMER AT @p", "@a @n"},
    /* Education */
    {"LEARN @j", "@j FOR BEGINNERS", "THE @w OF BRITAIN", "@j MADE EASY", "AN INTRODUCTION TO @j", "THE WORLD OF @w"},
    /* Horror */
    {"THE @m OF @p", "@m NIGHT", "THE @h @m", "BENEATH @p", "NIGHT OF THE @h @m", "THE @m RETURNS", "IT CAME FROM @p"},
    /* Music */
    {"@b LIVE AT @v", "THE @b STORY", "SONGS FROM @p", "@g GOLD", "AN EVENING WITH @b", "@g AT @v"},
    /* Sci-fi */
    {"ESCAPE FROM @x", "RETURN TO @x", "@x STATION", "THE @x @s", "@s OF @x", "@x RISING", "THE @a @s"},
    /* Sport */
    {"@l: THE CUP RUN", "GREATEST @t MOMENTS", "@t SKILLS", "@t BLOOPERS", "@l SEASON REVIEW", "THE @t YEARBOOK",
     "MASTERING @t"},
    /* Thriller */
    {"@a @k", "THE @p @k", "@k AT @p", "NO @k FOR @f", "THE @n CONSPIRACY", "@k IN @p", "THE @f @k"},
};

// Appended as they stand, so each brings its own leading space or colon. " 2" is listed twice to
// give it two of the six places.
const char* const kSequels[] = {" 2", " 2", " 3", " II", " PART II", ": THE RETURN"};

// The returned reference outlives the by-value list, because copying an initializer_list doesn't
// copy the array behind it.
template <class T>
const T& PickFrom(std::initializer_list<T> list, DemoRandom& random) {
  return list.begin()[random.Below(static_cast<int>(list.size()))];
}

// Works in one pass from left to right: "THE @a @n" with IRON and MIRROR gives "THE IRON MIRROR".
// Words put in are not scanned again.
std::string Expand(std::string_view pattern, DemoRandom& random) {
  std::string title;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // An '@' at the very end has no letter after it and is copied as it is, which also keeps the
    // read below inside the pattern.
    if (pattern[i] != '@' || i + 1 == pattern.size()) {
      title += pattern[i];
      continue;
    }
    // Steps over the letter too, and just that one, so in "@f'S @n" the 'S stays as plain text.
    const char letter = pattern[++i];
    for (const WordList& list : kWordLists)
      if (list.letter == letter) title += PickFrom(list.words, random);
  }
  return title;
}

}  // namespace

std::string FilmTitle(Shelf shelf, DemoRandom& random) {
  const auto& patterns = kPatterns[static_cast<int>(shelf)];
  std::string title;
  // Draws a new pattern as well as new words. "@b LIVE AT @v" can reach 51 characters with
  // MARLBRIDGE SILVER BAND and MARLBRIDGE TOWN HALL, and is then thrown away whole, not cut.
  do {
    title = Expand(PickFrom(patterns, random), random);
  } while (title.size() > kLongestTitle);
  const bool hasSequels = shelf != Shelf::Education && shelf != Shelf::Sport && shelf != Shelf::Music;
  // For the three shelves without sequels the test stops early and takes no draw from the
  // generator.
  if (hasSequels && random.Percent(7)) {
    const std::string sequel = title + random.Pick(kSequels);
    // An ending that doesn't fit is dropped and the plain title kept: with 32 characters " 2" just
    // fits, while ": THE RETURN" needs a title of 22 or fewer.
    if (sequel.size() <= kLongestTitle) title = sequel;
  }
  return title;
}

}  // namespace ct::demo
