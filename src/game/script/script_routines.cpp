/*
 * Tells where a script routine lies and how long it is, and turns condition words into script
 * tests. FindScriptRoutine looks up bank and routine id in a fixed table whose size and key
 * uniqueness are checked at compile time. BuildConditionTokens matches a word against
 * kConditionRows, lets the row build its test and files the result in the builder. The builder
 * carries the length of the tests built so far, so it must be fed the words from last to first.
 */
#include "game/script/script_routines.h"

#include <iterator>
#include <utility>

#include "game/script/script_emitters.h"

namespace game {

namespace {

// Offset plus length is the first byte behind the routine: bank 2's 3410 at 0x47ECA with 395 bytes
// ends where 3411 begins, at 0x48055.
struct RoutineRow {
    std::uint16_t bank;
    std::uint16_t id;
    std::uint32_t offset;
    std::uint32_t length;
    // The bank fills the upper half, so equal ids in different banks stay apart: bank 6, id 3538
    // (0x0DD2) gives 0x00060DD2. FindScriptRoutine must form its key the same way.
    constexpr std::uint32_t Key() const { return std::uint32_t{bank} << 16 | id; }
};

// Banks 0 GAMESEQ, 2 CHR, 6 ITEM, 7 CAMP, 8 TRAP: {bank, routine id, offset, length}.
constexpr RoutineRow kScriptRoutineTable[] = {
    // Bank 0: 1 row.
    {0, 1, 0xC7F07, 261},
    // Bank 2: 40 rows.
    {2, 2623, 0x3CBF0, 213}, {2, 2628, 0x3CE1E, 730}, {2, 2631, 0x3D175, 192}, {2, 2635, 0x3D324, 442},
    {2, 2636, 0x3D4DE, 322}, {2, 2639, 0x3D85D, 211}, {2, 2644, 0x3DA18, 595}, {2, 2653, 0x3E1C7, 156},
    {2, 2675, 0x1D4F7, 908}, {2, 2710, 0x3ECA2, 1609}, {2, 2717, 0x3F4B4, 574}, {2, 2829, 0x40E5B, 355},
    {2, 2838, 0x41146, 730}, {2, 2859, 0x41672, 785}, {2, 2880, 0x41C4C, 380}, {2, 2904, 0x422FD, 1271},
    {2, 2933, 0x42AB6, 1356}, {2, 2997, 0x43A58, 710}, {2, 3012, 0x43FEE, 804}, {2, 3029, 0x44A34, 543},
    {2, 3034, 0x44F0F, 1127}, {2, 3296, 0x3AAD7, 227}, {2, 3353, 0x45D82, 1370}, {2, 3372, 0x46A99, 314},
    {2, 3380, 0x46DE3, 1730}, {2, 3402, 0x476BF, 1752}, {2, 3410, 0x47ECA, 395}, {2, 3411, 0x48055, 447},
    {2, 3418, 0x4870E, 310}, {2, 3419, 0x48844, 767}, {2, 3452, 0x4929E, 625}, {2, 3459, 0x49662, 306},
    {2, 3460, 0x49794, 116}, {2, 3466, 0x49A1A, 414}, {2, 3467, 0x49BB8, 239}, {2, 3468, 0x49CA7, 383},
    {2, 3474, 0x49FA7, 285}, {2, 3475, 0x4A0C4, 1937}, {2, 3494, 0x4AE88, 310}, {2, 3495, 0x4AFBE, 767},
    // Bank 6: 23 rows.
    {6, 3538, 0x7CA88, 15}, {6, 3878, 0x7A98B, 137}, {6, 3894, 0x7B354, 318}, {6, 3902, 0x7C01D, 18},
    {6, 3911, 0x7A432, 344}, {6, 3933, 0x7793D, 77}, {6, 3950, 0x7798A, 272}, {6, 3951, 0x77090, 204},
    {6, 3953, 0x77D81, 323}, {6, 3965, 0x771B1, 310}, {6, 3966, 0x77A9A, 743}, {6, 3977, 0x86DB8, 356},
    {6, 3978, 0x86F1C, 716}, {6, 4044, 0x859B5, 467}, {6, 4047, 0x85DA8, 328}, {6, 4049, 0x7A26E, 452},
    {6, 4060, 0x836CE, 130}, {6, 4063, 0x834A7, 162}, {6, 4064, 0x83750, 184}, {6, 4068, 0x83B0E, 110},
    {6, 4069, 0x83B7C, 105}, {6, 4076, 0x83958, 282}, {6, 4091, 0x8492D, 203},
    // Bank 7: 62 rows.
    {7, 3738, 0xB58A8, 225}, {7, 3739, 0xB57DE, 126}, {7, 3740, 0xB5989, 221}, {7, 3741, 0xB5A66, 211},
    {7, 3742, 0xB8665, 308}, {7, 3743, 0xB8799, 308}, {7, 3744, 0xB88CD, 338}, {7, 3745, 0xB5D62, 287},
    {7, 3746, 0xB5E81, 366}, {7, 3747, 0xB5FEF, 110}, {7, 3749, 0xB6134, 201}, {7, 3751, 0xB62C1, 68},
    {7, 3752, 0xB6305, 68}, {7, 3753, 0xB6349, 155}, {7, 3754, 0xB63E4, 222}, {7, 3755, 0xB64C2, 210},
    {7, 3756, 0xB6594, 113}, {7, 3757, 0xB6605, 155}, {7, 3758, 0xB66A0, 313}, {7, 3759, 0xB67D9, 33},
    {7, 3760, 0xB67FA, 263}, {7, 3761, 0xB7E56, 212}, {7, 3762, 0xB6901, 380}, {7, 3763, 0xB6A7D, 124},
    {7, 3765, 0xB6BCE, 569}, {7, 3766, 0xB6E07, 165}, {7, 3771, 0xB585C, 76}, {7, 3779, 0xB7124, 72},
    {7, 3780, 0xB716C, 73}, {7, 3781, 0xB71B5, 261}, {7, 3782, 0xB72BA, 71}, {7, 3783, 0xB7301, 73},
    {7, 3784, 0xB734A, 115}, {7, 3785, 0xB73BD, 137}, {7, 3786, 0xB7077, 173}, {7, 3787, 0xB7446, 251},
    {7, 3788, 0xB7541, 204}, {7, 3789, 0xB760D, 398}, {7, 3790, 0xB794F, 115}, {7, 3792, 0xB7BE4, 136},
    {7, 3793, 0xB7F2A, 240}, {7, 3794, 0xB7ABF, 293}, {7, 3795, 0xB801A, 303}, {7, 3796, 0xB8149, 281},
    {7, 3797, 0xB7C6C, 228}, {7, 3798, 0xB7D50, 131}, {7, 3799, 0xB7DD3, 131}, {7, 3800, 0xB8262, 173},
    {7, 3801, 0xB779B, 436}, {7, 3802, 0xB830F, 123}, {7, 3803, 0xB838A, 136}, {7, 3804, 0xB8412, 122},
    {7, 3805, 0xB848C, 122}, {7, 3806, 0xB8506, 122}, {7, 3807, 0xB8580, 117}, {7, 3808, 0xB5B39, 553},
    {7, 3809, 0xB85F5, 112}, {7, 3810, 0xB8A1F, 313}, {7, 3811, 0xB8B58, 42}, {7, 3813, 0xB8B82, 40},
    {7, 3814, 0xB8BAA, 31}, {7, 3815, 0xB8BC9, 55},
    // Bank 8: 26 rows.
    {8, 4912, 0x8C9AD, 214}, {8, 4913, 0x8CA83, 227}, {8, 4914, 0x8B6D4, 18}, {8, 4916, 0x8AAFD, 21},
    {8, 4917, 0x8AB12, 387}, {8, 4918, 0x8C57F, 652}, {8, 4919, 0x8C2B0, 719}, {8, 4921, 0x8BDDA, 528},
    {8, 4922, 0x8B1F8, 41}, {8, 4923, 0x8B221, 41}, {8, 4924, 0x8BBB3, 551}, {8, 4926, 0x8B3F1, 529},
    {8, 4927, 0x8B70A, 956}, {8, 4929, 0x8B602, 140}, {8, 4930, 0x8BAC6, 237}, {8, 4935, 0x8CD9F, 330},
    {8, 4936, 0x8D5AA, 357}, {8, 4937, 0x8D70F, 1032}, {8, 4938, 0x8DB17, 122}, {8, 4939, 0x8DB91, 18},
    {8, 4940, 0x8B6E6, 18}, {8, 4941, 0x8B6F8, 18}, {8, 4942, 0x8DBA3, 165}, {8, 4943, 0x8DC48, 913},
    {8, 4944, 0x8DFD9, 706}, {8, 4945, 0x8E29B, 197},
};
// Catches a lost or extra row; the bank counts noted in the table, 1 + 40 + 23 + 62 + 26, make
// 152.
static_assert(std::size(kScriptRoutineTable) == 152);

// With two rows of one key FindScriptRoutine would return the first and never reach the second, so
// a duplicate stops the build.
constexpr bool KeysAreUnique() {
    for (std::size_t i = 0; i < std::size(kScriptRoutineTable); ++i) {
        for (std::size_t j = i + 1; j < std::size(kScriptRoutineTable); ++j) {
            if (kScriptRoutineTable[i].Key() == kScriptRoutineTable[j].Key()) return false;
        }
    }
    return true;
}
static_assert(KeysAreUnique());

// Decides which list a test joins. EmitConditionalMessages writes the first list in front of the
// second, and its subject test can pass over the first as a whole.
enum class Group : std::uint8_t { kFirst, kSecond };

// The test of a condition word: its skip, the word, the function id.
using ConditionTest = ScriptTokens (*)(std::uint16_t skip, std::uint32_t word, std::uint16_t function);

// A word belongs to a row when its bits under `mask` equal `match`; `test` then gets the word
// uncut and takes its own payload from it.
struct ConditionRow {
    std::uint32_t mask;
    std::uint32_t match;
    Group group;
    ConditionTest test;
};
// Compares the top four bits and leaves the rest for a payload, while kWord compares the whole
// word and leaves none.
constexpr std::uint32_t kType = 0xF0000000;
constexpr std::uint32_t kWord = 0xFFFFFFFF;

// No word fits two rows, so their order carries no meaning. 0x10000068 matches the first row and
// hands on 0x68; 0x30000133 names item kind 307, whose variable is 0xF10A.
constexpr ConditionRow kConditionRows[] = {
    {kType, 0x10000000, Group::kFirst,
     [](std::uint16_t skip, std::uint32_t word, std::uint16_t) {
         return EmitCallTest0056Param1078(skip, static_cast<std::uint8_t>(word));
     }},
    {kType, 0x20000000, Group::kFirst,
     [](std::uint16_t skip, std::uint32_t word, std::uint16_t) {
         return EmitCallTest0056Param102F(skip, static_cast<std::uint8_t>(word));
     }},
    {kType, 0x30000000, Group::kFirst,
     [](std::uint16_t skip, std::uint32_t word, std::uint16_t) {
         return EmitItemVarTest(skip, static_cast<std::uint16_t>(word));
     }},
    {kType, 0x40000000, Group::kSecond,
     [](std::uint16_t skip, std::uint32_t word, std::uint16_t function) {
         return EmitCallTest34(skip, static_cast<std::uint16_t>(word), function);
     }},
    {kWord, 0xF0000001, Group::kSecond,
     [](std::uint16_t skip, std::uint32_t, std::uint16_t function) { return EmitCallTest34B806(skip, function); }},
    {kWord, 0xF0000002, Group::kFirst,
     [](std::uint16_t skip, std::uint32_t, std::uint16_t function) { return EmitCallTest34070B(skip, function); }},
    {kWord, 0xF0000101, Group::kFirst,
     [](std::uint16_t skip, std::uint32_t, std::uint16_t) { return EmitConstantTest(skip, 0); }},
    {kWord, 0xF0000102, Group::kFirst,
     [](std::uint16_t skip, std::uint32_t, std::uint16_t) { return EmitConstantTest(skip, 1); }},
};

void Append(ConditionBuilder& builder, Group group, ScriptTokens tokens) {
    // The size must be read before the move empties the tokens. Both groups count into one length,
    // which fits the final layout only while the first-group words precede the others.
    builder.runningLength += static_cast<int>(tokens.size());
    (group == Group::kFirst ? builder.first : builder.second).push_back(std::move(tokens));
}

}  // namespace

ScriptRoutine FindScriptRoutine(std::uint16_t bank, std::uint16_t routineId) {
    const std::uint32_t key = std::uint32_t{bank} << 16 | routineId;
    for (const RoutineRow& row : kScriptRoutineTable) {
        if (row.Key() == key) return {DataOffset{row.offset}, row.length};
    }
    return {};
}

void BuildConditionTokens(ConditionBuilder& builder, std::uint32_t word) {
    // The low 16 bits of the running length, plus 6, cut to 16 bits.
    const auto skip = static_cast<std::uint16_t>((static_cast<std::uint32_t>(builder.runningLength) & 0xFFFF) + 6);
    // The 6 in the skip is 3 bytes for the test's own displacement and FF plus the 3-byte jump
    // that EmitConditionalMessages puts before the message. With 19 bytes built so far the skip is
    // 25.
    for (const ConditionRow& row : kConditionRows) {
        if ((word & row.mask) == row.match) {
            Append(builder, row.group, row.test(skip, word, builder.functionId));
            return;
        }
    }
    // A word that fits no row, such as 0x50000000, gets an empty entry: it adds no length, so the
    // skips of the words before it stay right and control runs straight on.
    Append(builder, Group::kSecond, ScriptTokens{});
}

}  // namespace game
