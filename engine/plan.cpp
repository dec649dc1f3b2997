#include "engine/plan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/axis.h"

namespace engine {

namespace {

// a and b joined along one axis, when they match on the other two and touch on this one.
std::optional<Bt> joinAlong(const Bt& a, const Bt& b, const Axis& along) {
    for (const Axis& axis : kAxes) {
        if (axis.count == along.count) continue;
        if (a.region.*axis.low != b.region.*axis.low || a.region.*axis.high != b.region.*axis.high ||
            a.counts.*axis.count != b.counts.*axis.count) {
            return std::nullopt;
        }
    }
    const bool a_is_lower = a.region.*along.high == b.region.*along.low;
    if (!a_is_lower && b.region.*along.high != a.region.*along.low) return std::nullopt;
    Bt joined = a;
    joined.region.*along.low = (a_is_lower ? a : b).region.*along.low;
    joined.region.*along.high = (a_is_lower ? b : a).region.*along.high;
    joined.counts.*along.count =
        static_cast<std::uint16_t>(a.counts.*along.count + b.counts.*along.count);
    return joined;
}

// Blocks of one orientation that form one larger grid, tried along x, then y, then z.
std::optional<Bt> joinBlocks(const Bt& a, const Bt& b) {
    if (a.orientation != b.orientation) return std::nullopt;
    for (const Axis& along : kAxes) {
        if (auto joined = joinAlong(a, b, along)) return joined;
    }
    return std::nullopt;
}

// One pass: every block joins at most once, with the first later block that fits, and the
// joined block stands in the earlier one's place. Answers whether anything joined.
bool mergeOnce(Plan& plan) {
    Plan result;
    std::vector<bool> used(plan.size(), false);
    bool any_joined = false;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (used[i]) continue;
        Bt block = plan[i];
        for (std::size_t j = i + 1; j < plan.size(); ++j) {
            if (used[j]) continue;
            if (auto joined = joinBlocks(plan[i], plan[j])) {
                block = *joined;
                used[j] = true;
                any_joined = true;
                break;
            }
        }
        result.push_back(block);
    }
    plan = std::move(result);
    return any_joined;
}

// A mean of 16-bit coordinates lies in their range; clamping only keeps a conversion of an
// out-of-contract plan defined.
std::int16_t truncateToCoordinate(double value) {
    return static_cast<std::int16_t>(std::clamp(std::trunc(value), -32768.0, 32767.0));
}

}  // namespace

Plan concatBlocks(Plan a, Plan b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Plan dropEmptyBlocks(Plan plan) {
    std::erase_if(plan, [](const Bt& block) { return cartonsIn(block) == 0; });
    return plan;
}

Plan mergeBlocks(Plan plan) {
    while (plan.size() >= 2 && mergeOnce(plan)) {
    }
    return plan;
}

std::uint16_t countCartons(const Plan& plan) {
    std::uint16_t total = 0;
    for (const Bt& block : plan) total = static_cast<std::uint16_t>(total + cartonsIn(block));
    return total;
}

std::int64_t sumVolumes(const Plan& plan) {
    std::int64_t total = 0;
    for (const Bt& block : plan) total += block.volume();
    return total;
}

St encloseBlocks(const Plan& plan) {
    if (countCartons(plan) == 0) return St();
    St box = plan.front().region;
    for (const Bt& block : plan) {
        for (const Axis& axis : kAxes) {
            box.*axis.low = std::min(box.*axis.low, block.region.*axis.low);
            box.*axis.high = std::max(box.*axis.high, block.region.*axis.high);
        }
    }
    return box;
}

Pt findCentreOfGravity(const Plan& plan) {
    const auto total = static_cast<double>(sumVolumes(plan));
    if (total == 0) return Pt();
    Pt centre;
    for (const Axis& axis : kAxes) {
        double moment = 0;
        for (const Bt& block : plan) {
            moment += static_cast<double>(block.volume()) * (block.region.centre().*axis.extent);
        }
        centre.*axis.extent = truncateToCoordinate(moment / total);
    }
    return centre;
}

Plan chooseBetterPlan(Plan a, Plan b) {
    const std::uint16_t ca = countCartons(a);
    const std::uint16_t cb = countCartons(b);
    if (ca != cb) return ca > cb ? std::move(a) : std::move(b);
    if (ca == 0) return a;
    // Equal counts: the lower weight is steadier; a full tie goes to the later alternative.
    return findCentreOfGravity(a).y < findCentreOfGravity(b).y ? std::move(a) : std::move(b);
}

bool keepBetterPlan(Plan* kept, Plan candidate, std::uint16_t target) {
    const std::uint16_t candidate_count = countCartons(candidate);
    // An equal count never replaces the kept plan: the first plan found stays.
    if (candidate_count > countCartons(*kept)) *kept = std::move(candidate);
    return candidate_count >= target;
}

}  // namespace engine
