#pragma once
// The in-memory schedule model: entries, schedules, the master schedule and name indexes.
// All text is single-byte Windows-1252, kept as std::string bytes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Schedule kinds: exactly one high bit, stored in the header and copied into every entry's Flags.
constexpr std::int32_t skNoName = 0x10000000;
constexpr std::int32_t skOneName = 0x20000000;
constexpr std::int32_t skTwoName = 0x40000000;
constexpr std::uint32_t skKindMask = 0x70000000;

// Entry flag bits. Tags 1-3 sit above tags 4-6; stored files depend on this order.
constexpr std::uint32_t gfRepeatKeyMask = 0x000001FF;
constexpr std::uint32_t gfOnce = 0x00001000;
constexpr std::uint32_t gfWeekly = 0x00002000;
constexpr std::uint32_t gfMonthly = 0x00004000;
constexpr std::uint32_t gfYearly = 0x00008000;
constexpr std::uint32_t gfInactive = 0x00010000;
constexpr std::uint32_t gfTag4 = 0x00040000;
constexpr std::uint32_t gfTag5 = 0x00080000;
constexpr std::uint32_t gfTag6 = 0x00100000;
constexpr std::uint32_t gfTag1 = 0x00200000;
constexpr std::uint32_t gfTag2 = 0x00400000;
constexpr std::uint32_t gfTag3 = 0x00800000;
constexpr std::uint32_t gfNoTime = 0x01000000;
constexpr std::uint32_t gfRepeatMask = gfOnce | gfWeekly | gfMonthly | gfYearly;

// Tag bits in tag order (index 0 = tag 1).
constexpr std::array<std::uint32_t, 6> gfTags = {gfTag1, gfTag2, gfTag3, gfTag4, gfTag5, gfTag6};

// A name slot that holds no name.
constexpr std::int32_t NoNameID = -2;
// The largest NextNameID that can still be handed out.
constexpr std::int32_t MaxNextNameID = 2147483646;

// Leap-year day-of-year offsets of the first of each month: a date's yearly slot is
// CumulativeDays[month - 1] + day (1..366).
constexpr std::array<int, 12> CumulativeDays = {0,   31,  60,  91,  121, 152,
                                                182, 213, 244, 274, 305, 335};

struct tGameRec {
    std::string EventText;
    std::int32_t Name1ID = NoNameID;
    std::int32_t Name2ID = NoNameID;
    std::int32_t SchedIndex = 0;  // only meaningful in the master schedule's copies
    std::uint32_t Flags = 0;
    double DateTime = 0.0;
};

using tGameList = std::vector<std::unique_ptr<tGameRec>>;

class tSchedule {
  public:
    std::string FileName;
    std::int32_t Kind = skTwoName;
    tGameList Games;
    std::array<std::string, 6> Tags;
    std::string NamesFilename;
    std::int32_t FirstYear = 0;
    std::int32_t LastYear = 0;
    std::int32_t NamesCount = 0;
    std::string Description;
};

// Pairs of (name ID, row) — [0] is the ID, [1] the row in the name lists.
using tNamesIndexArray = std::vector<std::array<std::int32_t, 2>>;

// Marks the built-in default schedule, which has no file.
inline const std::string DefaultScheduleName = "I@s#d$b%j^j!n";

class tIndSchedInfo {
  public:
    std::string FileName;
    std::int32_t Kind = skTwoName;
    std::array<std::string, 6> Tags;
    std::string NamesFilename;
    std::int32_t FirstYear = 0;
    std::int32_t LastYear = 0;
    std::int32_t NamesCount = 0;
    std::string Description;
    std::int32_t AgeBefore = 0;
    std::int32_t AgeAfter = 0;
    std::vector<std::string> PlaceNames;
    std::vector<std::string> TeamNames;
    std::vector<std::string> CombinedNames;
    tNamesIndexArray IndexByRow;
    tNamesIndexArray IndexByID;
};

class tMasterSchedule {
  public:
    tGameList Games;
    std::vector<std::unique_ptr<tIndSchedInfo>> Schedules;
    std::int32_t FirstYear = 0;
    std::int32_t LastYear = 0;
};

// Tags a row of a list of file choices with the index of the file it stands for.
class tIntegerObject {
  public:
    explicit tIntegerObject(std::int32_t value = 0) : Value(value) {}
    std::int32_t Value;
};

// Sorts by ID ascending, swapping whole pairs (a gap sort; IDs are unique).
void SortNamesIndex(tNamesIndexArray& index);

// The row that holds ID in an index sorted by ID, or 0 ("unknown") when there is none.
std::int32_t FindNameRow(const tNamesIndexArray& indexByID, std::int32_t id);

// The repeat key for a date stored with the given repeat flag (gfOnce, gfWeekly, ...).
std::uint32_t RepeatKey(std::uint32_t repeatFlag, double dateTime);

// A copy of an entry for the master schedule: EventText only for no-name and one-name kinds.
std::unique_ptr<tGameRec> CopyForMaster(const tGameRec& game, std::int32_t schedIndex);
