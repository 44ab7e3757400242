#pragma once

#include <optional>
#include <string>

namespace vemora {

// A food handed to the meal diary by the food list or the nutrient table, its values as texts.
struct TChosenFood {
    std::string Name;
    std::string Calories;
    std::string Carbs;
    std::string Protein;
    std::string Fat;

    bool operator==(const TChosenFood&) const = default;
};

// Nothing chosen is an outcome of its own.
using TFoodPick = std::optional<TChosenFood>;

} // namespace vemora
