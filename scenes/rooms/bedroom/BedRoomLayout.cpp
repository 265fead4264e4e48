/*
 * Constant tables that lay out the bedroom, followed by checks that run while compiling. The scene
 * walks the tables by index to create its sprites, then looks up the same rows during a touch to
 * decide what a piece does and where it comes to rest. A piece leads to a destination row and that
 * row to a target sprite, so the order of the rows is part of the data. The checks at the end stop
 * the build when a piece, spot or tool number no longer fits the tables.
 */
#include "scenes/rooms/bedroom/BedRoomLayout.h"

namespace bedroom {

// Row order must follow the Target enum, because the scene stores sprite t from row t and later
// finds it by the enum's value. The extern declaration in the header gives the array external
// linkage; constexpr alone would keep it private to this source file.
constexpr std::array<TargetRow, kTargetCount> kTargets = {{
    {"target21", {150, 150}, {741.79f, 290.59f}},
    {"target1", {50, 50}, {532.31f, 105.35f}},
    {"target3", {50, 50}, {269.92f, 176.24f}},
    {"target27", {50, 3}, {748.09f, 370.88f}},
    {"target24", {50, 3}, {142.53f, 415.84f}},
    {"target37", {50, 3}, {622.23f, 304.03f}},
}};

namespace {
constexpr rows::Turn turnedInto(float degrees) { return {degrees, kTurnSeconds}; }
}  // namespace

// Rows are found by the Destination enum's value, so both must keep the same order. Piece 24, for
// example, has kPegFirst, which is 3; row 3 names Target24, which is 4, and kTargets[4] is the
// sprite the piece must reach. The two peg rows share that target and differ in resting pose. A
// resting z of 2 puts a piece between the back of the toy box or basket at z 1 and its front at z
// 4.
constexpr std::array<DestinationRow, kDestinationCount> kDestinations = {{
    // target        rest        sparkle      turn          z           hint
    {Target::Target1, {{530, 71}, {530, 81}, std::nullopt, 2}, engine::Vec2{527.89f, 236.11f}},
    {Target::Target3, {{285, 143}, {285, 163}, std::nullopt, 2}, engine::Vec2{299.25f, 250.08f}},
    {Target::Target21, {{722.98f, 311.01f}, {722, 325}, turnedInto(-90), kCarriedZ}, std::nullopt},
    {Target::Target24, {{136.62f, 390.91f}, {136, 400}, turnedInto(-75), kCarriedZ}, engine::Vec2{141.68f, 570.59f}},
    {Target::Target24, {{145.03f, 404.87f}, {140, 400}, turnedInto(-75), kCarriedZ}, engine::Vec2{141.68f, 570.59f}},
    {Target::Target27, {{776.09f, 344.88f}, {776, 354}, turnedInto(-90), kCarriedZ}, engine::Vec2{748.09f, 370.88f}},
    {Target::Target37, {{600.30f, 278.07f}, {620, 290}, std::nullopt, 2}, engine::Vec2{618.86f, 326.99f}},
}};

namespace {
constexpr PieceRole kMovable = PieceRole::Movable;
constexpr PieceRole kFixed = PieceRole::Fixed;
constexpr PieceRole kBelongs = PieceRole::Destination;
}  // namespace

// Pieces with a negative x start left of the room's origin, and the tool buttons bring the cloth,
// the sponge and the duster in from there. Inserting or removing a row shifts the number, picture
// and touch priority of all the rows after it.
constexpr std::array<PieceRow, kPieceCount> kPieces = {{
    /*  1 */ {{337.61f, 66.22f}, 4, kBelongs, kToyBox, kPulses},
    /*  2 */ {{597.37f, 259.90f}, 4, kBelongs, kToyBox, kPulses},
    /*  3 */ {{800.70f, 136.11f}, 0, kBelongs, kLaundryBasket},
    /*  4 */ {{538.32f, 242.93f}, 0, kBelongs, kLaundryBasket},
    /*  5 */ {{378.02f, 275.88f}, 0, kBelongs, kLaundryBasket},
    /*  6 */ {{393.20f, 142.10f}, 0, kBelongs, kLaundryBasket},
    /*  7 */ {{93.70f, 58.23f}, 0, kBelongs, kLaundryBasket},
    /*  8 */ {{372.95f, 36.27f}, 3, kBelongs, kLaundryBasket},
    /*  9 */ {{480.95f, 121.13f}, 0, kBelongs, kLaundryBasket},
    /* 10 */ {{242.18f, 41.26f}, 0, kBelongs, kLaundryBasket},
    /* 11 */ {{504.57f, 288.85f}, 0, kBelongs, kLaundryBasket},
    /* 12 */ {{696.93f, 42.26f}, 0, kBelongs, kLaundryBasket},
    /* 13 */ {{440.45f, 269.89f}, 0, kBelongs, kLaundryBasket},
    /* 14 */ {{701.99f, 150.08f}, 0, kBelongs, kLaundryBasket},
    /* 15 */ {{901.10f, 120.13f}, 0, kBelongs, kLaundryBasket},
    /* 16 */ {{142.63f, 112.14f}, 0, kBelongs, kLaundryBasket},
    /* 17 */ {{459.85f, 249.92f}, 0, PieceRole::LightSwitch},
    /* 18 */ {{530.72f, 70.21f}, 4, kFixed, kNoDestination, kShown, 100},  // toy box front
    /* 19 */ {{532.41f, 73.21f}, 1, kFixed},                               // toy box back
    /* 20 */ {{286.90f, 146.09f}, 1, kFixed},                              // basket back
    /* 21 */ {{737.32f, 84.39f}, 0, kBelongs, kBedsideFrame},
    /* 22 */ {{297.87f, 386.69f}, 2, kFixed, kNoDestination, kHidden},
    /* 23 */ {{472.51f, 418.64f}, 2, kFixed, kNoDestination, kHidden},
    /* 24 */ {{394.89f, 78.20f}, 0, kBelongs, kPegFirst},
    /* 25 */ {{838.67f, 61.23f}, 0, kBelongs, kPegSecond},
    /* 26 */ {{285.21f, 138.10f}, 4, kFixed},  // basket front
    /* 27 */ {{442.98f, 53.24f}, 0, kBelongs, kBedsideGuitar, kPulses},
    /* 28 */ {{-300.0f, 135.11f}, 2, PieceRole::Tool1},
    /* 29 */ {{-828.54f, 258.90f}, 0, kFixed},
    /* 30 */ {{-598.22f, 564.40f}, 0, kFixed},
    /* 31 */ {{-756.83f, 564.40f}, 0, kFixed},
    /* 32 */ {{-300.0f, 566.40f}, 2, kMovable},
    /* 33 */ {{322.29f, 93.85f}, 0, kMovable, kNoDestination, kHidden},
    /* 34 */ {{690.18f, 482.54f}, 2, kFixed},  // the lamp's light
    /* 35 */ {{-300.0f, 321.0f}, 2, PieceRole::Tool2},
    /* 36 */ {{-300.0f, 438.61f}, 2, kMovable},  // tool 3
    /* 37 */ {{662.34f, 107.15f}, 0, kBelongs, kPillowPlace},
    /* 38 */ {{687.65f, 478.54f}, 0, kFixed},  // the lamp
    /* 39 */ {{-275.93f, 269.88f}, 0, kFixed},
    /* 40 */ {{-900.21f, 445.27f}, 0, kFixed},
    /* 41 */ {{-646.31f, 352.75f}, 0, kFixed},
    /* 42 */ {{372.11f, 425.63f}, 0, kFixed},  // curtains
    /* 43 */ {{142.63f, 50.14f}, 4, kBelongs, kToyBox, kPulses},
    /* 44 */ {{440.02f, 120.88f}, 4, kBelongs, kToyBox, kPulses},
    /* 45 */ {{50.63f, 112.14f}, 4, kBelongs, kToyBox, kPulses},
    /* 46 */ {{870.70f, 136.11f}, 4, kBelongs, kToyBox, kHidden | kPulses},
}};

// The first value is a piece number counted from 1, not an index. Row 29 loads the picture of
// piece 29 again at x 828.54, while the piece itself sits at x -828.54.
constexpr std::array<SpotRow, 3> kTool1Spots = {{
    {29, {828.54f, 258.90f}},
    {30, {598, 564}},
    {31, {756, 564}},
}};

constexpr std::array<SpotRow, 3> kTool2Spots = {{
    {39, {275.93f, 269.88f}},
    {40, {900, 445}},
    {41, {600, 532}},
}};

// Position in this table selects the tool: row 0 calls up tool 1, row 2 calls up tool 3.
constexpr std::array<ToolButtonRow, 3> kToolButtons = {{
    {{33.79f, 456.58f}, 1, true},
    {{33.79f, 380.70f}, 2, true},
    {{34.64f, 296.84f}, 2, false},  // hidden, and it still answers
}};

// Only a piece that belongs somewhere has a destination, and it is one of the table's.
constexpr bool everyDestinationInRange() {
    for (const PieceRow& piece : kPieces) {
        const bool belongs = piece.role == PieceRole::Destination;
        // Catches both mismatches: a belonging piece without a destination, and another role with
        // one. The light switch passes because both sides are false.
        if (belongs != (piece.destination != kNoDestination)) return false;
        // The upper bound also refuses kDestinationCount, a legal value of the enum that would
        // index one past the last row.
        if (belongs && (piece.destination < 0 || piece.destination >= kDestinationCount)) return false;
    }
    return true;
}
static_assert(everyDestinationInRange(), "every destination of a piece is one of kDestinations");

// Piece numbers run from 1 to 46. A 0 would become index -1 once the scene subtracts one.
constexpr bool isPiece(int number) { return number >= 1 && number <= kPieceCount; }
constexpr bool spotsArePieces(const std::array<SpotRow, 3>& spots) {
    for (const SpotRow& spot : spots)
        if (!isPiece(spot.picture)) return false;
    return true;
}
static_assert(spotsArePieces(kTool1Spots) && spotsArePieces(kTool2Spots), "every spot is a picture of a piece");
static_assert(isPiece(kLampLight) && isPiece(kCloth) && isPiece(kSponge) && isPiece(kDuster),
              "the pieces the rules name are pieces");
// The scene brings a tool in by its number but wipes by its role. Tying index 27 to Tool1 and
// index 34 to Tool2 keeps each button's tool on its own list of spots.
static_assert(kPieces[kCloth - 1].role == PieceRole::Tool1 && kPieces[kSponge - 1].role == PieceRole::Tool2,
              "the cloth and the sponge are the tools that wipe");

}  // namespace bedroom
