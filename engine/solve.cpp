#include "engine/solve.h"

#include <cmath>
#include <optional>

#include "engine/input_limits.h"
#include "engine/quantity_plan.h"
#include "engine/search.h"

namespace engine {

namespace {

// Sizes and the number are whole, as the engine stores them: a fraction never passes a check
// that its stored value would fail, nor makes the count estimate miss cartons.
SolveInputs wholeValues(SolveInputs in) {
    for (double* value : {&in.width, &in.height, &in.length, &in.cartonLength, &in.cartonWidth,
                          &in.cartonHeight, &in.number}) {
        *value = std::trunc(*value);
    }
    return in;
}

std::optional<Refusal> check(const SolveInputs& in) {
    for (double size : {in.width, in.height, in.length, in.cartonLength, in.cartonWidth,
                        in.cartonHeight}) {
        if (!isValidDimension(size)) return Refusal::OutOfRange;
    }
    if (!in.wholeContainer && !isValidCartonNumber(in.number)) return Refusal::OutOfRange;
    const double smallest = pickSmallest(in.cartonLength, in.cartonWidth, in.cartonHeight);
    if (estimateCartonCount(in.width, in.height, in.length, smallest) > kMaxCartonCount) {
        return Refusal::CountLimit;
    }
    return std::nullopt;
}

// The task over the table maxima, at the depth of the search.
std::unique_ptr<T> makeTableTask(std::int16_t length, std::int16_t width, std::int16_t height,
                                 bool upright, bool deeperSearch) {
    auto task = std::make_unique<T>(length, width, height, upright, kTableMaxWidth, kTableMaxHeight,
                                    kTableMaxLength, false);
    task->depth = searchDepth(deeperSearch);
    return task;
}

// The checks passed, so every size is a whole value within 16 bits.
std::int16_t size16(double size) { return static_cast<std::int16_t>(size); }

Plan cleaned(Plan plan) { return mergeBlocks(dropEmptyBlocks(std::move(plan))); }

Solution solveChecked(const SolveInputs& in) {
    Solution s;
    s.task = makeTableTask(size16(in.cartonLength), size16(in.cartonWidth), size16(in.cartonHeight),
                           in.upright, in.deeperSearch);
    s.space = std::make_unique<St>(0, 0, 0, size16(in.width), size16(in.height), size16(in.length));
    if (in.wholeContainer) {
        s.plan = cleaned(searchBestPlan(*s.space, s.task.get()));
        s.request = std::make_unique<Kt>(s.task.get(), countCartons(s.plan));
    } else {
        s.request = std::make_unique<Kt>(s.task.get(), static_cast<std::uint16_t>(in.number));
        const auto [d1, d2, d3] = loadingOrder(in.side);
        s.plan = cleaned(buildQuantityPlan(*s.space, s.request.get(), d1, d2, d3));
    }
    return s;
}

}  // namespace

SolveResult solve(const SolveInputs& inputs) {
    const SolveInputs whole = wholeValues(inputs);
    if (const std::optional<Refusal> refusal = check(whole)) return *refusal;
    return solveChecked(whole);
}

}  // namespace engine
