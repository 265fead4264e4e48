#include "scenes/rooms/kitchen/KitchenLayout.h"

namespace kitchen {

const std::array<DishRow, kDishCount> kDishes = {{
    // dirt picture              dirt       rack slot
    {"Kitchen/cup-mud-1.png", {38, 31}, {97, 458}},   // 1 cup
    {"Kitchen/cup-mud.png", {38, 31}, {158, 397}},    // 2 cup
    {"Kitchen/knife-mud.png", {71, 34}, {106, 401}},  // 3 knife
    {"Kitchen/jug-mud.png", {34, 28}, {108, 521}},    // 4 jug
    {"Kitchen/tray-mud.png", {72, 29}, {263, 529}},   // 5 tray
    {"Kitchen/glass-mud.png", {45, 27}, {167, 525}},  // 6 glass
    {"Kitchen/patli-mud.png", {42, 14}, {263, 458}},  // 7 spatula
    {"Kitchen/bowl-mud.png", {37, 36}, {261, 408}},   // 8 bowl
    {"Kitchen/spone-mud.png", {30, 34}, {158, 453}},  // 9 spoon
}};

}  // namespace kitchen
