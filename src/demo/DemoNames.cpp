/*
 * Turns draws from a DemoRandom into the words of the demo town: members' names, titles, addresses
 * and telephone numbers, and the performers on the films. Surnames, titles and localities come
 * from weighted tables, while the other lists are picked from evenly. The functions keep no state
 * between calls except the weighted tables, which are built once and not changed. Each call moves
 * the caller's stream on, so the number and order of draws are part of the result: one draw more
 * or less changes everything made later from that stream.
 */
#include "demo/DemoNames.h"

#include "core/FixedText.h"
#include "demo/WeightedTable.h"

namespace ct::demo {
namespace {

// One choice and how often it should come up. Weights count only against the others in the same
// table and need not add up to 100.
struct Weighted {
  const char* text;
  int weight;
};

// SMITH at 100 is meant to come up fifty times as often as SMITHSON at 2. The spelling is what
// goes on the member's record, so compound names such as DA SILVA keep their space and O'BRIEN its
// apostrophe. Adding a name or changing a weight alters the shares of all the others, and with
// them the members a given seed produces.
constexpr Weighted kSurnames[] = {
    {"SMITH", 100},     {"JONES", 80},     {"WILLIAMS", 60},    {"TAYLOR", 55},   {"BROWN", 55},     {"DAVIES", 50},
    {"EVANS", 40},      {"WILSON", 40},    {"THOMAS", 38},      {"JOHNSON", 37},  {"ROBERTS", 36},   {"ROBINSON", 32},
    {"THOMPSON", 32},   {"WRIGHT", 31},    {"WALKER", 30},      {"WHITE", 29},    {"EDWARDS", 28},   {"HUGHES", 28},
    {"GREEN", 27},      {"HALL", 27},      {"LEWIS", 26},       {"HARRIS", 26},   {"CLARKE", 25},    {"PATEL", 25},
    {"JACKSON", 24},    {"WOOD", 23},      {"TURNER", 23},      {"MARTIN", 22},   {"COOPER", 22},    {"HILL", 22},
    {"WARD", 21},       {"MORRIS", 21},    {"MOORE", 21},       {"CLARK", 20},    {"LEE", 20},       {"KING", 20},
    {"BAKER", 20},      {"HARRISON", 19},  {"MORGAN", 19},      {"ALLEN", 19},    {"JAMES", 19},     {"SCOTT", 18},
    {"PHILLIPS", 18},   {"WATSON", 18},    {"DAVIS", 17},       {"PARKER", 17},   {"PRICE", 17},     {"BENNETT", 16},
    {"YOUNG", 16},      {"GRIFFITHS", 16}, {"MITCHELL", 16},    {"KELLY", 15},    {"COOK", 15},      {"CARTER", 15},
    {"RICHARDSON", 15}, {"BAILEY", 15},    {"COLLINS", 14},     {"BELL", 14},     {"SHAW", 14},      {"MURPHY", 14},
    {"MILLER", 14},     {"COX", 13},       {"RICHARDS", 13},    {"KHAN", 13},     {"MARSHALL", 13},  {"ANDERSON", 13},
    {"SIMPSON", 12},    {"ELLIS", 12},     {"ADAMS", 12},       {"SINGH", 12},    {"BEGUM", 11},     {"WILKINSON", 11},
    {"FOSTER", 11},     {"CHAPMAN", 11},   {"POWELL", 11},      {"WEBB", 11},     {"ROGERS", 11},    {"GRAY", 10},
    {"MASON", 10},      {"ALI", 10},       {"HUNT", 10},        {"HUSSAIN", 10},  {"CAMPBELL", 10},  {"MATTHEWS", 10},
    {"OWEN", 10},       {"PALMER", 10},    {"HOLMES", 10},      {"MILLS", 9},     {"BARNES", 9},     {"KNIGHT", 9},
    {"LLOYD", 9},       {"BUTLER", 9},     {"RUSSELL", 9},      {"BARKER", 9},    {"FISHER", 9},     {"STEVENS", 9},
    {"JENKINS", 9},     {"MURRAY", 8},     {"DIXON", 8},        {"HARVEY", 8},    {"GRAHAM", 8},     {"PEARSON", 8},
    {"AHMED", 8},       {"FLETCHER", 8},   {"WALSH", 8},        {"KAUR", 8},      {"GIBSON", 8},     {"HOWARD", 8},
    {"ANDREWS", 8},     {"STEWART", 8},    {"ELLIOTT", 8},      {"REYNOLDS", 7},  {"SAUNDERS", 7},   {"PAYNE", 7},
    {"FOX", 7},         {"FORD", 7},       {"PEARCE", 7},       {"DAY", 7},       {"BROOKS", 7},     {"WEST", 7},
    {"LAWRENCE", 7},    {"COLE", 7},       {"ATKINSON", 7},     {"BRADLEY", 7},   {"SPENCER", 7},    {"GILL", 7},
    {"DAWSON", 7},      {"BALL", 7},       {"BURTON", 7},       {"O'BRIEN", 6},   {"WATTS", 6},      {"ROSE", 6},
    {"BOOTH", 6},       {"PERRY", 6},      {"RYAN", 6},         {"GRANT", 6},     {"WELLS", 6},      {"ARMSTRONG", 6},
    {"FRANCIS", 6},     {"REES", 6},       {"HAYES", 6},        {"HART", 6},      {"HUDSON", 6},     {"NEWMAN", 6},
    {"BARRETT", 6},     {"WEBSTER", 6},    {"HUNTER", 6},       {"GREGORY", 6},   {"CARR", 6},       {"LOWE", 6},
    {"PAGE", 6},        {"MARSH", 6},      {"RILEY", 6},        {"DUNN", 5},      {"WOODS", 5},      {"PARSONS", 5},
    {"BERRY", 5},       {"STONE", 5},      {"REID", 5},         {"HOLLAND", 5},   {"HAWKINS", 5},    {"HARDING", 5},
    {"PORTER", 5},      {"ROBERTSON", 5},  {"NEWTON", 5},       {"OLIVER", 5},    {"REED", 5},       {"KENNEDY", 5},
    {"WILLIAMSON", 5},  {"BIRD", 5},       {"GARDNER", 5},      {"SHAH", 5},      {"DEAN", 5},       {"LANE", 5},
    {"COLEMAN", 5},     {"BARBER", 5},     {"SMART", 4},        {"SMALL", 4},     {"SMYTH", 3},      {"SMALLWOOD", 2},
    {"SMEDLEY", 2},     {"SMITHSON", 2},   {"JOSEPH", 4},       {"JORDAN", 4},    {"JOYCE", 3},      {"JOHNS", 3},
    {"JOHNSTONE", 3},   {"WILLIS", 4},     {"WINTER", 3},       {"WILDE", 2},     {"WINSTANLEY", 2}, {"TAIT", 2},
    {"TALBOT", 3},      {"TANNER", 3},     {"TATE", 3},         {"BRIGGS", 4},    {"BRADSHAW", 4},   {"BRENNAN", 3},
    {"BROWNE", 3},      {"BRYANT", 3},     {"DALE", 3},         {"DALTON", 3},    {"DANIELS", 4},    {"DARBY", 2},
    {"EVERETT", 3},     {"WHITEHEAD", 4},  {"WHITTAKER", 4},    {"WHEELER", 4},   {"GREENWOOD", 4},  {"GREAVES", 3},
    {"HALE", 3},        {"HALLIDAY", 2},   {"HAMILTON", 4},     {"HANCOCK", 3},   {"HARPER", 4},     {"HARTLEY", 4},
    {"LEACH", 3},       {"LAMBERT", 4},    {"LAWSON", 3},       {"CHAMBERS", 4},  {"CHARLTON", 3},   {"CHANDLER", 3},
    {"CROSS", 3},       {"CURTIS", 4},     {"DOYLE", 4},        {"DRAPER", 2},    {"DUNCAN", 3},     {"EATON", 3},
    {"FARMER", 3},      {"FIELD", 3},      {"FINCH", 3},        {"FROST", 3},     {"FULLER", 3},     {"GODDARD", 3},
    {"GOODWIN", 3},     {"GORDON", 4},     {"GOUGH", 2},        {"HEATH", 3},     {"HIGGINS", 3},    {"HOPKINS", 4},
    {"HORTON", 3},      {"HOUGHTON", 3},   {"HOWELL", 3},       {"HUMPHREYS", 3}, {"IVES", 2},       {"JARVIS", 3},
    {"KEMP", 3},        {"KERR", 3},       {"LAMB", 3},         {"LYNCH", 3},     {"MANN", 3},       {"MAY", 3},
    {"MCDONALD", 4},    {"MCKENZIE", 3},   {"MEREDITH", 2},     {"MOSS", 3},      {"NASH", 3},       {"NICHOLLS", 4},
    {"NORRIS", 3},      {"NORTON", 3},     {"OSBORNE", 3},      {"O'NEILL", 3},   {"PARRY", 4},      {"PATTERSON", 3},
    {"PEACOCK", 3},     {"PICKERING", 2},  {"POTTER", 3},       {"PRESTON", 3},   {"QUINN", 3},      {"RAMSEY", 2},
    {"RANDALL", 2},     {"RHODES", 3},     {"ROWE", 3},         {"SANDERS", 3},   {"SHARP", 3},      {"SHEPHERD", 4},
    {"SIMMONS", 3},     {"SLATER", 3},     {"SUTTON", 3},       {"SWIFT", 2},     {"THORNTON", 3},   {"TOWNSEND", 3},
    {"TUCKER", 3},      {"VAUGHAN", 3},    {"WALLACE", 3},      {"WALTON", 3},    {"WARREN", 3},     {"WATERS", 3},
    {"WATKINS", 4},     {"WEAVER", 2},     {"WYATT", 2},        {"YATES", 3},     {"ABBOTT", 3},     {"ACKROYD", 2},
    {"AINSWORTH", 2},   {"ASHTON", 3},     {"AUSTIN", 3},       {"BARTON", 3},    {"BATES", 3},      {"BECKETT", 2},
    {"BLAKE", 3},       {"BOND", 3},       {"BOWEN", 3},        {"BRIDGES", 2},   {"BURGESS", 3},    {"BURNS", 3},
    {"BYRNE", 3},       {"CASEY", 2},      {"CHRISTIE", 2},     {"CONNOLLY", 3},  {"CONWAY", 2},     {"CROWTHER", 2},
    {"DENNIS", 3},      {"DOBSON", 3},     {"DODD", 2},         {"DONNELLY", 2},  {"DRIVER", 2},     {"DUFFY", 2},
    {"FARRELL", 2},     {"FENTON", 2},     {"FLYNN", 2},        {"GALLAGHER", 3}, {"GARNER", 2},     {"GILBERT", 3},
    {"HAIGH", 2},       {"HEWITT", 3},     {"HOLDEN", 2},       {"HOLT", 3},      {"HYDE", 2},       {"INGRAM", 2},
    {"IQBAL", 3},       {"KIRBY", 2},      {"KNOWLES", 2},      {"LEONARD", 2},   {"LOCKE", 2},      {"LUCAS", 3},
    {"MACKAY", 2},      {"MAHMOOD", 2},    {"MCCARTHY", 3},     {"MILNE", 2},     {"MORLEY", 2},     {"NAYLOR", 2},
    {"NOBLE", 2},       {"NOLAN", 2},      {"OAKLEY", 2},       {"PARKIN", 2},    {"PARKINSON", 3},  {"PIERCE", 2},
    {"PRATT", 2},       {"PRITCHARD", 2},  {"RAHMAN", 2},       {"READ", 2},      {"ROWLANDS", 2},   {"SEXTON", 2},
    {"STEVENSON", 3},   {"THORPE", 2},     {"TOMLINSON", 2},    {"UPTON", 2},     {"VINCENT", 2},    {"WADE", 2},
    {"WALLER", 2},      {"WHITING", 2},    {"WINTERBOTTOM", 1}, {"WOODWARD", 3},  {"WOOLLEY", 2},    {"ZANETTI", 1},
    {"KOWALSKI", 1},    {"NOWAK", 1},      {"FERREIRA", 1},     {"CHAN", 2},      {"WONG", 2},       {"NGUYEN", 1},
    {"OKAFOR", 1},      {"MENSAH", 1},     {"DA SILVA", 1},
};

// These weights happen to add up to 100, so each can be read as a percentage.
constexpr Weighted kTitles[] = {{"MR", 45}, {"MRS", 28}, {"MISS", 12}, {"MS", 10}, {"DR", 4}, {"REV", 1}};

// Men's and women's names share one list, and nothing ties a pick to the member's title. Initials
// reads the first letter of an entry without checking its length, so no entry may be empty. A
// longer list still costs one draw per pick, but it spreads that draw over more entries, so
// existing seeds give other names.
const char* const kForenames[] = {
    "JOHN",      "DAVID",    "MICHAEL",  "PAUL",   "ANDREW", "PETER",  "JAMES",  "STEVEN",  "MARK",   "RICHARD",
    "ROBERT",    "IAN",      "GARY",     "NEIL",   "SIMON",  "ALAN",   "KEVIN",  "GRAHAM",  "TREVOR", "COLIN",
    "STUART",    "DEREK",    "BARRY",    "KEITH",  "GORDON", "MARTIN", "PHILIP", "ANTHONY", "DANIEL", "THOMAS",
    "SAMUEL",    "JACK",     "LIAM",     "RYAN",   "CRAIG",  "GAVIN",  "RAJESH", "IMRAN",   "TARIQ",  "OWEN",
    "SUSAN",     "MARGARET", "SARAH",    "KAREN",  "JULIE",  "HELEN",  "CLAIRE", "LISA",    "NICOLA", "JOANNE",
    "ELIZABETH", "MARY",     "PATRICIA", "LINDA",  "JANET",  "CAROL",  "ANNE",   "JEAN",    "SANDRA", "DEBORAH",
    "EMMA",      "REBECCA",  "LAURA",    "HANNAH", "CHLOE",  "GEMMA",  "KATIE",  "AMY",     "LUCY",   "JESSICA",
    "ALISON",    "GILLIAN",  "TRACEY",   "DAWN",   "PAULA",  "SHARON", "FIONA",  "PRIYA",   "AISHA",  "SIOBHAN",
};

// Roads, with the kind of road each can be.
const char* const kRoadNames[] = {
    "ASHBY",       "BEECH",    "CHAPEL",   "CHURCH",    "STATION",  "MILL",     "MEADOW",    "ORCHARD",   "QUEENS",
    "KINGS",       "VICTORIA", "ALBERT",   "WESTFIELD", "PARK",     "MANOR",    "ELM",       "OAK",       "WILLOW",
    "HAWTHORN",    "LARCH",    "HOLLY",    "BIRCH",     "CEDAR",    "FERN",     "HEATHER",   "PRIMROSE",  "BRAMBLE",
    "FOXGLOVE",    "KESTREL",  "MALLARD",  "HERON",     "SWALLOW",  "LINNET",   "CHESTNUT",  "SYCAMORE",  "POPLAR",
    "ROWAN",       "JUNIPER",  "CLOVER",   "BARLEY",    "MARKET",   "BRIDGE",   "RIVER",     "CANAL",     "WHARF",
    "QUARRY",      "FORGE",    "TANNERY",  "BREWERY",   "GLEBE",    "VICARAGE", "ABBEY",     "PRIORY",    "CASTLE",
    "BEACON",      "HILLSIDE", "BROOK",    "SPRING",    "POUND",    "COMMON",   "HEATH",     "MOOR",      "LONGMEAD",
    "COLDHARBOUR", "SANDPIT",  "WINDMILL", "ROPEWALK",  "TOLLGATE", "FURLONG",  "NETHERTON", "SOUTHVIEW", "NORTHGATE",
};
// Picked from evenly, so the doubled entries are the weighting: ROAD, STREET and LANE each have 2
// chances in 18, the other kinds 1 in 18.
const char* const kRoadKinds[] = {"ROAD",  "ROAD",    "STREET", "STREET",   "AVENUE",  "CLOSE",
                                  "LANE",  "LANE",    "DRIVE",  "CRESCENT", "GARDENS", "WAY",
                                  "GROVE", "TERRACE", "PLACE",  "RISE",     "VIEW",    "WALK"};

// Area, town and postcode district are drawn together as one row, so an address cannot pair a
// village with another town's postcode.
struct Locality {
  const char* area;
  const char* town;
  const char* district;
  int weight;
};
// The weights add up to 104, of which MARLBRIDGE has 87, so about five members in six live in the
// town itself. An empty area is a real choice here: the address then has only its road, town and
// postcode.
constexpr Locality kLocalities[] = {
    {"OLD TOWN", "MARLBRIDGE", "MB1", 12},
    {"WESTGATE", "MARLBRIDGE", "MB1", 10},
    {"RIVERSIDE", "MARLBRIDGE", "MB1", 8},
    {"NORTHFIELDS", "MARLBRIDGE", "MB2", 14},
    {"CHAPEL END", "MARLBRIDGE", "MB3", 10},
    {"THE MEADOWS", "MARLBRIDGE", "MB4", 11},
    {"HILLTOP", "MARLBRIDGE", "MB5", 7},
    {"EASTBROOK", "MARLBRIDGE", "MB6", 9},
    {"FOXLEY PARK", "MARLBRIDGE", "MB6", 6},
    {"", "ASHCOMBE", "MB7", 4},
    {"LOWER ASHCOMBE", "ASHCOMBE", "MB7", 2},
    {"", "KESTON MAGNA", "MB8", 3},
    {"", "FENBURY", "MB9", 3},
    {"HOLLOWAY CROSS", "FENBURY", "MB9", 1},
    {"", "BRAYFIELD", "MB10", 3},
    {"BRAYFIELD WHARF", "BRAYFIELD", "MB10", 1},
};

// Surnames rare enough that a made-up star or director will not be a real one.
const char* const kPerformerSurnames[] = {
    "ASHDOWNE",    "BALLANTYNE", "BRACKENBURY", "CARVILLE",  "DELAMERE",   "FAIRWEATHER", "GALBRAITH", "HALLORAN",
    "INGLEBY",     "KESTEVEN",   "LOVEGROVE",   "MARCHBANK", "NETHERCOTT", "ORMEROD",     "PRIDEAUX",  "QUARRIE",
    "RAVENSCROFT", "SELBOURNE",  "TREMAYNE",    "UNDERHILL", "VANSTONE",   "WETHERALL",   "YARDLEY",   "ABERNETHY",
    "BOSWORTH",    "CALLOWAY",   "DRUMMOND",    "ELLERBY",   "FORTESCUE",  "GREATOREX",   "HARCOURT",  "IRELAND",
    "JELLICOE",    "KINCAID",    "LOCKWOOD",    "MONTAGUE",  "NORBURY",    "OVERTON",     "PENROSE",   "ROOKWOOD",
    "STANWAY",     "THORNBURY",  "VERITY",      "WHITLOCK",  "ALDRIDGE",   "BEAUCHAMP",   "CORNISH",   "DUNMORE",
    "ESSEX",       "FARQUHAR",   "GASCOIGNE",   "HESKETH",   "KENWORTHY",  "LANGRISH",    "MERRIDEW",  "PELHAM",
};
// Kept apart from kForenames, so the performers can be changed without altering the members'
// initials or families.
const char* const kPerformerForenames[] = {
    "ADAM", "ALEX", "BEN",    "CARL",  "DEAN",  "EDDIE", "FRANK", "GUY",   "HARVEY", "JOEL",
    "LEON", "MAX",  "NATHAN", "OSCAR", "RAY",   "SETH",  "TONY",  "VIC",   "WES",    "ZACH",
    "ANNA", "BETH", "CARA",   "DIANA", "ELLEN", "FAY",   "GRACE", "HOLLY", "IRIS",   "JADE",
    "KATE", "LILY", "MAE",    "NINA",  "OLIVE", "PIPPA", "ROSE",  "SADIE", "TESS",   "VERA",
};

// Inward codes leave out the letters that look like figures or each other.
constexpr char kInwardLetters[] = "ABDEFGHJLNPQRSTUWXYZ";
// sizeof counts the closing null of the string as well. Taking 1 off leaves the 20 letters, so a
// null can never end up inside a postcode.
char InwardLetter(DemoRandom& random) { return kInwardLetters[random.Below(sizeof kInwardLetters - 1)]; }

}  // namespace

std::string_view Surname(DemoRandom& random) {
  // Built on the first call and shared by all later ones, since a large shop asks for a surname
  // once per member. The language makes sure it is set up only once. The view returned points at a
  // string literal, so it stays valid for the whole run and callers need not copy it.
  static const WeightedTable table(kSurnames);
  return table.Pick(random).text;
}

std::string_view Forename(DemoRandom& random) { return random.Pick(kForenames); }

std::string_view MemberTitle(DemoRandom& random) {
  static const WeightedTable table(kTitles);
  return table.Pick(random).text;
}

// Draws a locality, then the road, then the inward half of the postcode. The area and town are
// views of literals in kLocalities and outlive the call, whereas the road and postcode are put
// together here and so are owned strings.
Address MemberAddress(DemoRandom& random) {
  static const WeightedTable localities(kLocalities);
  const Locality& place = localities.Pick(random);

  // One draw per statement: the order in which arguments are evaluated is
  // not fixed, and the shop must come out the same with every compiler.
  Address address;
  // Low numbers are favoured, as most roads are short. Either branch costs one draw after the
  // Percent, so the choice does not shift what follows.
  const int house = random.Percent(70) ? random.Between(1, 60) : random.Between(61, 240);
  const int style = random.Below(100);
  // The name and kind are drawn even when the HIGH STREET branch below throws them away. That way
  // only a flat, with its one extra draw, changes how far the stream moves.
  const std::string_view name = random.Pick(kRoadNames);
  const std::string_view kind = random.Pick(kRoadKinds);
  const std::string road = std::to_string(house) + ' ' + std::string(name) + ' ' + std::string(kind);
  // Styles 0 to 5 are flats, 6 to 8 are on the high street and the other 91 in 100 are plain
  // roads.
  if (style < 6) {
    const int flat = random.Between(1, 12);
    // The longest road these lists can give is 33 characters, as in FLAT 12, 240 COLDHARBOUR
    // CRESCENT. Longer names or kinds would raise that, and the text is later put into the member
    // record's road field.
    address.road = "FLAT " + std::to_string(flat) + ", " + road;
  } else if (style < 9) {
    address.road = std::to_string(house) + " HIGH STREET";
  } else {
    address.road = road;
  }
  address.area = place.area;
  address.town = place.town;
  const int sector = random.Between(1, 9);
  const char unit1 = InwardLetter(random);
  const char unit2 = InwardLetter(random);
  // District MB4, sector 7 and the letters J and T give MB4 7JT. The sum starts from a std::string
  // so that each + joins text, and the cast makes the digit a character instead of an int.
  address.postcode = std::string(place.district) + ' ' + static_cast<char>('0' + sector) + unit1 + unit2;
  return address;
}

// Both draws are made before the early return, so a member without a telephone uses up as much of
// the stream as one with a number. An empty result means no telephone, and the reservation texts
// then fall back on the road.
std::string Telephone(DemoRandom& random) {
  const int kind = random.Below(100);
  const int line = random.Below(1000);
  if (kind < 6) return "";
  // Kinds 6 to 19 are mobiles, and 20 to 99 are landlines. The space belongs to the prefix, which
  // the three digits complete.
  std::string number = kind < 20 ? "07700 900" : "01632 960";
  // Adds the line as exactly three digits, leading zeros kept: 47 becomes 0, 4 and 7, so a
  // landline reads 01632 960047.
  number += static_cast<char>('0' + line / 100);
  number += static_cast<char>('0' + line / 10 % 10);
  number += static_cast<char>('0' + line % 10);
  return number;
}

// The two picks are separate statements because the order of evaluating arguments inside the
// Format call is not fixed, and swapping the draws would change the names.
std::string PerformerName(DemoRandom& random) {
  const char* forename = random.Pick(kPerformerForenames);
  const char* surname = random.Pick(kPerformerSurnames);
  return Format("%s %s", forename, surname);
}

}  // namespace ct::demo
